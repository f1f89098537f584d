/*
 * Undoes a stored payment in one of two ways: as a refund in the caller's session, or as a
 * cancellation in the cash register the payment was made in. Both build a transaction object and
 * return what its Save answers; they return false with nothing stored when a choice or a check
 * stops them first.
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

} // namespace

bool RefundPayment(TThisEcSession& session, const TTrMain& receipt, const TZVParty* party)
{
    int refundType = TFormRefundType::kCashRefund;
    if (receipt.EcPaymentType == kCardPayment) {
        TFormRefundType dialog;
        dialog.exec();
        refundType = dialog.RefundType();
        // The type is read however the dialog ended, so 0 is the sign that nothing was chosen.
        if (refundType == 0)
            return false;
    }
    TTrRefund refund(session, receipt, {session.FrameData().LoginUser().DataID(), refundType, {}}, party);
    return refund.Save();
}

bool CancelPayment(const TThisEcSession& session, const TTrMain& receipt, const TZVParty* party, bool allowInClosedSession,
                   FacadeDataSet* agreementLevels)
{
    // Stored in the payment's own cash register, in its open session; the caller's session stays.
    TThisEcSession target(session.FrameData());
    target.EcModuleID = session.EcModuleID;
    // The register now selected must also be the payment's own, because the cancellation below
    // takes its register id and name from target.
    if (!SelectCashRegister(target, receipt.EcCashRegID) || target.EcCashRegID != receipt.EcCashRegID) {
        ShowError(Tr("You don´t have rights in original cashregister, %1").arg(receipt.EcCashRegName.trimmed()));
        return false;
    }
    if (session.EcCashRegID > 0 && session.EcCashRegID != receipt.EcCashRegID)
        MessageDlgWithCaption(Tr("Cancellation"),
                              Tr("This cancellation will be saved in cash register %1 where the orginal payment was made.")
                                  .arg(target.EcCashRegName.trimmed()),
                              MsgDlgType::mtConfirmation, mbOK, mbOK, 0);
    // Opened before the comparison, which needs the open session's id: a payment from session 7
    // with session 8 now open goes on only when allowInClosedSession is true.
    target.OpenSession(session.FrameData().LoginUser().ID());
    if (!allowInClosedSession && target.TrSessionID != receipt.TrSessionID) {
        ShowError(Tr("Can not cancel payment in closed session"));
        return false;
    }
    TTrCancellation cancellation(session.FrameData(),
                                 {int(target.EcModuleID), target.EcCashRegID, target.EcCashRegName,
                                  session.FrameData().LoginUser().DataID(), target.TrSessionID, receipt.TrMainID},
                                 party);
    // Receives the server's levels when the caller passed no data set of its own.
    FacadeDataSet levels;
    return cancellation.Save(agreementLevels ? *agreementLevels : levels);
}

} // namespace qor
