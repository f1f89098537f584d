#include "IncidentFacadeProxy.h"

#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "IncidentFacade.h"

namespace qor {

namespace {

class IncidentFacadeProxy final : public IIncidentFacade {
public:
    // An unknown server name fails here, before any call.
    explicit IncidentFacadeProxy(const QString& serverName) : m_serverName(serverName) { CreateFacadeChannel(serverName); }

    int AddIncident(const QString& ticket, const Incident& incident) override
    {
        return FacadeProxy::Call({m_serverName, ticket}, IncidentFacade::AddIncident, incident.IncidentDateTime,
                                 incident.ComputerName, incident.LANUserName, incident.SoftwareClient,
                                 incident.SoftwareVersion, incident.FacadeServer, incident.BugReport);
    }

private:
    QString m_serverName;
};

} // namespace

std::unique_ptr<IIncidentFacade> CoIncident::CreateRemote(const QString& serverName)
{
    return std::make_unique<IncidentFacadeProxy>(serverName);
}

} // namespace qor
