/*
 * Shows a user's or a unit's sick-leave certificates of a period as a worklist, with open ones
 * grouped above closed ones and a preview of the focused one. The options choose period, owner and
 * sort order, and a change to them ends in Reload, which queries again and rebuilds the whole list
 * through FillList. Each row keeps the ids of its certificate in hidden cells, and the toolbar,
 * preview and commands read them back from there. While a busy scope is held Reload does nothing,
 * which keeps the frame's own changes from starting another load. Printing runs the query anew and
 * does not read the list.
 */
#include "SickLeaveLv_OverViewUser.h"

#include "Clock.h"
#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "JournalCommand.h"
#include "JournalRowFields.h"
#include "MacroCommand.h"
#include "NoteToolBar.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "SickLeaveLvFrames.h"
#include "SickLeaveLv_Data.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;

// Carried by both buttons that act on the focused certificate, View and Open casebook.
constexpr int kViewTag = 3;
// The work status that puts a certificate in the Open group. It also decides whether days left are
// shown, so both uses have to go by the same value.
constexpr int kOpenWorkStatus = 3;
// The length of the period shown at first: on 31 May the list starts at 1 May.
constexpr int kDefaultDays = 30;
const QString kReport = QStringLiteral("SickLeaveLv_Report1");

// A date field that holds a day; null and 0 hold none.
QDate DayOf(const DataSet& row, const QString& field)
{
    // The null test comes first, so the conversion to a date is done only for a field that holds a
    // value.
    const Field& date = row.FieldByName(field);
    if (date.IsNull())
        return {};
    const QDate day = date.AsDateTime().date();
    // 30 December 1899 is day zero of the date count, so a date stored as 0 comes back as that
    // day. Returning an invalid QDate for it lets callers test isValid() alone.
    return day.isValid() && day != QDate(1899, 12, 30) ? day : QDate();
}

QColor TextColor()
{
    // Asks the application palette on each call, so rows filled after a palette change get the new
    // colour.
    return QPalette().color(QPalette::WindowText);
}

// The print dataset "Sickleave" of the report.
std::unique_ptr<DataSet> NewReportRows()
{
    // The common journal fields go in first and the certificate's own fields are added around
    // them.
    auto print = std::make_unique<DataSet>();
    AddJournalRowFields(*print);
    // The Patient fields from PatientAge to PatientCity are the report's names. The query calls
    // them differently, and Print maps one to the other, so a field added here also has to be
    // copied there.
    const FieldDef fields[] = {
        {kFormType, FieldType::String, 1},
        {kSequence, FieldType::Integer},
        {kExtensionType, FieldType::String, 1},
        {kExtensionSeqID, FieldType::String, 50},
        {kExtension, FieldType::Boolean},
        {kPatientName, FieldType::String, 100},
        {QStringLiteral("PatientAge"), FieldType::Integer},
        {QStringLiteral("PatientCareOf"), FieldType::String, 50},
        {QStringLiteral("PatientAddress1"), FieldType::String, 50},
        {QStringLiteral("PatientAddress2"), FieldType::String, 50},
        {QStringLiteral("PatientZipCode"), FieldType::String, 10},
        {QStringLiteral("PatientCity"), FieldType::String, 50},
        {kEmployerName, FieldType::String, 100},
        {kPreliminaryCode, FieldType::String, 10},
        {kSecondaryCode, FieldType::String, 10},
        {kStartDate, FieldType::DateTime},
        {kEndDate, FieldType::DateTime},
        {kNumberOfDays, FieldType::Integer},
        {kComment, FieldType::Memo},
        {QStringLiteral("Deleted"), FieldType::Boolean},
    };
    // Skips a name the journal fields already brought along. Such a field keeps the type and size
    // it got there, and the entry above has no effect.
    for (const FieldDef& field : fields)
        if (!print->FindField(field.name))
            print->AddFieldDef(field);
    return print;
}

} // namespace

