#pragma once

#include <QHash>
#include <QString>

namespace qor {

class Database;

// Whether notes of the journal type may only use the keywords of its catalogue.
bool TakesOnlyPredefinedKeywords(Database& database, int journalTypeId);
// The terms of the journal type's keyword catalogue: their names by term id.
QHash<int, QString> JournalTypeKeywordNames(Database& database, int journalTypeId);

} // namespace qor
