/*
 * Builds one migration that moves the demo note from its former module id to its own. It first
 * rewrites the links in the listed tables, then adds the permission for casebook types that lack
 * it. The statements name these tables directly, so they must exist when the migration runs.
 */
#include "DemoNoteModuleId.h"

#include "DemoNoteModule.h"

namespace qor {

namespace {

constexpr auto kArea = "demonote_module_id";

// The tables that store a data row with the module id of its client module.
constexpr const char* kLinkTables[] = {"mail_links",
                                       "todo_links",
                                       "case_links",
                                       "ip_stay_attachments",
                                       "tm_item_links",
                                       "tm_wait_entry_links",
                                       "gr_appointment_data_rows"};

} // namespace

QList<Migration> DemoNoteModuleIdMigrations()
{
    QStringList statements;
    // Picks out the demo note's rows by the table recorded for them, since the former module id
    // alone does not tell them from other rows.
    const QString demoNoteRows =
        QStringLiteral("SELECT data_row_id FROM data_rows WHERE module_table = '%1'").arg(DemoNoteModule().table);
    // Both conditions must hold: a link with the former id to another module's row keeps that id.
    for (const char* table : kLinkTables)
        statements << QStringLiteral("UPDATE %1 SET module_id = %2 WHERE module_id = %3 AND data_row_id IN (%4)")
                          .arg(QLatin1StringView(table))
                          .arg(kDemoNoteModuleID)
                          .arg(kFormerDemoNoteModuleID)
                          .arg(demoNoteRows);
    // The single arg call fills both places marked %1. Casebook types that already permit the
    // module are left out, so no pair is inserted twice.
    statements << QStringLiteral("INSERT INTO journal_type_modules (journal_type_id, module_id) "
                                 "SELECT journal_type_id, %1 FROM journal_types WHERE journal_type_id NOT IN "
                                 "(SELECT journal_type_id FROM journal_type_modules WHERE module_id = %1)")
                      .arg(kDemoNoteModuleID);
    return {{QString::fromLatin1(kArea), 1, QStringLiteral("the demo note's own module id"), statements, {}}};
}

} // namespace qor
