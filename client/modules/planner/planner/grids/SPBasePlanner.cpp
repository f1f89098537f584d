#include "SPBasePlanner.h"

#include "SPDrawing.h"

#include "DateUtils.h"
#include "Error.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace qor {

QVector<int> ShareOut(int total, int parts)
{
    QVector<int> shares(parts);
    int remaining = total;
    for (int i = 0; i < parts; ++i) {
        shares[i] = static_cast<int>(std::nearbyint(static_cast<double>(remaining) / (parts - i)));
        remaining -= shares[i];
    }
    return shares;
}

namespace {

void DrawEtchedLine(QPainter& painter, QPoint from, QPoint to, const QPalette& palette)
{
    const bool vertical = from.x() == to.x();
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(from, to);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(from + (vertical ? QPoint(1, 0) : QPoint(0, 1)), to + (vertical ? QPoint(1, 0) : QPoint(0, 1)));
}

} // namespace

QString ResourceHeaderTitle(const TSPPlannerResource& resource, const QFontMetrics& metrics, int width)
{
    if (!resource.ShortName.isEmpty() && width < metrics.horizontalAdvance(resource.Name()))
        return resource.ShortName;
    return resource.Name();
}

TSPBasePlanner::TSPBasePlanner(QWidget* parent) : QAbstractScrollArea(parent)
{
    m_link.OnChange = [this](TSPCustomSource*) { SourceChanged(); };
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    UpdateMetrics();
}

TSPBasePlanner::~TSPBasePlanner()
{
    if (m_source) {
        // A source among the planner's own children goes after this destructor.
        disconnect(m_source, &QObject::destroyed, this, nullptr);
        m_source->RemoveLink(&m_link);
    }
}

void TSPBasePlanner::SetSource(TSPCustomSource* source)
{
    if (m_link.Source()) {
        m_link.Source()->RemoveLink(&m_link);
        disconnect(m_link.Source(), &QObject::destroyed, this, nullptr);
    }
    m_source = source;
    if (source) {
        source->AddLink(&m_link);
        // A destroyed source took its items along: forget every pointer to them.
        connect(source, &QObject::destroyed, this, [this] { SourceChanged(); });
    }
    SourceChanged();
}

void TSPBasePlanner::SetColumns(QVector<TSPPlannerColumn> columns)
{
    m_columns = std::move(columns);
    UpdateLayout();
    viewport()->update();
}

void TSPBasePlanner::AttachResources()
{
    for (TSPPlannerResource& resource : m_resources)
        resource.OnChanged = [this] { ResourcesChanged(); };
}

void TSPBasePlanner::SetResources(const QList<TSPPlannerResource>& resources)
{
    m_resources.clear();
    for (const TSPPlannerResource& resource : resources) {
        m_resources.append(TSPPlannerResource());
        m_resources.last().Assign(resource);
    }
    AttachResources();
    ResourcesChanged();
}

void TSPBasePlanner::AddResource(const TSPPlannerResource& resource)
{
    m_resources.append(TSPPlannerResource());
    m_resources.last().Assign(resource);
    AttachResources();
    ResourcesChanged();
}

int TSPBasePlanner::ResourceIndexOf(const TSPPlannerResource* resource) const
{
    for (int i = 0; i < ResourceCount(); ++i)
        if (&m_resources[i] == resource)
            return i;
    return -1;
}

void TSPBasePlanner::SetCount(int& field, int value)
{
    if (field == value)
        return;
    if (value < 0)
        throw Exception(QCoreApplication::translate("TSPBasePlanner", "Value must be 0 or larger"));
    field = value;
    UpdateMetrics();
}

void TSPBasePlanner::SetHeaderRows(int value)
{
    SetCount(m_headerRows, value);
}
void TSPBasePlanner::SetSubHeaderRows(int value)
{
    SetCount(m_subHeaderRows, value);
}
void TSPBasePlanner::SetSideChars(int value)
{
    SetCount(m_sideChars, value);
}
void TSPBasePlanner::SetFooterRows(int value)
{
    SetCount(m_footerRows, value);
}

void TSPBasePlanner::SetFitRows(bool value)
{
    if (m_fitRows == value)
        return;
    m_fitRows = value;
    m_selectedItems.clear();
    m_selectionDirty = false;
    if (value)
        m_topRow = 0;
    UpdateRowMetrics();
    viewport()->update();
}

