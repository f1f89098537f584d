#pragma once

#include "FacadeOp.h"

#include <QDateTime>

// The logins the server recorded, read by the console's session log (docs/protocol.md,
// AdminSessionLog). Every operation needs a system administrator.
namespace qor::AdminSessionLogFacade {

inline constexpr FacadeCoClass kCoClass{"AdminSessionLog"};
inline constexpr auto kClassId = "{57FC5B4D-524A-4410-B672-33F95C195343}";
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// The most rows FindSessions answers at once; the next page starts where the last ended.
inline constexpr int kSessionPageRows = 200;

// Application of every client program that has sessions, sorted.
inline constexpr Op<FacadeDataSet()> GetApplications{kCoClass, "GetApplications", Read};
// One page of the sessions logged in from `from` to `to` (both days included) of the program
// and the user (empty, 0 = any), newest first: LoginDateTime, LogOutDateTime (null while open),
// UserName, Application; at most kSessionPageRows from row `firstRow` (0 the first).
inline constexpr Op<FacadeDataSet(QString application, QDateTime from, QDateTime to, int userId, int firstRow)> FindSessions{
    kCoClass, "FindSessions", Read};
// UserID, Name (the newest) of every user, by name.
inline constexpr Op<FacadeDataSet()> GetUsers{kCoClass, "GetUsers", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetApplications, FindSessions, GetUsers};

} // namespace qor::AdminSessionLogFacade
