#pragma once

#include "LayoutRows.h"

#include <QList>

namespace qor {

class Database;

// A keyword the journal type's catalogue does not have, in a journal type that takes only those.
inline constexpr int kOnlyPredefinedKeywordsCode = 261;

// FacadeProtocolError for a keyword without SortOrder, whose parent is itself, not a keyword of
// the note or on a cycle of parents, and for a key value without TermID or of no keyword.
void CheckNoteChildren(const QList<LayoutValues>& keywords, const QList<LayoutValues>& keyValues);

// In a journal type that takes only predefined keywords, every keyword row with a keyword name
// or a text needs a term of the journal type's catalogue, named as the term is (without regard
// to case); an empty row needs none.
// FacadeError kOnlyPredefinedKeywordsCode otherwise.
void CheckPredefinedKeywords(Database& database, int journalTypeId, const QList<LayoutValues>& keywords);

} // namespace qor
