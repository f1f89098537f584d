/*
 * Passes one dispatcher to the five registration functions in turn, so a single call makes the
 * whole facade available.
 */
#include "ClassAdminFacadeOperations.h"

#include "ClassAdminOperationGroups.h"

namespace qor {

void RegisterClassAdminFacade(Dispatcher& dispatcher)
{
    RegisterSchoolOperations(dispatcher);
    RegisterClassOperations(dispatcher);
    RegisterPupilOperations(dispatcher);
    RegisterActivityOperations(dispatcher);
    RegisterImportProgramOperations(dispatcher);
}

} // namespace qor
