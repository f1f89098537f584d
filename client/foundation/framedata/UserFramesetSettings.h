#pragma once

#include "FramesetSettings.h"
#include "ZVFrameData.h"

#include <optional>

namespace qor {

// The login user's module frameset settings ("UseAutoTab", "ShowPictures", ...); none without a
// frame data or before its settings tree is loaded, where callers take the defaults.
std::optional<TUserModFramesetSettings> UserModuleFramesetSettings();

// "ShowPictures"; True without settings.
bool UserShowsPictures();

} // namespace qor
