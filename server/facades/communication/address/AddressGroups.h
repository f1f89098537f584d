#pragma once

#include <QCborArray>

namespace qor {

class CallContext;
class DataSet;
struct EditableTable;

// The address groups, as the clients edit them.
const EditableTable& AddressGroupsTable();

// Group rows: AddrGrpID, GroupName, UserID, UnitID. A system group has neither user nor unit,
// a unit group its unit, a personal group its user.
//
// Who may change a group (SaveGroup, AddToGroup, RemoveFromGroup): a system group a system
// administrator; a unit group an administrator of that unit (the session's) or a system
// administrator; a personal group its user. Others get 197. Reading: the unit's groups need
// membership (244); a user's groups and a personal group's members are the user's own (15).
QCborArray NewGroupResult(CallContext& context);
QCborArray GroupResult(CallContext& context, int groupId);
QCborArray SystemGroupsResult(CallContext& context);
QCborArray UnitGroupsResult(CallContext& context, int unitId);
QCborArray UserGroupsResult(CallContext& context, int userId);

// Applies the delta; a deleted group that still has members is refused with 183.
void SaveGroups(CallContext& context, const DataSet& delta);
void AddToGroup(CallContext& context, int groupId, int addressId);
void RemoveFromGroup(CallContext& context, int groupId, int addressId);

// 15 or 244 unless the caller may read the group's members.
void RequireGroupReadable(CallContext& context, int groupId);

} // namespace qor
