#pragma once

#include "DataRowEngine.h"
#include "VaccinationFacade.h"

namespace qor {

class Dispatcher;

// The vaccination rows on the data row engine (vaccination_rows), whose seven operations the
// server registers with the other data row modules.
const DataRowEngine& VaccinationEngine();

// The vaccination operations beyond the data row engine's (VaccinationFacade.h): the register and
// the term lists for any member of the session's unit (244), the casebook's warnings and attention
// signals under read access to its journal type (15).
void RegisterVaccinationFacade(Dispatcher& dispatcher);

} // namespace qor
