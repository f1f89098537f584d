/*
 * Hands the server the patient area as three callbacks: the migrations, the registration of the
 * GetPatient and EditPatient facades, and the filling in of demo data.
 */
#include "ServerArea.h"

#include "EditPatientFacadeOperations.h"
#include "GetPatientFacadeOperations.h"
#include "PatientDemoData.h"
#include "PatientSchema.h"

namespace qor {

namespace {

void RegisterPatientFacades(Dispatcher& dispatcher)
{
    RegisterGetPatientFacade(dispatcher);
    RegisterEditPatientFacade(dispatcher);
}

} // namespace

ServerArea PatientArea(const ServerModules&)
{
    return {.migrations = PatientMigrations, .registerFacades = RegisterPatientFacades, .addDemoData = AddPatientDemoData};
}

} // namespace qor
