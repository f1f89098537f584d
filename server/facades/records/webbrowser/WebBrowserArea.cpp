/*
 * Gives the server the migrations, facade registration and demo data for web links as one set of
 * callbacks.
 */
#include "ServerArea.h"

#include "WebBrowserDemoData.h"
#include "WebLinks.h"

namespace qor {

ServerArea WebBrowserArea(const ServerModules&)
{
    return {.migrations = WebBrowserMigrations,
            .registerFacades = RegisterWebBrowserFacade,
            .addDemoData = AddWebBrowserDemoData};
}

} // namespace qor
