#pragma once

#include "SummationExportFile.h"

#include <QDBusConnection>

namespace qor {

// The integration server on the user's session bus: the plug-in's catalogued queries through
// /QorReportPlugin with the client's ticket, and commands to the client through /QorServer.
// Both throw std::runtime_error with a text for the user when the server is not there or refuses.
PluginQuery IntSrvPluginQuery(const QDBusConnection& bus, const QString& pluginGuid);
ClientCommand IntSrvClientCommand(const QDBusConnection& bus);

} // namespace qor
