/*
 * Runs the time-series administration facade against the demo installation, on each backend the
 * suite is instantiated with. The fixture opens three sessions of different admin level, and its
 * helpers write the way a client does: fetch an empty set, append and post a record, then send the
 * set's delta to an update operation. Tests read the result back through the facade and compare
 * whole columns, so order counts as much as content. Refusals are checked by error code, and
 * direct SQL is used where the test needs a state or an id outside the facade's calls.
 */
#include "AdminTimeSerieFacade.h"
#include "AdminTimeSerieOperations.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TimeSerieDemoFixture.h"
#include "TimeSerieFacade.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

namespace facade = AdminTimeSerieFacade;
using test::FacadeErrorCodeOf;

// Walks the set from its first record and leaves it at the end, so a caller that wants a current
// record must position it again. A field without a value shows up as an empty text, which keeps
// the list position equal to the record position.
QStringList Column(const FacadeDataSet& rows, const QString& field)
{
    QStringList texts;
    for (rows->First(); !rows->Eof(); rows->Next())
        texts << rows->FieldByName(field).AsString();
    return texts;
}

// The demo installation with a system administrator, an administrator of the unit and a user.
class AdminTimeSerieTest : public test::TimeSerieDemoTest {
protected:
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // The base registration has to stay: the tests also use the client-side TimeSerieFacade,
        // not just the administration operations added here.
        TimeSerieDemoTest::RegisterFacades(dispatcher);
        RegisterAdminTimeSerieFacade(dispatcher);
    }

    void SetUp() override
    {
        TimeSerieDemoTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the code below would go on to use a database that may not be there.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        // Each call adds a user of its own and opens a session for it in the same unit, so the
        // three sessions differ only in login and admin level.
        const auto sessionOf = [&](const char* login, int adminLevel) {
            return FacadeSession{kEmbeddedServerName, OpenSession(rows.AddUser({login, "pw"}), m_unitId, adminLevel), m_unitId};
        };
        m_system = sessionOf("sysadm", kSystemAdminLevel);
        m_unitAdmin = sessionOf("unitadm", kUnitAdminLevel);
        m_user = sessionOf("plain", kNoAdminLevel);
    }

    // Calls as the system administrator, the level that may both read and write. Tests of other
    // callers go to FacadeProxy::Call with their own session.
    template <typename Signature, typename... Args>
    auto Call(const FacadeOp<Signature>& operation, Args&&... args)
    {
        return FacadeProxy::Call(m_system, operation, std::forward<Args>(args)...);
    }

    int GroupOf(const char* name)
    {
        // The name is pasted into the statement as Latin-1 text, so it must not contain a single
        // quote. The temporary behind qPrintable lives until IdOf has returned.
        return IdOf(qPrintable(QStringLiteral("SELECT group_id FROM ts_groups WHERE name = '%1'").arg(QLatin1String(name))));
    }
    int RowOf(const char* name)
    {
        return IdOf(qPrintable(QStringLiteral("SELECT row_id FROM ts_rows WHERE name = '%1'").arg(QLatin1String(name))));
    }

    // Returns the id that the update operation reports for the new template. A refused save leaves
    // through the call as an error, which FacadeErrorCodeOf turns into a code.
    int SaveGroup(const QString& name, bool active)
    {
        FacadeDataSet group = Call(facade::NewTimeSerieGroup);
        group->Append();
        group->FieldByName(QStringLiteral("Name")).SetValue(name);
        group->FieldByName(QStringLiteral("Active")).SetValue(active);
        group->Post();
        return Call(facade::UpdateTimeSerieGroups, FacadeDelta(*group));
    }

    // Sends the place as given, without looking at the members already there; tests rely on this
    // to leave gaps or to add a row twice.
    void AddMember(int groupId, int rowId, int sortOrder)
    {
        FacadeDataSet members = Call(facade::NewGroupRows);
        members->Append();
        members->FieldByName(QStringLiteral("GroupID")).SetValue(groupId);
        members->FieldByName(QStringLiteral("RowID")).SetValue(rowId);
        members->FieldByName(QStringLiteral("SortOrder")).SetValue(sortOrder);
        members->Post();
        Call(facade::UpdateGroupRows, FacadeDelta(*members));
    }

    // A new row of the name with its type (null for none); its id.
    int SaveRow(const QString& name, const QVariant& type = {})
    {
        FacadeDataSet row = Call(facade::NewTimeSerieRow);
        row->Append();
        row->FieldByName(QStringLiteral("Name")).SetValue(name);
        row->FieldByName(QStringLiteral("Type")).SetValue(type);
        row->Post();
        return Call(facade::UpdateTimeSerieRows, FacadeDelta(*row));
    }

    // One item of the row with the field given; the values are set as they come.
    void AddItem(int rowId, const QVariantHash& fields)
    {
        FacadeDataSet items = Call(facade::NewRowItems);
        items->Append();
        items->FieldByName(QStringLiteral("RowID")).SetValue(rowId);
        // The hash has no fixed order, which does no harm because all values are set before Post.
        // With an empty hash the item carries nothing but its RowID, the "no kind" case below.
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            items->FieldByName(field.key()).SetValue(field.value());
        items->Post();
        Call(facade::UpdateRowItems, FacadeDelta(*items));
    }

    FacadeSession m_system;
    FacadeSession m_unitAdmin;
    FacadeSession m_user;
};

