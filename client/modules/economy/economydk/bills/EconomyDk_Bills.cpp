/*
 * Lists bills beside a selection panel and a preview, and runs the bill actions from the toolbar.
 * The base frame builds the widgets and owns the refresh path: a changed selection reaches
 * RefreshList, directly or through a delayed timer, and FillList then asks GetBillList for the
 * rows. The two derived frames supply that query, one for a single patient and one for an
 * agreement with checked statuses. List cells double as storage, since ids, card status and image
 * indexes are read back from them to enable buttons and choose targets. Actions that change data
 * post a number that DoModuleNotify answers with a refill.
 */
#include "EconomyDk_Bills.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DateUtils.h"
#include "DialogService.h"
#include "EDkBillPreview.h"
#include "EDkBillPrint.h"
#include "EDkPreviewImages.h"
#include "EDkDataSetCombo.h"
#include "EconomyDk.h"
#include "EconomyDk_Bill_Batch_Invoicing.h"
#include "EconomyDk_Bill_Complete.h"
#include "EconomyDk_Bill_Edit.h"
#include "EconomyDk_Bill_Collective_Bill.h"
#include "EconomyDk_Bill_Patient_Invoice.h"
#include "EconomyDk_Bill_Send_Invoice.h"
#include "EconomyDk_Data.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ExchangeCarriers.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "PreviewColors.h"
#include "ZVDateEdit.h"
#include "ZVShadowPanel.h"
#include "ZVApplicationEvents.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "PlannerTime.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor::economydk {

namespace {

using B = TBillSet;
using L = TBillList;
using Bills = TfrmEconomyDkBills;

// Stored in the buttons' "Tag" property. UpdateActions hands the tags of btnView and btnDelete to
// the overview toolbar state to look up whether they are enabled.
enum TButtonTag { tagPatientInvoice = 1, tagSendInvoice = 2, tagView = 3, tagDelete = 5 };
// These three numbers go out through PostModuleNotify. DoModuleNotify tests for the same values as
// literals, so a change here must be made there too.
constexpr int kBillsChanged = 1;
constexpr int kInvoicesChanged = 2;
constexpr int kCollectiveBillMade = 4;
// AgreementChanged compares this with the speciality as text, so only a speciality text of exactly
// "80" hides the Complete button.
constexpr int kNoSpecialityComplete = 80;

// A null row or a missing cell gives an empty string, so callers can pass the result of
// FocusedRow() without testing it first.
QString CellText(const TZVTreeListRow* row, int column)
{
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

// An empty or non-numeric cell gives 0, the same as a stored zero. Where the difference matters,
// test the text first, as SelectedBillID does.
int CellNumber(const TZVTreeListRow* row, int column)
{
    return CellText(row, column).toInt();
}

// An invalid date stays a null date-time instead of becoming a midnight. CompleteBills relies on
// this to store an empty completion date.
QDateTime DayStart(const QDate& date)
{
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

} // namespace

// The timer exists before BuildSelection connects the inputs that start it, and the selection
// panel is filled before it is placed with the list. Filling the boxes and loading bills wait for
// InitializeFrame, because the derived hooks used there need widgets that a derived constructor
// creates.
TfrmEconomyDkBills::TfrmEconomyDkBills(TZVEconomyDkData& module, QWidget* owner)
    : TZVSlideFrame(owner), m_module(module), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmDataRowPreViewRich(this)), m_selection(new QWidget(this))
{
    SetModuleId(TModuleID::miEconomyDk);
    SetMessageFlags(TBusFlags(kBusDeliverWhilePartyInactive | kBusReceiveOwnPosts));
    Events().SetOnNewWithData([this](TModuleID sender, const QString& text) { HandleCardRead(ModuleIDToInt(sender), text); });
    SetHelpContext(this, kHelpContext);
    StartOverview(tr("Bills (DK)"), QStringLiteral("btnCancel"));
    SetCanPrint(true);
    SetCanRefresh(true);
    timerBillSelection = new QTimer(this);
    timerBillSelection->setObjectName(QStringLiteral("timerBillSelection"));
    timerBillSelection->setSingleShot(true);
    timerBillSelection->setInterval(kSelectionDelayMs);
    // The "Tag" property tells the delayed refill whether to move focus to the list: 1 does, 0
    // leaves it where it is. As the timer is single-shot and restarted on each change, a burst of
    // changes ends in one refill.
    connect(timerBillSelection, &QTimer::timeout, this,
            [this] { ReportingFailures([this] { RefreshList(timerBillSelection->property("Tag").toInt() == 1); }); });
    BuildToolBar();
    BuildSelection();
    PlaceOverviewList(*m_list, m_selection, m_preview);
    SetupColumns();
    m_list->GetGrid().SetKeyColumn(colBillId);
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateActions(); },
                                  .open =
                                      [this] {
                                          // The caption row has no bill id, so opening it reports
                                          // false and runs no command.
                                          if (SelectedBillID() < 0)
                                              return false;
                                          ViewSelected();
                                          return true;
                                      },
                                  .showPreview = [this] { UpdatePreview(); },
                                  .selection = TPreviewSelection::PauseWhileMinimised,
                                  .remove =
                                      [this] {
                                          // Deleting from the list goes through the button, so it
                                          // obeys the enabled state that UpdateActions worked out
                                          // and gets the same failure reporting as a click.
                                          if (!btnDelete->isEnabled())
                                              return false;
                                          btnDelete->click();
                                          return true;
                                      }});
}

TfrmEconomyDkBills::~TfrmEconomyDkBills() = default;

TEconomyDk& TfrmEconomyDkBills::GetEconomyDk() const
{
    return m_module.GetEconomyDk();
}

