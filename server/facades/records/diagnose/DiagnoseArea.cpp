/*
 * Assembles the diagnosis area's migrations, facade registration and demo data; the modules
 * argument stays unused.
 */
#include "ServerArea.h"

#include "DiagnoseDemoData.h"
#include "DiagnoseFacadeOperations.h"

namespace qor {

ServerArea DiagnoseArea(const ServerModules&)
{
    return {.migrations = DiagnoseMigrations, .registerFacades = RegisterDiagnoseFacade, .addDemoData = AddDiagnoseDemoData};
}

} // namespace qor
