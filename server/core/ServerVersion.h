#pragma once

#include <QString>

namespace qor {

// The version of this server program, "major.minor.patch".
QString ServerVersion();

} // namespace qor
