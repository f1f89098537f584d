// The mouse side of TSPBasePlanner: cell and item selection, edge resizing, drag and drop
// between planners, hints and the clipboard commands.
#include "SPBasePlanner.h"

#include "DateUtils.h"
#include "PlannerTime.h"
#include "ZVDragObject.h"

#include <QApplication>
#include <QDrag>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <cmath>

namespace qor {

namespace {

// A press becomes a drag once the pointer is more than this many pixels from the press point on
// either axis: a shift of 5 is still a click, 6 is a drag.
constexpr int kDeadZone = 5;
// TDateTime counts in days, so a second is 1/86400 of one.
constexpr TDateTime kOneSecond = 1.0 / 86400;
// The format name marks the data as a PlannerDragData; its payload stays empty because the planner
// travels as a pointer.
const QString kPlannerDragMime = QStringLiteral("application/x-qor-planner-items");

// Carries the dragging planner through a Qt drag inside this process.
class PlannerDragData final : public QMimeData {
public:
    explicit PlannerDragData(TSPBasePlanner* planner) : planner(planner) { setData(kPlannerDragMime, {}); }
    // Turns null if the planner is destroyed while the drag runs, and DragSourceOf then hands on a
    // null source.
    QPointer<TSPBasePlanner> planner;
};

// Finds the object that stands for the drag: the dragging planner, else a TzvDragObject, else the
// mime data itself.
QObject* DragSourceOf(const QMimeData* data)
{
    if (auto* own = qobject_cast<const QMimeData*>(data); own && own->hasFormat(kPlannerDragMime))
        return static_cast<const PlannerDragData*>(own)->planner.data();
    if (TzvDragObject* dragged = DragObjectOf(data))
        return dragged;
    // Foreign data becomes its own source, so the OnDragOver and OnDragDrop handlers can still
    // look into it. The const is dropped because they take a plain QObject pointer.
    return const_cast<QMimeData*>(data);
}

bool OnTheSameDay(TDateTime a, TDateTime b)
{
    // The whole part of a TDateTime is its day: 45000.25 and 45000.99 both give 45000.
    return std::floor(a) == std::floor(b);
}

// A locked item can still be selected, but the move, release and cursor code refuse to drag or
// resize it.
bool Locked(const TSPPlanItem* item)
{
    return item->Hidden() || item->CodeID == TSPPlanItem::kLockedCodeID;
}

// Day 0 is 30 December 1899, so 2.25 becomes 1 January 1900 at 06:00. The fraction is rounded to
// whole milliseconds because a floating-point day fraction rarely hits them exactly.
QDateTime DateTimeOf(TDateTime value)
{
    return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(value))), QTime(0, 0))
        .addMSecs(std::llround((value - std::floor(value)) * 86400000.0));
}

} // namespace

// Records the pressed cell, point, button and item, which the move, release and double-click
// handlers rely on later, then selects an item or a cell.
void TSPBasePlanner::mousePressEvent(QMouseEvent* event)
{
    if (focusPolicy() == Qt::NoFocus || !isEnabled())
        return;
    setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    int row = 0;
    int col = 0;
    CellAtPoint(point.x(), point.y(), row, col);
    // Planners that lay time out sideways report the slot as the row, so the pair is exchanged
    // before it is used as column and row.
    if (SwapsCellAxes())
        std::swap(row, col);
    m_downCol = col;
    m_downRow = row;
    m_downPoint = point;
    m_leftButtonDown = event->button() == Qt::LeftButton;
    // Must be set before MouseDownOnItem, which reads the pressed item from this field.
    m_hotItem = ItemAt(point.x(), point.y());
    if (m_hotItem)
        MouseDownOnItem(event, point, col, row);
    else if (event->button() == Qt::LeftButton)
        MouseDownOnCell(event, col, row);
    QAbstractScrollArea::mousePressEvent(event);
    if (OnMouseDown)
        OnMouseDown(this, event);
}

