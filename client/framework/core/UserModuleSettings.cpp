/*
 * Gets a settings folder from the frame's loaded settings or, for another user or when the frame
 * has none, from the settings store.
 */
#include "UserModuleSettings.h"

#include "RegItem.h"
#include "ZVFrameData.h"
#include "ZVSettings.h"

namespace qor {

std::unique_ptr<TRegItem> LoadUserModuleSettings(TZVFrameData& frameData, int userDataId, int unitId, const QString& folder)
{
    const int userId = frameData.GetUserByDataID(userDataId).ID();
    if (userId == frameData.LoginUser().ID() && frameData.Settings())
        return frameData.Settings()->CloneOrEmpty(folder);
    TUserRec user;
    user.server = frameData.ServerName();
    user.ticket = frameData.Ticket();
    user.userDataId = userDataId;
    user.unitId = unitId;
    user.userId = userId;
    std::unique_ptr<TRegItem> settings = LoadSettings(user, folder);
    // A null result becomes an empty item, so callers of this path need no null check.
    return settings ? std::move(settings) : std::make_unique<TRegItem>();
}

} // namespace qor
