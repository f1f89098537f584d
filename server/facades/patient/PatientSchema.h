#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kPatientSchemaArea = QLatin1StringView("patient");

// Patients, their photos and addresses, zip codes and the types of code numbers. Dates are
// wall-clock milliseconds (SqlValues.h). patient_photos names its columns as the dataset fields
// it is saved from.
QList<Migration> PatientMigrations();

} // namespace qor