// Changes the item selection and decides whether the press starts a resize, by turning the zone
// under the pointer into the start or end of the item.
void TSPBasePlanner::MouseDownOnItem(QMouseEvent* event, QPoint point, int col, int row)
{
    const quint8 zone = HitTestItem(m_hotItem, point);
    quint8 edge = seNone;
    // Without permission to change items the edge stays seNone, so a press on a border acts like
    // one on the body.
    if (m_allowItemChanges) {
        const bool rtl = isRightToLeft();
        switch (zone) {
        case hzLeftEdge:
            // In a right-to-left layout the left border is the later one. The top and bottom
            // borders do not depend on the direction.
            edge = rtl ? seEnd : seStart;
            break;
        case hzTopEdge:
            edge = seStart;
            break;
        case hzRightEdge:
            edge = rtl ? seStart : seEnd;
            break;
        case hzBottomEdge:
            edge = seEnd;
            break;
        default:
            break;
        }
    }
    // Ctrl toggles the item: removeOne answers false when it was not selected, and it is then
    // added. On a resize edge Ctrl has no such effect and the other branch runs.
    if ((event->modifiers() & Qt::ControlModifier) && edge == seNone) {
        if (!m_selectedItems.removeOne(m_hotItem))
            m_selectedItems.append(m_hotItem);
    } else {
        // Shift on the body keeps the earlier selection and adds to it. A press on a resize edge
        // clears it first, so that the resized item is selected alone.
        if (!((event->modifiers() & Qt::ShiftModifier) && edge == seNone))
            m_selectedItems.clear();
        if (!m_selectedItems.contains(m_hotItem))
            m_selectedItems.append(m_hotItem);
        m_sizingEdge = edge;
        m_downZone = zone;
    }
    SetFocusCell(col, row);
}

void TSPBasePlanner::MouseDownOnCell(QMouseEvent* event, int col, int row)
{
    // Items and cells are not selected together, so a press on an empty cell drops the item
    // selection.
    if (!m_selectedItems.isEmpty()) {
        m_selectedItems.clear();
        InvalidateCells();
    }
    // A press outside the grid leaves the focus and anchor cells as they were.
    if (!IsValidCell(col, row)) {
        InvalidateCells();
        return;
    }
    m_focusCol = col;
    m_focusRow = row;
    // With Shift the old anchor stays and the selection stretches from it: anchor row 4 and a
    // press on row 7 select rows 4 to 7.
    if (!(event->modifiers() & Qt::ShiftModifier)) {
        m_anchorCol = col;
        m_anchorRow = row;
    }
    SetSelection(m_anchorCol, m_anchorRow, m_focusCol, m_focusRow);
}

