/*
 * Shows a unit's talons in a checkable tree, with a preview, and closes, deletes or reports them
 * through the facade. Each load clears the tree and rebuilds it from one facade query, and the
 * talon ids kept in hidden cells are what the actions read back. The close, delete and send
 * actions take their rows from ConfirmedRows, call the facade and end in Reload, so the tree shows
 * what the server holds. Sending also depends on state gathered earlier: the agency strings from
 * the settings, and the unit and user codes that CheckReportCodes leaves in members.
 */
#include "Talon_OverViewUser.h"

#include "NoteToolBar.h"
#include "Clock.h"
#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "PreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DefinedMacroCommands.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "QorMessage.h"
#include "ReportFacade.h"
#include "TalonAccountingExport.h"
#include "TalonLvFacade.h"
#include "TalonOverviewRows.h"
#include "TalonReportForm.h"
#include "TalonSettings.h"
#include "Talon_Data.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDateEdit.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace TalonLvFacade;
using namespace TalonLvFacade::Fields;

// Carried by btnView and btnDelete. UpdateButtons sets the send, close and patient buttons by
// name, but not these two.
enum TButtonTag { tagView = 3, tagDelete = 5 };

// One limit with three uses: the latest closing day, the border between the "Open" and "Passed 30
// days" groups, and the length of the period first offered for sent talons. A change here moves
// all three, but not the group's caption, which spells out the number.
constexpr int kDaysOpen = 30;
// The exact lengths CheckReportCodes demands; its warnings quote the same constants.
constexpr int kUnitCodeLength = 9;
constexpr int kUserCodeLength = 11;

const auto DayText = TalonDayText;
const auto CellOf = TalonCellText;

// The code in the code system among the owner's codes (TermId, Code); empty when it has none there.
QString CodeOf(DataSet& codes, int codeSystem)
{
    // Locate moves the dataset to the matching record, so Code is read from that record and only
    // after a match.
    return codes.Locate(QStringLiteral("TermId"), codeSystem) ? codes.FieldByName(QStringLiteral("Code")).AsString() : QString();
}

} // namespace

// With a start on 1 March, a call on 20 March gives 20 March, and a call on 15 April gives 31
// March, the 30th day after the start. A null start date gives a null date, because adding days to
// it leaves it null and no valid day compares as earlier.
QDate TalonCloseDate(const QDate& startDate, const QDate& today)
{
    const QDate last = startDate.addDays(kDaysOpen);
    return today <= last ? today : last;
}

