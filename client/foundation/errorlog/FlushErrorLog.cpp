#include "FlushErrorLog.h"

#include "ErrorLogFile.h"
#include "ErrorReportContext.h"
#include "IncidentFacadeProxy.h"
#include "OsUser.h"

#include <QSysInfo>

#include <exception>

namespace qor {

namespace {

// The fields every incident of this client shares.
Incident IncidentOfThisClient(const ErrorReportContext& context)
{
    Incident incident;
    incident.ComputerName = QSysInfo::machineHostName();
    incident.LANUserName = OsUserName();
    incident.SoftwareClient = kIncidentSoftwareClient;
    incident.SoftwareVersion = context.ClientVersion();
    incident.FacadeServer = context.ServerName();
    return incident;
}

bool TrySend(IIncidentFacade& facade, const QString& ticket, Incident incident, const ErrorLogEntry& entry)
{
    incident.IncidentDateTime = entry.Time;
    incident.BugReport = entry.Text;
    try {
        facade.AddIncident(ticket, incident);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

int FlushErrorLog(IIncidentFacade& facade, const QString& ticket, const ErrorReportContext& context)
{
    const ErrorLogFile log = ErrorLogFile::ForCurrentUser();
    const Incident shared = IncidentOfThisClient(context);
    int sent = 0;
    for (const ErrorLogEntry& entry : log.Entries()) {
        if (!TrySend(facade, ticket, shared, entry))
            break;
        log.Remove(entry);
        ++sent;
    }
    return sent;
}

} // namespace qor