void TSPBasePlanner::SetRowCount(int value)
{
    if (m_rowCount == value)
        return;
    m_rowCount = value;
    m_rowHeights.resize(value);
    m_rowTops.resize(value);
    UpdateRowMetrics();
    viewport()->update();
}

void TSPBasePlanner::SetGroupBy(TSPGroupBy value)
{
    m_groupBy = value;
    ResourcesChanged();
}

void TSPBasePlanner::SetFilter(TSPFilter value)
{
    m_filter = value;
    FilterChanged();
}

void TSPBasePlanner::SetSelectionFlow(TSPSelectionFlow value)
{
    m_selectionFlow = value;
    InvalidateCells();
}

void TSPBasePlanner::SetWeekStart(TSPWeekStart value)
{
    if (m_weekStart == value)
        return;
    m_weekStart = value;
    WeekStartChanged();
}

void TSPBasePlanner::SetBackgroundColor(const QColor& value)
{
    m_backgroundColor = value;
    viewport()->update();
}

void TSPBasePlanner::UpdateMetrics()
{
    const QFontMetrics metrics(font());
    m_lineHeight = metrics.height();
    m_charWidth = metrics.averageCharWidth();
    m_headerHeight = m_headerRows * (m_lineHeight + 6);
    m_footerHeight = m_footerRows * (m_lineHeight + 6);
    m_sideWidth = m_sideChars > 0 ? std::max(m_charWidth * m_sideChars + 6, 56) : 0;
    m_subHeaderHeight = m_subHeaderRows > 0 ? m_subHeaderRows * (m_lineHeight + 6) + 8 : 0;
    UpdateLayout();
}

void TSPBasePlanner::UpdateLayout()
{
    const QRect client = viewport()->rect();
    const int l = client.left();
    const int t = client.top();
    const int r = client.right() + 1;
    const int b = client.bottom() + 1;
    const bool rtl = isRightToLeft();
    const int cellsLeft = rtl ? l : l + m_sideWidth;
    const int cellsRight = rtl ? r - m_sideWidth : r;
    const int sideLeft = rtl ? r - m_sideWidth : l;
    m_headerRect = QRect(QPoint(cellsLeft, t), QPoint(cellsRight - 1, t + m_headerHeight - 1));
    m_subHeaderRect = QRect(cellsLeft, t + m_headerHeight, cellsRight - cellsLeft, m_subHeaderHeight);
    m_cornerRect = QRect(sideLeft, t, m_sideWidth, m_headerHeight + m_subHeaderHeight);
    const int cellsTop = t + m_headerHeight + m_subHeaderHeight;
    m_cellsRect = QRect(cellsLeft, cellsTop, cellsRight - cellsLeft, std::max(0, b - m_footerHeight - cellsTop));
    m_rowHeaderRect = QRect(sideLeft, cellsTop, m_sideWidth, m_cellsRect.height());
    m_footerRect = QRect(l, b - m_footerHeight, r - l, m_footerHeight);
    DistributeColumns();
    AfterLayout();
}

void TSPBasePlanner::DistributeColumns()
{
    const int inset = ColumnsInset();
    const QVector<int> widths = ShareOut(m_cellsRect.width() - inset, ColumnCount());
    int edge = isRightToLeft() ? m_cellsRect.right() + 1 - inset : m_cellsRect.left() + inset;
    for (int i = 0; i < ColumnCount(); ++i) {
        TSPPlannerColumn& column = m_columns[i];
        if (isRightToLeft()) {
            column.Right = edge - 1;
            column.Left = edge - widths[i];
            edge = column.Left;
        } else {
            column.Left = edge;
            column.Right = edge + widths[i] - 1;
            edge = column.Right + 1;
        }
    }
}

void TSPBasePlanner::UpdateRowMetrics()
{
    if (m_fitRows) {
        const QVector<int> heights = ShareOut(m_cellsRect.height(), m_rowCount);
        for (int i = 0; i < m_rowCount; ++i)
            m_rowHeights[i] = heights[i];
    } else {
        const QFontMetrics metrics(font());
        m_lineHeight = metrics.height();
        std::fill(m_rowHeights.begin(), m_rowHeights.end(), m_lineHeight + 6);
    }
    int top = 0;
    for (int i = 0; i < m_rowCount; ++i) {
        m_rowTops[i] = top;
        top += m_rowHeights[i];
    }
    ScrollTo(m_topRow);
}

