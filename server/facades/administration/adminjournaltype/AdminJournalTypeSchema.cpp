#include "AdminJournalTypeStore.h"

#include "Migrations.h"

namespace qor {

namespace {

inline constexpr auto kAdminJournalTypeSchemaArea = QLatin1StringView("adminjournaltype");

// A module of journal_type_modules is offered in the type; this table keeps where the console
// places it and whether its entries are private to the unit (null: not set).
const QStringList kJournalTypeRuleTables = {
    QStringLiteral("ALTER TABLE journal_type_properties ADD COLUMN keyword_must_exist BOOLEAN NOT NULL DEFAULT FALSE"),
    QStringLiteral("ALTER TABLE journal_type_properties ADD COLUMN force_contact BOOLEAN NOT NULL DEFAULT FALSE"),
    QStringLiteral("ALTER TABLE journal_type_properties ADD COLUMN cps_shared BOOLEAN NOT NULL DEFAULT FALSE"),
    QStringLiteral("CREATE TABLE journal_type_module_order ("
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "module_id INTEGER NOT NULL, unit_private BOOLEAN, sort_order INTEGER NOT NULL, "
                   "PRIMARY KEY (journal_type_id, module_id))"),
};

} // namespace

QList<Migration> AdminJournalTypeMigrations()
{
    return {{QString(kAdminJournalTypeSchemaArea),
             1,
             QStringLiteral("casebook types' note rules, their modules' order and privacy"),
             kJournalTypeRuleTables,
             {}}};
}

} // namespace qor
