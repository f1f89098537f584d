/*
 * Lists the invoices of an agreement, narrowed by status, debitor or a typed number, and lets the
 * user view, send and print them. The choices in the selection panel end in RefreshList, which
 * queries through ChosenInvoices and rebuilds the rows in ShowInvoices; the list fetched is kept
 * for printing. A frame opened with a batch shows just that batch and does not query again.
 * Sending and printing do not touch the rows themselves: they post a module notification, and
 * DoModuleNotify refreshes the list.
 */
#include "EconomyDk_Invoices_MyWork.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DateUtils.h"
#include "EDkDataSetCombo.h"
#include "EDkInvoicePrint.h"
#include "PatientFinder.h"
#include "EDkPreviewImages.h"
#include "EconomyDk.h"
#include "EconomyDk_Bill_Send_Invoice.h"
#include "EconomyDk_Data.h"
#include "Error.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPatient.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {

using I = TInvoiceSet;
using Invoices = TfrmEconomyDkMyWorkInvoices;

enum TButtonTag { tagView = 3 };
// Values of the module notifications. The frame posts kInvoicesChanged after sending or printing,
// and DoModuleNotify answers both values.
constexpr int kInvoicesChanged = 2;
constexpr int kDefaultAgreementChanged = 0;
constexpr int kYearsAhead = 20;
const QString kInvoiceListReport = QStringLiteral("EconomyDk_Invoice_List_MyWork");

// Opens the closed list of a drop-down on a key pressed without Alt; the key only opens it.
class TOpenListOnKey final : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key. Otherwise an arrow key on the closed list could change the
    // choice at once and emit activated, so DebitorChosen would run for each entry passed on the
    // way. Once the list is open, keys go through as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (!combo || event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::AltModifier) || combo->view()->isVisible())
            return false;
        combo->showPopup();
        return true;
    }
};

// A missing row or cell gives an empty text, which the callers read as "no invoice".
QString CellText(const TZVTreeListRow* row, int column)
{
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

// The number typed, as the list asks the server for it.
int InvoiceNumber(const QLineEdit& edit)
{
    // The conversion also fails on numbers beyond the range of int: 3000000000 is all digits but
    // exceeds 2147483647, so it throws instead of asking for a wrong invoice.
    bool ok = false;
    const int number = edit.text().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(edit.text()));
    return number;
}

} // namespace

// The initializer of m_newBatchMode reads m_batch and not the parameter, which has been moved
// from, so m_batch has to be declared before it in the class. The flag is kept apart from the
// pointer because ShowBatch moves the list out and leaves m_batch null.
TfrmEconomyDkMyWorkInvoices::TfrmEconomyDkMyWorkInvoices(TZVEconomyDkData& module, QWidget* owner,
                                                         std::unique_ptr<TInvoiceList> batch)
    : TZVSlideFrame(owner), m_module(module), TreeList(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich(this), QStringLiteral("PreViewRich"))), m_selection(new QWidget(this)),
      m_batch(std::move(batch)), m_newBatchMode(m_batch != nullptr)
{
    SetModuleId(TModuleID::miEconomyDk);
    // The frame depends on receiving its own posts: after SendInvoice and Print, the list is
    // refreshed only through DoModuleNotify.
    SetMessageFlags(TBusFlags(kBusDeliverWhilePartyInactive | kBusReceiveOwnPosts));
    SetHelpContext(this, kHelpContext);
    StartOverview(tr("Invoices (DK)"), QStringLiteral("btnCancel"));
    SetCanPrint(true);
    SetCanRefresh(true);
    // The delay gathers quick ticks in the status list into one query: each tick restarts the
    // timer, and only the last one lets it run out.
    timerInvoiceSelection = Named(new QTimer(this), QStringLiteral("timerInvoiceSelection"));
    timerInvoiceSelection->setSingleShot(true);
    timerInvoiceSelection->setInterval(kSelectionDelayMs);
    // A Tag of 1 means that the user ticked a status; the refresh then also moves the focus to the
    // list.
    connect(timerInvoiceSelection, &QTimer::timeout, this,
            [this] { ReportingFailures([this] { RefreshList(timerInvoiceSelection->property("Tag").toInt() == 1); }); });
    BuildToolBar();
    BuildSelection();
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& link, int) { ExecuteCommand(this, link); });
    PlaceOverviewList(*TreeList, m_selection, m_preview);
    SetupColumns();
    // Rows are identified by the invoice's id, which stays the same when sorting or a new query
    // moves them. The columns must have been set up first.
    TreeList->GetGrid().SetKeyColumn(colInvoiceID);
    // These callbacks use the buttons and the preview, so they are connected after both exist. The
    // open callback answers false when no invoice is focused, which tells the caller that nothing
    // was opened.
    ConnectOverviewRows(*TreeList, {.updateButtons = [this] { UpdateButtons(); },
                                    .open =
                                        [this] {
                                            if (SelectedInvoiceID() < 0)
                                                return false;
                                            ViewInvoice();
                                            return true;
                                        },
                                    .showPreview = [this] { ReportingFailures([this] { ShowPreview(); }); },
                                    .selection = TPreviewSelection::PauseWhileMinimised});
}

