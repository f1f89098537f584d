/*
 * Shows one patient's appointments and waiting-list entries in a grouped tree with a preview
 * below. Load builds the group rows, reads the current items and adds history only for groups
 * marked in m_pendingHistory, which Expanding and Reload set. Each item row carries its id, kind
 * and cancelled mark in hidden cells; GetSelectedInfo reads them back, and the preview and
 * deletion use them to choose the right call. The pointers in m_groups belong to rows of the tree,
 * so Clear must reset both together. Without a host nothing is loaded or rendered.
 */
#include "PlannerPatientOverView.h"

#include "Clock.h"
#include "ColorMath.h"
#include "DataSet.h"
#include "DataSetRecord.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ImageList.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PlannerIds.h"
#include "Planner_ResourcesAndFunctions.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "TmClientFacade.h"
#include "TmWaitListFacade.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVPlanners.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ZVUnitsCache.h"

#include <QCoreApplication>
#include <QSet>
#include <QVBoxLayout>

namespace qor {

namespace {

// The values are used as column indexes, so their order must match the table in SetUpColumns. A
// column added to one has to be added at the same place in the other.
enum Column {
    colCode,
    colTime,
    colDataRows,
    colState,
    colDescription,
    colCalled,
    colUser,
    colID,
    colReason,
    colKind,
    colCancelled
};

// The kImage values are indexes into the image list that SetUpColumns gives the tree.
constexpr int kImageDataRows = 1;
constexpr int kImageHighPriority = 2;
constexpr int kImageLowPriority = 3;
constexpr int kImageCalled = 20;
constexpr int kImageArrived = 42;
constexpr int kAppointmentPreviewMode = 5;

// The context must stay equal to the one the translations are stored under; otherwise the lookup
// falls back to the source text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TPlannerPatientOverViewFrame", text);
}

// Why and ToDo: joined directly when either is missing, else with " / ".
QString ReasonText(const DataSet& row)
{
    const Field& why = row.FieldByName("Why");
    const Field& todo = row.FieldByName("ToDo");
    if (why.IsNull() || todo.IsNull())
        return why.AsString() + todo.AsString();
    return why.AsString() + QStringLiteral(" / ") + todo.AsString();
}

void SetCell(TZVTreeListRow& row, int column, const QString& text)
{
    row.GetCell(column)->SetText(text);
}

QString CellText(const TZVTreeListRow& row, int column)
{
    return row.GetCell(column)->GetText();
}

} // namespace

TPlannerPatientOverViewFrame::TPlannerPatientOverViewFrame(QWidget* owner) : QFrame(owner)
{
    setObjectName(QStringLiteral("PlannerPatientOverViewFrame"));
    m_tree = new TZVTreeList(this);
    m_tree->setObjectName(QStringLiteral("TreeList"));
    m_slide = new TZVPreViewSlide(this);
    m_slide->setObjectName(QStringLiteral("ZVPreViewSlide1"));
    m_slide->SetAutoConstraints(30);
    m_slide->SetMaxAutoConstraints(80);
    m_preview = new TfrmPreViewRich;
    m_slide->SetContent(m_preview);
    // Stays hidden until the embedding frame calls SetPreviewVisible.
    m_slide->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_slide);
    SetUpColumns();
    // The callbacks are read when the event happens, so an embedding frame may set or replace them
    // after construction.
    m_tree->SetOnClick([this] {
        if (OnClick)
            OnClick(this);
    });
    m_tree->SetOnDblClick([this] {
        if (OnDblClick)
            OnDblClick(this);
    });
    m_tree->SetOnKeyDown([this](int& key, Qt::KeyboardModifiers) {
        // Key_Return is the main key and Key_Enter the one on the keypad; both act as a double
        // click.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && OnDblClick)
            OnDblClick(this);
    });
    // Moving the focus with the keys tells the embedding frame as a click does.
    m_tree->SetOnKeyUp([this](int&, Qt::KeyboardModifiers) {
        if (OnClick)
            OnClick(this);
    });
    m_tree->SetOnExpanding([this](TZVTreeListRow& row, bool&) { Expanding(row); });
    m_tree->SetOnSelectRow([this](int) { UpdatePreview(); });
    // UpdatePreview does nothing while the slide is minimised, so the selected row has to be
    // rendered when the slide opens.
    connect(m_slide, &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool minimized) {
        if (!minimized)
            UpdatePreview();
    });
}

