#pragma once

class QString;

namespace qor {

class DataSet;
class TZVParty;

// What the order and result editors write alike into their sets.

// Deletes the records from the last one until the dataset is empty.
void EmptyRows(DataSet& rows);
// Empties the head and appends its new row for the party's casebook: patient, journal type,
// the unit, the care liable as owner, the working date, its use-time flag and the privacy of
// new rows.
void AppendNewRow(DataSet& head, const TZVParty& party, int unitId);
// Empties labAddress and appends the GetLabs row of that laboratory (none when it is not there).
void CopyLabAddress(DataSet& labs, int addressId, DataSet& labAddress);

} // namespace qor
