#pragma once

#include <QString>

namespace qor {

class Dispatcher;

// The id in registry form, upper case; FacadeError 1187 for any other text.
QString RequirePluginReportId(const QString& id);

// The plug-in report's library, queries and layouts as a register exchange file carries them:
// read by administrators, imported by the system administrator.
void RegisterAdminReportPluginExchange(Dispatcher& dispatcher);

} // namespace qor
