#include "GridColumnFit.h"

#include "ControlHelpers.h"

#include <QHeaderView>
#include <QTableWidget>

namespace qor {

void FitColumnsToContents(QTableWidget& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    header.setSectionResizeMode(QHeaderView::Interactive);
    FitColumnsWhole(grid);
    // Set after the sizing, so that the last column never gets narrower than its contents.
    header.setStretchLastSection(true);
}

} // namespace qor
