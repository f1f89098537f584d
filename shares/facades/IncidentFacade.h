#pragma once

#include "FacadeOp.h"

// Failures the clients report (docs/protocol.md, IncidentFacade).
namespace qor::IncidentFacade {

inline constexpr FacadeCoClass kCoClass{"IncidentFacade"};

// The incident's id. An invalid IncidentDateTime: unknown.
inline constexpr FacadeOp<int(QDateTime incidentDateTime, QString computerName, QString lanUserName,
                              QString softwareClient, QString softwareVersion, QString facadeServer, QString bugReport)>
    AddIncident{kCoClass, "AddIncident", FacadeAccess::Write};

inline constexpr FacadeOperationInfo kOperations[] = {AddIncident};

} // namespace qor::IncidentFacade
