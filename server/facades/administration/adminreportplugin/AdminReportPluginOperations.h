#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

inline constexpr auto kAdminReportPluginSchemaArea = QLatin1StringView("admin_reportplugin");

// The settings text an administrator keeps with each plug-in report.
QList<Migration> AdminReportPluginMigrations();

inline constexpr auto kAdminReportPluginAccessSchemaArea = QLatin1StringView("admin_reportplugin_access");

// The plug-in reports of the access levels; after the access levels' own tables.
QList<Migration> AdminReportPluginAccessMigrations();

// AdminReportPlugin (AdminReportPluginFacade.h): reading needs an administrator, saving a system
// administrator (197).
void RegisterAdminReportPluginFacade(Dispatcher& dispatcher);

} // namespace qor
