/*
 * Shows the payments of one agreement in a tree list, with a selection panel and a preview. The
 * agreement box and the two check items set the query, LoadPayments runs it into m_payments, and
 * FillList turns the records into rows. The payment id is kept as cell text in its row, and
 * selection, opening and preview read it back from there. The agreement and the check items must
 * be in place before the first load; later reloads go through RefreshList.
 */
#include "EconomyDk_Payments_MyWork.h"

#include "ControlHelpers.h"
#include "DataError.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "EDkBillPreview.h"
#include "EDkDataSetCombo.h"
#include "EDkPreviewImages.h"
#include "EDkPreviewLoading.h"
#include "EDkTexts.h"
#include "EconomyDk.h"
#include "EconomyDk_Data.h"
#include "FrameDataWaitScope.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {

using P = TPayment;
using Payments = TfrmEconomyDkMyWorkPayments;

constexpr int kViewTag = 3;
// DoModuleNotify compares its value with these two and ignores others.
constexpr int kDefaultAgreementChanged = 0;
constexpr int kPaymentsChanged = 5;
constexpr int kYearsAhead = 20;
constexpr int kPaymentHeaderImage = 14;

QString CellText(const TZVTreeListRow* row, int column)
{
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

} // namespace

void ShowPaymentPreview(const TEconomyDk& economy, TfrmPreViewRich& preview, const QString& paymentIdText)
{
    bool isNumber = false;
    const int paymentId = paymentIdText.toInt(&isNumber);
    if (!isNumber)
        throw DataError(QStringLiteral("'%1' is not a valid integer value").arg(paymentIdText));
    // An id of 0 or below leaves the preview as it was, since nothing has been cleared yet.
    if (paymentId <= 0)
        return;
    const TFrameDataWaitScope wait;
    // Fetched before the preview is cleared, so an exception from the fetch leaves the old content
    // standing.
    const std::unique_ptr<TPaymentList> payment = economy.GetPayment(paymentId);
    const TPreviewLoading loading(preview);
    preview.Clear();
    // Get reads the current record, so the dataset is put on its first one before the fields are
    // read.
    payment->Rows().First();
    TZVPanelHead& head = *preview.Head();
    head.SetImages(EconomyDkImages().Icons());
    head.SetImageIndex(kPaymentHeaderImage);
    head.SetCols(3);
    head.GetColumn(0)->SetText(QCoreApplication::translate("EconomyDkPreview", "Payment (DK)"));
    head.GetColumn(1)->SetText(ShortDateText(payment->Get(P::PaymentDate)));
    preview.SetTextRow(0, QCoreApplication::translate("EconomyDkPreview", "Amount"), CurrencyText(payment->Get(P::Amount)));
}

// The list, preview and selection panel are created in the initialiser list because the build
// steps below place them and fill them with controls. The payment query waits for InitializeFrame.
TfrmEconomyDkMyWorkPayments::TfrmEconomyDkMyWorkPayments(TZVEconomyDkData& module, QWidget* owner)
    : TZVSlideFrame(owner), m_module(module), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich(this), QStringLiteral("PreViewRich"))), m_selection(new QWidget(this))
{
    SetModuleId(TModuleID::miEconomyDk);
    SetHelpContext(this, kHelpContext);
    StartOverview(tr("Payments (DK)"), QStringLiteral("btnCancel"));
    SetCanRefresh(true);
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& link, int) { ExecuteCommand(this, link); });
    BuildToolBar();
    BuildSelection();
    PlaceOverviewList(*m_list, m_selection, m_preview);
    SetupColumns();
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [this] {
                                          if (SelectedPaymentID() < 0)
                                              return false;
                                          OpenPayment();
                                          return true;
                                      },
                                  .showPreview = [this] { ShowPreview(); },
                                  .selection = TPreviewSelection::PauseWhileMinimised});
}

// Defaulted here, where TAgreements and TPaymentList are complete types: the header just declares
// them, and unique_ptr needs the full type to delete them.
TfrmEconomyDkMyWorkPayments::~TfrmEconomyDkMyWorkPayments() = default;

TEconomyDk& TfrmEconomyDkMyWorkPayments::GetEconomyDk() const
{
    return m_module.GetEconomyDk();
}

void TfrmEconomyDkMyWorkPayments::BuildToolBar()
{
    btnView = AddTextToolButton(*ToolBar(), QStringLiteral("btnView"), tr("&View"));
    btnView->setProperty("Tag", kViewTag);
    btnView->setEnabled(false);
    ToolBar()->addSeparator();
    AddSettingsButton(tr("Se&ttings..."));
}

