/*
 * Shows one waiting list as a tree with two groups, entries ready to be called or booked and
 * future ones, next to filters, sorting and a preview pane. LoadEntries builds the tree from a
 * cached record set, so a changed filter or sort order rebuilds the rows without a new fetch,
 * while ForgetCachedEntries makes the next load go back to the facade. Uncaptioned cells of each
 * row carry the entry's id, version and patient count, and the actions read the id and count back
 * from the focused or checked rows. New, edit and view are sent out as planner commands instead of
 * being handled here.
 */
#include "Planner_WaitingList.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DateUtils.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCmdExchange.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "ZVDragObject.h"
#include "PlannerAppointmentActions.h"
#include "Planner_ResourcesAndFunctions.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "TmWaitListFacade.h"
#include "WaitingEntryActions.h"
#include "WaitingListHost.h"
#include "WaitingListRules.h"
#include "ZVCustomSettings.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "TreeListModel.h"
#include "ZVApplicationEvents.h"
#include "ZVSortList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace WaitingList;

constexpr int kAttachmentImage = 1;
constexpr int kHighPriorityImage = 2;
constexpr int kLowPriorityImage = 3;
constexpr int kRowDeletedValue = -12;
constexpr int kBeepNotification = -45;
// This name is both read from the frame's own parameters and written into the commands it sends,
// so changing it affects opening this list as well as opening an entry from it.
const QString kListParam = QStringLiteral("WLstID");
const QString kEntryParam = QStringLiteral("TmWaitingID");

// UpdateButtons looks these values up in the state returned by UpdateOverviewToolBar, so they must
// stay the numbers that function uses. Book, Call and Open casebook have no tag because their
// state is worked out from the focused row.
enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagDelete = 5 };

// The recordset field each column sorts by.
const char* const kSortFields[] = {"DESCRIPTION", "DATAROWCOUNT", "CATEGORYID", "PRIORITY",  "WAITEDSINCE",
                                   "BOOKFROM",    "CALLED",       "BOOKBEFORE", "BOOKBEFORE"};

QString ListIdText(int listId)
{
    return QString::number(listId);
}

// Gives no value when the parameter is missing or isn't a whole number, so callers choose their
// own fallback: "12" gives 12, while an empty text or "abc" gives nullopt. A given 0 comes back as
// 0, not as missing.
std::optional<int> IntegerParam(const QString& paramText, const QString& name)
{
    TZVModuleParamCommand command(paramText);
    bool ok = false;
    const int value = command.ParamList().GetParam(name).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString DateText(const QDateTime& value)
{
    return DateToShortStr(false, value);
}

} // namespace