TEST_P(AdminTimeSerieTest, TheDemoTemplatesShareTheirRowsAndBelongToTheirCasebookTypes)
{
    EXPECT_EQ(Column(Call(facade::GetTimeSerieGroups), QStringLiteral("Name")),
              QStringList({"Blood values", "Growth", "Vital signs"}));
    EXPECT_EQ(Column(Call(facade::GetJournalTypeGroups, m_primaryCare), QStringLiteral("Name")),
              QStringList({"Blood values", "Vital signs"}));
    const FacadeDataSet growth = Call(facade::GetGroupRows, GroupOf("Growth"));
    EXPECT_EQ(Column(growth, QStringLiteral("RowName")), QStringList({"Body weight", "Length", "Temperature"}));
    EXPECT_EQ(Column(growth, QStringLiteral("SortOrder")), QStringList({"0", "1", "2"}));
    // The same row name in two templates could also mean two rows, so the RowID is compared with
    // the one in ts_rows.
    const FacadeDataSet vital = Call(facade::GetGroupRows, m_vitalSigns);
    ASSERT_TRUE(vital->Locate(QStringLiteral("RowName"), QStringLiteral("Body weight")));
    EXPECT_EQ(vital->FieldByName(QStringLiteral("RowID")).AsInteger(), RowOf("Body weight")) << "one row in both templates";
    const FacadeDataSet items = Call(facade::GetRowItems, RowOf("Body weight"));
    // Body weight has two items of different kinds: the first is a keyword, the second the growth
    // letter W. Each column is therefore empty where the other one is filled.
    EXPECT_EQ(Column(items, QStringLiteral("KeyWordName")), QStringList({"Body weight", ""}));
    EXPECT_EQ(Column(items, QStringLiteral("Growth")), QStringList({"", "W"}));
    EXPECT_EQ(Call(facade::GetTimeSerieRow, RowOf("Length"))->FieldByName(QStringLiteral("Type")).AsInteger(), 1);
}

