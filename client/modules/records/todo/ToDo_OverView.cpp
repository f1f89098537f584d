/*
 * Shows to-do items in a tree list under group rows, with a panel of filters, a preview and tool
 * buttons that act on the checked or the selected items. LoadList rebuilds the tree from the
 * facade: it reads the filters through Selection and adds the matching items group by group. User
 * choices, bus notifications and deletions all go through Reload, which also brings the tool bar
 * and preview up to date. Each item row carries its id in a hidden column, and selecting, opening,
 * deleting, copying and printing start from that id. Opening and creating items is done by
 * executing module commands.
 */
#include "ToDo_OverView.h"

#include "BusFlags.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ReportRunner.h"
#include "ToDoSelection.h"
#include "ToDo_Data.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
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
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ToDoFacade::Fields;

constexpr int kEditTag = 2;
constexpr int kViewTag = 3;
constexpr int kDeleteTag = 5;
// Positions in the Common_Images16 icon list that SetUpColumns gives to the three picture columns.
constexpr int kPatientImage = 0;
constexpr int kPaperClipImage = 1;
constexpr int kHighImage = 2;
constexpr int kLowImage = 3;
// The priority box's entries after "All", as stored.
const QString kPriorities[] = {QStringLiteral("H"), QStringLiteral("M"), QStringLiteral("L")};

// Index 0 is the "All" entry and gives no id. A box not filled yet has index -1 and gives none
// either, so it does not filter.
std::optional<int> ChosenId(const QComboBox& box)
{
    const int id = box.currentData().toInt();
    return box.currentIndex() > 0 && id > 0 ? std::optional(id) : std::nullopt;
}

} // namespace

// BuildControls creates the tree list that SetUpColumns then configures, so their order is fixed.
TfrmToDoOverView::TfrmToDoOverView(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    SetModuleId(TModuleID::miToDo);
    SetCanPrint(true);
    SetHelpContext(this, kHelpContext);
    BuildControls();
    SetUpColumns();
}

void TfrmToDoOverView::BuildControls()
{
    StartOverview(tr("To do"), QStringLiteral("btnAvbryt"));
    QToolBar& bar = *ToolBar();
    m_btnNew = AddTextToolButton(bar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    m_btnDelete = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    AddSettingsButton(tr("Se&ttings..."));
    // A new item has no id yet, so -1 goes into the command in its place.
    connect(m_btnNew, &QToolButton::clicked, this, [this] { RunCommand(TViewState::vsNew, -1); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { OpenSelected(TViewState::vsEdit); });
    connect(m_btnView, &QToolButton::clicked, this, [this] { OpenSelected(TViewState::vsView); });
    connect(m_btnDelete, &QToolButton::clicked, this, &TfrmToDoOverView::DeleteItems);

    m_treeList = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    m_preview = Named(new TfrmPreViewRich(PreViewSlide()), QStringLiteral("frmPreview"));
    // A jump in the preview delivers a command text, which is executed as if it came from this
    // frame.
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& command, int) { ExecuteCommand(this, command); });
    PlaceOverviewList(*m_treeList, BuildSelectionPanel(), m_preview);
    ConnectOverviewRows(*m_treeList, {.updateButtons = [this] { UpdateToolBar(); },
                                      .open =
                                          [this] {
                                              // Worked out before the command runs, since the
                                              // command may change the selection. A row without a
                                              // to-do id opens nothing and reports false.
                                              const bool opens = ToDoIdOf(SelectedRow()) > 0;
                                              OpenSelected(TViewState::vsEdit);
                                              return opens;
                                          },
                                      .showPreview = [this] { ShowPreview(); },
                                      .selection = TPreviewSelection::TimerWhileOpen});
    m_treeList->SetOnContextPopup([this] { UpdateToolBar(); });
}

