/*
 * Lists health issues on tracking, lets the user narrow and sort them, and previews, opens, signs
 * and prints the rows chosen. Fill is the centre: it reads the selection boxes, fetches the
 * tracking rows, sorts and filters them and rebuilds the list, and the option handlers and bus
 * messages lead back to it. The frame works in one of two modes, set once in InitializeFrame: with
 * schools, a school year and a school must be chosen before anything is listed, and without them
 * the rows appear at once. Ids needed by the commands travel in list columns and are read back
 * from the line acted on.
 */
#include "HealthIssueTracking_OverView.h"

#include "AdminHealthIssuesFacade.h"
#include "BusFlags.h"
#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HealthIssueFacade.h"
#include "HealthIssueRows.h"
#include "HealthIssuesSettings.h"
#include "HealthIssues_Data.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "OverviewRows.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "TreeListSearch.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace HealthIssueFacade::Fields;
namespace Registers = AdminHealthIssuesFacade::Fields;

// Data of the "Show All" entries for registers and issues. The code recognises those entries by
// their position, index 0, and not by this value.
constexpr int kShowAll = -1;
// Zero, because the tracking filter takes a class id of 0 to mean any class.
constexpr int kAllClasses = 0;
// Changed, signed, added and deleted rows of other module ids reach the list, also while "My work"
// is not the party shown; senders other than journal modules are ignored.
constexpr TBusFlags kTrackingMessageFlags = kBusAcceptOtherSigned | kBusAcceptOtherChanged | kBusAcceptOtherAdded |
                                            kBusAcceptOtherDeleted | kBusDeliverWhilePartyInactive | kBusIgnoreNonJournalSenders;

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// Nothing chosen gives 0, which the tracking filter reads as "any".
int SelectedId(const QComboBox& box)
{
    return box.currentIndex() < 0 ? 0 : box.currentData().toInt();
}

// An id that is not in the box gives index -1 and so leaves nothing chosen, which RestoreDefaults
// checks for. The activated signal is not emitted for changes made by code, so callers must run
// the matching handler themselves.
void SelectById(QComboBox& box, int id)
{
    box.setCurrentIndex(box.findData(id));
}

// A drop-down list that narrows to the slide panel's room beside its caption, whatever its texts.
QComboBox* NarrowBox(QWidget* parent, const QString& name)
{
    constexpr int kShownCharacters = 3;
    auto* box = Named(new QComboBox(parent), name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(kShownCharacters);
    return box;
}

// The module's settings item in the session's settings tree, made when missing.
TRegItem* ModuleSettings()
{
    TRegItem* root = SessionFrameData().Settings();
    bool create = true;
    return root ? root->FindOrAdd(QStringLiteral("dbUser\\Module\\miHealthIssue"), create) : nullptr;
}

} // namespace

TfrmHealthIssueTrackingOverView::TfrmHealthIssueTrackingOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList, QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich(), QStringLiteral("PreView")))
{
    StartOverview(tr("Health issue tracking"), QStringLiteral("btnAvbryt"));
    SetHelpContext(this, kHelpContext);
    SetModuleId(TModuleID::miHealthIssue);
    SetCanPrint(true);
    SetCanRefresh(true);
    SetCanPasteLink(true);
    SetMessageFlags(kTrackingMessageFlags);
    const struct {
        const char* name;
        QString caption;
        void (TfrmHealthIssueTrackingOverView::*click)();
    } buttons[] = {{"btnView", tr("&View"), &TfrmHealthIssueTrackingOverView::btnViewClick},
                   {"btnSign", tr("Si&gn"), &TfrmHealthIssueTrackingOverView::btnSignClick},
                   {"btnOpen", tr("&Open casebook..."), &TfrmHealthIssueTrackingOverView::btnOpenClick}};
    // UpdateButtons finds these buttons by the same object names, so a renamed button must be
    // changed in both places.
    for (const auto& button : buttons)
        connect(AddTextToolButton(*ToolBar(), QString::fromLatin1(button.name), button.caption), &QToolButton::clicked, this,
                button.click);
    // The direct connection stores the defaults inside the click itself, before control returns to
    // the event loop. The destructor stores them too, for frames that go away without this button.
    if (QToolButton* close = ToolBar()->findChild<QToolButton*>(QStringLiteral("btnAvbryt")))
        connect(close, &QToolButton::clicked, this, &TfrmHealthIssueTrackingOverView::StoreDefaults, Qt::DirectConnection);
    SetupColumns();
    PlaceOverviewList(*m_list, CreateOptions(), m_preview);
    // The text of a jump in the preview is a command, run in the same way as those of the View and
    // Open buttons.
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& text, int) { ExecuteCommand(this, text); });
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [this] {
                                          btnViewClick();
                                          return true;
                                      },
                                  .showPreview = [this] { ShowPreview(); },
                                  .selection = TPreviewSelection::PauseWhileMinimised});
}