TfrmTalonOverViewUser::TfrmTalonOverViewUser(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmPreViewRich(this))
{
    SetModuleId(TModuleID::miTalon);
    StartOverview(tr("Talon"), QStringLiteral("btnCancel"));
    SetCanPrint(false);
    SetCanRefresh(true);
    QToolBar& toolBar = *ToolBar();
    // Makes a button whose click runs a member function inside ReportingFailures. Actions can
    // therefore throw, as ReportTalons does, without handling the exception themselves.
    const auto button = [this, &toolBar](const char* name, const QString& caption, void (TfrmTalonOverViewUser::*action)()) {
        QToolButton* made = AddTextToolButton(toolBar, QString::fromLatin1(name), caption);
        connect(made, &QToolButton::clicked, this, [this, action] { ReportingFailures([this, action] { (this->*action)(); }); });
        return made;
    };
    SetToolButtonTag(*button("btnView", tr("&View"), &TfrmTalonOverViewUser::ViewTalon), int(tagView));
    SetToolButtonTag(*button("btnDelete", tr("&Delete"), &TfrmTalonOverViewUser::DeleteTalons), int(tagDelete));
    toolBar.addSeparator();
    button("btnCloseTalon", tr("Close selected"), &TfrmTalonOverViewUser::CloseTalons);
    button("btnSend", tr("Send selected"), &TfrmTalonOverViewUser::SendTalons);
    button("btnMarkAll", tr("Mark all"), &TfrmTalonOverViewUser::MarkAll);
    button("btnUnmarkAll", tr("Unmark all"), &TfrmTalonOverViewUser::UnmarkAll);
    toolBar.addSeparator();
    button("btnPatInfo", tr("Patient info..."), &TfrmTalonOverViewUser::ShowPatientInfo);
    AddSettingsButton(tr("Se&ttings..."));
    // BuildOptions creates the radio buttons and date edits. Until it has run those members are
    // null, while LoadTalons and UpdateButtons use them unchecked, so nothing before this point
    // may load the list.
    PlaceOverviewList(*m_list, BuildOptions(), m_preview);
    KeepPreviewState();
    SetupColumns();
    m_list->GetGrid().SetKeyColumn(colTalonID);
    // Marks stay within one group: a row takes a mark only while no marked row is of another.
    m_list->SetOnCanCheck([this](TZVTreeListRow& row, bool& allow) {
        // A row's data is the id of its group, so with a row of 10001 marked, a row of 10003 is
        // refused. In the sent view each talon row carries 0, and they can all be marked together.
        for (const TZVTreeListRow* marked : MarkedRows())
            if (marked->GetData() != row.GetData())
                allow = false;
    });
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [this] {
                                          // A group row has no talon id; false reports that
                                          // nothing was opened.
                                          if (FocusedTalonID().isEmpty())
                                              return false;
                                          ViewTalon();
                                          return true;
                                      },
                                  .showPreview = [this] { ShowPreview(); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
}

TfrmTalonOverViewUser::~TfrmTalonOverViewUser() = default;

QToolButton& TfrmTalonOverViewUser::Button(const char* name) const
{
    // The name must be one given to a button in the constructor, since the result of findChild is
    // dereferenced at once.
    return *ToolBar()->findChild<QToolButton*>(QString::fromLatin1(name));
}

QWidget* TfrmTalonOverViewUser::BuildOptions()
{
    // Made without a parent; the constructor hands the panel to PlaceOverviewList. The two group
    // boxes also keep the radio pairs apart, because Qt makes radio buttons exclusive among those
    // with the same parent.
    auto* panel = new QWidget;
    auto* sort = Named(new QGroupBox(tr("Sort order"), panel), QStringLiteral("BevelSortOrder"));
    auto* descending = Named(new QRadioButton(tr("Date descending"), sort), QStringLiteral("rdoDescending"));
    m_ascending = Named(new QRadioButton(tr("Date ascending"), sort), QStringLiteral("rdoAscending"));
    // The defaults are checked before any signal is connected, so building the panel starts no
    // reload.
    descending->setChecked(true);
    auto* sortLayout = new QVBoxLayout(sort);
    sortLayout->addWidget(descending);
    sortLayout->addWidget(m_ascending);
    auto* view = Named(new QGroupBox(tr("View"), panel), QStringLiteral("BevelView"));
    auto* standard = Named(new QRadioButton(tr("Current"), view), QStringLiteral("rdoViewStandard"));
    m_viewSent = Named(new QRadioButton(tr("Sent talons"), view), QStringLiteral("rdoViewSent"));
    standard->setChecked(true);
    m_dateFrom = Named(new TZVDateEdit(view), QStringLiteral("DateFrom"));
    m_dateTo = Named(new TZVDateEdit(view), QStringLiteral("DateTo"));
    for (QDateEdit* date : {m_dateFrom, m_dateTo}) {
        date->setCalendarPopup(true);
        // The period counts only for sent talons; LoadTalons switches both edits on and off with
        // the view.
        date->setEnabled(false);
        connect(date, &QDateEdit::dateChanged, this, [this] { ReportingFailures([this] { Reload(); }); });
    }
    auto* viewLayout = new QFormLayout(view);
    viewLayout->addRow(standard);
    viewLayout->addRow(m_viewSent);
    viewLayout->addRow(tr("From:"), m_dateFrom);
    viewLayout->addRow(tr("To:"), m_dateTo);
    // Only one radio button of each pair is connected. Its toggled signal comes both when it is
    // switched on and when it is switched off, so a change of either choice reloads once;
    // connecting both buttons would reload twice.
    for (QRadioButton* radio : {m_ascending, m_viewSent})
        connect(radio, &QRadioButton::toggled, this, [this] { ReportingFailures([this] { Reload(); }); });
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(sort);
    layout->addWidget(view);
    layout->addStretch();
    return panel;
}

void TfrmTalonOverViewUser::SetupColumns()
{
    // The order must match TColumn, whose values are used as column indexes for writing and
    // reading cells. The zero-width columns are hidden and hold ids: the actions read the talon
    // and patient ids from there.
    m_list->SetColumns({{tr("Date"), 95},
                        {tr("Ver"), 30},
                        {QStringLiteral("JournalTypeID"), 0, false},
                        {QStringLiteral("PatientID"), 0, false},
                        {QStringLiteral("TalonID"), 0, false},
                        {QStringLiteral("Ownedby"), 0, false},
                        {tr("Start date"), 70},
                        {tr("End date"), 70},
                        {tr("Diagnosis"), 50},
                        {tr("Patient"), 200},
                        {tr("Age"), 50},
                        {tr("Created by"), 30},
                        {tr("Comment"), 100}});
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    for (const int dates : {colStartDate, colEndDate})
        m_list->GetColumn(dates)->SetWidensToContent(true);
    m_list->SetOptions(tgoChecked);
}

void TfrmTalonOverViewUser::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    {
        // Without the blockers each setDate would emit dateChanged and call Reload before the
        // first load below.
        const QSignalBlocker fromBlocker(m_dateFrom);
        const QSignalBlocker toBlocker(m_dateTo);
        const QDate today = CurrentClock().Now().date();
        m_dateFrom->setDate(today.addDays(-kDaysOpen));
        m_dateTo->setDate(today);
    }
    ReportingFailures([this] { LoadTalons(); });
    m_list->SelectFirstRow();
    // Comes after the selection, because the button states are worked out from the focused row.
    UpdateButtons();
    m_list->FitColumns();
}

