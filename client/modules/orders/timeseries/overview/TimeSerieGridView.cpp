/*
 * Keeps the first row and column in place by laying three more table views over the main viewport,
 * and shows cell hints on a timer of its own. Scroll positions and section sizes flow one way,
 * from the main table to the overlays. One event filter serves all four viewports: it hands wheel
 * events to the main one and aims the hint. PlaceFixedViews copes with a missing model, while
 * ShowFixedLinesOnly needs one.
 */
#include "TimeSerieGridView.h"

#include "Timer.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

namespace qor {

TTimeSerieGridView::TTimeSerieGridView(QWidget* parent)
    : QTableView(parent), m_fixedColumn(AddFixedView(QStringLiteral("FixedColumn"))),
      m_fixedRow(AddFixedView(QStringLiteral("FixedRow"))), m_fixedCorner(AddFixedView(QStringLiteral("FixedCorner"))),
      m_hintTimer(new Timer(this))
{
    m_hintTimer->SetInterval(kHintDelay);
    // One shot per aimed cell; AimHint starts it again for the next.
    m_hintTimer->SetSingleShot(true);
    viewport()->setMouseTracking(true);
    // The table filters its own viewport too, so eventFilter treats the four views alike.
    viewport()->installEventFilter(this);
    connect(m_hintTimer, &Timer::timeout, this, [this] { ShowHint(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_fixedColumn->verticalScrollBar(), &QScrollBar::setValue);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_fixedRow->horizontalScrollBar(), &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { FollowSectionSize(Qt::Horizontal, section, size); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { FollowSectionSize(Qt::Vertical, section, size); });
}

TTimeSerieGridView::~TTimeSerieGridView() = default;

// The view is a child of the table, not of its viewport, so it does not move when the viewport
// scrolls. It stays hidden until a model is set.
QTableView* TTimeSerieGridView::AddFixedView(const QString& name)
{
    auto* view = new QTableView(this);
    view->setObjectName(name);
    // Keeps the keyboard focus on the main table, where the key handling is.
    view->setFocusPolicy(Qt::NoFocus);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
    view->hide();
    return view;
}

void TTimeSerieGridView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    for (QTableView* view : {m_fixedColumn, m_fixedRow, m_fixedCorner}) {
        view->setModel(model);
        // Has to follow the view's setModel, which gives the view a fresh selection model of its
        // own.
        view->setSelectionModel(selectionModel());
        view->setSelectionMode(selectionMode());
        view->show();
    }
    // The corner overlaps both other overlays and must lie on top of them.
    m_fixedCorner->raise();
    connect(model, &QAbstractItemModel::modelReset, this, [this] { ShowFixedLinesOnly(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { ShowFixedLinesOnly(); });
    ShowFixedLinesOnly();
}

void TTimeSerieGridView::SetCellDelegate(QAbstractItemDelegate* delegate)
{
    // A view does not take ownership of its delegate, so the caller keeps it alive for all four.
    setItemDelegate(delegate);
    for (QTableView* view : {m_fixedColumn, m_fixedRow, m_fixedCorner})
        view->setItemDelegate(delegate);
}

void TTimeSerieGridView::ShowFixedLinesOnly()
{
    const int rows = model()->rowCount();
    const int cols = model()->columnCount();
    // The fixed views keep their own default section sizes: each cell takes the grid's size.
    for (int col = 0; col < cols; ++col) {
        // The column view keeps column 0 with all rows, the row view row 0 with all columns, and
        // the corner just the cell where they meet.
        m_fixedColumn->setColumnHidden(col, col > 0);
        m_fixedCorner->setColumnHidden(col, col > 0);
        for (QTableView* view : {m_fixedColumn, m_fixedRow, m_fixedCorner})
            view->setColumnWidth(col, columnWidth(col));
    }
    for (int row = 0; row < rows; ++row) {
        m_fixedRow->setRowHidden(row, row > 0);
        m_fixedCorner->setRowHidden(row, row > 0);
        for (QTableView* view : {m_fixedColumn, m_fixedRow, m_fixedCorner})
            view->setRowHeight(row, rowHeight(row));
    }
    PlaceFixedViews();
}

// Sizes go to all three overlays: the fixed row needs the widths of all columns to stay aligned
// with the cells below it, and the fixed column likewise the heights.
void TTimeSerieGridView::FollowSectionSize(Qt::Orientation orientation, int section, int size)
{
    for (QTableView* view : {m_fixedColumn, m_fixedRow, m_fixedCorner}) {
        if (orientation == Qt::Horizontal)
            view->setColumnWidth(section, size);
        else
            view->setRowHeight(section, size);
    }
    PlaceFixedViews();
}

void TTimeSerieGridView::PlaceFixedViews()
{
    const bool any = model() && model()->rowCount() > 0 && model()->columnCount() > 0;
    const QRect area = viewport()->geometry();
    // Never wider than the viewport: a first column of 200 in a viewport of 150 gives 150. Without
    // cells the size is 0, which leaves nothing of the overlays to see.
    const int width = any ? std::min(columnWidth(0), area.width()) : 0;
    const int height = any ? std::min(rowHeight(0), area.height()) : 0;
    m_fixedColumn->setGeometry(area.left(), area.top(), width, area.height());
    m_fixedRow->setGeometry(area.left(), area.top(), area.width(), height);
    m_fixedCorner->setGeometry(area.left(), area.top(), width, height);
    // A new geometry can change an overlay's scroll range and clamp its value, so the positions
    // are copied again.
    m_fixedColumn->verticalScrollBar()->setValue(verticalScrollBar()->value());
    m_fixedRow->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void TTimeSerieGridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    PlaceFixedViews();
}

void TTimeSerieGridView::updateGeometries()
{
    // The base class goes first because it can change the viewport margins that PlaceFixedViews
    // measures.
    QTableView::updateGeometries();
    PlaceFixedViews();
}

void TTimeSerieGridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    // A cell the fixed lines cover scrolls to just right of or below them (one item a step).
    const QRect cell = visualRect(index);
    // For column 5 the value becomes 4, so column 4 lies leftmost behind the fixed column. Column
    // 0 is left out, as the fixed column shows it anyway.
    if (index.column() > 0 && cell.left() < columnWidth(0))
        horizontalScrollBar()->setValue(index.column() - 1);
    if (index.row() > 0 && cell.top() < rowHeight(0))
        verticalScrollBar()->setValue(index.row() - 1);
}

bool TTimeSerieGridView::eventFilter(QObject* watched, QEvent* event)
{
    for (QTableView* view : {static_cast<QTableView*>(this), m_fixedColumn, m_fixedRow, m_fixedCorner}) {
        if (watched != view->viewport())
            continue;
        // Swallows Qt's own tool tip, which would otherwise appear beside the timed hint.
        if (event->type() == QEvent::ToolTip)
            return true;
        if (event->type() == QEvent::Wheel && view != this) {
            // The main viewport gets the event and passes this filter again as "this", so it is
            // not forwarded twice. Returning true keeps the overlay from scrolling by itself.
            QCoreApplication::sendEvent(viewport(), event);
            return true;
        }
        if (event->type() == QEvent::MouseMove)
            AimHint(*view, static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress)
            m_hintTimer->Stop();
    }
    return QTableView::eventFilter(watched, event);
}

// The delay counts from entering a cell; moves within it do not restart the timer.
void TTimeSerieGridView::AimHint(QTableView& view, const QPoint& at)
{
    const QModelIndex cell = view.indexAt(at);
    // Stored before the early return, so the hint appears at the latest mouse position.
    m_hintAt = view.viewport()->mapToGlobal(at);
    // The view is compared as well, since the same cell can be shown by the main table and an
    // overlay.
    if (cell == m_hintCell && &view == m_hintView)
        return;
    QToolTip::hideText();
    m_hintCell = cell;
    m_hintView = &view;
    if (cell.isValid())
        m_hintTimer->Start();
    else
        m_hintTimer->Stop();
}

void TTimeSerieGridView::ShowHint()
{
    // A model reset makes the persistent index invalid, so a timer still running then shows
    // nothing.
    if (!m_hintCell.isValid() || !m_hintView)
        return;
    const QString hint = m_hintCell.data(Qt::ToolTipRole).toString();
    // Given the cell's rectangle, the tip goes away once the mouse leaves it.
    if (!hint.isEmpty())
        QToolTip::showText(m_hintAt, hint, m_hintView->viewport(), m_hintView->visualRect(m_hintCell), kHintShown);
}

} // namespace qor