// Builds toolbar, list, preview and options, but loads nothing: the period is still unset here,
// and InitializeFrame sets it before the first fill.
TfrmSickLeaveLvOverViewUser::TfrmSickLeaveLvOverViewUser(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList, QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich, QStringLiteral("frmPreview")))
{
    SetModuleId(TModuleID::miSickLeaveLv);
    StartOverview(tr("Sickleave (LV)"), QStringLiteral("btnCancel"));
    SetCanPrint(true);
    QToolButton* view = AddTextToolButton(*ToolBar(), QStringLiteral("btnView"), tr("&View"));
    QToolButton* casebook = AddTextToolButton(*ToolBar(), QStringLiteral("btnOpenCasebook"), tr("Open casebook"));
    for (QToolButton* button : {view, casebook})
        SetToolButtonTag(*button, kViewTag);
    connect(view, &QToolButton::clicked, this, &TfrmSickLeaveLvOverViewUser::ViewSelected);
    connect(casebook, &QToolButton::clicked, this, &TfrmSickLeaveLvOverViewUser::OpenCasebook);
    AddSettingsButton(tr("Se&ttings..."));

    // The order of the columns has to match the col constants, because cells are written and read
    // by index. The columns of width 0 are hidden and carry the ids that identify a row's
    // certificate. A column inserted here without its constant would shift every cell after it.
    m_list->SetColumns({{tr("Date"), 95},
                        {tr("Recno"), 50},
                        {tr("Lapa"), 30},
                        {tr("From"), 70},
                        {tr("To"), 70},
                        {tr("Patient"), 200},
                        {tr("Count"), 50},
                        {tr("Diagnose"), 50},
                        {tr("Days left"), 50},
                        {tr("Sign"), 30},
                        {QStringLiteral("SequenceYear"), 0, false},
                        {QStringLiteral("JournalTypeID"), 0, false},
                        {QStringLiteral("PatientID"), 0, false},
                        {QStringLiteral("DataRowID"), 0, false},
                        {tr("Init"), 30}});
    m_list->GetColumn(colPatient)->SetAutoWidth(true);
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
    PlaceBelowSlideTop(*m_preview);
    // Options() runs inside this call and creates the date and radio controls that Certificates()
    // and FillList() read, so neither can be used before this point.
    PlaceOverviewList(*m_list, Options(), m_preview);
    // The open handler answers whether a certificate was focused. On the Open or Closed group row
    // ViewSelected does nothing and the answer is false.
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateToolBar(); },
                                  .open =
                                      [this] {
                                          ViewSelected();
                                          return FocusedCertificate() != nullptr;
                                      },
                                  .showPreview = [this] { ShowPreview(); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
}

// Gives the frame's data module in its real type. The cast yields null for a missing module as
// well as for one of another class, and both end in the exception, so callers can use the
// reference without a check.
TZVSickLeaveLvData& TfrmSickLeaveLvOverViewUser::SickLeaveModule() const
{
    auto* module = qobject_cast<TZVSickLeaveLvData*>(DataModule());
    if (!module)
        throw Exception(QStringLiteral("The sick-leave worklist has no sick-leave module"));
    return *module;
}