// The host is kept by reference and used until the destructor runs, so it must outlive the frame.
// The options panel is built while the list is being placed, which means the filter boxes and
// m_sortList exist before a header click or a load can reach them.
TfrmplannerWaitingList::TfrmplannerWaitingList(IWaitingListHost& host, QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_host(host), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmPreViewRich(this))
{
    setObjectName(QStringLiteral("frmplannerWaitingList"));
    SetCaption(tr("Waiting list"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    SetCanRefresh(true);
    QToolButton* btnClose = nullptr;
    // Each entry pairs the address of a button pointer with its object name and caption, and the
    // loop below fills the pointers in toolbar order. QT_TR_NOOP only marks the captions for
    // translation; the lookup happens in tr(text) when the button is made.
    const std::tuple<QToolButton**, const char*, const char*> buttons[] = {
        {&btnClose, "btnClose", QT_TR_NOOP("Close")},
        {&m_btnNew, "btnNew", QT_TR_NOOP("&New")},
        {&m_btnEdit, "btnEdit", QT_TR_NOOP("&Edit")},
        {&m_btnView, "btnView", QT_TR_NOOP("&View")},
        {&m_btnBook, "btnBook", QT_TR_NOOP("&Book")},
        {&m_btnCall, "btnCall", QT_TR_NOOP("&Call")},
        {&m_btnDelete, "btnDelete", QT_TR_NOOP("&Delete")},
        {&m_btnOpenJournal, "btnOpenJournal", QT_TR_NOOP("&Open casebook...")},
    };
    for (const auto& [button, name, text] : buttons)
        *button = AddTextToolButton(*ToolBar(), QString::fromLatin1(name), tr(text));
    AddSettingsButton(tr("Se&ttings.."));

    PlaceOverviewList(*m_list, BuildOptions(), m_preview);
    SetupColumns();
    // FocusEntry finds a row again by the id in this column after the tree has been rebuilt.
    m_list->GetGrid().SetKeyColumn(colEntryID);

    connect(btnClose, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(m_btnNew, &QToolButton::clicked, this, [this] { NewEntry(); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { EditEntry(); });
    connect(m_btnView, &QToolButton::clicked, this, [this] { ViewEntry(); });
    connect(m_btnBook, &QToolButton::clicked, this, [this] { ReportingFailures([this] { BookEntry(); }); });
    connect(m_btnCall, &QToolButton::clicked, this, [this] { ReportingFailures([this] { CallEntry(); }); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DeleteEntries(); }); });
    connect(m_btnOpenJournal, &QToolButton::clicked, this, [this] { ReportingFailures([this] { OpenCasebook(); }); });
    // Selecting a row refreshes the buttons and the preview, and opening one runs the double-click
    // action that the host has configured. The open handler returns true even when that action
    // finds no entry to work on.
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [this] {
                                          ReportingFailures([this] { RunDoubleClickAction(); });
                                          return true;
                                      },
                                  .showPreview = [this] { ReportingFailures([this] { ShowEntryPreview(); }); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
    m_list->SetOnCopy([this] { CopyRows(); });
    m_list->GetGrid().SetOnDragData([this] { return EntryDragData(); });
    // A header click only adds a sort field; the reload follows from the sort list's change
    // signal. The bounds check leaves out the columns after the ninth, which have no entry in
    // kSortFields. "Book before" and "Left" both sort by BOOKBEFORE, because the days left are
    // derived from that date.
    connect(m_list->GetGrid().header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column >= 0 && column < int(std::size(kSortFields)))
            m_sortList->AddSortField(m_list->GetColumn(column)->GetCaption(), QString::fromLatin1(kSortFields[column]));
    });
}

// The preview is a child of this frame and is still alive here, since Qt deletes children only
// after this body has run. The links must be released now, while the host's actions can still be
// given a valid preview.
TfrmplannerWaitingList::~TfrmplannerWaitingList()
{
    m_host.Actions().ReleasePreviewLinks(*m_preview);
}

QWidget* TfrmplannerWaitingList::BuildOptions()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_cmbWaitinglist = Named(new QComboBox(panel), QStringLiteral("cmbWaitinglist"));
    m_chCalled = Named(new QCheckBox(tr("Show called"), panel), QStringLiteral("chCalled"));
    m_cmbCategory = Named(new QComboBox(panel), QStringLiteral("cmbCategory"));
    m_cmbPriority = Named(new QComboBox(panel), QStringLiteral("cmbPriority"));
    // The position in this box is the value itself: LoadEntries hands the index to EntryFilter and
    // SaveUserSettings stores it. Reordering the items would change the filtering and the meaning
    // of settings already saved.
    m_cmbPriority->addItems({tr("All"), tr("1. High"), tr("2. Normal"), tr("3. Low")});
    m_sortList = Named(new TZVSortList(panel), QStringLiteral("ZVSortList1"));
    auto* selection = new QLabel(tr("Selection"), panel);
    auto* sorting = new QLabel(tr("Sorting"), panel);
    for (QLabel* heading : {selection, sorting}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    const QList<QWidget*> controls = {new QLabel(tr("Waiting lists:"), panel),
                                      m_cmbWaitinglist,
                                      selection,
                                      m_chCalled,
                                      new QLabel(tr("Category:"), panel),
                                      m_cmbCategory,
                                      new QLabel(tr("Priority:"), panel),
                                      m_cmbPriority,
                                      sorting,
                                      m_sortList};
    for (QWidget* control : controls)
        layout->addWidget(control);
    layout->addStretch();
    // The clicked and activated signals fire on user input only, so setting these controls from
    // code, as InitializeFrame and LoadUserSettings do, doesn't start a reload.
    connect(m_chCalled, &QCheckBox::clicked, this, [this] { ReloadWhenIdle(); });
    connect(m_cmbCategory, &QComboBox::activated, this, [this] { ReloadWhenIdle(); });
    connect(m_cmbPriority, &QComboBox::activated, this, [this] { ReloadWhenIdle(); });
    connect(m_cmbWaitinglist, &QComboBox::activated, this, [this](int index) { ChooseWaitingList(index); });
    // Until the frame is initialized no list has been chosen, so a sort order that changes earlier
    // must not start a load.
    connect(m_sortList, &TZVSortList::onSortChange, this, [this] {
        if (IsInitialized())
            ReloadWhenIdle();
    });
    return panel;
}

void TfrmplannerWaitingList::SetupColumns()
{
    // The order must agree with the col constants, and the first nine columns also with
    // kSortFields. The last three have no caption and hold data for the code: entry version, entry
    // id and patient count.
    m_list->SetColumns({{tr("Description"), 250},
                        {tr("Attachment"), 20},
                        {tr("Category"), 100},
                        {tr("Prio"), 30},
                        {tr("Waited"), 50},
                        {tr("Call / book"), 70},
                        {tr("Called"), 40},
                        {tr("Book before"), 70},
                        {tr("Left"), 50},
                        {QString(), 100, false},
                        {QString(), 100, false},
                        {QString(), 100, false}});
    m_list->GetColumn(colDescription)->SetAutoWidth(true);
    for (int column : {colBookFrom, colBookBefore})
        m_list->GetColumn(column)->SetWidensToContent(true);
    for (int column : {colAttachment, colPriority})
        m_list->GetColumn(column)->SetImages(ImageModule2().Common_Images16().Icons());
    m_list->SetOptions(tgoChecked);
    m_list->GetGrid().setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// The order matters: the lists must be in the box before one can be selected, the categories
// depend on the selected list, and the saved category can only be found once they are filled in.
// LoadEntries comes last because it reads the list and the filters. If it has nothing to show, the
// frame closes itself.
void TfrmplannerWaitingList::InitializeFrame()
{
    const TZVFrameBusyScope busy(*this);
    const int requested = IntegerParam(Params(), kListParam).value_or(0);
    m_cmbWaitinglist->clear();
    for (const TWaitingListChoice& list : m_host.WaitingLists())
        m_cmbWaitinglist->addItem(list.name, list.id);
    TZVSlideFrame::InitializeFrame();
    m_shownListId = SelectWaitingList(requested != 0 ? requested : m_defaultListId);
    // Remembers the list the frame opened with. SaveUserSettings compares against it to see
    // whether the user switched lists, and CommandListId falls back on it when a command names no
    // list.
    m_startListId = m_shownListId;
    FillCategoryChoice(m_shownListId);
    if (m_savedCategory) {
        const int index = m_cmbCategory->findData(*m_savedCategory);
        // A saved category that this list doesn't have isn't found, and the box then stays on
        // "All", its first item.
        if (index >= 0)
            m_cmbCategory->setCurrentIndex(index);
    }
    m_list->ApplyWorkspaceColors();
    if (!LoadEntries()) {
        CloseFrame();
        return;
    }
    m_list->SelectFirstRow();
    UpdateButtons();
    m_list->FitColumns();
}

// Zero means that no list was asked for: the saved default is taken, or else the first list in the
// box. With an empty box itemData(0) is an invalid variant and converts to 0, so 0 is returned,
// LoadEntries fetches nothing and InitializeFrame closes the frame.
int TfrmplannerWaitingList::SelectWaitingList(int listId)
{
    if (listId == 0)
        listId = m_defaultListId != 0 ? m_defaultListId : m_cmbWaitinglist->itemData(0).toInt();
    const int index = m_cmbWaitinglist->findData(listId);
    m_cmbWaitinglist->setCurrentIndex(index >= 0 ? index : 0);
    SetCaption(tr("Waiting list") + QStringLiteral(", ") + m_cmbWaitinglist->currentText());
    return listId;
}

// Rebuilding the box puts it back on "All", since Qt selects the first item added to an empty
// combo box. The two fixed choices are there even without a valid list id; the categories after
// them belong to the given list.
void TfrmplannerWaitingList::FillCategoryChoice(int listId)
{
    m_cmbCategory->clear();
    m_cmbCategory->addItem(tr("All"), kAllCategories);
    m_cmbCategory->addItem(tr("<empty>"), kNoCategory);
    if (listId <= 0)
        return;
    auto categories = FacadeProxy::Call(m_host.Session(), TmWaitListFacade::GetCategories, listId);
    for (categories->First(); !categories->Eof(); categories->Next())
        m_cmbCategory->addItem(categories->FieldByName(QStringLiteral("TermName")).AsString(),
                               categories->FieldByName(QStringLiteral("TermID")).AsInteger());
}

// The new list id must be set and the cache dropped before LoadEntries, which would otherwise show
// the previous list's records again. The categories are refilled first as well, because
// LoadEntries filters on the current one and the old choice may not exist in the new list.
void TfrmplannerWaitingList::ChooseWaitingList(int index)
{
    if (!IsIdle() || index < 0)
        return;
    ReportingFailures([this, index] {
        ShowCaption(tr("Waiting list") + QStringLiteral(", ") + m_cmbWaitinglist->itemText(index));
        m_shownListId = m_cmbWaitinglist->itemData(index).toInt();
        FillCategoryChoice(m_shownListId);
        ForgetCachedEntries();
        LoadEntries();
        m_list->SelectFirstRow();
        UpdateButtons();
        ShowEntryPreview();
    });
}

void TfrmplannerWaitingList::ForgetCachedEntries()
{
    m_entries.reset();
}

// Rebuilds the tree from m_entries and fetches the records only when nothing is cached and the
// list id is above zero. Returns false when there are no records to work with; the tree then holds
// just the two empty groups. Any row pointer obtained earlier is invalid afterwards, because the
// list is cleared.
bool TfrmplannerWaitingList::LoadEntries()
{
    // Must come before Clear, as the open or closed state is read from the rows that are about to
    // go.
    RememberGroupStates();
    const TZVFrameBusyScope busy(*this);
    const TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    TZVTreeListRow* groups[2] = {};
    const std::pair<QString, int> groupRows[] = {{tr("Current - ready to be called/booked"), kCurrentGroup},
                                                 {tr("Future"), kFutureGroup}};
    for (int index = 0; index < 2; ++index) {
        TZVTreeListRow* group = m_list->AddRow(0, true, groupRows[index].first);
        group->SetIsGroup(true);
        group->SetData(groupRows[index].second);
        QFont bold = group->GetFont();
        bold.setBold(true);
        group->SetFont(bold);
        groups[index] = group;
    }
    if (!m_entries && m_shownListId > 0)
        m_entries = FacadeProxy::Call(m_host.Session(), TmWaitListFacade::GetItems, m_shownListId);
    if (!m_entries)
        return false;
    m_entries->SetSort(m_sortList->GetSortText());
    const std::optional<RecordFilter> filter =
        EntryFilter(m_cmbPriority->currentIndex(),
                    m_cmbCategory->currentData().isValid() ? m_cmbCategory->currentData().toInt() : kAllCategories);
    // The cached set may still carry the filter of the previous load, so it is switched off first.
    // Without this, going back to "All" would keep showing the narrowed set.
    m_entries->SetFiltered(false);
    if (filter) {
        m_entries->SetFilter(*filter);
        m_entries->SetFiltered(true);
    }
    // Taken once, so that every entry in this load is divided into current and future by the same
    // moment.
    const QDateTime now = Now();
    for (m_entries->First(); !m_entries->Eof(); m_entries->Next()) {
        // Called entries are skipped here and stay in the cache, so ticking "Show called" can
        // bring them back without a fetch.
        if (!m_chCalled->isChecked() && !m_entries->FieldByName(QStringLiteral("Called")).IsNull())
            continue;
        const bool current = IsCurrent(m_entries->FieldByName(QStringLiteral("BookFrom")).AsDateTime(), now);
        AddEntryRow(*groups[current ? 0 : 1]);
    }
    m_list->ExpandMarkedRows();
    // Comes after the rows are added, because RestoreGroupStates only touches rows that have
    // children, and after ExpandMarkedRows, so that a group the user had closed ends up closed
    // again.
    RestoreGroupStates();
    return true;
}

// Reads the record on which the cursor of m_entries stands, so it must be called from within the
// loop that walks the set.
void TfrmplannerWaitingList::AddEntryRow(TZVTreeListRow& group)
{
    DataSet& entry = *m_entries;
    const auto field = [&entry](const char* name) -> const Field& { return entry.FieldByName(QString::fromLatin1(name)); };
    TZVTreeListRow& row = *group.AddChildRow(field("Description").AsString());
    const QDate today = Today();
    if (field("DataRowCount").AsInteger() > 0)
        row.GetCell(colAttachment)->SetImageIndex(kAttachmentImage);
    if (const int category = field("CategoryID").AsInteger(); category > 0)
        row.GetCell(colCategory)->SetText(m_host.TermText(category));
    // Only "H" and "L" get an icon; with any other value the priority cell stays blank.
    const QString priority = field("Priority").AsString();
    if (priority == u"H")
        row.GetCell(colPriority)->SetImageIndex(kHighPriorityImage);
    else if (priority == u"L")
        row.GetCell(colPriority)->SetImageIndex(kLowPriorityImage);
    row.GetCell(colWaited)->SetText(WaitedText(field("WaitedSince").AsDateTime(), today));
    row.GetCell(colBookFrom)->SetText(DateText(field("BookFrom").AsDateTime()));
    row.GetCell(colCalled)->SetText(field("Called").IsNull() ? QString() : QStringLiteral("X"));
    row.GetCell(colBookBefore)->SetText(DateText(field("BookBefore").AsDateTime()));
    const LeftDays left = LeftText(field("BookBefore").AsDateTime(), today);
    row.GetCell(colLeft)->SetText(left.text);
    row.GetCell(colLeft)->SetFontColor(left.overdue ? QColor(Qt::red) : QColor(Qt::black));
    row.GetCell(colVersion)->SetText(field("TmWItemVersion").AsString());
    // This text makes a row count as an entry: FocusedEntryRow and CheckedEntryRows pass over a
    // row whose id cell is empty.
    row.GetCell(colEntryID)->SetText(field("TmWItemID").AsString());
    row.GetCell(colPatientCount)->SetText(field("PatientCount").AsString());
}

// States are stored by the group's caption, since the row objects don't survive a reload: 1 for
// expanded, -1 for collapsed. A group without children isn't recorded, so if it is empty during
// one load, its earlier state is forgotten.
void TfrmplannerWaitingList::RememberGroupStates()
{
    m_groupStates.clear();
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_list->GetRow(index);
        if (row->GetChildCount() > 0)
            m_groupStates.insert(row->GetCell(colDescription)->GetText(),
                                 m_list->GetGrid().isExpanded(m_list->GetModel().IndexOf(*row)) ? 1 : -1);
    }
}

void TfrmplannerWaitingList::RestoreGroupStates()
{
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_list->GetRow(index);
        const auto state = m_groupStates.constFind(row->GetCell(colDescription)->GetText());
        if (row->GetChildCount() > 0 && state != m_groupStates.cend())
            m_list->GetGrid().setExpanded(m_list->GetModel().IndexOf(*row), *state == 1);
    }
}

