/*
 * Lists dictations in a tree grouped by status, plays the selected one and runs the toolbar
 * actions on it. LoadData fetches the rows into m_rows and FillList rebuilds the tree from them,
 * so a new sort order or filter needs no new fetch. RowSelected moves the cursor of m_rows to the
 * selected dictation, and the preview, the work button and PlaySelected then read that current
 * record. Many texts, columns and buttons depend on InMyWork(), which separates the unit's
 * worklist from the list of one casebook. InitializeFrame must run before the tape and the rows
 * exist; the destructor stores the options and gives the tape back.
 */
#include "Dictate_OverView.h"

#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "DictateCodes.h"
#include "DictateFacade.h"
#include "Dictate_Data.h"
#include "DictationClient.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "PreViewSound.h"
#include "RegItem.h"
#include "SignState.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DictateFacade::Fields;

constexpr int kHighPriorityImage = 2;
constexpr int kLowPriorityImage = 3;
// Equals kLowPriorityImage without conflict, because the sign column and the priority column draw
// from different image lists (see SetupColumns).
constexpr int kNoSignImage = 3;
const QString kShowAllSetting = QStringLiteral("ShowAllDictatesInOverView");
const QString kDescendingSetting = QStringLiteral("SortDictatesDescending");

// Keys under which UpdateButtons asks the computed toolbar state for each button. The work and
// casebook buttons have no tag, as they copy the state of Edit and View.
enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5 };

// The name of the user who created the current row; empty without frame data.
QString CreatorName(const DataSet& rows)
{
    TZVFrameData* frameData = FrameData();
    return frameData ? frameData->GetUserByDataID(rows.FieldByName(QStringLiteral("CreatedBy")).AsInteger()).Name() : QString();
}

} // namespace

// Builds the widgets and connections only. Nothing is fetched here: m_rows and m_tape stay null
// until InitializeFrame, and the methods that can run earlier test for that.
TfrmDictateOverView::TfrmDictateOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmPreViewSound(this))
{
    StartOverview(tr("Dictation"), QStringLiteral("btnAvbryt"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    m_btnNew = AddTextToolButton(toolBar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(toolBar, QStringLiteral("btnView"), tr("&View"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnUse = AddTextToolButton(toolBar, QStringLiteral("btnUse"), QStringLiteral(" "));
    m_btnOpenJournal = AddTextToolButton(toolBar, QStringLiteral("btnOpenJournal"), tr("&Open casebook..."));
    m_btnDelete = AddTextToolButton(toolBar, QStringLiteral("btnDelete"), tr("&Delete"));
    AddSettingsButton(tr("Se&ttings..."));
    // The work button has no caption or status yet. RowSelected supplies both and shows the button
    // once a dictation is selected.
    m_btnUse->setEnabled(false);
    ShowOnToolBar(m_btnUse, false);
    ShowOnToolBar(m_btnOpenJournal, false);

    // BuildOptions also creates the sort buttons, the check box and the casebook type box that
    // FillList and InitializeFrame use, so it has to run before either of them.
    PlaceOverviewList(*m_list, BuildOptions(), m_preview);
    SetupColumns();
    m_list->GetGrid().SetKeyColumn(colDataRowID);

    connect(m_btnNew, &QToolButton::clicked, this, [this] { Run(TModuleCommand::mcNew, TViewState::vsNew, -1); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] {
        if (SelectedRowID() >= 0)
            Run(TModuleCommand::mcEdit, TViewState::vsEdit, SelectedRowID());
    });
    connect(m_btnView, &QToolButton::clicked, this, [this] {
        if (SelectedRowID() >= 0)
            Run(TModuleCommand::mcView, TViewState::vsView, SelectedRowID());
    });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignRows(); }); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DeleteRows(); }); });
    connect(m_btnOpenJournal, &QToolButton::clicked, this, [this] { OpenCasebook(); });
    // The kind of work follows from the status that RowSelected left in the button's "status"
    // property. The list is reloaded afterwards because starting work can change the status and so
    // the group of the row.
    connect(m_btnUse, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            if (SelectedRowID() < 0)
                return;
            Module().StartWork(*this, SelectedRowID(), DictateCodes::WorkKind(m_btnUse->property("status").toString()));
            LoadData();
        });
    });
    // Opening a row shows the dictation only in a casebook. In "My work" the handler does nothing
    // but still returns true, and a group heading is ignored because its row id is -1.
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [this] {
                                          if (!InMyWork() && SelectedRowID() >= 0)
                                              Run(TModuleCommand::mcView, TViewState::vsView, SelectedRowID());
                                          return true;
                                      },
                                  .showPreview = [this] { ReportingFailures([this] { RowSelected(); }); }});
}

