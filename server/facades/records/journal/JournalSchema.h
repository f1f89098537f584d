#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kJournalSchemaArea = QLatin1StringView("journal");

// The rendered rows each user's client offered (journal_data_cache), who opened and closed which
// casebook (journal_access_log) and who marked which rows private or public (journal_privacy_audit).
QList<Migration> JournalMigrations();

} // namespace qor
