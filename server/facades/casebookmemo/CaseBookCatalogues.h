#pragma once

#include <QSet>

namespace qor {

class Database;

// Whether notes of the journal type may only use the keywords of its catalogue.
bool TakesOnlyPredefinedKeywords(Database& database, int journalTypeId);
// The term ids of the journal type's keyword catalogue.
QSet<int> JournalTypeKeywordIds(Database& database, int journalTypeId);

} // namespace qor
