/*
 * Takes a freshly filled demo database back to an earlier state by hand, then checks that running
 * the migrations again repairs it. SetUp adds mail links under the former module id, removes the
 * demo note from the casebook types and deletes the record of the migration under test. The test
 * then counts the migrations run and reads the links and types back.
 */
#include "DemoData.h"
#include "DemoNoteModule.h"
#include "ServerAssembly.h"
#include "ServerTestDatabase.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The demo installation as a database from before the demo note had a module id of its own
// keeps it: a mail links a demo note and another module's row under the test bench's id, and
// no casebook type lists the demo note.
class DemoNoteModuleIdTest : public test::BackendTest {
protected:
    QList<Migration> Migrations() const override { return ServerMigrations(); }

    void SetUp() override
    {
        BackendTest::SetUp();
        // A skip in the base class only returns from its own SetUp, so this one has to stop as
        // well before it touches the database.
        if (IsSkipped())
            return;
        InitServerDemo(Db(), DemoOptions{QStringLiteral("pw")});
        m_note = Scalar("SELECT MIN(data_row_id) FROM data_rows WHERE module_table = 'demo_note_rows'").toInt();
        m_otherRow = Scalar("SELECT MIN(data_row_id) FROM data_rows WHERE module_table <> 'demo_note_rows'").toInt();
        const int mail = Scalar("SELECT MIN(mail_id) FROM mail_links").toInt();
        ASSERT_GT(m_note, 0);
        ASSERT_GT(m_otherRow, 0);
        ASSERT_GT(mail, 0) << "the demo mail has a link";
        // The test's links start at 1000 to stand apart from the demo's: the demo note's gets
        // 1000, the other row's 1001. LinkModule finds them by that bound.
        int sortOrder = 1000;
        for (const int dataRowId : {m_note, m_otherRow})
            Exec(QStringLiteral("INSERT INTO mail_links (mail_id, sort_order, journal_type_id, data_row_id, module_id) "
                                "SELECT mail_id, %1, journal_type_id, %2, %3 FROM mail_links WHERE mail_id = %4 "
                                "AND sort_order = (SELECT MIN(sort_order) FROM mail_links WHERE mail_id = %4)")
                     .arg(sortOrder++)
                     .arg(dataRowId)
                     .arg(kFormerDemoNoteModuleID)
                     .arg(mail));
        Exec(QStringLiteral("DELETE FROM journal_type_modules WHERE module_id = %1").arg(kDemoNoteModuleID));
        // Without its record the migration counts as not yet run, so the next RunMigrations runs
        // it again.
        Exec(QStringLiteral("DELETE FROM schema_migrations WHERE area = 'demonote_module_id'"));
    }

    QVariant Scalar(const QString& sql) { return SqlQuery(Db(), sql).ExecScalar(); }
    void Exec(const QString& sql) { SqlQuery(Db(), sql).Exec(); }
    int LinkModule(int dataRowId)
    {
        return Scalar(QStringLiteral("SELECT module_id FROM mail_links WHERE sort_order >= 1000 AND data_row_id = %1")
                          .arg(dataRowId))
            .toInt();
    }
    // Counts the types that do not list the demo note; 0 means that every type lists it.
    int CasebookTypesWithoutTheDemoNote()
    {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM journal_types WHERE journal_type_id NOT IN "
                                     "(SELECT journal_type_id FROM journal_type_modules WHERE module_id = %1)")
                          .arg(kDemoNoteModuleID))
            .toInt();
    }

    int m_note = 0;
    int m_otherRow = 0;
};

TEST_P(DemoNoteModuleIdTest, LinksToDemoNotesAndEveryCasebookTypeTakeTheDemoNotesOwnId)
{
    // Shows that SetUp did remove the entries; otherwise the check for 0 below would prove
    // nothing.
    ASSERT_GT(CasebookTypesWithoutTheDemoNote(), 0);
    // Only the area whose record was deleted is due, hence exactly one migration.
    EXPECT_EQ(RunMigrations(Db(), ServerMigrations()), 1);
    EXPECT_EQ(LinkModule(m_note), kDemoNoteModuleID);
    EXPECT_EQ(LinkModule(m_otherRow), kFormerDemoNoteModuleID) << "a row of another module keeps its link";
    EXPECT_EQ(CasebookTypesWithoutTheDemoNote(), 0);
    // The migration has recorded itself again, so another run finds nothing to do.
    EXPECT_EQ(RunMigrations(Db(), ServerMigrations()), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoNoteModuleIdTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
