/*
 * Covers the console's upkeep of registers and issues through data set deltas, on a database that
 * starts with the first health issue schema and is then migrated to the current one. SetUp must
 * write the old register between those two steps, since the tests also check what the migration
 * made of it. Changes are made as a client makes them: fetch a set, edit it, and send its delta to
 * an update call. Eva's session makes the changes, Dora's shows what a unit administrator may only
 * read, and Anna's shows what casebooks see of the result.
 */
#include "AdminHealthIssuesFacade.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "HealthIssueServer.h"
#include "ServerTestData.h"
#include "Session.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

namespace adminissues = AdminHealthIssuesFacade;
using test::FacadeErrorCodeOf;

// "name:description" of each issue, " (off)" after an inactive one.
QStringList Issues(DataSet& rows)
{
    QStringList issues;
    for (rows.First(); !rows.Eof(); rows.Next())
        issues << rows.FieldByName("Name").AsString() + ":" + rows.FieldByName("Description").AsString() +
                      (rows.FieldByName("Active").AsBoolean() ? "" : " (off)");
    return issues;
}

QStringList Names(DataSet& rows)
{
    QStringList names;
    for (rows.First(); !rows.Eof(); rows.Next())
        names << rows.FieldByName("Name").AsString();
    return names;
}

// A database of the first health-issue schema, where every register belonged to a casebook type,
// brought up to date: "Primary care" had "Allergies" with two issues. eva administers the system,
// dora a unit, Anna nothing.
class HealthIssueRegisterUpkeepTest : public test::HealthIssueWorld {
protected:
    // Runs while the base SetUp builds the database. Only the health issue steps above version 1
    // are removed; the other areas stay complete, so the tables that the later migration relies on
    // are there.
    QList<Migration> Migrations() const override
    {
        QList<Migration> first = HealthIssueWorld::Migrations();
        first.removeIf([](const Migration& step) { return step.area == QLatin1String("healthissue") && step.version > 1; });
        return first;
    }

    void SetUp() override
    {
        HealthIssueWorld::SetUp();
        if (IsSkipped())
            return;
        // Has to come before RunMigrations: the helper writes a register in the form of the first
        // schema, and the migration then has real rows to carry over.
        m_allergies = AddFirstSchemaRegister(m_primary, QStringLiteral("Allergies"),
                                             {QStringLiteral("Pollen"), QStringLiteral("Nuts")});
        // The qualified call bypasses the override above and gives the full list, which brings the
        // health issue tables up to date.
        RunMigrations(Db(), HealthIssueWorld::Migrations());
        test::CoreRows rows(Db());
        const int eva = rows.AddUser({"eva", "pw"});
        const int dora = rows.AddUser({"dora", "pw"});
        // Both belong to Norrby and differ in level only, so a refusal for Dora that Eva doesn't
        // get is due to the level. Anna's session from the base has neither level.
        m_eva = {kEmbeddedServerName, OpenSession(eva, m_norrby, kSystemAdminLevel, rows.AddUserData(eva, "Eva")), m_norrby};
        m_dora = {kEmbeddedServerName, OpenSession(dora, m_norrby, kUnitAdminLevel, rows.AddUserData(dora, "Dora")), m_norrby};
    }

    // Calls as Eva, the system administrator. Tests that need another caller use FacadeProxy
    // directly.
    template <typename Op, typename... Args>
    auto Call(const Op& op, Args&&... args) const
    {
        return FacadeProxy::Call(m_eva, op, std::forward<Args>(args)...);
    }

    // Adds a register without naming a casebook type and returns the id the server gave it. A
    // refusal passes through to the caller as an exception, so tests of bad names wrap the call in
    // FacadeErrorCodeOf.
    int NewRegister(const QString& name)
    {
        FacadeDataSet list = Call(adminissues::NewHealthIssuesList);
        list->Append();
        list->FieldByName("Name").SetAsString(name);
        list->FieldByName("Active").SetAsBoolean(true);
        list->Post();
        return Call(adminissues::UpdateHealthIssuesLists, FacadeDelta(*list));
    }

    // A new issue of the register; the server's code, and its id in *itemId.
    int NewIssue(int listId, const QString& name, const QString& description, bool active, int* itemId = nullptr)
    {
        // The server supplies an empty set with the right fields; Append and Post fill in one row,
        // and its delta then holds that single insertion.
        FacadeDataSet issue = Call(adminissues::NewHealthIssuesItem);
        issue->Append();
        issue->FieldByName("HealthIssuesListID").SetAsInteger(listId);
        issue->FieldByName("Name").SetAsString(name);
        issue->FieldByName("Description").SetAsString(description);
        issue->FieldByName("Active").SetAsBoolean(active);
        issue->Post();
        // The error is turned into a code here, unlike in NewRegister. On a refusal the lambda
        // ends before the assignment, so *itemId keeps its earlier value.
        return FacadeErrorCodeOf([&] {
            const int id = Call(adminissues::UpdateHealthIssuesItems, FacadeDelta(*issue));
            if (itemId)
                *itemId = id;
        });
    }

