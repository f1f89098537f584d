#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kSmsSchemaArea = QLatin1StringView("sms");

// The SMS records (sms_records) of the units: the key the database numbers, the GUID the
// server gives, what the client writes, and the server's own send state.
QList<Migration> SmsMigrations();

} // namespace qor