TEST_P(AdminTimeSerieTest, ATemplateIsBoundToCasebookTypesAndTheClientSeesItWhileActive)
{
    const int groupId = SaveGroup(QStringLiteral("Kidney"), true);
    ASSERT_GT(groupId, 0);
    Call(facade::AddJournalTypeGroup, m_primaryCare, groupId);
    // Binding the same pair twice is an error, whereas removing it twice, further down, passes
    // silently.
    EXPECT_EQ(FacadeErrorCodeOf([&] { Call(facade::AddJournalTypeGroup, m_primaryCare, groupId); }), facade::kAlreadyThereCode);
    // Reads through the client's facade with another user's ticket, anew on each call, so it shows
    // what a client gets at that moment.
    const auto clientTemplates = [&] {
        const FacadeSession anna{kEmbeddedServerName, m_annaTicket, m_unitId};
        return Column(FacadeProxy::Call(anna, TimeSerieFacade::GetTemplates, m_primaryCare), QStringLiteral("Name"));
    };
    EXPECT_EQ(clientTemplates(), QStringList({"Blood values", "Kidney", "Vital signs"}));

    FacadeDataSet group = Call(facade::GetTimeSerieGroup, groupId);
    group->First();
    group->Edit();
    group->FieldByName(QStringLiteral("Active")).SetValue(false);
    group->Post();
    // An edit returns the id of the edited template, just as an insert returns the new one.
    EXPECT_EQ(Call(facade::UpdateTimeSerieGroups, FacadeDelta(*group)), groupId);
    EXPECT_EQ(clientTemplates(), QStringList({"Blood values", "Vital signs"}));
    // Deactivating hides the template from clients only; administrators still have to find it to
    // switch it on again.
    EXPECT_TRUE(Column(Call(facade::GetTimeSerieGroups), QStringLiteral("Name")).contains(QStringLiteral("Kidney")));

    Call(facade::RemoveJournalTypeGroup, m_primaryCare, groupId);
    Call(facade::RemoveJournalTypeGroup, m_primaryCare, groupId);
    EXPECT_EQ(Call(facade::GetJournalTypeGroups, m_primaryCare)->RecordCount(), 2);

    // Gives the template a binding and a member before it is deleted, so the deletion has links to
    // clear. The shared row itself must survive.
    Call(facade::AddJournalTypeGroup, m_primaryCare, groupId);
    AddMember(groupId, RowOf("Hb"), 0);
    Call(facade::DeleteTimeSerieGroup, groupId);
    EXPECT_TRUE(Call(facade::GetTimeSerieGroup, groupId)->IsEmpty());
    EXPECT_EQ(Call(facade::GetJournalTypeGroups, m_primaryCare)->RecordCount(), 2);
    EXPECT_FALSE(Call(facade::GetTimeSerieRow, RowOf("Hb"))->IsEmpty()) << "the row stays";
}