int TSPBasePlanner::PageRows() const
{
    const int first = RowHeight(0);
    return first > 0 ? m_cellsRect.height() / first : 0;
}

void TSPBasePlanner::ScrollTo(int row)
{
    const int oldTop = m_topRow;
    if (m_fitRows)
        m_topRow = 0;
    else
        m_topRow = std::max(0, std::min(row, m_rowCount - PageRows()));
    UpdateScrollBar();
    const int rows = oldTop - m_topRow;
    if (rows != 0 && std::abs(rows) < PageRows() && viewport()->isVisible()) {
        // The cells keep their pixels: only the rows that come into view are painted.
        viewport()->scroll(0, rows * RowHeight(0), m_cellsRect);
        viewport()->update(m_rowHeaderRect);
    } else {
        viewport()->update(m_cellsRect.united(m_rowHeaderRect));
    }
}

void TSPBasePlanner::UpdateScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    const QSignalBlocker blocker(bar);
    const bool scrolls = !m_fitRows && m_rowCount > 0;
    // An empty range hides the bar, as a window's own scroll bar does.
    setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (scrolls) {
        bar->setRange(0, std::max(0, m_rowCount - PageRows()));
        bar->setPageStep(std::max(1, PageRows()));
        bar->setSingleStep(1);
        bar->setValue(m_topRow);
    } else {
        bar->setRange(0, 0);
    }
}

void TSPBasePlanner::scrollContentsBy(int, int)
{
    ScrollTo(verticalScrollBar()->value());
}

void TSPBasePlanner::wheelEvent(QWheelEvent* event)
{
    bool handled = false;
    if (OnMouseWheel)
        OnMouseWheel(this, event, handled);
    if (handled) {
        event->accept();
        return;
    }
    if (event->angleDelta().y() < 0)
        ScrollTo(m_topRow + 1);
    else if (event->angleDelta().y() > 0 && m_topRow > 0)
        ScrollTo(m_topRow - 1);
    event->accept();
}

void TSPBasePlanner::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (OnEnter)
        OnEnter(this);
}

bool TSPBasePlanner::focusNextPrevChild(bool next)
{
    return OnKeyDown ? false : QAbstractScrollArea::focusNextPrevChild(next);
}

void TSPBasePlanner::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateLayout();
    UpdateRowMetrics();
    viewport()->update();
}

void TSPBasePlanner::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateMetrics();
        UpdateRowMetrics();
    }
}

void TSPBasePlanner::SourceChanged()
{
    if (!m_source) {
        m_selectedItems.clear();
        m_hotItem = nullptr;
        return;
    }
    m_selectedItems.erase(std::remove_if(m_selectedItems.begin(), m_selectedItems.end(),
                                         [this](TSPPlanItem* item) { return m_source->IndexOfItem(item) < 0; }),
                          m_selectedItems.end());
    if (m_hotItem && m_source->IndexOfItem(m_hotItem) < 0)
        m_hotItem = nullptr;
}

void TSPBasePlanner::FilterChanged()
{
    SourceChanged();
}

void TSPBasePlanner::ResourcesChanged()
{
    viewport()->update();
}

void TSPBasePlanner::InvalidateCells()
{
    viewport()->update(m_cellsRect.united(m_subHeaderRect));
}

void TSPBasePlanner::WeekStartChanged()
{
    viewport()->update();
}

void TSPBasePlanner::RequestRange(const TSPPlannerResource& resource, TDateTime fromDate, TDateTime toDate)
{
    if (!m_source)
        return;
    const TSPSourceUpdate update(*m_source);
    m_source->RequestResourceItems(resource, fromDate, toDate);
}

// Base answers; the descendants override most.
TSPPlanItem* TSPBasePlanner::ItemAt(int, int) const
{
    return nullptr;
}
const TSPDisplayItem* TSPBasePlanner::FindDisplayItem(const TSPPlanItem*, int, int) const
{
    return nullptr;
}
quint8 TSPBasePlanner::HitTestItem(const TSPPlanItem*, QPoint) const
{
    return hzNone;
}
bool TSPBasePlanner::CanDblClick(QPoint) const
{
    return true;
}
TDateTime TSPBasePlanner::DateAtPoint(QPoint) const
{
    return kEmptyDate;
}
const TSPPlannerResource* TSPBasePlanner::ResourceAtPoint(QPoint) const
{
    return nullptr;
}
const TSPPlannerResource* TSPBasePlanner::GetCellResource(int, int) const
{
    return nullptr;
}

