/*
 * Gives the patient search its access to the session: asking for the frame data throws when there
 * is none, while the settings lookups accept a missing frame data or settings tree and fall back
 * to an empty result or true.
 */
#include "FindPatientSession.h"

#include "Error.h"
#include "ZVFrameData.h"

namespace qor {

TZVFrameData& SessionFrameData()
{
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        throw Exception(QStringLiteral("Finding a patient needs a session"));
    return *frameData;
}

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