TfrmHealthIssueTrackingOverView::~TfrmHealthIssueTrackingOverView()
{
    StoreDefaults();
}

// An entry's position here is its column number, and cells are written and read through the col
// constants. Inserting or moving an entry means changing those constants as well.
void TfrmHealthIssueTrackingOverView::SetupColumns()
{
    m_list->SetColumns({{tr("Date"), 80},
                        {tr("Person ID"), 100},
                        {tr("Class"), 50},
                        {tr("Name"), 100},
                        {tr("Register"), 80},
                        {tr("Health issue"), 100},
                        {tr("Debut"), 80},
                        {tr("Init"), 30},
                        {tr("Sign"), 30},
                        {QString(), 0, false},
                        {tr("Comment"), 100},
                        {QString(), 70, false},
                        {QString(), 70, false},
                        {tr("DatarowID"), 70, false},
                        {QString(), 0, false},
                        {QString(), 0, false},
                        {QString(), 0, false}});
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
    // Rows are identified by data row id, which Fill uses to find the selected row again after a
    // rebuild.
    m_list->GetGrid().SetKeyColumn(colDataRowID);
    new TTreeListSearch(*m_list, colName);
}

QWidget* TfrmHealthIssueTrackingOverView::CreateOptions()
{
    auto* options = new QWidget;
    auto* layout = new QVBoxLayout(options);
    layout->addWidget(new QLabel(tr("Selection"), options));
    // The school controls share one parent widget so that InitializeFrame can show or hide them
    // with a single call.
    m_schoolBox = new QWidget(options);
    auto* school = new QFormLayout(m_schoolBox);
    school->setContentsMargins(0, 0, 0, 0);
    m_schoolYears = NarrowBox(m_schoolBox, QStringLiteral("cboSchoolYear"));
    m_schools = NarrowBox(m_schoolBox, QStringLiteral("cboSchool"));
    m_classes = NarrowBox(m_schoolBox, QStringLiteral("cboClass"));
    school->addRow(tr("School &year:"), m_schoolYears);
    school->addRow(tr("&School:"), m_schools);
    school->addRow(tr("&Class:"), m_classes);
    school->addRow(new QLabel(tr("Health issue sort"), m_schoolBox));
    layout->addWidget(m_schoolBox);
    auto* issues = new QFormLayout;
    m_registers = NarrowBox(options, QStringLiteral("cmbRegister"));
    m_issues = NarrowBox(options, QStringLiteral("cmbHealthIssue"));
    issues->addRow(tr("Register:"), m_registers);
    issues->addRow(tr("Health issue:"), m_issues);
    layout->addLayout(issues);
    layout->addWidget(new QLabel(tr("Sort order"), options));
    // The position in this table is the sort number: it must agree with the sort constants and
    // with the orders listed in Order.
    const std::pair<const char*, QString> sorts[kSortCount] = {{"rdoDescending", tr("Date descending")},
                                                               {"rdoAscending", tr("Date ascending")},
                                                               {"rdoName", tr("Name")},
                                                               {"rdoBirth", tr("Person ID")},
                                                               {"rdoClass", tr("Class")}};
    for (int i = 0; i < kSortCount; ++i) {
        m_sort[i] = Named(new QRadioButton(sorts[i].second, options), QString::fromLatin1(sorts[i].first));
        layout->addWidget(m_sort[i]);
        // Connected to clicked, which setChecked does not emit, so checking the default below does
        // not start a fill before the frame is initialised.
        connect(m_sort[i], &QRadioButton::clicked, this, [this] {
            Fill();
            m_list->setFocus();
            UpdateButtons();
        });
    }
    m_sort[sortDescending]->setChecked(true);
    layout->addWidget(new QLabel(tr("Health issue count"), options));
    m_count = Named(new QLabel(QStringLiteral("0"), options), QStringLiteral("lblCount"));
    layout->addWidget(m_count);
    layout->addStretch();
    // The activated signal comes only from a choice by the user. Filling the boxes or restoring
    // the defaults in code therefore does not run these handlers.
    connect(m_schoolYears, &QComboBox::activated, this, &TfrmHealthIssueTrackingOverView::SchoolYearChanged);
    connect(m_schools, &QComboBox::activated, this, &TfrmHealthIssueTrackingOverView::SchoolChanged);
    connect(m_classes, &QComboBox::activated, this, &TfrmHealthIssueTrackingOverView::ClassChanged);
    connect(m_registers, &QComboBox::activated, this, &TfrmHealthIssueTrackingOverView::RegisterChanged);
    connect(m_issues, &QComboBox::activated, this, [this] {
        // The previewed row may not belong to the newly chosen issue, so the preview is emptied
        // before the list is rebuilt.
        m_preview->Clear();
        Fill();
        UpdateButtons();
    });
    return options;
}

