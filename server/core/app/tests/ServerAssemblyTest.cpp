/*
 * Tests the server as a workstation embeds it, over an SQLite file in a temporary directory, and
 * the list of migrations that builds a server's schema. The fixture tests open the file with
 * OpenEmbeddedServer, make a client's calls through an in-process channel, and look into the same
 * file over a second connection where the stored rows matter. The last test opens no database: it
 * reads the text of the migrations in order and follows which tables exist at each statement.
 */
#include "Database.h"
#include "Error.h"
#include "FacadeConnections.h"
#include "FacadeWire.h"
#include "QtPrinters.h"
#include "ServerAssembly.h"
#include "ServerVersion.h"
#include "SqlQuery.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The last argument is the first two parts of the server's version: a version 4.2.1 would log in
// as 4.2, and the tests go on working when the version is raised.
QCborArray LoginArgs(const QString& user, const QString& password)
{
    return {user, password, "QorClient", ServerVersion().section('.', 0, 1)};
}

int UserCount(const QString& path)
{
    Database database(QStringLiteral("sqlite:") + path);
    return SqlQuery(database, "SELECT COUNT(*) FROM users").ExecScalar().toInt();
}

class EmbeddedServerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The factory and QOR_HOME belong to the whole process and would reach the next test, so
        // they are reset after each one, also after one that failed.
        SetEmbeddedEndpointFactory(nullptr);
        qunsetenv("QOR_HOME");
    }

    // Must be declared before m_path, whose initializer uses it; members are initialized in the
    // order of declaration. The directory and the database in it are removed with the fixture.
    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath("workstation.db");
};

TEST_F(EmbeddedServerTest, ANewFileGetsTheSchemaAndTheDemoUsersWithThePasswordGiven)
{
    ASSERT_FALSE(QFile::exists(m_path));
    InProcessFacadeChannel channel(OpenEmbeddedServer(m_path, "local-pw"));
    EXPECT_TRUE(QFile::exists(m_path));
    for (const char* user : {"admin", "anna", "mads"})
        EXPECT_EQ(channel.Call("SessionFacade", "Login", LoginArgs(user, "local-pw")).size(), 7) << user;
}

TEST_F(EmbeddedServerTest, OpeningAgainKeepsUsersAndTheirChangedPasswords)
{
    {
        InProcessFacadeChannel channel(OpenEmbeddedServer(m_path, "local-pw"));
        channel.Call("SessionFacade", "ChangePassword", {"anna", "local-pw", "anna-own"});
    }
    // The first channel has ended with its block, and the same demo password is passed again. An
    // opening that set up the demo users anew would put anna back to it, which the refused login
    // below rules out.
    InProcessFacadeChannel reopened(OpenEmbeddedServer(m_path, "local-pw"));
    EXPECT_EQ(reopened.Call("SessionFacade", "Login", LoginArgs("anna", "anna-own")).at(5), "anna");
    EXPECT_THROW(reopened.Call("SessionFacade", "Login", LoginArgs("anna", "local-pw")), EOleException);
    EXPECT_EQ(UserCount(m_path), 3);
}

TEST_F(EmbeddedServerTest, EveryCasebookTypeOfTheDemoOffersContactTypes)
{
    {
        InProcessFacadeChannel channel(OpenEmbeddedServer(m_path, "local-pw"));
    }
    Database database(QStringLiteral("sqlite:") + m_path);
    // The LEFT JOIN keeps a casebook type without contact types in the result with a count of 0,
    // where an inner join would drop it and hide the gap.
    SqlQuery types(database, "SELECT j.name, COUNT(c.term_id) FROM journal_types j "
                             "LEFT JOIN contact_types c ON c.journal_type_id = j.journal_type_id "
                             "GROUP BY j.journal_type_id, j.name");
    types.Exec();
    int casebookTypes = 0;
    while (types.Next()) {
        ++casebookTypes;
        EXPECT_EQ(types.Value(1).toInt(), 4) << types.Value(0).toString().toStdString();
    }
    // Without this an empty journal_types would pass, as the loop would check nothing.
    EXPECT_GE(casebookTypes, 3);
}

// Each console list of the organisation that only an administrator fills has demo rows to show.
TEST_F(EmbeddedServerTest, TheConsoleOrganisationListsOfTheDemoHaveRows)
{
    {
        InProcessFacadeChannel channel(OpenEmbeddedServer(m_path, "local-pw"));
    }
    Database database(QStringLiteral("sqlite:") + m_path);
    // Some conditions pick the rows that show a special case: a 'C' delegation without a start
    // date, a 'D' delegation with a true period (a NULL date fails the comparison), and a unit
    // other than the waiting list's own.
    const struct {
        const char* list;
        const char* count;
    } lists[] = {
        {"Shared modules", "SELECT COUNT(*) FROM shares"},
        {"Casebook types of a share", "SELECT COUNT(DISTINCT share_id) FROM share_journal_types"},
        {"Attestation settings, counter-signing",
         "SELECT COUNT(*) FROM sign_delegations WHERE delegate_type = 'C' AND from_date IS NULL"},
        {"Attestation settings, dated delegation",
         "SELECT COUNT(*) FROM sign_delegations WHERE delegate_type = 'D' AND from_date < to_date"},
        {"Access to Time Managers of an access level", "SELECT COUNT(*) FROM tm_access_units"},
        {"Access levels of a waiting list", "SELECT COUNT(*) FROM tm_wait_list_access_levels"},
        {"Further units of a waiting list",
         "SELECT COUNT(*) FROM tm_wait_list_units w JOIN tm_wait_lists l ON l.tm_wait_list_id = w.tm_wait_list_id "
         "WHERE l.unit_id <> w.unit_id"},
        {"Reports of an access level", "SELECT COUNT(*) FROM access_level_plugin_reports"},
        {"Contact data of a user", "SELECT COUNT(*) FROM user_properties WHERE email <> '' AND phone_number <> ''"},
    };
    for (const auto& list : lists)
        EXPECT_GT(SqlQuery(database, list.count).ExecScalar().toInt(), 0) << list.list;
}

