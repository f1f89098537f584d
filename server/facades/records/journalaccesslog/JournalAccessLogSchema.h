#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kJournalAccessLogSchemaArea = QLatin1StringView("journalaccesslog");

// Casebooks sent elsewhere (journal_export_log) and received (journal_import_log). The openings,
// printouts, private openings and chosen units are logged by the journal, report and frame set
// areas.
QList<Migration> JournalAccessLogMigrations();

} // namespace qor
