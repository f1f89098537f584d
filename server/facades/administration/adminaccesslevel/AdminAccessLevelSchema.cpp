#include "AdminAccessLevelStore.h"

#include "Migrations.h"

namespace qor {

namespace {

inline constexpr auto kAdminAccessLevelSchemaArea = QLatin1StringView("adminaccesslevel");

} // namespace

// The tables moved to the core (CoreSchema.h); the step stays so that databases that applied it
// keep a version the list knows.
QList<Migration> AdminAccessLevelMigrations()
{
    return {{QString(kAdminAccessLevelSchemaArea),
             1,
             QStringLiteral("access levels, their users and casebook types (kept by the core)"),
             {},
             {}}};
}

} // namespace qor