// Without a drag this tracks the item under the pointer, the hints and the cursor. With the left
// button down it resizes an item, starts dragging one or extends the cell selection.
void TSPBasePlanner::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // The own flag is checked besides the event's buttons because it is cleared when an item drag
    // begins, and later moves must then count as hovering.
    if (!(event->buttons() & Qt::LeftButton) || !m_leftButtonDown) {
        // A header hint belongs to one header cell; it is taken down as soon as the pointer is
        // over a different one or over none.
        if (m_hintKey != -1 && HeaderKeyAt(point) != m_hintKey) {
            m_hintKey = -1;
            QToolTip::hideText();
            InvalidateCells();
        }
        TSPPlanItem* item = ItemAt(point.x(), point.y());
        // The hot item follows the pointer here alone. During a drag it stays the pressed item,
        // even when the pointer is over another.
        if (item != m_hotItem) {
            m_hotItem = item;
            QToolTip::hideText();
            InvalidateCells();
        }
        UpdateCursor(point);
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    if (std::abs(point.x() - m_downPoint.x()) <= kDeadZone && std::abs(point.y() - m_downPoint.y()) <= kDeadZone)
        return;
    int row = 0;
    int col = 0;
    CellAtPoint(point.x(), point.y(), row, col);
    if (SwapsCellAxes())
        std::swap(row, col);
    if (!m_selectedItems.isEmpty() && CanModify()) {
        if (m_sizingEdge != seNone && m_hotItem && !Locked(m_hotItem)) {
            DragItemEdge(point);
        } else if (IsValidCell(col, row) && m_hotItem && !Locked(m_hotItem) && FindDisplayItem(m_hotItem, col, row) &&
                   HitTestItem(m_hotItem, point) != hzNone) {
            // Cleared before the drag starts, because the drag can take over the mouse until the
            // drop, and a later move must not start a second one.
            m_leftButtonDown = false;
            BeginItemDrag();
        }
    } else if (m_selectedItems.isEmpty() && IsValidCell(col, row) && m_allowCellSelect) {
        // The anchor stays at the pressed cell while the focus cell follows the pointer.
        m_focusCol = col;
        m_focusRow = row;
        SetSelection(m_anchorCol, m_anchorRow, m_focusCol, m_focusRow);
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

// Shifts the start or end by the distance between the anchor cell and the cell under the pointer,
// so an item off the grid keeps its offset: start 9:10, anchor cell 9:00 and pointer cell 9:30
// give 9:40. The change is announced later, in mouseReleaseEvent.
void TSPBasePlanner::DragItemEdge(QPoint point)
{
    int row = 0;
    int col = 0;
    CellAtPoint(point.x(), point.y(), row, col);
    if (SwapsCellAxes())
        std::swap(row, col);
    TDateTime cellStart = 0;
    TDateTime cellEnd = 0;
    GetCellDates(col, row, cellStart, cellEnd);
    // In a grouped planner an edge cannot be pulled into the cells of another resource.
    if (m_groupBy != TSPGroupBy::grNone) {
        const TSPPlannerResource* resource = GetCellResource(col, row);
        if (resource && resource->ResourceID != m_hotItem->ResourceID())
            return;
    }
    TDateTime anchorStart = 0;
    TDateTime anchorEnd = 0;
    GetCellDates(m_anchorCol, m_anchorRow, anchorStart, anchorEnd);
    bool changed = false;
    if (m_sizingEdge == seStart && cellStart > 0 && cellStart < m_hotItem->EndTime()) {
        const TDateTime newStart = m_hotItem->StartTime() + cellStart - anchorStart;
        // An item must stay within one day and keep its start before its end. Both ends are moved
        // a second inwards for the day test, so an item that ends at midnight still belongs to the
        // day before.
        if (OnTheSameDay(newStart + kOneSecond, m_hotItem->EndTime() - kOneSecond) && newStart < m_hotItem->EndTime()) {
            m_hotItem->SetStartTime(newStart);
            changed = true;
        }
    } else if (m_sizingEdge == seEnd && cellEnd >= 0 && cellEnd > m_hotItem->StartTime()) {
        const TDateTime newEnd = m_hotItem->EndTime() + cellEnd - anchorEnd;
        if (OnTheSameDay(newEnd - kOneSecond, m_hotItem->StartTime() + kOneSecond) && newEnd > m_hotItem->StartTime()) {
            m_hotItem->SetEndTime(newEnd);
            changed = true;
        }
    }
    // The anchor moves along with each applied change. If it stayed at the pressed cell, the next
    // move would add the distance already applied once more.
    if (changed) {
        m_anchorCol = col;
        m_anchorRow = row;
        SetSelection(col, row, col, row);
    }
}

void TSPBasePlanner::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // Read before the flag is cleared. After an item drag the flag is already false, so the drag
    // does not end in OnClick.
    const bool leftClick = m_leftButtonDown && event->button() == Qt::LeftButton;
    m_leftButtonDown = false;
    if (m_sizingEdge != seNone && m_hotItem && !Locked(m_hotItem)) {
        // Reset before the announcement, so that a handler called from it no longer finds a resize
        // under way.
        m_sizingEdge = seNone;
        // A plain click on an edge stays within the dead zone and announces nothing.
        const bool moved = std::abs(point.x() - m_downPoint.x()) > kDeadZone || std::abs(point.y() - m_downPoint.y()) > kDeadZone;
        if (moved)
            AnnounceItemChange(this, m_hotItem);
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
    if (leftClick && OnClick)
        OnClick(this);
    if (OnMouseUp)
        OnMouseUp(this, event);
}

void TSPBasePlanner::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so the press is handled here first;
    // m_downPoint is then current for the test below.
    mousePressEvent(event);
    if (CanDblClick(m_downPoint) && OnDblClick)
        OnDblClick(this);
}

// Uses the same zones as MouseDownOnItem, so the cursor shows what a press would do. Locked items
// keep the arrow.
void TSPBasePlanner::UpdateCursor(QPoint point)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (CanModify() && m_allowItemChanges && m_hotItem && !Locked(m_hotItem)) {
        switch (HitTestItem(m_hotItem, point)) {
        case hzLeftEdge:
        case hzRightEdge:
            shape = Qt::SizeHorCursor;
            break;
        case hzTopEdge:
        case hzBottomEdge:
            shape = Qt::SizeVerCursor;
            break;
        case hzMoveHandle:
            shape = Qt::SizeAllCursor;
            break;
        default:
            break;
        }
    }
    viewport()->setCursor(shape);
}

