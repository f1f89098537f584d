#pragma once

#include "SessionFacade.h"

#include <QList>
#include <QString>
#include <memory>

namespace qor {

// Logging in and out, and changing a password: the calls that need no session ticket, and
// the one that ends it.
class ISessionFacade {
public:
    virtual ~ISessionFacade() = default;

    // unitId 0 lets the server choose the user's default unit.
    virtual LoginResult Login(const QString& userName, const QString& password, const QString& clientType,
                              const QString& version, int unitId = 0) = 0;
    virtual QList<LoginUnit> GetLoginUnits(const QString& userName, const QString& password) = 0;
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
