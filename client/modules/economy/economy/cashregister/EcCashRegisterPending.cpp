// The cash register view's pending articles: the patient's lines saved without payment, taken into
// the new payment or deleted.
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "Clock.h"
#include "EcClientFacade.h"
#include "EcCompanyFacade.h"
#include "EcPatientPanel.h"
#include "EcPendingArticleList.h"
#include "EcUnitArticleFilter.h"
#include "EcVisitDateDialog.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"

#include <QCheckBox>
#include <QTabWidget>

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// Shows the patient's unpaid lines on a tab of the patient panel and moves them into the receipt,
// deletes them or changes their date. The rows are held in m_pendingRows, and FillPendingArticles
// shows them only while the tab is current. When a patient is shown, ShowPatientsPendingArticles
// reads the rows first to decide which tab to open, and leaves a time stamp so that the fill that
// follows does not read them twice. Each action of the list runs inside ReportingFailures.
void TfrmeconomyOverView::AddPendingArticlePage()
{
    m_pendingList = new TEcPendingArticleList(m_patientPanel);
    m_pendingList->OnAddToPayment = [this](bool registerAfter) {
        ReportingFailures([this, registerAfter] { AddPendingArticles(registerAfter); });
    };
    m_pendingList->OnDelete = [this] { ReportingFailures([this] { DeleteSelectedPendingArticles(); }); };
    m_pendingList->OnEditDate = [this] { ReportingFailures([this] { EditPendingArticleDate(); }); };
    const int page = m_patientPanel->addTab(m_pendingList, tr("P&ending article"));
    // This also fires when code changes the tab, which is how ShowPatientsPendingArticles gets the
    // list filled.
    connect(m_patientPanel, &QTabWidget::currentChanged, this, [this, page](int shown) {
        if (shown == page)
            ReportingFailures([this] { FillPendingArticles(); });
    });
}

void TfrmeconomyOverView::ReadPendingArticles()
{
    m_pendingRows = FacadeProxy::Call(m_session->Facade(), GetPendingArticles, int(m_session->EcModuleID),
                                      m_session->Patient.PatientID);
    // A plain read leaves no stamp, so a later fill reads again; ShowPatientsPendingArticles sets
    // the stamp itself afterwards.
    m_pendingFetchTime = QDateTime();
}

// Tells whether m_pendingRows was just read for this very patient. The stamp is cleared whatever
// the answer, so one read serves at most one fill.
bool TfrmeconomyOverView::TakePatientsPendingRead()
{
    // Whole seconds are compared: a read at 5.2 seconds still serves a fill at 5.9, but not one at
    // 6.1, where the rows are read again.
    const bool fresh = m_pendingFetchTime.isValid() && m_pendingFetchPatientID == m_session->Patient.PatientID &&
                       m_pendingFetchTime.toSecsSinceEpoch() == CurrentClock().Now().toSecsSinceEpoch();
    m_pendingFetchTime = QDateTime();
    return fresh && m_pendingRows;
}

// The stored line IDs of the pending lines already in the receipt, so the list can tell them from
// those still to take. Empty when there is no receipt.
QList<int> TfrmeconomyOverView::PendingLinesInPayment() const
{
    QList<int> taken;
    for (int index = 0; m_newReceipt && index < m_newReceipt->Count(); ++index)
        if (m_newReceipt->Line(index).IsPendingLine())
            taken << m_newReceipt->Line(index).TrArticleID;
    return taken;
}

void TfrmeconomyOverView::FillPendingArticles()
{
    // The hidden tab costs no server call; it is filled when it becomes current.
    if (m_patientPanel->currentWidget() != m_pendingList)
        return;
    if (!TakePatientsPendingRead())
        ReadPendingArticles();
    m_pendingList->Claims = SwePrivate();
    m_pendingList->ShowRows(*m_pendingRows, m_allArticles.get(), PendingLinesInPayment());
}

void TfrmeconomyOverView::FillActivePatientPage()
{
    m_patientPanel->FillPreviousRegistrations();
    FillPendingArticles();
}

void TfrmeconomyOverView::ShowPatientsPendingArticles()
{
    // The cashier goes on with the lists, or with the patient's pending lines when they are shown.
    const auto focusLists = [this] {
        if (m_articleLists && !m_session->ClaimMode)
            FocusFirstControl();
    };
    // With the check switched off, no patient or a claim being edited, no tab is opened. The fill
    // still matters when the pending tab is already current, as it would otherwise show the
    // previous patient's rows.
    if (!m_moduleSettings->CheckForPendingArticle() || m_session->Patient.PatientID <= 0 || m_session->ClaimMode) {
        FillPendingArticles();
        focusLists();
        return;
    }
    ReadPendingArticles();
    // Must come after ReadPendingArticles, which clears the stamp.
    m_pendingFetchTime = CurrentClock().Now();
    m_pendingFetchPatientID = m_session->Patient.PatientID;
    if (m_pendingRows->IsEmpty()) {
        m_patientPanel->setCurrentIndex(TEcPatientPanel::pgPatient);
        // Making the pending tab current fills it through currentChanged. If it is current already
        // that signal does not come, hence the direct fill in the last branch.
        focusLists();
    } else if (m_patientPanel->currentWidget() != m_pendingList)
        m_patientPanel->setCurrentWidget(m_pendingList);
    else
        FillPendingArticles();
}

