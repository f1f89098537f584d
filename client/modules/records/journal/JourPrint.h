#pragma once

#include "JourEntry.h"

#include <functional>
#include <memory>

namespace qor {

class DataSet;
class TZVPerson;

// What the printout of the chronological records needs to name casebooks and users.
struct TJournalPrintNames {
    std::function<QString(int journalTypeId)> caseBookName;
    // The user of a data id (the signer's name and initials, the owner's initials).
    std::function<TZVPerson(int userDataId)> user;
};

// The main data "Casebook" of the report item "Journal_List1": the standard journal-row fields
// and UnitId, Keyword, SubKeyword and Journal (the item's content as RTF), one record per item
// of every row of the iterator's entries, every item printed, hidden content too.
std::unique_ptr<DataSet> JournalPrintData(IJournalEntryIterator& entries, const TJournalPrintNames& names);

} // namespace qor