void TSPBasePlanner::GetDisplayItemRect(const TSPDisplayItem&, int, bool& extendsBefore, bool& extendsAfter, QRect& rect,
                                        int) const
{
    extendsBefore = false;
    extendsAfter = false;
    rect = QRect(QPoint(-1, -1), QPoint(-1, -1));
}

void TSPBasePlanner::GetCellDates(int, int, TDateTime& startDate, TDateTime& endDate) const
{
    startDate = -1;
    endDate = -1;
}

void TSPBasePlanner::GetItemRect(const TSPPlanItem* item, int col, bool& extendsBefore, bool& extendsAfter, QRect& rect,
                                 int row) const
{
    extendsBefore = false;
    extendsAfter = false;
    rect = QRect();
    if (const TSPDisplayItem* displayItem = FindDisplayItem(item, col, row))
        GetDisplayItemRect(*displayItem, col, extendsBefore, extendsAfter, rect, row);
}

bool TSPBasePlanner::CanModify() const
{
    return m_source && m_source->CanEdit();
}

bool TSPBasePlanner::IsValidCell(int col, int row) const
{
    const bool validRow = (row >= 0 && row < m_rowCount) || (row == -1 && m_subHeaderRows > 0);
    return col >= 0 && col < ColumnCount() && validRow;
}

void TSPBasePlanner::CellAt(int x, int y, QRect& rect, int& row, int& col) const
{
    col = -1;
    row = -2;
    rect = QRect();
    const QPoint point(x, y);
    const bool inSubHeader = m_subHeaderRect.contains(point);
    if (!m_cellsRect.contains(point) && !inSubHeader)
        return;
    for (int i = 0; i < ColumnCount(); ++i) {
        if (m_columns[i].Left <= x && x <= m_columns[i].Right) {
            col = i;
            break;
        }
    }
    int top = 0;
    int bottom = 0;
    if (inSubHeader) {
        row = -1;
        top = m_subHeaderRect.top();
        bottom = m_subHeaderRect.bottom();
    } else {
        row = m_topRow;
        top = m_cellsRect.top();
        while (row < m_rowCount && top + RowHeight(row) <= y) {
            top += RowHeight(row);
            ++row;
        }
        bottom = top + RowHeight(row) - 1;
    }
    if (col >= 0)
        rect = QRect(QPoint(m_columns[col].Left, top), QPoint(m_columns[col].Right, bottom));
}

void TSPBasePlanner::CellAtPoint(int x, int y, int& row, int& col) const
{
    QRect rect;
    CellAt(x, y, rect, row, col);
}

bool TSPBasePlanner::IsItemSelected(const TSPPlanItem* item) const
{
    return m_selectedItems.contains(const_cast<TSPPlanItem*>(item));
}

void TSPBasePlanner::ClearSelectedItems()
{
    m_selectedItems.clear();
    InvalidateCells();
}

bool TSPBasePlanner::SelectItemInCell(int col, int row, TSPPlanItem* item)
{
    if (!FindDisplayItem(item, col, row))
        return false;
    if (!IsItemSelected(item))
        m_selectedItems.append(item);
    InvalidateCells();
    return true;
}

bool TSPBasePlanner::SelectItemByID(const QString& itemID)
{
    if (!m_source)
        return false;
    for (TSPPlanItem* item : m_source->Items()) {
        if (item->ItemID == itemID)
            return SelectItemInCell(-2, -2, item);
    }
    return false;
}

void TSPBasePlanner::SetFocusCell(int col, int row)
{
    m_anchorCol = m_focusCol = col;
    m_anchorRow = m_focusRow = row;
    SetSelection(col, row, col, row);
    InvalidateCells();
}

void TSPBasePlanner::SetSelection(int col1, int row1, int col2, int row2)
{
    const bool firstCornerFirst = m_selectionFlow == TSPSelectionFlow::sfHorizontal
                                      ? (row1 < row2 || (row1 == row2 && col1 <= col2))
                                      : (col1 < col2 || (col1 == col2 && row1 <= row2));
    if (!firstCornerFirst) {
        std::swap(col1, col2);
        std::swap(row1, row2);
    }
    m_selectionDirty = true;
    const bool changed = col1 != m_selStartCol || row1 != m_selStartRow || col2 != m_selEndCol || row2 != m_selEndRow;
    m_selStartCol = col1;
    m_selStartRow = row1;
    m_selEndCol = col2;
    m_selEndRow = row2;
    if (changed)
        InvalidateCells();
}

