/*
 * Ties the dictation migrations, facade and demo data together as one area of the server.
 */
#include "ServerArea.h"

#include "DictationDemoData.h"
#include "DictationSchema.h"
#include "Dictations.h"

namespace qor {

ServerArea DictationArea(const ServerModules&)
{
    return {.migrations = DictationMigrations, .registerFacades = RegisterDictateFacade, .addDemoData = AddDictationDemoData};
}

} // namespace qor