void TfrmEconomyDkBills::BuildToolBar()
{
    QToolBar& bar = *ToolBar();
    // Each button made here runs its member function inside ReportingFailures, so the actions need
    // no error display of their own.
    const auto add = [this, &bar](const char* name, const QString& caption, void (Bills::*action)()) {
        QToolButton* button = AddTextToolButton(bar, QString::fromLatin1(name), caption);
        connect(button, &QToolButton::clicked, this,
                [this, action] { ReportingFailures([this, action] { (this->*action)(); }); });
        return button;
    };
    btnNew = add("btnNew", tr("&New"), &Bills::NewBill);
    btnEdit = add("btnEdit", tr("&Edit"), &Bills::EditBill);
    btnView = add("btnView", tr("&View"), &Bills::ViewSelected);
    btnView->setProperty("Tag", tagView);
    btnComplete = add("btnComplete", tr("Complete"), &Bills::CompleteBills);
    btnDelete = add("btnDelete", tr("&Delete"), &Bills::DeleteBills);
    btnDelete->setProperty("Tag", tagDelete);
    bar.addSeparator();
    btnPatientInvoice = add("btnPatientInvoice", tr("Patient invoice..."), &Bills::PatientInvoice);
    btnPatientInvoice->setProperty("Tag", tagPatientInvoice);
    btnSendInvoice = add("btnSendInvoice", tr("Send invoice..."), &Bills::SendInvoice);
    btnSendInvoice->setProperty("Tag", tagSendInvoice);
    btnBatchInvoicing = add("btnBatchInvoicing", tr("Batch invoicing..."), &Bills::BatchInvoicing);
    bar.addSeparator();
    btnCollectiveBill = add("btnCollectiveBill", tr("Collective bill..."), &Bills::CollectiveBill);
    bar.addSeparator();
    btnPatientCard = AddTextToolButton(bar, QStringLiteral("btnPatientCard"), tr("PatientCard"));
    ppmPatientCard = Named(new QMenu(this), QStringLiteral("ppmPatientCard"));
    // Statuses that a user may not select get no menu item, so an item's position need not equal
    // its status. The handler therefore captures the status number itself.
    for (int status = 0; status <= 7; ++status) {
        if (!TfrmEconomyDkEditBill::IsUserSelectableStatus(status))
            continue;
        QAction* item = ppmPatientCard->addAction(PatientCardStatusText(status));
        item->setData(status);
        connect(item, &QAction::triggered, this,
                [this, status] { ReportingFailures([this, status] { SetSelectedCardStatus(status); }); });
    }
    btnPatientCard->setMenu(ppmPatientCard);
    btnPatientCard->setPopupMode(QToolButton::InstantPopup);
    bar.addSeparator();
    AddSettingsButton(tr("Se&ttings..."));
    // Set once here and afterwards read as an input: UpdateActions passes this state to
    // BillListButtons and also requires it for btnEdit.
    btnNew->setEnabled(GetEconomyDk().ValidationAvailable());
}

void TfrmEconomyDkBills::BuildSelection()
{
    auto* column = new QVBoxLayout(m_selection);
    auto* form = new QFormLayout;
    cbxAgreement = Named(new TDataSetCombo(m_selection), QStringLiteral("cbxAgreement"));
    edtSpeciality = Named(new QLineEdit(m_selection), QStringLiteral("edtSpeciality"));
    edtSpeciality->setReadOnly(true);
    form->addRow(tr("Agreement"), cbxAgreement);
    form->addRow(tr("Speciality"), edtSpeciality);
    column->addLayout(form);

    gbxDateSelection = Named(new QGroupBox(tr("Date selection"), m_selection), QStringLiteral("gbxDateSelection"));
    auto* dates = new QVBoxLayout(gbxDateSelection);
    cbxDateSelection = Named(new QComboBox(gbxDateSelection), QStringLiteral("cbxDateSelection"));
    dates->addWidget(cbxDateSelection);
    pnlDateIntervalSelection = Named(new QWidget(gbxDateSelection), QStringLiteral("pnlDateIntervalSelection"));
    auto* interval = new QFormLayout(pnlDateIntervalSelection);
    edtDateFrom = Named(new TZVDateEdit(Today(), pnlDateIntervalSelection), QStringLiteral("edtDateFrom"));
    edtDateTo = Named(new TZVDateEdit(Today(), pnlDateIntervalSelection), QStringLiteral("edtDateTo"));
    for (QDateEdit* edit : {edtDateFrom, edtDateTo})
        edit->setCalendarPopup(true);
    interval->addRow(tr("From"), edtDateFrom);
    interval->addRow(tr("To"), edtDateTo);
    dates->addWidget(pnlDateIntervalSelection);
    pnlWeekMonthSelection = Named(new QWidget(gbxDateSelection), QStringLiteral("pnlWeekMonthSelection"));
    auto* weekMonth = new QFormLayout(pnlWeekMonthSelection);
    cbxMonths = Named(new QComboBox(pnlWeekMonthSelection), QStringLiteral("cbxMonths"));
    edtWeek = Named(new QSpinBox(pnlWeekMonthSelection), QStringLiteral("edtWeek"));
    // A wide provisional range. InitializeFrame and YearChanged lower the maximum to the number of
    // weeks in the chosen year.
    edtWeek->setRange(1, 99);
    edtYear = Named(new QSpinBox(pnlWeekMonthSelection), QStringLiteral("edtYear"));
    edtYear->setRange(2000, 2050);
    lblWeekDates = Named(new QLabel(pnlWeekMonthSelection), QStringLiteral("lblWeekDates"));
    weekMonth->addRow(cbxMonths);
    weekMonth->addRow(edtWeek);
    weekMonth->addRow(tr("Year"), edtYear);
    weekMonth->addRow(lblWeekDates);
    pnlWeekMonthSelection->setVisible(false);
    dates->addWidget(pnlWeekMonthSelection);
    column->addWidget(gbxDateSelection);
    auto* update = Named(new QPushButton(tr("Update"), m_selection), QStringLiteral("btnUpdate"));
    column->addWidget(update);
    // The stretch has to remain the last item, because TfrmEconomyDkMyWorkBills inserts its
    // widgets at count() - 1, directly above it.
    column->addStretch();

    // The connections come after the widgets have received their ranges and first dates, so
    // building the panel triggers no refill.
    connect(update, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RefreshList(true); }); });
    // activated fires for a choice by the user but not for setCurrentIndex, so code can fill and
    // position these boxes without starting a refresh.
    connect(cbxAgreement, qOverload<int>(&QComboBox::activated), this,
            [this] { ReportingFailures([this] { AgreementChanged(true); }); });
    connect(cbxDateSelection, qOverload<int>(&QComboBox::activated), this, [this] { DateSelectionChanged(); });
    connect(cbxMonths, qOverload<int>(&QComboBox::activated), this, [this] { UpdateDateSelection(true); });
    // valueChanged also fires when code sets the value. Focus is what tells an edit by the user,
    // which starts the timer, from a programmed change, which only updates the week label.
    connect(edtWeek, &QSpinBox::valueChanged, this, [this] { UpdateDateSelection(edtWeek->hasFocus()); });
    // Without focus the change is ignored altogether, which is why InitializeFrame sets the week
    // maximum itself after setting the year.
    connect(edtYear, &QSpinBox::valueChanged, this, [this] {
        if (edtYear->hasFocus())
            YearChanged();
    });
    for (QDateEdit* edit : {edtDateFrom, edtDateTo})
        connect(edit, &QDateEdit::userDateChanged, this, [this, edit] { UpdateDateSelection(edit->hasFocus()); });
}