void TSPBasePlanner::BeginItemDrag()
{
    // A handler takes over the drag entirely: no QDrag is made, and OnEndDrag is not called from
    // here.
    if (OnStartDrag) {
        OnStartDrag(this);
        return;
    }
    // Qt deletes the drag object when the drag is over, and the drag owns its mime data, so
    // neither is freed here.
    auto* drag = new QDrag(this);
    drag->setMimeData(new PlannerDragData(this));
    const Qt::DropAction result = drag->exec(Qt::MoveAction | Qt::CopyAction);
    if (OnEndDrag)
        OnEndDrag(this, result != Qt::IgnoreAction);
}

// Works out the resource, the unit and the time shift a drop at this point would give the dragged
// items. DragOver and DragDrop both use it, so the preview and the drop agree. On false the
// outputs keep the caller's values.
bool TSPBasePlanner::TakeDragTarget(TSPBasePlanner* from, QPoint point, int& resourceID, int& unitID, TDateTime& delta)
{
    int row = 0;
    int col = 0;
    CellAtPoint(point.x(), point.y(), row, col);
    if (SwapsCellAxes())
        std::swap(row, col);
    if (from->SelectedCount() == 0 || !IsValidCell(col, row))
        return false;
    const TSPPlanItem* first = from->SelectedItem(0);
    // A grouped drop gives one resource and unit to the whole selection, so items that differ in
    // either are refused.
    if (m_groupBy != TSPGroupBy::grNone && !m_resources.isEmpty()) {
        for (const TSPPlanItem* item : std::as_const(from->m_selectedItems))
            if (item->ResourceID() != first->ResourceID() || item->UnitID() != first->UnitID())
                return false;
    }
    // Within the column where the drag began, the first item's saved resource and unit are used
    // instead of those of the cell.
    if (from == this && col == from->m_anchorCol) {
        resourceID = first->SavedResourceID();
        unitID = first->SavedUnitID();
    } else if (const TSPPlannerResource* resource = GetCellResource(col, row)) {
        resourceID = resource->ResourceID;
        unitID = resource->UnitID;
    } else {
        resourceID = -1;
        unitID = -1;
    }
    TDateTime targetStart = 0;
    TDateTime ignored = 0;
    GetCellDates(col, row, targetStart, ignored);
    TDateTime anchorStart = 0;
    // The shift runs from the anchor cell in the source planner's own grid to the target cell in
    // this one: Monday 9:00 to Tuesday 10:30 is 1.0625 days.
    from->GetCellDates(from->m_anchorCol, from->m_anchorRow, anchorStart, ignored);
    delta = targetStart - anchorStart;
    return true;
}

// Keeps the pending move in the m_drag fields. They are reset first and filled again only if the
// target is accepted.
void TSPBasePlanner::DragOver(QObject* source, QPoint point, bool& accept)
{
    // The old values are kept to tell whether the target changed. SourceChanged then runs once per
    // new target rather than on each mouse move.
    const TDateTime oldOffset = m_dragOffset;
    const int oldResource = m_dragResourceID;
    const int oldUnit = m_dragUnitID;
    m_dragOffset = 0;
    m_dragResourceID = -1;
    m_dragUnitID = -1;
    auto* from = qobject_cast<TSPBasePlanner*>(source);
    m_dragSource = from;
    if (from) {
        int resourceID = -1;
        int unitID = -1;
        TDateTime delta = 0;
        accept = TakeDragTarget(from, point, resourceID, unitID, delta);
        if (accept) {
            m_dragResourceID = resourceID;
            m_dragUnitID = unitID;
            m_dragOffset = delta;
        }
    }
    m_dragAccepted = accept;
    if (OnDragOver) {
        // The frame answers for the drop; a planner drag it refuses is no pending move either.
        accept = true;
        OnDragOver(this, source, point, accept);
        if (!accept)
            m_dragAccepted = false;
    }
    if (!accept)
        m_dragOffset = 0;
    const bool moved = m_dragOffset != oldOffset || m_dragResourceID != oldResource || m_dragUnitID != oldUnit;
    if (moved && from == this)
        SourceChanged();
}