void TfrmEconomyDkMyWorkPayments::BuildSelection()
{
    auto* column = new QVBoxLayout(m_selection);
    auto* form = new QFormLayout;
    cbxAgreement = Named(new TDataSetCombo(m_selection), QStringLiteral("cbxAgreement"));
    edtSpeciality = Named(new QLineEdit(m_selection), QStringLiteral("edtSpeciality"));
    edtSpeciality->setReadOnly(true);
    form->addRow(tr("Agreement"), cbxAgreement);
    form->addRow(tr("Speciality"), edtSpeciality);
    column->addLayout(form);
    column->addWidget(new QLabel(tr("Payments"), m_selection));
    clbPaymentSelection = Named(new QListWidget(m_selection), QStringLiteral("clbPaymentSelection"));
    column->addWidget(clbPaymentSelection);
    auto* update = Named(new QPushButton(tr("Update"), m_selection), QStringLiteral("btnUpdate"));
    column->addWidget(update);
    column->addStretch();
    connect(update, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RefreshList(); }); });
    // activated fires for a choice by the user and not for setCurrentIndex, so LoadAgreements can
    // set the index without starting a refresh.
    connect(cbxAgreement, qOverload<int>(&QComboBox::activated), this,
            [this] { ReportingFailures([this] { AgreementChanged(true); }); });
    // itemChanged also fires for changes made by code, which is why InitializeFrame blocks the
    // signals while it adds the items.
    connect(clbPaymentSelection, &QListWidget::itemChanged, this,
            [this] { ReportingFailures([this] { RefreshList(); }); });
}

void TfrmEconomyDkMyWorkPayments::SetupColumns()
{
    // The order must match TColumn, which is used to address the cells. The ninth entry, without a
    // caption, is colPaymentId at index 8; the tenth is colFill, which gets the automatic width.
    m_list->SetColumns({{tr("Date"), 85},
                        {tr("PatientCodeID"), 90},
                        {tr("PatientName"), 160},
                        {tr("Agreement"), 70},
                        {tr("Type"), 70},
                        {tr("Amount"), 72},
                        {tr("Created"), 110},
                        {tr("Created by"), 70},
                        {QString(), 0, false},
                        {QString(), 0}});
    m_list->GetColumn(colAmount)->SetAlignment(1);
    m_list->GetColumn(colFill)->SetAutoWidth(true);
    m_list->SetOptions(tgoChecked);
}

void TfrmEconomyDkMyWorkPayments::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    LoadAgreements();
    {
        const QSignalBlocker blocker(clbPaymentSelection);
        // Added in the order of TSelection, since IsChecked uses the enum value as the item's row:
        // Bills is 0 and Invoices is 1.
        for (const QString& text : {tr("Bills"), tr("Invoices")}) {
            auto* item = new QListWidgetItem(text, clbPaymentSelection);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    }
    LoadPayments();
    m_list->SelectFirstRow();
    UpdateButtons();
}

// When the module's fill leaves nothing selected, a single agreement is taken by itself, while two
// or more are left for the user to choose from. The rows aren't reloaded here; the callers do that
// afterwards.
void TfrmEconomyDkMyWorkPayments::LoadAgreements()
{
    m_module.FillDefaultAgreementBox(*cbxAgreement);
    if (cbxAgreement->currentIndex() < 0 && cbxAgreement->count() == 1)
        cbxAgreement->setCurrentIndex(0);
    AgreementChanged(false);
}

void TfrmEconomyDkMyWorkPayments::AgreementChanged(bool refresh)
{
    const TAgreements* agreement = SelectedAgreement(*cbxAgreement);
    edtSpeciality->setText(agreement ? GetEconomyDk().AgreementSpecialityText(agreement->Get(TAgreements::AgreementID))
                                     : QString());
    if (refresh)
        RefreshList();
}

// A missing item counts as unchecked.
bool TfrmEconomyDkMyWorkPayments::IsChecked(TSelection selection) const
{
    const QListWidgetItem* item = clbPaymentSelection->item(selection);
    return item && item->checkState() == Qt::Checked;
}

void TfrmEconomyDkMyWorkPayments::RefreshList()
{
    // A call made while the frame isn't idle does nothing and isn't queued.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    LoadPayments();
    if (m_list->isVisible())
        m_list->setFocus();
    UpdateButtons();
}

// Without an agreement the rows and m_payments stay as they are. The range has an unset start and
// ends twenty years from now, so a payment dated next month falls before its end. Mind the
// argument order: invoices come second and bills last, the reverse of TSelection.
void TfrmEconomyDkMyWorkPayments::LoadPayments()
{
    const TAgreements* agreement = SelectedAgreement(*cbxAgreement);
    if (!agreement)
        return;
    const TZVFrameBusyScope busy(*this);
    m_payments = GetEconomyDk().GetPaymentList(agreement->Get(TAgreements::AgreementID), IsChecked(selInvoices),
                                               QDateTime(), QDateTime::currentDateTime().addYears(kYearsAhead),
                                               IsChecked(selBills));
    FillList();
}

