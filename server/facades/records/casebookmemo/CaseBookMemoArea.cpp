/*
 * Hands the server the functions that create the casebook note tables, register their facade and
 * add their demo data.
 */
#include "ServerArea.h"

#include "CaseBookMemoDemoData.h"
#include "CaseBookMemoFacadeOperations.h"
#include "CaseBookMemoSchema.h"

namespace qor {

ServerArea CaseBookMemoArea(const ServerModules&)
{
    return {.migrations = CaseBookMemoMigrations,
            .registerFacades = RegisterCaseBookMemoFacade,
            .addDemoData = AddCaseBookMemoDemoData};
}

} // namespace qor
