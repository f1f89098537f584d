#pragma once

#include "DataRowFacade.h"

#include <QList>

namespace qor {

class Database;
class Dispatcher;

// Server code: the draft count of a user data id that is not the caller's.
inline constexpr int kOtherUsersDraftCountCode = 931;

// The co-class Draft (DraftFacade.h) over the data rows of the modules: the unit's drafts the
// caller owns or wrote, and their counts; the unit must be one of the caller's.
void RegisterDraftFacade(Dispatcher& dispatcher, const QList<DataRowModule>& modules);

// Two draft notes of anna at Norrby, one of them written by mads in her name; nothing when the
// patients, casebook or users are missing or drafts exist already.
void AddDraftDemoData(Database& database);

} // namespace qor