TfrmEconomyDkMyWorkInvoices::~TfrmEconomyDkMyWorkInvoices() = default;

TEconomyDk& TfrmEconomyDkMyWorkInvoices::GetEconomyDk() const
{
    return m_module.GetEconomyDk();
}

void TfrmEconomyDkMyWorkInvoices::BuildToolBar()
{
    QToolBar& bar = *ToolBar();
    btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    btnView->setProperty("Tag", tagView);
    connect(btnView, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ViewInvoice(); }); });
    bar.addSeparator();
    btnSendInvoice = AddTextToolButton(bar, QStringLiteral("btnSendInvoice"), tr("Send invoice..."));
    connect(btnSendInvoice, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SendInvoice(); }); });
    bar.addSeparator();
    AddSettingsButton(tr("Se&ttings..."));
}

void TfrmEconomyDkMyWorkInvoices::BuildSelection()
{
    auto* column = new QVBoxLayout(m_selection);
    auto* buttons = new QHBoxLayout;
    auto* update = Named(new QPushButton(tr("Update"), m_selection), QStringLiteral("btnUpdate"));
    auto* clear = Named(new QPushButton(tr("Clear"), m_selection), QStringLiteral("btnClear"));
    buttons->addWidget(update);
    buttons->addWidget(clear);
    column->addLayout(buttons);
    column->addWidget(new QLabel(tr("Selection"), m_selection));

    auto* form = new QFormLayout;
    cbxAgreement = Named(new TDataSetCombo(m_selection), QStringLiteral("cbxAgreement"));
    edtSpeciality = Named(new QLineEdit(m_selection), QStringLiteral("edtSpeciality"));
    edtSpeciality->setReadOnly(true);
    form->addRow(tr("Agreement"), cbxAgreement);
    form->addRow(tr("Speciality"), edtSpeciality);
    column->addLayout(form);

    lblInvoiceSelection = new QLabel(tr("Invoices"), m_selection);
    clbInvoiceSelection = Named(new QListWidget(m_selection), QStringLiteral("clbInvoiceSelection"));
    column->addWidget(lblInvoiceSelection);
    column->addWidget(clbInvoiceSelection);

    gbDebitor = Named(new QGroupBox(tr("Debitor"), m_selection), QStringLiteral("gbDebitor"));
    auto* debitor = new QVBoxLayout(gbDebitor);
    cbxDebitor = Named(new QComboBox(gbDebitor), QStringLiteral("cbxDebitor"));
    cbxDebitorAddress = Named(new TDataSetCombo(gbDebitor), QStringLiteral("cbxDebitorAddress"));
    // The address box and the patient button stay hidden until the debitor choice calls for them;
    // ResetDebitor hides them again.
    cbxDebitorAddress->setVisible(false);
    btnPatient = Named(new QPushButton(QStringLiteral("..."), gbDebitor), QStringLiteral("btnPatient"));
    btnPatient->setVisible(false);
    lblDebitor1 = Named(new QLabel(gbDebitor), QStringLiteral("lblDebitor1"));
    lblDebitor2 = Named(new QLabel(gbDebitor), QStringLiteral("lblDebitor2"));
    auto* debitorChoice = new QHBoxLayout;
    debitorChoice->addWidget(cbxDebitor, 1);
    debitorChoice->addWidget(btnPatient);
    debitor->addLayout(debitorChoice);
    debitor->addWidget(cbxDebitorAddress);
    debitor->addWidget(lblDebitor1);
    debitor->addWidget(lblDebitor2);
    column->addWidget(gbDebitor);

    auto* numbers = new QFormLayout;
    edtInvoiceNr = Named(new QLineEdit(m_selection), QStringLiteral("edtInvoiceNr"));
    edtBillNr = Named(new QLineEdit(m_selection), QStringLiteral("edtBillNr"));
    lblInvoiceNr = new QLabel(tr("InvoiceNr"), m_selection);
    lblBillNr = new QLabel(tr("BillNr"), m_selection);
    numbers->addRow(lblInvoiceNr, edtInvoiceNr);
    numbers->addRow(lblBillNr, edtBillNr);
    column->addLayout(numbers);
    column->addStretch();

    connect(update, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RefreshList(true); }); });
    connect(clear, &QPushButton::clicked, this, [this] { ReportingFailures([this] { ClearSelection(true); }); });
    // The activated signal comes only from a choice by the user. Setting an index in code, as
    // ClearSelection and DebitorChosen do, therefore does not run these handlers, and such code
    // has to bring the rest of the state in line itself.
    connect(cbxAgreement, qOverload<int>(&QComboBox::activated), this,
            [this] { ReportingFailures([this] { AgreementChanged(true); }); });
    connect(cbxDebitor, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { ReportingFailures([this, index] { DebitorChosen(index); }); });
    auto* openOnKey = new TOpenListOnKey(this);
    cbxDebitor->installEventFilter(openOnKey);
    cbxDebitorAddress->installEventFilter(openOnKey);
    connect(cbxDebitorAddress, qOverload<int>(&QComboBox::activated), this,
            [this] { ReportingFailures([this] { AddressChosen(); }); });
    connect(btnPatient, &QPushButton::clicked, this, [this] { ReportingFailures([this] { ChooseOtherPatient(); }); });
    // Unlike activated, itemChanged is also emitted for changes made in code, which is why
    // FillSelectionItems blocks the signals.
    connect(clbInvoiceSelection, &QListWidget::itemChanged, this, [this] { SelectionChecked(true); });
    for (QLineEdit* edit : {edtInvoiceNr, edtBillNr}) {
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), edit));
        // This fires for clear() too, so emptying a number in code enables the other fields again.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { NumberEdited(*edit); });
    }
}

