/*
 * Drives the document group operations from the client's side: calls go through FacadeProxy with a
 * session, so registration, caller rights, SQL and admin events are tested together on each
 * backend. SetUp puts users, casebook types and templates straight into the database, while groups
 * are made through the facade by NewGroup. Eva is a system administrator and does the permitted
 * work, Anna has no administrator level and is refused. Refusals are compared by error code, and
 * the tests then read back what is stored.
 */
#include "AddressSchema.h"
#include "AdminDocGroupFacade.h"
#include "AdminDocGroupOperations.h"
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
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using test::CoreRows;
using test::FacadeErrorCodeOf;
namespace facade = AdminDocGroupFacade;

// Keeps the order of the rows, so comparing the list also checks the sorting. The cursor is left
// at the end of the set.
QStringList Names(const FacadeDataSet& rows)
{
    QStringList names;
    for (rows->First(); !rows->Eof(); rows->Next())
        names << rows->FieldByName("Name").AsString();
    return names;
}

// Primary care has the templates "Referral" and "Letter", school health "Report".
class AdminDocGroupTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations() +
               DocumentMigrations() + AdminDocTypeMigrations();
    }
    // Only the facade under test is registered, so users, sessions and templates have to come from
    // the database helpers.
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminDocGroupFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base class ends only its own SetUp, so this one must stop by itself before
        // it uses the database.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_norrby = rows.AddUnit("Norrby");
        // No level is given here, in contrast to Eva below, which makes Anna the ordinary user of
        // the rights test.
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), m_norrby)};
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), m_norrby, kSystemAdminLevel)};
        m_primary = rows.AddJournalType("Primary care");
        m_school = rows.AddJournalType("School health");
        m_referral = AddDocType(m_primary, "Referral");
        m_letter = AddDocType(m_primary, "Letter");
        m_report = AddDocType(m_school, "Report");
    }

    // Written by SQL, as the facade under test can group templates but not create them.
    int AddDocType(int journalTypeId, const QString& name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO document_types (journal_type_id, name) VALUES (?, ?) "
                                             "RETURNING doc_type_id"))
            .Bind(0, journalTypeId)
            .Bind(1, name)
            .ExecScalar()
            .toInt();
    }

    // The new group's id.
    int NewGroup(int journalTypeId, const QString& name)
    {
        // Goes the client's way: fetch the groups, append a row, send the delta. The fetch is
        // needed even when the type has no groups, because it brings the fields to fill in.
        FacadeDataSet groups = FacadeProxy::Call(m_eva, facade::GetDocGroups, journalTypeId);
        groups->Append();
        // The type must stand in the row itself: the update reads it there and knows nothing of
        // the type the groups were fetched for.
        groups->FieldByName("JournalTypeID").SetAsInteger(journalTypeId);
        groups->FieldByName("Name").SetAsString(name);
        groups->Post();
        FacadeProxy::Call(m_eva, facade::UpdateDocGroups, FacadeDelta(*groups));
        // The update returns no id, so the highest one is taken for the new group; this holds
        // while groups are added one at a time.
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(doc_group_id) FROM document_groups")).ExecScalar().toInt();
    }

    int m_norrby = 0;
    FacadeSession m_anna;
    FacadeSession m_eva;
    int m_primary = 0;
    int m_school = 0;
    int m_referral = 0;
    int m_letter = 0;
    int m_report = 0;
};