TPlannerPatientOverViewFrame::~TPlannerPatientOverViewFrame() = default;

void TPlannerPatientOverViewFrame::SetUpColumns()
{
    // One entry per Column value, in the same order. The hidden columns are still filled: they
    // hold the id, kind and cancelled mark that the other methods read back. A width of 0 leaves
    // the column's own width alone.
    const struct {
        const char* caption;
        int width;
        bool visible;
    } columns[] = {
        {"", 65, true},
        {"Time/waitinglist", 110, true},
        {"", 20, true},
        {"", 20, true},
        {"Description", 250, true},
        {"Called", 20, false},
        {"User/Category", 150, false},
        {"", 10, false},
        {"Reason, Planned measures", 200, true},
        {"", 0, false},
        {"", 0, false},
    };
    m_tree->SetColCount(int(std::size(columns)));
    m_tree->SetImages(ImageModule2().Common_Images16().Icons());
    for (int i = 0; i < int(std::size(columns)); ++i) {
        TZVTreeListColumn* column = m_tree->GetColumn(i);
        column->SetCaption(Tr(columns[i].caption));
        if (columns[i].width > 0)
            column->SetWidth(columns[i].width);
        column->SetVisible(columns[i].visible);
    }
    m_tree->GetColumn(colCancelled)->SetTag(1);
    // The description takes the width the other columns leave, so the list fills its width.
    m_tree->GetColumn(colDescription)->SetAutoWidth(true);
}

void TPlannerPatientOverViewFrame::ApplyColors(const TZVDivWorkSpaceColor& colors)
{
    // Starts from the tree's present colours, so those not set here are kept.
    TZVTreeListColors treeColors = m_tree->GetColors();
    treeColors.gridLine = colors.GetGridLineColor();
    treeColors.bandRow = colors.GetTabulatorColor();
    treeColors.bandedRows = colors.GetUseTableColor();
    m_tree->SetColors(treeColors);
    // These three are only stored. They are applied when rows are created, so rows already in the
    // list keep their colours until they are built again.
    m_highlightColor = colors.GetHighlightTextColor();
    m_groupColor = colors.GetGroupRowColor();
    m_groupTextColor = colors.GetGroupRowTextColor();
}

void TPlannerPatientOverViewFrame::SetPatientID(int patientId)
{
    // Setting the same patient again keeps the loaded rows.
    if (patientId == m_patientId)
        return;
    m_patientId = patientId;
    Clear();
}

void TPlannerPatientOverViewFrame::SetShowHistory(bool show)
{
    if (show == m_showHistory)
        return;
    m_showHistory = show;
    // The rows must go, because BuildGroupRows adds no history groups to a tree that already has
    // its Current group.
    Clear();
}

void TPlannerPatientOverViewFrame::SetPreviewVisible(bool visible)
{
    m_slide->setVisible(visible);
}

bool TPlannerPatientOverViewFrame::IsPreviewOpen() const
{
    // Asks only whether the slide is minimised, not whether SetPreviewVisible has hidden it.
    return !m_slide->IsMiniMized();
}

void TPlannerPatientOverViewFrame::SetPreviewOpen(bool open)
{
    m_slide->Button()->SetMiniMized(!open);
}

void TPlannerPatientOverViewFrame::TogglePreview()
{
    SetPreviewOpen(!IsPreviewOpen());
}

TZVTreeListRow* TPlannerPatientOverViewFrame::AddGroupRow(TZVTreeListRow* parent, const QString& text, bool expanded)
{
    // A null parent makes a top-level row; otherwise the row becomes a child of the parent.
    TZVTreeListRow* row = parent ? parent->AddChildRow(text) : m_tree->AddRow(0, expanded, text);
    row->SetIsGroup(true);
    row->SetExpanded(expanded);
    QFont font = row->GetFont();
    font.setBold(true);
    row->SetFont(font);
    // The group colours are invalid until ApplyColors has set them; the row then keeps the tree's
    // own colours.
    if (m_groupColor.isValid())
        row->SetColor(m_groupColor);
    if (m_groupTextColor.isValid())
        row->SetFontColor(m_groupTextColor);
    return row;
}