// Two columns have nearly the same name: colPatientId shows the patient's display code, while the
// hidden colPatientID holds the numeric id that the actions use. Swapping them would compile and
// pass the wrong value.
void TfrmEconomyDkBills::SetupColumns()
{
    m_list->SetColCount(kColumnCount);
    const std::tuple<int, QString, int> columns[] = {
        {colDate, tr("Date"), 85},
        {colTime, tr("Time"), 40},
        {colPatientId, tr("PatientId"), 80},
        {colPatientName, tr("PatientName"), 160},
        {colIncCode, tr("IncCode"), 40},
        {colAgreement, tr("Agreement"), 60},
        {colCareProvider, tr("Care provider"), 60},
        {colInvoice, QString(), 21},
        {colCollective, QString(), 21},
        {colReferral, QString(), 21},
        {colCardStatus, QString(), 21},
        {colBillId, tr("BillId"), 60},
        {colFill, QString(), 30},
    };
    for (const auto& [index, caption, width] : columns) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(caption);
        column.SetWidth(width);
        column.SetVisible(true);
    }
    // These columns are storage only. RowState and the invoice actions read the numbers back from
    // them, so they must be filled even though they are not shown.
    for (int hidden : {colPatientID, colAgreementID, colCardStatusNr})
        m_list->GetColumn(hidden)->SetVisible(false);
    m_list->GetColumn(colBillId)->SetAlignment(1);
    m_list->GetColumn(colPatientName)->SetAutoWidth(true);
    m_list->GetColumn(colFill)->SetAutoWidth(true);
    m_list->SetOptions(tgoChecked);
    m_list->SetImages(EconomyDkImages().Icons());
    const std::pair<int, int> glyphs[] = {{colInvoice, kImageInvoiced},
                                          {colCollective, kImageCollectivelyBilled},
                                          {colReferral, kImageReferral},
                                          {colCardStatus, kImagePatientCard}};
    for (const auto& [column, image] : glyphs)
        m_list->GetColumn(column)->SetGlyph(EconomyDkImages().GetIcon(image));
}

// The order matters. Agreements are filled and AdjustForContext has set the status checks before
// FillList, because the query reads both, and the columns are fitted last because their widths
// depend on the loaded content.
void TfrmEconomyDkBills::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    FillAgreements();
    // The index is cast straight to TDateSelection, so the entries must stay in the order of that
    // enum.
    cbxDateSelection->addItems({tr("Interval"), tr("Month"), tr("Week")});
    for (int month = 1; month <= 12; ++month) {
        // Normalises the capitals whatever the locale delivers: "JAN" and "jan" both become "Jan".
        const QString name = QLocale().monthName(month, QLocale::ShortFormat).toLower();
        cbxMonths->addItem(name.left(1).toUpper() + name.mid(1));
    }
    const QDate today = Today();
    // edtDateTo keeps the current day it was created with, so the first interval covers two
    // months: opened on 15 March, it runs from 15 January to 15 March.
    edtDateFrom->setDate(today.addMonths(-2));
    int weekYear = 0;
    edtWeek->setValue(today.weekNumber(&weekYear));
    edtYear->setValue(today.year());
    cbxMonths->setCurrentIndex(today.month() - 1);
    edtWeek->setMaximum(IsoWeeksInYear(today.year()));
    // Setting the index does not emit activated, so DateSelectionChanged is called by hand to show
    // the matching panel.
    cbxDateSelection->setCurrentIndex(0);
    DateSelectionChanged();
    AdjustForContext();
    FillList();
    m_list->SelectFirstRow();
    UpdateActions();
    for (const int column : {colDate, colTime, colPatientId})
        m_list->FitColumnToContent(column);
    // Never narrower than their captions.
    m_list->WidenColumnsToContent({colIncCode, colAgreement, colCareProvider, colBillId});
    m_list->FitColumns();
}

// Passes false so that the agreement change does not refill the list. Both callers,
// InitializeFrame and DoModuleNotify, load the list themselves afterwards.
void TfrmEconomyDkBills::FillAgreements()
{
    m_module.FillUserAgreementBox(*cbxAgreement, Party());
    AgreementChanged(false);
}

