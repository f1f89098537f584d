/*
 * Lists the payments of the selected agreement, narrowed by the checks for bills and invoices, and
 * previews the focused one. A change of agreement or check, or a module notice, leads to a refill,
 * which fetches the payments, rebuilds the rows and then shows the preview. Each row carries its
 * payment id as text in the key column; focus, preview and opening all work from that id. The
 * preview is a free function that needs only the economy, a preview and an id text.
 */
#include "EconomyDk_Payments_MyWork.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataError.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DateUtils.h"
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

constexpr int kViewTag = 3;
// Values of the module's notices that DoModuleNotify reacts to; it ignores other values.
constexpr int kDefaultAgreementChanged = 0;
constexpr int kPaymentsChanged = 5;
constexpr int kYearsAhead = 20;
constexpr int kPaymentHeaderImage = 14;

} // namespace

void ShowPaymentPreview(const TEconomyDk& economy, TfrmPreViewRich& preview, const QString& paymentIdText)
{
    bool isNumber = false;
    const int paymentId = paymentIdText.toInt(&isNumber);
    // Text such as "abc", an empty text or a number too large for an int throws; "0" and negative
    // numbers are valid but name no payment and leave the preview as it is.
    if (!isNumber)
        throw DataError(QStringLiteral("'%1' is not a valid integer value").arg(paymentIdText));
    if (paymentId <= 0)
        return;
    const TFrameDataWaitScope wait;
    // Fetched before the preview is cleared, so that a failing fetch leaves the earlier content
    // standing.
    const std::unique_ptr<TPaymentList> payment = economy.GetPayment(paymentId);
    const TPreviewLoading loading(preview);
    preview.Clear();
    payment->Rows().First();
    TZVPanelHead& head = *preview.Head();
    head.SetImages(EconomyDkImages().Icons());
    head.SetImageIndex(kPaymentHeaderImage);
    head.SetCols(3);
    head.GetColumn(0)->SetText(QCoreApplication::translate("EconomyDkPreview", "Payment (DK)"));
    head.GetColumn(1)->SetText(ShortDateText(payment->Get(P::PaymentDate)));
    preview.SetTextRow(0, QCoreApplication::translate("EconomyDkPreview", "Amount"), CurrencyText(payment->Get(P::Amount)));
}

TfrmEconomyDkMyWorkPayments::TfrmEconomyDkMyWorkPayments(TZVEconomyDkData& module, QWidget* owner)
    : TfrmEconomyDkOverview(module, owner, tr("Payments (DK)"), kHelpContext, colPaymentId)
{
    btnView = AddCommandButton("btnView", tr("&View"), kViewTag, [this] { OpenFocused(); });
    btnView->setEnabled(false);
    ToolBar()->addSeparator();
    AddSettingsButton(tr("Se&ttings..."));
    AddAgreementSelection();
    clbPaymentSelection = Named(new QListWidget(&Selection()), QStringLiteral("clbPaymentSelection"));
    SelectionForm().addRow(tr("Payments"), clbPaymentSelection);
    // Each check or uncheck fetches the list again; a failure is reported here instead of leaving
    // the slot as an exception.
    connect(clbPaymentSelection, &QListWidget::itemChanged, this, [this] { ReportingFailures([this] { RefreshList(); }); });
    // Comes after the tool buttons and selection rows, as the base puts its "Update" button, the
    // list and the preview in place here.
    FinishOverview();
    SetupColumns();
}

TfrmEconomyDkMyWorkPayments::~TfrmEconomyDkMyWorkPayments() = default;

void TfrmEconomyDkMyWorkPayments::SetupColumns()
{
    // The order has to agree with the col constants, by which FillList writes the cells. The last
    // two columns have no caption: the payment id, which is the key column given to the base, and
    // the one that takes up the remaining width.
    List().SetColumns({{tr("Date"), 85},
                       {tr("PatientCodeID"), 90},
                       {tr("PatientName"), 160},
                       {tr("Agreement"), 70},
                       {tr("Type"), 70},
                       {tr("Amount"), 72},
                       {tr("Created"), 110},
                       {tr("Created by"), 70},
                       {QString(), 0, false},
                       {QString(), 0}});
    List().GetColumn(colAmount)->SetAlignment(1);
    List().GetColumn(colFill)->SetAutoWidth(true);
    List().GetColumn(colCreated)->SetWidensToContent(true);
    List().SetOptions(tgoChecked);
}

