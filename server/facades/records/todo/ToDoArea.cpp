#include "ServerArea.h"

#include "ServerModules.h"
#include "ToDoDemoData.h"
#include "ToDoStore.h"

namespace qor {

// Links of to-do items take their module from the journal modules' tables.
ServerArea ToDoArea(const ServerModules& modules)
{
    return {.migrations = ToDoMigrations,
            .registerFacades = RegisteringWith(RegisterToDoFacade, modules.JournalModuleOfTable()),
            .addDemoData = AddToDoDemoData};
}

} // namespace qor
