#include "Session.h"

namespace qor {

namespace {

constexpr auto kQorClient = QLatin1StringView("QorClient");
constexpr auto kQorAdmin = QLatin1StringView("QorAdmin");
constexpr auto kIntegrationLink = QLatin1StringView("QorIntSrvLink");

} // namespace

QString ClientTypeName(ClientType type)
{
    switch (type) {
    case ClientType::QorAdmin:
        return QString(kQorAdmin);
    case ClientType::IntegrationLink:
        return QString(kIntegrationLink);
    case ClientType::QorClient:
        break;
    }
    return QString(kQorClient);
}

std::optional<ClientType> ClientTypeFromName(const QString& name)
{
    if (name == kQorClient)
        return ClientType::QorClient;
    if (name == kQorAdmin)
        return ClientType::QorAdmin;
    if (name == kIntegrationLink)
        return ClientType::IntegrationLink;
    return std::nullopt;
}

} // namespace qor
