#pragma once

namespace qor {

class DataSet;

// Appends the journal-row fields (JournalTypeName, OwnedByName, SignedByName, OwnedByInit,
// SignedByInit, UnitName, DataDate, SignedDate, OwnedBy, SignedBy, DataRowId, Version, Private,
// UseTime, DateTimeString) to the field definitions of a dataset that has no rows yet.
void AddJournalRowFields(DataSet& data);

// Fills the journal-row fields of the target's current record from a facade data row and posts
// it; names come from the process's frame data. Throws Exception without a frame data.
void FillJournalRowFields(DataSet& target, const DataSet& source);

} // namespace qor
