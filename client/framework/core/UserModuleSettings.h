#pragma once

#include <QString>

#include <memory>

namespace qor {

class TRegItem;
class TZVFrameData;

// A module's settings folder of a user (by user data id) and unit: a copy of the session's own
// for the logged-in user, else what the settings store keeps for that user and unit; an empty
// item when there is none.
std::unique_ptr<TRegItem> LoadUserModuleSettings(TZVFrameData& frameData, int userDataId, int unitId, const QString& folder);

} // namespace qor
