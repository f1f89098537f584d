#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kPatientSchemaArea = QLatin1StringView("patient");

// The term lists (term_list_entries.list_id) the patient card chooses from. Their entries may
// carry flags in patient_term_flags; an entry without flags is active and no custody.
inline constexpr int kTitleTermList = 10401;
inline constexpr int kMaritalStatusTermList = 10402;
inline constexpr int kNationalityTermList = 10403;
inline constexpr int kLanguageTermList = 10404;
inline constexpr int kFamilyDoctorStatusTermList = 10405;
inline constexpr int kRelativeTypeTermList = 10406;

// The code number of a patient known by the birth date only: its type, and the text the card
// stores as its code number.
inline constexpr auto kBirthDateOnlyType = QLatin1StringView("B");
inline constexpr auto kNoCodeNumber = QLatin1StringView("xxxxxxxxxxxxxxxx");
// The code number as patient lists show it: empty for a patient known by the birth date only,
// whose stored code number is the placeholder. %1 is the patients table's alias and a dot, or empty.
inline constexpr auto kListedCodeNumberSql = QLatin1StringView(
    "CASE WHEN %1code_number_type = 'B' THEN '' ELSE %1code_number END AS CodeNumber");

// Patients, their photos, addresses, code numbers, relatives and employers, the zip-code
// register (zip_codes, one row per place) and the types of code numbers. Dates are wall-clock
// milliseconds (SqlValues.h). patient_photos names its columns as the dataset fields it is saved
// from.
//   patients.double_reg_master_id  the patient this record is a double registration of
//   patient_code_numbers           every code number a patient has had, the current one
//                                  included (not the birth-date-only placeholder), with when it
//                                  was last taken
//   patient_addresses.address_type 0 the domicile, 1 to 6 the other addresses
// The patients' codes live in the code tables of the report area (scope 'patient').
QList<Migration> PatientMigrations();

} // namespace qor