bool TSPBasePlanner::CellInSelection(int col, int row) const
{
    const auto position = [this](int c, int r) {
        return m_selectionFlow == TSPSelectionFlow::sfVertical ? c * m_rowCount + r : c + r * ColumnCount();
    };
    const int here = position(col, row);
    return position(m_selStartCol, m_selStartRow) <= here && here <= position(m_selEndCol, m_selEndRow);
}

bool TSPBasePlanner::GetSelectionRange(QString& resourceName, TDateTime& startDate, TDateTime& endDate)
{
    if (!CanModify())
        return false;
    TDateTime ignored = 0;
    GetCellDates(m_selStartCol, m_selStartRow, startDate, ignored);
    GetCellDates(m_selEndCol, m_selEndRow, ignored, endDate);
    const TSPPlannerResource* startResource = GetCellResource(m_selStartCol, m_selStartRow);
    if (startResource != GetCellResource(m_selEndCol, m_selEndRow))
        GetCellDates(m_selStartCol, m_selStartRow, ignored, endDate);
    if (startDate < 0 || endDate < 0 || startDate >= endDate)
        return false;
    resourceName = startResource ? startResource->Name() : QString();
    return true;
}

void TSPBasePlanner::MoveFocus(TSPMoveDirection direction, bool extend)
{
    int col = m_focusCol;
    int row = m_focusRow;
    const int page = (!m_fitRows && RowHeight(0) > 0 ? PageRows() : m_rowCount) - 1;
    const int lowestRow = m_subHeaderRows > 0 ? -1 : 0;
    const int lastCol = ColumnCount() - 1;
    const int lastRow = m_rowCount - 1;
    const int rtlStep = isRightToLeft() ? -1 : 1;
    bool forward = true;
    bool wrap = true;
    switch (direction) {
    case TSPMoveDirection::Left:
        col -= rtlStep;
        forward = isRightToLeft();
        break;
    case TSPMoveDirection::Right:
        col += rtlStep;
        forward = !isRightToLeft();
        break;
    case TSPMoveDirection::Up:
        --row;
        forward = false;
        wrap = m_selectionFlow != TSPSelectionFlow::sfHorizontal;
        break;
    case TSPMoveDirection::Down:
        ++row;
        wrap = m_selectionFlow != TSPSelectionFlow::sfHorizontal;
        break;
    case TSPMoveDirection::PageUp:
        if (row >= 0)
            row = std::max(0, row - page);
        wrap = false;
        break;
    case TSPMoveDirection::PageDown:
        row = std::min(row + page, lastRow);
        wrap = false;
        break;
    case TSPMoveDirection::Home:
        col = 0;
        row = 0;
        break;
    case TSPMoveDirection::End:
        col = lastCol;
        row = lastRow;
        forward = false;
        break;
    }
    if (wrap) {
        // Step in flow order until a valid cell or the grid's edge.
        const bool vertical = m_selectionFlow == TSPSelectionFlow::sfVertical;
        while (!IsValidCell(col, row)) {
            if (vertical) {
                if (forward) {
                    if (++row > lastRow) {
                        row = lowestRow;
                        ++col;
                    }
                } else if (--row < lowestRow) {
                    row = lastRow;
                    --col;
                }
            } else if (forward) {
                if (++col > lastCol) {
                    col = 0;
                    ++row;
                }
            } else if (--col < 0) {
                col = lastCol;
                --row;
            }
            if (col < 0 || col > lastCol || row < lowestRow || row > lastRow)
                break;
        }
    }
    if (!IsValidCell(col, row) || (col == m_focusCol && row == m_focusRow))
        return;
    m_focusCol = col;
    m_focusRow = row;
    if (!extend) {
        m_anchorCol = col;
        m_anchorRow = row;
    }
    SetSelection(m_anchorCol, m_anchorRow, m_focusCol, m_focusRow);
    if (m_focusRow >= 0 && m_focusRow < m_topRow)
        ScrollTo(m_focusRow);
    else if (m_focusRow >= m_topRow + PageRows())
        ScrollTo(m_focusRow - PageRows() + 1);
}

