#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

namespace qor {

// What a client reports of a failure; the server adds the session's user.
struct Incident {
    QDateTime IncidentDateTime; // invalid: unknown
    QString ComputerName;
    QString LANUserName;
    QString SoftwareClient;
    QString SoftwareVersion;
    QString FacadeServer;
    QString BugReport;
};

class IIncidentFacade {
public:
    virtual ~IIncidentFacade() = default;

    // The IncidentID of the stored incident.
    virtual int AddIncident(const QString& ticket, const Incident& incident) = 0;
};

class CoIncident {
public:
    // The incident facade of the server with that name (FacadeConnections.h).
    static std::unique_ptr<IIncidentFacade> CreateRemote(const QString& serverName);
};

} // namespace qor
