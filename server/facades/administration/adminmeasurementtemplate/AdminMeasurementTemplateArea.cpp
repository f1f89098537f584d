/*
 * Supplies the area descriptor whose registration hook adds the measurement template facade.
 */
#include "ServerArea.h"

#include "AdminMeasurementTemplateOperations.h"

namespace qor {

ServerArea AdminMeasurementTemplateArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminMeasurementTemplateFacade};
}

} // namespace qor
