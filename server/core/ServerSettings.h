#pragma once

#include <QString>

namespace qor {

class Database;

// The text the client shows as the installation's customer.
inline constexpr auto kCustomerInfoSetting = QLatin1StringView("CustomerInfo");

// Settings of the whole installation, shared by every server process on the database.
// The value of a setting; empty when it is not set.
QString ServerSetting(Database& database, const QString& name);
void SetServerSetting(Database& database, const QString& name, const QString& value);

} // namespace qor
