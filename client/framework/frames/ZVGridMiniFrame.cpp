#include "ZVGridMiniFrame.h"

#include "ZVMiniStringGrid.h"

#include <QVBoxLayout>

namespace qor {

TZVGridMiniFrame::TZVGridMiniFrame(QWidget* owner, const QString& gridName, const QList<int>& columnWidths,
                                   TZVBusDispatcher& bus)
    : TZVDataRowMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    m_grid->setObjectName(gridName);
    m_grid->SetMoreText(tr("more..."));
    m_grid->SetColCount(int(columnWidths.size()));
    for (int column = 0; column < columnWidths.size(); ++column)
        m_grid->SetColWidth(column, columnWidths[column]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

} // namespace qor
