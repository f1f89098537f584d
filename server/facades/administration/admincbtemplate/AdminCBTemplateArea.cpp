/*
 * Returns a server area that only registers the casebook template facade.
 */
#include "ServerArea.h"

#include "AdminCBTemplateOperations.h"

namespace qor {

ServerArea AdminCBTemplateArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminCBTemplateFacade};
}

} // namespace qor
