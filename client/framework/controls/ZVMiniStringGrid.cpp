/*
 * Reads and writes the cells of the mini grid as text, adding rows when a write goes past the last
 * one.
 */
#include "ZVMiniStringGrid.h"

#include "ColorGridModel.h"

namespace qor {

TZVMiniStringGrid::TZVMiniStringGrid(QWidget* parent) : TZVCustomMiniColorGrid(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Takes whatever height the panel has, however few rows fit.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

QString TZVMiniStringGrid::Cells(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return QString();
    return Model().Cell(col, row).Text();
}

void TZVMiniStringGrid::SetCells(int col, int row, const QString& text)
{
    // Writing row 5 of a 3-row grid makes it 6 rows. The column is checked first so that a bad one
    // does not grow the grid.
    if (row >= RowCount() && col >= 0 && col < ColCount())
        SetRowCount(row + 1);
    GetCell(col, row).SetText(text);
}

} // namespace qor
