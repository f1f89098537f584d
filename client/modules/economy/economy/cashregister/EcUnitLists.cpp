/*
 * Collects the entries of one economy unit and picks which one a box should preselect.
 */
#include "EcUnitLists.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"

namespace qor {

using namespace EcClientFacade::Fields;

QList<TUnitListEntry> EntriesOfEcUnit(DataSet& rows, int ecUnitId, const QString& idField)
{
    QList<TUnitListEntry> entries;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (rows.FieldByName(kEcUnitID).AsInteger() == ecUnitId)
            entries.append({rows.FieldByName(idField).AsInteger(), rows.FieldByName(kName).AsString()});
    }
    return entries;
}

int PresetEntryIndex(const QList<TUnitListEntry>& entries, int preset, bool soleIsMandatory)
{
    if (preset > 0) {
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).ID == preset)
                return i + 1;
        }
    }
    // Also reached when a preset is not listed.
    return soleIsMandatory && entries.size() == 1 ? 1 : 0;
}

} // namespace qor
