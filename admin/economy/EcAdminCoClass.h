#pragma once

#include "AdminFacades.h"

namespace qor {

// The economy administration's co-class and the console's images of its nodes.
extern const TAdminCoClass kEcAdminClass;
using CoEcAdmin = TAdminCoCreator<kEcAdminClass>;

inline constexpr int kImageNew = 0;
inline constexpr int kImageEcUser = 4;
inline constexpr int kImageCashRegister = 18;
inline constexpr int kImageEcRow = 27;

} // namespace qor
