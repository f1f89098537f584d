#pragma once

#include "FacadeOp.h"

#include <QDateTime>

// The incidents the clients reported, read by the console's error report (docs/protocol.md,
// AdminErrorLog). Every operation needs a system administrator.
namespace qor::AdminErrorLogFacade {

inline constexpr FacadeCoClass kCoClass{"AdminErrorLog"};
inline constexpr auto kClassId = "{A3669606-652F-45E7-85B0-F1CD0635B3A8}";
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// The most rows FindIncidents answers at once; the next page starts where the last ended.
inline constexpr int kIncidentPageRows = 200;

// IncidentID, IncidentDateTime, ComputerName, LANUserName, SoftwareClient, SoftwareVersion,
// FacadeServer, BugReport of one incident; no row for an unknown id.
inline constexpr Op<FacadeDataSet(int incidentId)> GetIncident{kCoClass, "GetIncident", Read};
// The values the incidents hold, one row each, sorted.
inline constexpr Op<FacadeDataSet()> GetComputerNames{kCoClass, "GetComputerNames", Read};
inline constexpr Op<FacadeDataSet()> GetLanUserNames{kCoClass, "GetLanUserNames", Read};
inline constexpr Op<FacadeDataSet()> GetSoftwareClients{kCoClass, "GetSoftwareClients", Read};
inline constexpr Op<FacadeDataSet(QString softwareClient)> GetSoftwareVersions{kCoClass, "GetSoftwareVersions", Read};
inline constexpr Op<FacadeDataSet()> GetFacadeServers{kCoClass, "GetFacadeServers", Read};
// One page of the incidents from `from` to `to` (both included) that match every filter that
// is not empty, newest first: IncidentID, IncidentDateTime, ComputerName, LANUserName,
// SoftwareClient, SoftwareVersion, FacadeServer; at most kIncidentPageRows from row
// `firstRow` (0 the first).
inline constexpr Op<FacadeDataSet(QString computerName, QString lanUserName, QString softwareClient, QString softwareVersion,
                                  QString facadeServer, QDateTime from, QDateTime to, int firstRow)>
    FindIncidents{kCoClass, "FindIncidents", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetIncident, GetComputerNames, GetLanUserNames, GetSoftwareClients, GetSoftwareVersions, GetFacadeServers, FindIncidents,
};

} // namespace qor::AdminErrorLogFacade
