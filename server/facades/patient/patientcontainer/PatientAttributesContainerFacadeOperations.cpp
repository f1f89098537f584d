/*
 * Registers IsUpdateOffered for any user and lets IsRegisterAvailable answer it, so a change to
 * that handler changes this answer too.
 */
#include "PatientAttributesContainerFacadeOperations.h"

#include "Dispatcher.h"
#include "GetPatientFacadeOperations.h"
#include "PatientAttributesContainerFacade.h"

namespace qor {

void RegisterPatientAttributesContainerFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(PatientAttributesContainerFacade::IsUpdateOffered, FacadeCaller::AnyUser, IsRegisterAvailable);
}

} // namespace qor