TfrmDictateOverView::~TfrmDictateOverView()
{
    // Without a tape InitializeFrame did not get far enough to apply the stored options, so there
    // is nothing to write back. Both remaining steps go through the data module and need it to be
    // there still.
    if (!m_tape || !DataModule())
        return;
    StoreOptions();
    Module().ReleaseTape(m_tape);
}

// The handlers listen to clicked and activated, which Qt emits for user actions and not for
// setChecked or setCurrentIndex. Setting the controls from code therefore does not refill the
// list; the caller has to do that itself.
QWidget* TfrmDictateOverView::BuildOptions()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* sort = new QGroupBox(tr("Sort order"), panel);
    m_rdTimeDec = Named(new QRadioButton(tr("Date descending"), sort), QStringLiteral("rdTimeDec"));
    m_rdTimeInc = Named(new QRadioButton(tr("Date ascending"), sort), QStringLiteral("rdTimeInc"));
    m_rdTimeInc->setChecked(true);
    auto* sortLayout = new QVBoxLayout(sort);
    sortLayout->addWidget(m_rdTimeDec);
    sortLayout->addWidget(m_rdTimeInc);
    auto* selection = new QGroupBox(tr("Selection"), panel);
    m_chkbxShowAll = Named(new QCheckBox(tr("Show completed dictations"), selection), QStringLiteral("chkbxShowAll"));
    (new QVBoxLayout(selection))->addWidget(m_chkbxShowAll);
    m_lblJournaltype = Named(new QLabel(tr("Casebook type:"), panel), QStringLiteral("lblJournaltype"));
    m_comboBox1 = Named(new QComboBox(panel), QStringLiteral("ComboBox1"));
    for (QWidget* control : {static_cast<QWidget*>(sort), static_cast<QWidget*>(selection),
                             static_cast<QWidget*>(m_lblJournaltype), static_cast<QWidget*>(m_comboBox1)})
        layout->addWidget(control);
    layout->addStretch();
    for (QRadioButton* order : {m_rdTimeDec, m_rdTimeInc})
        connect(order, &QRadioButton::clicked, this, [this] { FillList(); });
    connect(m_chkbxShowAll, &QCheckBox::clicked, this, [this] {
        FillList();
        UpdateButtons();
    });
    connect(m_comboBox1, &QComboBox::activated, this, [this](int index) {
        // Entry 0 is "All" and gives an empty filter, which FillList takes as no restriction.
        // Other entries filter by the casebook type's name, not by the id kept as item data, so
        // the names must match those in the dictation rows.
        m_casebookFilter = index <= 0 ? QString() : m_comboBox1->itemText(index);
        FillList();
        UpdateButtons();
    });
    return panel;
}

// Runs in the constructor and again in InitializeFrame, as captions, widths and visibility depend
// on InMyWork(). Repeating it is harmless because it only sets properties and adds no columns
// beyond kColumnCount.
void TfrmDictateOverView::SetupColumns()
{
    m_list->SetColCount(kColumnCount);
    const bool user = InMyWork();
    const std::tuple<int, QString, int> columns[] = {
        {colDate, tr("Date"), 140},
        {colPriority, tr("Priority"), 30},
        {colName, user ? tr("Type") : tr("Template"), 140},
        {colLength, tr("Length"), 60},
        {colCasebookOrInit, user ? tr("Casebook") : tr("Init"), user ? 150 : 30},
        {colPatientOrSign, user ? tr("Patient") : tr("Sign"), user ? 140 : 30},
        {colResponsibleOrVersion, tr("Responsible"), 90},
        {colComment, tr("Comment"), 200},
    };
    for (const auto& [index, caption, width] : columns) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(caption);
        column.SetWidth(width);
        column.SetVisible(true);
    }
    // In a casebook this column stays hidden and carries the version number that signing needs. In
    // "My work" it shows the responsible user, and the version goes to colVersion instead.
    m_list->GetColumn(colResponsibleOrVersion)->SetVisible(user);
    // Columns 8 to 13 hold ids and the version as text. The actions read them back through Cell,
    // so they have to be filled although the user does not see them.
    for (int hidden = colDataRowID; hidden < kColumnCount; ++hidden)
        m_list->GetColumn(hidden)->SetVisible(false);
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->GetColumn(colPriority)->SetImages(ImageModule2().Common_Images16().Icons());
    m_list->GetColumn(colPatientOrSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    // Check boxes let the user mark several rows for signing, deleting and links; RowsToActOn
    // collects them.
    m_list->SetOptions(tgoChecked);
}

