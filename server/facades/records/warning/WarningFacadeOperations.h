#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

// The warning co-class's own operations (WarningFacade.h, docs/protocol.md); its data-row
// operations come with the server's data-row engines.
void RegisterWarningFacade(Dispatcher& dispatcher);

// The discontinuations' table, after the data-row heads.
QList<Migration> WarningMigrations();

} // namespace qor
