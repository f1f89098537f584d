/*
 * Tests the template groups through FacadeProxy against a migrated database, once for each
 * backend. The base fixture creates the users, casebook types and templates, and the tests then
 * change groups as a system administrator and compare the names, error codes and admin events that
 * result. A second fixture starts from an older schema, where a template named its one group in a
 * column, and migrates it after adding data. Expected name lists are ordered, so they check the
 * sorting of the answers as well.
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
namespace docgroups = AdminDocGroupFacade;

// Keeps the order of the rows and moves the set's own cursor, despite the const reference, leaving
// it past the last row.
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
        // The template migrations come last because they alter document_types, a table of the
        // document area. The pairs fixture overrides this list, and SetUp of the base class then
        // builds the older schema.
        return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations() +
               DocumentMigrations() + AdminDocTypeMigrations();
    }
    // The template facade is not registered here, which is why AddDocType writes its rows with
    // SQL.
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminDocGroupFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp returns from that function only, so it is checked again here
        // before the database is used.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_norrby = rows.AddUnit("Norrby");
        // No level is given for anna, so she stands for a user without administrator rights; eva
        // is the system administrator who makes the permitted changes.
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), m_norrby)};
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), m_norrby, kSystemAdminLevel)};
        m_primary = rows.AddJournalType("Primary care");
        m_school = rows.AddJournalType("School health");
        m_referral = AddDocType(m_primary, "Referral");
        m_letter = AddDocType(m_primary, "Letter");
        m_report = AddDocType(m_school, "Report");
    }

    // Gives just the casebook type and the name; the other columns take the defaults of the table.
    // The pairs fixture calls this on the older schema too, where a casebook type was still
    // required.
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
        // The fetched set supplies the fields for the appended row, and FacadeDelta sends just the
        // change, so groups already in the set are not written again.
        FacadeDataSet groups = FacadeProxy::Call(m_eva, docgroups::GetDocGroups, journalTypeId);
        groups->Append();
        groups->FieldByName("JournalTypeID").SetAsInteger(journalTypeId);
        groups->FieldByName("Name").SetAsString(name);
        groups->Post();
        FacadeProxy::Call(m_eva, docgroups::UpdateDocGroups, FacadeDelta(*groups));
        // The newest group is taken to be the one with the highest id, which holds as long as ids
        // rise and nobody else adds groups. A refused update throws before this line, so the
        // refusal cases get no id of an older group.
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(doc_group_id) FROM document_groups")).ExecScalar().toInt();
    }

    // Kept as a member because a later test opens a session for another user at the same unit.
    int m_norrby = 0;
    FacadeSession m_anna;
    FacadeSession m_eva;
    int m_primary = 0;
    int m_school = 0;
    int m_referral = 0;
    int m_letter = 0;
    int m_report = 0;
};

// Takes one group through its whole life and reads the result both from the facade and from the
// admin events.
TEST_P(AdminDocGroupTest, AGroupIsCreatedRenamedAndDeletedWhileItsTemplatesStay)
{
    const int outgoing = NewGroup(m_primary, "Outgoing");
    // A group may have an empty name, and it sorts ahead of "Outgoing" in the next check.
    NewGroup(m_primary, "");
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, docgroups::GetDocGroups, m_primary)), (QStringList{"", "Outgoing"}));
    FacadeProxy::Call(m_eva, docgroups::AddGroupDocType, outgoing, m_referral);
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, docgroups::GetGroupDocTypes, outgoing)), QStringList{"Referral"});

    FacadeDataSet groups = FacadeProxy::Call(m_eva, docgroups::GetDocGroups, m_primary);
    // There are two groups in the set, so the right one is found by id before the edit.
    ASSERT_TRUE(groups->Locate("DocGroupID", outgoing));
    groups->Edit();
    groups->FieldByName("Name").SetAsString("Sent");
    groups->Post();
    FacadeProxy::Call(m_eva, docgroups::UpdateDocGroups, FacadeDelta(*groups));
    // Fetched again so that the deletion starts from the stored name "Sent" and not from the set
    // that was edited.
    groups = FacadeProxy::Call(m_eva, docgroups::GetDocGroups, m_primary);
    ASSERT_TRUE(groups->Locate("DocGroupID", outgoing));
    groups->Delete();
    FacadeProxy::Call(m_eva, docgroups::UpdateDocGroups, FacadeDelta(*groups));

    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, docgroups::GetDocGroups, m_primary)), QStringList{""});
    // "Referral" stood in the deleted group and must still be listed among the templates.
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, docgroups::GetDocTypes)), (QStringList{"Letter", "Referral", "Report"}));
    QStringList events;
    // The range runs from the epoch to tomorrow, so it takes in whatever the test has recorded.
    for (const AdminEvent& event :
         AdminEventsBetween(Db(), QDateTime::fromMSecsSinceEpoch(0), QDateTime::currentDateTimeUtc().addDays(1)))
        events << QStringList{event.eventCode, event.eventAction, event.name1, event.name2}.join(QLatin1Char('|'));
    // The exact list also shows what is not recorded: deleting the group gives one DGrp event, and
    // no DGrT event for the template that stood in it. The rename is recorded under the new name.
    EXPECT_EQ(events, (QStringList{"DGrp|I|Outgoing|Primary care", "DGrp|I||Primary care", "DGrT|I|Outgoing|Referral",
                                   "DGrp|M|Sent|Primary care", "DGrp|D|Sent|Primary care"}));
}

// Any template joins any group; a repeated join or a removal from a group it is not in changes
// nothing, and leaving one group keeps it in the others.
TEST_P(AdminDocGroupTest, ATemplateStandsInGroupsOfSeveralCasebookTypes)
{
    const int outgoing = NewGroup(m_primary, "Outgoing");
    const int incoming = NewGroup(m_primary, "Incoming");
    const int answers = NewGroup(m_school, "Answers");
    for (const int group : {outgoing, incoming, answers})
        FacadeProxy::Call(m_eva, docgroups::AddGroupDocType, group, m_letter);
    // "Letter" is already in this group from the loop above, so this join must neither add a
    // second pair nor record an event.
    FacadeProxy::Call(m_eva, docgroups::AddGroupDocType, answers, m_letter);
    FacadeProxy::Call(m_eva, docgroups::AddGroupDocType, outgoing, m_report);
    // Reads the group afresh at each call, so the later checks see the current state.
    const auto groupNames = [this](int group) { return Names(FacadeProxy::Call(m_eva, docgroups::GetGroupDocTypes, group)); };
    EXPECT_EQ(groupNames(outgoing), (QStringList{"Letter", "Report"})) << "school health's template in primary care";
    EXPECT_EQ(groupNames(answers), QStringList{"Letter"}) << "once, however often it joined";

    // Adding 100 to an existing id gives one that the few rows of this test cannot have reached.
    // The calls are stored as functions so that the loop can run each and compare its error code.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"an unknown template", [&] { FacadeProxy::Call(m_eva, docgroups::AddGroupDocType, outgoing, m_report + 100); },
         docgroups::kDocTypeUnknownCode},
        {"an unknown group", [&] { FacadeProxy::Call(m_eva, docgroups::AddGroupDocType, answers + 100, m_referral); },
         docgroups::kGroupUnknownCode},
        {"removed from an unknown group",
         [&] { FacadeProxy::Call(m_eva, docgroups::RemoveGroupDocType, answers + 100, m_letter); }, docgroups::kGroupUnknownCode},
        {"a group of an unknown type", [&] { NewGroup(m_school + 100, "Stray"); }, 1035},
    };
    for (const auto& refused : cases)
        EXPECT_EQ(FacadeErrorCodeOf(refused.call), refused.code) << refused.what;

    // "Referral" never stood in this group: the removal is accepted without an error and without
    // an event. The next line removes "Letter", which does.
    FacadeProxy::Call(m_eva, docgroups::RemoveGroupDocType, answers, m_referral);
    FacadeProxy::Call(m_eva, docgroups::RemoveGroupDocType, answers, m_letter);
    EXPECT_TRUE(FacadeProxy::Call(m_eva, docgroups::GetGroupDocTypes, answers)->IsEmpty());
    // "Letter" left one group and must remain in the two others.
    EXPECT_EQ(groupNames(outgoing), (QStringList{"Letter", "Report"}));
    EXPECT_EQ(groupNames(incoming), QStringList{"Letter"});

    FacadeDataSet groups = FacadeProxy::Call(m_eva, docgroups::GetDocGroups, m_primary);
    ASSERT_TRUE(groups->Locate("DocGroupID", outgoing));
    groups->Delete();
    FacadeProxy::Call(m_eva, docgroups::UpdateDocGroups, FacadeDelta(*groups));
    EXPECT_EQ(groupNames(incoming), QStringList{"Letter"}) << "a deleted group's template stays in the others";

    QStringList pairEvents;
    for (const AdminEvent& event :
         AdminEventsBetween(Db(), QDateTime::fromMSecsSinceEpoch(0), QDateTime::currentDateTimeUtc().addDays(1)))
        if (event.eventCode == QLatin1String("DGrT"))
            pairEvents << QStringList{event.eventAction, event.name1, event.name2}.join(QLatin1Char('|'));
    // Five events for nine calls on pairs: three first joins, the join of "Report" and one true
    // removal. The repeated join, the three refused calls and the removal of "Referral" add none,
    // and neither does deleting the group "Outgoing".
    EXPECT_EQ(pairEvents, (QStringList{"I|Outgoing|Letter", "I|Incoming|Letter", "I|Answers|Letter", "I|Outgoing|Report",
                                       "D|Answers|Letter"}));
}

// A template of no casebook type joins groups of any type and stays of none.
TEST_P(AdminDocGroupTest, ATemplateOfNoTypeJoinsGroupsAndKeepsNoType)
{
    // Leaving out journal_type_id works because the migrations have lifted its NOT NULL.
    const int lab = SqlQuery(Db(),
                             QStringLiteral("INSERT INTO document_types (name) VALUES ('Lab answer') RETURNING doc_type_id"))
                        .ExecScalar()
                        .toInt();
    const int school = NewGroup(m_school, "Answers");
    // Both groups are called "Answers" but belong to different casebook types, so they are told
    // apart by id alone.
    const int primary = NewGroup(m_primary, "Answers");
    FacadeProxy::Call(m_eva, docgroups::AddGroupDocType, school, lab);
    FacadeProxy::Call(m_eva, docgroups::AddGroupDocType, primary, lab);
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, docgroups::GetGroupDocTypes, school)), QStringList{"Lab answer"});
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, docgroups::GetGroupDocTypes, primary)), QStringList{"Lab answer"});
    // Joining a group must not give the template that group's casebook type, even after two joins.
    EXPECT_TRUE(SqlQuery(Db(), QStringLiteral("SELECT journal_type_id FROM document_types WHERE doc_type_id = ?"))
                    .Bind(0, lab)
                    .ExecScalar()
                    .isNull());
}

TEST_P(AdminDocGroupTest, EveryOperationNeedsAnAdministrator)
{
    const int outgoing = NewGroup(m_primary, "Outgoing");
    FacadeDataSet groups = FacadeProxy::Call(m_eva, docgroups::GetDocGroups, m_primary);
    // This deletes the row in the local set alone. It gives the update below a real change to
    // send, so it is the refusal that keeps the group in the table.
    groups->Delete();
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_anna, docgroups::GetDocGroups, m_primary); },
        [&] { FacadeProxy::Call(m_anna, docgroups::UpdateDocGroups, FacadeDelta(*groups)); },
        [&] { FacadeProxy::Call(m_anna, docgroups::GetDocTypes); },
        [&] { FacadeProxy::Call(m_anna, docgroups::AddGroupDocType, outgoing, m_letter); },
        [&] { FacadeProxy::Call(m_anna, docgroups::RemoveGroupDocType, outgoing, m_letter); },
        [&] { FacadeProxy::Call(m_anna, docgroups::GetGroupDocTypes, outgoing); },
    };
    // A read is refused with the same code as a change.
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
    // The counts confirm that the refused calls had no effect: the group remains, and "Letter" did
    // not get into it.
    EXPECT_EQ(CoreRows(Db()).Count("document_groups"), 1);
    EXPECT_TRUE(FacadeProxy::Call(m_eva, docgroups::GetGroupDocTypes, outgoing)->IsEmpty());
}

// The groups are every unit's: a unit's administrator reads them and changes none.
TEST_P(AdminDocGroupTest, AUnitAdministratorReadsTheGroupsAndChangesNone)
{
    const int outgoing = NewGroup(m_primary, "Outgoing");
    FacadeProxy::Call(m_eva, docgroups::AddGroupDocType, outgoing, m_letter);
    // A level between the two other users: high enough to read the groups, not to change them.
    const FacadeSession unitAdmin{kEmbeddedServerName,
                                  OpenSession(CoreRows(Db()).AddUser({"ulla", "pw"}), m_norrby, kUnitAdminLevel)};
    FacadeDataSet groups = FacadeProxy::Call(unitAdmin, docgroups::GetDocGroups, m_primary);
    EXPECT_EQ(Names(groups), QStringList{"Outgoing"});
    // The change is prepared on a set the unit administrator was allowed to read, so the refusal
    // comes from the update itself.
    groups->Delete();
    const std::function<void()> changes[] = {
        [&] { FacadeProxy::Call(unitAdmin, docgroups::UpdateDocGroups, FacadeDelta(*groups)); },
        [&] { FacadeProxy::Call(unitAdmin, docgroups::AddGroupDocType, outgoing, m_referral); },
        [&] { FacadeProxy::Call(unitAdmin, docgroups::RemoveGroupDocType, outgoing, m_letter); },
    };
    for (const auto& change : changes)
        EXPECT_EQ(FacadeErrorCodeOf(change), kAdminRightsRequiredCode);
    EXPECT_EQ(CoreRows(Db()).Count("document_groups"), 1);
    // The group still holds its one template, as it did before the refused calls.
    EXPECT_EQ(FacadeProxy::Call(m_eva, docgroups::GetGroupDocTypes, outgoing)->RecordCount(), 1);
}

// Runs each test of the fixture once per backend and names the run after it, which covers the
// separate SQLite and PostgreSQL paths of the migrations.
INSTANTIATE_TEST_SUITE_P(Backends, AdminDocGroupTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// A database from before the pairs and before the templates of no type, whose templates named
// their one group, brought up to date: "Referral" stood in "Outgoing", "Report" in "Answers",
// "Letter" in none.
class AdminDocGroupPairsMigrationTest : public AdminDocGroupTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The qualified name asks the base for the full list. What is cut away is the document
        // area after version 2 and the template area after version 1, so the tables still have
        // doc_group_id and a required casebook type.
        QList<Migration> first = AdminDocGroupTest::Migrations();
        first.removeIf([](const Migration& step) {
            return (step.area == QLatin1String("document") && step.version > 2) ||
                   (step.area == QLatin1String("admindoctype") && step.version > 1);
        });
        return first;
    }

    void SetUp() override
    {
        // The base SetUp adds the usual templates on the older schema, since the override above
        // supplies its migrations.
        AdminDocGroupTest::SetUp();
        if (IsSkipped())
            return;
        m_outgoing = OldGroup(m_primary, "Outgoing", m_referral);
        m_answers = OldGroup(m_school, "Answers", m_report);
        // Template id 0 matches no row, so this group has no member to carry over.
        m_empty = OldGroup(m_school, "Empty", 0);
        // The full list now brings in the steps that were held back. It has to be the base's
        // Migrations(), since an unqualified call would return the shortened list again, and the
        // old rows must be in place before it runs.
        RunMigrations(Db(), AdminDocGroupTest::Migrations());
    }

    // Writes straight to the tables, the way membership was once kept: the group is inserted
    // first, then its id is set on the template. A template could thus name one group at most.
    int OldGroup(int journalTypeId, const char* name, int docTypeId)
    {
        const int group = SqlQuery(Db(), QStringLiteral("INSERT INTO document_groups (journal_type_id, name) VALUES (?, ?) "
                                                        "RETURNING doc_group_id"))
                              .Bind(0, journalTypeId)
                              .Bind(1, QString::fromUtf8(name))
                              .ExecScalar()
                              .toInt();
        SqlQuery(Db(), QStringLiteral("UPDATE document_types SET doc_group_id = ? WHERE doc_type_id = ?"))
            .Bind(0, group)
            .Bind(1, docTypeId)
            .Exec();
        return group;
    }

    int m_outgoing = 0;
    int m_answers = 0;
    int m_empty = 0;
};

// Checks that the old memberships became pairs, that the templates kept their other data, and that
// the new rules work on migrated rows.
TEST_P(AdminDocGroupPairsMigrationTest, EachTemplateStaysInTheGroupItNamedAndTheColumnIsGone)
{
    const auto groupNames = [this](int group) { return Names(FacadeProxy::Call(m_eva, docgroups::GetGroupDocTypes, group)); };
    EXPECT_EQ(groupNames(m_outgoing), QStringList{"Referral"});
    EXPECT_EQ(groupNames(m_answers), QStringList{"Report"});
    EXPECT_TRUE(groupNames(m_empty).isEmpty());
    // "Letter" named no group and must have come through the migration like the other two.
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, docgroups::GetDocTypes)), (QStringList{"Letter", "Referral", "Report"}));
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT journal_type_id FROM document_types WHERE doc_type_id = ?"))
                  .Bind(0, m_report)
                  .ExecScalar()
                  .toInt(),
              m_school);

    // A migrated template can now stand in a second group, which the old column had no room for.
    FacadeProxy::Call(m_eva, docgroups::AddGroupDocType, m_answers, m_referral);
    EXPECT_EQ(groupNames(m_answers), (QStringList{"Referral", "Report"}));
    FacadeDataSet groups = FacadeProxy::Call(m_eva, docgroups::GetDocGroups, m_primary);
    ASSERT_TRUE(groups->Locate("DocGroupID", m_outgoing));
    groups->Delete();
    FacadeProxy::Call(m_eva, docgroups::UpdateDocGroups, FacadeDelta(*groups));
    // "Referral" loses the group it was migrated with and keeps the one it joined afterwards.
    EXPECT_EQ(groupNames(m_answers), (QStringList{"Referral", "Report"})) << "the migrated group deleted";
    // Selecting the old column has to fail, on SQLite because the table was rebuilt without it and
    // on PostgreSQL because it was dropped.
    EXPECT_ANY_THROW(SqlQuery(Db(), QStringLiteral("SELECT doc_group_id FROM document_types")).Exec());
}

// The derived fixture is a suite of its own, so it needs its own instantiation, and the tests of
// its base class are not repeated on the migrated schema.
INSTANTIATE_TEST_SUITE_P(Backends, AdminDocGroupPairsMigrationTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