QWidget* TfrmToDoOverView::BuildSelectionPanel()
{
    auto* panel = Named(new QWidget(SlidePanel()->Client()), QStringLiteral("SlideScrollBox"));
    auto* selection = new QGroupBox(tr("Selection"), panel);
    m_cmbPriority = Named(new QComboBox(selection), QStringLiteral("cmbPriority"));
    // The order must match kPriorities, shifted by one for "All": "Low" at index 3 becomes
    // kPriorities[2], "L".
    m_cmbPriority->addItems({tr("All"), tr("High"), tr("Normal"), tr("Low")});
    m_cmbCategory = Named(new QComboBox(selection), QStringLiteral("cmbCategory"));
    m_cmbPatientSelect = Named(new QComboBox(selection), QStringLiteral("cmbPatientSelect"));
    m_chkShowDone = Named(new QCheckBox(tr("View completed tasks"), selection), QStringLiteral("chkShowDone"));
    auto* selectionLayout = new QVBoxLayout(selection);
    selectionLayout->addWidget(new QLabel(tr("Priority:"), selection));
    selectionLayout->addWidget(m_cmbPriority);
    selectionLayout->addWidget(new QLabel(tr("Category:"), selection));
    selectionLayout->addWidget(m_cmbCategory);
    selectionLayout->addWidget(Named(new QLabel(tr("Patient:"), selection), QStringLiteral("lblPatient")));
    selectionLayout->addWidget(m_cmbPatientSelect);
    selectionLayout->addWidget(m_chkShowDone);
    auto* sort = new QGroupBox(tr("Sort order"), panel);
    m_rdoPriority = Named(new QRadioButton(tr("Priority"), sort), QStringLiteral("rdoPriority"));
    m_rdoDoneDate = Named(new QRadioButton(tr("Due"), sort), QStringLiteral("rdoDoneDate"));
    // Set before toggled is connected below, so building the panel does not trigger a reload.
    m_rdoPriority->setChecked(true);
    auto* sortLayout = new QVBoxLayout(sort);
    sortLayout->addWidget(m_rdoPriority);
    sortLayout->addWidget(m_rdoDoneDate);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(selection);
    layout->addWidget(sort);
    layout->addStretch();
    // The activated signal comes only from the user's choice, not from setCurrentIndex or clear,
    // so FillCategories and FillPatients can refill the boxes without reloading the list.
    for (QComboBox* box : {m_cmbPriority, m_cmbCategory, m_cmbPatientSelect})
        connect(box, &QComboBox::activated, this, &TfrmToDoOverView::Reload);
    connect(m_chkShowDone, &QCheckBox::toggled, this, &TfrmToDoOverView::Reload);
    // One radio button is enough: the two share a group box and exclude each other, so choosing
    // either toggles this one. Connecting both would reload twice for each change.
    connect(m_rdoPriority, &QRadioButton::toggled, this, &TfrmToDoOverView::Reload);
    return panel;
}

// The column entries must follow the order of the Column values, which are used as indexes here
// and in AddItemRow. The last column is hidden and holds the to-do id, the key by which rows are
// found again.
void TfrmToDoOverView::SetUpColumns()
{
    m_treeList->SetColumns({{tr("Priority"), 60},
                            {QString(), 30},
                            {QString(), 30},
                            {tr("Subject"), 100},
                            {tr("Days left"), 80},
                            {QString(), 99, false}});
    m_treeList->GetColumn(colSubject)->SetAutoWidth(true);
    const QList<QIcon>& images = ImageModule2().Common_Images16().Icons();
    for (const Column column : {colPriority, colPatient, colAttachment})
        m_treeList->GetColumn(column)->SetImages(images);
    // The check boxes are what CheckedIds reads for deleting and printing several items.
    m_treeList->SetOptions(tgoChecked);
    m_treeList->GetGrid().SetKeyColumn(colToDoID);
}

// The list is loaded before the category and patient boxes are filled. They are still empty then
// and filter nothing by themselves; outside "My work" the party's patient still limits the list.
void TfrmToDoOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    if (InMyWork())
        SetMessageFlags(kBusDeliverWhilePartyInactive);
    m_treeList->ApplyWorkspaceColors();
    m_treeList->GetColumn(colPatient)->SetVisible(InMyWork());
    // LoadList fails when the facade returns no data set, and the frame closes rather than stand
    // there empty.
    if (!LoadList()) {
        CloseFrame();
        return;
    }
    FillCategories();
    FillPatients();
    m_treeList->SelectFirstRow();
    UpdateToolBar();
    m_treeList->FitColumns();
}

// Keeps the chosen category across a refill. The id is read before clear() discards it, and if the
// category is no longer among the entries, findData gives -1 and max turns that into 0, "All". The
// first fill ends there too, as an empty box yields id 0.
void TfrmToDoOverView::FillCategories()
{
    const int current = m_cmbCategory->currentData().toInt();
    m_cmbCategory->clear();
    m_cmbCategory->addItem(tr("All"), 0);
    for (const TToDoCategoryEntry& entry : ToDoModule(*this).CategoryEntries(false))
        m_cmbCategory->addItem(entry.name, entry.id);
    m_cmbCategory->setCurrentIndex(std::max(0, m_cmbCategory->findData(current)));
}

