#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

// The received messages of each unit (its inbox) with their log, and the delivery states and
// logs of the sent ones (the outbox area's out_messages). They refer to units, users, the
// outbox and the address register, so they come after those schemas.
inline constexpr auto kCommunicationSchemaArea = QLatin1StringView("communication");
QList<Migration> CommunicationMigrations();

} // namespace qor
