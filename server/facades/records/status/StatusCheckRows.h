#pragma once

#include "DataRowEngine.h"
#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

// The status checks' data rows (StatusCheckFacade.h), listed with the server's data-row engines.
const DataRowEngine& StatusCheckEngine();

// The templates and their items (over the shared terms) and the item rows of the status checks'
// versions, after the data-row heads and the term tables.
QList<Migration> StatusCheckMigrations();

// The co-class's own operations (StatusCheckFacade.h, docs/protocol.md); its data-row operations
// come with the server's data-row engines.
void RegisterStatusCheckFacade(Dispatcher& dispatcher);

} // namespace qor
