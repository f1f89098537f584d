#pragma once

#include <QList>
#include <QString>

namespace qor {

class DataSet;

// One entry of the care provider or Qor unit box.
struct TUnitListEntry {
    int ID = 0;
    QString Name;
    friend bool operator==(const TUnitListEntry&, const TUnitListEntry&) = default;
};

// The rows of one economy unit (fields EcUnitID, idField and Name), in their order.
QList<TUnitListEntry> EntriesOfEcUnit(DataSet& rows, int ecUnitId, const QString& idField);

// The entry to select in a box that has an empty entry before the given ones: the preset's
// entry when the preset is above 0 and listed, else the empty entry (0); a sole entry instead of
// the empty one when it is mandatory.
int PresetEntryIndex(const QList<TUnitListEntry>& entries, int preset, bool soleIsMandatory);

} // namespace qor