// Does nothing while the frame is busy. It keeps the cache, so a caller that needs fresh records
// must call ForgetCachedEntries first, as DoDataRowChanged does. Selection, buttons and preview
// are redone here because LoadEntries replaces the rows they were based on.
void TfrmplannerWaitingList::ReloadWhenIdle()
{
    if (!IsIdle())
        return;
    ReportingFailures([this] {
        LoadEntries();
        m_list->SelectFirstRow();
        UpdateButtons();
        ShowEntryPreview();
    });
}

// Accepts a null row and a missing cell and returns an empty text for both, which lets callers
// pass the result of FocusedEntryRow without checking it.
QString TfrmplannerWaitingList::Cell(const TZVTreeListRow* row, int column) const
{
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

// Returns null for a group heading, for a row without an entry id and when no row is selected. The
// pointer is good only until the next LoadEntries.
const TZVTreeListRow* TfrmplannerWaitingList::FocusedEntryRow() const
{
    const TZVTreeListRow* row = m_list->GetRow(m_list->GetSelectedIndex());
    return row && !row->GetIsGroup() && !Cell(row, colEntryID).isEmpty() ? row : nullptr;
}

QString TfrmplannerWaitingList::SelectedEntryID() const
{
    return Cell(FocusedEntryRow(), colEntryID);
}

QList<const TZVTreeListRow*> TfrmplannerWaitingList::CheckedEntryRows() const
{
    QList<const TZVTreeListRow*> rows;
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_list->GetRow(index);
        if (row->GetChecked() && !row->GetIsGroup() && !Cell(row, colEntryID).isEmpty())
            rows << row;
    }
    return rows;
}

