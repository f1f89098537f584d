/*
 * Extends a tree view with filtered selection reports, tool tips for cut texts, drags with
 * supplied data and cell widgets that ignore sideways scrolling. Each move of the current row
 * passes through SelectionMoved, which reports at once or through the timer; ReportSelection then
 * drops a selection equal to the last one reported. Pausing holds the reports back, and resuming
 * compares the selection once more.
 */
#include "ZVCustomcxTreeList.h"

#include "CutCellHints.h"
#include "TreeListModel.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QDrag>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMimeData>

#include <algorithm>

namespace qor {

TZVCustomcxTreeList::TZVCustomcxTreeList(TreeListModel& model, QWidget* parent) : QTreeView(parent), m_model(model)
{
    setModel(&model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    // Must follow setDragDropMode, which switches dragging on for DragOnly; the grid starts in
    // dmManual.
    setDragEnabled(false);
    m_timer.SetSingleShot(true);
    m_timer.SetInterval(kSelectRowDelayMs);
    connect(&m_timer, &Timer::timeout, this, &TZVCustomcxTreeList::ReportSelection);
    // Tool tip events for captions arrive at the header's viewport, not at this view, so
    // eventFilter picks them up there.
    header()->viewport()->installEventFilter(this);
    // A reset drops the current row without a currentChanged call.
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        if (!m_paused)
            SelectionMoved();
    });
}

void TZVCustomcxTreeList::SetSelectRowTimer(bool on)
{
    m_useTimer = on;
    // A report still waiting on the timer is dropped.
    if (!on)
        m_timer.Stop();
}

void TZVCustomcxTreeList::SetDragMode(TZVDragMode mode)
{
    m_dragMode = mode;
    setDragEnabled(mode == TZVDragMode::dmAutomatic);
}

int TZVCustomcxTreeList::CurrentRowIndex() const
{
    const TZVTreeListRow* row = m_model.RowOf(currentIndex());
    return row ? row->GetAbsoluteIndex() : -1;
}

int TZVCustomcxTreeList::ContentWidth(int column) const
{
    return ContentWidth(column, QModelIndex(), rootIsDecorated() ? 1 : 0);
}

int TZVCustomcxTreeList::ContentWidth(int column, const QModelIndex& parent, int depth) const
{
    // Only the first column is indented. With an indentation of 20 and a decorated root, a
    // top-level row adds 20 and its children 40.
    const int indent = column == 0 ? indentation() * depth : 0;
    int widest = 0;
    for (int row = 0; row < m_model.rowCount(parent); ++row) {
        const QModelIndex first = m_model.index(row, 0, parent);
        if (!isFirstColumnSpanned(row, parent))
            widest = std::max(widest, indent + sizeHintForIndex(first.siblingAtColumn(column)).width());
        // Children are measured even below a spanned row, whose own cell is skipped.
        widest = std::max(widest, ContentWidth(column, first, depth + 1));
    }
    return widest;
}

int TZVCustomcxTreeList::RowsHeight() const
{
    int height = header()->isHidden() ? 0 : header()->sizeHint().height();
    // indexBelow visits only rows the view shows, so the children of collapsed rows add no height.
    for (QModelIndex row = m_model.index(0, 0); row.isValid(); row = indexBelow(row))
        height += indexRowSizeHint(row);
    return height;
}

QRect TZVCustomcxTreeList::visualRect(const QModelIndex& index) const
{
    QRect rect = QTreeView::visualRect(index);
    const TZVTreeListRow* row = m_model.RowOf(index);
    if (!row || !row->GetIsDetail() || !rect.isValid())
        return rect;
    // The left edge is set in viewport coordinates, without the scroll offset. For level 1, an
    // indentation of 20, a decorated root and a viewport 300 wide, the cell runs from 40 to 299.
    const int indent = indentation() * (row->GetLevel() + (rootIsDecorated() ? 1 : 0));
    rect.setLeft(indent);
    rect.setRight(std::max(indent, viewport()->width() - 1));
    return rect;
}

bool TZVCustomcxTreeList::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeView::viewportEvent(event);
    const auto& help = static_cast<const QHelpEvent&>(*event);
    if (indexAt(help.pos()).data(Qt::ToolTipRole).isValid())
        return QTreeView::viewportEvent(event);
    ShowCutCellHint(*this, help);
    return true;
}

bool TZVCustomcxTreeList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != header()->viewport() || event->type() != QEvent::ToolTip)
        return QTreeView::eventFilter(watched, event);
    const auto& help = static_cast<const QHelpEvent&>(*event);
    const QHeaderView& captions = *header();
    // Right of the last caption the section is -1; the last argument below is then false.
    const int section = captions.logicalIndexAt(help.pos());
    const QRect area(captions.sectionViewportPosition(section), 0, captions.sectionSize(section), captions.height());
    ShowTextWhenCut(help, *captions.viewport(), area, m_model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString(),
                    section >= 0 && captions.sectionSize(section) < captions.sectionSizeHint(section));
    return true;
}

void TZVCustomcxTreeList::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    // Scrolling moves the cell widgets along with the viewport; this places them by visualRect
    // again.
    if (dx != 0)
        updateEditorGeometries();
}

void TZVCustomcxTreeList::startDrag(Qt::DropActions supportedActions)
{
    if (!m_onDragData) {
        QTreeView::startDrag(supportedActions);
        return;
    }
    QMimeData* data = m_onDragData();
    if (!data)
        return;
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data.
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void TZVCustomcxTreeList::PauseSelectionReports()
{
    m_paused = true;
    // A report already waiting must not fire during the pause.
    m_timer.Stop();
}

void TZVCustomcxTreeList::ResumeSelectionReports()
{
    m_paused = false;
    SelectionMoved();
}

void TZVCustomcxTreeList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    if (!m_paused)
        SelectionMoved();
}

TZVCustomcxTreeList::Selection TZVCustomcxTreeList::CurrentSelection() const
{
    Selection selection;
    selection.index = CurrentRowIndex();
    const TZVTreeListRow* row = m_model.GetRow(selection.index);
    const TZVTreeListCell* cell = row ? row->GetCell(m_keyColumn) : nullptr;
    if (cell)
        selection.key = cell->GetText();
    return selection;
}

bool TZVCustomcxTreeList::SameSelection(const Selection& a, const Selection& b) const
{
    if (m_keyColumn < 0)
        return a.index == b.index;
    // With a key column the row may move: going from row 3 to row 5 with the same key text is no
    // change. Losing or gaining a row is one, even with an empty key.
    return (a.index < 0) == (b.index < 0) && a.key == b.key;
}

void TZVCustomcxTreeList::SelectionMoved()
{
    if (m_useTimer)
        m_timer.Start();
    else
        ReportSelection();
}

void TZVCustomcxTreeList::ReportSelection()
{
    const Selection selection = CurrentSelection();
    if (m_lastReported && SameSelection(*m_lastReported, selection))
        return;
    // Stored before the handler runs, so a handler that moves the selection is compared with this
    // one. The initial value has index -1, so a list that starts without a selection reports
    // nothing.
    m_lastReported = selection;
    if (m_onSelectRow)
        m_onSelectRow(selection.index);
}

} // namespace qor
