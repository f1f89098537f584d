#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

inline constexpr auto kIncidentSchemaArea = QLatin1StringView("incident");
// The table of incidents the clients report.
QList<Migration> IncidentMigrations();

// The longest bug report the server takes, in characters, and the longest of the other texts.
inline constexpr qsizetype kMaxBugReportLength = 1024 * 1024;
inline constexpr qsizetype kMaxIncidentTextLength = 200;

// The co-class "IncidentFacade":
//   AddIncident (ticket, IncidentDateTime: date time or null, ComputerName, LANUserName,
//     SoftwareClient, SoftwareVersion, FacadeServer, BugReport: texts) -> IncidentID.
// Stored with the session's user and unit and the time it arrived. A text over its length is
// refused with FacadeProtocolError. Like every argument, none of it reaches the request log.
void RegisterIncidentFacade(Dispatcher& dispatcher);

} // namespace qor
