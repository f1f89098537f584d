/*
 * Declares the table model behind a colour grid, which owns the cells and columns and hands out
 * references for callers to change. Cells call back into CellChanged, so they must not outlive the
 * model.
 */
#pragma once

#include "ZVColorGrid.h"

#include <QAbstractTableModel>

#include <map>
#include <vector>

namespace qor {

// The cells of a colour grid. Rows from the overflow row on show only its text, in column 0.
class ColorGridModel final : public QAbstractTableModel {
public:
    explicit ColorGridModel(QFont baseFont);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void SetRowCount(int count);
    void SetColCount(int count);
    TZVCell& Cell(int col, int row);
    TZVCol& Col(int index);
    void ClearCells();
    void SetImages(const QList<QIcon>& images);
    void SetOverflow(int row, const QString& text);
    int OverflowRow() const { return m_overflowRow; }
    const QFont& BaseFont() const { return m_baseFont; }
    void CellChanged(int col, int row);
    void RepaintAll();

private:
    const TZVCell* FindCell(int col, int row) const;
    QVariant CellData(const TZVCell& cell, int col, int role) const;

    QFont m_baseFont;
    int m_rows = 0;
    std::vector<TZVCol> m_cols;
    // Keyed by column, then row. The pointers keep a cell's address fixed, and a position never
    // asked for has no entry.
    std::map<std::pair<int, int>, std::unique_ptr<TZVCell>> m_cells;
    QList<QIcon> m_images;
    // Negative means no overflow row.
    int m_overflowRow = -1;
    QString m_overflowText;
};

} // namespace qor
