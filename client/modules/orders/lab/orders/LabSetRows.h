#pragma once

#include <QDateTime>

#include <optional>

namespace qor {

class DataSet;
class TfrmNotatInfo;
class TZVParty;

// What the order and result editors write alike into their sets.

// The owner, date and use of time the user gave a stored row in its note strip.
struct TStripChange {
    int ownedBy = 0;
    QDateTime dataDate;
    bool useTime = false;
};
// The strip's owner, date and use of time when the user changed them, else none.
std::optional<TStripChange> StripChangeOf(const TfrmNotatInfo& strip);
// Enters the change into the head row being edited.
void WriteStripChange(DataSet& head, const TStripChange& change);

// Deletes the records from the last one until the dataset is empty.
void EmptyRows(DataSet& rows);
// Empties the head and appends its new row for the party's casebook: patient, journal type,
// the unit, the care liable as owner, the working date, its use-time flag and the privacy of
// new rows.
void AppendNewRow(DataSet& head, const TZVParty& party, int unitId);
// Empties labAddress and appends the GetLabs row of that laboratory (none when it is not there).
void CopyLabAddress(DataSet& labs, int addressId, DataSet& labAddress);

} // namespace qor
