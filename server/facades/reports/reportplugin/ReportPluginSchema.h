#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kReportPluginSchemaArea = QLatin1StringView("reportplugin");

// Report plug-ins (the library, its detached signature and its default form), the catalogued
// queries each plug-in may run under its own names, and the test patients their reports leave out.
QList<Migration> ReportPluginMigrations();

} // namespace qor
