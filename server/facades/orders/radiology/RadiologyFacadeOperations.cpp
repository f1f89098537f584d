/*
 * Ties the three radiology reads of the "Document" co-class to the functions that run them.
 * Registration is all that happens here; the queries run when an operation is called.
 */
#include "RadiologyFacadeOperations.h"

#include "Dispatcher.h"
#include "DocumentRadiologyFacade.h"
#include "RadiologyCatalogues.h"

namespace qor {

void RegisterRadiologyFacade(Dispatcher& dispatcher)
{
    using namespace DocumentRadiologyFacade;
    dispatcher.Register(GetRadiologyCatalogues, FacadeCaller::AnyUser, RadiologyCatalogues::Catalogues);
    dispatcher.Register(GetRadiologyCatalogueItems, FacadeCaller::AnyUser, RadiologyCatalogues::CatalogueItems);
    dispatcher.Register(GetRadiologyReceivers, FacadeCaller::AnyUser, RadiologyCatalogues::Receivers);
}

} // namespace qor
