/*
 * Turns each call on the session interface into one named operation with positional arguments,
 * sent through a single FacadeProxy bound to a co-class and a server name. The reply comes back as
 * a CBOR array that is read by index, so argument order and result order are part of the wire
 * contract. Both ways of logging in share one result layout and one reader.
 */
#include "SessionFacadeProxy.h"

#include "FacadeProxy.h"
#include "FacadeWire.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("SessionFacade");

// Results: Ticket, UserID, UserDataID, UnitID, CustomerInfo, LoginName, AdminLevel.
LoginResult LoginResultOf(const QCborArray& results)
{
    // Each field is tied to a fixed index, so a new result can be added after index 6 without
    // moving the others, while inserting one earlier shifts every field behind it.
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

class SessionFacadeProxy final : public ISessionFacade {
public:
    explicit SessionFacadeProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    // The unit is sent only when one is asked for.
    LoginResult Login(const QString& userName, const QString& password, const QString& clientType,
                      const QString& version, int unitId) override
    {
        QCborArray args{userName, password, clientType, version};
        // The unit is an optional fifth argument: unitId 0 sends four items, unitId 12 sends five
        // with 12 last.
        if (unitId != 0)
            args.append(unitId);
        return LoginResultOf(m_proxy.Invoke(QStringLiteral("Login"), args));
    }

    // Result: an array of [UnitID, Name].
    QList<LoginUnit> GetLoginUnits(const QString& userName, const QString& password) override
    {
        // The whole list is result 0, so a reply of [[[3, "North"], [5, "South"]]] gives two
        // units, in the order received.
        const QCborArray units = ArgArray(m_proxy.Invoke(QStringLiteral("GetLoginUnits"), {userName, password}), 0,
                                          FacadeItem::Result);
        QList<LoginUnit> result;
        for (qsizetype i = 0; i < units.size(); ++i) {
            const QCborArray unit = ArgArray(units, i, FacadeItem::Result);
            result.append({ArgInt(unit, 0, FacadeItem::Result), ArgString(unit, 1, FacadeItem::Result)});
        }
        return result;
    }

    LoginResult LoginAsProcessAccount(const QString& clientType, const QString& version) override
    {
        return LoginResultOf(m_proxy.Invoke(QStringLiteral("LoginAsProcessAccount"), {clientType, version}));
    }

    // The returned results are dropped; there is nothing to read back.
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
