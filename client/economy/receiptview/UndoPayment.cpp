/*
 * Takes back a stored payment, either by refunding it in the session's present cash register or by
 * cancelling it in the register that took it. A refund leaves the session where it is. A
 * cancellation may move the shared session to another register, opens a session there, saves, and
 * then restores what it changed, so the steps of CancelPayment depend on their order.
 */
#include "UndoPayment.h"

#include "Cancellation.h"
#include "EconomyRefundType.h"
#include "FacadeOp.h"
#include "MessageDialogs.h"
#include "Refund.h"
#include "ThisEcSession.h"
#include "ZVFrameData.h"

#include <QCoreApplication>

namespace qor {

namespace {

constexpr int kCardPayment = 3;

QString Tr(const char* text)
{
    return QCoreApplication::translate("UndoPayment", text);
}

void ShowError(const QString& text)
{
    MessageDlgWithCaption(Tr("Cancellation"), text, MsgDlgType::mtError, mbOK, mbOK, 0);
}

// The session moved to the receipt's cash register; false, after telling the user, when the
// user does not use it.
bool MoveToCashRegister(TThisEcSession& session, const TTrMain& receipt)
{
    // Read before ClearCashRegister sets the id to 0. Without a register beforehand the move needs
    // no message.
    const bool elsewhere = session.EcCashRegID > 0;
    session.ClearCashRegister();
    // The id is compared as well, so the move counts only if the session really ended up in the
    // receipt's register.
    if (!SelectCashRegister(session, receipt.EcCashRegID) || session.EcCashRegID != receipt.EcCashRegID) {
        ShowError(Tr("You don´t have rights in original cashregister, %1").arg(receipt.EcCashRegName.trimmed()));
        return false;
    }
    if (elsewhere)
        MessageDlgWithCaption(Tr("Cancellation"),
                              Tr("This cancellation will be saved in cash register %1 where the orginal payment was made.")
                                  .arg(session.EcCashRegName.trimmed()),
                              MsgDlgType::mtConfirmation, mbOK, mbOK, 0);
    return true;
}

} // namespace

bool RefundPayment(TThisEcSession& session, const TTrMain& receipt, const TZVParty* party)
{
    int refundType = TFormRefundType::kCashRefund;
    if (receipt.EcPaymentType == kCardPayment) {
        TFormRefundType dialog;
        dialog.exec();
        refundType = dialog.RefundType();
        if (refundType == 0)
            return false;
    }
    TTrRefund refund(session, receipt, {session.FrameData().LoginUser().DataID(), refundType, {}}, party);
    return refund.Save();
}

bool CancelPayment(TThisEcSession& session, const TTrMain& receipt, const TZVParty* party, bool allowInClosedSession,
                   bool keepSession)
{
    // These are saved first because both the move and OpenSession overwrite them.
    const int previous = session.EcCashRegID;
    const int previousSession = session.TrSessionID;
    const bool previousOpen = session.IsOpen;
    const int userId = session.FrameData().LoginUser().ID();
    bool go = previous == receipt.EcCashRegID || MoveToCashRegister(session, receipt);
    bool done = false;
    if (go) {
        // This sets TrSessionID to the register's open session, starting one if there is none, so
        // the check below compares with the session in force. With a receipt of session 41 and
        // session 42 open, the cancellation is refused unless allowInClosedSession is set.
        session.OpenSession(userId);
        if (!allowInClosedSession && session.TrSessionID != receipt.TrSessionID) {
            ShowError(Tr("Can not cancel payment in closed session"));
            go = false;
        }
    }
    if (go) {
        TTrCancellation cancellation(session.FrameData(),
                                     {int(session.EcModuleID), session.EcCashRegID, session.EcCashRegName,
                                      session.FrameData().LoginUser().DataID(), session.TrSessionID, receipt.TrMainID},
                                     party);
        FacadeDataSet agreementLevels;
        done = cancellation.Save(agreementLevels);
    }
    // Also reached after a failed move, which leaves the register cleared. If there was none
    // before (previous is 0), the session stays without one.
    if (session.EcCashRegID != previous) {
        session.ClearCashRegister();
        if (previous > 0 && SelectCashRegister(session, previous) && !keepSession)
            session.OpenSession(userId);
    }
    // OpenSession may have replaced the session id even when the register never changed, so the
    // saved values are put back here for both cases.
    if (keepSession && previous > 0 && session.EcCashRegID == previous) {
        session.TrSessionID = previousSession;
        session.IsOpen = previousOpen;
    }
    return done;
}

} // namespace qor
