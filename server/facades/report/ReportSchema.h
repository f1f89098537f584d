#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kReportSchemaArea = QLatin1StringView("report");

// Report items and their definitions, document forms, templates stored under a GUID, the
// printout log, the code tables printouts show and the patient data only printouts read
// (warnings, attentions, school attendance).
QList<Migration> ReportMigrations();

} // namespace qor