// Finishes a drop. Data from anything but a planner goes to OnDragDrop; planner items are moved or
// copied here.
void TSPBasePlanner::DragDrop(QObject* source, QPoint point)
{
    m_dragSource = nullptr;
    m_dragOffset = 0;
    m_dragResourceID = -1;
    m_dragUnitID = -1;
    auto* from = qobject_cast<TSPBasePlanner*>(source);
    if (!from) {
        if (OnDragDrop)
            OnDragDrop(this, source, point);
        return;
    }
    int resourceID = -1;
    int unitID = -1;
    TDateTime delta = 0;
    // The target is worked out again from the drop point rather than taken from the last DragOver.
    if (!TakeDragTarget(from, point, resourceID, unitID, delta) || !m_source)
        return;
    const bool grouping = m_groupBy != TSPGroupBy::grNone && !m_resources.isEmpty();
    const TSPPlanItem* first = from->SelectedItem(0);
    // Items from another source are copied and the originals stay. Within one source a copy needs
    // m_copyOnDrop, grouping, and a target that differs in both resource and unit.
    bool copy = from->Source() != m_source;
    if (m_copyOnDrop && !copy)
        copy = grouping && first->ResourceID() != resourceID && first->UnitID() != unitID;
    TSPPlanItem* last = nullptr;
    // A copy of the list, because changing the items may alter the selection while the loop runs.
    const QList<TSPPlanItem*> dragged = from->m_selectedItems;
    for (TSPPlanItem* item : dragged) {
        TSPPlanItem* moved = item;
        if (copy) {
            moved = m_source->NewItem();
            moved->Assign(item);
            moved->SetSource(m_source);
        }
        moved->MoveBy(delta);
        if (grouping) {
            if (from == this) {
                moved->SetResourceID(resourceID);
                moved->SetUnitID(unitID);
            } else {
                // Another planner's item changes without announcing each step.
                m_source->BeginUpdate();
                moved->SetResourceID(resourceID);
                moved->SetUnitID(unitID);
                m_source->EndUpdate(false);
            }
        }
        last = moved;
    }
    if (last)
        AnnounceItemChange(from, last);
}

// A handler replaces the default of posting the item to its source. Without a handler, an item
// that has no source is left alone.
void TSPBasePlanner::AnnounceItemChange(TSPBasePlanner* owner, TSPPlanItem* item)
{
    if (OnItemChange) {
        OnItemChange(owner, item);
        return;
    }
    if (!item->Source())
        return;
    // Lives to the end of the function, so the update spans the Post.
    const TSPSourceUpdate update(*item->Source());
    item->Post();
}

void TSPBasePlanner::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends move events only after the enter event was accepted, so the same test has to run
    // here.
    dragMoveEvent(event);
}

void TSPBasePlanner::dragMoveEvent(QDragMoveEvent* event)
{
    // Stays false for data from outside the planners when no OnDragOver handler is set, and the
    // drag is refused.
    bool accept = false;
    DragOver(DragSourceOf(event->mimeData()), event->position().toPoint(), accept);
    event->setAccepted(accept);
}

void TSPBasePlanner::dropEvent(QDropEvent* event)
{
    DragDrop(DragSourceOf(event->mimeData()), event->position().toPoint());
    event->acceptProposedAction();
}

// Gives a header cell a number by which mouseMoveEvent notices that the pointer has left it: day
// 45000, unit 2 and resource 7 give 45407. The answer is -1 over the cells or where there is no
// date or resource.
int TSPBasePlanner::HeaderKeyAt(QPoint point) const
{
    if (m_cellsRect.contains(point) || m_subHeaderRect.contains(point))
        return -1;
    const TDateTime date = DateAtPoint(point);
    const TSPPlannerResource* resource = ResourceAtPoint(point);
    if (date == kEmptyDate || !resource)
        return -1;
    return static_cast<int>(std::floor(date)) + 200 * resource->UnitID + resource->ResourceID;
}