void TPlannerPatientOverViewFrame::BuildGroupRows()
{
    // The Current group exists whenever the groups have been built, so it serves as the flag for
    // all of them. Clear resets it.
    if (m_groups[Current])
        return;
    m_groups[Current] = AddGroupRow(nullptr, Tr("Current - appointments from today and forward, and place on waitinglist"), true);
    if (m_showHistory) {
        m_groups[Previous] = AddGroupRow(nullptr, Tr("Previous"), false);
        m_groups[Deleted] = AddGroupRow(nullptr, Tr("Deleted"), false);
    }
    // Relies on the order of the Group enum: each main group is followed by its appointments and
    // then its waiting list. Previous is 3, so its sub-groups go to 4 and 5. Without history the
    // Previous and Deleted entries stay null and are skipped, and so do their sub-groups.
    for (Group group : {Current, Previous, Deleted}) {
        if (!m_groups[group])
            continue;
        const bool expanded = group == Current;
        m_groups[group + 1] = AddGroupRow(m_groups[group], Tr("Appointments"), expanded);
        m_groups[group + 2] = AddGroupRow(m_groups[group], Tr("Waitinglist"), expanded);
    }
}

bool TPlannerPatientOverViewFrame::Load()
{
    // The result is true here too, so it does not tell a caller whether anything was loaded.
    if (!m_host)
        return true;
    BuildGroupRows();
    if (OnBeforeLoad)
        OnBeforeLoad(this);
    {
        // The update object covers only the filling; its scope ends before the expanding,
        // selecting and column fitting below.
        const TZVTreeListUpdate update(*m_tree);
        // With always false these two calls return at once if their group already has rows, so a
        // Load for history does not add the current items twice.
        LoadAppointments(false, false, false);
        LoadWaiting(false, false, false);
        if (m_showHistory && (m_pendingHistory & kLoadPrevious)) {
            LoadAppointments(true, false, false);
            LoadWaiting(true, false, false);
        }
        if (m_showHistory && (m_pendingHistory & kLoadDeleted)) {
            // The deleted items come from two calls into the same group, so it is emptied first to
            // avoid duplicates. The second call needs always set, as the rows from the first would
            // otherwise make it return. Each call sorts only its own rows, so the past ones follow
            // as a separate block.
            DeleteChildren(m_groups[DeletedAppointments]);
            LoadAppointments(false, true, false);
            LoadAppointments(true, true, true);
            DeleteChildren(m_groups[DeletedWaiting]);
            LoadWaiting(false, true, false);
            LoadWaiting(true, true, true);
        }
        // The request is used up, so a later Load does not read the history again.
        m_pendingHistory = 0;
        if (OnAfterLoad)
            OnAfterLoad(this);
    }
    m_tree->ExpandMarkedRows();
    m_tree->SelectFirstRow();
    m_tree->FitColumns();
    // The selection has moved to the first row, so the embedding frame is told as after a click.
    if (OnClick)
        OnClick(this);
    return true;
}

void TPlannerPatientOverViewFrame::DeleteChildren(TZVTreeListRow* row)
{
    if (!row)
        return;
    // Removes the last child each time and asks for its index anew, since the indexes change as
    // rows go. A null row, for a group that was not built, is accepted.
    while (row->GetChildCount() > 0)
        m_tree->DeleteRow(row->GetChild(row->GetChildCount() - 1)->GetAbsoluteIndex());
}

void TPlannerPatientOverViewFrame::LoadAppointments(bool past, bool deleted, bool always)
{
    // Deleted takes precedence over past, so both deleted reads end up in the same group.
    TZVTreeListRow* target = m_groups[deleted ? DeletedAppointments : past ? PreviousAppointments : CurrentAppointments];
    // The target is null when the groups were built without history. A group with no rows is read
    // again on every call, because emptiness is the only sign that it has not been filled.
    if (!target || (target->GetChildCount() > 0 && !always))
        return;
    const FacadeSession session = m_host->Session();
    std::unique_ptr<DataSet> rows = FacadeProxy::Call(session, TmClientFacade::GetPatientAppointments, m_patientId, past, 0,
                                                      deleted);
    if (ShowCurrentUnitOnly) {
        const int unitId = session.unitId;
        // The filter is in place before the loop, so with a linked booking across units the item
        // listed is the first one of the current unit.
        rows->SetFilter([unitId](const Record& row) { return row["UnitID"].AsInteger() == unitId; });
        rows->SetFiltered(true);
    }
    rows->SetSort(SortAscending ? QStringLiteral("AppStart ASC") : QStringLiteral("AppStart DESC"));
    // A linked booking has one item per participant; it is listed once, by its first item.
    QSet<QString> listedLinks;
    // Items without a link are listed one by one. "First" follows the sort: ascending keeps the
    // item with the earliest start, descending the one with the latest. The set lasts for this
    // call only, so the two deleted reads do not share it.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const QString link = rows->FieldByName("TmItemLinkID").AsString();
        if (link.isEmpty() || !listedLinks.contains(link))
            AddAppointmentRow(*target, *rows);
        if (!link.isEmpty())
            listedLinks.insert(link);
    }
}

