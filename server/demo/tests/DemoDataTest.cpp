/*
 * Runs InitDemo on the test database and checks the outcome in three ways: the returned result,
 * the row counts and access levels in the tables, and real logins through the session facade. The
 * fixture turns names into ids, so the tests do not depend on the ids the database hands out. The
 * cases cover an empty database, a repeated run, a run without a password and a database that
 * already holds some of the rows. Each test is repeated for every backend of the suite at the end.
 */
#include "CoreSchema.h"
#include "Database.h"
#include "DemoData.h"
#include "DemoWriter.h"
#include "FacadeWire.h"
#include "QtPrinters.h"
#include "Rights.h"
#include "ServerEndpoint.h"
#include "ServerSettings.h"
#include "ServerTestData.h"
#include "ServerTestDatabase.h"
#include "ServerVersion.h"
#include "SessionFacadeOperations.h"
#include "SqlQuery.h"

#include <QSet>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Compared as a list with the accounts of the result, so the order in which the users are created
// matters too.
const QStringList kDemoLogins = {"admin", "anna", "mads"};

// One table and the number of rows expected in the whole of it, not just of those the demo added.
struct TableCount {
    const char* table;
    int rows;
};
// What one run on an empty database creates.
const TableCount kDemoCounts[] = {{"units", 3},
                                  {"journal_types", 5},
                                  {"journal_type_access", 8},
                                  {"users", 3},
                                  {"user_data", 3},
                                  {"user_units", 6},
                                  {"access_levels", 2},
                                  {"access_level_journal_types", 3},
                                  {"access_level_users", 2}};

// Parameterised by backend; the helpers work on the database of the running test.
class DemoDataTest : public test::BackendTest {
protected:
    // Logs in through the session facade; returns the admin level, or throws EOleException.
    int LoginAdminLevel(const QString& login, const QString& password)
    {
        Dispatcher dispatcher;
        RegisterSessionFacade(dispatcher);
        // Each login gets a dispatcher and an endpoint of its own, so two logins in a test have
        // only the database in common.
        InProcessFacadeChannel channel(std::make_shared<ServerEndpoint>(SharedDb(), std::move(dispatcher)));
        // Keeps the first two parts of the version: a.b.c is sent as a.b.
        const QString version = ServerVersion().section('.', 0, 1);
        // The admin level is read from position 6 of the answer, so a change to the order of
        // Login's results has to be followed here.
        return ArgInt(channel.Call("SessionFacade", "Login", {login, password, "QorClient", version}), 6, FacadeItem::Result);
    }

    int UnitId(const QString& name)
    {
        // A name that is not found gives a null scalar, which toInt turns into 0; the tests
        // therefore check for an id above 0.
        return SqlQuery(Db(), "SELECT unit_id FROM units WHERE name = :name").Bind("name", name).ExecScalar().toInt();
    }

    int JournalTypeId(const QString& name)
    {
        // An unknown journal type becomes id 0 in the same way, so a misspelt name shows up as a
        // wrong access level rather than as a lookup error.
        return SqlQuery(Db(), "SELECT journal_type_id FROM journal_types WHERE name = :name")
            .Bind("name", name)
            .ExecScalar()
            .toInt();
    }

    int UserId(const QString& login)
    {
        return SqlQuery(Db(), "SELECT user_id FROM users WHERE login_name = :login").Bind("login", login).ExecScalar().toInt();
    }

    // Counts whole tables, so it fits a database where nothing but the demo has added rows.
    void ExpectDemoCounts()
    {
        test::CoreRows rows(Db());
        for (const TableCount& count : kDemoCounts)
            EXPECT_EQ(rows.Count(count.table), count.rows) << count.table;
    }
};