int TfrmEconomyDkBills::SelectedAgreementID() const
{
    return AgreementIDOf(*cbxAgreement);
}

// Brings everything that depends on the agreement into line: the speciality text, the Complete
// button and the referral column. With no agreement selected the speciality is empty, and Complete
// and the referral column are both shown.
void TfrmEconomyDkBills::AgreementChanged(bool byUser)
{
    const TAgreements* agreement = SelectedAgreement(*cbxAgreement);
    const QString speciality = agreement ? GetEconomyDk().AgreementSpecialityText(SelectedAgreementID()) : QString();
    edtSpeciality->setText(speciality);
    ShowOnToolBar(btnComplete, speciality != QString::number(kNoSpecialityComplete));
    m_list->GetColumn(colReferral)->SetVisible(!agreement || agreement->Get(TAgreements::ShowReferral));
    if (byUser)
        RefreshList(true);
}

// Month and Week share one panel, with the year visible for both and the other fields switched.
// Passing false refreshes the week label without starting the timer, so changing the mode alone
// does not reload; a date edit or the Update button does.
void TfrmEconomyDkBills::DateSelectionChanged()
{
    const auto selection = TDateSelection(cbxDateSelection->currentIndex());
    pnlDateIntervalSelection->setVisible(selection == TDateSelection::Interval);
    pnlWeekMonthSelection->setVisible(selection != TDateSelection::Interval);
    cbxMonths->setVisible(selection == TDateSelection::Month);
    edtWeek->setVisible(selection == TDateSelection::Week);
    lblWeekDates->setVisible(selection == TDateSelection::Week);
    UpdateDateSelection(false);
}

void TfrmEconomyDkBills::UpdateDateSelection(bool byUser)
{
    if (edtWeek->value() < edtWeek->minimum() || edtWeek->value() > edtWeek->maximum())
        return;
    if (byUser) {
        // Restarting gives the full delay again after every edit. Tag 0 keeps focus in the field,
        // so a user who is still typing is not moved to the list when the refill comes.
        timerBillSelection->stop();
        timerBillSelection->setProperty("Tag", 0);
        timerBillSelection->start();
    }
    lblWeekDates->setText(WeekDatesText(edtYear->value(), edtWeek->value()));
}

// Lowering the maximum also pulls the week down. With week 53 of 2020 selected, changing to 2021
// gives a maximum of 52 and so week 52. That change comes without focus on edtWeek, so the
// explicit call below is what starts the refill.
void TfrmEconomyDkBills::YearChanged()
{
    edtWeek->setMaximum(IsoWeeksInYear(edtYear->value()));
    UpdateDateSelection(true);
}

TBillPeriod TfrmEconomyDkBills::Period() const
{
    // isHidden is true only when the box itself was hidden, whereas isVisible would also be false
    // while the frame has not been shown yet. That lets InitializeFrame load the right period
    // early. TfrmEconomyDkMyWorkBills hides the box when the open-bill period should apply.
    if (gbxDateSelection->isHidden())
        return OpenBillPeriod(Today());
    // The month box counts from 0, so index 2 is passed as month 3, March.
    return SelectedBillPeriod(TDateSelection(cbxDateSelection->currentIndex()), edtDateFrom->date(), edtDateTo->date(),
                              edtYear->value(), cbxMonths->currentIndex() + 1, edtWeek->value());
}

// A call that arrives while the frame is not idle is dropped, not queued. With focus set, the list
// takes the keyboard focus only if it is visible.
void TfrmEconomyDkBills::RefreshList(bool focus)
{
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    FillList();
    if (focus && m_list->isVisible())
        m_list->setFocus();
    UpdateActions();
}

// Rebuilds all rows and tries to keep the user's place. The selected id and index are read before
// Clear, since the rows they come from are gone afterwards.
void TfrmEconomyDkBills::FillList()
{
    const TZVFrameBusyScope busy(*this);
    // AddBillRow looks up agreement names in this set, so it has to be fetched before the first
    // row is added.
    m_agreements = GetEconomyDk().GetAgreements();
    const int selectedId = SelectedBillID();
    const int selectedIndex = m_list->GetSelectedIndex();
    {
        const TZVTreeListUpdate update(*m_list);
        m_list->Clear();
        // The caption becomes row 0 and has no bill id. Code that walks the rows recognises it by
        // that empty cell and skips it.
        if (const QString caption = GetSelectionCaption(); !caption.isEmpty()) {
            TZVTreeListRow* group = m_list->AddRow(0, true, caption);
            group->SetIsGroup(true);
            QFont bold = group->GetFont();
            bold.setBold(true);
            group->SetFont(bold);
            const TZVDivWorkSpaceColor& colors = CurrentFramesetColor().GetDivWorkSpaceColor();
            group->SetColor(colors.GetGroupRowColor());
            group->SetFontColor(colors.GetGroupRowTextColor());
        }
        std::unique_ptr<TBillList> bills = GetBillList();
        bills->SortByBillDate(false);
        for (bills->Rows().First(); !bills->Rows().Eof(); bills->Rows().Next())
            AddBillRow(*bills);
        // If the former bill is gone, the old position is used, held between 1, which steps over a
        // caption row, and the last row. With index 5 selected and 4 rows left, row 3 is selected;
        // with only the caption left, the result is row 0.
        const int found = selectedId < 0 ? -1 : m_list->FindRow(colBillId, QString::number(selectedId));
        if (found >= 0)
            m_list->SetSelectedIndex(found);
        else if (m_list->GetRowCount() > 0)
            m_list->SetSelectedIndex(std::min(std::max(selectedIndex, 1), m_list->GetRowCount() - 1));
    }
    // Without a selected bill, UpdatePreview clears the pane, so the bill shown before the refill
    // does not linger. This runs after the list update scope has closed.
    if (SelectedBillID() < 0)
        UpdatePreview();
}