// Creates the options panel. The layouts take the controls in as children of the panel, and the
// panel itself has no parent until the caller places it.
QWidget* TfrmSickLeaveLvOverViewUser::Options()
{
    auto* options = new QWidget;
    auto* layout = new QVBoxLayout(options);
    // Each group box is the parent of its own two radio buttons, and Qt makes radio buttons
    // exclusive per parent. Choosing a sort order therefore leaves the choice between mine and the
    // unit alone.
    auto* order = new QGroupBox(tr("Sort order"));
    auto* orderLayout = new QVBoxLayout(order);
    m_rdoDescending = Named(new QRadioButton(tr("Date descending")), QStringLiteral("rdoDescending"));
    m_rdoAscending = Named(new QRadioButton(tr("Date ascending")), QStringLiteral("rdoAscending"));
    // The defaults are checked before toggled is connected further down, so building the panel
    // does not start a load.
    m_rdoDescending->setChecked(true);
    orderLayout->addWidget(m_rdoDescending);
    orderLayout->addWidget(m_rdoAscending);
    auto* view = new QGroupBox(tr("View"));
    auto* viewLayout = new QVBoxLayout(view);
    m_dateFrom = Named(new TZVDropDownMonthCalendar, QStringLiteral("DateFrom"));
    m_dateTo = Named(new TZVDropDownMonthCalendar, QStringLiteral("DateTo"));
    m_rbShowMine = Named(new QRadioButton(tr("Show mine")), QStringLiteral("rbShowMine"));
    m_rbShowByUnit = Named(new QRadioButton(tr("Show all for this unit")), QStringLiteral("rbShowByUnit"));
    m_rbShowMine->setChecked(true);
    viewLayout->addWidget(new QLabel(tr("From:")));
    viewLayout->addWidget(m_dateFrom);
    viewLayout->addWidget(new QLabel(tr("To:")));
    viewLayout->addWidget(m_dateTo);
    viewLayout->addWidget(m_rbShowMine);
    viewLayout->addWidget(m_rbShowByUnit);
    layout->addWidget(order);
    layout->addWidget(view);
    layout->addStretch();
    for (QRadioButton* choice : {m_rdoDescending, m_rdoAscending, m_rbShowMine, m_rbShowByUnit})
        connect(choice, &QRadioButton::toggled, this, [this](bool checked) {
            // Switching from one button to the other emits toggled twice, once for the button
            // going off and once for the one going on. Reacting only to the latter gives one
            // reload per choice.
            if (checked)
                Reload();
        });
    // A change of either date reloads at once. Code that sets both has to hold a busy scope, as
    // InitializeFrame does.
    for (TZVCustomDropDownMonthCalendar* date : {m_dateFrom, m_dateTo})
        connect(date, &TZVCustomDropDownMonthCalendar::OnEditValueChanged, this, &TfrmSickLeaveLvOverViewUser::Reload);
    return options;
}

// Sets the default period and then loads once. The columns are fitted last, when the rows they are
// measured by exist.
void TfrmSickLeaveLvOverViewUser::InitializeFrame()
{
    m_list->ApplyWorkspaceColors();
    TZVSlideFrame::InitializeFrame();
    SetMessageFlags(0x17C);
    // The day comes from CurrentClock, as in AddLine, so the period and the days left are counted
    // from the same clock.
    const QDate today = CurrentClock().Now().date();
    {
        // Each SetDate can report a changed value and so call Reload. Under the busy scope those
        // calls return at once. Without it the list could be loaded twice, the first time with
        // only one of the dates set. The scope closes before the one intended FillList.
        const TZVFrameBusyScope busy(*this);
        m_dateFrom->SetDate(today.addDays(-kDefaultDays));
        m_dateTo->SetDate(today);
    }
    FillList();
    m_list->SelectFirstRow();
    UpdateToolBar();
    m_list->FitColumns();
}

// Queries by the current options and returns a new, unsorted dataset on each call, so each caller
// sets its own sort. Unit and user are both passed, and the last argument tells which choice
// applies. Both dates go out as the start of their day.
std::unique_ptr<DataSet> TfrmSickLeaveLvOverViewUser::Certificates() const
{
    TZVFrameData& session = SessionFrameData();
    return FacadeProxy::Call(SickLeaveModule().Session(), GetUserSickLeaves, session.UnitID(), session.LoginUser().ID(),
                             m_dateFrom->GetDate().startOfDay(), m_dateTo->GetDate().startOfDay(), m_rbShowByUnit->isChecked());
}