void TfrmEconomyDkMyWorkInvoices::SetupColumns()
{
    TreeList->SetColCount(kColumnCount);
    // The fill column starts at width 0 and gets the width that is left over through SetAutoWidth
    // below.
    const std::tuple<int, QString, int> columns[] = {
        {colDate, tr("Date"), 85},           {colInvoiceNr, tr("InvoiceNr"), 58},
        {colPatientId, tr("PatientID"), 90}, {colPatientName, tr("PatientName"), 160},
        {colAgreement, tr("Agreement"), 70}, {colRespite, tr("Respite"), 42},
        {colState, QString(), 23},           {colFill, QString(), 0},
    };
    for (const auto& [index, caption, width] : columns) {
        TZVTreeListColumn& column = *TreeList->GetColumn(index);
        column.SetCaption(caption);
        column.SetWidth(width);
        column.SetVisible(true);
    }
    // The hidden columns hold the ids that the actions read back from a row. Mind the names:
    // colPatientID is the hidden id used by SendInvoice, while colPatientId, which differs only in
    // its last letter, is the visible patient code.
    for (int hidden : {colInvoiceID, colPatientID, colAgreementID})
        TreeList->GetColumn(hidden)->SetVisible(false);
    for (int numbers : {colInvoiceNr, colRespite}) {
        TreeList->GetColumn(numbers)->SetAlignment(1);
        // Their captions are wider than their designed widths.
        TreeList->GetColumn(numbers)->SetWidensToContent(true);
    }
    TreeList->GetColumn(colFill)->SetAutoWidth(true);
    // The check boxes choose the rows for Print, SendInvoice and the state of the send button.
    TreeList->SetOptions(tgoChecked);
    TreeList->SetImages(EconomyDkImages().Icons());
}

