/*
 * Connects the radiology facade's catalogue, item and receiver queries to the RadiologyCatalogues
 * functions that answer them; it keeps no state and adds no logic.
 */
#include "RadiologyFacadeOperations.h"

#include "Dispatcher.h"
#include "DocumentRadiologyFacade.h"
#include "RadiologyCatalogues.h"

namespace qor {

void RegisterRadiologyFacade(Dispatcher& dispatcher)
{
    using namespace DocumentRadiologyFacade;
    dispatcher.Register(GetRadiologyCatalogues, RadiologyCatalogues::Catalogues);
    dispatcher.Register(GetRadiologyCatalogueItems, RadiologyCatalogues::CatalogueItems);
    dispatcher.Register(GetRadiologyReceivers, RadiologyCatalogues::Receivers);
}

} // namespace qor
