/*
 * Gives the user administration tests their server: the migrations to run, the facades to register
 * and the rows to start from. SetUp lets the base fixture go first, then stores units, users and
 * memberships and opens the sessions, keeping ids and session strings in members that the header's
 * session helpers and the tests read.
 */
#include "AdminUserServer.h"

#include "AdminEvents.h"
#include "AdminPasswordPolicyStore.h"
#include "AdminUserStore.h"
#include "CoreSchema.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "Session.h"
#include "SqlQuery.h"
#include "TermSchema.h"

namespace qor::test {

QList<Migration> AdminUserServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + ReportMigrations() + AdminUserMigrations();
}

void AdminUserServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterAdminUserFacade(dispatcher);
    RegisterAdminPasswordPolicyFacade(dispatcher);
    RegisterAdminTmAccessFacade(dispatcher);
}

void AdminUserServer::SetUp()
{
    EmbeddedFacadeTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it is checked again here
    // before Db() is used.
    if (IsSkipped())
        return;
    CoreRows rows(Db());
    m_norrby = rows.AddUnit(QStringLiteral("Norrby"));
    m_soderby = rows.AddUnit(QStringLiteral("Söderby"));
    const auto addUser = [&](const QString& login, const QString& name, bool systemAdmin) {
        const int userId = rows.AddUser({.loginName = login, .password = QStringLiteral("secret"), .systemAdmin = systemAdmin});
        rows.AddUserData(userId, name);
        return userId;
    };
    m_sysUserId = addUser(QStringLiteral("sys"), QStringLiteral("Sys Admin"), true);
    m_ninaUserId = addUser(QStringLiteral("nina"), QStringLiteral("Nina Norrby"), false);
    m_annaUserId = addUser(QStringLiteral("anna"), QStringLiteral("Anna Berg"), false);
    m_boUserId = addUser(QStringLiteral("bo"), QStringLiteral("Bo Ek"), false);
    rows.AddMembership(m_ninaUserId, m_norrby, true);
    // No session is opened for bo: the tests use him as a user outside nina's unit.
    rows.AddMembership(m_boUserId, m_soderby);
    m_sys = OpenSession(m_sysUserId, m_norrby, kSystemAdminLevel);
    m_nina = OpenSession(m_ninaUserId, m_norrby, kUnitAdminLevel);
    // Without a level argument anna's session carries no administrator level, which the refusal
    // tests rely on.
    m_anna = OpenSession(m_annaUserId, m_norrby);
}

int AdminUserServer::UserIdOf(const QString& loginName)
{
    return SqlQuery(Db(), QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"))
        .Bind(QStringLiteral("login"), loginName)
        .ExecScalar()
        .toInt();
}

} // namespace qor::test
