#pragma once

#include <QString>

namespace qor {

// The name of the operating-system account the process runs as; the numeric user id when the
// account has no name.
QString OsUserName();

} // namespace qor
