#pragma once

#include "FacadeChannel.h"

#include <QString>

#include <memory>

namespace qor::test {

// The embedded server on a copy, at the path, of a demo database the process makes once per
// password: OpenEmbeddedServer without migrating and filling a database each time.
std::shared_ptr<FacadeEndpoint> OpenEmbeddedDemoCopy(const QString& databasePath, const QString& demoPassword);

} // namespace qor::test