// The password is given, so the accounts can be checked against a known value and used to log in.
TEST_P(DemoDataTest, AFirstRunCreatesUnitsJournalTypesAccessAndUsers)
{
    const DemoResult result = InitDemo(Db(), {"demo-pw"});

    QStringList logins;
    for (const DemoAccount& account : result.createdAccounts) {
        logins.append(account.loginName);
        EXPECT_EQ(account.password, "demo-pw");
    }
    EXPECT_EQ(logins, kDemoLogins);
    // The sum of kDemoCounts: 3 + 5 + 8 + 3 + 3 + 6 + 2 + 3 + 2 = 35. A row added to the demo
    // changes both this number and the table's own count.
    EXPECT_EQ(result.createdRows, 35);
    ExpectDemoCounts();
    EXPECT_EQ(ServerSetting(Db(), QString(kCustomerInfoSetting)), "Qor demo installation");

    const int riga = UnitId(QString::fromUtf8("Rīgas ģimenes ārstu prakse"));
    const int osterby = UnitId(QString::fromUtf8("Lægehuset Østerby"));
    // Stops the test here when a unit is missing, as the access checks below would otherwise run
    // with unit id 0.
    ASSERT_GT(riga, 0);
    ASSERT_GT(osterby, 0);
    EXPECT_GT(UnitId(QString::fromUtf8("Vårdcentralen Norrby")), 0);
    // Each unit writes in a general casebook type of its own.
    const int norrby = UnitId(QString::fromUtf8("Vårdcentralen Norrby"));
    // Pairs each unit's own general type, at level 3, with another unit's, at level 0, so that a
    // link given to the wrong unit fails as well as a missing one.
    const struct {
        int unit;
        const char* journalType;
        int level;
    } general[] = {{norrby, kSwedishGeneralCasebook, 3}, {norrby, kDanishGeneralCasebook, 0},
                   {osterby, kDanishGeneralCasebook, 3}, {osterby, kSwedishGeneralCasebook, 0},
                   {riga, kLatvianGeneralCasebook, 3},   {riga, kSwedishGeneralCasebook, 0}};
    for (const auto& access : general)
        EXPECT_EQ(JournalTypeAccessLevel(Db(), access.unit, JournalTypeId(QString::fromUtf8(access.journalType))), access.level)
            << access.unit << " " << access.journalType;
    // Østerby and Rīga have Child health with full access; mads's level gives him delegated write there.
    const int childHealth = JournalTypeId("Child health");
    EXPECT_EQ(JournalTypeAccessLevel(Db(), osterby, childHealth), 3);
    EXPECT_EQ(JournalTypeAccessLevel(Db(), riga, childHealth), 3) << "the child care module needs it";
    // The unit has level 3 but the result is 2: the access level a user belongs to decides over
    // the unit's own level, here downwards.
    EXPECT_EQ(UserJournalTypeAccess(Db(), UserId("mads"), osterby, childHealth), 2);
    EXPECT_EQ(UserJournalTypeAccess(Db(), UserId("mads"), osterby, JournalTypeId(kDanishGeneralCasebook)), 3);
    EXPECT_EQ(UserJournalTypeAccess(Db(), UserId("admin"), osterby, childHealth), 3) << "in no level: the unit's";
    EXPECT_EQ(JournalTypeAccessLevel(Db(), osterby, JournalTypeId("School health")), 0);
    EXPECT_EQ(JournalTypeAccessLevel(Db(), riga, JournalTypeId("School health")), 2);
    // Norrby reads School health; anna's school health level writes there, and only there.
    const int schoolHealth = JournalTypeId("School health");
    EXPECT_EQ(JournalTypeAccessLevel(Db(), norrby, schoolHealth), 1);
    // The opposite direction: the unit only reads (1), and anna's access level raises her to 3,
    // while admin below stays at the unit's 1.
    EXPECT_EQ(UserJournalTypeAccess(Db(), UserId("anna"), norrby, schoolHealth), 3);
    EXPECT_EQ(UserJournalTypeAccess(Db(), UserId("admin"), norrby, schoolHealth), 1);
    // An access level opens nothing in a unit that has no link to the journal type, so her 3 from
    // Norrby becomes 0 here.
    EXPECT_EQ(UserJournalTypeAccess(Db(), UserId("anna"), osterby, schoolHealth), 0) << "not linked there";

    // Only the system administrator has an admin level, 2; both clinicians log in with 0.
    EXPECT_EQ(LoginAdminLevel("admin", "demo-pw"), 2);
    EXPECT_EQ(LoginAdminLevel("anna", "demo-pw"), 0);
    EXPECT_EQ(LoginAdminLevel("mads", "demo-pw"), 0);
}