void TfrmeconomyOverView::AddPendingArticles(bool registerAfter)
{
    const QList<int> taken = m_pendingList->RowsToTake();
    if (taken.isEmpty() || !m_pendingRows)
        return;
    for (const int trArticleId : taken) {
        // A line deleted or paid meanwhile is no longer offered.
        if (!m_pendingRows->Locate(kTrArticleID, trArticleId))
            continue;
        // The paying part chosen in the list is read before the row is marked as taken.
        AddPendingLine(trArticleId, m_pendingList->PayingPartOf(trArticleId));
        m_pendingList->MarkTaken(trArticleId);
    }
    m_patientPanel->setCurrentIndex(TEcPatientPanel::pgPatient);
    // The false here differs from the true used when a newly made article is registered at once.
    if (registerAfter)
        RegisterReceipt(false);
}

void TfrmeconomyOverView::AddPendingLine(int trArticleId, int payingPart)
{
    // The first pending line may start the receipt, which then belongs to the session's patient;
    // later lines join it.
    if (!m_newReceipt) {
        m_newReceipt = std::make_unique<TArticleArray>(m_itemTypes, *m_itemTypeRows);
        m_newReceipt->PatientID = m_session->Patient.PatientID;
    }
    TTrArticle& line = m_newReceipt->AddStoredLine(m_session->Facade(), trArticleId, m_moduleSettings, payingPart, QString());
    // The agreement is set before the display row is made from the line.
    SetPendingLineAgreement(line);
    m_newReceipt->AddDisplayRow(line.TrArticleID, line.EcArticleID, line.EcArticleCode, line.ArticleName, line.Fee,
                                line.Compensation, 0, line.ArticleIndex, line.PayingPart, line.ArticleDate);
    ShowNewReceipt();
}

void TfrmeconomyOverView::SetPendingLineAgreement(TTrArticle& line)
{
    // Under the chosen unit's agreement the receipt claims the line as it claims its new ones;
    // without one the line makes no claim.
    const int contractId = GetEcUnitContractID();
    // Locate does more than test: it moves m_agreements to the contract's row, from which the
    // reimbursement level is read below. It runs only for a positive contract ID and loaded
    // agreements.
    const bool underAgreement = contractId > 0 && m_agreements && m_agreements->Locate(kEcContractID, contractId);
    const TModuleItemValues values = underAgreement ? ModuleItemValuesOf(*m_articleItems, line.EcArticleID, m_moduleEcItemTypeID)
                                                    : TModuleItemValues{};
    line.EcContractID = underAgreement ? contractId : 0;
    line.ReimbursementLevel = underAgreement ? m_agreements->FieldByName(kCurrentReimbLevel).AsInteger() : 0;
    // The preliminary mark follows the view's check box, but only for a line under an agreement.
    line.Preliminary = underAgreement && m_prelClaim->isChecked();
    line.Ackumulate = values.Ackumulate.toBool();
    line.NetCompensation = values.NetCompensation.toBool();
}

// Takes the pending lines out of the receipt and leaves the others. When there were none, nothing
// is redrawn and the focus stays where it is.
void TfrmeconomyOverView::RemovePendingLines()
{
    if (!m_newReceipt || m_newReceipt->RemovePendingLines() == 0)
        return;
    if (m_newReceipt->Count() == 0) {
        DropNewReceipt();
        FocusFirstControl();
    } else {
        ShowNewReceipt();
    }
}

void TfrmeconomyOverView::DeleteSelectedPendingArticles()
{
    const QList<int> taken = m_pendingList->RowsToTake();
    if (taken.isEmpty() || !m_pendingRows)
        return;
    if (Dialogs().ShowMessage({tr("Delete pending article"), tr("Do you want to delete selected article(s)?"),
                               MsgDlgType::mtConfirmation, mbYes | mbNo, mbYes}) != mrYes)
        return;
    const FacadeSession facade = m_session->Facade();
    for (const int trArticleId : taken) {
        // Rows that are no longer among those read are skipped, so no deletion is sent for them.
        if (!m_pendingRows->Locate(kTrArticleID, trArticleId))
            continue;
        // Each line is removed on its own; the server records who removed it and when.
        const FacadeDataSet mark = FacadeProxy::Call(facade, EcCompanyFacade::NewDeletedPendingArticle);
        mark->First();
        mark->Edit();
        mark->FieldByName(kTrArticleID).SetAsInteger(trArticleId);
        mark->Post();
        FacadeProxy::Call(facade, EcCompanyFacade::SaveDeletedPendingArticle, *mark);
    }
    // The fill that showed the list used up the stamp, so this one reads from the server and the
    // deleted lines disappear.
    FillPendingArticles();
}

void TfrmeconomyOverView::EditPendingArticleDate()
{
    const int trArticleId = m_pendingList->DateLine();
    if (trArticleId <= 0)
        return;
    const QDate listed = m_pendingList->DateOf(trArticleId);
    // A line without a valid date opens the dialog on today's date.
    TFormVisitdate dialog(listed.isValid() ? listed : CurrentClock().Now().date(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const FacadeSession facade = m_session->Facade();
    // The stored line is fetched whole and only its date is changed, so its other values go back
    // as they came.
    const FacadeDataSet line = FacadeProxy::Call(facade, GetTrArticle, trArticleId);
    line->First();
    line->Edit();
    // The dialog gives a day only; the time of the line becomes midnight.
    line->FieldByName(kArticleDate).SetAsDateTime(QDateTime(dialog.Date(), QTime(0, 0)));
    line->Post();
    FacadeProxy::Call(facade, UpdateTrArticle, *line);
    FillPendingArticles();
    // The refill shows the rows anew, so the edited line is focused again afterwards, by its ID.
    m_pendingList->FocusLine(trArticleId);
}

} // namespace qor
