#pragma once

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

// Logging in and out, and changing a password: the calls that need no session ticket, and
// the one that ends it.
class ISessionFacade {
public:
    virtual ~ISessionFacade() = default;

    virtual LoginResult Login(const QString& userName, const QString& password, const QString& clientType,
                              const QString& version) = 0;
    virtual void Logout(const QString& ticket) = 0;
    virtual void ChangePassword(const QString& userName, const QString& oldPassword, const QString& newPassword) = 0;
};

class CoSessionFacade {
public:
    // The session facade of the server with that name (FacadeConnections.h).
    static std::unique_ptr<ISessionFacade> CreateRemote(const QString& serverName);
};

} // namespace qor
