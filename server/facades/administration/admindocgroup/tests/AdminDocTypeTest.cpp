/*
 * Tests saving, reading and deleting document templates through FacadeProxy, once for each
 * backend. Most tests create templates with the fixture's Save, which follows the client's path of
 * an empty set, an appended row and a delta, and then check the stored fields, error codes,
 * remaining rows or admin events. A derived fixture inserts a template into an older schema, runs
 * the remaining migrations and checks that its data survived. Where groups are needed they are
 * written with SQL, because the group facade is not registered here.
 */
#include "AddressSchema.h"
#include "AdminDocGroupOperations.h"
#include "AdminDocTypeFacade.h"
#include "AdminEvents.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DocumentSchema.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "Migrations.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using test::CoreRows;
using test::FacadeErrorCodeOf;
namespace doctypes = AdminDocTypeFacade;

// Offers a user without administrator rights, a system administrator and one casebook type. No
// template exists until a test saves one, so the tests can count the rows of the table exactly.
class AdminDocTypeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The template migrations follow those of the document area, whose table they alter.
        return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations() +
               DocumentMigrations() + AdminDocTypeMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminDocTypeFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // The base SetUp may have skipped the test, and its return does not end this function.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        const int norrby = rows.AddUnit("Norrby");
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), norrby)};
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), norrby, kSystemAdminLevel)};
        m_primary = rows.AddJournalType("Primary care");
    }

    // A new template of primary care with the direction and answer kind given.
    int Save(const QString& name, const QString& direction, const QString& type, int journalTypeId = 0)
    {
        // NewDocType answers with no rows, only the fields, so the appended row is the sole change
        // in the delta and the id returned is its own. A journalTypeId of 0 stands for primary
        // care.
        FacadeDataSet row = FacadeProxy::Call(m_eva, doctypes::NewDocType);
        row->Append();
        row->FieldByName("JournalTypeID").SetAsInteger(journalTypeId ? journalTypeId : m_primary);
        row->FieldByName("Name").SetAsString(name);
        row->FieldByName("Direction").SetAsString(direction);
        row->FieldByName("Type").SetAsString(type);
        row->Post();
        return FacadeProxy::Call(m_eva, doctypes::UpdateDocTypes, FacadeDelta(*row));
    }

    FacadeSession m_anna;
    FacadeSession m_eva;
    int m_primary = 0;
};

// Follows one template through a save, two edits and a deletion, fetching it again after each edit
// so that stored values are compared and not local ones.
TEST_P(AdminDocTypeTest, ATemplateKeepsEveryFieldTheDialogWritesAndClearsTheOptionalOnes)
{
    const int letter = Save("Letter", "O", " ");
    FacadeDataSet row = FacadeProxy::Call(m_eva, doctypes::GetDocType, letter);
    ASSERT_EQ(row->RecordCount(), 1);
    EXPECT_EQ(row->FieldByName("Type").AsString(), " ") << "no answer kind is one space";
    // Save never sets InputType, so the 0 is a default and not a value from the client.
    EXPECT_EQ(row->FieldByName("InputType").AsInteger(), 0);
    row->Edit();
    row->FieldByName("SignWanted").SetAsBoolean(true);
    row->FieldByName("DoneBefore").SetAsInteger(14);
    row->FieldByName("DocName").SetAsString("Letter to patient");
    row->FieldByName("InputType").SetAsInteger(2);
    row->Post();
    // For an edited row the update returns the id the row already had.
    EXPECT_EQ(FacadeProxy::Call(m_eva, doctypes::UpdateDocTypes, FacadeDelta(*row)), letter);
    row = FacadeProxy::Call(m_eva, doctypes::GetDocType, letter);
    EXPECT_TRUE(row->FieldByName("SignWanted").AsBoolean());
    EXPECT_EQ(row->FieldByName("DoneBefore").AsInteger(), 14);
    EXPECT_EQ(row->FieldByName("InputType").AsInteger(), 2);

    row->Edit();
    // The two fields are cleared alike but stored differently: DoneBefore has no default and
    // becomes null, while DocName falls back to an empty string.
    row->FieldByName("DoneBefore").Clear();
    row->FieldByName("DocName").Clear();
    row->Post();
    FacadeProxy::Call(m_eva, doctypes::UpdateDocTypes, FacadeDelta(*row));
    row = FacadeProxy::Call(m_eva, doctypes::GetDocType, letter);
    EXPECT_TRUE(row->FieldByName("DoneBefore").IsNull());
    EXPECT_EQ(row->FieldByName("DocName").AsString(), "");

    row->Delete();
    // The delta holds a deletion alone, so there is no saved row and the id returned is 0.
    EXPECT_EQ(FacadeProxy::Call(m_eva, doctypes::UpdateDocTypes, FacadeDelta(*row)), 0);
    EXPECT_EQ(CoreRows(Db()).Count("document_types"), 0);
    QStringList events;
    for (const AdminEvent& event :
         AdminEventsBetween(Db(), QDateTime::fromMSecsSinceEpoch(0), QDateTime::currentDateTimeUtc().addDays(1)))
        events << event.eventCode + '|' + event.eventAction + '|' + event.name1;
    // One event per update, in the order of the calls. The deleted template is still named, since
    // its name is read from the row's original values.
    EXPECT_EQ(events, (QStringList{"DTpl|I|Letter", "DTpl|M|Letter", "DTpl|M|Letter", "DTpl|D|Letter"}));
}