    // Fetches the issue, deletes it in the set and sends the delta. Returns the server's code,
    // kNoFacadeError when the issue is gone.
    int DeleteIssue(int itemId)
    {
        FacadeDataSet issue = Call(adminissues::GetHealthIssuesItem, itemId);
        issue->First();
        issue->Delete();
        return FacadeErrorCodeOf([&] { Call(adminissues::UpdateHealthIssuesItems, FacadeDelta(*issue)); });
    }

    FacadeSession m_eva;
    FacadeSession m_dora;
    int m_allergies = 0;
};

TEST_P(HealthIssueRegisterUpkeepTest, TheConsoleKeepsRegistersOfNoCasebookTypeBesideTheOldOnes)
{
    // The two issues from the old schema have kept their order and got an empty description, hence
    // nothing after the colon.
    EXPECT_EQ(Issues(*Call(adminissues::GetHealthIssuesItems, m_allergies)), (QStringList{"Pollen:", "Nuts:"}))
        << "migrated in order";

    const int school = NewRegister(QStringLiteral("School"));
    // The console lists the migrated register and the new one together, whether or not a casebook
    // type offers them.
    EXPECT_EQ(Names(*Call(adminissues::GetHealthIssuesLists)), (QStringList{"Allergies", "School"}));
    EXPECT_EQ(Names(*FacadeProxy::Call(Anna(), adminissues::GetRegisters, m_primary)), QStringList{"Allergies"})
        << "a register of no casebook type is no casebook's";

    // ASSERT and not EXPECT: the lists compared below make no sense if one of these additions
    // fails.
    ASSERT_EQ(NewIssue(school, QStringLiteral("Asthma"), QStringLiteral("Needs an inhaler"), true), test::kNoFacadeError);
    ASSERT_EQ(NewIssue(school, QStringLiteral("Eczema"), QString(), false), test::kNoFacadeError);
    // Goes into the migrated register, to show that old and new issues share one order: Milk must
    // follow Pollen and Nuts.
    ASSERT_EQ(NewIssue(m_allergies, QStringLiteral("Milk"), QString(), true), test::kNoFacadeError);
    EXPECT_EQ(Issues(*Call(adminissues::GetHealthIssuesItems, school)),
              (QStringList{"Asthma:Needs an inhaler", "Eczema: (off)"}));
    EXPECT_EQ(Names(*FacadeProxy::Call(Anna(), adminissues::GetRegisterItems, m_allergies)),
              (QStringList{"Pollen", "Nuts", "Milk"}))
        << "a new issue goes last where the casebooks read it too";
    EXPECT_EQ(FacadeProxy::Call(Anna(), adminissues::GetRegisterItems, school)->RecordCount(), 0)
        << "no casebook reads the issues of a register of no casebook type";

    // Edits a fetched register. Changing a row needs Edit before the fields are set and Post after
    // them; only then does the delta carry the change.
    FacadeDataSet list = Call(adminissues::GetHealthIssuesList, school);
    list->First();
    list->Edit();
    list->FieldByName("Name").SetAsString(QStringLiteral("School health"));
    list->FieldByName("Active").SetAsBoolean(false);
    list->Post();
    // An update returns the id of the changed register, as an insertion returns the new one.
    EXPECT_EQ(Call(adminissues::UpdateHealthIssuesLists, FacadeDelta(*list)), school);
    list = Call(adminissues::GetHealthIssuesList, school);
    EXPECT_EQ(list->FieldByName("Name").AsString(), "School health");
    EXPECT_FALSE(list->FieldByName("Active").AsBoolean());
}

