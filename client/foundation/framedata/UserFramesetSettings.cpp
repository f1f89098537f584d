/*
 * Wraps the settings tree of the process's frame data anew on each call, so a tree replaced by
 * SetSettings is picked up by the next call.
 */
#include "UserFramesetSettings.h"

#include "ZVFrameData.h"

namespace qor {

std::optional<TUserModFramesetSettings> UserModuleFramesetSettings()
{
    const TZVFrameData* frameData = FrameData();
    TRegItem* settings = frameData ? frameData->Settings() : nullptr;
    if (!settings)
        return std::nullopt;
    return TUserModFramesetSettings(settings);
}

bool UserShowsPictures()
{
    const std::optional<TUserModFramesetSettings> settings = UserModuleFramesetSettings();
    return !settings || settings->GetShowPictures();
}

} // namespace qor
