#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

// The diagnosis co-class's own operations (DiagnoseFacade.h, docs/protocol.md); its data-row
// operations come with the server's data-row engines.
void RegisterDiagnoseFacade(Dispatcher& dispatcher);

// The registers, the discontinuations and the complements, after the data-row heads.
QList<Migration> DiagnoseMigrations();

} // namespace qor
