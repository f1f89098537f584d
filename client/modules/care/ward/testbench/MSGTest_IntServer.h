#pragma once

#include <QDBusConnection>

namespace qor {

// Asks the integration server registered on bus to shut down; false, asking nothing, when none is.
bool ShutDownIntegrationServer(QDBusConnection bus);

} // namespace qor