// Sets the mode, fills the boxes and makes the first list. The registers come before LoadIssues,
// which reads the chosen register, and before RestoreDefaults, whose fill reads both boxes through
// Filter.
void TfrmHealthIssueTrackingOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    TZVHealthIssuesData& module = HealthIssuesModuleOf(*this);
    m_schoolRows = module.Schools();
    // Decided by the rows the module returns: a single school, active or not, is enough for school
    // mode.
    m_schoolMode = !m_schoolRows->IsEmpty();
    m_schoolBox->setVisible(m_schoolMode);
    m_sort[sortClass]->setVisible(m_schoolMode);
    m_list->GetColumn(colClass)->SetVisible(m_schoolMode);
    // RegisterChanged returns at once while this is set, so it has to be reset before the call
    // further down that makes the first list without schools.
    m_initializing = true;
    m_list->ApplyWorkspaceColors();
    if (m_schoolMode)
        FillSchoolBoxes();
    FillRegisters();
    LoadIssues();
    // With schools, the first list comes from the stored defaults. If the year or the school
    // cannot be restored, the list stays empty until the user chooses.
    if (m_schoolMode)
        RestoreDefaults();
    m_initializing = false;
    if (!m_schoolMode)
        RegisterChanged();
    m_list->SelectFirstRow();
    UpdateButtons();
    m_list->FitColumns();
}

void TfrmHealthIssueTrackingOverView::FillSchoolBoxes()
{
    // Only active schools are offered, so a stored default school that has since become inactive
    // is not restored.
    for (m_schoolRows->First(); !m_schoolRows->Eof(); m_schoolRows->Next())
        if (m_schoolRows->FieldByName(kActive).AsBoolean())
            m_schools->addItem(Text(*m_schoolRows, kName), m_schoolRows->FieldByName(kAddressID).AsInteger());
    const std::unique_ptr<DataSet> years = HealthIssuesModuleOf(*this).SchoolYears();
    for (years->First(); !years->Eof(); years->Next())
        m_schoolYears->addItem(Text(*years, kName), years->FieldByName(kSchoolYearId).AsInteger());
    // A combo box selects its first entry when it is filled from empty. Both are set back to -1,
    // since Fill takes any index from 0 up as a choice made by the user.
    m_schools->setCurrentIndex(-1);
    m_schoolYears->setCurrentIndex(-1);
}