// Offers the open patients and keeps the current choice when the box is refilled.
void TfrmToDoOverView::FillPatients()
{
    const std::optional<int> current = ChosenId(*m_cmbPatientSelect);
    m_cmbPatientSelect->clear();
    m_cmbPatientSelect->addItem(tr("All"), 0);
    TZVFrameData& frameData = SessionFrameData();
    for (const OpenPatient& patient : frameData.GetOpenPatients())
        m_cmbPatientSelect->addItem(patient.name, patient.patientId);
    if (InMyWork() && current) {
        // The chosen patient may have been closed meanwhile. It is added again under its name, so
        // the filter does not silently jump to "All" while the list still shows that patient.
        if (m_cmbPatientSelect->findData(*current) < 0)
            m_cmbPatientSelect->addItem(frameData.GetPatientPerson(*current).Name(), *current);
        m_cmbPatientSelect->setCurrentIndex(m_cmbPatientSelect->findData(*current));
    }
    // A count of 1 means there is only "All", which leaves nothing to choose.
    const bool choosable = InMyWork() && m_cmbPatientSelect->count() > 1;
    m_cmbPatientSelect->setEnabled(choosable);
    // Found by the object name given in BuildSelectionPanel. The result is used without a null
    // check, so the two names must stay the same.
    findChild<QLabel*>(QStringLiteral("lblPatient"))->setEnabled(choosable);
}

// In "My work" the patient filter follows the box and may be absent. Elsewhere it is fixed to the
// party's patient, whatever the box holds.
TToDoSelection TfrmToDoOverView::Selection() const
{
    TToDoSelection selection;
    if (m_cmbPriority->currentIndex() > 0)
        selection.priority = kPriorities[m_cmbPriority->currentIndex() - 1];
    selection.categoryId = ChosenId(*m_cmbCategory);
    selection.patientId = InMyWork() ? ChosenId(*m_cmbPatientSelect) : std::optional(PartyPatientID());
    return selection;
}