// Must run after each change of selection or reload, since the buttons and dragging depend on the
// focused row. New, Edit, View and Delete follow from the party's rights and the row through
// UpdateOverviewToolBar; the others are decided here.
void TfrmplannerWaitingList::UpdateButtons()
{
    const TZVTreeListRow* focused = m_list->GetRow(m_list->GetSelectedIndex());
    const bool hasEntry = FocusedEntryRow() != nullptr;
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = TModuleID::miPlanner;
    input.canEdit = focused && focused->GetEnabled();
    // The list has no numeric row ids, so 1 and -1 only say whether an entry is focused.
    input.rowId = hasEntry ? 1 : -1;
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    const auto apply = [&state](QToolButton* button, int tag) {
        // A tag for which the state has no answer leaves its button as it was.
        button->setEnabled(state.Enabled(tag).value_or(button->isEnabled()));
    };
    apply(m_btnNew, tagNew);
    apply(m_btnEdit, tagEdit);
    apply(m_btnView, tagView);
    apply(m_btnDelete, tagDelete);
    m_btnBook->setEnabled(hasEntry && m_host.SessionUnitIsPlannerUnit());
    // The casebook belongs to one patient, so the entry must have exactly one. The text is
    // compared as it was loaded: "1" enables the button, "0", "2" and an empty cell don't.
    m_btnOpenJournal->setEnabled(Cell(FocusedEntryRow(), colPatientCount) == u"1");
    m_btnCall->setEnabled(hasEntry);
    SetCanCopyLink(hasEntry);
    // Dragging follows the casebook button, so an entry with no patient or with several can't be
    // dragged.
    m_list->GetGrid().setDragEnabled(m_btnOpenJournal->isEnabled());
}

