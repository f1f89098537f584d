#pragma once

#include "Migrations.h"

#include <QString>

namespace qor {

class DemoWriter;
class Dispatcher;

// The version of the economy migration that adds the file exports, in this one place.
inline constexpr int kEconomyFileExportVersion = 17;

// The report definitions and file exports of a module for the console
// (shares/facades/economy/EcFileExportFacade.h).
Migration EconomyFileExportMigration();
void RegisterEconomyFileExportOperations(Dispatcher& dispatcher);

// A file export of the demo: the economy module, by its name, and the plug-in report it runs.
struct DemoFileExport {
    QString moduleName;
    QString pluginReportId;
    QString description;
};

// Keeps the file export, active, unless the module has one of that plug-in report already;
// nothing while the module is missing.
void EnsureDemoFileExport(DemoWriter& rows, const DemoFileExport& fileExport);

} // namespace qor
