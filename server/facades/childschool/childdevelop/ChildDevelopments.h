#pragma once

#include "DataRowEngine.h"
#include "Migrations.h"

namespace qor {

class Dispatcher;

// The examinations' rows (childdevelop_rows), a journal module whose operations the co-class
// registers itself (ChildDevelopmentFacade.h), so that every save, the data-row SaveRecordset
// included, passes the examination rules.
const DataRowEngine& ChildDevelopmentEngine();

void RegisterChildDevelopmentFacade(Dispatcher& dispatcher);

// The examinations' table, after the data-row heads.
QList<Migration> ChildDevelopmentMigrations();

} // namespace qor
