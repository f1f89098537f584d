#pragma once

#include "EconomyCoClasses.h"

namespace qor {

// The console's images of the economy nodes.

// The "New" command of the economy applications.
inline constexpr int kImageEcNew = 0;
inline constexpr int kImageEcUser = 4;
inline constexpr int kImageCashRegister = 18;
inline constexpr int kImageEcRow = 27;
// A row shown without an image.
inline constexpr int kNoImage = -1;

} // namespace qor