// Renders only when another entry is selected, so repeated selection events for the same row cost
// nothing. When the pane is minimized or no entry is focused, the remembered id is cleared too;
// otherwise reopening the pane on the same entry would leave it blank.
void TfrmplannerWaitingList::ShowEntryPreview()
{
    const QString entryId = SelectedEntryID();
    if (PreViewSlide()->IsMiniMized() || entryId.isEmpty()) {
        m_preview->Clear();
        m_previewEntryId.clear();
        return;
    }
    if (entryId == m_previewEntryId)
        return;
    m_preview->Clear();
    m_host.Actions().RenderWaitingEntry(*m_preview, entryId, -1, true);
    m_previewEntryId = entryId;
}

void TfrmplannerWaitingList::TogglePreview()
{
    PreViewSlide()->Button()->SetMiniMized(!PreViewSlide()->IsMiniMized());
}

// View commands carry ViewType and the others EditType, which tells the receiver what to open. The
// shown list's id goes along in both cases, while the entry id is left out for a new entry because
// there is none yet.
void TfrmplannerWaitingList::RunWaitingCommand(TModuleCommand kind, TViewState viewState, const QString& entryId)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPlanner));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    TZVParamList& params = command.ParamCommand().ParamList();
    if (kind == TModuleCommand::mcView) {
        params.AddParam(kListParam, ListIdText(m_shownListId));
        params.AddParam(kEntryParam, entryId);
        params.AddParam(QStringLiteral("ViewType"), QStringLiteral("vWaitingItem"));
    } else {
        if (!entryId.isEmpty())
            params.AddParam(kEntryParam, entryId);
        params.AddParam(kListParam, ListIdText(m_shownListId));
        params.AddParam(QStringLiteral("EditType"), QStringLiteral("eWaitingItem"));
    }
    ExecuteCommand(this, command.ToString());
}

