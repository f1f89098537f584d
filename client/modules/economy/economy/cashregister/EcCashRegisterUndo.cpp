// The cash register view's refunds and cancellations of a shown payment.
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "EcPatientPanel.h"
#include "MessageDialogs.h"
#include "UndoPayment.h"

#include <QTabWidget>

namespace qor {

bool TfrmeconomyOverView::RefundFromView(const TTrMain& receipt)
{
    const bool done = RefundPayment(*m_session, receipt, Party());
    if (done)
        PaymentUndone();
    return done;
}

bool TfrmeconomyOverView::CancelFromView(const TTrMain& receipt)
{
    // Null and empty both mean that there are no new levels to take over; then ShowAgreement just
    // shows the agreement again.
    FacadeDataSet agreementLevels;
    const bool done = CancelPayment(*m_session, receipt, Party(), m_moduleSettings->AllowCancelationInClosedSession(),
                                    &agreementLevels);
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

// The hooks call back into this view, so their holder must not use them after the view is gone.
// When the work fails inside ReportingFailures, done keeps its false and the hook answers false.
TReceiptHooks TfrmeconomyOverView::ReceiptHooks()
{
    return {.onRefund =
                [this](const TTrMain& receipt) {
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

// Shared by refund and cancellation, and called only after one succeeded. The refresh is enabled
// only while the payment list is the page in view; the patient's earlier registrations are filled
// anew whatever the page.
void TfrmeconomyOverView::PaymentUndone()
{
    if (m_pages->currentIndex() == pgPaymentList)
        SetCanRefresh(true);
    m_patientPanel->FillPreviousRegistrations();
}

} // namespace qor
