/*
 * Describes two server areas: one brings migrations, a facade and demo data, the other only the
 * administrators' facade on the same vaccine register.
 */
#include "ServerArea.h"

#include "AdminVaccineOperations.h"
#include "VaccinationDemoData.h"
#include "VaccinationSchema.h"
#include "Vaccinations.h"

namespace qor {

ServerArea VaccinationArea(const ServerModules&)
{
    return {.migrations = VaccinationMigrations,
            .registerFacades = RegisterVaccinationFacade,
            .addDemoData = AddVaccinationDemoData};
}

ServerArea AdminVaccineArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminVaccineFacade};
}

} // namespace qor