// Reads the record on which the bill set currently stands, so the caller moves the cursor. An
// agreement that cannot be located and a missing frame data object each leave an empty cell
// instead of failing.
void TfrmEconomyDkBills::AddBillRow(TBillList& bills)
{
    TZVTreeListRow& row = *m_list->AddRow(0, true, QString());
    const QDateTime date = bills.Get(B::BillDate);
    const int agreementId = bills.Get(B::AgreementID);
    const int cardStatus = bills.PatientCardStatus();
    TZVFrameData* frameData = FrameData();
    const QString agreement = m_agreements->LocateAgreement(agreementId) ? m_agreements->DisplayName() : QString();
    const std::pair<int, QString> cells[] = {
        {colDate, DateToShortStr(false, date)},
        {colTime, TimeToShortStr(date.time())},
        {colPatientId, bills.Patient().DisplayCodeID()},
        {colPatientName, bills.Patient().Get(TPatientSet::Name)},
        {colIncCode, bills.Get(B::InconvenienceCode)},
        {colAgreement, agreement},
        {colCareProvider, frameData ? frameData->GetUserByDataID(bills.Get(B::Responsible)).Initial() : QString()},
        {colBillId, QString::number(bills.BillID())},
        {colPatientID, QString::number(bills.Get(B::PatientID))},
        {colAgreementID, QString::number(agreementId)},
        {colCardStatusNr, QString::number(cardStatus)},
    };
    for (const auto& [column, text] : cells)
        row.GetCell(column)->SetText(text);
    // The image indexes are more than decoration: RowState reads them back as the invoicing and
    // collective billing state that BillListButtons judges.
    row.GetCell(colInvoice)->SetImageIndex(InvoiceImage(bills.Invoiced(), bills.Get(L::ToBeInvoiced)));
    row.GetCell(colCollective)
        ->SetImageIndex(
            CollectiveImage(bills.Get(L::CollectivelyBilled), bills.Get(L::ToBeCollectivelyBilled), bills.Get(L::ToBeCompleted)));
    if (bills.HasReferral())
        row.GetCell(colReferral)->SetImageIndex(kImageReferral);
    row.GetCell(colCardStatus)->SetImageIndex(CardStatusImageIndex(cardStatus));
}

// Callers allow for null here, and also for the caption row, which is a real row without a bill.
const TZVTreeListRow* TfrmEconomyDkBills::FocusedRow() const
{
    return m_list->GetRow(m_list->GetSelectedIndex());
}

// Returns -1 both for no row and for the caption row. Converting the empty text directly would
// give 0, which the callers' tests for a negative id would take for a bill.
int TfrmEconomyDkBills::SelectedBillID() const
{
    const QString text = CellText(FocusedRow(), colBillId);
    return text.isEmpty() ? -1 : text.toInt();
}

std::optional<TBillRowState> TfrmEconomyDkBills::RowState(const TZVTreeListRow* row) const
{
    if (!row)
        return std::nullopt;
    // cardStatusSelectable tests the bill id first because the caption row's empty status cell
    // would read as status 0.
    return TBillRowState{
        .holdsBill = !CellText(row, colBillId).isEmpty(),
        .invoiceImage = row->GetCell(colInvoice)->GetImageIndex(),
        .collectiveImage = row->GetCell(colCollective)->GetImageIndex(),
        .patientId = CellNumber(row, colPatientID),
        .agreementId = CellNumber(row, colAgreementID),
        .cardStatusSelectable = !CellText(row, colBillId).isEmpty() &&
                                TfrmEconomyDkEditBill::IsUserSelectableStatus(CellNumber(row, colCardStatusNr)),
    };
}

// A checked caption row is left out, so the number of rows equals the number of bills. The rows
// belong to the list, so do not keep these pointers across FillList, which clears it.
QList<TZVTreeListRow*> TfrmEconomyDkBills::CheckedRows() const
{
    QList<TZVTreeListRow*> rows;
    for (int index = 0; index < m_list->GetRowCount(); ++index)
        if (TZVTreeListRow* row = m_list->GetRow(index); row->GetChecked() && !CellText(row, colBillId).isEmpty())
            rows << row;
    return rows;
}

// Buttons are decided in two passes: first the party's rights and the focused row, then the state
// of the checked and focused bills. Without a party the buttons are left as they were.
void TfrmEconomyDkBills::UpdateActions()
{
    if (!Party())
        return;
    const TZVTreeListRow* focused = FocusedRow();
    OverviewToolBarInput input;
    input.party = Party()->Rights();
    input.moduleId = TModuleID::miEconomyDk;
    input.canEdit = focused && focused->GetEnabled();
    input.rowId = SelectedBillID();
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    // A tag for which the toolbar state gives no answer counts as enabled.
    for (QToolButton* button : {btnView, btnDelete})
        button->setEnabled(state.Enabled(button->property("Tag").toInt()).value_or(true));
    QList<TBillRowState> checked;
    for (const TZVTreeListRow* row : CheckedRows())
        checked << *RowState(row);
    const TBillListButtons buttons = BillListButtons(checked, RowState(focused), btnNew->isEnabled());
    btnComplete->setEnabled(buttons.complete);
    btnPatientInvoice->setEnabled(buttons.patientInvoice);
    btnSendInvoice->setEnabled(buttons.sendInvoice);
    btnPatientCard->setEnabled(buttons.patientCard);
    // The second pass can only narrow the first, since it combines with the state just set from
    // the rights. btnEdit must follow it because it reads the final state: a bill that cannot be
    // deleted cannot be edited here either.
    btnDelete->setEnabled(btnDelete->isEnabled() && buttons.remove);
    btnEdit->setEnabled(btnDelete->isEnabled() && btnNew->isEnabled());
}

