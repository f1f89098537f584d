#pragma once

#include "DataRowEngine.h"
#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

// The certificates' data rows (SickLeaveLvFacade.h), listed with the server's data-row engines.
const DataRowEngine& SickLeaveLvEngine();

// The users' certificate sequences, after the data-row heads.
QList<Migration> SickLeaveLvMigrations();

// The co-class's own operations (SickLeaveLvFacade.h, docs/protocol.md); reads and writes
// follow the rights of the data-row engine.
void RegisterSickLeaveLvFacade(Dispatcher& dispatcher);

} // namespace qor
