/*
 * Keeps the cells of a colour grid sparsely: a cell object comes into being when Cell() is first
 * asked for it, while reads through data() leave missing cells missing. Each cell knows its model
 * and position, so its setters report back through CellChanged and the view repaints that one
 * index. Changes of size reset the model and drop the cells outside the new bounds.
 */
#include "ColorGridModel.h"

#include "Error.h"

namespace qor {

ColorGridModel::ColorGridModel(QFont baseFont) : m_baseFont(std::move(baseFont)) {}

int ColorGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ColorGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_cols.size());
}

// Looks up without creating, so painting a large empty grid does not fill the map.
const TZVCell* ColorGridModel::FindCell(int col, int row) const
{
    const auto found = m_cells.find({col, row});
    return found == m_cells.end() ? nullptr : found->second.get();
}

QVariant ColorGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int col = index.column();
    // Tested before alignment and cells, so it hides both. With overflow row 3, index (3, 0) shows
    // the text and everything else from row 3 down is blank, though its cells are kept.
    if (m_overflowRow >= 0 && index.row() >= m_overflowRow) {
        const bool overflowText = index.row() == m_overflowRow && col == 0 && role == Qt::DisplayRole;
        return overflowText ? QVariant(m_overflowText) : QVariant();
    }
    if (role == Qt::TextAlignmentRole) {
        // Indexed by the column's Alignment value, so the entries must stay in the order of that
        // enum.
        static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
        return int(kAlign[int(m_cols.at(col).Alignment)] | Qt::AlignVCenter);
    }
    const TZVCell* cell = FindCell(col, index.row());
    return cell ? CellData(*cell, col, role) : QVariant();
}

QVariant ColorGridModel::CellData(const TZVCell& cell, int col, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return cell.Text();
    case Qt::BackgroundRole:
        return cell.Color().isValid() ? QVariant(cell.Color()) : QVariant();
    case Qt::ForegroundRole:
        return cell.FontColor().isValid() ? QVariant(cell.FontColor()) : QVariant();
    case Qt::FontRole:
        // GetFont is not const because it may create the font, hence the cast.
        return cell.HasFont() ? QVariant(const_cast<TZVCell&>(cell).GetFont()) : QVariant();
    case Qt::DecorationRole:
        return cell.ImageIndex() >= 0 && cell.ImageIndex() < m_images.size() ? QVariant(m_images.at(cell.ImageIndex()))
                                                                             : QVariant();
    default:
        return {};
    }
}

void ColorGridModel::SetRowCount(int count)
{
    count = std::max(0, count);
    if (count == m_rows)
        return;
    beginResetModel();
    m_rows = count;
    // Going from 5 rows to 3 deletes the cells of rows 3 and 4, so growing again starts them
    // empty. References to deleted cells dangle; the other cells keep their address.
    std::erase_if(m_cells, [count](const auto& entry) { return entry.first.second >= count; });
    endResetModel();
}

void ColorGridModel::SetColCount(int count)
{
    count = std::max(0, count);
    beginResetModel();
    m_cols.resize(count);
    std::erase_if(m_cells, [count](const auto& entry) { return entry.first.first >= count; });
    endResetModel();
}

// The reference stays valid while further cells are added, until SetRowCount, SetColCount or
// ClearCells removes the cell. A position outside the grid throws instead of enlarging it.
TZVCell& ColorGridModel::Cell(int col, int row)
{
    if (col < 0 || col >= int(m_cols.size()) || row < 0 || row >= m_rows)
        throw Exception(QStringLiteral("Grid index out of range (%1, %2)").arg(col).arg(row));
    std::unique_ptr<TZVCell>& cell = m_cells[{col, row}];
    if (!cell)
        cell = std::make_unique<TZVCell>(*this, col, row);
    return *cell;
}

TZVCol& ColorGridModel::Col(int index)
{
    if (index < 0 || index >= int(m_cols.size()))
        throw Exception(QStringLiteral("Grid column %1 out of range").arg(index));
    return m_cols[index];
}

// Drops the rows along with the cells; the columns and their settings stay.
void ColorGridModel::ClearCells()
{
    beginResetModel();
    m_cells.clear();
    m_rows = 0;
    endResetModel();
}

void ColorGridModel::SetImages(const QList<QIcon>& images)
{
    m_images = images;
    RepaintAll();
}

// A negative row turns the overflow off.
void ColorGridModel::SetOverflow(int row, const QString& text)
{
    m_overflowRow = row;
    m_overflowText = text;
    RepaintAll();
}

void ColorGridModel::CellChanged(int col, int row)
{
    const QModelIndex changed = index(row, col);
    emit dataChanged(changed, changed);
}

void ColorGridModel::RepaintAll()
{
    // An empty grid has no valid corner indexes to report.
    if (m_rows > 0 && !m_cols.empty())
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_cols.size()) - 1));
}

TZVCell::TZVCell(ColorGridModel& model, int col, int row) : m_model(model), m_col(col), m_row(row) {}

void TZVCell::Changed()
{
    m_model.CellChanged(m_col, m_row);
}

void TZVCell::SetText(const QString& text)
{
    m_text = text;
    Changed();
}

void TZVCell::SetColor(const QColor& color)
{
    m_color = color;
    Changed();
}

void TZVCell::SetFontColor(const QColor& color)
{
    m_fontColor = color;
    Changed();
}

void TZVCell::SetImageIndex(int index)
{
    m_imageIndex = index;
    Changed();
}

QFont& TZVCell::GetFont()
{
    // The first call copies the base font, so changing one cell's font leaves the others alone.
    if (!m_font)
        m_font = m_model.BaseFont();
    return *m_font;
}

void TZVCell::SetFont(const QFont& font)
{
    m_font = font;
    Changed();
}

} // namespace qor
