#pragma once

#include "FacadeOp.h"

#include <QList>

// Logging in and out, and changing a password (docs/protocol.md, SessionFacade): the calls
// that need no session ticket, and the one that ends it.
namespace qor {

struct LoginResult {
    QString Ticket;
    int UserID = 0;
    int UserDataID = 0;
    int UnitID = 0;
    QString CustomerInfo;
    QString LoginName;
    int AdminLevel = 0;
};

// A unit a user may log in to.
struct LoginUnit {
    int UnitID = 0;
    QString Name;
};

// Results: Ticket, UserID, UserDataID, UnitID, CustomerInfo, LoginName, AdminLevel.
template <>
struct FacadeResults<LoginResult> {
    static LoginResult Decode(const QCborArray& results);
};
// An array of [UnitID, Name].
template <>
struct FacadeCodec<QList<LoginUnit>> {
    static QList<LoginUnit> Decode(const QCborArray& items, qsizetype index, FacadeItem role);
};

} // namespace qor

namespace qor::SessionFacade {

inline constexpr FacadeCoClass kCoClass{"SessionFacade"};
using enum FacadeAccess;
inline constexpr FacadeTicket kNoTicket = FacadeTicket::None;

// Without a unit (or with 0) the session's unit is the user's default unit.
inline constexpr FacadeOp<LoginResult(QString userName, QString password, QString clientType, QString version,
                                      std::optional<int> unitId)>
    Login{kCoClass, "Login", Write, kNoTicket};
// The user's units, the one Login chooses by default first; refused as Login for a wrong password.
inline constexpr FacadeOp<QList<LoginUnit>(QString userName, QString password)> GetLoginUnits{kCoClass, "GetLoginUnits", Read,
                                                                                              kNoTicket};
// Logs in the user the server maps to the account running the client; only the embedded
// server can tell who that is, every other refuses.
inline constexpr FacadeOp<LoginResult(QString clientType, QString version)> LoginAsProcessAccount{kCoClass,
                                                                                                  "LoginAsProcessAccount", Write,
                                                                                                  kNoTicket};
inline constexpr FacadeOp<void()> Logout{kCoClass, "Logout", Write};
// A new ticket of the caller's user and unit for the integration link: it calls only the
// integration facade's reads (and Logout), so the client's own ticket stays in the client.
inline constexpr FacadeOp<QString()> OpenLinkSession{kCoClass, "OpenLinkSession", Write};
inline constexpr FacadeOp<void(QString userName, QString oldPassword, QString newPassword)> ChangePassword{kCoClass,
                                                                                                           "ChangePassword",
                                                                                                           Write, kNoTicket};
// Moves the caller's session to another active unit of its user and returns the admin level
// there; 244 for a unit that is not one of them, kSessionUnitFixedCode for a session that is not
// a client's own.
inline constexpr FacadeOp<int(int unitId)> ChangeSessionUnit{kCoClass, "ChangeSessionUnit", Write};
inline constexpr int kSessionUnitFixedCode = 885;
// Login refusals of a right password: the user must choose a new one (ChangePassword), or the
// password is older than the password policy allows.
inline constexpr int kMustChangePasswordCode = 192;
inline constexpr int kPasswordExpiredCode = 193;

inline constexpr FacadeOperationInfo kOperations[] = {Login,          GetLoginUnits,   LoginAsProcessAccount, Logout,
                                                      ChangePassword, OpenLinkSession, ChangeSessionUnit};

} // namespace qor::SessionFacade
