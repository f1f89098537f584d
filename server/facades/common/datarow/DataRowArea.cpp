/*
 * Bundles data-row modules into server areas. One area runs the shared migrations and then those
 * of each engine it is given, and registers each engine's facade; another holds only the DemoNote
 * module id migrations.
 */
#include "ServerArea.h"

#include "DataRowEngine.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DemoNoteDemoData.h"
#include "DemoNoteModule.h"
#include "DemoNoteModuleId.h"
#include "ServerModules.h"

namespace qor {

const DataRowEngine& DemoNoteEngine()
{
    static const DataRowEngine engine(DemoNoteModule());
    return engine;
}

// The head table, the outbox and the tables of every data-row module, and each module's facade.
ServerArea DataRowArea(const ServerModules& modules)
{
    // Both lambdas capture this list by value, so they do not depend on the modules argument
    // living on.
    const QList<DataRowEngine> engines = modules.dataRowEngines;
    return {.migrations =
                [engines] {
                    // The outbox tables reference data_rows, so the head migrations must stay
                    // first.
                    QList<Migration> migrations = DataRowHeadMigrations() + OutboxMigrations();
                    for (const DataRowEngine& engine : engines)
                        migrations += engine.TableMigrations();
                    return migrations;
                },
            .registerFacades =
                [engines](Dispatcher& dispatcher) {
                    for (const DataRowEngine& engine : engines)
                        engine.Register(dispatcher);
                },
            .addDemoData = AddDemoNoteDemoData};
}

ServerArea DemoNoteModuleIdArea(const ServerModules&)
{
    return {.migrations = DemoNoteModuleIdMigrations};
}

} // namespace qor
