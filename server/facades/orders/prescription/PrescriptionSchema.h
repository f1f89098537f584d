#pragma once

#include "Migrations.h"

namespace qor {

// The drug and article rows of prescription versions, the articles of aid forms, the rows that
// left the watch list, the patients' and prescribers' settings and the dosage codes, with the
// medication, prescription and aid form tables of the data row engine. They come after the
// patients', the report area's (warnings and attentions gain their ATC code and cancelling row)
// and the address register's schemas.
inline constexpr auto kPrescriptionSchemaArea = QLatin1StringView("prescription");
QList<Migration> PrescriptionMigrations();

} // namespace qor