void TfrmEconomyDkMyWorkInvoices::FillSelectionItems()
{
    // Adding items and setting their check state would otherwise emit itemChanged and start the
    // refresh timer.
    const QSignalBlocker blocker(clbInvoiceSelection);
    clbInvoiceSelection->clear();
    for (const QString& text : {tr("To be handled"), tr("Printed"), tr("Sent")}) {
        auto* item = new QListWidgetItem(text, clbInvoiceSelection);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item made with the list as its parent is already in it, so the count is 1 for the
        // first item: "To be handled" starts checked and the other two unchecked. Their order has
        // to match the TSelection values, which IsChecked uses as item positions.
        item->setCheckState(clbInvoiceSelection->count() == 1 ? Qt::Checked : Qt::Unchecked);
    }
    // Drops a refresh still waiting from an earlier tick; the caller fills the list itself.
    timerInvoiceSelection->stop();
}

// The position of a choice is its meaning: DebitorChosen compares the index with dbPatient,
// dbGroup2, dbNotGroup2 and dbAddress. A choice added or moved here needs the same change in those
// constants.
void TfrmEconomyDkMyWorkInvoices::FillDebitorItems()
{
    // Each choice with its picture among the module's menu pictures; -1 for none.
    const std::pair<QString, int> choices[] = {{QString(), -1},
                                               {tr("Patient"), kDebitorPatientImage},
                                               {tr("Patients, group 2"), kDebitorGroupImage},
                                               {tr("Patients, excl group 2"), kDebitorGroupImage},
                                               {tr("Address"), kDebitorAddressImage}};
    const ImageList& pictures = EconomyDkMenuImages();
    cbxDebitor->clear();
    cbxDebitor->setIconSize(QSize(pictures.Size(), pictures.Size()));
    for (const auto& [text, image] : choices)
        cbxDebitor->addItem(image >= 0 ? pictures.GetIcon(image) : QIcon(), text, image);
}

// The order counts: FillList needs a chosen agreement, and ClearSelection picks an entry of the
// debitor box, so both boxes are filled first. The columns are fitted last, when the rows they are
// measured by are there.
void TfrmEconomyDkMyWorkInvoices::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    TreeList->ApplyWorkspaceColors();
    LoadAgreements();
    FillSelectionItems();
    FillDebitorItems();
    ClearSelection(false);
    if (m_newBatchMode)
        ShowBatch();
    else
        FillList();
    TreeList->SelectFirstRow();
    UpdateButtons();
    TreeList->FitColumnToContent(colDate);
    TreeList->FitColumns();
}

void TfrmEconomyDkMyWorkInvoices::LoadAgreements()
{
    m_module.FillUserAgreementBox(*cbxAgreement, Party());
    // Passing false updates the speciality without a query; the callers load the list themselves
    // afterwards.
    AgreementChanged(false);
}

void TfrmEconomyDkMyWorkInvoices::AgreementChanged(bool byUser)
{
    // An id of 0 or less means that no agreement is chosen: the speciality is emptied, and
    // FillList then leaves the rows as they are.
    const int agreementId = AgreementIDOf(*cbxAgreement);
    edtSpeciality->setText(agreementId > 0 ? GetEconomyDk().AgreementSpecialityText(agreementId) : QString());
    if (byUser)
        RefreshList(true);
}

bool TfrmEconomyDkMyWorkInvoices::IsChecked(TSelection selection) const
{
    const QListWidgetItem* item = clbInvoiceSelection->item(selection);
    return item && item->checkState() == Qt::Checked;
}

void TfrmEconomyDkMyWorkInvoices::SelectionChecked(bool byUser)
{
    // Stopping before starting makes the delay count from the latest tick. With byUser false, a
    // waiting refresh is only cancelled.
    timerInvoiceSelection->stop();
    if (byUser) {
        timerInvoiceSelection->setProperty("Tag", 1);
        timerInvoiceSelection->start();
    }
}

void TfrmEconomyDkMyWorkInvoices::RefreshList(bool focusList)
{
    // A batch is a fixed set that the selection fields do not describe, so a query would replace
    // it with other invoices. A refresh asked for while the frame is busy is dropped, not
    // postponed.
    if (!IsIdle() || m_newBatchMode)
        return;
    TreeList->GetGrid().ResetLastSelection();
    FillList();
    // Qt remembers setFocus on a hidden widget and gives it the focus once it is shown, so a list
    // that is not visible is left alone.
    if (focusList && TreeList->isVisible())
        TreeList->setFocus();
    UpdateButtons();
}