void TfrmHealthIssueTrackingOverView::FillRegisters()
{
    // Must stay the first entry: LoadIssues and Filter take every index above 0 as a specific
    // register.
    m_registers->addItem(tr("Show All"), kShowAll);
    const std::unique_ptr<DataSet> registers = HealthIssuesModuleOf(*this).Registers();
    for (registers->First(); !registers->Eof(); registers->Next())
        m_registers->addItem(Text(*registers, Registers::kName),
                             registers->FieldByName(Registers::kHealthIssuesListID).AsInteger());
    m_registers->setCurrentIndex(0);
}

// The chosen register's active issues after "Show All"; the box is off while every register shows.
void TfrmHealthIssueTrackingOverView::LoadIssues()
{
    m_issues->clear();
    const bool one = m_registers->currentIndex() > 0;
    m_issues->setEnabled(one);
    if (!one)
        return;
    m_issues->addItem(tr("Show All"), kShowAll);
    const std::unique_ptr<DataSet> items = HealthIssuesModuleOf(*this).RegisterItems(m_registers->currentData().toInt());
    for (items->First(); !items->Eof(); items->Next())
        if (items->FieldByName(Registers::kActive).AsBoolean())
            m_issues->addItem(Text(*items, Registers::kName), items->FieldByName(Registers::kHealthIssuesItemId).AsInteger());
    m_issues->setCurrentIndex(0);
}

// Restores year, school and class in that order and stops at the first one no longer offered. A
// year without its school stays chosen, but nothing is listed.
void TfrmHealthIssueTrackingOverView::RestoreDefaults()
{
    TRegItem* item = ModuleSettings();
    if (!item)
        return;
    const TZVHealthIssueSettings settings(item);
    SelectById(*m_schoolYears, settings.DefaultSchoolYear());
    if (m_schoolYears->currentIndex() < 0)
        return;
    SelectById(*m_schools, settings.DefaultSchool());
    if (m_schools->currentIndex() < 0)
        return;
    // Loads the classes of the restored school, so it must run before the class is selected. It
    // also fills the list for all classes, which is what remains if the stored class is gone; a
    // stored class of 0 finds the "Show All" entry.
    SchoolChanged();
    SelectById(*m_classes, settings.DefaultClass());
    if (m_classes->currentIndex() >= 0)
        ClassChanged();
}

// Runs from the close button and again from the destructor; the flag lets only the first call
// write. Without schools, three zeros are stored.
void TfrmHealthIssueTrackingOverView::StoreDefaults()
{
    if (m_defaultsStored)
        return;
    // Set before the settings are looked up, so a missing settings item is not tried again.
    m_defaultsStored = true;
    TRegItem* item = ModuleSettings();
    if (!item)
        return;
    TZVHealthIssueSettings settings(item);
    settings.SetDefaults(m_schoolMode ? m_schoolYearId : 0, m_schoolMode ? m_schoolId : 0, m_schoolMode ? m_classId : 0);
}

// A new year drops the school, and with it the classes and the list, until a school is chosen
// again. The count is reset by hand because Fill, which normally sets it, is not called here.
void TfrmHealthIssueTrackingOverView::SchoolYearChanged()
{
    m_schools->setCurrentIndex(-1);
    m_classes->clear();
    m_list->Clear();
    m_count->setText(QStringLiteral("0"));
    m_schoolYearId = SelectedId(*m_schoolYears);
    UpdateButtons();
}

// The classes of the school in the chosen year, after "Show All", which is chosen.
void TfrmHealthIssueTrackingOverView::SchoolChanged()
{
    m_classes->clear();
    m_list->Clear();
    m_schoolId = SelectedId(*m_schools);
    // With either box unchosen the class box stays empty, and the fill started by ClassChanged
    // ends with an empty list.
    if (m_schoolYears->currentIndex() >= 0 && m_schools->currentIndex() >= 0) {
        m_classes->addItem(tr("Show All"), kAllClasses);
        const std::unique_ptr<DataSet> classes = HealthIssuesModuleOf(*this).Classes(SelectedId(*m_schoolYears), m_schoolId);
        for (classes->First(); !classes->Eof(); classes->Next())
            m_classes->addItem(Text(*classes, kName), classes->FieldByName(kSchoolClassId).AsInteger());
        m_classes->setCurrentIndex(0);
    }
    ClassChanged();
}

