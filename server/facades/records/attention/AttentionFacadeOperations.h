#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

// The attention co-class's own operations (AttentionFacade.h, docs/protocol.md); its data-row
// operations come with the server's data-row engines.
void RegisterAttentionFacade(Dispatcher& dispatcher);

// The discontinuations' table, after the data-row heads.
QList<Migration> AttentionMigrations();

} // namespace qor