TZVDictateData& TfrmDictateOverView::Module() const
{
    return DictateModuleOf(*this);
}

// The order matters: the check box and the sort buttons must have their stored values before
// LoadData, since FillList reads them. The tape must exist before a selected row can be played.
void TfrmDictateOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_lblJournaltype->setVisible(InMyWork());
    m_comboBox1->setVisible(InMyWork());
    SetMessageFlags(kBusDeliverWhilePartyInactive);
    m_tape = Module().Client().Tapes().Add();
    m_tape->SetReadOnly(true);
    SetupColumns();
    m_list->ApplyWorkspaceColors();
    m_chkbxShowAll->setVisible(!InMyWork());
    // Forced off in "My work", where the box is hidden and completed dictations are not listed.
    m_chkbxShowAll->setChecked(!InMyWork() && Module().ReadBoolSetting(kShowAllSetting, false));
    (Module().ReadBoolSetting(kDescendingSetting, false) ? m_rdTimeDec : m_rdTimeInc)->setChecked(true);
    LoadData();
    m_list->SelectFirstRow();
    UpdateButtons();
    if (InMyWork())
        FillCasebookTypes();
    m_list->FitColumns();
}

// Refilling the box puts it back on "All". The filter text is cleared by hand because
// setCurrentIndex does not trigger the handler that normally sets it.
void TfrmDictateOverView::FillCasebookTypes()
{
    const FacadeSession session = Module().Session();
    auto types = FacadeProxy::Call(session, DictateFacade::GetDictationCasebookTypes, session.unitId);
    m_comboBox1->clear();
    m_comboBox1->addItem(tr("All"), 0);
    for (types->First(); !types->Eof(); types->Next())
        m_comboBox1->addItem(types->FieldByName(kName).AsString(), types->FieldByName(kJournalTypeID).AsInteger());
    m_comboBox1->setCurrentIndex(0);
    m_casebookFilter.clear();
}

// Replaces m_rows as a whole, so the cursor position is lost; code that needs the selected record
// has to locate it again, as RowSelected does.
void TfrmDictateOverView::LoadData()
{
    TZVDictateData& module = Module();
    if (InMyWork()) {
        const FacadeSession session = module.Session();
        m_rows = FacadeProxy::Call(session, DictateFacade::GetUnitDictations, session.unitId);
    } else {
        m_rows = module.Facade().GetDataRows();
    }
    FillList();
}