// The frame's settings prefix goes first in the parameters as "Module", followed by those of the
// command. A new bill is started with id -1.
void TfrmEconomyDkBills::RunEditorCommand(TModuleCommand kind, TViewState viewState, int billId,
                                          const QList<std::pair<QString, QString>>& params)
{
    QList<std::pair<QString, QString>> all{{QStringLiteral("Module"), GetSettingsPrefix()}};
    all += params;
    ExecuteCommand(this, ModuleCommandText(TModuleID::miEconomyDk, kind, viewState, billId, all));
}

void TfrmEconomyDkBills::NewBill()
{
    RunEditorCommand(TModuleCommand::mcNew, TViewState::vsNew, -1,
                     {{QStringLiteral("AgreementId"), QString::number(SelectedAgreementID())}});
}

void TfrmEconomyDkBills::EditBill()
{
    if (FocusedRow())
        RunEditorCommand(TModuleCommand::mcEdit, TViewState::vsEdit, SelectedBillID());
}

void TfrmEconomyDkBills::ViewSelected()
{
    if (SelectedBillID() >= 0)
        RunEditorCommand(TModuleCommand::mcView, TViewState::vsView, SelectedBillID());
}

// Checked bills take precedence and the focused bill counts only when none is checked. With rows 2
// and 4 checked and row 7 focused, the result is rows 2 and 4. It is empty if there is no bill at
// all.
QList<const TZVTreeListRow*> TfrmEconomyDkBills::TargetRows() const
{
    QList<const TZVTreeListRow*> rows;
    for (const TZVTreeListRow* row : CheckedRows())
        rows << row;
    if (rows.isEmpty() && SelectedBillID() >= 0)
        rows << FocusedRow();
    return rows;
}

QList<int> TfrmEconomyDkBills::TargetBills() const
{
    QList<int> ids;
    for (const TZVTreeListRow* row : TargetRows())
        ids << CellNumber(row, colBillId);
    return ids;
}

