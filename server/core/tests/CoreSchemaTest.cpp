/*
 * Checks that bringing an older database up to date keeps the access levels already in it. The
 * fixture stops the core schema at its fourth step, the test makes the tables under another area
 * and fills them, and then the full list of core migrations runs over them. The fifth step thus
 * meets tables that already exist and has to leave their rows alone.
 */
#include "CoreSchema.h"
#include "ServerTestData.h"
#include "ServerTestDatabase.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A database made before the core kept the access levels: the core's first four steps, then the
// tables as the area "adminaccesslevel" made them, with a level in use.
class OlderCoreSchemaTest : public test::BackendTest {
protected:
    // The base fixture builds the database from this list; mid(0, 4) takes steps 1 to 4 and leaves
    // the fifth pending.
    QList<Migration> Migrations() const override { return CoreMigrations().mid(0, 4); }
};

TEST_P(OlderCoreSchemaTest, TheAccessLevelsOfAnOlderDatabaseAreKept)
{
    // Recorded under its own area with version 1, so it does not count towards the version of the
    // core.
    RunMigrations(Db(), {{QStringLiteral("adminaccesslevel"),
                          1,
                          QStringLiteral("access levels"),
                          {QStringLiteral("CREATE TABLE access_levels (access_level_id {id}, name VARCHAR(50) NOT NULL)"),
                           QStringLiteral("CREATE TABLE access_level_users (access_level_id INTEGER NOT NULL, "
                                          "user_id INTEGER NOT NULL, PRIMARY KEY (access_level_id, user_id))"),
                           QStringLiteral("CREATE TABLE access_level_journal_types (access_level_id INTEGER NOT NULL, "
                                          "journal_type_id INTEGER NOT NULL, access_type SMALLINT NOT NULL, "
                                          "PRIMARY KEY (access_level_id, journal_type_id))")},
                          {}}});
    test::CoreRows rows(Db());
    const int user = rows.AddUser({"anna", "pw"});
    // Puts a row into each of the three tables, which the counts at the end rely on.
    const int level = rows.AddAccessLevel(QStringLiteral("Nurses"), rows.AddJournalType(QStringLiteral("Primary care")), 2, user);

    // Of the five core steps four are already applied, so one runs and the version becomes 5. A
    // further core step changes both numbers.
    EXPECT_EQ(RunMigrations(Db(), CoreMigrations()), 1);
    EXPECT_EQ(AppliedSchemaVersion(Db(), QString(kCoreSchemaArea)), 5);
    // Looked up by the id given before the migration, so a level added anew under another id would
    // not pass.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT name FROM access_levels WHERE access_level_id = :level"))
                  .Bind(QStringLiteral("level"), level)
                  .ExecScalar()
                  .toString(),
              QStringLiteral("Nurses"));
    EXPECT_EQ(rows.Count(QStringLiteral("access_level_users")), 1);
    EXPECT_EQ(rows.Count(QStringLiteral("access_level_journal_types")), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, OlderCoreSchemaTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
