#pragma once

#include "FacadeOp.h"

// The console's system settings and the maintenance of the server's tiers (docs/protocol.md,
// AdminDocSetting, AdminFramesetSetting, FacadeMaint, ManagerMaint, DataAccessMaint, AdminModules).
namespace qor {

// Codes of the console's server operations.
inline constexpr int kSettingNotOfFacadeCode = 1007;
inline constexpr int kTierFixedAtStartCode = 1008;

// The record of one named system setting: SettingName, Setting (the compressed document).
inline constexpr auto kSettingNameField = QLatin1StringView("SettingName");
inline constexpr auto kSettingField = QLatin1StringView("Setting");

} // namespace qor

namespace qor {

// One named system setting of the console: the record of the facade's own setting, read and
// saved whole.
template <const FacadeCoClass& CoClass, const char* SettingName>
struct SystemSettingFacade {
    static constexpr QLatin1StringView kSettingName{SettingName};

    static constexpr FacadeOp<FacadeDataSet(QString settingName)> GetSetting{CoClass, "GetSetting", FacadeAccess::Read};
    static constexpr FacadeOp<void(FacadeRows setting)> SaveSetting{CoClass, "SaveSetting", FacadeAccess::Write};

    static constexpr FacadeOperationInfo kOperations[] = {GetSetting, SaveSetting};
};

inline constexpr FacadeCoClass kAdminDocSettingCoClass{"AdminDocSetting"};
inline constexpr FacadeCoClass kAdminFramesetSettingCoClass{"AdminFramesetSetting"};
inline constexpr char kDocumentSystemSetting[] = "Document";
inline constexpr char kFramesetSystemSetting[] = "Frameset";
using AdminDocSettingFacade = SystemSettingFacade<kAdminDocSettingCoClass, kDocumentSystemSetting>;
using AdminFramesetSettingFacade = SystemSettingFacade<kAdminFramesetSettingCoClass, kFramesetSystemSetting>;

} // namespace qor

namespace qor {

// The maintenance of one tier of the server: its version, the connection it works with (the
// next tier's server name, or the database's connection string), a change of that connection
// and a test. One server process holds every tier: the connection is the server's host name or
// its database URL without the password, and every change is refused (kTierFixedAtStartCode).
template <const FacadeCoClass& CoClass>
struct TierMaintFacade {
    static constexpr FacadeOp<QString()> GetVersion{CoClass, "GetVersion", FacadeAccess::Read};
    static constexpr FacadeOp<QString()> GetConnection{CoClass, "GetConnection", FacadeAccess::Read};
    static constexpr FacadeOp<void(QString connection)> SetConnection{CoClass, "SetConnection", FacadeAccess::Write};
    // Reaches the tier; the data-access tier runs a query on the database.
    static constexpr FacadeOp<void()> Test{CoClass, "Test", FacadeAccess::Read};

    static constexpr FacadeOperationInfo kOperations[] = {GetVersion, GetConnection, SetConnection, Test};
};

inline constexpr FacadeCoClass kFacadeMaintCoClass{"FacadeMaint"};
inline constexpr FacadeCoClass kManagerMaintCoClass{"ManagerMaint"};
inline constexpr FacadeCoClass kDataAccessMaintCoClass{"DataAccessMaint"};
using FacadeMaintFacade = TierMaintFacade<kFacadeMaintCoClass>;
using ManagerMaintFacade = TierMaintFacade<kManagerMaintCoClass>;
using DataAccessMaintFacade = TierMaintFacade<kDataAccessMaintCoClass>;

} // namespace qor

namespace qor {

// The modules the installation runs: the server setting "Modules" as comma text of module ids,
// empty when every module runs.
inline constexpr FacadeCoClass kAdminModulesCoClass{"AdminModules"};
inline constexpr auto kModulesSetting = QLatin1StringView("Modules");

struct AdminModulesFacade {
    static constexpr FacadeOp<QString()> GetModuleList{kAdminModulesCoClass, "GetModuleList", FacadeAccess::Read};

    static constexpr FacadeOperationInfo kOperations[] = {GetModuleList};
};

} // namespace qor
