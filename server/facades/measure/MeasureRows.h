#pragma once

#include "DataRowEngine.h"
#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

// The procedures' data rows (MeasureFacade.h), listed with the server's data-row engines.
const DataRowEngine& MeasureEngine();

// The measure lists, the casebook types each is offered for and their folder trees.
QList<Migration> MeasureMigrations();

// The co-class's own operations (MeasureFacade.h, docs/protocol.md); its data-row operations
// come with the server's data-row engines.
void RegisterMeasureFacade(Dispatcher& dispatcher);

} // namespace qor
