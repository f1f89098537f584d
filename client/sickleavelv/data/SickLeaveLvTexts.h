#pragma once

#include <QString>

namespace qor {

// The texts of a certificate's work status (1 to 3) and cause of disability (1 to 12), as shown
// and printed; empty for a value outside the range.
QString WorkStatusName(int workStatus);
QString SickLeaveCauseName(int cause);

} // namespace qor