// A deleted template leaves its groups, which stay with their other templates.
TEST_P(AdminDocTypeTest, ADeletedTemplateLeavesEveryGroupItStoodIn)
{
    const int letter = Save("Letter", "O", " ");
    const int note = Save("Note", "I", " ");
    const int school = CoreRows(Db()).AddJournalType("School health");
    // One group in each of two casebook types, so the deletion has to reach beyond the template's
    // own type.
    QList<int> groups;
    for (const int type : {m_primary, school})
        groups << SqlQuery(Db(), QStringLiteral("INSERT INTO document_groups (journal_type_id, name) VALUES (?, 'Letters') "
                                                "RETURNING doc_group_id"))
                      .Bind(0, type)
                      .ExecScalar()
                      .toInt();
    // "Letter" stands in both groups and "Note" in the second only, which leaves exactly one pair
    // once "Letter" is gone.
    for (const auto& [group, docType] : {std::pair{groups[0], letter}, {groups[1], letter}, {groups[1], note}})
        SqlQuery(Db(), QStringLiteral("INSERT INTO document_group_types (doc_group_id, doc_type_id) VALUES (?, ?)"))
            .Bind(0, group)
            .Bind(1, docType)
            .Exec();

    FacadeDataSet row = FacadeProxy::Call(m_eva, doctypes::GetDocType, letter);
    row->Delete();
    FacadeProxy::Call(m_eva, doctypes::UpdateDocTypes, FacadeDelta(*row));
    // Puts the count and the lowest template id into one string. If "Letter" is 1 and "Note" is 2,
    // the right result is "1:2"; a pair of "Letter" left behind would give "2:1".
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) || ':' || MIN(doc_type_id) FROM document_group_types"))
                  .ExecScalar()
                  .toString(),
              QStringLiteral("1:%1").arg(note));
    // The first group is now empty, and it must remain all the same.
    EXPECT_EQ(CoreRows(Db()).Count("document_groups"), 2);
}

TEST_P(AdminDocTypeTest, UnknownCodesAndCasebookTypesAreRefused)
{
    // Each case has one wrong value and is otherwise valid, so the code can come from that value
    // alone. The last uses a casebook type id 100 above the only one there is.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"a direction", [&] { Save("Stray", "X", " "); }, doctypes::kDocTypeInvalidCode},
        {"an answer kind", [&] { Save("Stray", "I", "Q"); }, doctypes::kDocTypeInvalidCode},
        {"a casebook type", [&] { Save("Stray", "I", "C", m_primary + 100); }, 1035},
    };
    for (const auto& refused : cases)
        EXPECT_EQ(FacadeErrorCodeOf(refused.call), refused.code) << refused.what;
    // None of the refused rows may have reached the table.
    EXPECT_EQ(CoreRows(Db()).Count("document_types"), 0);
}

