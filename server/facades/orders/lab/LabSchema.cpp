/*
 * Puts together the migrations of the lab tables: first those of the order and result engines,
 * then versions 1 to 4 of the lab area. Version 1 creates the catalogues, the line tables, the
 * laboratory of a row and the tracking marks; the later ones change what it made.
 */
#include "LabSchema.h"

#include "LabCatalogMigration.h"
#include "LabCatalogs.h"
#include "LabRows.h"
#include "LabTracking.h"

namespace qor {

namespace {

// The lead renumbers it here alone.
constexpr int kSharedLabCatalogsVersion = 3;
constexpr int kLongInfoTypeNamesVersion = 4;

} // namespace

QList<Migration> LabMigrations()
{
    // Collects the statements of version 1. The laboratory table starts with a mandatory
    // address_id, and version 2 rebuilds it with a nullable one, so AddressTableStatement and
    // TypedSenderStatements have to be read as a pair.
    QStringList tables = LabCatalogs::CatalogTableStatements();
    for (const LabRows::LineTable* lines : {&LabRows::OrderItems(), &LabRows::OrderAddInfo(), &LabRows::ResultGroups(),
                                            &LabRows::ResultLines(), &LabRows::Medications(), &LabRows::CopyTo()})
        tables << lines->CreateStatement();
    tables << LabRows::AddressTableStatement() << LabTracking::TrackingTableStatement();
    return LabOrderEngine().TableMigrations() + LabResultEngine().TableMigrations() +
           QList<Migration>{{QString(kLabSchemaArea),
                             1,
                             QStringLiteral("laboratories and catalogues, lines and laboratories of lab orders and "
                                            "results, tracking marks"),
                             tables,
                             {}},
                            {QString(kLabSchemaArea),
                             2,
                             QStringLiteral("the sender of a received result kept without an address of the register"),
                             LabRows::TypedSenderStatements(),
                             {}},
                            SharedLabCatalogsMigration(QString(kLabSchemaArea), kSharedLabCatalogsVersion),
                            LongInfoTypeNamesMigration(QString(kLabSchemaArea), kLongInfoTypeNamesVersion)};
}

} // namespace qor
