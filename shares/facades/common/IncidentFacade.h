#pragma once

#include "FacadeOp.h"

#include <QDateTime>

// Failures the clients report (docs/protocol.md, IncidentFacade).
namespace qor {

// What a client reports of a failure, the arguments of AddIncident in order; the server adds
// the session's user.
struct Incident {
    QDateTime IncidentDateTime; // invalid: unknown
    QString ComputerName;
    QString LANUserName;
    QString SoftwareClient;
    QString SoftwareVersion;
    QString FacadeServer;
    QString BugReport;
};

} // namespace qor

namespace qor::IncidentFacade {

inline constexpr FacadeCoClass kCoClass{"IncidentFacade"};

// The incident's id. An invalid IncidentDateTime: unknown.
inline constexpr FacadeOp<int(QDateTime incidentDateTime, QString computerName, QString lanUserName, QString softwareClient,
                              QString softwareVersion, QString facadeServer, QString bugReport)>
    AddIncident{kCoClass, "AddIncident", FacadeAccess::Write};

inline constexpr FacadeOperationInfo kOperations[] = {AddIncident};

} // namespace qor::IncidentFacade