void TfrmSickLeaveLvOverViewUser::FillList()
{
    const TZVFrameBusyScope busy(*this);
    // Index and id are read before Clear removes the rows. The id finds the same certificate again
    // even if it moved, for instance from Open to Closed, and the index serves when it is gone
    // from the result.
    const int selectedIndex = m_list->GetSelectedIndex();
    const QString selectedId = CellText(FocusedCertificate(), colDataRowID);
    {
        // The inner block ends the list update before columns are measured and a row is selected.
        const TZVTreeListUpdate update(*m_list);
        m_list->Clear();
        // Both groups are added before the query and stay even when they are empty, so Open stands
        // above Closed whatever the data holds.
        TZVTreeListRow* open = AddGroupRow(*m_list, nullptr, tr("Open"), 0, true);
        TZVTreeListRow* closed = AddGroupRow(*m_list, nullptr, tr("Closed"), 0, true);
        open->SetTag(kOpenGroupTag);
        closed->SetTag(kClosedGroupTag);
        const std::unique_ptr<DataSet> certificates = Certificates();
        // Sorting the dataset before the loop is enough: lines are appended in that order, so each
        // group is sorted in itself.
        certificates->SetSort(m_rdoAscending->isChecked() ? QStringLiteral("DataDate ASC") : QStringLiteral("DataDate DESC"));
        for (certificates->First(); !certificates->Eof(); certificates->Next())
            AddLine(certificates->FieldByName(kWorkStatus).AsInteger() == kOpenWorkStatus ? *open : *closed, *certificates);
        m_list->ExpandMarkedRows();
    }
    // The period's dates stand whole under the group rows' indentation.
    m_list->WidenColumnsToContent({colFrom, colTo});
    SelectRowOrIndex(*m_list, colDataRowID, selectedId, selectedIndex);
    // Called directly, so that the preview follows the row selected above, or is cleared if no
    // certificate is focused.
    ShowPreview();
}

// Works out the texts of one certificate and appends it to the given group. Missing dates give
// empty cells and no numbers: without an end there is no To, no Count and no Days left.
void TfrmSickLeaveLvOverViewUser::AddLine(TZVTreeListRow& group, const DataSet& certificate)
{
    TZVTreeListRow& row = *group.AddChildRow(QString());
    const QDate start = DayOf(certificate, kStartDate);
    const QDate end = DayOf(certificate, kEndDate);
    const QDate today = CurrentClock().Now().date();
    const Field& birth = certificate.FieldByName(kBirthDate);
    const QString patient = FormatCodeNumber(certificate.FieldByName(kCodeNumber).AsString(),
                                             certificate.FieldByName(kCodeNumberType).AsString(),
                                             birth.IsNull() ? QDateTime() : birth.AsDateTime()) +
                            QLatin1Char(' ') + certificate.FieldByName(kPatientName).AsString();
    const bool open = certificate.FieldByName(kWorkStatus).AsInteger() == kOpenWorkStatus;
    // The end day itself is not overdue: with an end on 10 May the certificate turns overdue on 11
    // May.
    const bool overdue = open && end.isValid() && end < today;
    // Count includes both ends: 4 to 10 May is 6 days apart and gives 7, and std::abs gives the
    // same for swapped dates. Days left is shown for open certificates only: with an end on 10 May
    // it is "3" on 7 May, "0" on the day itself and "-2" on 12 May, where the minus sign comes
    // from overdue and not from the subtraction.
    const std::pair<int, QString> cells[] = {
        {colDate, ShortDateOf(certificate, QStringLiteral("Created"))},
        {colRecno, certificate.FieldByName(kSequence).AsString()},
        {colLapa, certificate.FieldByName(kFormType).AsString()},
        {colFrom, ShortDateOf(certificate, kStartDate)},
        {colTo, end.isValid() ? ShortDateOf(certificate, kEndDate) : QString()},
        {colPatient, patient},
        {colCount, end.isValid() && start.isValid() ? QString::number(std::abs(start.daysTo(end)) + 1) : QString()},
        {colDiagnose, certificate.FieldByName(kSecondaryCode).AsString()},
        {colDaysLeft, open && end.isValid()
                          ? (overdue ? QStringLiteral("-") : QString()) + QString::number(std::abs(end.daysTo(today)))
                          : QString()},
        {colSequenceYear, certificate.FieldByName(kSequenceYear).AsString()},
        {colJournalTypeID, certificate.FieldByName(QStringLiteral("JournalTypeID")).AsString()},
        {colPatientID, certificate.FieldByName(QStringLiteral("PatientID")).AsString()},
        {colDataRowID, certificate.FieldByName(QStringLiteral("DataRowID")).AsString()},
        {colInit, InitialsOfUser(certificate.FieldByName(QStringLiteral("OwnedBy")).AsInteger())},
    };
    for (const auto& [column, text] : cells)
        SetCellText(row, column, text);
    SetSignStateCell(row, colSign, certificate);
    row.GetCell(colDaysLeft)->SetFontColor(overdue ? MarkingColor() : TextColor());
    // A deleted certificate stays in the list and is marked by a struck-out date and number. The
    // other cells keep their look, so an overdue colour is still visible beside it.
    const bool deleted = certificate.FieldByName(QStringLiteral("Deleted")).AsBoolean();
    for (const int column : {colDate, colRecno}) {
        TZVTreeListCell& cell = *row.GetCell(column);
        cell.SetFontColor(deleted ? MarkingColor() : TextColor());
        QFont font = cell.GetFont();
        font.setStrikeOut(deleted);
        cell.SetFont(font);
    }
}

