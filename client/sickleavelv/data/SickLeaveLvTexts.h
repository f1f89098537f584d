#pragma once

#include <QString>

namespace qor {

// The texts of a certificate's work status (1 to 3) and cause of disability (1 to 12), as shown
// and printed; empty for a value outside the range.
QString WorkStatusName(int workStatus);
QString SickLeaveCauseName(int cause);

inline constexpr int kWorkStatusCannotDecide = 3; // a new certificate's, and an open one's
inline constexpr int kCauseOther = 8;             // a new certificate's
// Causes 9 to 12 (childcare, pregnancy, delivery) are for form B only.
bool IsFormBOnlyCause(int cause);

} // namespace qor
