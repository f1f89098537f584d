#pragma once

#include "FramesetSettings.h"

#include <optional>

namespace qor {

class TZVFrameData;

// The session's frame data; qor::Exception without one.
TZVFrameData& SessionFrameData();

// The login user's module frameset settings ("UseAutoTab", "ShowPictures", ...); none without a
// frame data or before its settings tree is loaded, where callers take the defaults.
std::optional<TUserModFramesetSettings> UserModuleFramesetSettings();

// "ShowPictures"; True without settings.
bool UserShowsPictures();

} // namespace qor