// Rebuilds the rows from m_payments, which LoadPayments must have set first.
void TfrmEconomyDkMyWorkPayments::FillList()
{
    m_agreements = GetEconomyDk().GetAgreements();
    // Id and index are read before Clear takes the row away; both are needed to restore the
    // selection.
    const QString selectedId = CellText(m_list->GetRow(m_list->GetSelectedIndex()), colPaymentId);
    const int selectedIndex = m_list->GetSelectedIndex();
    TZVFrameData* frameData = FrameData();
    m_list->BeginUpdate();
    m_list->Clear();
    TPaymentList& payments = *m_payments;
    for (payments.Rows().First(); !payments.Rows().Eof(); payments.Rows().Next()) {
        TZVTreeListRow& row = *m_list->AddRow(0, false, ShortDateText(payments.Get(P::PaymentDate)));
        const int agreementId = payments.Get(P::AgreementID);
        // The entries follow the columns from colPatientCodeID to colPaymentId: texts[0] goes to
        // column 1 and texts[7] to column 8, while AddRow has already set the date in column 0. A
        // column added in that range needs its text at the same place here. An agreement that
        // can't be located and a missing frame data object give empty texts.
        const QString texts[] = {
            payments.Patient().DisplayCodeID(),
            payments.Patient().Get(TPatientSet::Name),
            m_agreements->LocateAgreement(agreementId) ? m_agreements->DisplayName() : QString(),
            payments.Get(TPaymentList::PaymentTypeDescription),
            CurrencyText(payments.Get(P::Amount)),
            QLocale().toString(QDateTime(payments.Get(P::Created)), QLocale::ShortFormat),
            frameData ? frameData->GetUserByDataID(payments.Get(P::CreatedBy)).Initial() : QString(),
            QString::number(payments.Get(P::PaymentID)),
        };
        for (int column = colPatientCodeID; column <= colPaymentId; ++column)
            row.GetCell(column)->SetText(texts[column - colPatientCodeID]);
    }
    // The same payment is selected again if it is still listed. Otherwise the old position is kept
    // within the rows: index 5 with three rows left gives min(max(5, 0), 2) = 2, and -1 gives 0.
    // An empty list gets no selection.
    const int found = selectedId.isEmpty() ? -1 : m_list->FindRow(colPaymentId, selectedId);
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(std::min(std::max(selectedIndex, 0), m_list->GetRowCount() - 1));
    m_list->EndUpdate();
    ShowPreview();
}

int TfrmEconomyDkMyWorkPayments::SelectedPaymentID() const
{
    const QString text = CellText(m_list->GetRow(m_list->GetSelectedIndex()), colPaymentId);
    return text.isEmpty() ? -1 : text.toInt();
}

void TfrmEconomyDkMyWorkPayments::UpdateButtons()
{
    btnView->setEnabled(false);
}

void TfrmEconomyDkMyWorkPayments::OpenPayment()
{
    // Repeats the check of the open callback because this method is public and can be called on
    // its own.
    if (SelectedPaymentID() < 0)
        return;
    ExecuteCommand(this, ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcView, TViewState::vsView,
                                           SelectedPaymentID(), {{QStringLiteral("Module"), QStringLiteral("Payments")}}));
}

void TfrmEconomyDkMyWorkPayments::ShowPreview()
{
    const int paymentId = SelectedPaymentID();
    // With the preview panel minimised, no payment is fetched.
    if (PreViewSlide()->IsMiniMized() || paymentId < 0) {
        m_preview->Clear();
        return;
    }
    ShowPaymentPreview(GetEconomyDk(), *m_preview, QString::number(paymentId));
}

void TfrmEconomyDkMyWorkPayments::RefreshData()
{
    TZVSlideFrame::RefreshData();
    RefreshList();
}

// A changed default agreement refills the box before the rows are reloaded, because the query uses
// the selected agreement. Changed payments reload the rows and leave the box alone.
void TfrmEconomyDkMyWorkPayments::DoModuleNotify(int value)
{
    if (value == kDefaultAgreementChanged)
        LoadAgreements();
    if (value == kDefaultAgreementChanged || value == kPaymentsChanged)
        RefreshList();
}

void TfrmEconomyDkMyWorkPayments::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

void TfrmEconomyDkMyWorkPayments::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

} // namespace qor::economydk
