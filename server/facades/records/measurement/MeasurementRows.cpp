/*
 * Holds the tables and the engine that the measurement operations share, and the migration that
 * creates the line tables and the catalogue. Each accessor builds its object on first use from the
 * facade's own field definitions, so storage and protocol layout come from one source.
 */
#include "MeasurementRows.h"

#include "DataRowTable.h"
#include "MeasurementCatalogs.h"
#include "MeasurementFacade.h"

namespace qor {

const DataRowTable& MeasurementTable()
{
    // A function static is built once, at the first call, even with several threads; the returned
    // reference stays good until the program ends.
    static const DataRowTable table(MeasurementFacade::MeasurementModule());
    return table;
}

const DataRowEngine& MeasurementEngine()
{
    static const DataRowEngine engine(MeasurementFacade::MeasurementModule());
    return engine;
}

const VersionLineTable& MeasurementItems()
{
    static const VersionLineTable table(QStringLiteral("measurement_items"), MeasurementFacade::ItemFields());
    return table;
}

const VersionLineTable& MeasurementValues()
{
    static const VersionLineTable table(QStringLiteral("measurement_values"), MeasurementFacade::ValueFields());
    return table;
}

QList<Migration> MeasurementMigrations()
{
    // Both line tables make their own CREATE statement, so a change to ItemFields or ValueFields
    // also changes what this migration creates.
    const QStringList tables = QStringList{MeasurementItems().CreateStatement(), MeasurementValues().CreateStatement()} +
                               MeasurementCatalogs::TableStatements();
    return {{QStringLiteral("measurement"),
             1,
             QStringLiteral("items and values of measurements, templates and item terms"),
             tables,
             {}}};
}

} // namespace qor
