#pragma once

#include <QString>

#include <chrono>

namespace qor {

class Database;

// The text the client shows as the installation's customer.
inline constexpr auto kCustomerInfoSetting = QLatin1StringView("CustomerInfo");
// The address lists, one a line, of the drug-database service and of the Danish drug sources.
inline constexpr auto kDrugDatabaseURLsSetting = QLatin1StringView("DrugDatabaseURLs");
inline constexpr auto kDkDrugSourceURLsSetting = QLatin1StringView("DkDrugSourceURLs");

// Settings of the whole installation, shared by every server process on the database.
// The value of a setting; empty when it is not set.
QString ServerSetting(Database& database, const QString& name);
void SetServerSetting(Database& database, const QString& name, const QString& value);

// The outside service's address of the setting urlSetting when it is an https URL with a host
// (http only while the setting plainHttpSetting is "True") without user or fragment; empty
// otherwise, so the service stays off until an administrator sets a usable address.
QString ServiceUrlSetting(Database& database, const QString& urlSetting, const QString& plainHttpSetting);
// The text as such an address (https, or http where plainHttp allows it); empty when it is none.
QString UsableServiceUrl(const QString& text, bool plainHttp);

// The deadline for a whole call to an outside service that the setting `name` gives in
// milliseconds; the fallback while it is not a positive number.
std::chrono::milliseconds ServiceDeadlineSetting(Database& database, const QString& name, std::chrono::milliseconds fallback);

} // namespace qor
