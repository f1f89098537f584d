#include "IncidentFacadeProxy.h"

#include "FacadeProxy.h"
#include "FacadeWire.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("IncidentFacade");

class IncidentFacadeProxy final : public IIncidentFacade {
public:
    explicit IncidentFacadeProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    int AddIncident(const QString& ticket, const Incident& incident) override
    {
        const QCborArray results = m_proxy.Invoke(
            QStringLiteral("AddIncident"),
            {ticket, FacadeValue::FromDateTime(incident.IncidentDateTime), incident.ComputerName, incident.LANUserName,
             incident.SoftwareClient, incident.SoftwareVersion, incident.FacadeServer, incident.BugReport});
        return ArgInt(results, 0, FacadeItem::Result);
    }

private:
    FacadeProxy m_proxy;
};

} // namespace

std::unique_ptr<IIncidentFacade> CoIncident::CreateRemote(const QString& serverName)
{
    return std::make_unique<IncidentFacadeProxy>(serverName);
}

} // namespace qor
