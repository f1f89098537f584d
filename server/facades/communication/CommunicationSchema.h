#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

// The received messages of each unit (its inbox) with their log. They refer to units, users and
// the address register, so they come after those schemas.
inline constexpr auto kCommunicationSchemaArea = QLatin1StringView("communication");
QList<Migration> CommunicationMigrations();

} // namespace qor
