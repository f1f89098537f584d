#pragma once

#include "FacadeOp.h"

// The console's system settings and the maintenance of the server's tiers (docs/protocol.md,
// AdminDocSetting, AdminFramesetSetting, FacadeMaint, ManagerMaint, DataAccessMaint).
namespace qor {

// Codes of the console's server operations.
inline constexpr int kSettingNotOfFacadeCode = 1007;
inline constexpr int kTierFixedAtStartCode = 1008;

// The record of one named system setting: SettingName, Setting (the compressed document).
inline constexpr auto kSettingNameField = QLatin1StringView("SettingName");
inline constexpr auto kSettingField = QLatin1StringView("Setting");

} // namespace qor

namespace qor::AdminDocSettingFacade {

inline constexpr FacadeCoClass kCoClass{"AdminDocSetting"};
using enum FacadeAccess;
inline constexpr auto kSettingName = QLatin1StringView("Document");

inline constexpr FacadeOp<FacadeDataSet(QString settingName)> GetSetting{kCoClass, "GetSetting", Read};
inline constexpr FacadeOp<void(FacadeRows setting)> SaveSetting{kCoClass, "SaveSetting", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetSetting, SaveSetting};

} // namespace qor::AdminDocSettingFacade

namespace qor::AdminFramesetSettingFacade {

inline constexpr FacadeCoClass kCoClass{"AdminFramesetSetting"};
using enum FacadeAccess;
inline constexpr auto kSettingName = QLatin1StringView("Frameset");

inline constexpr FacadeOp<FacadeDataSet(QString settingName)> GetSetting{kCoClass, "GetSetting", Read};
inline constexpr FacadeOp<void(FacadeRows setting)> SaveSetting{kCoClass, "SaveSetting", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetSetting, SaveSetting};

} // namespace qor::AdminFramesetSettingFacade

// One server process holds every tier: each maintenance facade reports the server's version and
// names, tests its tier and refuses changes (kTierFixedAtStartCode).
namespace qor::FacadeMaintFacade {

inline constexpr FacadeCoClass kCoClass{"FacadeMaint"};
using enum FacadeAccess;

inline constexpr FacadeOp<QString()> GetVersion{kCoClass, "GetVersion", Read};
inline constexpr FacadeOp<QString()> GetManagerServerName{kCoClass, "GetManagerServerName", Read};
inline constexpr FacadeOp<void(QString name)> SetManagerServerName{kCoClass, "SetManagerServerName", Write};
inline constexpr FacadeOp<void()> Test{kCoClass, "Test", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetVersion, GetManagerServerName, SetManagerServerName, Test};

} // namespace qor::FacadeMaintFacade

namespace qor::ManagerMaintFacade {

inline constexpr FacadeCoClass kCoClass{"ManagerMaint"};
using enum FacadeAccess;

inline constexpr FacadeOp<QString()> GetVersion{kCoClass, "GetVersion", Read};
inline constexpr FacadeOp<QString()> GetDataAccessServerName{kCoClass, "GetDataAccessServerName", Read};
inline constexpr FacadeOp<void(QString name)> SetDataAccessServerName{kCoClass, "SetDataAccessServerName", Write};
inline constexpr FacadeOp<void()> Test{kCoClass, "Test", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetVersion, GetDataAccessServerName, SetDataAccessServerName, Test};

} // namespace qor::ManagerMaintFacade

namespace qor::DataAccessMaintFacade {

inline constexpr FacadeCoClass kCoClass{"DataAccessMaint"};
using enum FacadeAccess;

inline constexpr FacadeOp<QString()> GetVersion{kCoClass, "GetVersion", Read};
// The database's URL without its password.
inline constexpr FacadeOp<QString()> GetConnectionString{kCoClass, "GetConnectionString", Read};
inline constexpr FacadeOp<void(QString connectionString)> SetConnectionString{kCoClass, "SetConnectionString", Write};
// Runs a trivial query on the database.
inline constexpr FacadeOp<void()> Test{kCoClass, "Test", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetVersion, GetConnectionString, SetConnectionString, Test};

} // namespace qor::DataAccessMaintFacade
