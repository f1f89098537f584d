/*
 * Puts a table view over a ColorGridModel that holds the cells, and adds a compact variant that
 * manages its own column widths, row heights and overflow row. Changes of the counts or the
 * default row height go to the model or header first and then to the virtual RowsChanged; widths
 * set by the caller go to ColumnWidthSet. The compact grid answers both hooks, its resize events
 * and the model's dataChanged by working out its layout again. The widths asked for are kept in
 * m_givenWidths, apart from the widths the columns currently have.
 */
#include "ZVColorGrid.h"

#include "ColorGridModel.h"

#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>

namespace qor {
namespace {

// Lets the grid's draw handler paint a cell before, or instead of, the default drawing.
class ColorGridDelegate final : public QStyledItemDelegate {
public:
    explicit ColorGridDelegate(TZVCustomColorGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The handler runs first, so it can paint a background and leave defaultDraw set, or clear
        // it and paint the whole cell. Saving the painter keeps its pen, brush and clip changes
        // out of the default drawing.
        bool defaultDraw = true;
        if (const auto& handler = m_grid.OnDrawCell()) {
            painter->save();
            handler(*painter, index.column(), index.row(), option.rect, option.state, defaultDraw);
            painter->restore();
        }
        if (defaultDraw)
            QStyledItemDelegate::paint(painter, option, index);
    }

private:
    TZVCustomColorGrid& m_grid;
};

} // namespace

TZVCustomColorGrid::TZVCustomColorGrid(QWidget* parent) : QTableView(parent), m_model(std::make_unique<ColorGridModel>(font()))
{
    setModel(m_model.get());
    setItemDelegate(new ColorGridDelegate(*this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

TZVCustomColorGrid::~TZVCustomColorGrid()
{
    // The view lets go of the model before the model goes.
    setModel(nullptr);
}

int TZVCustomColorGrid::ColCount() const
{
    return m_model->columnCount();
}

void TZVCustomColorGrid::SetColCount(int count)
{
    m_model->SetColCount(count);
    RowsChanged();
}

int TZVCustomColorGrid::RowCount() const
{
    return m_model->rowCount();
}

void TZVCustomColorGrid::SetRowCount(int count)
{
    m_model->SetRowCount(count);
    RowsChanged();
}

int TZVCustomColorGrid::DefaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void TZVCustomColorGrid::SetDefaultRowHeight(int height)
{
    verticalHeader()->setMinimumSectionSize(std::min(height, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(height);
    RowsChanged();
}

TZVCell& TZVCustomColorGrid::GetCell(int col, int row)
{
    return m_model->Cell(col, row);
}

TZVCol& TZVCustomColorGrid::GetCol(int index)
{
    return m_model->Col(index);
}

void TZVCustomColorGrid::SetColWidth(int index, int width)
{
    GetCol(index); // range check
    // The header raises a positive size below its minimum to that minimum, so the minimum is
    // lowered first. It is never raised here and applies to the other columns too.
    horizontalHeader()->setMinimumSectionSize(std::min(width, horizontalHeader()->minimumSectionSize()));
    horizontalHeader()->resizeSection(index, width);
    ColumnWidthSet(index, width);
}

void TZVCustomColorGrid::Repaint()
{
    m_model->RepaintAll();
    viewport()->update();
}

void TZVCustomColorGrid::SetImages(const QList<QIcon>& images)
{
    m_model->SetImages(images);
}

void TZVCustomColorGrid::SetOnDrawCell(DrawCellHandler handler)
{
    m_onDrawCell = std::move(handler);
    viewport()->update();
}

TZVCustomMiniColorGrid::TZVCustomMiniColorGrid(QWidget* parent) : TZVCustomColorGrid(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    SetDefaultRowHeight(kMiniRowHeight);
    // Text changes reach the layout this way, through the model's signal.
    connect(&Model(), &QAbstractItemModel::dataChanged, this, &TZVCustomMiniColorGrid::WidenToTexts);
}

int TZVCustomMiniColorGrid::CalcVisibleRows() const
{
    const int rowHeight = DefaultRowHeight();
    // Whole rows only: a height of 100 with rows of 16 gives 6.
    return rowHeight > 0 ? height() / rowHeight : 0;
}

void TZVCustomMiniColorGrid::SetColumnWidths(const QList<int>& widths)
{
    // The count comes first, since SetColWidth checks its index against it.
    SetColCount(int(widths.size()));
    for (int column = 0; column < widths.size(); ++column)
        SetColWidth(column, widths[column]);
}

void TZVCustomMiniColorGrid::ClearGrid()
{
    Model().ClearCells();
    // WidenToTexts only ever grows columns, so the widening for the old texts is taken back here.
    for (int column = 0; column < std::min<int>(int(m_givenWidths.size()), ColCount()); ++column)
        horizontalHeader()->resizeSection(column, m_givenWidths[column]);
    RowsChanged();
}

void TZVCustomMiniColorGrid::SetWrappedColumn(int column)
{
    m_wrappedColumn = column;
    FitWrappedColumn();
}

void TZVCustomMiniColorGrid::FitWrappedColumn()
{
    if (m_wrappedColumn < 0 || m_wrappedColumn >= ColCount())
        return;
    int left = 0;
    for (int column = 0; column < m_wrappedColumn; ++column)
        left += columnWidth(column);
    // With a viewport 200 wide and 120 taken by the columns before, the room is 80: a given width
    // of 100 becomes 80, 60 stays 60, and with none given the column takes all 80.
    const int given = m_wrappedColumn < m_givenWidths.size() ? m_givenWidths[m_wrappedColumn] : 0;
    const int room = std::max(viewport()->width() - left, 0);
    const int width = given > 0 ? std::min(given, room) : room;
    horizontalHeader()->resizeSection(m_wrappedColumn, width);
    for (int row = 0; row < RowCount(); ++row) {
        // The overflow row shows MoreText instead of its own cells, so its text must not make it
        // taller. Rows whose text fits go back to the default height, which undoes an earlier
        // wrap.
        const bool wraps = row != Model().OverflowRow() && sizeHintForIndex(Model().index(row, m_wrappedColumn)).width() > width;
        setRowHeight(row, wraps ? std::max(DefaultRowHeight(), sizeHintForRow(row)) : DefaultRowHeight());
    }
}

// Reached only through SetColWidth. The layout code here resizes through the header directly, so
// m_givenWidths keeps what the caller asked for.
void TZVCustomMiniColorGrid::ColumnWidthSet(int index, int width)
{
    // Skipped columns get 0, meaning no width given: a first call for column 2 with 50 leaves 0,
    // 0, 50.
    if (m_givenWidths.size() <= index)
        m_givenWidths.resize(index + 1, 0);
    m_givenWidths[index] = width;
    FitWrappedColumn();
}

void TZVCustomMiniColorGrid::WidenToTexts(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // Leaves out the last column: of 4 columns, 0 to 2 can widen.
    const int lastWidened = std::min(bottomRight.column(), ColCount() - 2);
    for (int column = topLeft.column(); column <= lastWidened; ++column) {
        if (column == m_wrappedColumn)
            continue;
        const int given = column < m_givenWidths.size() ? m_givenWidths[column] : 0;
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            if (row == Model().OverflowRow())
                continue;
            const int needed = sizeHintForIndex(Model().index(row, column)).width();
            // The limit is taken from the given width, not the current one, so repeated changes
            // can't add up. Given 40, a text needing 58 widens the column to 58 and one needing 70
            // leaves it alone. A column with no given width never widens.
            if (needed > columnWidth(column) && needed <= given * kMostWidening)
                horizontalHeader()->resizeSection(column, needed);
        }
    }
    // Wider columns before the wrapped one leave it less room, so its width and the row heights
    // are worked out again.
    FitWrappedColumn();
}

void TZVCustomMiniColorGrid::SetMoreText(const QString& text)
{
    m_moreText = text;
    UpdateMoreRow();
}

int TZVCustomMiniColorGrid::MoreRow() const
{
    const int visible = CalcVisibleRows();
    // With 6 visible rows, 6 rows give -1 and 8 rows give row 5, the last visible one.
    return visible > 0 && RowCount() > visible ? visible - 1 : -1;
}

void TZVCustomMiniColorGrid::resizeEvent(QResizeEvent* event)
{
    TZVCustomColorGrid::resizeEvent(event);
    // A new height can move the overflow row and a new width changes the wrapped column's room.
    // The overflow row comes first because FitWrappedColumn reads it from the model.
    UpdateMoreRow();
    FitWrappedColumn();
}

void TZVCustomMiniColorGrid::RowsChanged()
{
    UpdateMoreRow();
    FitWrappedColumn();
}

void TZVCustomMiniColorGrid::UpdateMoreRow()
{
    const int moreRow = MoreRow();
    // The old span is released only if its row still exists and isn't the one about to be spanned.
    if (m_spannedRow >= 0 && m_spannedRow < RowCount() && m_spannedRow != moreRow)
        setSpan(m_spannedRow, 0, 1, 1);
    m_spannedRow = -1;
    // Spanning the same row again is intended: the column count may have changed since. A single
    // column already fills the row and needs no span.
    if (moreRow >= 0 && ColCount() > 1) {
        setSpan(moreRow, 0, 1, ColCount());
        m_spannedRow = moreRow;
    }
    // Passed on even when moreRow is -1, so that the model learns that all rows fit again.
    Model().SetOverflow(moreRow, m_moreText);
}

} // namespace qor