// Adds one row for the record the data set stands on; the caller moves the cursor. Normal priority
// gets -1, no picture, so only high and low stand out.
void TfrmToDoOverView::AddItemRow(const DataSet& items)
{
    const QString priority = items.FieldByName(kPriority).AsString();
    TZVTreeListRow* row = m_treeList->AddRow(1, false, QString());
    row->GetCell(colPriority)->SetImageIndex(priority == u"H" ? kHighImage : priority == u"L" ? kLowImage : -1);
    const int patientId = items.FieldByName(kPatientID).AsInteger();
    row->GetCell(colPatient)->SetImageIndex(patientId > 0 ? kPatientImage : -1);
    row->GetCell(colAttachment)->SetImageIndex(items.FieldByName(kAttachmentCount).AsInteger() > 0 ? kPaperClipImage : -1);
    QString subject = items.FieldByName(kSubject).AsString();
    // Only "My work" mixes patients, so only there does the subject need the patient added.
    if (InMyWork() && patientId > 0)
        subject = SubjectWithPatient(items, subject);
    row->GetCell(colSubject)->SetText(subject);
    const int daysLeft = DaysLeft(items.FieldByName(kDueDate).AsDateTime());
    TZVTreeListCell* days = row->GetCell(colDaysLeft);
    days->SetText(QString::number(daysLeft));
    // A negative number of days means the due date has passed, and the number is shown in the
    // highlight colour.
    if (daysLeft < 0)
        days->SetFontColor(SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
    row->GetCell(colToDoID)->SetText(items.FieldByName(kToDoID).AsString());
}

// Rebuilds the whole tree and tries to keep the selection. Returns false, with the tree already
// cleared, if the facade gives no data set.
bool TfrmToDoOverView::LoadList()
{
    // Id and index must both be read before Clear removes the rows they come from.
    const int selectedId = ToDoIdOf(SelectedRow());
    const int selectedIndex = m_treeList->GetSelectedIndex();
    // Both guards last until the method returns, on the early return as well.
    const TZVFrameBusyScope busy(*this);
    const TZVTreeListUpdate update(*m_treeList);
    m_treeList->Clear();
    FacadeDataSet items = ToDoModule(*this).GetToDos();
    if (!items)
        return false;
    items->SetSort(ToDoSort(m_rdoPriority->isChecked()));
    const TToDoSelection selection = Selection();
    // Taken once for all groups, so that a change of date during the loops cannot place an item in
    // two groups or in none.
    const QDate today = Now().date();
    const struct {
        TToDoGroup group;
        QString caption;
        bool expanded;
    } groups[] = {{TToDoGroup::Current, tr("Current"), true},
                  {TToDoGroup::Future, tr("Future"), false},
                  {TToDoGroup::Completed, tr("Completed"), false}};
    for (const auto& group : groups) {
        if (group.group == TToDoGroup::Completed && !m_chkShowDone->isChecked())
            continue;
        AddGroupRow(*m_treeList, group.caption, group.expanded);
        // The data set is walked once for each group shown, which keeps its sort order within the
        // group. A group row is added before its items are known, so it appears even when none
        // match.
        for (items->First(); !items->Eof(); items->Next())
            if (GroupOf(*items, today) == group.group && selection.Matches(*items))
                AddItemRow(*items);
    }
    m_treeList->ExpandMarkedRows();
    // The id comes first, so an item is found again even if sorting or filtering moved it. The old
    // index is passed along for when the item is gone, for instance after a deletion.
    SelectRowOrIndex(*m_treeList, colToDoID, selectedId > 0 ? QString::number(selectedId) : QString(), selectedIndex);
    return true;
}

TZVTreeListRow* TfrmToDoOverView::SelectedRow() const
{
    return FocusedDataRow(*m_treeList);
}

int TfrmToDoOverView::ToDoIdOf(const TZVTreeListRow* row)
{
    return DataRowIdOf(row, colToDoID);
}

QList<int> TfrmToDoOverView::CheckedIds() const
{
    return CheckedDataRowIds(*m_treeList, colToDoID);
}

// Must run after each change of rows or selection, because the buttons and the copy link state
// depend on the focused row. There may be no such row, hence the null test before GetEnabled.
void TfrmToDoOverView::UpdateToolBar()
{
    const TZVTreeListRow* row = SelectedRow();
    const int toDoId = ToDoIdOf(row);
    ApplyOverviewToolBar(Party(), ModuleId(), row && row->GetEnabled(), toDoId,
                         {{m_btnEdit, kEditTag}, {m_btnView, kViewTag}, {m_btnDelete, kDeleteTag}});
    SetCanCopyLink(toDoId > 0);
}

void TfrmToDoOverView::RunCommand(TViewState viewState, int toDoId)
{
    ExecuteCommand(this, ModuleCommandText(TModuleID::miToDo, TModuleCommand::mcEdit, viewState, toDoId));
}

void TfrmToDoOverView::OpenSelected(TViewState viewState)
{
    if (const int toDoId = ToDoIdOf(SelectedRow()); toDoId > 0)
        RunCommand(viewState, toDoId);
}

// Checked items take precedence over the selected one, which is used only when nothing is checked.
// The confirmation gets the number of checked items, or 0 for the selected one: three checked rows
// give 3.
void TfrmToDoOverView::DeleteItems()
{
    QList<int> ids = CheckedIds();
    const bool checked = !ids.isEmpty();
    if (!checked && ToDoIdOf(SelectedRow()) > 0)
        ids << ToDoIdOf(SelectedRow());
    if (ids.isEmpty() || !ConfirmDeleting(checked ? int(ids.size()) : 0))
        return;
    TZVToDoData& module = ToDoModule(*this);
    // The ids were collected beforehand, so the loop does not depend on the rows, which may be
    // rebuilt when the deletions are announced. Each deletion is posted after the facade call, so
    // listeners that read again no longer find the item.
    for (const int id : ids) {
        module.DeleteToDo(id);
        PostDataRowDeleted(id);
    }
    Reload();
}

// A minimized preview is cleared instead of rendered, which saves fetching an item nobody sees.
void TfrmToDoOverView::ShowPreview()
{
    const int toDoId = ToDoIdOf(SelectedRow());
    if (PreViewSlide()->IsMiniMized() || toDoId <= 0) {
        m_preview->Clear();
        return;
    }
    ToDoModule(*this).RenderPreview(*m_preview, toDoId);
}

// The common path for refreshing the list. It does nothing unless the frame is idle, so a request
// arriving at another moment is dropped, not queued.
void TfrmToDoOverView::Reload()
{
    if (!IsIdle())
        return;
    m_treeList->GetGrid().ResetLastSelection();
    LoadList();
    UpdateToolBar();
    // A disabled list cannot take the focus.
    if (m_treeList->isEnabled())
        m_treeList->setFocus();
    // The selection may have moved to another item, or the same item may have new content, so the
    // preview is drawn again last.
    ShowPreview();
}

// With nothing checked, one list report is printed. Otherwise each checked item is fetched by its
// id and printed as a card of its own; the selected row plays no part.
void TfrmToDoOverView::Print()
{
    TZVToDoData& module = ToDoModule(*this);
    const QList<int> checked = CheckedIds();
    if (checked.isEmpty()) {
        FacadeDataSet items = module.GetToDos();
        module.PrintToDos(TZVToDoData::kListReport, *items, false);
        return;
    }
    PrintCards(checked, [&module](int id, bool directPrint) {
        auto [item, links] = module.GetToDo(id);
        return module.PrintToDos(TZVToDoData::kCardReport, *item, directPrint);
    });
}

void TfrmToDoOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Reload();
}

