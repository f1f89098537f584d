/*
 * Bundles the documents' migrations, facade registration and demo data into one ServerArea; the
 * modules passed in are not used.
 */
#include "ServerArea.h"

#include "DocumentDemoData.h"
#include "DocumentFacadeOperations.h"
#include "DocumentSchema.h"

namespace qor {

ServerArea DocumentArea(const ServerModules&)
{
    return {.migrations = DocumentMigrations, .registerFacades = RegisterDocumentFacade, .addDemoData = AddDocumentDemoData};
}

} // namespace qor
