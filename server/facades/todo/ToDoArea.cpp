#include "ServerArea.h"

#include "ServerModules.h"
#include "ToDoDemoData.h"
#include "ToDoStore.h"

namespace qor {

// Links of to-do items take their module from the journal modules' tables.
ServerArea ToDoArea(const ServerModules& modules)
{
    const ModuleIdOfTable moduleOfTable = modules.JournalModuleOfTable();
    return {.migrations = ToDoMigrations,
            .registerFacades = [moduleOfTable](Dispatcher& dispatcher) { RegisterToDoFacade(dispatcher, moduleOfTable); },
            .addDemoData = AddToDoDemoData};
}

} // namespace qor