void TSPBasePlanner::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_sizingEdge != seNone && m_hotItem) {
        m_hotItem->RestoreState();
        m_sizingEdge = seNone;
        m_leftButtonDown = false;
        viewport()->releaseMouse();
    }
    static const std::pair<int, TSPMoveDirection> kMoves[] = {
        {Qt::Key_Left, TSPMoveDirection::Left},     {Qt::Key_Right, TSPMoveDirection::Right},
        {Qt::Key_Up, TSPMoveDirection::Up},         {Qt::Key_Down, TSPMoveDirection::Down},
        {Qt::Key_PageUp, TSPMoveDirection::PageUp}, {Qt::Key_PageDown, TSPMoveDirection::PageDown},
        {Qt::Key_Home, TSPMoveDirection::Home},     {Qt::Key_End, TSPMoveDirection::End},
    };
    for (auto [key, direction] : kMoves) {
        if (event->key() == key) {
            m_selectedItems.clear();
            MoveFocus(direction, event->modifiers() & Qt::ShiftModifier);
            event->accept();
            if (OnKeyDown)
                OnKeyDown(this, event->key(), event->modifiers());
            return;
        }
    }
    if (event->matches(QKeySequence::Copy))
        Copy();
    else if (event->matches(QKeySequence::Cut))
        Cut();
    else if (event->matches(QKeySequence::Paste))
        Paste();
    else if (OnKeyDown && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab))
        event->accept(); // the frame's, not the focus chain's
    else
        QAbstractScrollArea::keyPressEvent(event);
    if (OnKeyDown)
        OnKeyDown(this, event->key(), event->modifiers());
}

bool TSPBasePlanner::PassesFilter(const TSPPlanItem* item) const
{
    const bool kindShown = (m_filter.testFlag(flNormal) && !item->AllDay()) || (m_filter.testFlag(flAllDay) && item->AllDay());
    return kindShown && (m_filter.testFlag(flPrivate) || !item->Private());
}

bool TSPBasePlanner::IsItemVisible(const TSPPlanItem* item) const
{
    if (!PassesFilter(item))
        return false;
    if (m_groupBy == TSPGroupBy::grNone || m_resources.isEmpty())
        return true;
    return std::any_of(m_resources.begin(), m_resources.end(), [item](const TSPPlannerResource& r) {
        return r.UnitID == item->UnitID() && r.ResourceID == item->ResourceID();
    });
}

bool TSPBasePlanner::IsItemVisibleByName(const TSPPlanItem* item) const
{
    if (!PassesFilter(item))
        return false;
    if (m_groupBy == TSPGroupBy::grNone || m_resources.isEmpty())
        return true;
    return std::any_of(m_resources.begin(), m_resources.end(),
                       [item](const TSPPlannerResource& r) { return r.Name() == item->ResourceName(); });
}

int TSPBasePlanner::ResourceItemState(const TSPPlanItem* item, int resourceIndex) const
{
    if (resourceIndex >= ResourceCount() || !item || item->ResourceID() != m_resources[resourceIndex].ResourceID)
        return 4;
    const bool sameUnit = item->UnitID() == m_resources[resourceIndex].UnitID;
    if (item->AllDay())
        return sameUnit ? 3 : 5;
    if (!sameUnit)
        return 0;
    if (m_filter.testFlag(flNormal) && !item->Private())
        return 2;
    if (m_filter.testFlag(flPrivate) && item->Private())
        return 1;
    return 4;
}

bool TSPBasePlanner::DoDrawItem(TSPPlanItem* item, QPainter& painter, const QRect& itemRect, bool extendsBefore,
                                bool extendsAfter, bool selected, bool highlighted, const QRect& clipRect)
{
    bool drawn = false;
    if (OnDrawItem)
        OnDrawItem(this, item, painter, itemRect, extendsBefore, extendsAfter, selected, highlighted, clipRect, drawn);
    return drawn;
}

void TSPBasePlanner::paintEvent(QPaintEvent* event)
{
    if (!m_source || m_source->IsUpdating())
        return;
    m_dirtyRegion = event->region();
    QPainter painter(viewport());
    const auto area = [&](void (TSPBasePlanner::*paint)(QPainter&, const QRect&), const QRect& rect) {
        if (!m_dirtyRegion.intersects(rect))
            return;
        painter.save();
        painter.setFont(font());
        painter.setBrush(palette().color(QPalette::Window));
        (this->*paint)(painter, rect);
        painter.restore();
    };
    area(&TSPBasePlanner::PaintHeader, m_headerRect);
    area(&TSPBasePlanner::PaintSubHeader, m_subHeaderRect);
    area(&TSPBasePlanner::PaintCorner, m_cornerRect);
    area(&TSPBasePlanner::PaintRowHeader, m_rowHeaderRect);
    area(&TSPBasePlanner::PaintFooter, m_footerRect);
    area(&TSPBasePlanner::PaintCells, m_cellsRect);
}

