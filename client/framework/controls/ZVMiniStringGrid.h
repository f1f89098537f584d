#pragma once

#include "ZVColorGrid.h"

#include <QString>

namespace qor {

// The string grid of mini panels: the compact mini grid (rows 16 high, no headers, grid lines,
// scroll bars, frame or selection; MoreText "more..." in the last visible row while it holds more
// rows than fit) addressed by cell text. It takes any size a layout gives it, and it only shows:
// clicks and keys go to the panel under it.
class TZVMiniStringGrid final : public TZVCustomMiniColorGrid {
    Q_OBJECT

public:
    explicit TZVMiniStringGrid(QWidget* parent = nullptr);

    // "" outside the grid's columns and rows.
    QString Cells(int col, int row) const;
    // A row at or past RowCount() extends the grid down to it. qor::Exception for a column
    // outside the grid or a negative row.
    void SetCells(int col, int row, const QString& text);
};

} // namespace qor