void TfrmTalonOverViewUser::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    const TZVTalonSettings settings(&item);
    // The setting says whether to send, the member whether to save to a file, hence the negation.
    m_saveToFile = !settings.SendByOrvex();
    m_initialPath = settings.InitFolder();
    m_addressId = settings.InitAddrID();
    ReadAgencySettings(settings);
}

// Used at start and again when the settings page saves. ReportTalons refuses to work while either
// string is empty.
void TfrmTalonOverViewUser::ReadAgencySettings(const TZVTalonSettings& settings)
{
    m_reportNamespace = settings.ReportNamespace();
    m_schemaLocation = settings.ReportSchemaLocation();
}

// The settings page saved: a report sent now takes the health agency's settings as they stand.
void TfrmTalonOverViewUser::DoModuleNotify(int value)
{
    TZVSlideFrame::DoModuleNotify(value);
    TRegItem* settings = SessionFrameData().Settings();
    // Only the agency's strings are read again. The folder, the address and the choice of
    // destination may have been changed by SendTalons in this frame, and they are kept.
    if (value == TZVTalonData::kSettingsSavedNotify && settings)
        ReadAgencySettings(TZVTalonSettings(&TalonSettingsItem(*settings)));
}

void TfrmTalonOverViewUser::SaveUserSettings(TRegItem& item)
{
    // Only the folder and the address are written back. The agency's strings are just read here,
    // and the choice between file and outbox lives on in m_saveToFile for this frame.
    TZVSlideFrame::SaveUserSettings(item);
    TZVTalonSettings settings(&item);
    settings.SetInitFolder(m_initialPath);
    settings.SetInitAddrID(m_addressId);
}

void TfrmTalonOverViewUser::Reload()
{
    // A reload requested while the frame is busy is dropped, not queued.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    LoadTalons();
    // Reload also runs on data notifications from other modules, so the focus is taken only when
    // the list is on screen.
    if (m_list->isVisible())
        m_list->setFocus();
    UpdateButtons();
}

