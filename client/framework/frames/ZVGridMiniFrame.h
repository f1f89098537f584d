#pragma once

#include "ZVDataRowMiniFrame.h"

#include <QList>

#include <functional>
#include <memory>

namespace qor {

class DataSet;
class TZVMiniStringGrid;
class TZVParty;

// A data-row mini frame showing one mini string grid filling it: columns of the widths given,
// "more..." in the last visible row while it holds more.
class TZVGridMiniFrame : public TZVDataRowMiniFrame {
    Q_OBJECT

public:
    TZVGridMiniFrame(QWidget* owner, const QString& gridName, const QList<int>& columnWidths,
                     TZVBusDispatcher& bus = ApplicationBus());

    TZVMiniStringGrid& Grid() const { return *m_grid; }

protected:
    // The rows of the party; wanted is how many the grid shows (its visible rows and one more).
    using TRowFetch = std::function<std::unique_ptr<DataSet>(const TZVParty& party, int wanted)>;
    // Writes the current record into that grid row.
    using TRowFill = std::function<void(TZVMiniStringGrid& grid, int row, const DataSet& record)>;
    // Whether the current record is shown.
    using TRowKeep = std::function<bool(const DataSet& record)>;

    // Clears the grid and, with a party, fills it with the fetched rows by dateField, newest
    // first, as many as it shows; with keep, only the rows it keeps, so a fetch that keep may
    // thin must bring more than wanted.
    void LoadNewestRows(const QString& dateField, const TRowFetch& fetch, const TRowFill& fill, const TRowKeep& keep = {});

private:
    TZVMiniStringGrid* m_grid;
};

} // namespace qor