void TfrmDictateOverView::FillList()
{
    if (!m_rows)
        return;
    const TZVFrameBusyScope busy(*this);
    // Both are read before Clear wipes the tree: the id to find the same dictation again, the
    // index as a fallback when it is gone.
    const int selectedId = SelectedRowID();
    const int selectedIndex = m_list->GetSelectedIndex();
    const TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    // The group index is also the status index. The fourth group, index 3, holds the completed
    // dictations and appears only in a casebook with the box checked.
    const int groups = !InMyWork() && m_chkbxShowAll->isChecked() ? 4 : 3;
    m_rows->SetSort(m_rdTimeDec->isChecked() ? QStringLiteral("DataDate DESC") : QStringLiteral("DataDate ASC"));
    m_rows->SetFiltered(true);
    for (int index = 0; index < groups; ++index) {
        const QString status = DictateCodes::StatusCode(index);
        const QString casebook = m_casebookFilter;
        // The data set is walked once for each group with a filter on that group's status. The
        // lambda holds copies of status and casebook, so it does not depend on the loop's local
        // variables.
        m_rows->SetFilter([status, casebook](const Record& record) {
            return record[kStatus].AsString() == status && (casebook.isEmpty() || record[kJournalName].AsString() == casebook);
        });
        TZVTreeListRow* group = m_list->AddRow(0, true, DictateCodes::GroupCaption(index));
        group->SetIsGroup(true);
        // The tag keeps the group index for StoreOptions, which builds the settings key from it.
        group->SetTag(index);
        QFont bold = group->GetFont();
        bold.setBold(true);
        group->SetFont(bold);
        // Index 1 gives "OverviewExpState_User_1" in "My work" and "OverviewExpState_Jrn_1" in a
        // casebook, so the two views remember their groups apart. StoreOptions must build the same
        // key. A group without a stored value starts expanded.
        const QString key =
            QStringLiteral("OverviewExpState_%1%2").arg(InMyWork() ? QStringLiteral("User_") : QStringLiteral("Jrn_")).arg(index);
        group->SetExpanded(Module().ReadBoolSetting(key, true));
        for (m_rows->First(); !m_rows->Eof(); m_rows->Next())
            AddRow(*group);
    }
    // Without this the last group's filter would stay on, and RowSelected could not locate
    // dictations of the other groups.
    m_rows->SetFiltered(false);
    m_rows->First();
    m_list->ExpandMarkedRows();
    // The same dictation is selected again even if it moved to another group. If it is gone, the
    // old position is kept within the list: index 7 with 5 rows left becomes 4. That row may be a
    // group heading, for which SelectedRowID gives -1.
    const int found = selectedId >= 0 ? m_list->FindRow(colDataRowID, QString::number(selectedId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (selectedIndex >= 0 && m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(std::min(selectedIndex, m_list->GetRowCount() - 1));
}

// Copies the current record of m_rows into a new child row, so the caller must have placed the
// cursor on a record. Later actions work from these cells and not from the data set.
void TfrmDictateOverView::AddRow(TZVTreeListRow& group)
{
    DataSet& rows = *m_rows;
    TZVTreeListRow& row = *group.AddChildRow(QString());
    const QDateTime date = rows.FieldByName(QStringLiteral("DataDate")).AsDateTime();
    row.GetCell(colDate)->SetText(DateToShortStr(rows.FieldByName(QStringLiteral("UseTime")).AsBoolean(), date));
    const QString priority = rows.FieldByName(kPriority).AsString();
    // Other values than "H" and "L" leave the cell without an image.
    if (priority == QLatin1StringView("H"))
        row.GetCell(colPriority)->SetImageIndex(kHighPriorityImage);
    else if (priority == QLatin1StringView("L"))
        row.GetCell(colPriority)->SetImageIndex(kLowPriorityImage);
    row.GetCell(colName)->SetText(rows.FieldByName(kName).AsString());
    row.GetCell(colLength)->SetText(DictateCodes::DurationText(rows.FieldByName(kDuration).AsInteger()));
    TZVFrameData* frameData = FrameData();
    const int owner = rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    const int version = rows.FieldByName(QStringLiteral("Version")).AsInteger();
    // The two views share column numbers but not their meaning: colPatientOrSign, for example,
    // holds code number and name in "My work" and a signature image in a casebook. Readers of
    // these cells must test InMyWork() as well.
    if (InMyWork()) {
        row.GetCell(colCasebookOrInit)->SetText(rows.FieldByName(kJournalName).AsString());
        row.GetCell(colPatientOrSign)
            ->SetText(FormatCodeNumber(rows.FieldByName(kCodeNumber).AsString(), rows.FieldByName(kCodeNumberType).AsString(),
                                       rows.FieldByName(kBirthDate).AsDateTime()) +
                      QStringLiteral("  ") + rows.FieldByName(kPatientName).AsString());
        row.GetCell(colResponsibleOrVersion)->SetText(frameData ? frameData->GetUserByDataID(owner).Name() : QString());
        row.GetCell(colVersion)->SetText(QString::number(version));
    } else {
        row.GetCell(colCasebookOrInit)->SetText(frameData ? frameData->GetUserByDataID(owner).Initial() : QString());
        const int sign = GetSignStateImageIndex(version, rows.FieldByName(QStringLiteral("FirstSignedVersion")).AsInteger(),
                                                rows.FieldByName(QStringLiteral("SignedBy")).AsInteger(), false);
        if (sign != kNoSignImage)
            row.GetCell(colPatientOrSign)->SetImageIndex(sign);
        row.GetCell(colResponsibleOrVersion)->SetText(QString::number(version));
    }
    QString comment = rows.FieldByName(kComment).AsString();
    // Puts the comment on one line. Removing the carriage returns first makes "a\r\nb" become "a
    // b" with a single space.
    comment.remove(u'\r');
    row.GetCell(colComment)->SetText(comment.replace(u'\n', u' '));
    row.GetCell(colDataRowID)->SetText(rows.FieldByName(QStringLiteral("DataRowID")).AsString());
    row.GetCell(colJournalTypeID)->SetText(rows.FieldByName(QStringLiteral("JournalTypeID")).AsString());
    row.GetCell(colOwnedBy)->SetText(QString::number(owner));
    row.GetCell(colRecordingID)->SetText(rows.FieldByName(kRecordingID).AsString());
    row.GetCell(colPatientID)->SetText(rows.FieldByName(QStringLiteral("PatientID")).AsString());
}

// Gives an empty string for a missing row or cell, so callers that convert the text to a number
// get 0.
QString TfrmDictateOverView::Cell(const TZVTreeListRow* row, int column) const
{
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

// Returns -1 when no dictation is selected, which includes a group heading. Callers test for a
// negative value before they act.
int TfrmDictateOverView::SelectedRowID() const
{
    const TZVTreeListRow* row = m_list->GetRow(m_list->GetSelectedIndex());
    if (!row || row->GetIsGroup() || Cell(row, colDataRowID).isEmpty())
        return -1;
    return Cell(row, colDataRowID).toInt();
}

// Reads the column where AddRow put the version for this view. Gives 0 without a row, so check
// SelectedRowID first.
int TfrmDictateOverView::SelectedVersion() const
{
    const TZVTreeListRow* row = m_list->GetRow(m_list->GetSelectedIndex());
    return Cell(row, InMyWork() ? colVersion : colResponsibleOrVersion).toInt();
}

// Needs to run after each change of selection, rows or rights, since the buttons do not follow
// these by themselves.
void TfrmDictateOverView::UpdateButtons()
{
    const TZVTreeListRow* row = m_list->GetRow(m_list->GetSelectedIndex());
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = TModuleID::miDictate;
    const bool hasRows = m_rows && !m_rows->IsEmpty();
    // Without a party the rights do not hold editing back; with one, its AllowEdit must agree too.
    input.canEdit = hasRows && row && row->GetEnabled() && (!Party() || Party()->AllowEdit());
    input.rowId = hasRows ? SelectedRowID() : -1;
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    const auto apply = [&state](QToolButton* button, int tag) {
        // A tag for which the state has no answer leaves the button as it was.
        button->setEnabled(state.Enabled(tag).value_or(button->isEnabled()));
    };
    apply(m_btnNew, tagNew);
    apply(m_btnEdit, tagEdit);
    apply(m_btnView, tagView);
    apply(m_btnSign, tagSign);
    apply(m_btnDelete, tagDelete);
    // Edit and View are hidden in "My work", but their states are still computed there because the
    // work and casebook buttons copy them. These lines must therefore follow the apply calls.
    m_btnUse->setEnabled(m_btnEdit->isEnabled());
    const bool user = InMyWork();
    ShowOnToolBar(m_btnOpenJournal, user);
    m_btnOpenJournal->setEnabled(m_btnView->isEnabled());
    ShowOnToolBar(m_btnEdit, !user);
    ShowOnToolBar(m_btnNew, !user);
    ShowOnToolBar(m_btnView, !user);
    SetCanCopyLink(hasRows && SelectedRowID() > 0);
}

void TfrmDictateOverView::RowSelected()
{
    const int id = SelectedRowID();
    // Locate does more than test: it makes the selected dictation the current record for
    // everything below, including PlaySelected.
    if (id < 0 || !m_rows || !m_rows->Locate(QStringLiteral("DataRowID"), id)) {
        m_preview->Clear();
        // Stops playback only if the active tape is this overview's own, so that a tape in use
        // elsewhere goes on.
        if (Module().ActiveTape() == m_tape)
            Module().StopTape(m_tape);
        UpdateButtons();
        return;
    }
    // A minimized preview is not filled.
    if (!PreViewSlide()->IsMiniMized())
        m_preview->ShowRow(*m_rows, CreatorName(*m_rows));
    const QString status = m_rows->FieldByName(kStatus).AsString();
    m_btnUse->setText(DictateCodes::WorkButtonCaption(status));
    m_btnUse->setProperty("status", status);
    // Index 3 is the completed status, for which there is no work left to start.
    ShowOnToolBar(m_btnUse, DictateCodes::StatusIndex(status) != 3);
    PlaySelected();
    UpdateButtons();
}

// Expects m_rows to stand on the selected dictation, as RowSelected arranges.
void TfrmDictateOverView::PlaySelected()
{
    TZVDictateData& module = Module();
    TzvDictationClient& client = module.Client();
    const QString recording = m_rows->FieldByName(kRecordingID).AsString();
    const TzvDictationTape* current = client.Tapes().Current();
    // A current tape that is not read-only may be recording and is left alone. If the current tape
    // already has this recording's key, selecting the row again does not restart it.
    if (current && (!current->ReadOnly() || current->Key() == recording))
        return;
    client.CloseTape();
    // Audio is loaded only when the tape holds another recording. The key is set after the
    // loading, so a load that throws does not reach the line that marks the tape as holding the
    // new recording.
    if (m_tape->Key() != recording) {
        module.LoadTapeAudio(*m_rows, m_tape);
        m_tape->SetDuration(m_rows->FieldByName(kDuration).AsInteger());
        m_tape->SetKey(recording);
    }
    if (client.OpenTape(m_tape))
        module.SetActiveTape(m_tape);
}

// Returns the checked dictations only, without group headings. An empty result makes the callers
// fall back on the selected row.
QList<const TZVTreeListRow*> TfrmDictateOverView::RowsToActOn() const
{
    QList<const TZVTreeListRow*> rows;
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_list->GetRow(index);
        if (row->GetChecked() && !row->GetIsGroup())
            rows << row;
    }
    return rows;
}

void TfrmDictateOverView::Run(TModuleCommand command, TViewState viewState, int dataRowId)
{
    TZVOpenModuleCommand text;
    text.SetModuleID(DictateFacade::kDictateModuleID);
    text.SetCommand(command);
    text.ParamCommand().SetViewState(viewState);
    // A negative id means no row, as for a new dictation, and is left out of the command.
    if (dataRowId >= 0)
        text.ParamCommand().SetDataRowID(dataRowId);
    ExecuteCommand(this, text.ToString());
}

// Takes casebook type and patient from the hidden cells of the selected row, so it needs no access
// to the data set.
void TfrmDictateOverView::OpenCasebook()
{
    const TZVTreeListRow* row = m_list->GetRow(m_list->GetSelectedIndex());
    if (SelectedRowID() < 0)
        return;
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(Cell(row, colJournalTypeID).toInt());
    command.Journal().SetPatientID(Cell(row, colPatientID).toInt());
    command.Journal().SetShowPopUps(true);
    command.Journal().SetRunDefaultMacro(true);
    ExecuteCommand(this, command.ToString());
}

// Checked rows go before the selection: the selected row is signed only when nothing is checked.
// Each row is signed with the version shown when the list was filled, and each signing is
// announced on its own.
void TfrmDictateOverView::SignRows()
{
    const TZVDRFacade& facade = Module().Facade();
    const QList<const TZVTreeListRow*> checked = RowsToActOn();
    const int versionColumn = InMyWork() ? colVersion : colResponsibleOrVersion;
    if (checked.isEmpty() && SelectedRowID() >= 0) {
        facade.SignDataRow(SelectedRowID(), SelectedVersion());
        PostDataRowSigned(SelectedRowID());
    }
    for (const TZVTreeListRow* row : checked) {
        facade.SignDataRow(Cell(row, colDataRowID).toInt(), Cell(row, versionColumn).toInt());
        PostDataRowSigned(Cell(row, colDataRowID).toInt());
    }
    LoadData();
    UpdateButtons();
}

void TfrmDictateOverView::DeleteRows()
{
    QList<int> ids;
    // Only the ids are kept, so the deletion does not depend on the tree rows. With three rows
    // checked the question names 3; with none checked the selected row is used and the question is
    // worded for one.
    for (const TZVTreeListRow* row : RowsToActOn())
        ids << Cell(row, colDataRowID).toInt();
    QString question = tr("Do you want to delete %1 registrations?").arg(ids.size());
    if (ids.isEmpty()) {
        if (SelectedRowID() < 0)
            return;
        ids << SelectedRowID();
        question = tr("Do you want to delete selected registration?");
    }
    // Cancel is the default button, so a hasty Enter deletes nothing.
    if (MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
        return;
    for (const int id : std::as_const(ids)) {
        Module().Facade().DeleteDataRow(id);
        PostDataRowDeleted(id);
    }
    LoadData();
    UpdateButtons();
    // The deleted dictation may still be in the preview and on the tape; this moves both to the
    // row now selected, or clears them.
    RowSelected();
}

void TfrmDictateOverView::StoreOptions()
{
    TZVFrameData* frameData = FrameData();
    if (!frameData || !frameData->Settings())
        return;
    TZVDictateData& module = Module();
    // In "My work" the box is hidden and forced off, so writing it would overwrite the choice made
    // in a casebook.
    if (!InMyWork())
        module.WriteBoolSetting(kShowAllSetting, m_chkbxShowAll->isChecked());
    module.WriteBoolSetting(kDescendingSetting, m_rdTimeDec->isChecked());
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_list->GetRow(index);
        // Groups without dictations are skipped and keep their earlier stored state.
        if (row->GetIsGroup() && row->GetChildCount() > 0)
            module.WriteBoolSetting(QStringLiteral("OverviewExpState_%1%2")
                                        .arg(InMyWork() ? QStringLiteral("User_") : QStringLiteral("Jrn_"))
                                        .arg(row->GetTag()),
                                    row->GetExpanded());
    }
}

// Adds links for the checked dictations, or for the selected one if none is checked, after those
// of the base class.
void TfrmDictateOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    QList<const TZVTreeListRow*> rows = RowsToActOn();
    if (rows.isEmpty() && SelectedRowID() >= 0)
        rows << m_list->GetRow(m_list->GetSelectedIndex());
    for (const TZVTreeListRow* row : std::as_const(rows)) {
        TZVDataRowLink& link = links.AddLink();
        link.DataRowID = Cell(row, colDataRowID).toInt();
        link.JournalTypeID = Cell(row, colJournalTypeID).toInt();
        link.PatientID = Cell(row, colPatientID).toInt();
    }
}

void TfrmDictateOverView::Print()
{
    if (m_rows)
        Module().PrintDictations(InMyWork() ? kDictateListUserReport : kDictateListCasebookReport, *m_rows, false);
}

void TfrmDictateOverView::FrameEntered()
{
    TZVSlideFrame::FrameEntered();
    // The frame can be entered before InitializeFrame has added the tape, and PlaySelected cannot
    // work without it.
    if (m_tape)
        ReportingFailures([this] { RowSelected(); });
}

void TfrmDictateOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    LoadData();
}

// Reloads the whole list whichever row changed, but only for messages from the dictation module.
// The signed, deleted and added handlers all end here.
void TfrmDictateOverView::DoDataRowChanged(TModuleID senderModuleID, int)
{
    if (senderModuleID == TModuleID::miDictate)
        LoadData();
}

void TfrmDictateOverView::DoDataRowSigned(TModuleID senderModuleID, int dataRowID)
{
    DoDataRowChanged(senderModuleID, dataRowID);
}

void TfrmDictateOverView::DoDataRowDeleted(TModuleID senderModuleID, int dataRowID)
{
    DoDataRowChanged(senderModuleID, dataRowID);
}

void TfrmDictateOverView::DoDataRowAdded(TModuleID senderModuleID, int dataRowID)
{
    DoDataRowChanged(senderModuleID, dataRowID);
}

void TfrmDictateOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // The rights in the party decide which buttons are enabled, so they are computed again.
    UpdateButtons();
}

} // namespace qor
