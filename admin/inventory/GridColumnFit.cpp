#include "GridColumnFit.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace qor {

void FitColumnsToContents(QTableWidget& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    header.setSectionResizeMode(QHeaderView::Interactive);
    grid.resizeColumnsToContents();
    // Set after the sizing, so that the last column never gets narrower than its contents.
    header.setStretchLastSection(true);
    int width = 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < grid.columnCount(); ++column)
        width += grid.columnWidth(column);
    grid.setMinimumWidth(width);
}

} // namespace qor