void TfrmTalonOverViewUser::LoadTalons()
{
    const TZVFrameBusyScope busy(*this);
    const bool sent = m_viewSent->isChecked();
    m_dateFrom->setEnabled(sent);
    m_dateTo->setEnabled(sent);
    // The talon and its position have to be taken before Clear, which removes the rows they are
    // read from.
    const QString focusedId = FocusedTalonID();
    const int focusedIndex = m_list->GetSelectedIndex();
    const TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    // Stays null in the sent view, which has no groups; AddTalonRow then puts the talons at the
    // top level.
    TZVTreeListRow* groups[3] = {};
    if (!sent) {
        const std::pair<QString, int> captions[3] = {{tr("Open"), kOpenGroup},
                                                     {tr("Passed 30 days"), kPassedGroup},
                                                     {tr("Closed"), kClosedGroup}};
        for (int index = 0; index < 3; ++index) {
            groups[index] = AddGroupRow(*m_list, nullptr, captions[index].first, 1, true);
            // The id is copied to the group's talon rows and is what marking compares. Because the
            // group row carries it too, MarkAll works with the focus on a caption.
            groups[index]->SetData(captions[index].second);
        }
    }
    const FacadeSession session = TalonModuleOf(*this).Session();
    const FacadeDataSet rows = sent ? FacadeProxy::Call(session, GetSentTalons, session.unitId,
                                                        QDateTime(m_dateFrom->date(), QTime(0, 0)),
                                                        QDateTime(m_dateTo->date(), QTime(0, 0)))
                                    : FacadeProxy::Call(session, GetCurrentTalons, session.unitId);
    // Rows are added in dataset order, so this sort also gives the order inside each group.
    rows->SetSort(m_ascending->isChecked() ? QStringLiteral("StartDate ASC") : QStringLiteral("StartDate DESC"));
    // On 31 March this is 1 March. The comparison below is strict, so a talon started on 1 March
    // is still under "Open" and one started on 28 February is under "Passed 30 days".
    // TalonCloseDate draws the same line: day 30 itself still counts as within the limit.
    const QDate passedBefore = CurrentClock().Now().date().addDays(-kDaysOpen);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        TZVTreeListRow* group = nullptr;
        if (!sent) {
            // The end date is tested first, so a closed talon stays under "Closed" however long
            // ago it started.
            if (!DayText(rows->FieldByName(kEndDate)).isEmpty())
                group = groups[2];
            else if (passedBefore > rows->FieldByName(kStartDate).AsDateTime().date())
                group = groups[1];
            else
                group = groups[0];
        }
        AddTalonRow(group, *rows);
    }
    m_list->ExpandMarkedRows();
    // The same talon is selected again if it is still listed, even at another place. Otherwise the
    // old position is used, limited to the last row: with index 7 focused before and 5 rows now,
    // index 4 is selected. This keeps the user near the place of a deleted talon.
    const int found = focusedId.isEmpty() ? -1 : m_list->FindRow(colTalonID, focusedId);
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (focusedIndex >= 0 && m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(std::min(focusedIndex, m_list->GetRowCount() - 1));
}

void TfrmTalonOverViewUser::AddTalonRow(TZVTreeListRow* group, const DataSet& rows)
{
    TZVTreeListRow& row = group ? *group->AddChildRow(QString()) : *m_list->AddRow(0, false, QString());
    // The shared 0 makes the sent view behave as a single group for the marking rule and for
    // MarkAll.
    row.SetData(group ? group->GetData() : QVariant(0));
    const QDateTime birthDate = rows.FieldByName(QStringLiteral("BirthDate")).AsDateTime();
    // A temporary person, used only to turn the birth date into the age text.
    TZVPerson patient;
    patient.SetBirthDate(birthDate);
    const int createdBy = rows.FieldByName(QStringLiteral("CreatedBy")).AsInteger();
    TZVFrameData* frameData = FrameData();
    QString comment = rows.FieldByName(kComment).AsString();
    // Carriage returns go first and line feeds become spaces further down, so a Windows line break
    // leaves one space and the comment fits on one line.
    comment.remove(u'\r');
    const std::pair<int, QString> cells[] = {
        {colDate, DayText(rows.FieldByName(kCreated))},
        {colVersion, rows.FieldByName(kVersion).AsString()},
        {colJournalTypeID, rows.FieldByName(QStringLiteral("JournalTypeID")).AsString()},
        {colPatientID, rows.FieldByName(QStringLiteral("PatientID")).AsString()},
        {colTalonID, rows.FieldByName(kTalonID).AsString()},
        {colOwnedBy, rows.FieldByName(QStringLiteral("Ownedby")).AsString()},
        {colStartDate, DayText(rows.FieldByName(kStartDate))},
        {colEndDate, DayText(rows.FieldByName(kEndDate))},
        {colDiagnosis, rows.FieldByName(kDiagnoseCode).AsString()},
        {colPatient, FormatCodeNumber(rows.FieldByName(QStringLiteral("CodeNumber")).AsString(),
                                      rows.FieldByName(QStringLiteral("CodeNumberType")).AsString(), birthDate) +
                         u' ' + rows.FieldByName(QStringLiteral("PatientName")).AsString()},
        {colAge, patient.GetAgeText()},
        {colCreatedBy, frameData && createdBy > 0 ? frameData->GetUserByDataID(createdBy).Initial() : QString()},
        {colComment, comment.replace(u'\n', u' ')},
    };
    for (const auto& [column, text] : cells)
        row.GetCell(column)->SetText(text);
}