TEST_P(AdminDocGroupTest, AGroupIsCreatedRenamedAndDeletedWhileItsTemplatesStay)
{
    const int outgoing = NewGroup(m_primary, "Outgoing");
    // An empty name is accepted. With equal sort_order the name decides, so this group comes
    // before "Outgoing" below.
    NewGroup(m_primary, "");
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, facade::GetDocGroups, m_primary)), (QStringList{"", "Outgoing"}));
    FacadeProxy::Call(m_eva, facade::AddGroupDocType, outgoing, m_referral);
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, facade::GetGroupDocTypes, outgoing)), QStringList{"Referral"});

    FacadeDataSet groups = FacadeProxy::Call(m_eva, facade::GetDocGroups, m_primary);
    ASSERT_TRUE(groups->Locate("DocGroupID", outgoing));
    groups->Edit();
    groups->FieldByName("Name").SetAsString("Sent");
    groups->Post();
    FacadeProxy::Call(m_eva, facade::UpdateDocGroups, FacadeDelta(*groups));
    // Fetched anew so that the delta carries the deletion alone and the row's original name is
    // "Sent".
    groups = FacadeProxy::Call(m_eva, facade::GetDocGroups, m_primary);
    ASSERT_TRUE(groups->Locate("DocGroupID", outgoing));
    groups->Delete();
    FacadeProxy::Call(m_eva, facade::UpdateDocGroups, FacadeDelta(*groups));

    // Only the located group is gone, and the template it held is still listed with the others.
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, facade::GetDocGroups, m_primary)), QStringList{""});
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, facade::GetDocTypes)), (QStringList{"Letter", "Referral", "Report"}));
    QStringList events;
    // The span from the epoch to tomorrow takes in every event of the test, whatever the clock
    // says.
    for (const AdminEvent& event :
         AdminEventsBetween(Db(), QDateTime::fromMSecsSinceEpoch(0), QDateTime::currentDateTimeUtc().addDays(1)))
        events << QStringList{event.eventCode, event.eventAction, event.name1, event.name2}.join(QLatin1Char('|'));
    // Code, action and two names in the order of the calls; the group without a name leaves "||".
    // Freeing "Referral" by deleting its group records no "DGrT" event of its own, only the "DGrp"
    // deletion.
    EXPECT_EQ(events, (QStringList{"DGrp|I|Outgoing|Primary care", "DGrp|I||Primary care", "DGrT|I|Outgoing|Referral",
                                   "DGrp|M|Sent|Primary care", "DGrp|D|Sent|Primary care"}));
}

TEST_P(AdminDocGroupTest, ATemplateStandsInOneGroupOfItsOwnCasebookType)
{
    const int outgoing = NewGroup(m_primary, "Outgoing");
    const int incoming = NewGroup(m_primary, "Incoming");
    FacadeProxy::Call(m_eva, facade::AddGroupDocType, outgoing, m_letter);
    // Each case breaks one rule only, so the code tells which check refused it. The ids with 100
    // added lie beyond the few rows the test makes. The last case is refused by the casebook type
    // lookup of the update, not by a group check.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"another type's template", [&] { FacadeProxy::Call(m_eva, facade::AddGroupDocType, outgoing, m_report); },
         facade::kDocTypeUnknownCode},
        {"a template in another group", [&] { FacadeProxy::Call(m_eva, facade::AddGroupDocType, incoming, m_letter); },
         facade::kDocTypeGroupedCode},
        {"an unknown group", [&] { FacadeProxy::Call(m_eva, facade::AddGroupDocType, incoming + 100, m_referral); },
         facade::kGroupUnknownCode},
        {"a group of an unknown type", [&] { NewGroup(m_school + 100, "Stray"); }, 1035},
    };
    for (const auto& refused : cases)
        EXPECT_EQ(FacadeErrorCodeOf(refused.call), refused.code) << refused.what;

    // Neither an error nor a change: the letter is in "Outgoing", so taking it out of "Incoming"
    // finds nothing.
    FacadeProxy::Call(m_eva, facade::RemoveGroupDocType, incoming, m_letter);
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, facade::GetGroupDocTypes, outgoing)), QStringList{"Letter"})
        << "removed from a group it is not in";
    // Moving a template takes two steps, as adding is refused for as long as it has a group.
    FacadeProxy::Call(m_eva, facade::RemoveGroupDocType, outgoing, m_letter);
    FacadeProxy::Call(m_eva, facade::AddGroupDocType, incoming, m_letter);
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, facade::GetGroupDocTypes, incoming)), QStringList{"Letter"});
    EXPECT_TRUE(FacadeProxy::Call(m_eva, facade::GetGroupDocTypes, outgoing)->IsEmpty());
}

