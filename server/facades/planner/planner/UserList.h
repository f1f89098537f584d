#pragma once

#include <memory>

namespace qor {

class CallContext;
class DataSet;
class Dispatcher;

inline constexpr int kOtherUsersUnitsCode = 445;

// The UserList co-class: the active units, the caller's own units (445 for another user's) and
// the users of a unit, with their newest data, for every logged-in user.
void RegisterUserListFacade(Dispatcher& dispatcher);

// UserID, Name, Title, Initial (newest data), Active of the unit's members, by user id.
std::unique_ptr<DataSet> ReadUnitUsers(CallContext& context, int unitId);

} // namespace qor
