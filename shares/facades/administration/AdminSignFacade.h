#pragma once

#include "FacadeOp.h"

// The console's signing delegation: the users a user may sign for (docs/protocol.md, AdminSign).
namespace qor {

inline constexpr int kSignTypeInvalidCode = 1163;
inline constexpr int kSignUserNotFoundCode = 1164;

// A delegation row: UserID (who signs), SignForID, FromDate and ToDate (null: open),
// DelegateType "C" counter-signing or "D" delegated attestation.
inline constexpr auto kSignUserIdField = QLatin1StringView("UserID");
inline constexpr auto kSignForIdField = QLatin1StringView("SignForID");
inline constexpr auto kSignFromDateField = QLatin1StringView("FromDate");
inline constexpr auto kSignToDateField = QLatin1StringView("ToDate");
inline constexpr auto kSignDelegateTypeField = QLatin1StringView("DelegateType");
inline constexpr auto kSignNameField = QLatin1StringView("Name");
inline constexpr auto kSignTitleField = QLatin1StringView("Title");
inline constexpr auto kCounterSignType = QLatin1StringView("C");
inline constexpr auto kDelegatedType = QLatin1StringView("D");

} // namespace qor

namespace qor::AdminSignFacade {

inline constexpr FacadeCoClass kCoClass{"AdminSign"};
using enum FacadeAccess;

// The row of the pair, or none.
inline constexpr FacadeOp<FacadeDataSet(int userId, int signForId)> GetSignSetting{kCoClass, "GetSignSetting", Read};
// Inserted rows replace the pair's stored row, changed rows are rewritten, deleted ones removed.
inline constexpr FacadeOp<void(FacadeDelta settings)> SaveSignSettings{kCoClass, "SaveSignSettings", Write};
// UserID, Name, Title of every user with a setting.
inline constexpr FacadeOp<FacadeDataSet()> GetSignUsers{kCoClass, "GetSignUsers", Read};
// The user's rows with the signed-for user's Name and Title.
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetSignForUsers{kCoClass, "GetSignForUsers", Read};
// UserID, Name, Title of the user; no row for an unknown user.
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetUser{kCoClass, "GetUser", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetSignSetting, SaveSignSettings, GetSignUsers, GetSignForUsers, GetUser};

} // namespace qor::AdminSignFacade