void TPlannerPatientOverViewFrame::AddAppointmentRow(TZVTreeListRow& target, const DataSet& row)
{
    TZVTreeListRow& item = *target.AddChildRow(QString());
    const QDateTime start = row.FieldByName("AppStart").AsDateTime();
    QString time = DateToShortStr(true, start);
    // Only the dates are compared, so an appointment earlier today is marked as well.
    if (start.date() == Now().date()) {
        time.prepend(u'*');
        item.SetFontColor(m_highlightColor);
    }
    SetCell(item, colTime, time);
    if (row.FieldByName("DataRowCount").AsInteger() > 0)
        item.GetCell(colDataRows)->SetImageIndex(kImageDataRows);
    const Field& userId = row.FieldByName("UserID");
    if (!userId.IsNull())
        SetCell(item, colUser, m_host->UserName(userId.AsInteger()));
    SetCell(item, colReason, ReasonText(row));
    QString description;
    // The null test is needed beside the lookup: a null TmCodeID still yields some integer, and a
    // code found for that number must not be shown.
    if (const TzvSlotCode* code = m_host->FindCode(row.FieldByName("TmCodeID").AsInteger());
        code && !row.FieldByName("TmCodeID").IsNull()) {
        item.GetCell(colCode)->SetColor(ColorFromTColor(code->Color));
        description = code->Name + QStringLiteral(", ");
    }
    SetCell(item, colID, row.FieldByName("TmItemID").AsString());
    const int unitId = row.FieldByName("UnitID").AsInteger();
    // The unit is named only when the list can hold several units. With code "Visit", unit
    // "Norrby" and user "Anna" the text becomes "Visit, Norrby, Anna".
    if (!ShowCurrentUnitOnly)
        description += m_host->UnitName(unitId) + QStringLiteral(", ");
    if (!userId.IsNull())
        description += m_host->UserName(userId.AsInteger());
    if (const Field& resourceId = row.FieldByName("TmResourceID"); !resourceId.IsNull())
        if (TzvPlannerResource* resource = m_host->UnitsCache().FindResource(unitId, PlannerIdOfResource(resourceId.AsInteger())))
            description += resource->GetName();
    SetCell(item, colDescription, description);
    // Any non-null CancelType counts as cancelled. The strike-out is for the user; the "XX" in the
    // hidden column is what GetSelectedInfo turns into the Cancelled flag, so both places must use
    // the same text.
    if (!row.FieldByName("CancelType").IsNull()) {
        QFont font = item.GetFont();
        font.setStrikeOut(true);
        item.SetFont(font);
        SetCell(item, colCancelled, QStringLiteral("XX"));
    }
    // UpdatePreview and DeleteSelected compare this text to decide which call an item needs; a row
    // without it gets no preview and is not deleted.
    SetCell(item, colKind, QString::fromLatin1(kAppointmentKind));
    if (row.FieldByName("Arrived").AsBoolean())
        item.GetCell(colState)->SetImageIndex(kImageArrived);
}

void TPlannerPatientOverViewFrame::LoadWaiting(bool past, bool deleted, bool always)
{
    TZVTreeListRow* target = m_groups[deleted ? DeletedWaiting : past ? PreviousWaiting : CurrentWaiting];
    if (!target || (target->GetChildCount() > 0 && !always))
        return;
    const FacadeSession session = m_host->Session();
    // The session's unit is always passed here; ShowCurrentUnitOnly affects appointments only.
    std::unique_ptr<DataSet> rows = FacadeProxy::Call(session, TmWaitListFacade::GetPatientWaitingEntries, m_patientId,
                                                      session.unitId, past, deleted);
    rows->SetSort(SortAscending ? QStringLiteral("WaitedSince ASC") : QStringLiteral("WaitedSince DESC"));
    // Only rows in the Previous group count as booked; deleted entries do not, even those from the
    // past read.
    for (rows->First(); !rows->Eof(); rows->Next())
        AddWaitingRow(*target, *rows, target == m_groups[PreviousWaiting]);
}