// The two runs use different passwords, so the logins at the end show which of them was stored.
TEST_P(DemoDataTest, ASecondRunAddsNothingAndKeepsThePasswords)
{
    InitDemo(Db(), {"first-pw"});
    const DemoResult second = InitDemo(Db(), {"second-pw"});
    EXPECT_TRUE(second.createdAccounts.isEmpty());
    EXPECT_EQ(second.createdRows, 0);
    ExpectDemoCounts();
    EXPECT_EQ(LoginAdminLevel("anna", "first-pw"), 0);
    // The new password must be refused: a second run that reset it would still report no created
    // rows if it only updated.
    EXPECT_THROW(LoginAdminLevel("anna", "second-pw"), EOleException);
}

TEST_P(DemoDataTest, WithoutAPasswordEachUserGetsARandomOneThatLogsIn)
{
    // Empty options leave the password empty, which asks for random ones.
    const DemoResult result = InitDemo(Db(), {});
    // Without this stop, an empty account list would pass the loop below without checking
    // anything.
    ASSERT_EQ(result.createdAccounts.size(), 3);
    QSet<QString> passwords;
    for (const DemoAccount& account : result.createdAccounts) {
        EXPECT_GE(account.password.size(), 12) << account.loginName.toStdString();
        passwords.insert(account.password);
        EXPECT_NO_THROW(LoginAdminLevel(account.loginName, account.password)) << account.loginName.toStdString();
    }
    // A set drops duplicates, so size 3 means that no two users share a password.
    EXPECT_EQ(passwords.size(), 3);
}

// Puts a unit, a user, a journal type and an access link in place first, with values that differ
// from the demo's where that can be seen: password "own-pw" and level 1 instead of 3.
TEST_P(DemoDataTest, WhatExistsAlreadyIsLeftAsItIs)
{
    test::CoreRows rows(Db());
    const int norrby = rows.AddUnit(QString::fromUtf8("Vårdcentralen Norrby"));
    rows.AddUser({"anna", "own-pw"});
    const int primaryCare = rows.AddJournalType("Primary care");
    rows.SetAccess(norrby, primaryCare, 1);

    const DemoResult result = InitDemo(Db(), {"demo-pw"});
    QStringList logins;
    for (const DemoAccount& account : result.createdAccounts)
        logins.append(account.loginName);
    // anna is absent because her user was there already; her password is not the demo's to report.
    EXPECT_EQ(logins, (QStringList{"admin", "mads"}));
    EXPECT_EQ(rows.Count("units"), 3);
    EXPECT_EQ(rows.Count("users"), 3);
    EXPECT_EQ(rows.Count("journal_types"), 5);
    // The link made above is one of the eight, so the demo added seven and no second one for the
    // same pair.
    EXPECT_EQ(rows.Count("journal_type_access"), 8);
    EXPECT_EQ(UnitId(QString::fromUtf8("Vårdcentralen Norrby")), norrby);
    // Still the level set above; on an empty database the demo gives this pair 3.
    EXPECT_EQ(JournalTypeAccessLevel(Db(), norrby, primaryCare), 1);
    EXPECT_EQ(LoginAdminLevel("anna", "own-pw"), 0);
}

// On PostgreSQL the tests' tables live in a schema of their own, which the connection searches.
TEST_P(DemoDataTest, TheWriterFindsTheTablesOfTheConnectionsSchemaOnly)
{
    DemoWriter writer(Db());
    EXPECT_TRUE(writer.HasTable(QStringLiteral("units")));
    EXPECT_FALSE(writer.HasTable(QStringLiteral("no_such_table")));
    // A name that is only the beginning of "units" must not match.
    EXPECT_FALSE(writer.HasTable(QStringLiteral("unit"))) << "the whole name";
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
