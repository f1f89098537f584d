// The cash register view's refunds and cancellations of a shown payment.
#include "EcCashRegisterView.h"

#include "Cancellation.h"
#include "DataSet.h"
#include "DialogService.h"
#include "EconomyCashRegisters.h"
#include "EconomyFunctions.h"
#include "EconomyRefundType.h"
#include "EcPatientPanel.h"
#include "MessageDialogs.h"
#include "Refund.h"
#include "ZVFrameData.h"

#include <QTabWidget>

namespace qor {

namespace {

QString CancellationCaption()
{
    return TfrmeconomyOverView::tr("Cancellation");
}

} // namespace

// Pays the receipt back and returns whether the refund was saved. A payment that was not made by
// card is refunded in cash without a question; for a card payment the user picks the type.
bool TfrmeconomyOverView::RefundFromView(const TTrMain& receipt)
{
    int refundType = TFormRefundType::kCashRefund;
    if (receipt.EcPaymentType == kPaymentCard) {
        TFormRefundType dialog(this);
        dialog.exec();
        // Closed without a choice: nothing is paid back.
        refundType = dialog.RefundType();
        // 0 stands for no choice, so the method leaves before a refund object exists.
        if (refundType == 0)
            return false;
    }
    TTrRefund refund(*m_session, receipt,
                     {.createdBy = m_session->FrameData().LoginUser().DataID(), .ecPaymentType = refundType}, Party());
    const bool done = refund.Save();
    if (done)
        PaymentUndone();
    return done;
}

// Picks the session that is to hold the cancellation, checks it against the closed-session
// setting, then saves. Every early return comes before the save, so a refusal stores no
// cancellation.
bool TfrmeconomyOverView::CancelFromView(const TTrMain& receipt)
{
    // A cancellation is stored in the payment's cash register, in its open session.
    TThisEcSession original(m_session->FrameData());
    // Points at the view's own session unless the payment belongs to another register. It may
    // later point at original, which is therefore declared outside the branch and lives until the
    // method ends.
    TThisEcSession* target = m_session.get();
    if (receipt.EcCashRegID != m_session->EcCashRegID) {
        const QList<TModuleAndCashRegItem>& registers = EconomyCashRegisters().CashRegisterList;
        const auto used = std::find_if(registers.begin(), registers.end(), [&receipt](const TModuleAndCashRegItem& entry) {
            return entry.EcCashRegID == receipt.EcCashRegID;
        });
        // A register missing from the loaded list can't be used by this user, so the cancellation
        // stops here.
        if (used == registers.end()) {
            Dialogs().ShowMessage({CancellationCaption(),
                                   tr("You don´t have rights in original cashregister, %1").arg(receipt.EcCashRegName.trimmed()),
                                   MsgDlgType::mtError, mbOK});
            return false;
        }
        Dialogs().ShowMessage(
            {CancellationCaption(),
             tr("This cancellation will be saved in cash register %1 where the orginal payment was made.").arg(used->EcCashRegName.trimmed()),
             MsgDlgType::mtConfirmation, mbOK});
        original.EcModuleID = qint16(used->EcModuleID);
        original.EcModuleName = used->EcModuleName;
        original.EcCashRegID = used->EcCashRegID;
        original.EcCashRegName = used->EcCashRegName;
        original.UserID = m_session->UserID;
        // Has to come after the register fields are filled and before the check below, which reads
        // the TrSessionID of the target. With the view on register 3 and a payment from register
        // 7, the target becomes the session of register 7.
        original.OpenSession(m_session->UserID);
        target = &original;
    }
    // With the setting off, the payment must belong to the target's current session: a payment
    // from session 12 is refused when the target is in session 15. With the setting on, the
    // sessions are not compared.
    if (!m_moduleSettings->AllowCancelationInClosedSession() && target->TrSessionID != receipt.TrSessionID) {
        Dialogs().ShowMessage({CancellationCaption(), tr("Can not cancel payment in closed session"), MsgDlgType::mtError, mbOK});
        return false;
    }
    TTrCancellation cancellation(m_session->FrameData(),
                                 {.ecModuleId = target->EcModuleID,
                                  .ecCashRegId = target->EcCashRegID,
                                  .ecCashRegName = target->EcCashRegName,
                                  .createdBy = m_session->FrameData().LoginUser().DataID(),
                                  .trSessionId = target->TrSessionID,
                                  .orgTrMainId = receipt.TrMainID},
                                 Party());
    // Handed to Save and read after it, when the levels decide how the agreement is shown again.
    FacadeDataSet agreementLevels;
    const bool done = cancellation.Save(agreementLevels);
    if (done) {
        PaymentUndone();
        // The agreement's reimbursement level may have gone back.
        if (agreementLevels && !agreementLevels->IsEmpty())
            RefreshAgreementLevels(*agreementLevels);
        else
            ShowAgreement();
    }
    return done;
}

// Gives the receipt view its way back into this view. The hooks capture this, so they must not be
// called after the view is gone.
TReceiptHooks TfrmeconomyOverView::ReceiptHooks()
{
    return {.onRefund =
                [this](const TTrMain& receipt) {
                    // Stays false unless the refund reports success, so a failure on the way is
                    // not taken for a completed refund.
                    bool done = false;
                    ReportingFailures([this, &receipt, &done] { done = RefundFromView(receipt); });
                    return done;
                },
            .onCancel =
                [this](const TTrMain& receipt) {
                    bool done = false;
                    ReportingFailures([this, &receipt, &done] { done = CancelFromView(receipt); });
                    return done;
                },
            .onViewClaim =
                [this](int trArticleClaimId) {
                    ReportingFailures([this, trArticleClaimId] { OpenClaimView(trArticleClaimId); });
                }};
}

// Brings the view up to date after a saved refund or cancellation. The payment list is merely
// marked as refreshable, and that just while it is the current page; the patient's previous
// registrations are filled again in either case.
void TfrmeconomyOverView::PaymentUndone()
{
    if (m_pages->currentIndex() == pgPaymentList)
        SetCanRefresh(true);
    m_patientPanel->FillPreviousRegistrations();
}

} // namespace qor