void TSPBasePlanner::FillAreaBackground(QPainter& painter, const QRect& rect) const
{
    painter.fillRect(rect, palette().color(QPalette::Button));
}

void TSPBasePlanner::PaintHeader(QPainter& painter, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    FillAreaBackground(painter, rect);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    QRect captions = rect;
    const bool grouped = m_groupBy != TSPGroupBy::grNone && !m_resources.isEmpty() && m_headerRows > 1;
    if (grouped) {
        captions.setTop(rect.bottom() - (m_lineHeight + 7) + 1);
        DrawEtchedLine(painter, QPoint(rect.left(), captions.top() - 2), QPoint(rect.right(), captions.top() - 2), palette());
    }
    const QFontMetrics metrics(font());
    for (int i = 0; i < ColumnCount(); ++i) {
        const TSPPlannerColumn& column = m_columns[i];
        QString caption = column.Header;
        const int width = column.Right - column.Left + 1;
        if (m_groupBy == TSPGroupBy::grDate && !m_resources.isEmpty() && width < metrics.horizontalAdvance(caption) + 30 &&
            !m_resources[i % ResourceCount()].ShortName.isEmpty())
            caption = m_resources[i % ResourceCount()].ShortName;
        const QRect textRect =
            QRect(QPoint(column.Left, captions.top()), QPoint(column.Right, captions.bottom())).adjusted(2, 3, -2, -3);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine,
                         metrics.elidedText(caption, Qt::ElideRight, textRect.width()));
        if (i < ColumnCount() - 1)
            DrawEtchedLine(painter, QPoint(column.Right, captions.top()), QPoint(column.Right, captions.bottom()), palette());
    }
}

void TSPBasePlanner::PaintSubHeader(QPainter& painter, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    FillGradient(painter, rect, true, palette().color(QPalette::Mid), palette().color(QPalette::Button));
    if (m_selectedItems.isEmpty() && m_selStartRow == -1) {
        for (int i = std::max(0, m_selStartCol); i <= m_selEndCol && i < ColumnCount(); ++i)
            painter.fillRect(QRect(QPoint(m_columns[i].Left, rect.top()), QPoint(m_columns[i].Right, rect.bottom())), Qt::white);
    }
    painter.setPen(Qt::gray);
    for (int i = 0; i + 1 < ColumnCount(); ++i)
        painter.drawLine(m_columns[i].Right, rect.top(), m_columns[i].Right, rect.bottom());
}

void TSPBasePlanner::PaintSideBackground(QPainter& painter, const QRect& rect) const
{
    FillAreaBackground(painter, rect);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    const int edge = isRightToLeft() ? rect.left() : rect.right();
    painter.drawLine(edge, rect.top(), edge, rect.bottom());
}

void TSPBasePlanner::PaintCorner(QPainter& painter, const QRect& rect)
{
    if (!rect.isEmpty())
        PaintSideBackground(painter, rect);
}

void TSPBasePlanner::PaintRowHeader(QPainter& painter, const QRect& rect)
{
    if (!rect.isEmpty())
        PaintSideBackground(painter, rect);
}

void TSPBasePlanner::PaintFooter(QPainter& painter, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    FillAreaBackground(painter, rect);
    DrawEtchedLine(painter, rect.topLeft(), rect.topRight(), palette());
}

void TSPBasePlanner::PaintCells(QPainter& painter, const QRect& rect)
{
    if (ColumnCount() == 0) {
        painter.fillRect(rect, palette().color(QPalette::Base));
        return;
    }
    for (int i = 0; i < ColumnCount(); ++i) {
        const TSPPlannerColumn& column = m_columns[i];
        const QRect columnRect(QPoint(column.Left, rect.top()), QPoint(column.Right, rect.bottom()));
        painter.fillRect(columnRect, column.BackColor.isValid() ? column.BackColor : palette().color(QPalette::Base));
        DrawEtchedLine(painter, QPoint(column.Right - 1, rect.top()), QPoint(column.Right - 1, rect.bottom()), palette());
    }
}

} // namespace qor
