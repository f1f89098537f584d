#pragma once

#include <QLatin1StringView>

// Field names of the patients' address rows that both the server and the client spell.
namespace qor::PatientAddressFields {

// Whether the row is the patient's domicile: EditPatient.GetAddresses and SaveAddresses,
// Report.GetPatientAddresses.
inline constexpr QLatin1StringView kDomiciled("Domiciled");
// The same flag as EditPatient.GetPatientAddresses answers it (the economy module's reading).
inline constexpr QLatin1StringView kPatientAddressesDomiciled("domiciled");

} // namespace qor::PatientAddressFields
