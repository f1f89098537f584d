#pragma once

namespace qor {

class Dispatcher;

// The short dosage expressions (AdminDrugDosageFacade.h), for administrators only (197). The
// table belongs to the prescriptions.
void RegisterAdminDrugDosageFacade(Dispatcher& dispatcher);

} // namespace qor