TEST_P(AdminTimeSerieTest, RowsMoveWithinTheirTemplateAndLeaveItWithoutBeingDeleted)
{
    const int groupId = SaveGroup(QStringLiteral("Order"), true);
    for (const auto& [name, place] : {std::pair{"Hb", 0}, std::pair{"CRP", 1}, std::pair{"Glucose", 2}})
        AddMember(groupId, RowOf(name), place);
    EXPECT_EQ(FacadeErrorCodeOf([&] { AddMember(groupId, RowOf("Hb"), 3); }), facade::kAlreadyThereCode);
    const auto names = [&] { return Column(Call(facade::GetGroupRows, groupId), QStringLiteral("RowName")); };

    // The last argument is a step: -1 takes Glucose from place 2 to place 1, and CRP drops to 2.
    Call(facade::MoveGroupRow, groupId, RowOf("Glucose"), -1);
    EXPECT_EQ(names(), QStringList({"Hb", "Glucose", "CRP"}));
    Call(facade::MoveGroupRow, groupId, RowOf("Hb"), -1);
    Call(facade::MoveGroupRow, groupId, RowOf("CRP"), 1);
    EXPECT_EQ(names(), QStringList({"Hb", "Glucose", "CRP"})) << "nothing beyond either end";

    // Puts all three members on place 4, a state in which swapping two neighbours' numbers would
    // change nothing. The move must number them 0, 1, 2 instead.
    SqlQuery(Db(), QStringLiteral("UPDATE ts_group_rows SET sort_order = 4 WHERE group_id = :group"))
        .Bind(QStringLiteral("group"), groupId)
        .Exec();
    Call(facade::MoveGroupRow, groupId, RowOf("CRP"), -1);
    EXPECT_EQ(Column(Call(facade::GetGroupRows, groupId), QStringLiteral("SortOrder")), QStringList({"0", "1", "2"}))
        << "tied places are numbered anew";
    // Only the count is checked, since equal places do not say which row came first before the
    // move.
    EXPECT_EQ(names().size(), 3);

    FacadeDataSet member = Call(facade::GetGroupRow, groupId, RowOf("CRP"));
    ASSERT_EQ(member->RecordCount(), 1);
    member->First();
    // Deleting a record of the group-rows set ends the membership. The row stays in ts_rows, yet
    // moving it in this template is now refused as unknown.
    member->Delete();
    Call(facade::UpdateGroupRows, FacadeDelta(*member));
    EXPECT_FALSE(names().contains(QStringLiteral("CRP")));
    EXPECT_FALSE(Call(facade::GetTimeSerieRow, RowOf("CRP"))->IsEmpty());
    EXPECT_EQ(FacadeErrorCodeOf([&] { Call(facade::MoveGroupRow, groupId, RowOf("CRP"), 1); }), facade::kRowUnknownCode);
}

TEST_P(AdminTimeSerieTest, ARowKeepsItsItemsAndLeavesItsTemplatesWhenDeleted)
{
    const int rowId = SaveRow(QStringLiteral("Height"), 1);
    const int pulse = IdOf("SELECT term_id FROM terms WHERE term_name = 'Pulse'");
    // One item of each of three kinds, read back in the order they were added: item 0 has only the
    // growth letter, item 1 only the term, item 2 only the analysis.
    AddItem(rowId, {{QStringLiteral("Growth"), QStringLiteral("L")}});
    AddItem(rowId, {{QStringLiteral("MeasurementItem"), pulse}});
    AddItem(rowId, {{QStringLiteral("Analysis"), QStringLiteral("P-Krea")}});
    const FacadeDataSet items = Call(facade::GetRowItems, rowId);
    EXPECT_EQ(Column(items, QStringLiteral("Growth")), QStringList({"L", "", ""}));
    EXPECT_EQ(Column(items, QStringLiteral("MeasurementItemName")), QStringList({"", "Pulse", ""}));
    EXPECT_EQ(Column(items, QStringLiteral("Analysis")), QStringList({"", "", "P-Krea"}));
    AddMember(m_vitalSigns, rowId, 9);

    FacadeDataSet row = Call(facade::GetTimeSerieRow, rowId);
    row->First();
    row->Delete();
    // A delta that only deletes has no id to report, so the result is 0. Items and memberships go
    // with the row: the template is back from four members to three.
    EXPECT_EQ(Call(facade::UpdateTimeSerieRows, FacadeDelta(*row)), 0);
    EXPECT_TRUE(Call(facade::GetRowItems, rowId)->IsEmpty());
    EXPECT_EQ(Call(facade::GetGroupRows, m_vitalSigns)->RecordCount(), 3);
}