TEST_P(HealthIssueRegisterUpkeepTest, AnIssueInUseAndARegisterWithIssuesStay)
{
    const int pollen = ItemId(m_allergies, QStringLiteral("Pollen"));
    const int nuts = ItemId(m_allergies, QStringLiteral("Nuts"));
    const int row = AddIssueId({.name = QStringLiteral("Pollen"), .registerId = m_allergies});
    // Links the casebook row to the item directly in the table, because the row above was given a
    // name and a register only. This link is what makes the issue count as in use.
    SqlQuery(Db(), QStringLiteral("UPDATE health_issue_rows SET m_healthissuesitemid = :item WHERE data_row_id = :row"))
        .Bind(QStringLiteral("item"), pollen)
        .Bind(QStringLiteral("row"), row)
        .Exec();

    // Pollen is used by a casebook row and stays, while Nuts from the same register is not used
    // and can go.
    EXPECT_EQ(DeleteIssue(pollen), adminissues::kIssueInUseCode);
    EXPECT_EQ(DeleteIssue(nuts), test::kNoFacadeError);
    EXPECT_EQ(Issues(*Call(adminissues::GetHealthIssuesItems, m_allergies)), QStringList{"Pollen:"});

    // The register still holds Pollen, so deleting it must be refused; a register has to be
    // emptied first.
    FacadeDataSet list = Call(adminissues::GetHealthIssuesList, m_allergies);
    list->First();
    list->Delete();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Call(adminissues::UpdateHealthIssuesLists, FacadeDelta(*list)); }),
              adminissues::kRegisterNotEmptyCode);

    const int empty = NewRegister(QStringLiteral("Empty"));
    list = Call(adminissues::GetHealthIssuesList, empty);
    list->First();
    list->Delete();
    // A deletion leaves no row to name, so the call returns 0 and not the register's id.
    EXPECT_EQ(Call(adminissues::UpdateHealthIssuesLists, FacadeDelta(*list)), 0);
    EXPECT_EQ(Call(adminissues::GetHealthIssuesList, empty)->RecordCount(), 0);
}

TEST_P(HealthIssueRegisterUpkeepTest, IssuesNeedANameAndStayInTheirRegister)
{
    const int other = NewRegister(QStringLiteral("Other"));
    // A name of blanks only counts as missing, and so does an empty one for a register two lines
    // below.
    EXPECT_EQ(NewIssue(m_allergies, QStringLiteral("  "), QString(), true), adminissues::kNameInvalidCode);
    // No register has this id, so the issue has no place to go; the name itself is valid.
    EXPECT_EQ(NewIssue(99999, QStringLiteral("Dust"), QString(), true), adminissues::kIssuePlaceInvalidCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { NewRegister(QString()); }), adminissues::kNameInvalidCode);

    // Changing the register id of an existing issue would move it. Both registers exist, so the
    // refusal is for the move itself, and the read at the end shows that the other register stayed
    // empty.
    FacadeDataSet pollen = Call(adminissues::GetHealthIssuesItem, ItemId(m_allergies, QStringLiteral("Pollen")));
    pollen->First();
    pollen->Edit();
    pollen->FieldByName("HealthIssuesListID").SetAsInteger(other);
    pollen->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Call(adminissues::UpdateHealthIssuesItems, FacadeDelta(*pollen)); }),
              adminissues::kIssuePlaceInvalidCode);
    EXPECT_EQ(Call(adminissues::GetHealthIssuesItems, other)->RecordCount(), 0);
}

TEST_P(HealthIssueRegisterUpkeepTest, AdministratorsReadAndOnlyTheSystemAdministratorChanges)
{
    // Even reading the console's lists needs an administrator level. A unit administrator is
    // enough for it, as the next two lines show.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), adminissues::GetHealthIssuesLists); }), kAdminRightsRequiredCode);
    EXPECT_EQ(FacadeProxy::Call(m_dora, adminissues::GetHealthIssuesLists)->RecordCount(), 1);
    EXPECT_EQ(FacadeProxy::Call(m_dora, adminissues::GetHealthIssuesItems, m_allergies)->RecordCount(), 2);
    // One insertion of a register and one deletion of an issue, each prepared as a client would do
    // it. Dora may fetch the sets; it is the update call with the delta that must be refused.
    const std::function<void()> changes[] = {
        [&] {
            FacadeDataSet list = FacadeProxy::Call(m_dora, adminissues::NewHealthIssuesList);
            list->Append();
            list->FieldByName("Name").SetAsString(QStringLiteral("Mine"));
            list->Post();
            FacadeProxy::Call(m_dora, adminissues::UpdateHealthIssuesLists, FacadeDelta(*list));
        },
        [&] {
            // Nuts is not in use, so Eva could delete it; what remains as the reason for the
            // refusal is Dora's level.
            FacadeDataSet issue = FacadeProxy::Call(m_dora, adminissues::GetHealthIssuesItem,
                                                    ItemId(m_allergies, QStringLiteral("Nuts")));
            issue->First();
            issue->Delete();
            FacadeProxy::Call(m_dora, adminissues::UpdateHealthIssuesItems, FacadeDelta(*issue));
        },
    };
    for (const auto& change : changes)
        EXPECT_EQ(FacadeErrorCodeOf(change), kAdminRightsRequiredCode);
    // The counts match those Dora read at the start: neither the new register nor the deletion was
    // stored.
    EXPECT_EQ(Call(adminissues::GetHealthIssuesLists)->RecordCount(), 1);
    EXPECT_EQ(Call(adminissues::GetHealthIssuesItems, m_allergies)->RecordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, HealthIssueRegisterUpkeepTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
