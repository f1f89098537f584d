#pragma once

#include "Migrations.h"

namespace qor {

class Dispatcher;

// The version of the economy migration that adds the file exports, in this one place.
inline constexpr int kEconomyFileExportVersion = 17;

// The report definitions and file exports of a module for the console
// (shares/facades/EcFileExportFacade.h).
Migration EconomyFileExportMigration();
void RegisterEconomyFileExportOperations(Dispatcher& dispatcher);

} // namespace qor