void TfrmEconomyDkBills::BatchInvoicing()
{
    TfrmEconomyDkBatchInvoicing dialog(GetEconomyDk(), Party(), SelectedAgreementID(), edtDateFrom->date(), edtDateTo->date(),
                                       this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PostModuleNotify(kInvoicesChanged);
    m_module.OpenInvoiceBatch(dialog.TakeInvoices());
}

// Builds a set with one posted record per row, in list order, holding just the bill id. Callers
// make sure that there is at least one row.
std::unique_ptr<TInvoiceBills> TfrmEconomyDkBills::TargetInvoiceBills(const QList<const TZVTreeListRow*>& rows) const
{
    auto bills = GetEconomyDk().NewInvoiceBills();
    for (const TZVTreeListRow* row : rows) {
        bills->Rows().Append();
        bills->Set(TInvoiceBills::EDkBillID, CellNumber(row, colBillId));
        bills->Rows().Post();
    }
    return bills;
}

void TfrmEconomyDkBills::PatientInvoice()
{
    const QList<const TZVTreeListRow*> rows = TargetRows();
    if (rows.isEmpty())
        return;
    // The dialog gets a single agreement and patient, both read from the last target row, which
    // for checked bills is the lowest one in the list.
    auto bills = TargetInvoiceBills(rows);
    TfrmEconomyDk_Bill_Patient_Invoice dialog(GetEconomyDk(), Party(), UserOfDataID(), *bills,
                                              CellNumber(rows.last(), colAgreementID), CellNumber(rows.last(), colPatientID),
                                              this);
    dialog.SetReportRunner(m_reportRunner);
    if (dialog.exec() == QDialog::Accepted)
        PostModuleNotify(kInvoicesChanged);
}

void TfrmEconomyDkBills::SendInvoice()
{
    const QList<const TZVTreeListRow*> rows = TargetRows();
    if (rows.size() != 1)
        return;
    auto bills = TargetInvoiceBills(rows);
    TfrmEconomyDk_Send_Invoice dialog(GetEconomyDk(), Party(), *bills, CellNumber(rows.first(), colAgreementID),
                                      CellNumber(rows.first(), colPatientID), this);
    dialog.exec();
    // Also after a cancel once the invoice is stored but its sending failed.
    if (dialog.InvoiceID() > 0)
        PostModuleNotify(kInvoicesChanged);
}

void TfrmEconomyDkBills::CollectiveBill()
{
    TfrmEconomyDkModal_Collective_Bill dialog(GetEconomyDk(), Party(), SelectedAgreementID(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PostModuleNotify(kCollectiveBillMade);
    m_module.OpenCollectiveBill(dialog.CollectiveBillID(), true);
}

QList<int> TfrmEconomyDkBills::BillsToComplete() const
{
    QList<int> ids;
    // Each checked row is judged on its own, so a mixed selection is reduced to the bills that can
    // be completed: of three checked with one that cannot, two ids remain. The focused bill is
    // used only when this leaves nothing.
    for (const TZVTreeListRow* row : CheckedRows())
        if (BillListButtons({*RowState(row)}, std::nullopt, false).complete)
            ids << CellNumber(row, colBillId);
    if (ids.isEmpty() && SelectedBillID() >= 0)
        ids << SelectedBillID();
    return ids;
}

void TfrmEconomyDkBills::CompleteBills()
{
    const QList<int> ids = BillsToComplete();
    if (ids.isEmpty())
        return;
    // Collects the latest article date over all chosen bills, which becomes both the earliest
    // allowed and the proposed completion date. With lines on 3 and 9 March, every bill gets 9
    // March or later. The null start value sorts before any valid date, so the first line replaces
    // it.
    QDateTime latest;
    for (const int id : ids) {
        auto lines = GetEconomyDk().GetPatientArticles(id);
        for (lines->Rows().First(); !lines->Rows().Eof(); lines->Rows().Next())
            latest = std::max(latest, lines->Get(TPatientArticleSet::DataDate));
    }
    TfrmEconomyDk_Bill_Complete dialog(this);
    dialog.SetMinDate(latest.date());
    dialog.SetCompletionDate(latest.date());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QDate date = dialog.GetCompletionDate();
    // An empty completion date stores 0 here and a null Closed date below, so a bill never gets a
    // closing user without a closing date.
    const int closedBy = date.isValid() && Party() && Party()->FrameData() ? Party()->FrameData()->LoginUser().DataID() : 0;
    for (const int id : ids) {
        auto bill = GetEconomyDk().GetBill(id);
        bill->Rows().Edit();
        bill->Set(B::Closed, DayStart(date));
        bill->Set(B::ClosedBy, closedBy);
        bill->Rows().Post();
        GetEconomyDk().SaveBill(*bill, nullptr);
    }
    PostModuleNotify(kBillsChanged);
}

void TfrmEconomyDkBills::DeleteBills()
{
    const QList<TZVTreeListRow*> checked = CheckedRows();
    if (checked.isEmpty() && SelectedBillID() < 0)
        return;
    // The count is that of the checked bills, which are also the ones TargetBills returns, so the
    // question matches what is deleted. Cancel is the default button.
    const QString question = checked.isEmpty() ? tr("Do you want to delete selected registration?")
                                               : tr("Do you want to delete %1 registrations?").arg(checked.size());
    if (Dialogs().ShowMessage({.caption = QString(),
                               .text = question,
                               .type = MsgDlgType::mtConfirmation,
                               .buttons = mbOKCancel,
                               .defaultButton = mbCancel}) != mrOk)
        return;
    // The ids are gathered once before the first deletion, so the loop does not depend on rows
    // that a notification might remove.
    for (const int id : TargetBills()) {
        GetEconomyDk().DeleteBill(id);
        PostDataRowDeleted(id);
    }
    PostModuleNotify(kBillsChanged);
}

void TfrmEconomyDkBills::SetSelectedCardStatus(int status)
{
    QList<TZVTreeListRow*> rows = CheckedRows();
    const bool anyChecked = !rows.isEmpty();
    // Without checked bills the focused row serves instead, but only if it holds a bill.
    if (!anyChecked)
        if (auto* focused = m_list->GetRow(m_list->GetSelectedIndex()); focused && !CellText(focused, colBillId).isEmpty())
            rows << focused;
    for (TZVTreeListRow* row : rows) {
        auto bill = GetEconomyDk().GetBill(CellNumber(row, colBillId));
        const int current = bill->PatientCardStatus();
        // The status is tested on the freshly loaded bill and not on the list cell, which may be
        // out of date. Bills whose status a user may not change, or that already have the new one,
        // are skipped without a save.
        if (!TfrmEconomyDkEditBill::IsUserSelectableStatus(current) || current == status)
            continue;
        bill->Rows().Edit();
        bill->SetPatientCardStatus(status);
        bill->Rows().Post();
        GetEconomyDk().SaveBill(*bill, nullptr);
        row->GetCell(colCardStatus)->SetText(bill->PatientCardStatusText());
        // UpdateActions reads this hidden number through RowState at the end of the method, so it
        // has to follow the saved status.
        row->GetCell(colCardStatusNr)->SetText(QString::number(status));
    }
    if (anyChecked)
        PostModuleNotify(kBillsChanged);
    UpdateActions();
}

// The returned function holds the plain frame data pointer fetched here, so it must not outlive
// that object. Without frame data it returns an empty person.
TUserOfDataID TfrmEconomyDkBills::UserOfDataID() const
{
    TZVFrameData* frameData = FrameData();
    return [frameData](int dataId) { return frameData ? frameData->GetUserByDataID(dataId) : TZVPerson(); };
}

// With nothing checked, the list is queried anew and printed as a whole; otherwise the checked
// bills are printed one at a time. For three bills directPrint is false, true, true, and the first
// PrintBill that returns false ends the run.
void TfrmEconomyDkBills::Print()
{
    const TEDkPrinting printing{Party(), GetEconomyDk(), UserOfDataID(), m_reportRunner};
    const QList<TZVTreeListRow*> checked = CheckedRows();
    if (checked.isEmpty()) {
        std::unique_ptr<TBillList> bills = GetBillList();
        PrintBillList(printing, GetReportName(), *bills, -1, nullptr);
        return;
    }
    bool directPrint = false;
    for (const TZVTreeListRow* row : checked) {
        if (!PrintBill(printing, CellNumber(row, colBillId), directPrint))
            return;
        directPrint = true;
    }
}

void TfrmEconomyDkBills::UpdatePreview()
{
    const int billId = SelectedBillID();
    // While the preview is minimised the bill is not loaded at all, and the pane is cleared
    // instead.
    if (PreViewSlide()->IsMiniMized() || billId < 0) {
        m_preview->Clear();
        return;
    }
    ShowBillPreview({GetEconomyDk(), UserOfDataID(), EconomyDkImages(), EconomyDkImages()}, *m_preview, QString::number(billId));
}

// Only messages from the card reader module count. A frame tied to a patient ignores cards of
// other patients, while one without a patient refreshes on every card read.
void TfrmEconomyDkBills::HandleCardRead(int senderModuleId, const QString& text)
{
    if (senderModuleId != kCardReaderModule)
        return;
    if (PartyPatientID() > 0 && ModuleDataExchange::CardReadPatientOf(text, senderModuleId) != PartyPatientID())
        return;
    RefreshList(true);
}

void TfrmEconomyDkBills::RefreshData()
{
    TZVSlideFrame::RefreshData();
    RefreshList(true);
}

// Value 0 also reloads the agreements, and does so first because the choice of agreement can
// affect the query. Values other than 0, 1, 2 and 4 are ignored.
void TfrmEconomyDkBills::DoModuleNotify(int value)
{
    if (value == 0)
        FillAgreements();
    if (value == 0 || value == 1 || value == 2 || value == 4)
        RefreshList(true);
}

void TfrmEconomyDkBills::DoWorkForChanged(const TZVParty* party)
{
    // The base class handles the change first; UpdateActions then works out the buttons again from
    // the party's rights.
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateActions();
}

void TfrmEconomyDkBills::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

TfrmEconomyDkPatientBills::TfrmEconomyDkPatientBills(TZVEconomyDkData& module, QWidget* owner) : TfrmEconomyDkBills(module, owner)
{
}

// Selects by patient, with 0 in the agreement place and all five statuses switched on. Both ends
// of the period are passed as midnight at the start of the day.
std::unique_ptr<TBillList> TfrmEconomyDkPatientBills::GetBillList() const
{
    const auto [from, to] = Period();
    return GetEconomyDk().GetBillList(0, PartyPatientID(), DayStart(from), DayStart(to),
                                      MakeBillStatusFlags(true, true, true, true, true));
}

// Every row belongs to the same patient, so the patient columns would only repeat themselves.
void TfrmEconomyDkPatientBills::AdjustForContext()
{
    ShowOnToolBar(btnBatchInvoicing, false);
    ShowOnToolBar(btnCollectiveBill, false);
    List().GetColumn(colPatientId)->SetVisible(false);
    List().GetColumn(colPatientName)->SetVisible(false);
}

TfrmEconomyDkMyWorkBills::TfrmEconomyDkMyWorkBills(TZVEconomyDkData& module, QWidget* owner)
    : TfrmEconomyDkBills(module, owner),
      clbBillSelection(Named(new QListWidget(&SelectionPanel()), QStringLiteral("clbBillSelection")))
{
    // Relies on BuildSelection having given the panel a QVBoxLayout that ends in a stretch. The
    // four items there put the label at index 3; the count is then 5, so the list goes to index 4,
    // below the label and still above the stretch.
    auto* column = static_cast<QVBoxLayout*>(SelectionPanel().layout());
    column->insertWidget(column->count() - 1, new QLabel(tr("Bills"), &SelectionPanel()));
    column->insertWidget(column->count() - 1, clbBillSelection);
    connect(clbBillSelection, &QListWidget::itemChanged, this, [this] { BillSelectionChecked(true); });
}

void TfrmEconomyDkMyWorkBills::AdjustForContext()
{
    List().GetColumn(colFill)->SetVisible(false);
    // Setting check states emits itemChanged, which would start a refill through
    // BillSelectionChecked. InitializeFrame loads the list right after this hook anyway.
    const QSignalBlocker blocker(clbBillSelection);
    clbBillSelection->clear();
    const QString texts[] = {tr("To be invoiced"), tr("To be completed"), tr("To be collectively billed"), tr("Invoiced"),
                             tr("Collectively billed")};
    // The status is used both as the index into texts and as the row in the list. The texts must
    // therefore keep the order of TStatus, and IsChecked depends on the same match.
    for (int status = stToBeInvoiced; status <= stCollectivelyBilled; ++status) {
        auto* item = new QListWidgetItem(texts[status], clbBillSelection);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The three open statuses start checked and the two finished ones unchecked, which is why
        // the date box below starts hidden.
        item->setCheckState(status <= stToBeCollectivelyBilled ? Qt::Checked : Qt::Unchecked);
    }
    timerBillSelection->stop();
    gbxDateSelection->setVisible(false);
}

// A row that does not exist yet counts as unchecked, so this can be called before AdjustForContext
// has filled the list.
bool TfrmEconomyDkMyWorkBills::IsChecked(TStatus status) const
{
    const QListWidgetItem* item = clbBillSelection->item(status);
    return item && item->checkState() == Qt::Checked;
}

// The date box appears as soon as a finished status is checked, and its visibility decides which
// period the delayed query uses. The last call passes false, so it only updates the week label and
// leaves Tag at 1, which moves focus to the list after the refill.
void TfrmEconomyDkMyWorkBills::BillSelectionChecked(bool byUser)
{
    timerBillSelection->stop();
    gbxDateSelection->setVisible(IsChecked(stInvoiced) || IsChecked(stCollectivelyBilled));
    if (byUser) {
        timerBillSelection->setProperty("Tag", 1);
        timerBillSelection->start();
    }
    UpdateDateSelection(false);
}

std::unique_ptr<TBillList> TfrmEconomyDkMyWorkBills::GetBillList() const
{
    const auto [from, to] = Period();
    return GetEconomyDk().GetBillList(SelectedAgreementID(), 0, DayStart(from), DayStart(to),
                                      MakeBillStatusFlags(IsChecked(stToBeCompleted), IsChecked(stToBeInvoiced),
                                                          IsChecked(stToBeCollectivelyBilled), IsChecked(stInvoiced),
                                                          IsChecked(stCollectivelyBilled)));
}

// Uses the check list items without a null test, so AdjustForContext must have filled them first.
// InitializeFrame guarantees that by calling it before FillList.
QString TfrmEconomyDkMyWorkBills::GetSelectionCaption() const
{
    auto* agreement = SelectedAgreement(const_cast<TDataSetCombo&>(AgreementCombo()));
    QList<std::pair<QString, bool>> statuses;
    for (int status = stToBeInvoiced; status <= stCollectivelyBilled; ++status)
        statuses << std::pair{clbBillSelection->item(status)->text(), IsChecked(TStatus(status))};
    return BillSelectionCaption(agreement ? agreement->DisplayName() : QString(), statuses);
}

} // namespace qor::economydk