void TfrmHealthIssueTrackingOverView::ClassChanged()
{
    Fill();
    m_list->FitColumns();
    UpdateButtons();
}

void TfrmHealthIssueTrackingOverView::RegisterChanged()
{
    if (m_initializing)
        return;
    // Before Fill, which reads the issue box through Filter: the old register's issue would
    // otherwise still narrow the new list.
    LoadIssues();
    Fill();
    UpdateButtons();
}

// The school ids come from the members Fill last set, not from the boxes. Print uses the same
// filter, so a printed list follows the selection behind the list on screen. Register and issue
// are matched by name: a register "Allergies" with its issue box at "Show All" sets registerName
// alone.
TTrackingFilter TfrmHealthIssueTrackingOverView::Filter() const
{
    TTrackingFilter filter;
    if (m_schoolMode)
        filter = {.classId = m_classId, .schoolYearId = m_schoolYearId, .schoolId = m_schoolId};
    if (m_registers->currentIndex() > 0) {
        filter.registerName = m_registers->currentText();
        if (m_issues->currentIndex() > 0)
            filter.issueName = m_issues->currentText();
    }
    return filter;
}

QString TfrmHealthIssueTrackingOverView::Order() const
{
    static const QString orders[kSortCount] = {QStringLiteral("DataDate DESC"), QStringLiteral("DataDate ASC"),
                                               QStringLiteral("PatientName ASC"), QStringLiteral("CodeNumber ASC"),
                                               QStringLiteral("ClassName ASC")};
    // The class order counts only with schools. Without them it is passed over and the result
    // falls back to newest date first.
    for (int i = 0; i < kSortCount; ++i)
        if (m_sort[i]->isChecked() && (i != sortClass || m_schoolMode))
            return orders[i];
    return orders[sortDescending];
}

