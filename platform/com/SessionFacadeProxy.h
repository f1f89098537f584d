#pragma once

#include <QList>
#include <QString>
#include <memory>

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

// Logging in and out, and changing a password: the calls that need no session ticket, and
// the one that ends it.
class ISessionFacade {
public:
    virtual ~ISessionFacade() = default;

    // unitId 0 lets the server choose the user's default unit.
    virtual LoginResult Login(const QString& userName, const QString& password, const QString& clientType,
                              const QString& version, int unitId = 0) = 0;
    // The user's units, the one Login chooses by default first; refused as Login for a wrong password.
    virtual QList<LoginUnit> GetLoginUnits(const QString& userName, const QString& password) = 0;
    // Logs in the user the server maps to the account running the client; only the embedded
    // server can tell who that is, every other refuses.
    virtual LoginResult LoginAsProcessAccount(const QString& clientType, const QString& version) = 0;
    virtual void Logout(const QString& ticket) = 0;
    virtual void ChangePassword(const QString& userName, const QString& oldPassword, const QString& newPassword) = 0;
};

class CoSessionFacade {
public:
    // The session facade of the server with that name (FacadeConnections.h).
    static std::unique_ptr<ISessionFacade> CreateRemote(const QString& serverName);
};

} // namespace qor