// Returns null without a selection and also on a group row, which is recognised by its empty
// DataRowID. The pointer refers to a row of the list, so it must not be kept across FillList,
// which clears the rows.
const TZVTreeListRow* TfrmSickLeaveLvOverViewUser::FocusedCertificate() const
{
    const int index = m_list->GetSelectedIndex();
    const TZVTreeListRow* row = index >= 0 ? m_list->GetRow(index) : nullptr;
    return row && !CellText(row, colDataRowID).isEmpty() ? row : nullptr;
}

void TfrmSickLeaveLvOverViewUser::Reload()
{
    // A call that arrives while the frame is busy is dropped and not made up for later.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    FillList();
    // Focus goes back to the list so that the keyboard works there after a change in the options,
    // but not to a disabled grid.
    if (m_list->GetGrid().isEnabled())
        m_list->setFocus();
    // The refill may have selected another certificate or none, so the buttons are set from the
    // new selection.
    UpdateToolBar();
}

void TfrmSickLeaveLvOverViewUser::UpdateToolBar()
{
    // The button states depend on the party's rights, so without a party they are left as they
    // are. DoWorkForChanged calls again when the party changes.
    if (!Party())
        return;
    const TZVTreeListRow* row = FocusedCertificate();
    // -1 stands for no certificate. It goes into the button states and rules out copying a link
    // below.
    const int id = row ? CellText(row, colDataRowID).toInt() : -1;
    ApplyToolButtonStates(*ToolBar(),
                          UpdateOverviewToolBar(
                              {.party = Party()->Rights(), .canEdit = row != nullptr, .rowId = id, .moduleId = ModuleId()}));
    SetCanCopyLink(row && id >= 0);
}

void TfrmSickLeaveLvOverViewUser::ShowPreview()
{
    const TZVTreeListRow* row = FocusedCertificate();
    // A minimized slide gets an empty preview, which spares loading a certificate that nobody
    // sees.
    if (PreViewSlide()->IsMiniMized() || !row) {
        m_preview->Clear();
        return;
    }
    const TZVFrameBusyScope busy(*this);
    SickLeaveModule().FillPreview(*m_preview, CellText(row, colDataRowID).toInt(), -1);
}

// Sends one macro with two parts: the journal of the certificate's patient and the module command
// that views the row. The ids come from the hidden cells, so no query is needed.
void TfrmSickLeaveLvOverViewUser::ViewSelected()
{
    const TZVTreeListRow* row = FocusedCertificate();
    if (!row)
        return;
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(CellText(row, colJournalTypeID).toInt());
    macro.Journal().SetPatientID(CellText(row, colPatientID).toInt());
    // Pop-ups are turned off on the way to a single certificate, while OpenCasebook turns them on.
    macro.Journal().SetShowPopUps(false);
    macro.Module().SetModuleID(kSickLeaveLvModuleID);
    macro.Module().SetCommand(TModuleCommand::mcView);
    macro.Module().ParamCommand().SetViewState(TViewState::vsView);
    macro.Module().ParamCommand().SetDataRowID(CellText(row, colDataRowID).toInt());
    ExecuteCommand(this, macro.ToString());
}

