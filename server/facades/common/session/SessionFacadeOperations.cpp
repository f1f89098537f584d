/*
 * Checks passwords and opens, moves and ends sessions. The calls that take a password first ask
 * the login throttle, then look up the account and verify, and last either count the refusal or
 * forget earlier ones. Login by password and login as the process account meet in
 * OpenLoginSession, which checks the version, picks the unit, works out the admin level and opens
 * the session in one transaction. The login marks and the process account setting are handed over
 * at registration and kept in the registered lambdas.
 */
#include "SessionFacadeOperations.h"

#include "CallContext.h"
#include "CoreSchema.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeWire.h"
#include "LoginThrottle.h"
#include "PasswordPolicy.h"
#include "Passwords.h"
#include "Rights.h"
#include "ServerSettings.h"
#include "ServerVersion.h"
#include "SessionStore.h"
#include "SqlQuery.h"
#include "Transaction.h"

#include <QList>
#include <QStringList>
#include <QSysInfo>
#include <optional>
#include <utility>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "SessionFacade.h"

namespace qor {

namespace {

// Finding an account does not mean it may log in: active is carried along, and the callers have to
// test it.
struct UserAccount {
    int userId = 0;
    QString loginName;
    QString passwordHash;
    bool active = false;
};

std::optional<UserAccount> FindAccount(Database& database, const QString& loginName)
{
    // Returns inactive accounts too. Filtering them here would make them look unknown to the
    // callers, which do that check themselves.
    SqlQuery query(database, QStringLiteral("SELECT user_id, login_name, password_hash, active FROM users "
                                            "WHERE login_name = :name"));
    query.Bind(QStringLiteral("name"), loginName).Exec();
    if (!query.Next())
        return std::nullopt;
    return UserAccount{query.Value(0).toInt(), query.Value(1).toString(), query.Value(2).toString(), query.Value(3).toBool()};
}

// The account when the password is right; 25 otherwise, after the same work in every case, and
// the refusal is counted (LoginThrottle.h). 245 while the name or address has to wait.
UserAccount Authenticate(CallContext& context, const QString& operation, const QString& loginName, const QString& password)
{
    // Keeps the name as typed, known or not, so refusals count for names without an account as
    // well.
    const LoginAttempt attempt{operation, loginName, context.Request().peerAddress};
    RequireLoginAllowed(context.Db(), attempt);
    const std::optional<UserAccount> account = FindAccount(context.Db(), loginName);
    // Worked out before the condition and not inside it, since || would stop at a missing account
    // and skip the verification. With no account an empty hash is verified instead.
    const bool matches = VerifyPassword(account ? account->passwordHash : QString(), password);
    if (!account || !account->active || !matches) {
        LogLoginRefusal(attempt, QStringLiteral("wrong name or password"));
        // The exception below rolls back the work of this call, and a count written here would go
        // with it; so it is written after the rollback. The attempt is captured by copy because
        // this function has ended by then.
        context.SetWorkAfterRollback([attempt](Database& database) { CountLoginRefusal(database, attempt); });
        throw FacadeError(kWrongUserOrPasswordCode);
    }
    ForgetLoginRefusals(context.Db(), attempt);
    return *account;
}

std::optional<UserAccount> AccountOfUser(Database& database, int userId)
{
    // Goes by way of the login name so that FindAccount stays the one place that fills a
    // UserAccount.
    SqlQuery query(database, QStringLiteral("SELECT login_name FROM users WHERE user_id = :user"));
    query.Bind(QStringLiteral("user"), userId).Exec();
    if (!query.Next())
        return std::nullopt;
    return FindAccount(database, query.Value(0).toString());
}

// The client type argument (argument index).
ClientType CheckedClientType(const QString& name, qsizetype index)
{
    // IntegrationLink is a known type but is refused as an argument: such a session comes only
    // from OpenLinkSession. The index counts from 0, so Login passes 2 for its third argument.
    const std::optional<ClientType> type = ClientTypeFromName(name);
    if (type && *type != ClientType::IntegrationLink)
        return *type;
    throw FacadeProtocolError(QStringLiteral("Facade argument %1 must be \"%2\" or \"%3\"")
                                  .arg(index)
                                  .arg(ClientTypeName(ClientType::QorClient), ClientTypeName(ClientType::QorAdmin)));
}

// Major and minor of a "major.minor[...]" text; nullopt when it does not start so.
std::optional<std::pair<int, int>> MajorMinor(const QString& version)
{
    // "12.4.7" gives 12 and 4, and whatever follows the second part is ignored. "12" has too few
    // parts, and "12.x" fails because its minor is no number.
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return std::nullopt;
    bool majorOk = false;
    bool minorOk = false;
    const int major = parts[0].toInt(&majorOk);
    const int minor = parts[1].toInt(&minorOk);
    if (!majorOk || !minorOk || major < 0 || minor < 0)
        return std::nullopt;
    return std::pair{major, minor};
}

void RequireMatchingVersion(Database& database, const QString& clientVersion)
{
    const QString server = ServerVersion();
    const auto client = MajorMinor(clientVersion);
    // The client's version must parse before it is compared: two nullopt values are equal, so two
    // unreadable versions would otherwise count as a match. Client 3.2.1 fits server 3.2.9, but
    // 3.3.0 does not.
    if (client && client == MajorMinor(server))
        return;
    throw FacadeError(kClientVersionMismatchCode,
                      QStringLiteral("The client version %1 does not match this server. Server version %2, "
                                     "manager version %3, database version %4.")
                          .arg(clientVersion, server, QString::number(kFacadeWireVersion),
                               QString::number(AppliedSchemaVersion(database, QString(kCoreSchemaArea)))));
}

int CurrentUserDataId(Database& database, int userId)
{
    // For a user without user_data the maximum is NULL, which toInt turns into 0.
    return SqlQuery(database, QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"))
        .Bind(QStringLiteral("user"), userId)
        .ExecScalar()
        .toInt();
}

struct LoginUnit {
    int unitId = 0;
    QString name;
};

// The user's active units, the one a login takes by default first, then by id.
QList<LoginUnit> ActiveUnits(Database& database, int userId)
{
    // DESC puts true before false, so units 4, 7 and 9 with 7 as default come out as 7, 4, 9.
    // LoginUnitId relies on this by taking the first. An inactive default unit drops out, and the
    // lowest remaining id takes its place.
    SqlQuery query(database, QStringLiteral("SELECT m.unit_id, u.name FROM user_units m JOIN units u ON u.unit_id = m.unit_id "
                                            "WHERE m.user_id = :user AND u.active "
                                            "ORDER BY m.default_unit DESC, m.unit_id"));
    query.Bind(QStringLiteral("user"), userId).Exec();
    QList<LoginUnit> units;
    while (query.Next())
        units.append({query.Value(0).toInt(), query.Value(1).toString()});
    return units;
}

// The unit asked for (0: the default one, 0 again without any); 244 for a unit that is not an
// active one of the user.
int LoginUnitId(Database& database, int userId, int requestedUnitId)
{
    const QList<LoginUnit> units = ActiveUnits(database, userId);
    if (requestedUnitId == 0)
        return units.isEmpty() ? 0 : units.first().unitId;
    // Searching the user's own list checks membership and the unit's active flag in one go. A
    // negative id also ends up here and is refused, as no unit matches it.
    for (const LoginUnit& unit : units) {
        if (unit.unitId == requestedUnitId)
            return unit.unitId;
    }
    throw FacadeError(kNotUnitMemberCode);
}

// In a transaction of its own, after the password was checked outside any.
QCborArray OpenLoginSession(CallContext& context, const UserAccount& account, ClientType clientType, const QString& version,
                            int requestedUnitId)
{
    Database& database = context.Db();
    Transaction transaction(database);
    // Both callers have settled who the user is by now, so the error text with the server's
    // versions goes only to an accepted account.
    RequireMatchingVersion(database, version);

    Session session;
    session.userId = account.userId;
    session.userDataId = CurrentUserDataId(database, account.userId);
    session.unitId = LoginUnitId(database, account.userId, requestedUnitId);
    // The level is worked out for this user at this unit, so the unit has to be chosen first.
    session.adminLevel = AdminLevelOf(database, account.userId, session.unitId);
    session.clientType = clientType;
    // The admin program gets no session without an admin level at the chosen unit. The throw comes
    // before the session is opened, so none is left behind.
    if (clientType == ClientType::QorAdmin && session.adminLevel == kNoAdminLevel)
        throw FacadeError(kAdminRightsRequiredCode);

    const Session& opened = context.OpenSession(session);
    transaction.Commit();
    // The ticket is taken from the opened session; the local one was filled in without it. The
    // values carry no names, so their order is part of the agreement with the client.
    return {opened.ticket,
            opened.userId,
            opened.userDataId,
            opened.unitId,
            ServerSetting(database, QString(kCustomerInfoSetting)),
            account.loginName,
            opened.adminLevel};
}

QCborArray Login(CallContext& context, const LoginMarks& marks, const QString& loginName, const QString& password,
                 const QString& clientTypeName, const QString& version, std::optional<int> requestedUnitId)
{
    // Checked before the password, so a malformed call neither counts as a refused attempt nor
    // costs a verification.
    const ClientType clientType = CheckedClientType(clientTypeName, 2);
    const UserAccount account = Authenticate(context, QStringLiteral("Login"), loginName, password);
    // Runs once the password is proven and before a session exists; if it throws, the user is not
    // logged in. The mark is optional and is skipped when not set.
    if (marks.requireMet)
        marks.requireMet(context.Db(), account.userId);
    return OpenLoginSession(context, account, clientType, version, requestedUnitId.value_or(0));
}

QCborArray GetLoginUnits(CallContext& context, const QString& userName, const QString& password)
{
    // Opens no session. A wrong password is refused and counted as in Login, but under this
    // operation's own name.
    const UserAccount account = Authenticate(context, QStringLiteral("GetLoginUnits"), userName, password);
    QCborArray units;
    for (const LoginUnit& unit : ActiveUnits(context.Db(), account.userId))
        units.append(QCborArray{unit.unitId, unit.name});
    return {units};
}

QCborArray LoginAsProcessAccount(CallContext& context, const QString& clientTypeName, const QString& version,
                                 ProcessAccountLogin trust)
{
    const ClientType clientType = CheckedClientType(clientTypeName, 0);
    // Answers with the code for a wrong name or password, so the caller cannot tell a switched-off
    // setting from a missing account.
    if (trust != ProcessAccountLogin::Trusted)
        throw FacadeError(kWrongUserOrPasswordCode);
    // The login name of the account as the account lookup stores it, else the bare account name.
    std::optional<UserAccount> account;
    // The qualified name is tried first, say SRV1\qor and then qor, and the first account found is
    // kept. If that one is inactive the login fails; the bare name is not tried in its place.
    for (const QString& name : {QualifiedProcessAccountName(), ProcessAccountName()}) {
        if (!account && !name.isEmpty())
            account = FindAccount(context.Db(), name);
    }
    if (!account || !account->active)
        throw FacadeError(kWrongUserOrPasswordCode);
    return OpenLoginSession(context, *account, clientType, version, 0);
}

QCborArray Logout(CallContext& context)
{
    context.EndSession();
    return {};
}

// A session of the caller's user at the caller's unit for the integration link; only a client's
// own session opens one.
QCborArray OpenLinkSession(CallContext& context)
{
    // A copy, so the client's own session stays as it is while user, unit and admin level carry
    // over. A link session fails the type check and therefore cannot open a further one.
    Session link = context.CurrentSession();
    if (link.clientType != ClientType::QorClient)
        throw FacadeError(kNoReadAccessCode, QStringLiteral("Only a client's session opens a session for the integration link"));
    link.clientType = ClientType::IntegrationLink;
    // The copy still holds the client's ticket; the reply must use the one in the session that
    // Open returns.
    return {context.Sessions().Open(context.Db(), link).ticket};
}

// Only a client's own session moves, and only to an active unit of its user (0 is none).
QCborArray ChangeSessionUnit(CallContext& context, int unitId)
{
    const Session& session = context.CurrentSession();
    if (session.clientType != ClientType::QorClient)
        throw FacadeError(SessionFacade::kSessionUnitFixedCode);
    // LoginUnitId reads 0 as a request for the default unit. Without this test a call with 0 would
    // move the session there instead of being refused.
    if (unitId <= 0)
        throw FacadeError(kNotUnitMemberCode);
    Database& database = context.Db();
    const int unit = LoginUnitId(database, session.userId, unitId);
    // The admin level can differ between units, so it is worked out again, stored together with
    // the new unit and returned to the client.
    const int adminLevel = AdminLevelOf(database, session.userId, unit);
    context.Sessions().MoveToUnit(database, session.ticket, unit, adminLevel);
    return {adminLevel};
}

QCborArray ChangePassword(CallContext& context, const LoginMarks& marks, const QString& loginName, const QString& oldPassword,
                          const QString& newPassword)
{
    // Needs no session: the old password proves who is asking, and wrong ones count as in Login.
    const UserAccount account = Authenticate(context, QStringLiteral("ChangePassword"), loginName, oldPassword);
    // Comes after the old password and before the update, so a new password that is turned down
    // leaves the old one valid.
    RequireAcceptablePassword(context.Db(), newPassword);
    SqlQuery(context.Db(), QStringLiteral("UPDATE users SET password_hash = :hash WHERE user_id = :user"))
        .Bind(QStringLiteral("hash"), HashPassword(newPassword))
        .Bind(QStringLiteral("user"), account.userId)
        .Exec();
    if (marks.passwordChanged)
        marks.passwordChanged(context.Db(), account.userId);
    // Whoever held the old password holds no session any more.
    context.Sessions().EndAllOf(context.Db(), account.userId);
    return {};
}

} // namespace

bool ConfirmSessionUserPassword(CallContext& context, const QString& operation, const QString& loginName, const QString& password)
{
    const std::optional<UserAccount> account = AccountOfUser(context.Db(), context.CurrentSession().userId);
    // Counts under the session user's own name and not the typed one, so trying different names
    // does not spread the refusals. The typed name serves only when the account is gone.
    const LoginAttempt attempt{operation, account ? account->loginName : loginName, context.Request().peerAddress};
    RequireLoginAllowed(context.Db(), attempt);
    const bool ownName = account && account->active && account->loginName == loginName;
    // The same work for another user's name, so that the answer's time tells nothing.
    const bool matches = VerifyPassword(ownName ? account->passwordHash : QString(), password);
    if (!ownName || !matches) {
        // The log tells the two reasons apart, while the caller gets the same false for both.
        LogLoginRefusal(attempt, ownName ? QStringLiteral("wrong password") : QStringLiteral("not the session's user"));
        // Written directly, unlike in Authenticate, because this function reports failure by
        // returning false and throws nothing that would undo the count.
        CountLoginRefusal(context.Db(), attempt);
        return false;
    }
    ForgetLoginRefusals(context.Db(), attempt);
    return true;
}

QString ProcessAccountName()
{
    const long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when the system names no limit; 16384 bytes are used then.
    std::vector<char> buffer(bufferSize > 0 ? size_t(bufferSize) : size_t(16384));
    passwd entry{};
    passwd* found = nullptr;
    // A user id without an entry is no error for getpwuid_r: it returns 0 and leaves found null,
    // so both have to be tested.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    // pw_name points into the buffer, so it is copied into a QString before the buffer goes away.
    return QString::fromLocal8Bit(found->pw_name);
}

QString QualifiedProcessAccountName()
{
    const QString account = ProcessAccountName();
    // Only the part before the first dot is kept, so srv1.lan becomes srv1.
    const QString computer = QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0);
    // If either half is missing the result is empty, and LoginAsProcessAccount passes over empty
    // names.
    return account.isEmpty() || computer.isEmpty() ? QString() : computer + QLatin1Char('\\') + account;
}

void RegisterSessionFacade(Dispatcher& dispatcher, ProcessAccountLogin processAccountLogin, const LoginMarks& marks)
{
    namespace facade = SessionFacade;
    // The lambda holds its own copy of the marks, since the dispatcher calls it after this
    // function has returned. The unit is optional; leaving it out means the default one.
    dispatcher.Register(facade::Login, FacadeCaller::Anyone,
                        [marks](CallContext& context, const QString& loginName, const QString& password,
                                const QString& clientType, const QString& version, std::optional<int> requestedUnitId) {
                            return Login(context, marks, loginName, password, clientType, version, requestedUnitId);
                        });
    dispatcher.Register(facade::GetLoginUnits, FacadeCaller::Anyone, GetLoginUnits);
    dispatcher.Register(facade::LoginAsProcessAccount, FacadeCaller::Anyone,
                        [processAccountLogin](CallContext& context, const QString& clientType, const QString& version) {
                            return LoginAsProcessAccount(context, clientType, version, processAccountLogin);
                        });
    // Logout, OpenLinkSession and ChangeSessionUnit act on the caller's current session, so they
    // ask for a logged-in user, while the operations open to anyone establish the user themselves.
    dispatcher.Register(facade::Logout, FacadeCaller::AnyUser, Logout);
    dispatcher.Register(facade::OpenLinkSession, FacadeCaller::AnyUser, OpenLinkSession);
    dispatcher.Register(facade::ChangePassword, FacadeCaller::Anyone,
                        [marks](CallContext& context, const QString& loginName, const QString& oldPassword,
                                const QString& newPassword) {
                            return ChangePassword(context, marks, loginName, oldPassword, newPassword);
                        });
    dispatcher.Register(facade::ChangeSessionUnit, FacadeCaller::AnyUser, ChangeSessionUnit);
}

} // namespace qor