// A typed number goes before the other choices, the bill number first; then only the agreement
// still counts, and debitor and statuses are ignored. NumberEdited disables those fields to show
// this. A number that cannot be converted throws before anything is queried.
std::unique_ptr<TInvoiceList> TfrmEconomyDkMyWorkInvoices::ChosenInvoices() const
{
    const int agreementId = AgreementIDOf(*cbxAgreement);
    if (!edtBillNr->text().isEmpty())
        return GetEconomyDk().GetInvoicesByBillNr(agreementId, InvoiceNumber(*edtBillNr));
    if (!edtInvoiceNr->text().isEmpty())
        return GetEconomyDk().GetInvoicesByInvoiceNr(agreementId, InvoiceNumber(*edtInvoiceNr));
    // The period ends kYearsAhead years from now, so invoices dated in the future are asked for
    // too: on 1 March 2030 it ends on 1 March 2050.
    return GetEconomyDk().GetInvoiceList(
        agreementId, m_patientId, m_addressId, m_patientGroupChoice, QDateTime(), Now().addYears(kYearsAhead),
        MakeInvoiceStatusFlags(IsChecked(slToBeHandled), IsChecked(slPrinted), IsChecked(slSent)));
}

void TfrmEconomyDkMyWorkInvoices::FillList()
{
    if (AgreementIDOf(*cbxAgreement) <= 0)
        return;
    // The scope covers both the query and the filling of the rows, and ends on an exception as
    // well.
    const TZVFrameBusyScope busy(*this);
    ShowInvoices(ChosenInvoices());
}

void TfrmEconomyDkMyWorkInvoices::ShowBatch()
{
    SetCaption(tr("New invoices"));
    const TZVFrameBusyScope busy(*this);
    // This hands the batch over, so ShowBatch can run only once for a frame.
    ShowInvoices(std::move(m_batch));
    // With all rows checked, Print takes the whole batch at once. With two or more rows,
    // UpdateButtons turns sending off, as that handles one invoice at a time.
    for (int index = 0; index < TreeList->GetRowCount(); ++index)
        TreeList->GetRow(index)->SetChecked(true);
    // The selection fields have no effect on a batch, so their panel is hidden.
    SlidePanel()->setVisible(false);
}

// Takes a list that must not be null. The focused id and index are read before the rows are
// cleared, and the agreements are loaded before AddInvoiceRow looks up their names.
void TfrmEconomyDkMyWorkInvoices::ShowInvoices(std::unique_ptr<TInvoiceList> invoices)
{
    m_agreements = GetEconomyDk().GetAgreements();
    const int focusedId = SelectedInvoiceID();
    const int focusedIndex = TreeList->GetSelectedIndex();
    const bool byNumber = !edtBillNr->text().isEmpty() || !edtInvoiceNr->text().isEmpty();
    const TZVTreeListUpdate update(*TreeList);
    TreeList->Clear();
    invoices->SortByInvoiceDate(false);
    for (invoices->Rows().First(); !invoices->Rows().Eof(); invoices->Rows().Next())
        AddInvoiceRow(*invoices);
    // The list is kept along with its rows because Print filters and prints this same data.
    m_invoices = std::move(invoices);
    // The focus stays on the same invoice if it is still listed, except after a search by number.
    // Otherwise it stays near the old position: with index 4 and only 3 rows left, min(max(4, 0),
    // 2) gives row 2; with nothing focused before, -1 becomes row 0. An empty list gets no focus.
    const int found = byNumber || focusedId < 0 ? -1 : TreeList->FindRow(colInvoiceID, QString::number(focusedId));
    if (found >= 0)
        TreeList->SetSelectedIndex(found);
    else if (TreeList->GetRowCount() > 0)
        TreeList->SetSelectedIndex(std::min(std::max(focusedIndex, 0), TreeList->GetRowCount() - 1));
}