void TfrmplannerWaitingList::NewEntry()
{
    RunWaitingCommand(TModuleCommand::mcNew, TViewState::vsNew, QString());
}

void TfrmplannerWaitingList::EditEntry()
{
    if (!SelectedEntryID().isEmpty())
        RunWaitingCommand(TModuleCommand::mcEdit, TViewState::vsEdit, SelectedEntryID());
}

void TfrmplannerWaitingList::ViewEntry()
{
    if (!SelectedEntryID().isEmpty())
        RunWaitingCommand(TModuleCommand::mcView, TViewState::vsView, SelectedEntryID());
}

ModuleDataExchange::TXMLQorModuleDataExchange TfrmplannerWaitingList::EntryExchangeDocument()
{
    return WaitingEntryActions::EntryDocument(Party(), m_host, SelectedEntryID());
}

QMimeData* TfrmplannerWaitingList::EntryDragData()
{
    const QString entryId = SelectedEntryID();
    if (entryId.isEmpty())
        return nullptr;
    auto* data = new TzvDragObjectData;
    TzvDragObject& entry = data->Object();
    entry.Text = entryId;
    entry.ID = m_shownListId;
    entry.SourceObject = m_list;
    entry.ModuleID = quint8(ModuleIDToInt(TModuleID::miPlanner));
    entry.SetExchangeDocument(EntryExchangeDocument());
    return data;
}

// Returns the id of the focused entry. Without one the document is left untouched and the result
// is empty.
QString TfrmplannerWaitingList::FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    const QString entryId = SelectedEntryID();
    if (!entryId.isEmpty())
        m_host.Actions().FillExchangeFromWaitingEntry(entryId, document);
    return entryId;
}

void TfrmplannerWaitingList::BookEntry()
{
    if (!SelectedEntryID().isEmpty())
        ExecuteCommand(this, WaitingEntryActions::BookingCommand(EntryExchangeDocument()));
}

// The list is fetched again only if the call went through, so a false result from CallEntry leaves
// rows and selection alone.
void TfrmplannerWaitingList::CallEntry()
{
    const QString entryId = SelectedEntryID();
    if (!entryId.isEmpty() && WaitingEntryActions::CallEntry(m_host, entryId))
        RefreshData();
}

// Keeps the cache in step with a deletion, so that the next LoadEntries shows the right rows
// without a fetch. Sets found to false when nothing is cached or the entry isn't in the set.
void TfrmplannerWaitingList::RemoveCachedEntry(const QString& entryId, bool& found)
{
    found = m_entries && m_entries->Locate(QStringLiteral("TmWItemID"), entryId);
    if (found)
        m_entries->Delete();
}

// Checked rows take precedence: if there are any, the focused entry is deleted only when it is
// checked too. Any answer other than OK stops before something is deleted.
void TfrmplannerWaitingList::DeleteEntries()
{
    const QList<const TZVTreeListRow*> checked = CheckedEntryRows();
    if (!checked.isEmpty()) {
        if (MessageDlgDefault(tr("Do you want to delete %1 registrations?").arg(checked.size()), MsgDlgType::mtConfirmation,
                              mbOKCancel, mbCancel, 0) != mrOk)
            return;
        // The ids are copied out first, because the row pointers become invalid once the list is
        // reloaded.
        QStringList ids;
        for (const TZVTreeListRow* row : checked)
            ids << Cell(row, colEntryID);
        for (const QString& id : std::as_const(ids)) {
            DeleteWaitingEntry(m_host.Session(), id);
            bool found = false;
            RemoveCachedEntry(id, found);
        }
        ReloadWhenIdle();
        return;
    }
    const QString entryId = SelectedEntryID();
    if (entryId.isEmpty())
        return;
    if (MessageDlgDefault(tr("Do you want to delete selected registration?"), MsgDlgType::mtConfirmation, mbOKCancel, mbCancel,
                          0) != mrOk)
        return;
    DeleteWaitingEntry(m_host.Session(), entryId);
    bool found = false;
    RemoveCachedEntry(entryId, found);
    if (found)
        PostDataRowDeleted(kRowDeletedValue);
    ReloadWhenIdle();
}

void TfrmplannerWaitingList::OpenCasebook()
{
    if (Cell(FocusedEntryRow(), colPatientCount) != u"1")
        return;
    PlannerTriple entry;
    GetWaitingEntry(m_host.Session(), SelectedEntryID(), -1, entry);
    entry.patients->First();
    // The patient count in the row dates from the last load, so the freshly read entry may have no
    // patient left.
    if (entry.patients->Eof())
        return;
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(-1);
    command.Journal().SetPatientID(entry.patients->FieldByName(QStringLiteral("PatientID")).AsInteger());
    command.Journal().SetShowPopUps(true);
    ExecuteCommand(this, command.ToString());
}

