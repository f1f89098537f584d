#pragma once

#include "LabResultStore.h"

namespace qor {

// The lab module's store of results filed by other modules (the inbox's received results), on
// the Lab facade of the session's server: the result set's empty recordsets, the orders a result
// may answer, saving the set and announcing the new row (1042 from miLab).
ILabResultStore& LabModuleResultStore();

} // namespace qor