void TfrmEconomyDkMyWorkInvoices::AddInvoiceRow(TInvoiceList& invoices)
{
    TZVTreeListRow& row = *TreeList->AddRow(0, true, QString());
    const int agreementId = invoices.Get(I::AgreementID);
    // LocateAgreement moves to the agreement, and DisplayName then reads it from there. An
    // agreement that is not found leaves the cell empty.
    const QString agreement = m_agreements->LocateAgreement(agreementId) ? m_agreements->DisplayName() : QString();
    const std::pair<int, QString> cells[] = {
        {colDate, DateToShortStr(false, invoices.Get(I::InvoiceDate))},
        {colInvoiceNr, QString::number(invoices.Get(I::InvoiceNr))},
        {colPatientId, invoices.Patient().DisplayCodeID()},
        {colPatientName, invoices.Patient().Get(TPatientSet::Name)},
        {colAgreement, agreement},
        {colRespite, QString::number(invoices.Get(I::Respite))},
        {colInvoiceID, QString::number(invoices.InvoiceID())},
        {colPatientID, QString::number(invoices.Get(I::PatientID))},
        {colAgreementID, QString::number(agreementId)},
    };
    for (const auto& [column, text] : cells)
        row.GetCell(column)->SetText(text);
    // The state has no text; its picture follows from the print date and the sent date.
    row.GetCell(colState)->SetImageIndex(InvoiceStateImage(invoices.Get(I::PrintDate), invoices.Get(I::SentDate)));
}

const TZVTreeListRow* TfrmEconomyDkMyWorkInvoices::FocusedRow() const
{
    return TreeList->GetRow(TreeList->GetSelectedIndex());
}

int TfrmEconomyDkMyWorkInvoices::SelectedInvoiceID() const
{
    // Ids travel as cell text. -1 stands for no focused row or a row without an id, and callers
    // test for values below 0.
    const QString text = CellText(FocusedRow(), colInvoiceID);
    return text.isEmpty() ? -1 : text.toInt();
}

int TfrmEconomyDkMyWorkInvoices::CheckedRowCount() const
{
    int count = 0;
    for (int index = 0; index < TreeList->GetRowCount(); ++index)
        count += TreeList->GetRow(index)->GetChecked() ? 1 : 0;
    return count;
}

void TfrmEconomyDkMyWorkInvoices::UpdateButtons()
{
    if (!Party())
        return;
    const TZVTreeListRow* focused = FocusedRow();
    const OverviewToolBarState state = UpdateOverviewToolBar({.party = Party()->Rights(),
                                                              .canEdit = focused && focused->GetEnabled(),
                                                              .rowId = SelectedInvoiceID(),
                                                              .moduleId = TModuleID::miEconomyDk});
    // When the toolbar state says nothing about this button, it counts as enabled, but viewing
    // still needs a focused invoice.
    btnView->setEnabled(state.Enabled(tagView).value_or(true) && SelectedInvoiceID() >= 0);
    // Sending takes one invoice: the checked one, or the focused one when none is checked. Two or
    // more checks would leave the choice unclear.
    btnSendInvoice->setEnabled(CheckedRowCount() < 2);
}

// Clears the numbers and the debitor; the agreement and the ticked statuses stay as they are.
void TfrmEconomyDkMyWorkInvoices::ClearSelection(bool refresh)
{
    edtInvoiceNr->clear();
    edtBillNr->clear();
    cbxDebitor->setCurrentIndex(dbNone);
    ResetDebitor();
    // Clearing an edit that is already empty emits no textChanged, so the fields are enabled here
    // explicitly.
    NumberEdited(*edtBillNr);
    // setCurrentIndex did not run DebitorChosen, so the remembered index is set by hand. With the
    // old one, choosing the same debitor kind again would be taken for no change.
    m_lastDebitorIndex = dbNone;
    if (refresh)
        RefreshList(true);
}

// Zeroes all three debitor filters together, so that a patient, an address and a group choice
// never reach the same query.
void TfrmEconomyDkMyWorkInvoices::ResetDebitor()
{
    lblDebitor1->clear();
    lblDebitor2->clear();
    cbxDebitorAddress->setVisible(false);
    btnPatient->setVisible(false);
    m_addressId = 0;
    m_patientId = 0;
    m_patientGroupChoice = 0;
}

