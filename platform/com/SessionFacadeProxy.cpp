#include "SessionFacadeProxy.h"

#include "FacadeProxy.h"
#include "FacadeWire.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("SessionFacade");

class SessionFacadeProxy final : public ISessionFacade {
public:
    explicit SessionFacadeProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    // Results: Ticket, UserID, UserDataID, UnitID, CustomerInfo, LoginName, AdminLevel.
    LoginResult Login(const QString& userName, const QString& password, const QString& clientType,
                      const QString& version) override
    {
        const QCborArray results = m_proxy.Invoke(QStringLiteral("Login"), {userName, password, clientType, version});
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

    void Logout(const QString& ticket) override { m_proxy.Invoke(QStringLiteral("Logout"), {ticket}); }

    void ChangePassword(const QString& userName, const QString& oldPassword, const QString& newPassword) override
    {
        m_proxy.Invoke(QStringLiteral("ChangePassword"), {userName, oldPassword, newPassword});
    }

private:
    FacadeProxy m_proxy;
};

} // namespace

std::unique_ptr<ISessionFacade> CoSessionFacade::CreateRemote(const QString& serverName)
{
    return std::make_unique<SessionFacadeProxy>(serverName);
}

} // namespace qor