// The host's setting picks the action: 1 edits, 2 opens the casebook, 3 sends the entry to another
// module, and any other value views it, provided the View button is enabled.
void TfrmplannerWaitingList::RunDoubleClickAction()
{
    if (SelectedEntryID().isEmpty())
        return;
    switch (m_host.DoubleClickAction()) {
    case 1:
        EditEntry();
        break;
    case 2:
        OpenCasebook();
        break;
    case 3:
        m_host.Actions().SendWaitingEntryToModule(SelectedEntryID());
        break;
    default:
        if (m_btnView->isEnabled())
            ViewEntry();
    }
}

void TfrmplannerWaitingList::Print()
{
    const QList<const TZVTreeListRow*> checked = CheckedEntryRows();
    if (checked.isEmpty()) {
        // With nothing checked the whole list is printed. The report is asked for by list id
        // alone, so the category, priority and "Show called" choices on screen don't limit it. The
        // empty DataSet fills the patients argument, which has no use for a list.
        auto rows = FacadeProxy::Call(m_host.Session(), TmWaitListFacade::GetListReport, m_shownListId);
        DataSet noPatients;
        m_host.Actions().PrintWaitingEntries(QStringLiteral("Waiting_List1"), noPatients, *rows);
        return;
    }
    for (const TZVTreeListRow* row : checked) {
        PlannerTriple entry;
        GetWaitingEntry(m_host.Session(), Cell(row, colEntryID), -1, entry);
        // One card is printed for each checked entry, and the first call that returns false ends
        // the run for the remaining ones.
        if (!m_host.Actions().PrintWaitingEntries(QStringLiteral("Waiting_Card1"), *entry.patients, entry.Items()))
            return;
    }
}

void TfrmplannerWaitingList::RefreshData()
{
    TZVSlideFrame::RefreshData();
    ForgetCachedEntries();
    LoadEntries();
}

// An entry that isn't in the tree, for instance because a filter hides it or it was deleted, leads
// to the first row being selected, as does an empty id.
void TfrmplannerWaitingList::FocusEntry(const QString& entryId)
{
    const int found = entryId.isEmpty() ? -1 : m_list->FindRow(colEntryID, entryId);
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else
        m_list->SelectFirstRow();
}

// Strings about another list are ignored, which spares a fetch. For the shown list the cache must
// go first, since the change was made outside this frame.
void TfrmplannerWaitingList::HandleWaitingBusString(const QString& text)
{
    if (!IsAboutList(text, m_shownListId))
        return;
    const QString entryId = EntryIdOf(text);
    ForgetCachedEntries();
    LoadEntries();
    // A text that isn't a valid UUID gives a null QUuid and is replaced by an empty id, so
    // FocusEntry goes to the first row instead of searching for it.
    FocusEntry(QUuid::fromString(entryId).isNull() ? QString() : entryId.toUpper());
    UpdateButtons();
}

void TfrmplannerWaitingList::CreateEvents()
{
    TZVSlideFrame::CreateEvents();
    Events().SetOnReceiveString(
        [this](TModuleID, const QString& text) { ReportingFailures([this, &text] { HandleWaitingBusString(text); }); });
}

void TfrmplannerWaitingList::DoDataRowChanged(TModuleID senderModuleID, int)
{
    if (senderModuleID != TModuleID::miPlanner)
        return;
    // The cache is dropped even if the frame is busy and ReloadWhenIdle then does nothing; the
    // next LoadEntries fetches the records in any case.
    ForgetCachedEntries();
    ReloadWhenIdle();
}

void TfrmplannerWaitingList::DoDataRowAdded(TModuleID senderModuleID, int)
{
    if (senderModuleID == TModuleID::miPlanner)
        ReportingFailures([this] { LoadEntries(); });
}

void TfrmplannerWaitingList::DoModuleNotify(int value)
{
    TZVSlideFrame::DoModuleNotify(value);
    if (value == kBeepNotification)
        QApplication::beep();
}

void TfrmplannerWaitingList::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

void TfrmplannerWaitingList::DoStyleChanged(TModuleID moduleId)
{
    TZVSlideFrame::DoStyleChanged(moduleId);
    m_preview->Reformat();
}

// Besides the appointment links this supplies a subject and a line with the call/book and
// book-before dates. TfrmPlanerWaitEdit puts such a text into an empty "Cause:" field when the
// links are pasted there.
void TfrmplannerWaitingList::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    const TZVTreeListRow* row = FocusedEntryRow();
    if (!row)
        return;
    links.Subject = Cell(row, colDescription);
    links.Text = Cell(row, colBookFrom) + u' ' + tr("Book before") + QStringLiteral("  ") + Cell(row, colBookBefore);
    m_host.Actions().AddAppointmentLinks(Cell(row, colEntryID), links, true);
}