void TfrmSickLeaveLvOverViewUser::OpenCasebook()
{
    const TZVTreeListRow* row = FocusedCertificate();
    if (!row)
        return;
    TZVOpenJournalCommand journal;
    journal.SetJournalTypeID(CellText(row, colJournalTypeID).toInt());
    journal.SetPatientID(CellText(row, colPatientID).toInt());
    journal.SetShowPopUps(true);
    // Opens the casebook with its default macro, since no module command is sent along as in
    // ViewSelected.
    journal.SetRunDefaultMacro(true);
    ExecuteCommand(this, journal.ToString());
}

// Prints what the options select and not what is focused. The query runs again, so the report can
// hold certificates newer than those in the list, and open and closed ones are printed together.
void TfrmSickLeaveLvOverViewUser::Print()
{
    const std::unique_ptr<DataSet> certificates = Certificates();
    // The report is ordered by sequence number, whichever sort order the list has.
    certificates->SetSort(QStringLiteral("Sequence ASC"));
    const std::unique_ptr<DataSet> print = NewReportRows();
    // Pairs of report field and query field, for the patient data that is named differently on the
    // two sides.
    const std::pair<QString, QString> renamed[] = {
        {QStringLiteral("PatientAge"), kAgeInYears},    {QStringLiteral("PatientCareOf"), kCareOf},
        {QStringLiteral("PatientAddress1"), kAddress1}, {QStringLiteral("PatientAddress2"), kAddress2},
        {QStringLiteral("PatientZipCode"), kZipCode},   {QStringLiteral("PatientCity"), kCity}};
    for (certificates->First(); !certificates->Eof(); certificates->Next()) {
        print->Append();
        // These fields have the same name on both sides. Each must be defined in NewReportRows and
        // delivered by the query.
        for (const QString& field :
             {kFormType, kSequence, kExtensionType, kExtensionSeqID, kExtension, kPatientName, kEmployerName, kPreliminaryCode,
              kSecondaryCode, kStartDate, kEndDate, kNumberOfDays, kComment, QStringLiteral("Deleted")})
            print->FieldByName(field).SetValue(certificates->FieldByName(field).Value());
        for (const auto& [target, source] : renamed)
            print->FieldByName(target).SetValue(certificates->FieldByName(source).Value());
        // Fills the common journal fields from the same source row, before Post completes the
        // print row.
        FillJournalRowFields(*print, *certificates);
        print->Post();
    }
    SickLeaveModule().PrintCertificates(kReport, *print, QStringLiteral("Sickleave"));
}

// Reloads whatever module or row is reported. An edit can move a certificate to the other group or
// out of the period, so the list is rebuilt instead of one line being changed.
void TfrmSickLeaveLvOverViewUser::DoDataRowChanged(TModuleID, int)
{
    Reload();
}

void TfrmSickLeaveLvOverViewUser::DoDataRowAdded(TModuleID, int)
{
    Reload();
}

void TfrmSickLeaveLvOverViewUser::DoWorkForChanged(const TZVParty* party)
{
    // The base class handles the new party first, and the buttons are then set from that party's
    // rights.
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmSickLeaveLvOverViewUser::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    // Lays the preview out again in the new style, without loading the certificate anew.
    m_preview->Reformat();
}

// Makes this class the one created for the OverViewUser frame, so it has to run before that frame
// is asked for. The result is always true and says nothing about success.
bool RegisterSickLeaveLvOverViewUser()
{
    SickLeaveLvFrameMakers::SetClass<TfrmSickLeaveLvOverViewUser>(TSickLeaveLvFrame::OverViewUser);
    return true;
}

} // namespace qor
