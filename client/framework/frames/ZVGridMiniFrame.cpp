/*
 * Builds a grid that fills the frame and refills it on request: the caller's callbacks fetch,
 * filter and write the records, while this code sorts and counts them.
 */
#include "ZVGridMiniFrame.h"

#include "DataSet.h"
#include "ZVMiniStringGrid.h"

#include <QVBoxLayout>

namespace qor {

TZVGridMiniFrame::TZVGridMiniFrame(QWidget* owner, const QString& gridName, const QList<int>& columnWidths, TZVBusDispatcher& bus)
    : TZVDataRowMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    m_grid->setObjectName(gridName);
    m_grid->SetMoreText(tr("more..."));
    m_grid->SetColumnWidths(columnWidths);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TZVGridMiniFrame::LoadNewestRows(const QString& dateField, const TRowFetch& fetch, const TRowFill& fill,
                                      const TRowKeep& keep)
{
    m_grid->ClearGrid();
    const TZVParty* party = Party();
    if (!party)
        return;
    const int fit = m_grid->CalcVisibleRows();
    // One row more than fits tells the grid there is more: with 5 visible rows, 6 are wanted and
    // grid rows 0 to 5 get written.
    const std::unique_ptr<DataSet> rows = fetch(*party, fit + 1);
    rows->SetSort(dateField + QStringLiteral(" DESC"));
    int row = 0;
    for (rows->First(); !rows->Eof() && row <= fit; rows->Next()) {
        if (keep && !keep(*rows))
            continue;
        // row advances only here, so records that keep rejects leave no gaps.
        fill(*m_grid, row++, *rows);
    }
}

} // namespace qor
