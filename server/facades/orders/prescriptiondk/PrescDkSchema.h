#pragma once

#include "Migrations.h"

namespace qor {

// The Danish prescription rows and form heads of the data row engine, the drug records and
// package lines of each form version, the patients' information and the prescribers' records.
// They come after the patients', the address register's and the Swedish prescription area's
// schemas (warnings and attentions with their ATC codes).
inline constexpr auto kPrescriptionDkSchemaArea = QLatin1StringView("prescriptiondk");
QList<Migration> PrescriptionDkMigrations();

} // namespace qor
