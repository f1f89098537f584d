#pragma once

#include "AdminUserFacade.h"

// The installation's password policy as the console keeps it (docs/protocol.md,
// AdminPasswordPolicy): the setting "PasswordPolicy", its text zlib-compressed in the field
// Setting (AdminUserFacade::SettingFields).
namespace qor::AdminPasswordPolicyFacade {

inline constexpr FacadeCoClass kCoClass{"AdminPasswordPolicy"};
inline constexpr auto kClassId = "{094227C6-7C1B-4524-812C-F384F0A2EAD4}";
using enum FacadeAccess;

// Administrators (197); only "PasswordPolicy" (1030); no row when it was never saved.
inline constexpr FacadeOp<FacadeDataSet(QString settingName)> GetSetting{kCoClass, "GetSetting", Read};
// The row of "PasswordPolicy"; system administrators only (1027); 1030 for another setting or a
// Setting that is not one zlib stream.
inline constexpr FacadeOp<void(FacadeRows setting)> SaveSetting{kCoClass, "SaveSetting", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetSetting, SaveSetting};

} // namespace qor::AdminPasswordPolicyFacade