void TfrmEconomyDkMyWorkInvoices::DebitorChosen(int index)
{
    // The signal also comes when the current entry is chosen again. Another patient is picked with
    // the patient button instead.
    if (index == m_lastDebitorIndex)
        return;
    // The patient is asked for before anything is reset, so cancelling only puts the box back to
    // the earlier entry and leaves its filter in force.
    const int patientId = index == dbPatient ? ChooseOnePatientID(true) : 0;
    if (index == dbPatient && patientId <= 0) {
        cbxDebitor->setCurrentIndex(m_lastDebitorIndex);
        return;
    }
    ResetDebitor();
    m_lastDebitorIndex = index;
    switch (index) {
    case dbPatient:
        ShowPatient(patientId);
        return;
    case dbAddress:
        cbxDebitorAddress->setVisible(true);
        cbxDebitorAddress->Fill(GetEconomyDk().GetMessageReceivers(QString(EDkClientFacade::kInvoiceMessageType)),
                                [](const TTypedADODataSet& row) {
                                    return static_cast<const TAddressSet&>(row).Get(TAddressSet::Name);
                                });
        // No address is preselected, and the list keeps its rows until AddressChosen runs the
        // query.
        cbxDebitorAddress->setCurrentIndex(-1);
        return;
    default:
        // Group 2 gives 1, all but group 2 gives -1, and the empty choice gives 0, which is also
        // the value after a reset.
        m_patientGroupChoice = index == dbGroup2 ? 1 : index == dbNotGroup2 ? -1 : 0;
        RefreshList(true);
    }
}

void TfrmEconomyDkMyWorkInvoices::ShowPatient(int patientId)
{
    // The id is set before RefreshList, as ChosenInvoices reads it from there. Without frame data
    // the labels stay empty, but the filter still works.
    m_patientId = patientId;
    btnPatient->setVisible(true);
    const TZVPerson patient = FrameData() ? FrameData()->GetPatientPerson(patientId) : TZVPerson();
    lblDebitor1->setText(patient.GetDisplayCodeNumber());
    lblDebitor2->setText(patient.Name());
    RefreshList(true);
}

void TfrmEconomyDkMyWorkInvoices::ChooseOtherPatient()
{
    // Cancelling leaves the current patient and the list unchanged.
    if (const int patientId = ChooseOnePatientID(true); patientId > 0)
        ShowPatient(patientId);
}

void TfrmEconomyDkMyWorkInvoices::AddressChosen()
{
    // The cast holds because DebitorChosen fills this box with address rows. Choosing the same
    // address again runs no new query; after ResetDebitor the remembered id is 0, so the address
    // counts as new.
    const auto* address = static_cast<const TAddressSet*>(cbxDebitorAddress->SelectedRow());
    if (!address || address->Get(TAddressSet::AddressID) == m_addressId)
        return;
    m_addressId = address->Get(TAddressSet::AddressID);
    RefreshList(true);
}

// While one number holds text, the other number, the debitor and the statuses are disabled, so at
// most one number is in use. Nothing is queried here; the list changes on the next refresh, for
// instance with Update.
void TfrmEconomyDkMyWorkInvoices::NumberEdited(QLineEdit& edit)
{
    const bool empty = edit.text().isEmpty();
    for (QWidget* widget : std::initializer_list<QWidget*>{gbDebitor, clbInvoiceSelection, lblInvoiceSelection, cbxDebitor,
                                                           cbxDebitorAddress, lblDebitor1, lblDebitor2, btnPatient})
        widget->setEnabled(empty);
    QLineEdit* other = &edit == edtBillNr ? edtInvoiceNr : edtBillNr;
    QLabel* otherLabel = &edit == edtBillNr ? lblInvoiceNr : lblBillNr;
    other->setEnabled(empty);
    otherLabel->setEnabled(empty);
}

void TfrmEconomyDkMyWorkInvoices::ViewInvoice()
{
    const int invoiceId = SelectedInvoiceID();
    if (invoiceId < 0)
        return;
    ExecuteCommand(this, ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcView, TViewState::vsView, invoiceId,
                                           {{QStringLiteral("Module"), QStringLiteral("Invoices")}}));
}

void TfrmEconomyDkMyWorkInvoices::SendInvoice()
{
    // The first checked row wins over the focused one, which serves when nothing is checked.
    const TZVTreeListRow* row = FocusedRow();
    for (int index = 0; index < TreeList->GetRowCount(); ++index)
        if (TreeList->GetRow(index)->GetChecked()) {
            row = TreeList->GetRow(index);
            break;
        }
    if (!row || CellText(row, colInvoiceID).isEmpty())
        return;
    TfrmEconomyDk_Send_Invoice dialog(m_module.GetEconomyDk(), Party(), CellText(row, colInvoiceID).toInt(),
                                      CellText(row, colAgreementID).toInt(), CellText(row, colPatientID).toInt(), this);
    if (dialog.exec() == QDialog::Accepted)
        PostModuleNotify(kInvoicesChanged);
}