// Chooses the text for the item, empty cell or header at the point. The rectangle is filled for
// items alone and stays null otherwise.
QString TSPBasePlanner::HintAt(QPoint point, QRect& hintRect)
{
    hintRect = QRect();
    if (m_sizingEdge != seNone || m_dragSource)
        return {};
    if (m_cellsRect.contains(point) || m_subHeaderRect.contains(point)) {
        TSPPlanItem* item = ItemAt(point.x(), point.y());
        if (!item)
            return HintsEmptyCells() ? EmptyCellHint(point) : QString();
        QString text;
        if (OnItemHint) {
            OnItemHint(item, text);
        } else if (!HintsEmptyCells()) {
            // The month planner's items are hinted by its handler only.
            const QDateTime start = DateTimeOf(item->StartTime());
            const QDateTime end = DateTimeOf(item->EndTime());
            // An all-day item shows its date, one within a single day its times, a longer one
            // dates and times. The end is pulled back by kOneMSec, so 22:00 to midnight counts as
            // a single day.
            if (item->AllDay())
                text = DateToShortStr(false, start);
            else if (std::floor(item->StartTime()) == std::floor(item->EndTime() - kOneMSec))
                text = TimeToShortStr(start.time()) + u'-' + TimeToShortStr(end.time());
            else
                text = DateTimeToShortStr(start) + u'-' + DateTimeToShortStr(end);
            text += QStringLiteral("\r\n") + item->InfoText + QStringLiteral("\r\n") + item->NoteText;
            if (item->ItemID == QLatin1String("TemplateItem"))
                text += QStringLiteral("\r\n%1 x %2").arg(item->SlotCount()).arg(item->SlotMinutes());
        }
        int row = 0;
        int col = 0;
        CellAtPoint(point.x(), point.y(), row, col);
        bool before = false;
        bool after = false;
        GetItemRect(item, col, before, after, hintRect, row);
        return text;
    }
    if (HintsEmptyCells())
        return {};
    // Remembered so that mouseMoveEvent can hide the hint later.
    m_hintKey = HeaderKeyAt(point);
    if (m_hintKey == -1)
        return {};
    const TDateTime date = DateAtPoint(point);
    // The pointer is not null here: a key other than -1 means that ResourceAtPoint found a
    // resource at this point.
    const TSPPlannerResource& resource = *ResourceAtPoint(point);
    QString text;
    if (OnHeaderHint)
        OnHeaderHint(resource, text, date);
    else
        text = resource.Name() + QStringLiteral("\r\n") + DateToShortStr(false, DateTimeOf(date));
    return text;
}

QString TSPBasePlanner::EmptyCellHint(QPoint point) const
{
    const TSPPlannerResource* resource = ResourceAtPoint(point);
    const TDateTime day = DateAtPoint(point);
    if (!OnItemHint || !resource || day == kEmptyDate)
        return {};
    // Stands in for an item so that the item handler can describe an empty cell. It is gone after
    // the call, so a handler must not keep the pointer.
    TSPPlanItem passing;
    passing.SetResourceID(resource->ResourceID);
    passing.SetUnitID(resource->UnitID);
    passing.SetStartTime(day);
    QString text;
    OnItemHint(&passing, text);
    return text;
}

// Breaks each line at spaces by adding words while they fit. Where five characters fit, "aa bb cc"
// becomes "aa bb" and "cc".
QString WrapHint(const QString& text, const QFontMetrics& metrics, int maxWidth)
{
    QStringList lines;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        QString current;
        for (const QString& word : line.split(u' ')) {
            const QString candidate = current.isEmpty() ? word : current + u' ' + word;
            // A word wider than the limit is not cut; it gets a line to itself.
            if (!current.isEmpty() && metrics.horizontalAdvance(candidate) > maxWidth) {
                lines.append(current);
                current = word;
            } else {
                current = candidate;
            }
        }
        // Also runs for an empty line, which keeps blank lines in the text. An empty text stays
        // empty, and viewportEvent then hides the tooltip.
        lines.append(current);
    }
    return lines.join(u'\n');
}

bool TSPBasePlanner::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QRect rect;
        const QString text = WrapHint(HintAt(help->pos(), rect), QFontMetrics(QToolTip::font()), kHintMaxWidth);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport(), rect.isEmpty() ? QRect() : rect);
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// The clipboard commands leave the work to their handlers and do nothing where none is set.
void TSPBasePlanner::Copy()
{
    if (OnCopy)
        OnCopy(this);
}

void TSPBasePlanner::Cut()
{
    if (OnCut)
        OnCut(this);
}

void TSPBasePlanner::Paste()
{
    if (OnPaste)
        OnPaste(this);
}

} // namespace qor
