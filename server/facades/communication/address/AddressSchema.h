#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kAddressSchemaArea = QLatin1StringView("address");
// The scopes of the address codes and of the user code systems in the report area's code tables.
inline constexpr auto kAddressCodeScope = QLatin1StringView("address");
inline constexpr auto kAddressCodeSystemScope = QLatin1StringView("addrsystem");
// Usages are numbered 0 (laboratory) to 7 (creditor).
inline constexpr int kAddressUsageCount = 8;

// The register's tables: addresses, their persons, message types and usages, the message-type
// catalogue, address groups and their members.
QList<Migration> AddressMigrations();

} // namespace qor