// Without schools the selection is kept; with schools the list needs a school year and a school.
void TfrmHealthIssueTrackingOverView::Fill()
{
    const TZVFrameBusyScope busy(*this);
    // The selected id and index must be read before Clear removes the rows they refer to.
    const int selectedId = SelectedRowID();
    const int selectedIndex = m_list->GetSelectedIndex();
    m_list->BeginUpdate();
    m_list->Clear();
    // Runs on every way out, including the early returns below, so each BeginUpdate gets its
    // EndUpdate and the count always matches the rows listed.
    const auto finish = qScopeGuard([this] {
        m_list->EndUpdate();
        // The person id shows whole (the list widens its first column, the date, itself).
        m_list->WidenColumnsToContent({colPersonID});
        m_count->setText(QString::number(m_list->GetRowCount()));
    });
    if (m_schoolMode) {
        // Reset first, so that an incomplete choice leaves all three at 0 instead of the ids of
        // the previous list.
        m_classId = m_schoolYearId = m_schoolId = 0;
        if (m_schools->currentIndex() < 0 || m_schoolYears->currentIndex() < 0)
            return;
        m_schoolId = SelectedId(*m_schools);
        m_schoolYearId = SelectedId(*m_schoolYears);
        // A box holding just "Show All", or nothing, means all classes. A class box with no
        // current entry also ends as 0 through SelectedId.
        m_classId = m_classes->count() > 1 ? SelectedId(*m_classes) : kAllClasses;
    }
    const std::unique_ptr<DataSet> rows = HealthIssuesModuleOf(*this).TrackingRows();
    // Sorted before the walk, because lines are added in the order the rows are read.
    rows->SetSort(Order());
    const TTrackingFilter filter = Filter();
    for (rows->First(); !rows->Eof(); rows->Next())
        if (filter.Matches(*rows))
            AddLine(*rows);
    if (m_schoolMode)
        return;
    // The same row is looked for first, wherever the new order put it. If it is gone, its old
    // place is used, held within the list: index 5 with five rows left selects index 4.
    const int found = selectedId >= 0 ? m_list->FindRow(colDataRowID, QString::number(selectedId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (m_list->GetRowCount() > 0 && selectedIndex >= 0)
        m_list->SetSelectedIndex(std::min(selectedIndex, m_list->GetRowCount() - 1));
}

// The date becomes the first cell through AddRow, and the other cells are set by column.
void TfrmHealthIssueTrackingOverView::AddLine(const DataSet& row)
{
    TZVTreeListRow& line = *m_list->AddRow(0, false, ShortDateOf(row, QStringLiteral("DataDate")));
    SetCellText(line, colPersonID,
                FormatCodeNumber(Text(row, kCodeNumber), Text(row, kCodeNumberType), row.FieldByName(kBirthDate).AsDateTime()));
    if (m_schoolMode)
        SetCellText(line, colClass, Text(row, kClassName));
    SetCellText(line, colName, Text(row, kPatientName));
    SetCellText(line, colRegister, Text(row, kListName));
    SetCellText(line, colIssue, Text(row, kName));
    SetCellText(line, colDebut, Text(row, kStartDate));
    SetCellText(line, colInit, InitialsOfUser(row.FieldByName(QStringLiteral("OwnedBy")).AsInteger()));
    SetSignStateCell(line, colSign, row);
    // Line breaks become spaces so that a comment of several lines reads as one line in its cell.
    SetCellText(line, colComment, Text(row, kComment).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    // These cells carry the numbers the commands need later: the version for signing, the patient
    // and journal type for opening and links, and the data row id for identifying the line.
    const std::pair<Column, const char*> numbers[] = {
        {colVersion, "Version"}, {colJournalTypeID, "JournalTypeID"}, {colPatientID, "PatientID"}, {colDataRowID, "DataRowID"}};
    for (const auto& [column, field] : numbers)
        SetCellText(line, column, Text(row, QString::fromLatin1(field)));
}

int TfrmHealthIssueTrackingOverView::SelectedRowID() const
{
    return FocusedDataRowID(*m_list, colDataRowID);
}

// Reads the selected line, so callers first make sure through SelectedRowID that there is one. A
// cell that holds no number gives 0.
int TfrmHealthIssueTrackingOverView::SelectedNumber(int column) const
{
    return CellText(m_list->GetRow(m_list->GetSelectedIndex()), column).toInt();
}

// Has to run after each change of the list or its selection. A negative row id means no row is
// selected, which disables the three buttons and copying a link.
void TfrmHealthIssueTrackingOverView::UpdateButtons()
{
    const bool selected = SelectedRowID() >= 0;
    for (const char* name : {"btnView", "btnSign", "btnOpen"})
        if (QToolButton* button = ToolBar()->findChild<QToolButton*>(QString::fromLatin1(name)))
            button->setEnabled(selected);
    SetCanCopyLink(selected);
}

void TfrmHealthIssueTrackingOverView::ShowPreview()
{
    const int id = SelectedRowID();
    // A minimised preview is cleared and not filled, which saves loading a row nobody sees.
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        return;
    }
    const TZVFrameBusyScope busy(*this);
    HealthIssuesModuleOf(*this).FillPreview(*m_preview, id, -1);
}

// The issue in its casebook, opened without pop-ups.
void TfrmHealthIssueTrackingOverView::btnViewClick()
{
    const int id = SelectedRowID();
    if (id < 0)
        return;
    // The command is built as a macro and passed on as text, with the journal part naming the
    // casebook and the module part the issue to show in it.
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(SelectedNumber(colJournalTypeID));
    macro.Journal().SetPatientID(SelectedNumber(colPatientID));
    macro.Journal().SetShowPopUps(false);
    macro.Module().SetModuleID(ModuleIDToInt(TModuleID::miHealthIssue));
    macro.Module().SetCommand(TModuleCommand::mcView);
    macro.Module().ParamCommand().SetViewState(TViewState::vsView);
    macro.Module().ParamCommand().SetDataRowID(id);
    ExecuteCommand(this, macro.ToString());
}

// The patient's casebook of any journal type, with its pop-ups.
void TfrmHealthIssueTrackingOverView::btnOpenClick()
{
    if (SelectedRowID() < 0)
        return;
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(-1);
    macro.Journal().SetPatientID(SelectedNumber(colPatientID));
    macro.Journal().SetShowPopUps(true);
    ExecuteCommand(this, macro.ToString());
}

void TfrmHealthIssueTrackingOverView::btnSignClick()
{
    const QList<const TZVTreeListRow*> lines = RowsToActOn(*m_list, colDataRowID);
    if (lines.isEmpty())
        return;
    const TZVDRFacade& facade = HealthIssuesModuleOf(*this).Facade();
    for (const TZVTreeListRow* line : lines) {
        const int id = CellText(line, colDataRowID).toInt();
        // The version sent is the one read when the list was filled, not a fresh one.
        facade.SignDataRow(id, CellText(line, colVersion).toInt());
        // Tells the other frames about each signed row.
        PostDataRowSigned(id);
    }
    // After the loop, because Fill clears the list that the line pointers refer to.
    RefreshData();
}

// With no rows checked, prints one list report of the rows matching the current filter, fetched
// anew. With rows checked, prints a card for each of them instead.
void TfrmHealthIssueTrackingOverView::Print()
{
    TZVHealthIssuesData& module = HealthIssuesModuleOf(*this);
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, colDataRowID);
    if (checked.isEmpty()) {
        const std::unique_ptr<DataSet> rows = module.TrackingRows();
        module.PrintTracking(0, Filter(), false, *rows, kTrackingListReport);
        return;
    }
    // The callback gets only the row id, so the line is found again by that id to read its
    // patient. The card's data comes from the facade and not from the list's cells, and the filter
    // is left empty as the row is already chosen.
    PrintRowCards(checked, colDataRowID, [this, &module](int id, bool directPrint) {
        const int line = m_list->FindRow(colDataRowID, QString::number(id));
        const std::unique_ptr<DataSet> row = module.Facade().GetDataRow(id);
        return module.PrintTracking(CellText(m_list->GetRow(line), colPatientID).toInt(), {}, directPrint, *row,
                                    kTrackingCardReport);
    });
}

// The base class adds its links first; the rows acted on here are appended after them.
void TfrmHealthIssueTrackingOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    for (const TZVTreeListRow* line : RowsToActOn(*m_list, colDataRowID)) {
        TZVDataRowLink& link = links.AddLink();
        link.DataRowID = CellText(line, colDataRowID).toInt();
        link.JournalTypeID = CellText(line, colJournalTypeID).toInt();
        link.PatientID = CellText(line, colPatientID).toInt();
    }
}