// The result can be null; UpdateButtons and MarkAll test for it before using the row.
const TZVTreeListRow* TfrmTalonOverViewUser::FocusedRow() const
{
    return m_list->GetRow(m_list->GetSelectedIndex());
}

// An empty result is the test used throughout for "no talon focused", which covers group rows as
// well.
QString TfrmTalonOverViewUser::FocusedTalonID() const
{
    return CellOf(FocusedRow(), colTalonID);
}

// Only rows with a talon id count, so a checked group row is left out. The pointers belong to the
// list and must not be used after Reload, which clears it.
QList<const TZVTreeListRow*> TfrmTalonOverViewUser::MarkedRows() const
{
    QList<const TZVTreeListRow*> marked;
    for (int index = 0; index < m_list->GetRowCount(); ++index)
        if (const TZVTreeListRow* row = m_list->GetRow(index); row->GetChecked() && !CellOf(row, colTalonID).isEmpty())
            marked << row;
    return marked;
}

void TfrmTalonOverViewUser::UpdateButtons()
{
    // The states follow the focused row, not the marks. A talon needs an end date to be sent and
    // must lack one to be closed, so on a row under "Passed 30 days" closing is enabled and
    // sending is not.
    const bool hasTalon = !FocusedTalonID().isEmpty();
    const bool closed = !CellOf(FocusedRow(), colEndDate).isEmpty();
    const bool sent = m_viewSent->isChecked();
    UpdateTalonToolBar(*this, FocusedRow() && FocusedRow()->GetEnabled(), hasTalon);
    Button("btnSend").setEnabled(hasTalon && closed);
    Button("btnSend").setText(sent ? tr("Resend selected") : tr("Send selected"));
    Button("btnCloseTalon").setEnabled(hasTalon && !closed && !sent);
    Button("btnPatInfo").setEnabled(hasTalon);
}

void TfrmTalonOverViewUser::ShowPreview()
{
    ShowTalonPreview(*this, *m_preview, FocusedTalonID());
}

void TfrmTalonOverViewUser::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

void TfrmTalonOverViewUser::MarkAll()
{
    const TZVTreeListUpdate update(*m_list);
    const TZVTreeListRow* focused = FocusedRow();
    const QVariant group = focused ? focused->GetData() : QVariant();
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        TZVTreeListRow* row = m_list->GetRow(index);
        // Each row is written, not just the matching ones, so marks in other groups are cleared on
        // the way. With no row focused the result is that no mark remains.
        row->SetChecked(focused && !row->GetIsGroup() && row->GetData() == group);
    }
}

void TfrmTalonOverViewUser::UnmarkAll()
{
    const TZVTreeListUpdate update(*m_list);
    for (int index = 0; index < m_list->GetRowCount(); ++index)
        m_list->GetRow(index)->SetChecked(false);
}

