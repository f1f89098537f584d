#pragma once

#include <QtGlobal>

namespace qor::test {

// One crown in the ten-thousandths a currency field holds.
inline constexpr qint64 kCrown = 1'0000;

} // namespace qor::test