void TPlannerPatientOverViewFrame::AddWaitingRow(TZVTreeListRow& target, const DataSet& row, bool booked)
{
    TZVTreeListRow& item = *target.AddChildRow(QString());
    SetCell(item, colID, row.FieldByName("TmWItemID").AsString());
    if (row.FieldByName("DataRowCount").AsInteger() > 0)
        item.GetCell(colDataRows)->SetImageIndex(kImageDataRows);
    // Waiting entries show the name of their list where appointments show their time.
    SetCell(item, colTime, row.FieldByName("TmWaitListName").AsString());
    QString description;
    if (const Field& category = row.FieldByName("CategoryID"); !category.IsNull()) {
        const QString text = m_host->TermText(category.AsInteger());
        SetCell(item, colUser, text);
        description = text + QStringLiteral(", ");
    }
    // A booked entry says "Booked" in place of its latest booking date, for example "Knee, Booked"
    // for the category "Knee". For the others an invalid or empty date adds nothing.
    if (booked) {
        description += Tr("Booked");
    } else if (const QDateTime before = row.FieldByName("BookBefore").AsDateTime(); before.isValid() && !IsEmptyDate(before)) {
        description += Tr("Book before") + u' ' + DateToShortStr(false, before);
    }
    const QString priority = row.FieldByName("Priority").AsString();
    // Other priorities leave the state cell without an image.
    if (priority == QStringLiteral("H"))
        item.GetCell(colState)->SetImageIndex(kImageHighPriority);
    else if (priority == QStringLiteral("L"))
        item.GetCell(colState)->SetImageIndex(kImageLowPriority);
    // The image goes into a column that is hidden by default, so the description says it in words
    // too. Booked entries are no longer marked as called.
    if (!row.FieldByName("Called").IsNull() && !booked) {
        item.GetCell(colCalled)->SetImageIndex(kImageCalled);
        description += QStringLiteral(", ") + Tr("Called");
    }
    SetCell(item, colDescription, description);
    SetCell(item, colReason, ReasonText(row));
    SetCell(item, colKind, QString::fromLatin1(kWaitingKind));
}

void TPlannerPatientOverViewFrame::Expanding(TZVTreeListRow& row)
{
    if (!m_showHistory)
        return;
    // Only the two main history groups trigger a read, and only while both of their sub-groups are
    // empty. A group without any items is therefore read again each time it is expanded.
    if (&row == m_groups[Previous] && m_groups[PreviousAppointments]->GetChildCount() == 0 &&
        m_groups[PreviousWaiting]->GetChildCount() == 0)
        m_pendingHistory |= kLoadPrevious;
    else if (&row == m_groups[Deleted] && m_groups[DeletedAppointments]->GetChildCount() == 0 &&
             m_groups[DeletedWaiting]->GetChildCount() == 0)
        m_pendingHistory |= kLoadDeleted;
    if (m_pendingHistory)
        Load();
}

TZVTreeListRow* TPlannerPatientOverViewFrame::FocusedRow() const
{
    // The callers test for null, as there may be no selected row.
    return m_tree->GetRow(m_tree->GetSelectedIndex());
}

bool TPlannerPatientOverViewFrame::Reload()
{
    m_pendingHistory = 0;
    // False for a group that was not built, so the row is not looked up in the model.
    const auto isExpanded = [this](Group group) {
        return m_groups[group] && m_tree->GetGrid().isExpanded(m_tree->GetModel().IndexOf(*m_groups[group]));
    };
    bool expanded[GroupCount] = {};
    if (m_showHistory) {
        for (Group group : {Previous, PreviousAppointments, PreviousWaiting, Deleted, DeletedAppointments, DeletedWaiting})
            expanded[group] = isExpanded(group);
        // Only groups that were open are read again. A closed one stays empty and is read when it
        // is next expanded.
        if (expanded[Previous])
            m_pendingHistory |= kLoadPrevious;
        if (expanded[Deleted])
            m_pendingHistory |= kLoadDeleted;
    }
    TItemInfo focused;
    // Expansion and focus must be taken before Clear, which drops the rows and the group pointers.
    // Without an item row the id stays empty, which is tested further down.
    GetSelectedInfo(focused);
    // Clear leaves m_pendingHistory alone, and this order depends on it: Load needs the marks set
    // above.
    Clear();
    const bool result = Load();
    // The group rows are new objects, so their positions are looked up again before the old state
    // is applied.
    if (m_showHistory)
        for (Group group : {Previous, Deleted, PreviousAppointments, PreviousWaiting, DeletedAppointments, DeletedWaiting})
            m_tree->GetGrid().setExpanded(m_tree->GetModel().IndexOf(*m_groups[group]), expanded[group]);
    // Load has selected the first row, so the focus is restored after it. An empty id is not
    // searched for, because group rows have no id either. An item that is no longer listed leaves
    // the first row selected.
    const int row = focused.ItemID.isEmpty() ? -1 : m_tree->FindRow(colID, focused.ItemID);
    if (row >= 0)
        m_tree->SetSelectedIndex(row);
    else
        m_tree->SelectFirstRow();
    UpdatePreview();
    return result;
}