void TfrmToDoOverView::DoDataRowChanged(TModuleID, int)
{
    Reload();
}

void TfrmToDoOverView::DoDataRowSigned(TModuleID, int)
{
    Reload();
}

void TfrmToDoOverView::DoDataRowAdded(TModuleID, int)
{
    Reload();
}

void TfrmToDoOverView::DoDataRowDeleted(TModuleID, int)
{
    Reload();
    FillCategories();
}

void TfrmToDoOverView::DoModuleNotify(int)
{
    Reload();
    FillCategories();
}

// The set of open patients may differ now. The list needs no reload, since FillPatients keeps the
// chosen patient and with it the filter.
void TfrmToDoOverView::DoPartyActivated(const TZVParty*)
{
    FillPatients();
}

void TfrmToDoOverView::DoWorkForChanged(const TZVParty*)
{
    UpdateToolBar();
}

// Sets decided only while the list has the focus; the answer is then whether an item is selected.
bool TfrmToDoOverView::CanCopy(bool& decided)
{
    decided = ListHasFocus(*m_treeList, *this);
    return decided && ToDoIdOf(SelectedRow()) > 0;
}

// Puts the selected item into the exchange document: the patient, if there is one, and a data row
// for each link, all captioned with the item's subject. An item without links adds no data rows.
// The returned string is empty in every case; the result is what was written to the document.
QString TfrmToDoOverView::FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    const TZVTreeListRow* row = SelectedRow();
    if (ToDoIdOf(row) <= 0)
        return QString();
    auto [item, links] = ToDoModule(*this).GetToDo(ToDoIdOf(row));
    item->First();
    if (item->IsEmpty())
        return QString();
    const int patientId = item->FieldByName(kPatientID).AsInteger();
    if (patientId > 0)
        document.Party().Patient().SetID(patientId);
    const QString subject = item->FieldByName(kSubject).AsString();
    for (links->First(); !links->Eof(); links->Next()) {
        ModuleDataExchange::TXMLQorDataRowType dataRow = document.Datarow().Add();
        dataRow.SetPatientID(patientId);
        dataRow.SetModuleID(links->FieldByName(kModuleID).AsInteger());
        dataRow.SetCaption(subject);
        dataRow.SetJournalID(links->FieldByName(kJournalTypeID).AsInteger());
        // A link may name a casebook without a certain row. Its row id is null then and is passed
        // on as -1, since AsInteger alone could not tell the two apart.
        dataRow.SetRowID(links->FieldByName(kDataRowID).IsNull() ? -1 : links->FieldByName(kDataRowID).AsInteger());
    }
    return QString();
}

// Adds to what the base class collected: the selected item's subject and description, and its
// stored links along with its patient. If no item is selected or it can no longer be found, the
// base class's result stands unchanged.
void TfrmToDoOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    const int toDoId = ToDoIdOf(SelectedRow());
    if (toDoId <= 0)
        return;
    auto [item, itemLinks] = ToDoModule(*this).GetToDo(toDoId);
    if (item->IsEmpty())
        return;
    item->First();
    links.Subject = item->FieldByName(kSubject).AsString();
    links.Text = item->FieldByName(kDescription).AsString();
    AddStoredLinks(links, *itemLinks, item->FieldByName(kPatientID).AsInteger(), SessionFrameData());
}

} // namespace qor
