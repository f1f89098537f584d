#include "Session.h"

namespace qor {

namespace {

constexpr auto kQorClient = QLatin1StringView("QorClient");
constexpr auto kQorAdmin = QLatin1StringView("QorAdmin");

} // namespace

QString ClientTypeName(ClientType type)
{
    return type == ClientType::QorAdmin ? QString(kQorAdmin) : QString(kQorClient);
}

std::optional<ClientType> ClientTypeFromName(const QString& name)
{
    if (name == kQorClient)
        return ClientType::QorClient;
    if (name == kQorAdmin)
        return ClientType::QorAdmin;
    return std::nullopt;
}

} // namespace qor