// The message flags let in changes from other modules, so the sender is checked here. Messages
// about health issues rebuild the whole list, whichever row they concern.
void TfrmHealthIssueTrackingOverView::Reload(TModuleID sender)
{
    if (sender != TModuleID::miHealthIssue)
        return;
    RefreshData();
}

void TfrmHealthIssueTrackingOverView::RefreshData()
{
    // A refresh requested while the frame is busy is dropped, not queued, so the list then keeps
    // its rows until the next refresh or choice.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    Fill();
    // Focus is moved only to an enabled grid, since a disabled widget cannot take it.
    if (m_list->GetGrid().isEnabled())
        m_list->setFocus();
    UpdateButtons();
}

void TfrmHealthIssueTrackingOverView::DoDataRowChanged(TModuleID senderModuleID, int)
{
    Reload(senderModuleID);
}

void TfrmHealthIssueTrackingOverView::DoDataRowSigned(TModuleID senderModuleID, int)
{
    Reload(senderModuleID);
}

void TfrmHealthIssueTrackingOverView::DoDataRowAdded(TModuleID senderModuleID, int)
{
    Reload(senderModuleID);
}

void TfrmHealthIssueTrackingOverView::DoDataRowDeleted(TModuleID senderModuleID, int)
{
    Reload(senderModuleID);
}

// A change of party alters neither the rows nor the filter, so the buttons are updated without a
// new fill.
void TfrmHealthIssueTrackingOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

} // namespace qor