void TfrmEconomyDkMyWorkInvoices::RefreshData()
{
    TZVSlideFrame::RefreshData();
    RefreshList(true);
}

void TfrmEconomyDkMyWorkInvoices::DoModuleNotify(int value)
{
    // The agreements are reloaded first because the refresh reads the chosen agreement from the
    // box. LoadAgreements does not query the list, so one refresh follows for either value.
    if (value == kDefaultAgreementChanged)
        LoadAgreements();
    if (value == kDefaultAgreementChanged || value == kInvoicesChanged)
        RefreshList(true);
}

void TfrmEconomyDkMyWorkInvoices::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

void TfrmEconomyDkMyWorkInvoices::ShowPreview()
{
    const int invoiceId = SelectedInvoiceID();
    // Clearing keeps the text of an earlier invoice from staying beside a list that has no focused
    // one.
    if (PreViewSlide()->IsMiniMized() || invoiceId < 0) {
        m_preview->Clear();
        return;
    }
    TZVFrameData* frameData = FrameData();
    ShowInvoicePreview({GetEconomyDk(),
                        [frameData](int patientId) { return frameData ? frameData->GetPatientPerson(patientId) : TZVPerson(); },
                        EconomyDkImages(), EconomyDkImages()},
                       *m_preview, QString::number(invoiceId), TInvoicePreviewKind::Compact);
}

QList<int> TfrmEconomyDkMyWorkInvoices::CheckedInvoiceIDs() const
{
    QList<int> ids;
    for (int index = 0; index < TreeList->GetRowCount(); ++index)
        if (const TZVTreeListRow* row = TreeList->GetRow(index); row->GetChecked())
            ids << CellText(row, colInvoiceID).toInt();
    return ids;
}

// With nothing checked, Print prints the list as a report and stamps nothing. With checked rows,
// it prints those invoices, stamps them as printed and notifies the module.
void TfrmEconomyDkMyWorkInvoices::Print()
{
    if (!m_invoices)
        return;
    TZVFrameData* frameData = FrameData();
    const TEDkPrinting printing{Party(), GetEconomyDk(),
                                [frameData](int dataId) { return frameData ? frameData->GetUserByDataID(dataId) : TZVPerson(); },
                                m_reportRunner};
    const QList<int> checked = CheckedInvoiceIDs();
    if (checked.isEmpty()) {
        PrintInvoiceList(printing, kInvoiceListReport, *m_invoices, -1);
        return;
    }
    QStringList keys;
    for (const int invoiceId : checked)
        keys << QString::number(invoiceId);
    // The guard is set up before the filter, so each way out, an exception included, shows all
    // rows of the list again. Without it, a later list report would hold only the invoices checked
    // now. It goes through m_invoices, so it acts on the list held at that moment.
    const auto unfilter = qScopeGuard([this] { m_invoices->Rows().SetFiltered(false); });
    // The filter takes the ids as one text: checked invoices 12 and 15 give "12,15".
    m_invoices->FilterByKeys(keys.join(QLatin1Char(',')));
    const TPatientRecordOf patientRecordOf = [frameData](int patientId) {
        return frameData ? frameData->GetPatient(patientId) : TZVPatient();
    };
    // If printing answers false, no invoice is stamped and no notification is sent.
    if (!PrintInvoices(printing, patientRecordOf, *m_invoices))
        return;
    // One time is taken for the whole run, so all its invoices get the same print date.
    const QDateTime now = Now();
    for (const int invoiceId : checked)
        StampInvoicePrinted(GetEconomyDk(), invoiceId, now);
    // Posted after the last stamp, so that the refresh it leads to can read all the new print
    // dates.
    PostModuleNotify(kInvoicesChanged);
}

void TfrmEconomyDkMyWorkInvoices::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    // The preview holds text that is already formatted, so it is formatted again after the base
    // class has handled the new style.
    m_preview->Reformat();
}

} // namespace qor::economydk
