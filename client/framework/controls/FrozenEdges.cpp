/*
 * Keeps the first row and column of a table in sight while the rest scrolls, by laying three more
 * table views over it: one for the row, one for the column and one for the corner where they meet.
 * They share the grid's model, selection and delegate, and follow its scroll bars and section
 * sizes through signals. SetFrozen copies sizes and spans, places the views and shows them. The
 * grid needs its model before this object is built.
 */
#include "FrozenEdges.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>

namespace qor {

TFrozenEdges::TFrozenEdges(QTableView& grid)
    : QObject(&grid), m_grid(grid), m_row(MakeEdge(QStringLiteral("FixedRow"))),
      m_column(MakeEdge(QStringLiteral("FixedColumn"))), m_corner(MakeEdge(QStringLiteral("FixedCorner")))
{
    // Scroll values are passed on unchanged, so the grid and the edges must count in the same
    // unit, pixels.
    m_grid.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_grid.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The row follows sideways and the column up and down; the corner follows neither.
    connect(m_grid.horizontalScrollBar(), &QScrollBar::valueChanged, m_row->horizontalScrollBar(), &QScrollBar::setValue);
    connect(m_grid.verticalScrollBar(), &QScrollBar::valueChanged, m_column->verticalScrollBar(), &QScrollBar::setValue);
    for (QTableView* edge : {m_row, m_column, m_corner}) {
        connect(m_grid.horizontalHeader(), &QHeaderView::sectionResized, edge,
                [edge](int section, int, int size) { edge->setColumnWidth(section, size); });
        connect(m_grid.verticalHeader(), &QHeaderView::sectionResized, edge,
                [edge](int section, int, int size) { edge->setRowHeight(section, size); });
    }
    connect(m_grid.horizontalHeader(), &QHeaderView::sectionResized, this, &TFrozenEdges::Place);
    connect(m_grid.verticalHeader(), &QHeaderView::sectionResized, this, &TFrozenEdges::Place);
    m_grid.viewport()->installEventFilter(this);
    connect(m_grid.selectionModel(), &QItemSelectionModel::currentChanged, this, &TFrozenEdges::ClearOfEdges);
}

QTableView* TFrozenEdges::MakeEdge(const QString& suffix)
{
    auto* edge = new QTableView(&m_grid);
    edge->setObjectName(m_grid.objectName() + suffix);
    edge->setModel(m_grid.model());
    // Has to come after setModel, which gives the view a selection model of its own. Sharing the
    // grid's makes current cell and selection look the same in all the views.
    edge->setSelectionModel(m_grid.selectionModel());
    edge->setItemDelegate(m_grid.itemDelegate());
    edge->setFocusPolicy(Qt::NoFocus);
    edge->setFrameShape(QFrame::NoFrame);
    edge->horizontalHeader()->hide();
    edge->verticalHeader()->hide();
    edge->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edge->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edge->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    edge->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    edge->setEditTriggers(QAbstractItemView::NoEditTriggers);
    edge->viewport()->installEventFilter(this);
    edge->hide();
    return edge;
}

void TFrozenEdges::SetFrozen(bool frozen)
{
    // Set before Place, which does nothing while it is false. Calling with true again rereads
    // sizes and spans, for instance after the model has changed.
    m_frozen = frozen;
    if (frozen) {
        TakeSizes();
        TakeSpans();
        Place();
    }
    for (QTableView* edge : {m_row, m_column, m_corner})
        edge->setVisible(frozen);
}

void TFrozenEdges::TakeSizes()
{
    const int rows = m_grid.model()->rowCount();
    const int columns = m_grid.model()->columnCount();
    for (QTableView* edge : {m_row, m_column, m_corner}) {
        for (int row = 0; row < rows; ++row) {
            edge->setRowHeight(row, m_grid.rowHeight(row));
            // The row edge keeps row 0 with all columns, the column edge column 0 with all rows,
            // and the corner just cell (0, 0).
            edge->setRowHidden(row, row > 0 && edge != m_column);
        }
        for (int column = 0; column < columns; ++column) {
            edge->setColumnWidth(column, m_grid.columnWidth(column));
            edge->setColumnHidden(column, column > 0 && edge != m_row);
        }
    }
    // The scroll signals come only on a change, so the present position is copied here.
    m_row->horizontalScrollBar()->setValue(m_grid.horizontalScrollBar()->value());
    m_column->verticalScrollBar()->setValue(m_grid.verticalScrollBar()->value());
}

// The spans of the cells in row 0 and column 0, as the grid has them.
void TFrozenEdges::TakeSpans()
{
    // Cleared first, or spans the grid no longer has would linger in the edges.
    for (QTableView* edge : {m_row, m_column, m_corner})
        edge->clearSpans();
    const auto take = [this](int row, int column) {
        const int rows = m_grid.rowSpan(row, column);
        const int columns = m_grid.columnSpan(row, column);
        if (rows < 2 && columns < 2)
            return;
        for (QTableView* edge : {m_row, m_column, m_corner})
            edge->setSpan(row, column, rows, columns);
    };
    for (int row = 0; row < m_grid.model()->rowCount(); ++row)
        take(row, 0);
    // Starts at 1 because the loop above has already taken cell (0, 0).
    for (int column = 1; column < m_grid.model()->columnCount(); ++column)
        take(0, column);
}

void TFrozenEdges::Place()
{
    if (!m_frozen)
        return;
    // The edges are children of the grid, so the viewport's geometry within it puts them beside
    // the headers, not over them.
    const QRect area = m_grid.viewport()->geometry();
    const int firstColumn = m_grid.columnWidth(0);
    const int firstRow = m_grid.rowHeight(0);
    m_column->setGeometry(area.left(), area.top(), firstColumn, area.height());
    m_row->setGeometry(area.left(), area.top(), area.width(), firstRow);
    m_corner->setGeometry(area.left(), area.top(), firstColumn, firstRow);
    // The row and column edges overlap in the corner, which must lie on top to stay still.
    m_corner->raise();
}

// A current cell outside row 0 and column 0 that the grid scrolled under an edge moves out
// beside it.
void TFrozenEdges::ClearOfEdges(const QModelIndex& current)
{
    if (!m_frozen || !current.isValid())
        return;
    const QRect cell = m_grid.visualRect(current);
    // Cell and edge are both measured in the viewport. With column 0 at 80 pixels and a cell
    // starting at 50, the bar goes back by 30 and the cell starts at 80.
    if (current.column() > 0 && cell.left() < m_grid.columnWidth(0))
        m_grid.horizontalScrollBar()->setValue(m_grid.horizontalScrollBar()->value() - (m_grid.columnWidth(0) - cell.left()));
    if (current.row() > 0 && cell.top() < m_grid.rowHeight(0))
        m_grid.verticalScrollBar()->setValue(m_grid.verticalScrollBar()->value() - (m_grid.rowHeight(0) - cell.top()));
}

// Watches the grid's viewport for resizes, and those of the edges for the wheel.
bool TFrozenEdges::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid.viewport()) {
        if (event->type() == QEvent::Resize)
            Place();
        return QObject::eventFilter(watched, event);
    }
    // The wheel over an edge scrolls the grid, which the edges follow.
    if (event->type() == QEvent::Wheel) {
        // The forwarded event passes this filter again as one for the grid's viewport and goes
        // through there, so it does not loop. Returning true keeps the edge from scrolling by
        // itself.
        QCoreApplication::sendEvent(m_grid.viewport(), event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qor
