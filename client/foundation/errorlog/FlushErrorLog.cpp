#include "FlushErrorLog.h"

#include "ErrorLogFile.h"
#include "ErrorReportContext.h"
#include "FacadeProxy.h"
#include "IncidentFacade.h"
#include "OsUser.h"

#include <QSysInfo>

#include <exception>

namespace qor {

namespace {

bool TrySend(const FacadeSession& session, const ErrorReportContext& context, const ErrorLogEntry& entry)
{
    try {
        FacadeProxy::Call(session, IncidentFacade::AddIncident, entry.Time, QSysInfo::machineHostName(), OsUserName(),
                          kIncidentSoftwareClient, context.ClientVersion(), context.ServerName(), entry.Text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

int FlushErrorLog(const FacadeSession& session, const ErrorReportContext& context)
{
    const ErrorLogFile log = ErrorLogFile::ForCurrentUser();
    int sent = 0;
    for (const ErrorLogEntry& entry : log.Entries()) {
        if (!TrySend(session, context, entry))
            break;
        log.Remove(entry);
        ++sent;
    }
    return sent;
}

} // namespace qor
