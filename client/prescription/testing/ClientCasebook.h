#pragma once

#include "ModuleCasebook.h"
#include "Prescription_Data.h"

namespace qor::test {

// The client side of a prescription test.
using ClientCasebook = ClientCasebookOf<TZVPrescriptionData>;

} // namespace qor::test