TEST_P(AdminDocTypeTest, EveryOperationNeedsAnAdministrator)
{
    const int letter = Save("Letter", "O", " ");
    FacadeDataSet row = FacadeProxy::Call(m_eva, doctypes::GetDocType, letter);
    // Deletes in the local set alone, so that the update below carries a real change when it is
    // refused.
    row->Delete();
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_anna, doctypes::GetDocTypes); },
        [&] { FacadeProxy::Call(m_anna, doctypes::GetDocType, letter); },
        [&] { FacadeProxy::Call(m_anna, doctypes::NewDocType); },
        [&] { FacadeProxy::Call(m_anna, doctypes::UpdateDocTypes, FacadeDelta(*row)); },
        [&] { FacadeProxy::Call(m_anna, doctypes::GetDocForms); },
        [&] { FacadeProxy::Call(m_anna, doctypes::GetDocHeadings); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
    // The template is still there, so the refused update did not delete it.
    EXPECT_EQ(CoreRows(Db()).Count("document_types"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminDocTypeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// A database whose templates all belonged to a casebook type, brought up to date: primary care
// had "Former letter".
class AdminDocTypeOfNoTypeTest : public AdminDocTypeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // Asks the base for the full list and drops the template steps after version 1. The
        // document area stays complete here, unlike in the fixture for the group pairs.
        QList<Migration> first = AdminDocTypeTest::Migrations();
        first.removeIf([](const Migration& step) { return step.area == QLatin1String("admindoctype") && step.version > 1; });
        return first;
    }

    void SetUp() override
    {
        AdminDocTypeTest::SetUp();
        if (IsSkipped())
            return;
        // Written with SQL on the older schema. Direction and sign_wanted get values other than
        // their defaults, so a column lost or mixed up while the table is rebuilt would show in
        // the test.
        m_former = SqlQuery(Db(), QStringLiteral("INSERT INTO document_types (journal_type_id, name, direction, sign_wanted) "
                                                 "VALUES (?, 'Former letter', 'O', ?) RETURNING doc_type_id"))
                       .Bind(0, m_primary)
                       .Bind(1, true)
                       .ExecScalar()
                       .toInt();
        // Runs the steps that were held back, now that a row exists for them to carry over. The
        // qualified call is needed, as the override would return the shortened list.
        RunMigrations(Db(), AdminDocTypeTest::Migrations());
    }

    int m_former = 0;
};

// Checks both sides of the change: the older template keeps its casebook type and values, and a
// new one can be saved without a type.
TEST_P(AdminDocTypeOfNoTypeTest, ATemplateNeedsNoCasebookTypeAndAFormerOneKeepsItsOwn)
{
    FacadeDataSet former = FacadeProxy::Call(m_eva, doctypes::GetDocType, m_former);
    ASSERT_EQ(former->RecordCount(), 1);
    EXPECT_EQ(former->FieldByName("JournalTypeID").AsInteger(), m_primary);
    EXPECT_EQ(former->FieldByName("Direction").AsString(), "O");
    EXPECT_TRUE(former->FieldByName("SignWanted").AsBoolean());

    // Does not use Save, which always fills in a casebook type. Here JournalTypeID is never set
    // and must reach the table as null.
    FacadeDataSet row = FacadeProxy::Call(m_eva, doctypes::NewDocType);
    row->Append();
    row->FieldByName("Name").SetAsString("Lab answer");
    row->FieldByName("Direction").SetAsString("I");
    row->FieldByName("Type").SetAsString(" ");
    row->Post();
    const int made = FacadeProxy::Call(m_eva, doctypes::UpdateDocTypes, FacadeDelta(*row));
    // The ids must go on from the copied ones, not start over after the rebuild.
    EXPECT_GT(made, m_former);
    EXPECT_TRUE(FacadeProxy::Call(m_eva, doctypes::GetDocType, made)->FieldByName("JournalTypeID").IsNull());
    // Lifting the NOT NULL must not lift the reference: null is allowed, but an id that no
    // casebook type has is still refused.
    EXPECT_ANY_THROW(SqlQuery(Db(), QStringLiteral("INSERT INTO document_types (journal_type_id, name) VALUES (?, 'x')"))
                         .Bind(0, m_primary + 100)
                         .Exec())
        << "the rebuilt table still checks its casebook type";
}

// The rebuild happens on SQLite alone, so running on each backend checks it alongside the change
// in place on PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Backends, AdminDocTypeOfNoTypeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
