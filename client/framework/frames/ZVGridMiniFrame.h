#pragma once

#include "ZVDataRowMiniFrame.h"

#include <QList>

namespace qor {

class TZVMiniStringGrid;

// A data-row mini frame showing one mini string grid filling it: columns of the widths given,
// "more..." in the last visible row while it holds more.
class TZVGridMiniFrame : public TZVDataRowMiniFrame {
    Q_OBJECT

public:
    TZVGridMiniFrame(QWidget* owner, const QString& gridName, const QList<int>& columnWidths,
                     TZVBusDispatcher& bus = ApplicationBus());

    TZVMiniStringGrid& Grid() const { return *m_grid; }

private:
    TZVMiniStringGrid* m_grid;
};

} // namespace qor