void TfrmEconomyDkMyWorkPayments::InitializeFrame()
{
    TfrmEconomyDkOverview::InitializeFrame();
    List().ApplyWorkspaceColors();
    // Needed before FillList, which fetches nothing without a selected agreement. With false, and
    // no stored default, an agreement is selected only if it is the user's only one.
    LoadAgreements(false);
    {
        // Adding the entries and setting their checks would raise itemChanged and refresh the list
        // for each; the blocker leaves the single fill below.
        const QSignalBlocker blocker(clbPaymentSelection);
        // The order of the texts gives the row numbers that IsChecked looks up through selBills
        // and selInvoices.
        for (const QString& text : {tr("Bills"), tr("Invoices")}) {
            auto* item = new QListWidgetItem(text, clbPaymentSelection);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    }
    FillList();
    List().SelectFirstRow();
    UpdateButtons();
}

bool TfrmEconomyDkMyWorkPayments::IsChecked(TSelection selection) const
{
    const QListWidgetItem* item = clbPaymentSelection->item(selection);
    // There is no item until InitializeFrame has added the entries; a missing one counts as
    // unchecked.
    return item && item->checkState() == Qt::Checked;
}

void TfrmEconomyDkMyWorkPayments::FillList()
{
    const int agreementId = SelectedAgreementID();
    if (agreementId == 0)
        return;
    const TZVFrameBusyScope busy(*this);
    // The invoices flag goes before the dates and the bills flag after them; both are bool, so the
    // compiler wouldn't notice a swap. The end date lies 20 years ahead to take in payments dated
    // in the future.
    m_payments = GetEconomyDk().GetPaymentList(agreementId, IsChecked(selInvoices), QDateTime(), Now().addYears(kYearsAhead),
                                               IsChecked(selBills));
    m_agreements = GetEconomyDk().GetAgreements();
    // Taken before the rows are cleared, since the focused row's id and index are gone afterwards.
    const TFocus focus = RememberFocus();
    const TUserOfDataID userOf = UsersOfFrame();
    {
        const TZVTreeListUpdate update(List());
        List().Clear();
        TPaymentList& payments = *m_payments;
        for (payments.Rows().First(); !payments.Rows().Eof(); payments.Rows().Next()) {
            TZVTreeListRow& row = *List().AddRow(0, false, ShortDateText(payments.Get(P::PaymentDate)));
            // The texts stand in column order from colPatientCodeID to colPaymentId, because the
            // loop below finds them by column - colPatientCodeID: that column takes texts[0], the
            // next one texts[1]. The date is already set by AddRow. A new column needs its text at
            // the matching place here.
            const QString texts[] = {
                payments.Patient().DisplayCodeID(),
                payments.Patient().Get(TPatientSet::Name),
                m_agreements->LocateAgreement(payments.Get(P::AgreementID)) ? m_agreements->DisplayName() : QString(),
                payments.Get(TPaymentList::PaymentTypeDescription),
                CurrencyText(payments.Get(P::Amount)),
                DateTimeToShortStr(payments.Get(P::Created)),
                userOf(payments.Get(P::CreatedBy)).Initial(),
                QString::number(payments.Get(P::PaymentID)),
            };
            for (int column = colPatientCodeID; column <= colPaymentId; ++column)
                row.GetCell(column)->SetText(texts[column - colPatientCodeID]);
        }
        // Finds the row by the id text written above, so it has to follow the loop.
        RestoreFocus(focus);
    }
    // The focused row may now be another payment, or none, so the preview is brought up to date
    // with it.
    ShowPreview();
}

void TfrmEconomyDkMyWorkPayments::UpdateButtons()
{
    btnView->setEnabled(false);
}

void TfrmEconomyDkMyWorkPayments::OpenFocused()
{
    // FocusedId is -1 when no row is focused.
    if (FocusedId() < 0)
        return;
    ExecuteCommand(this, ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcView, TViewState::vsView, FocusedId(),
                                           {{QStringLiteral("Module"), QStringLiteral("Payments")}}));
}

void TfrmEconomyDkMyWorkPayments::ShowPreview()
{
    const int paymentId = FocusedId();
    // A minimized preview is emptied without a fetch, which spares a request for content that
    // nobody sees.
    if (PreViewSlide()->IsMiniMized() || paymentId < 0) {
        Preview().Clear();
        return;
    }
    ShowPaymentPreview(GetEconomyDk(), Preview(), QString::number(paymentId));
}

void TfrmEconomyDkMyWorkPayments::DoModuleNotify(int value)
{
    // LoadAgreements doesn't refresh the list itself, so a changed default takes both steps, the
    // agreement first because the fill depends on it. Changed payments need only the second.
    if (value == kDefaultAgreementChanged)
        LoadAgreements(false);
    if (value == kDefaultAgreementChanged || value == kPaymentsChanged)
        RefreshList();
}

} // namespace qor::economydk