// Marks take precedence: the focused talon is used only when nothing is marked. An empty list
// means either that there was nothing to act on or that the user declined, and callers stop in
// both cases.
QList<const TZVTreeListRow*> TfrmTalonOverViewUser::ConfirmedRows(const QString& manyQuestion, const QString& oneQuestion,
                                                                  MsgDlgBtn defaultButton) const
{
    QList<const TZVTreeListRow*> rows = MarkedRows();
    // Chosen before the focused row is added below, so that a single unmarked talon gets the
    // question without a number.
    const QString question = rows.isEmpty() ? oneQuestion : manyQuestion.arg(rows.size());
    if (rows.isEmpty() && !FocusedTalonID().isEmpty())
        rows << FocusedRow();
    // With no rows the condition ends here and no dialog appears.
    if (rows.isEmpty() || Dialogs().ShowMessage({.caption = QString(),
                                                 .text = question,
                                                 .type = MsgDlgType::mtConfirmation,
                                                 .buttons = mbOKCancel,
                                                 .defaultButton = defaultButton}) != mrOk)
        return {};
    return rows;
}

void TfrmTalonOverViewUser::CloseTalons()
{
    XmlDocument talons = NewTalons();
    const QDate today = CurrentClock().Now().date();
    // Each talon gets its own closing day. On 15 April, one started on 1 March is closed as of 31
    // March, and one started on 10 April as of 15 April.
    for (const TZVTreeListRow* row :
         ConfirmedRows(tr("Do you want to close %1 registrations?"), tr("Do you want to close selected registration?"), mbCancel))
        AddTalonToList(talons, CellOf(row, colTalonID), TalonCloseDate(StrToDateFlexible(CellOf(row, colStartDate)), today));
    // The list is empty when the user declined or no talon was available; the facade is then not
    // called.
    if (talons.Root().ChildElements().isEmpty())
        return;
    SetTalonListStatus(talons, QStringLiteral("C"));
    // The qualifier is needed: inside the class the plain name finds this member function, not the
    // facade's.
    FacadeProxy::Call(TalonModuleOf(*this).Session(), TalonLvFacade::CloseTalons, talons.ToString());
    Reload();
}

void TfrmTalonOverViewUser::DeleteTalons()
{
    const QList<const TZVTreeListRow*> rows = ConfirmedRows(tr("Do you want to delete %1 registrations?"),
                                                            tr("Do you want to delete selected registration?"), mbCancel);
    if (rows.isEmpty())
        return;
    // The ids are copied out of the rows first, so the calls below no longer depend on rows that a
    // reload would remove.
    QStringList talonIds;
    for (const TZVTreeListRow* row : rows)
        talonIds << CellOf(row, colTalonID);
    const FacadeSession session = TalonModuleOf(*this).Session();
    // One call for each talon: if one throws, the talons before it are already deleted and those
    // after it are untouched.
    for (const QString& talonId : talonIds)
        FacadeProxy::Call(session, DeleteTalon, talonId);
    Reload();
}

void TfrmTalonOverViewUser::ViewTalon()
{
    const QString talonId = FocusedTalonID();
    if (!talonId.isEmpty())
        ExecuteCommand(this, TalonViewCommand(talonId));
}

void TfrmTalonOverViewUser::ShowPatientInfo()
{
    // toInt gives 0 for empty text, so a group row or a missing selection ends at the check below.
    const int patientId = CellOf(FocusedRow(), colPatientID).toInt();
    TZVFrameData* frameData = FrameData();
    if (patientId <= 0 || !frameData)
        return;
    TZVViewPatientInfoMacroCommand command;
    command.SetPatientID(patientId);
    frameData->ExecuteCommand(command.GetCommandText());
}