// A template of no casebook type joins a group of any type and becomes the type's; leaving the
// group it stays the type's.
TEST_P(AdminDocGroupTest, ATemplateOfNoTypeJoinsAGroupAndBecomesItsTypes)
{
    // Leaves journal_type_id null, which is what lets the template join a group of any casebook
    // type.
    const int lab = SqlQuery(Db(), QStringLiteral("INSERT INTO document_types (name) VALUES ('Lab answer') RETURNING doc_type_id"))
                        .ExecScalar()
                        .toInt();
    const int school = NewGroup(m_school, "Answers");
    FacadeProxy::Call(m_eva, facade::AddGroupDocType, school, lab);
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, facade::GetGroupDocTypes, school)), QStringList{"Lab answer"});
    // Reads the column directly, as the type is what joining changes behind the caller's back.
    const auto typeOf = [this](int docTypeId) {
        return SqlQuery(Db(), QStringLiteral("SELECT journal_type_id FROM document_types WHERE doc_type_id = ?"))
            .Bind(0, docTypeId)
            .ExecScalar()
            .toInt();
    };
    EXPECT_EQ(typeOf(lab), m_school);
    FacadeProxy::Call(m_eva, facade::RemoveGroupDocType, school, lab);
    EXPECT_EQ(typeOf(lab), m_school);
    // Eva may create the new primary care group, so the expected code can only come from adding
    // the template, which by now belongs to school health.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::AddGroupDocType, NewGroup(m_primary, "Other"), lab); }),
              AdminDocGroupFacade::kDocTypeUnknownCode)
        << "now a template of school health";
}

TEST_P(AdminDocGroupTest, EveryOperationNeedsAnAdministrator)
{
    const int outgoing = NewGroup(m_primary, "Outgoing");
    FacadeDataSet groups = FacadeProxy::Call(m_eva, facade::GetDocGroups, m_primary);
    // Deletes in the local copy, so the delta sent below would really remove the group if the call
    // were let through.
    groups->Delete();
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_anna, facade::GetDocGroups, m_primary); },
        [&] { FacadeProxy::Call(m_anna, facade::UpdateDocGroups, FacadeDelta(*groups)); },
        [&] { FacadeProxy::Call(m_anna, facade::GetDocTypes); },
        [&] { FacadeProxy::Call(m_anna, facade::AddGroupDocType, outgoing, m_letter); },
        [&] { FacadeProxy::Call(m_anna, facade::RemoveGroupDocType, outgoing, m_letter); },
        [&] { FacadeProxy::Call(m_anna, facade::GetGroupDocTypes, outgoing); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
    // Checks the stored state too, since an error code alone would not show that nothing was
    // written.
    EXPECT_EQ(CoreRows(Db()).Count("document_groups"), 1);
    EXPECT_TRUE(FacadeProxy::Call(m_eva, facade::GetGroupDocTypes, outgoing)->IsEmpty());
}

// The groups are every unit's: a unit's administrator reads them and changes none.
TEST_P(AdminDocGroupTest, AUnitAdministratorReadsTheGroupsAndChangesNone)
{
    const int outgoing = NewGroup(m_primary, "Outgoing");
    // With the letter in the group, a removal let through by mistake would show in the count at
    // the end.
    FacadeProxy::Call(m_eva, facade::AddGroupDocType, outgoing, m_letter);
    const FacadeSession unitAdmin{kEmbeddedServerName,
                                  OpenSession(CoreRows(Db()).AddUser({"ulla", "pw"}), m_norrby, kUnitAdminLevel)};
    FacadeDataSet groups = FacadeProxy::Call(unitAdmin, facade::GetDocGroups, m_primary);
    // Reading succeeds with the same session whose changes are refused below.
    EXPECT_EQ(Names(groups), QStringList{"Outgoing"});
    groups->Delete();
    const std::function<void()> changes[] = {
        [&] { FacadeProxy::Call(unitAdmin, facade::UpdateDocGroups, FacadeDelta(*groups)); },
        [&] { FacadeProxy::Call(unitAdmin, facade::AddGroupDocType, outgoing, m_referral); },
        [&] { FacadeProxy::Call(unitAdmin, facade::RemoveGroupDocType, outgoing, m_letter); },
    };
    for (const auto& change : changes)
        EXPECT_EQ(FacadeErrorCodeOf(change), kAdminRightsRequiredCode);
    EXPECT_EQ(CoreRows(Db()).Count("document_groups"), 1);
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetGroupDocTypes, outgoing)->RecordCount(), 1);
}

// The TEST_P bodies run only through this line, once for each backend, with the backend in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Backends, AdminDocGroupTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
