#pragma once

#include "FacadeOp.h"

// The console's upkeep of users: their records, their units and administrator marks, passwords
// set under the password policy (docs/protocol.md, AdminUser).
namespace qor::AdminUserFacade {

inline constexpr FacadeCoClass kCoClass{"AdminUser"};
inline constexpr auto kClassId = "{C1065384-4061-4E5E-9413-44055E23028D}";
using enum FacadeAccess;

namespace Fields {
inline const QString kUserID = QStringLiteral("UserID");
inline const QString kName = QStringLiteral("Name");
inline const QString kTitle = QStringLiteral("Title");
inline const QString kInitial = QStringLiteral("Initial");
inline const QString kPhoneNumber = QStringLiteral("PhoneNumber");
inline const QString kMobilePhone = QStringLiteral("MobilePhone");
inline const QString kEmail = QStringLiteral("Email");
inline const QString kPager = QStringLiteral("Pager");
inline const QString kUserName = QStringLiteral("UserName");
inline const QString kActive = QStringLiteral("Active");
inline const QString kSystemAdmin = QStringLiteral("SystemAdmin");
inline const QString kWinUser = QStringLiteral("WinUser");
inline const QString kPwNeverExpires = QStringLiteral("PwNeverExpires");
inline const QString kPwMustChange = QStringLiteral("PwMustChange");
inline const QString kSSO = QStringLiteral("SSO");
inline const QString kUnitID = QStringLiteral("UnitID");
inline const QString kSettingName = QStringLiteral("SettingName");
inline const QString kSetting = QStringLiteral("Setting");
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kCode = QStringLiteral("Code");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kValueID = QStringLiteral("ValueID");
inline const QString kRegExp = QStringLiteral("RegExp");
inline const QString kUnit = QStringLiteral("Unit");
inline const QString kInputType = QStringLiteral("InputType");
} // namespace Fields

// The most characters the store keeps.
inline constexpr int kNameSize = 200;
inline constexpr int kTitleSize = 100;
inline constexpr int kInitialSize = 20;
inline constexpr int kContactSize = 100;
inline constexpr int kUserNameSize = 100;
inline constexpr int kSettingNameSize = 100;

// UserID, Name, Title, Initial, PhoneNumber, MobilePhone, Email, Pager, UserName, Active,
// SystemAdmin, WinUser, PwNeverExpires, PwMustChange, SSO.
QList<FieldDef> UserFields();
// UnitID, Name.
QList<FieldDef> UnitFields();
// SettingName, Setting (the zlib-compressed text).
QList<FieldDef> SettingFields();

// Server codes of the upkeep.
inline constexpr int kUserNotFoundCode = 1023;
inline constexpr int kUnitNotFoundCode = 1024;
inline constexpr int kUserNameMissingCode = 1025;
inline constexpr int kUserNameTakenCode = 1026;
inline constexpr int kSystemAdminOnlyCode = 1027;
inline constexpr int kOneUserAtATimeCode = 1028;
inline constexpr int kUserOutsideAdminUnitsCode = 1029;
inline constexpr int kSettingNotOfferedCode = 1030;
inline constexpr int kUserNotUnitMemberCode = 1031;
inline constexpr int kUnknownClientProgramCode = 1340;
inline constexpr int kSetupAccessLevelNotFoundCode = 1280;
inline constexpr int kSetupAutoCorrectionInvalidCode = 1281;
inline constexpr int kSetupSettingsBranchInvalidCode = 1282;

// Every operation needs an admin level (197). A unit administrator keeps users of his login unit
// and users of no unit (1029 for others), that unit's memberships only (1029), and neither a
// system administrator (his record, password, membership or administrator mark) nor the
// SystemAdmin mark (1027).
inline constexpr FacadeOp<FacadeDataSet()> GetUsers{kCoClass, "GetUsers", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitUsers{kCoClass, "GetUnitUsers", Read};
inline constexpr FacadeOp<void(int userId, int unitId)> RemoveUnitUser{kCoClass, "RemoveUnitUser", Write};
inline constexpr FacadeOp<void(int userId, int unitId)> AddUnitUser{kCoClass, "AddUnitUser", Write};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitAdmins{kCoClass, "GetUnitAdmins", Read};
// The user must be a member of the unit (1031).
inline constexpr FacadeOp<void(int userId, int unitId)> AddUnitAdmin{kCoClass, "AddUnitAdmin", Write};
inline constexpr FacadeOp<void(int userId, int unitId)> RemoveUnitAdmin{kCoClass, "RemoveUnitAdmin", Write};
// The users of an access level, in the fields of GetUsers; a user joins (1280 for an unknown
// level) or leaves it.
inline constexpr FacadeOp<FacadeDataSet(int accessLevelId)> GetAccessLevelUsers{kCoClass, "GetAccessLevelUsers", Read};
inline constexpr FacadeOp<void(int accessLevelId, int userId)> AddAccessLevelUser{kCoClass, "AddAccessLevelUser", Write};
inline constexpr FacadeOp<void(int accessLevelId, int userId)> RemoveAccessLevelUser{kCoClass, "RemoveAccessLevelUser", Write};
inline constexpr FacadeOp<FacadeDataSet()> GetUnits{kCoClass, "GetUnits", Read};
// No row for an unknown id.
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetUser{kCoClass, "GetUser", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewUser{kCoClass, "GetNewUser", Read};
// One user's row (1028 otherwise): a new one for a UserID of 0 or less or null, whose id comes
// back; a new user has no password until SetPassword. 1025 for an empty UserName, 1026
// for a UserName of another user, 1023 for an unknown UserID.
inline constexpr FacadeOp<int(FacadeRows user)> SaveUser{kCoClass, "SaveUser", Write};
// Stores the password's salted hash; 246 with the rule when the password policy refuses it.
inline constexpr FacadeOp<void(int userId, QString password)> SetPassword{kCoClass, "SetPassword", Write};
// 0 when no user has the login name.
inline constexpr FacadeOp<int(QString userName)> GetUserIDByUserName{kCoClass, "GetUserIDByUserName", Read};
// Only the setting "PasswordPolicy" (1030 for others); no row when it was never saved.
inline constexpr FacadeOp<FacadeDataSet(QString settingName)> GetSetting{kCoClass, "GetSetting", Read};
// Links the user to the units (as AddUnitUser) and the access levels (1280 for an unknown one)
// and stores his settings branches ([name, zlib blob] pairs; 1282 for a name that is no user
// branch or a blob that does not decompress) and auto-corrections ([KeySequence, Substitute]
// pairs; 1281 for an empty part or a key over 100 characters), each in place of a stored one.
// All or nothing.
inline constexpr FacadeOp<void(int userId, QList<int> unitIds, QList<int> accessLevelIds, QCborArray settingBranches,
                               QCborArray autoCorrections)>
    SetUpUser{kCoClass, "SetUpUser", Write};

// The open sessions, by name: UserID, Name, Initial, UserName (the login), Title,
// LoginDateTime, Application (the client program). Only for a system administrator.
inline constexpr FacadeOp<FacadeDataSet()> GetLoggedInUsers{kCoClass, "GetLoggedInUsers", Read};
// Ends the user's open sessions of the client program (a name GetLoggedInUsers gives);
// kUnknownClientProgramCode for another name. Only for a system administrator.
inline constexpr FacadeOp<void(int userId, QString application)> LogoutUserSession{kCoClass, "LogoutUserSession", Write};

// Deactivates the user: users stay in the store, since records and logs name them. 1023 for an
// unknown user.
inline constexpr FacadeOp<void(int userId)> DeleteUser{kCoClass, "DeleteUser", Write};

// The user's codes in the code systems of users (UserID, TermID, Code), none for a user not yet
// stored; the terms of those code systems (TermID, TermName, Description).
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetUserCodes{kCoClass, "GetUserCodes", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetUserCodeTerms{kCoClass, "GetUserCodeTerms", Read};
// Stores the changed code rows; every user of them within reach, 1053 for a term users take no
// codes in, 1034 for a code over 50 characters.
inline constexpr FacadeOp<void(FacadeDelta codes)> SaveUserCodes{kCoClass, "SaveUserCodes", Write};
// TermName, Description of one value of a term; the ValueID rows of a term's values in their
// order; RegExp, Unit, InputType of a term.
inline constexpr FacadeOp<FacadeDataSet(int valueId)> GetTermValue{kCoClass, "GetTermValue", Read};
inline constexpr FacadeOp<FacadeDataSet(int termId)> GetTermValues{kCoClass, "GetTermValues", Read};
inline constexpr FacadeOp<FacadeDataSet(int termId)> GetTermKey{kCoClass, "GetTermKey", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetUsers,
    GetUnitUsers,
    RemoveUnitUser,
    AddUnitUser,
    GetUnitAdmins,
    AddUnitAdmin,
    RemoveUnitAdmin,
    GetUnits,
    GetUser,
    GetNewUser,
    SaveUser,
    SetPassword,
    GetUserIDByUserName,
    GetSetting,
    SetUpUser,
    GetLoggedInUsers,
    LogoutUserSession,
    DeleteUser,
    GetAccessLevelUsers,
    AddAccessLevelUser,
    RemoveAccessLevelUser,
    GetUserCodes,
    GetUserCodeTerms,
    SaveUserCodes,
    GetTermValue,
    GetTermValues,
    GetTermKey,
};

} // namespace qor::AdminUserFacade