// Must succeed before ReportTalons, which puts both codes into the export. They are looked up
// again on each call, but a lookup that finds nothing leaves the code from an earlier call in
// place.
bool TfrmTalonOverViewUser::CheckReportCodes()
{
    const FacadeSession session = TalonModuleOf(*this).Session();
    const FacadeDataSet systems = FacadeProxy::Call(session, GetReportCodeSystems);
    systems->First();
    const int unitSystem = systems->FieldByName(kReportUnitCodeSys).AsInteger();
    const int userSystem = systems->FieldByName(kReportUserCodeSys).AsInteger();
    const QString unitCode = CodeOf(*FacadeProxy::Call(session, ReportFacade::GetUnitCodes, session.unitId), unitSystem);
    if (!unitCode.isEmpty())
        m_unitCode = unitCode;
    const int userId = FrameData() ? FrameData()->LoginUser().ID() : 0;
    const QString userCode = CodeOf(*FacadeProxy::Call(session, ReportFacade::GetPersonCodes, userId), userSystem);
    if (!userCode.isEmpty())
        m_userCode = userCode;
    // Returns false so that a failed check can warn and leave in one statement.
    const auto warn = [](const QString& text) {
        Dialogs().ShowMessage({.caption = QString(), .text = text, .type = MsgDlgType::mtWarning, .buttons = mbOK});
        return false;
    };
    if (m_unitCode.size() != kUnitCodeLength)
        return warn(tr("Care provider unitcode: \"%1\" is not valid. %2 digits required.").arg(m_unitCode).arg(kUnitCodeLength));
    if (m_userCode.size() != kUserCodeLength)
        return warn(tr("Care provider usercode: \"%1\" is not valid. %2 digits required.").arg(m_userCode).arg(kUserCodeLength));
    return true;
}

void TfrmTalonOverViewUser::SendTalons()
{
    // Checked first, so the user is not asked to confirm or choose a destination for a report that
    // could not be built.
    if (!CheckReportCodes())
        return;
    XmlDocument talons = NewTalons();
    const QDate today = CurrentClock().Now().date();
    for (const TZVTreeListRow* row :
         ConfirmedRows(tr("Do you want to send %1 registrations?"), tr("Do you want to send selected registration?"), mbOK))
        AddTalonToList(talons, CellOf(row, colTalonID), today);
    if (talons.Root().ChildElements().isEmpty())
        return;
    const FacadeSession session = TalonModuleOf(*this).Session();
    TFormReportOptions options(this);
    options.LoadAddresses(session);
    options.SetSaveToFile(m_saveToFile);
    options.SetInitialPath(m_initialPath);
    options.SetAddressID(m_addressId);
    // Cancelling leaves the remembered destination, folder and address unchanged.
    if (options.exec() != QDialog::Accepted)
        return;
    // Only the value belonging to the chosen destination is updated. The other keeps its last
    // value and is offered again next time.
    m_saveToFile = options.SaveToFile();
    if (m_saveToFile)
        m_initialPath = options.Path();
    else
        m_addressId = options.AddressID();
    // Has to come before the status change: it throws when the report cannot be made, and the
    // talons are then not marked as reported.
    ReportTalons(talons);
    SetTalonListStatus(talons, QStringLiteral("R"));
    FacadeProxy::Call(session, SetTalonsReported, talons.ToString());
    Reload();
}

void TfrmTalonOverViewUser::ReportTalons(const XmlDocument& talons)
{
    if (m_reportNamespace.isEmpty() || m_schemaLocation.isEmpty())
        throw Exception(tr("The health agency's namespace and schema location are not set in the talon settings."));
    const FacadeSession session = TalonModuleOf(*this).Session();
    XmlDocument documents = NewAccountingDocumentsList(m_reportNamespace, m_schemaLocation);
    BuildAccountingDocuments(documents, FetchTalonReportData(session, talons), m_userCode, m_unitCode);
    // The file branch ends here; the validation below applies to reports going to the outbox.
    if (m_saveToFile) {
        SaveAccountingExport(documents, m_initialPath);
        return;
    }
    const QStringList faults = ValidateAccountingExport(documents);
    // Only the first fault is shown. The exception also stops SendTalons before it marks the
    // talons.
    if (!faults.isEmpty())
        throw Exception(faults.first());
    QorMessage::TXMLQorMessage message = QorMessage::NewQorMessage();
    QorMessage::PackTalonExport(message.Body().QorTalonLvReport(), documents);
    // Zero stands for no care liable when the frame has no party.
    const int careLiable = Party() ? Party()->CareLiable().ID() : 0;
    FacadeProxy::Call(session, SendTalonReport, message.XML(), m_addressId, session.unitId, careLiable);
}

} // namespace qor
