#include "SessionFacadeProxy.h"

#include "FacadeConnections.h"
#include "FacadeProxy.h"

namespace qor {

LoginResult FacadeResults<LoginResult>::Decode(const QCborArray& results)
{
    LoginResult login;
    login.Ticket = ArgString(results, 0, FacadeItem::Result);
    login.UserID = ArgInt(results, 1, FacadeItem::Result);
    login.UserDataID = ArgInt(results, 2, FacadeItem::Result);
    login.UnitID = ArgInt(results, 3, FacadeItem::Result);
    login.CustomerInfo = ArgString(results, 4, FacadeItem::Result);
    login.LoginName = ArgString(results, 5, FacadeItem::Result);
    login.AdminLevel = ArgInt(results, 6, FacadeItem::Result);
    return login;
}

QList<LoginUnit> FacadeCodec<QList<LoginUnit>>::Decode(const QCborArray& items, qsizetype index, FacadeItem role)
{
    const QCborArray units = ArgArray(items, index, role);
    QList<LoginUnit> result;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const QCborArray unit = ArgArray(units, i, role);
        result.append({ArgInt(unit, 0, role), ArgString(unit, 1, role)});
    }
    return result;
}

namespace {

class SessionFacadeProxy final : public ISessionFacade {
public:
    // An unknown server name fails here, before any call.
    explicit SessionFacadeProxy(const QString& serverName) : m_serverName(serverName) { CreateFacadeChannel(serverName); }

    // The unit is sent only when one is asked for.
    LoginResult Login(const QString& userName, const QString& password, const QString& clientType,
                      const QString& version, int unitId) override
    {
        return FacadeProxy::Call(WithTicket({}), SessionFacade::Login, userName, password, clientType, version,
                                 unitId != 0 ? std::optional(unitId) : std::nullopt);
    }
    QList<LoginUnit> GetLoginUnits(const QString& userName, const QString& password) override
    {
        return FacadeProxy::Call(WithTicket({}), SessionFacade::GetLoginUnits, userName, password);
    }
    LoginResult LoginAsProcessAccount(const QString& clientType, const QString& version) override
    {
        return FacadeProxy::Call(WithTicket({}), SessionFacade::LoginAsProcessAccount, clientType, version);
    }
    void Logout(const QString& ticket) override { FacadeProxy::Call(WithTicket(ticket), SessionFacade::Logout); }
    void ChangePassword(const QString& userName, const QString& oldPassword, const QString& newPassword) override
    {
        FacadeProxy::Call(WithTicket({}), SessionFacade::ChangePassword, userName, oldPassword, newPassword);
    }

private:
    FacadeSession WithTicket(const QString& ticket) const { return {m_serverName, ticket}; }

    QString m_serverName;
};

} // namespace

std::unique_ptr<ISessionFacade> CoSessionFacade::CreateRemote(const QString& serverName)
{
    return std::make_unique<SessionFacadeProxy>(serverName);
}

} // namespace qor
