#pragma once

#include "FacadeOp.h"

// The database branches of the settings tree (docs/protocol.md, SettingsFacade): one blob of
// zlib-compressed settings XML per scope ("User" or "Common"), owner and branch.
namespace qor::SettingsFacade {

inline constexpr FacadeCoClass kCoClass{"SettingsFacade"};
using enum FacadeAccess;

// std::nullopt when the branch was never saved.
inline constexpr FacadeOp<std::optional<QByteArray>(QString scope, int ownerId, QString branch)> LoadSettings{
    kCoClass, "LoadSettings", Read};
inline constexpr FacadeOp<void(QString scope, int ownerId, QString branch, QByteArray blob)> SaveSettings{
    kCoClass, "SaveSettings", Write};

inline constexpr FacadeOperationInfo kOperations[] = {LoadSettings, SaveSettings};

} // namespace qor::SettingsFacade