void TfrmplannerWaitingList::CopyRows()
{
    if (SelectedEntryID().isEmpty())
        return;
    TZVFrameData::CopyExchangeDataToClipboard(EntryExchangeDocument());
}

// The out parameter reports whether the focus is in the list, which is when this frame has the say
// about copying. The result can be false while decided is true: the list has the focus but no
// entry is selected.
bool TfrmplannerWaitingList::CanCopy(bool& decided)
{
    decided = m_list->isAncestorOf(focusWidget()) || m_list->hasFocus();
    return decided && !SelectedEntryID().isEmpty();
}

bool TfrmplannerWaitingList::CanPaste(bool& decided)
{
    decided = m_list->isAncestorOf(focusWidget()) || m_list->hasFocus();
    return decided && TZVFrameData::ClipboardHasExchangeData() && !m_host.WaitingLists().isEmpty();
}

int TfrmplannerWaitingList::PasteDataRows(const ModuleDataExchange::TXMLQorDataRowTypeList&)
{
    QApplication::beep();
    return 1;
}

int TfrmplannerWaitingList::CommandListId(const QString& paramText) const
{
    return IntegerParam(paramText, kListParam).value_or(m_startListId);
}

// Equal parameters aren't enough, because the user may have switched lists since. Opened on list 7
// and switched to 5, the frame no longer matches the command for 7. A command without a list id is
// compared with the list the frame started on.
bool TfrmplannerWaitingList::IsSameCommand(const QString& paramCommand) const
{
    return paramCommand == Params() && m_shownListId == CommandListId(paramCommand);
}

void TfrmplannerWaitingList::LoadUserSettings(TRegItem& item)
{
    const TZVFrameBusyScope busy(*this);
    TZVSlideFrame::LoadUserSettings(item);
    const TZVCustomSettings settings(&item);
    const QString folder = GetSettingsPrefix() + u'\\';
    const QString called = settings.ReadString(folder + QStringLiteral("chCalled"), QString());
    // A missing setting leaves the box as it is. SaveUserSettings writes "-1" or "0", and every
    // text other than "0" is read as ticked.
    if (!called.isEmpty())
        m_chCalled->setChecked(called != u"0");
    const int priority = settings.ReadInteger(folder + QStringLiteral("cmbPriority"), -1);
    if (priority >= 0 && priority < m_cmbPriority->count())
        m_cmbPriority->setCurrentIndex(priority);
    // The default differs from kAllCategories, so a saved "All" can be told apart from a missing
    // setting. The category is only remembered here, as the box is filled later, in
    // InitializeFrame.
    const int category = settings.ReadInteger(folder + QStringLiteral("cmbCategory"), kAllCategories - 1);
    if (category != kAllCategories - 1)
        m_savedCategory = category;
    const QString sorting = settings.ReadString(folder + QStringLiteral("sorting"), QString());
    if (!sorting.isEmpty())
        m_sortList->SetSavedText(sorting);
    m_defaultListId = settings.ReadInteger(folder + QStringLiteral("DefWlistId"), 0);
}

void TfrmplannerWaitingList::SaveUserSettings(TRegItem& item)
{
    TZVSlideFrame::SaveUserSettings(item);
    TZVCustomSettings settings(&item);
    const QString folder = GetSettingsPrefix() + u'\\';
    settings.WriteString(folder + QStringLiteral("chCalled"),
                         m_chCalled->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    if (m_cmbCategory->currentIndex() >= 0)
        settings.WriteInteger(folder + QStringLiteral("cmbCategory"), m_cmbCategory->currentData().toInt());
    if (m_cmbPriority->currentIndex() >= 0)
        settings.WriteInteger(folder + QStringLiteral("cmbPriority"), m_cmbPriority->currentIndex());
    settings.WriteString(folder + QStringLiteral("sorting"), m_sortList->GetSavedText());
    // The default changes only if the user ends on another list than the one the frame opened
    // with. With a default of 3, opening by command on list 7 and closing again keeps 3, while
    // switching from 7 to 5 stores 5.
    if (m_shownListId != m_startListId)
        settings.WriteInteger(folder + QStringLiteral("DefWlistId"), m_shownListId);
}

void TfrmplannerWaitingList::LoadLocalSettings(TRegItem& item)
{
    TZVSlideFrame::LoadLocalSettings(item);
    // Read and written the same way as the "Show called" setting: empty keeps the pane as it is,
    // "0" opens it and anything else minimizes it.
    const QString value = TZVCustomSettings(&item).ReadString(QStringLiteral("PreView"), QString());
    if (!value.isEmpty())
        PreViewSlide()->Button()->SetMiniMized(value != u"0");
}

void TfrmplannerWaitingList::SaveLocalSettings(TRegItem& item)
{
    TZVSlideFrame::SaveLocalSettings(item);
    TZVCustomSettings(&item).WriteString(QStringLiteral("PreView"),
                                         PreViewSlide()->IsMiniMized() ? QStringLiteral("-1") : QStringLiteral("0"));
}

} // namespace qor