TEST_P(AdminTimeSerieTest, BadRowsItemsAndCallersAreRefused)
{
    const int rowId = RowOf("Hb");
    // Each case breaks one rule and keeps the rest acceptable, so the code shows which check
    // answered. The lambdas capture by reference and run within this function, while rowId is
    // still alive.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"no kind", [&] { AddItem(rowId, {}); }, facade::kItemKindCode},
        {"two kinds",
         [&] {
             AddItem(rowId,
                     {{QStringLiteral("Growth"), QStringLiteral("W")}, {QStringLiteral("Analysis"), QStringLiteral("Hb")}});
         },
         facade::kItemKindCode},
        {"growth letter",
         [&] {
             AddItem(rowId, {{QStringLiteral("Growth"), QStringLiteral("X")}});
         },
         facade::kGrowthUnknownCode},
        {"measurement term",
         [&] {
             AddItem(rowId, {{QStringLiteral("MeasurementItem"), 999999}});
         },
         facade::kMeasurementTermUnknownCode},
        {"keyword term",
         [&] {
             AddItem(rowId, {{QStringLiteral("KeyWord"), 999999}});
         },
         facade::kKeywordTermUnknownCode},
        {"item of no row",
         [&] {
             // The growth letter is one accepted elsewhere, which leaves the missing row as the
             // only reason to refuse.
             AddItem(999999, {{QStringLiteral("Growth"), QStringLiteral("W")}});
         },
         facade::kRowUnknownCode},
        {"row type", [&] { SaveRow(QStringLiteral("Odd"), 4); }, facade::kRowTypeUnknownCode},
        {"row name", [&] { SaveRow(QStringLiteral(" ")); }, facade::kNameEmptyCode},
        {"template name", [&] { SaveGroup(QString(), true); }, facade::kNameEmptyCode},
        {"membership of no template", [&] { AddMember(999999, rowId, 0); }, facade::kGroupUnknownCode},
        {"unknown casebook type", [&] { Call(facade::AddJournalTypeGroup, 999999, m_vitalSigns); }, 1035},
        {"unit administrator writes", [&] { FacadeProxy::Call(m_unitAdmin, facade::DeleteTimeSerieGroup, m_vitalSigns); }, 197},
        {"user reads", [&] { FacadeProxy::Call(m_user, facade::GetTimeSerieGroups); }, 197},
    };
    // EXPECT lets the remaining cases run after a failure, and the label tells which one failed.
    for (const auto& c : cases)
        EXPECT_EQ(FacadeErrorCodeOf(c.call), c.code) << c.what;
    // Hb still has its single demo item, so none of the refused items was stored. The three
    // templates below likewise show that neither the nameless template nor the refused deletion
    // took effect.
    EXPECT_EQ(Call(facade::GetRowItems, rowId)->RecordCount(), 1) << "nothing written";
    EXPECT_EQ(FacadeProxy::Call(m_unitAdmin, facade::GetTimeSerieGroups)->RecordCount(), 3) << "unit administrators read";
}

TEST_P(AdminTimeSerieTest, TheAnalysisRegistersListTheirAnalyses)
{
    const FacadeDataSet registers = Call(facade::GetAnalysisRegisters);
    // Must stop the test here, because the lines below read a field of the first record.
    ASSERT_FALSE(registers->IsEmpty());
    registers->First();
    const int catId = registers->FieldByName(QStringLiteral("CatID")).AsInteger();
    // The expected number is counted in the table itself, so the test does not depend on how many
    // analyses the demo data holds.
    EXPECT_EQ(Column(Call(facade::GetRegisterAnalyses, catId), QStringLiteral("Analysis")).size(),
              IdOf(qPrintable(QStringLiteral("SELECT COUNT(*) FROM lab_analyses WHERE cat_id = %1").arg(catId))));
    EXPECT_TRUE(Call(facade::GetRegisterAnalyses, facade::kExternalLabCatalogId)->IsEmpty());
    // Empties the table first, so that the answer changes from false to true through the one row
    // inserted below.
    SqlQuery(Db(), QStringLiteral("DELETE FROM lab_external_catalogs")).Exec();
    EXPECT_FALSE(Call(facade::HasExternalLabCatalog));
    SqlQuery(Db(), QStringLiteral("INSERT INTO lab_external_catalogs (eid) VALUES ('7350000000001')")).Exec();
    EXPECT_TRUE(Call(facade::HasExternalLabCatalog));
}

// Every test above runs once per backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, AdminTimeSerieTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
