#pragma once

#include "DataRowEngine.h"
#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

// The accidents' data rows (AccidentFacade.h), listed with the server's data-row engines.
const DataRowEngine& AccidentEngine();

// Which list of accident terms a term belongs to.
enum class AccidentTermList : char { Event = 'E', BodyPart = 'B', Circumstance = 'C', Site = 'S' };

// The term lists (over the shared terms) and the body parts of the accidents' versions, after the
// data-row heads and the term tables.
QList<Migration> AccidentMigrations();

// The co-class's own operations (AccidentFacade.h, docs/protocol.md); its data-row operations
// come with the server's data-row engines.
void RegisterAccidentFacade(Dispatcher& dispatcher);

} // namespace qor
