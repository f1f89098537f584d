#pragma once

#include "FacadeOp.h"

#include <optional>

// The console's administration of the planner (docs/protocol.md, AdminTmCode, AdminTmResource,
// AdminTmWaitList, AdminTmUnitSettings, AdminTmAccess): planner codes, the resources of the units
// and their sharing, waiting lists with their categories, units and access levels, the units' web
// booking settings, the units whose planners an access level may use.
namespace qor {

// Refusals of the planner administration.
inline constexpr int kTmCodeInUseCode = 1180;
inline constexpr int kTmResourceInUseCode = 1181;
inline constexpr int kTmWaitListInUseCode = 1182;
inline constexpr int kTmResourceNotFoundCode = 1183;
inline constexpr int kTmWaitListNotFoundCode = 1184;
inline constexpr int kTmOwnUnitOfResourceCode = 1185;
inline constexpr int kTmOwnUnitOfWaitListCode = 1186;
inline constexpr int kTmAccessLevelNotFoundCode = 1620;

// The web booking settings a new settings row of a unit gets from the server.
inline constexpr int kDefaultWebBookableAfter = 0;
inline constexpr int kDefaultWebBookableBefore = 30;
inline constexpr int kDefaultWebCancelBefore = 24;

} // namespace qor

namespace qor::AdminTmCodeFacade {

inline constexpr FacadeCoClass kCoClass{"AdminTmCode"};
inline constexpr auto kClassId = "{31C54DE0-169D-4A38-84B2-CF6FEAC7E499}";
using enum FacadeAccess;

inline constexpr FacadeOp<FacadeDataSet()> GetTmCodes{kCoClass, "GetTmCodes", Read};
// The code of the id (no row when there is none), in the fields of GetTmCodes.
inline constexpr FacadeOp<FacadeDataSet(int tmCodeId)> GetTmCode{kCoClass, "GetTmCode", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewTmCodes{kCoClass, "GetNewTmCodes", Read};
// The number of rows saved.
inline constexpr FacadeOp<int(FacadeDelta codes)> SaveTmCodes{kCoClass, "SaveTmCodes", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetTmCodes, GetTmCode, GetNewTmCodes, SaveTmCodes};

} // namespace qor::AdminTmCodeFacade

namespace qor::AdminTmResourceFacade {

inline constexpr FacadeCoClass kCoClass{"AdminTmResource"};
using enum FacadeAccess;

inline constexpr FacadeOp<FacadeDataSet()> GetNewResources{kCoClass, "GetNewResources", Read};
inline constexpr FacadeOp<FacadeDataSet(int resourceId)> GetResource{kCoClass, "GetResource", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitResources{kCoClass, "GetUnitResources", Read};
inline constexpr FacadeOp<FacadeDataSet(int resourceId)> GetResourceUnits{kCoClass, "GetResourceUnits", Read};
inline constexpr FacadeOp<void(int unitId, int resourceId)> ShareResource{kCoClass, "ShareResource", Write};
inline constexpr FacadeOp<void(int unitId, int resourceId)> UnshareResource{kCoClass, "UnshareResource", Write};
// The number of rows saved.
inline constexpr FacadeOp<int(FacadeDelta resources)> SaveResources{kCoClass, "SaveResources", Write};
inline constexpr FacadeOp<FacadeDataSet()> GetUnits{kCoClass, "GetUnits", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetNewResources, GetResource,     GetUnitResources, GetResourceUnits,
                                                      ShareResource,   UnshareResource, SaveResources,    GetUnits};

} // namespace qor::AdminTmResourceFacade

namespace qor::AdminTmWaitListFacade {

inline constexpr FacadeCoClass kCoClass{"AdminTmWaitList"};
using enum FacadeAccess;

inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitWaitLists{kCoClass, "GetUnitWaitLists", Read};
inline constexpr FacadeOp<FacadeDataSet(int waitListId)> GetWaitList{kCoClass, "GetWaitList", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewWaitLists{kCoClass, "GetNewWaitLists", Read};
inline constexpr FacadeOp<FacadeDataSet(int waitListId)> GetWaitListCategories{kCoClass, "GetWaitListCategories", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetCategories{kCoClass, "GetCategories", Read};
// The list's changed row and the changes to its categories (each row with TermID, a stored or
// appended one of an existing list with its TmWaitListID); none sent keeps them. The number of
// list rows saved.
inline constexpr FacadeOp<int(FacadeDelta waitList, std::optional<FacadeDelta> categories)> SaveWaitList{kCoClass, "SaveWaitList",
                                                                                                         Write};
inline constexpr FacadeOp<FacadeDataSet()> GetWaitLists{kCoClass, "GetWaitLists", Read};
inline constexpr FacadeOp<void(int waitListId, int unitId)> AddUnit{kCoClass, "AddUnit", Write};
inline constexpr FacadeOp<void(int waitListId, int unitId)> RemoveUnit{kCoClass, "RemoveUnit", Write};
inline constexpr FacadeOp<FacadeDataSet(int waitListId)> GetWaitListUnits{kCoClass, "GetWaitListUnits", Read};
// The waiting lists that an access level may use, and the access levels of a waiting list
// (AccessLevelID, Name).
inline constexpr FacadeOp<FacadeDataSet(int accessLevelId)> GetAccessLevelWaitLists{kCoClass, "GetAccessLevelWaitLists", Read};
inline constexpr FacadeOp<void(int waitListId, int accessLevelId)> AddAccessLevel{kCoClass, "AddAccessLevel", Write};
inline constexpr FacadeOp<void(int waitListId, int accessLevelId)> RemoveAccessLevel{kCoClass, "RemoveAccessLevel", Write};
inline constexpr FacadeOp<FacadeDataSet(int waitListId)> GetWaitListAccessLevels{kCoClass, "GetWaitListAccessLevels", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetUnitWaitLists,
    GetWaitList,
    GetNewWaitLists,
    GetWaitListCategories,
    GetCategories,
    SaveWaitList,
    GetWaitLists,
    AddUnit,
    RemoveUnit,
    GetWaitListUnits,
    GetAccessLevelWaitLists,
    AddAccessLevel,
    RemoveAccessLevel,
    GetWaitListAccessLevels,
};

} // namespace qor::AdminTmWaitListFacade

// The units whose planners an access level may use, and who may see a user's private planner.
namespace qor::AdminTmAccessFacade {

inline constexpr FacadeCoClass kCoClass{"AdminTmAccess"};
using enum FacadeAccess;

inline constexpr FacadeOp<void(int unitId, int accessLevelId)> AddUnit{kCoClass, "AddUnit", Write};
inline constexpr FacadeOp<void(int unitId, int accessLevelId)> RemoveUnit{kCoClass, "RemoveUnit", Write};
// UnitID, Name, Address1, Address2, ZipCode, City.
inline constexpr FacadeOp<FacadeDataSet(int accessLevelId)> GetUnits{kCoClass, "GetUnits", Read};

// A user given access to his own private planner.
inline constexpr int kOwnPlannerAccessCode = 1680;

// The private planner operations need an admin level (197) and the owner within the
// administrator's reach as AdminUser has it. Access to a user's planner is given to another user
// (1680 for the owner himself; 1023 for an unknown user).
inline constexpr FacadeOp<void(int userId, int accessUserId)> AddAccessUser{kCoClass, "AddAccessUser", Write};
// Nothing when the user had no access.
inline constexpr FacadeOp<void(int userId, int accessUserId)> RemoveAccessUser{kCoClass, "RemoveAccessUser", Write};
// UserID, Name, Initial, UserName, Title of the users who may see the user's private planner, by Name.
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetAccessUsers{kCoClass, "GetAccessUsers", Read};

inline constexpr FacadeOperationInfo kOperations[] = {AddUnit,       RemoveUnit,       GetUnits,
                                                      AddAccessUser, RemoveAccessUser, GetAccessUsers};

} // namespace qor::AdminTmAccessFacade

namespace qor::AdminTmUnitSettingsFacade {

inline constexpr FacadeCoClass kCoClass{"AdminTmUnitSettings"};
using enum FacadeAccess;

inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitSettings{kCoClass, "GetUnitSettings", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetSettingsUnits{kCoClass, "GetSettingsUnits", Read};
inline constexpr FacadeOp<void(FacadeDelta settings)> SaveUnitSettings{kCoClass, "SaveUnitSettings", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetUnitSettings, GetSettingsUnits, SaveUnitSettings};

} // namespace qor::AdminTmUnitSettingsFacade
