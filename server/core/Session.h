#pragma once

#include <QString>
#include <optional>

namespace qor {

// The program a session was opened from.
// IntegrationLink: a session the client opens from its own for the integration server, which
// calls only the integration facade's reads with it (ServerEndpoint), so that the client's own
// ticket never leaves the client.
enum class ClientType { QorClient, QorAdmin, IntegrationLink };

QString ClientTypeName(ClientType type); // "QorClient", "QorAdmin", "QorIntSrvLink"
// The co-class an IntegrationLink session may read.
inline constexpr auto kIntegrationLinkCoClass = QLatin1StringView("IntSrv");
// What an IntegrationLink session may call besides those reads: the calls the integration
// server makes for report plug-ins, and the allowed programs it gives the external modules.
struct IntegrationLinkOperation {
    QLatin1StringView coClass;
    QLatin1StringView operation;
};
inline constexpr IntegrationLinkOperation kIntegrationLinkOperations[] = {
    {QLatin1StringView("IntSrv"), QLatin1StringView("SendMessage")},
    {QLatin1StringView("ReportPlugin"), QLatin1StringView("RunPluginQuery")},
    {QLatin1StringView("ReportPlugin"), QLatin1StringView("SaveCustomSetting")},
    {QLatin1StringView("WebBrowser"), QLatin1StringView("GetAllowedPrograms")},
};
std::optional<ClientType> ClientTypeFromName(const QString& name);

// Admin levels of a session.
inline constexpr int kNoAdminLevel = 0;
inline constexpr int kUnitAdminLevel = 1;   // administers the login unit
inline constexpr int kSystemAdminLevel = 2; // system administrator

// The admin level of a user at a unit from the user's flags in the database.
constexpr int AdminLevelFrom(bool systemAdmin, bool unitAdmin)
{
    return systemAdmin ? kSystemAdminLevel : unitAdmin ? kUnitAdminLevel : kNoAdminLevel;
}

// A logged-in user as every call after the login sees it.
struct Session {
    QString ticket;
    int userId = 0;
    int userDataId = 0;
    int unitId = 0;
    int adminLevel = kNoAdminLevel;
    ClientType clientType = ClientType::QorClient;
};

} // namespace qor