TEST_F(EmbeddedServerTest, ADemoRunAddsNoDuplicateConsoleRows)
{
    {
        InProcessFacadeChannel channel(OpenEmbeddedServer(m_path, "local-pw"));
    }
    Database database(QStringLiteral("sqlite:") + m_path);
    const char* const counts[] = {"SELECT COUNT(*) FROM shares",
                                  "SELECT COUNT(*) FROM share_journal_types",
                                  "SELECT COUNT(*) FROM sign_delegations",
                                  "SELECT COUNT(*) FROM tm_access_units",
                                  "SELECT COUNT(*) FROM tm_wait_list_access_levels",
                                  "SELECT COUNT(*) FROM tm_wait_list_units",
                                  "SELECT COUNT(*) FROM access_level_plugin_reports",
                                  "SELECT COUNT(*) FROM user_properties"};
    QList<int> before;
    for (const char* count : counts)
        before << SqlQuery(database, count).ExecScalar().toInt();
    // Runs over demo rows that are already there. The counts must be equal, so rows that vanish
    // fail as well as rows that double.
    InitServerDemo(database, {QStringLiteral("local-pw")});
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(SqlQuery(database, counts[i]).ExecScalar().toInt(), before[i]) << counts[i];
}

TEST_F(EmbeddedServerTest, ADemoPasswordIsRequired)
{
    EXPECT_THROW(OpenEmbeddedServer(m_path, ""), Exception);
    EXPECT_FALSE(QFile::exists(m_path));
}

TEST_F(EmbeddedServerTest, ServesTheEmbeddedServerNamesOfTheClientChannels)
{
    const QString defaultPath = QDir(m_dir.path()).filePath("Kavlen/Qor/embedded.db");
    // Points the default path into the temporary directory before anything asks for it, so the
    // test keeps away from the real database of the user running it.
    qputenv("QOR_HOME", QFile::encodeName(m_dir.path()));
    EXPECT_EQ(QDir::cleanPath(DefaultEmbeddedDatabasePath()), defaultPath);
    SetEmbeddedEndpointFactory([](const QString& path) { return OpenEmbeddedServer(path, "local-pw"); });

    EXPECT_EQ(CreateFacadeChannel("embedded:" + m_path)->Call("SessionFacade", "Login", LoginArgs("mads", "local-pw")).at(5),
              "mads");
    EXPECT_EQ(CreateFacadeChannel("embedded")->Call("SessionFacade", "Login", LoginArgs("admin", "local-pw")).at(6), 2);
    EXPECT_TRUE(QFile::exists(defaultPath));
}

// The tables a migration's statements write to or refer to.
QStringList TablesUsed(const QString& statement)
{
    // The lookbehind leaves out the ON UPDATE of a foreign key, where the next word is an action
    // and no table. For an index the table after ON is captured: CREATE UNIQUE INDEX ix ON Users
    // gives "users".
    static const QRegularExpression used(
        QStringLiteral(
            R"((?:REFERENCES|ALTER TABLE|(?<!ON )UPDATE|INSERT INTO|DELETE FROM|CREATE (?:UNIQUE )?INDEX (?:IF NOT EXISTS )?\w+ ON)\s+(\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    for (const QRegularExpressionMatch& match : used.globalMatch(statement))
        tables << match.captured(1).toLower();
    return tables;
}

QStringList TablesCreated(const QString& statement)
{
    // RENAME TO counts as creating, for a table that is built under another name and then renamed.
    // The names are put in lower case, as in TablesUsed, so the two lists match however a
    // statement spells them.
    static const QRegularExpression created(QStringLiteral(R"((?:CREATE TABLE (?:IF NOT EXISTS )?|RENAME TO )(\w+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    for (const QRegularExpressionMatch& match : created.globalMatch(statement))
        tables << match.captured(1).toLower();
    return tables;
}

// The areas' migrations run in the order their folders are added: each once, the core's first, and
// each statement only on tables created before it (an area placed before the one it builds on
// fails here).
TEST(ServerMigrationsTest, EachRunsOnceAfterTheCoreAndAfterTheTablesItUses)
{
    const QList<Migration> migrations = ServerMigrations();
    ASSERT_FALSE(migrations.isEmpty());
    EXPECT_EQ(migrations.first().area, "core");
    QSet<QString> ids;
    QSet<QString> tables;
    bool pastCore = false;
    for (const Migration& migration : migrations) {
        const QString id = migration.area + QLatin1Char('/') + QString::number(migration.version);
        EXPECT_FALSE(ids.contains(id)) << id.toStdString() << " twice";
        ids.insert(id);
        // Stays true from the first migration of another area on: in the order core, notes, core
        // the third one fails.
        pastCore = pastCore || migration.area != "core";
        EXPECT_FALSE(pastCore && migration.area == "core") << id.toStdString() << " after another area's";
        for (const QString& statement : migration.statements) {
            // Created tables are entered first, so a table may refer to itself in its own CREATE
            // TABLE.
            for (const QString& table : TablesCreated(statement))
                tables.insert(table);
            for (const QString& table : TablesUsed(statement))
                EXPECT_TRUE(tables.contains(table)) << id.toStdString() << " uses " << table.toStdString() << " before it exists";
        }
    }
    // Shows that other areas were listed at all; with the core alone the order check could not
    // fail.
    EXPECT_TRUE(pastCore);
}

} // namespace
} // namespace qor