void TPlannerPatientOverViewFrame::Clear()
{
    // The pointers are reset before the tree drops its rows, so that a callback during the
    // clearing cannot reach a removed group. The null Current entry also makes the next Load build
    // the groups again.
    std::fill(std::begin(m_groups), std::end(m_groups), nullptr);
    m_tree->Clear();
}

void TPlannerPatientOverViewFrame::ReformatPreview()
{
    m_preview->Reformat();
}

void TPlannerPatientOverViewFrame::UpdatePreview()
{
    if (!IsPreviewOpen() || !m_host)
        return;
    // Cleared before the row is examined, so a group row or no selection leaves an empty preview
    // instead of the last item's text.
    m_preview->Clear();
    TItemInfo info;
    if (!GetSelectedInfo(info))
        return;
    // The waiting preview gets links only when OnPreviewLink is set, since nothing would handle
    // them otherwise.
    if (info.ItemKind == QLatin1StringView(kAppointmentKind))
        m_host->RenderAppointmentPreview(*m_preview, info.ItemID, kAppointmentPreviewMode, -1);
    else if (info.ItemKind == QLatin1StringView(kWaitingKind))
        m_host->RenderWaitingPreview(*m_preview, info.ItemID, bool(OnPreviewLink));
}

bool TPlannerPatientOverViewFrame::GetSelectedInfo(TItemInfo& info) const
{
    info = {};
    const TZVTreeListRow* row = FocusedRow();
    // Group rows have no id, so they count as no selected item.
    if (!row || CellText(*row, colID).isEmpty())
        return false;
    // The values must follow the field order of TItemInfo: id, kind, cancelled.
    info = {CellText(*row, colID), CellText(*row, colKind), CellText(*row, colCancelled) == QStringLiteral("XX")};
    return true;
}

bool TPlannerPatientOverViewFrame::FindRowByID(const QString& itemId) const
{
    // Searches loaded rows only; an item in a history group that has not been read yet is not
    // found.
    return m_tree->FindRow(colID, itemId) >= 0;
}

bool TPlannerPatientOverViewFrame::IsUnder(const TZVTreeListRow* row, Group group) const
{
    // Starts with the row itself, so a group's own row counts as under it. The loop ends at null
    // before comparing, so a group that was not built never matches.
    for (; row; row = row->GetParent())
        if (row == m_groups[group])
            return true;
    return false;
}

bool TPlannerPatientOverViewFrame::CanEditSelected() const
{
    const TZVTreeListRow* row = FocusedRow();
    // Items in the Previous group pass; being past does not prevent editing.
    return row && row->GetEnabled() && !IsUnder(row, DeletedAppointments) && !IsUnder(row, DeletedWaiting);
}

void TPlannerPatientOverViewFrame::DeleteSelected()
{
    if (!FocusedRow() || !m_host)
        return;
    // Cancel is the default button, so an accidental Enter deletes nothing.
    if (MessageDlgDefault(Tr("Do you want to delete selected registration?"), MsgDlgType::mtConfirmation, mbOKCancel, mbCancel,
                          0) != ModalResult::mrOk)
        return;
    TItemInfo info;
    if (GetSelectedInfo(info)) {
        // The two kinds take their ids from different fields, TmWItemID and TmItemID, so the kind
        // must decide which deletion receives the id.
        if (info.ItemKind == QLatin1StringView(kWaitingKind))
            DeleteWaitingEntry(m_host->Session(), info.ItemID);
        else if (info.ItemKind == QLatin1StringView(kAppointmentKind))
            DeleteAppointment(m_host->Session(), info.ItemID);
    }
    // The tree is not changed by hand; the fresh read shows the result, and with the Deleted group
    // open that group is read again as well.
    Reload();
}

} // namespace qor
