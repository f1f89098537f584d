#include "ModuleDeclarations.h"
#include "ServerAreaList.h"
#include "ServerModules.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The journal rows the server keeps carry their module's number, which a description gives apart
// from the client's declaration: a number no module declares would file rows that no module of
// the client shows.
TEST(DeclaredServerModulesTest, EveryJournalModuleOfTheServerIsDeclared)
{
    const ServerModules modules(ServerAreaDataRowEngines(), ServerAreaCasebookEngines(), ServerAreaJournalEngines());
    ASSERT_GT(modules.journalModules.size(), 20);
    for (const DataRowModule& module : modules.journalModules) {
        SCOPED_TRACE(module.table.toStdString());
        EXPECT_NE(DeclaredModules().ById(module.moduleId), nullptr) << "module number " << module.moduleId;
    }
}

} // namespace
} // namespace qor
