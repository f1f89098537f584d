/*
 * Tests the planner administration facades from the caller's side, once for each database backend.
 * A test fetches a data set through FacadeProxy, edits it locally and sends only its changes back
 * as a FacadeDelta, then checks the result by a fresh fetch or by counting table rows. The fixture
 * builds the schema, two units and three sessions of different rights before each test. Rows that
 * these facades do not create, such as terms, periods, slots, waiting entries and access levels,
 * are put in by plain SQL.
 */
#include "AdminAccessLevelStore.h"
#include "AdminTmFacades.h"
#include "AdminTmOperations.h"
#include "AdminTmSchema.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Database.h"
#include "EmbeddedFacadeFixture.h"
#include "FrameSetSchema.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "PatientSchema.h"
#include "PlannerSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;
using test::FacadeErrorCodeOf;
namespace codes = AdminTmCodeFacade;
namespace resources = AdminTmResourceFacade;
namespace lists = AdminTmWaitListFacade;
namespace settings = AdminTmUnitSettingsFacade;
namespace access = AdminTmAccessFacade;

// Collects one field in row order, so a comparison with the result checks the sorting too. It
// moves the cursor of the caller's data set and leaves it behind the last row; call First() before
// reading fields again. A null comes out as an empty string, so a test for null has to ask the
// field itself.
QStringList Column(const FacadeDataSet& rows, const QString& field)
{
    QStringList values;
    for (rows->First(); !rows->Eof(); rows->Next())
        values.append(rows->FieldByName(field).AsString());
    return values;
}

// Norrby and Solby; eva administers the system, dora Norrby only, anna is a plain user.
class AdminTmFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The order follows the foreign keys: units, terms and planner tables come before
        // AdminTmMigrations(), which alters and refers to them, and the access levels come before
        // AdminTmAccessMigrations(), which links to them.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + PlannerMigrations() +
               AdminTmMigrations() + AdminAccessLevelMigrations() + AdminTmAccessMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminTmFacades(dispatcher); }

    void SetUp() override
    {
        // The base class has to run first, since the rows below need its database. A skip inside
        // it ends only its own SetUp, so without the IsSkipped() check this method would go on and
        // use a database that may not be there.
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_norrby = rows.AddUnit("Norrby");
        m_solby = rows.AddUnit("Solby");
        const int anna = rows.AddUser({"anna", "pw"});
        const int dora = rows.AddUser({"dora", "pw"});
        const int eva = rows.AddUser({"eva", "pw"});
        // Kept for AddWaitEntry(), where a waiting entry must name the user who created it.
        m_userId = eva;
        // All three sessions are opened in Norrby and differ in their level; anna's is opened
        // without one. The session's unit matters too: a waiting list saved without a unit ends up
        // in Norrby.
        m_anna = OpenSession(anna, m_norrby);
        m_dora = OpenSession(dora, m_norrby, kUnitAdminLevel);
        m_eva = OpenSession(eva, m_norrby, kSystemAdminLevel);
    }

    FacadeSession Admin() const { return {kEmbeddedServerName, m_eva}; }
    FacadeSession UnitAdmin() const { return {kEmbeddedServerName, m_dora}; }
    FacadeSession PlainUser() const { return {kEmbeddedServerName, m_anna}; }

    // Runs one statement directly on the database, past the facades and their rights checks.
    // Bindings are given by name without the colon: the name "unit" fills :unit. The result is the
    // number of rows affected.
    int Sql(const QString& statement, const QList<std::pair<QString, QVariant>>& bindings = {})
    {
        SqlQuery query(Db(), statement);
        for (const auto& [name, value] : bindings)
            query.Bind(name, value);
        query.Exec();
        return query.RowsAffected();
    }

    // The key of the row added last.
    int NewestId(const QString& table, const QString& keyColumn)
    {
        // The table and column names are put into the text because SQL cannot bind identifiers.
        // The highest key is the newest row only while keys ascend and nothing else inserts in
        // between, so call this right after the insert.
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(%1) FROM %2").arg(keyColumn, table)).ExecScalar().toInt();
    }

    // Creates a resource the way a client does: fetch an empty set, append, post, save the delta.
    // The session is a parameter so that the rights tests can try the same steps as another user;
    // if the save is refused, the error leaves this method before a key is read.
    int NewResource(const FacadeSession& session, const QString& name, int unitId, bool active = true)
    {
        FacadeDataSet rows = FacadeProxy::Call(session, resources::GetNewResources);
        rows->Append();
        rows->FieldByName("Name").SetAsString(name);
        rows->FieldByName("Active").SetAsBoolean(active);
        rows->FieldByName("OwnedBy").SetAsInteger(unitId);
        rows->Post();
        FacadeProxy::Call(session, resources::SaveResources, FacadeDelta(*rows));
        return NewestId("tm_resources", "tm_resource_id");
    }

    // Fetches the one resource, deletes it in the local set and saves that change. Nothing happens
    // in the database until SaveResources, so a refusal such as kTmResourceInUseCode comes from
    // that last call.
    void DeleteResource(int resourceId)
    {
        FacadeDataSet rows = FacadeProxy::Call(Admin(), resources::GetResource, resourceId);
        rows->Delete();
        FacadeProxy::Call(Admin(), resources::SaveResources, FacadeDelta(*rows));
    }

    // Terms serve as waiting-list categories and as cancelation types in these tests, so they are
    // inserted directly and their key is returned for both uses.
    int AddTerm(const QString& name)
    {
        Sql(QStringLiteral("INSERT INTO terms (term_name) VALUES (:name)"), {{QStringLiteral("name"), name}});
        return NewestId("terms", "term_id");
    }

    // A new list (as the console appends it, without a unit) with the categories given.
    int NewWaitList(const QString& name, const QList<int>& termIds)
    {
        FacadeDataSet list = FacadeProxy::Call(Admin(), lists::GetNewWaitLists);
        list->Append();
        list->FieldByName("Name").SetAsString(name);
        list->Post();
        // No list has the id 0, so this gives an empty set that still has the category fields to
        // fill in.
        FacadeDataSet categories = FacadeProxy::Call(Admin(), lists::GetWaitListCategories, 0);
        for (const int termId : termIds) {
            categories->Append();
            // Only the term is set. The list has no key before it is saved, so the server has to
            // tie these rows to the list it inserts from the same call.
            categories->FieldByName("TermID").SetAsInteger(termId);
            categories->Post();
        }
        // The list and its categories travel in one call. With no terms given, the second argument
        // is an empty delta, not std::nullopt.
        FacadeProxy::Call(Admin(), lists::SaveWaitList, FacadeDelta(*list), FacadeDelta(*categories));
        return NewestId("tm_wait_lists", "tm_wait_list_id");
    }

    // Reads the categories back as term names in the order the facade returns them; the tests
    // expect them sorted by name.
    QStringList CategoriesOf(int listId)
    {
        return Column(FacadeProxy::Call(Admin(), lists::GetWaitListCategories, listId), "TermName");
    }

    // Gives the list an entry, which makes it count as in use and blocks its deletion.
    void AddWaitEntry(int listId)
    {
        Sql(QStringLiteral("INSERT INTO tm_wait_entries (tm_w_item_id, tm_wait_list_id, created_by, created) "
                           "VALUES ('{00000000-0000-0000-0000-000000000001}', :list, :user, 0)"),
            {{QStringLiteral("list"), listId}, {QStringLiteral("user"), m_userId}});
    }

    // Inserts an access level by SQL. The waiting-list facade has an operation of the same name
    // that only links an existing level to a list.
    int AddAccessLevel(const QString& name)
    {
        Sql(QStringLiteral("INSERT INTO access_levels (name) VALUES (:name)"), {{QStringLiteral("name"), name}});
        return NewestId("access_levels", "access_level_id");
    }

    // The ids are 0 until SetUp() has added the rows. The strings are the session tokens that
    // Admin(), UnitAdmin() and PlainUser() hand to the proxy.
    int m_norrby = 0;
    int m_solby = 0;
    int m_userId = 0;
    QString m_anna;
    QString m_dora;
    QString m_eva;
};

// Takes a code through its life: saved, read back in a list and alone, then kept from deletion
// because a slot uses it.
TEST_P(AdminTmFacadeTest, ANewPlannerCodeKeepsItsValuesAndACodeInUseStays)
{
    FacadeDataSet rows = FacadeProxy::Call(Admin(), codes::GetNewTmCodes);
    EXPECT_TRUE(rows->IsEmpty());
    rows->Append();
    rows->FieldByName("Name").SetAsString("Check-up");
    rows->FieldByName("Color").SetAsInteger(0xC0C0C0);
    rows->FieldByName("Active").SetAsBoolean(true);
    rows->FieldByName("DefLength").SetAsInteger(20);
    rows->FieldByName("CPSShared").SetAsBoolean(true);
    rows->Post();
    FacadeProxy::Call(Admin(), codes::SaveTmCodes, FacadeDelta(*rows));

    FacadeDataSet stored = FacadeProxy::Call(Admin(), codes::GetTmCodes);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName("Color").AsInteger(), 0xC0C0C0);
    EXPECT_EQ(stored->FieldByName("DefLength").AsInteger(), 20);
    EXPECT_TRUE(stored->FieldByName("CPSShared").AsBoolean());
    // Description was never filled in, and reading it as text gives an empty string.
    EXPECT_EQ(stored->FieldByName("Description").AsString(), QString());

    const int codeId = stored->FieldByName("TmCodeID").AsInteger();
    const FacadeDataSet one = FacadeProxy::Call(Admin(), codes::GetTmCode, codeId);
    ASSERT_EQ(one->RecordCount(), 1);
    EXPECT_EQ(one->FieldByName("Name").AsString(), "Check-up");
    // The table holds a single code, so the next id is unknown. An unknown id yields an empty set
    // and no error.
    EXPECT_TRUE(FacadeProxy::Call(Admin(), codes::GetTmCode, codeId + 1)->IsEmpty());
    Sql(QStringLiteral("INSERT INTO tm_periods (unit_id, name, from_date, to_date, num_days) VALUES (:unit, 'Week', 0, 1, 7)"),
        {{QStringLiteral("unit"), m_norrby}});
    // A slot belongs to a period, so the period is inserted first and its key looked up here. The
    // slot's reference to the code is what puts the code in use.
    Sql(QStringLiteral("INSERT INTO tm_slots (tm_period_id, tm_code_id, day_of_period, start_time, length, num_slots) "
                       "VALUES (:period, :code, 1, 480, 20, 3)"),
        {{QStringLiteral("period"), NewestId("tm_periods", "tm_period_id")}, {QStringLiteral("code"), codeId}});
    // Removes the code from the local set only. The server sees the deletion in the SaveTmCodes
    // call below, refuses it with kTmCodeInUseCode, and the row count of 1 shows that the code is
    // still stored.
    stored->Delete();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), codes::SaveTmCodes, FacadeDelta(*stored)); }), kTmCodeInUseCode);
    EXPECT_EQ(CoreRows(Db()).Count("tm_codes"), 1);
}

// Each unit's view: its own resources, active or not, and the active ones shared to it.
TEST_P(AdminTmFacadeTest, AUnitListsItsOwnResourcesAndThoseSharedToIt)
{
    // Four resources cover the cases: Norrby owns an active and an inactive one, Solby owns one
    // that gets shared and one that does not.
    const int room = NewResource(Admin(), "Room 1", m_norrby);
    NewResource(Admin(), "Old room", m_norrby, false);
    const int scanner = NewResource(Admin(), "Scanner", m_solby);
    NewResource(Admin(), "Solby bus", m_solby);

    FacadeProxy::Call(Admin(), resources::ShareResource, m_norrby, scanner);
    // Sharing again must pass without an error and without a second link, although the primary key
    // of tm_resource_shares would reject the same pair. The single "Scanner" in the lists below
    // confirms it.
    FacadeProxy::Call(Admin(), resources::ShareResource, m_norrby, scanner);

    const FacadeDataSet norrby = FacadeProxy::Call(Admin(), resources::GetUnitResources, m_norrby);
    // Sorted by name, not by creation: "Old room" was added after "Room 1" but comes first. It is
    // listed although inactive because Norrby owns it, and "Solby bus" is missing because it was
    // not shared.
    EXPECT_EQ(Column(norrby, "Name"), QStringList({"Old room", "Room 1", "Scanner"}));
    // Runs parallel to the names above: the third row, the shared scanner, still shows Solby as
    // its owner.
    EXPECT_EQ(Column(norrby, "OwnedByName"), QStringList({"Norrby", "Norrby", "Solby"}));
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), resources::GetUnitResources, m_solby), "Name"),
              QStringList({"Scanner", "Solby bus"}));
    // Lists the units a resource is shared to, without its owner: Solby does not appear.
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), resources::GetResourceUnits, scanner), "Name"), QStringList({"Norrby"}));

    // A unit cannot be given a share of its own resource, and this has its own error code, apart
    // from that of an unknown resource id.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), resources::ShareResource, m_norrby, room); }),
              kTmOwnUnitOfResourceCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), resources::ShareResource, m_norrby, 9999); }),
              kTmResourceNotFoundCode);

    // Ends the share alone. The units of the scanner become empty while all four resources remain.
    FacadeProxy::Call(Admin(), resources::UnshareResource, m_norrby, scanner);
    EXPECT_TRUE(FacadeProxy::Call(Admin(), resources::GetResourceUnits, scanner)->IsEmpty());
    EXPECT_EQ(CoreRows(Db()).Count("tm_resources"), 4);
}

TEST_P(AdminTmFacadeTest, AResourceIsEditedAndDeletedWithItsSharesUnlessItIsInUse)
{
    const int scanner = NewResource(Admin(), "Scanner", m_solby);
    FacadeProxy::Call(Admin(), resources::ShareResource, m_norrby, scanner);

    // The edit goes through the same SaveResources as an insert or a delete; the kind of change is
    // carried by the delta. The second fetch proves that the values reached the database and not
    // just the local set.
    FacadeDataSet rows = FacadeProxy::Call(Admin(), resources::GetResource, scanner);
    rows->Edit();
    rows->FieldByName("Name").SetAsString("MR scanner");
    rows->FieldByName("Active").SetAsBoolean(false);
    rows->Post();
    FacadeProxy::Call(Admin(), resources::SaveResources, FacadeDelta(*rows));
    const FacadeDataSet edited = FacadeProxy::Call(Admin(), resources::GetResource, scanner);
    EXPECT_EQ(edited->FieldByName("Name").AsString(), "MR scanner");
    EXPECT_FALSE(edited->FieldByName("Active").AsBoolean());

    // The owner stays.
    rows = FacadeProxy::Call(Admin(), resources::GetResource, scanner);
    rows->Edit();
    rows->FieldByName("OwnedBy").SetAsInteger(m_norrby);
    rows->Post();
    // A changed owner is answered with a protocol violation, not with one of the planner's own
    // error codes, so the check uses CallError() and ErrorCode() where others use
    // FacadeErrorCodeOf().
    EXPECT_EQ(test::CallError([&] { FacadeProxy::Call(Admin(), resources::SaveResources, FacadeDelta(*rows)); }).ErrorCode(),
              kFacadeProtocolViolation);

    // A period that refers to the scanner is enough to put it in use.
    Sql(QStringLiteral("INSERT INTO tm_periods (unit_id, tm_resource_id, name, from_date, to_date, num_days) "
                       "VALUES (:unit, :resource, 'Week', 0, 1, 7)"),
        {{QStringLiteral("unit"), m_solby}, {QStringLiteral("resource"), scanner}});
    EXPECT_EQ(FacadeErrorCodeOf([&] { DeleteResource(scanner); }), kTmResourceInUseCode);
    // The refused deletion must leave the share in place as well, so that a failed save does not
    // cost the resource its links.
    EXPECT_EQ(CoreRows(Db()).Count("tm_resource_shares"), 1);

    // With the period gone nothing uses the scanner, and the deletion now takes its share along; a
    // share left behind would point to a missing resource.
    Sql(QStringLiteral("DELETE FROM tm_periods"));
    DeleteResource(scanner);
    EXPECT_EQ(CoreRows(Db()).Count("tm_resources"), 0);
    EXPECT_EQ(CoreRows(Db()).Count("tm_resource_shares"), 0);
}

// Follows the categories of one list through the forms a save can take: none sent, all deleted,
// one added, and rows that name the wrong owner.
TEST_P(AdminTmFacadeTest, AWaitingListsCategoriesAreReplacedOrKept)
{
    const int urgent = AddTerm("Urgent");
    const int routine = AddTerm("Routine");
    // "Routine" is given twice but stored once, so three appended rows become two categories.
    const int listId = NewWaitList("Knees", {routine, urgent, routine});
    EXPECT_EQ(CategoriesOf(listId), QStringList({"Routine", "Urgent"}));
    const FacadeDataSet created = FacadeProxy::Call(Admin(), lists::GetWaitList, listId);
    // NewWaitList() sets no unit, so the list falls to Norrby, the unit of the administrator's
    // session.
    EXPECT_EQ(created->FieldByName("UnitID").AsInteger(), m_norrby);
    EXPECT_TRUE(created->FieldByName("Description").IsNull());
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), lists::GetCategories), "TermName"), QStringList({"Routine", "Urgent"}));

    // Saved without categories: they stay.
    FacadeDataSet list = FacadeProxy::Call(Admin(), lists::GetWaitList, listId);
    list->Edit();
    list->FieldByName("Description").SetAsString("Knee operations");
    list->Post();
    // std::nullopt in place of a delta means that the categories are not part of this save. Only
    // the description changes, and both categories are still there afterwards.
    FacadeProxy::Call(Admin(), lists::SaveWaitList, FacadeDelta(*list), std::nullopt);
    EXPECT_EQ(FacadeProxy::Call(Admin(), lists::GetWaitList, listId)->FieldByName("Description").AsString(), "Knee operations");
    EXPECT_EQ(CategoriesOf(listId), QStringList({"Routine", "Urgent"}));

    // Every category removed in the dialog: none stays.
    list = FacadeProxy::Call(Admin(), lists::GetWaitList, listId);
    // Edit and Post without a new value: the list itself stays as it is, and the change to be
    // saved lies in the categories.
    list->Edit();
    list->Post();
    FacadeDataSet categories = FacadeProxy::Call(Admin(), lists::GetWaitListCategories, listId);
    // Deletes from the end until the set is empty. The saved delta then holds two deletions, which
    // differs from sending no delta at all.
    while (!categories->IsEmpty()) {
        categories->Last();
        categories->Delete();
    }
    FacadeProxy::Call(Admin(), lists::SaveWaitList, FacadeDelta(*list), FacadeDelta(*categories));
    EXPECT_TRUE(CategoriesOf(listId).isEmpty());

    // A category appended to the unchanged list names it.
    const auto appendCategory = [](const FacadeDataSet& rows, int owner, int termId) {
        // Unlike in NewWaitList(), the list already has a key, so each row states the list it
        // belongs to.
        rows->Append();
        rows->FieldByName("TmWaitListID").SetAsInteger(owner);
        rows->FieldByName("TermID").SetAsInteger(termId);
        rows->Post();
    };
    categories = FacadeProxy::Call(Admin(), lists::GetWaitListCategories, listId);
    appendCategory(categories, listId, urgent);
    // list is the set from the previous save and brings no new values; the owner given in the
    // category row is what leads to the right list.
    FacadeProxy::Call(Admin(), lists::SaveWaitList, FacadeDelta(*list), FacadeDelta(*categories));
    EXPECT_EQ(CategoriesOf(listId), QStringList({"Urgent"}));

    // Categories of two lists, or of none, are not saved.
    const int otherId = NewWaitList("Hips", {});
    // The first round sends two rows that name different lists, the second a single row with owner
    // 0, which is no list.
    for (const QList<int>& owners : {QList<int>{listId, otherId}, QList<int>{0}}) {
        // Fetched anew in each round so that rows refused in the first do not travel with the
        // second.
        categories = FacadeProxy::Call(Admin(), lists::GetWaitListCategories, 0);
        for (const int owner : owners)
            appendCategory(categories, owner, routine);
        EXPECT_EQ(test::CallError([&] {
                      FacadeProxy::Call(Admin(), lists::SaveWaitList, FacadeDelta(*list), FacadeDelta(*categories));
                  }).ErrorCode(),
                  kFacadeProtocolViolation);
    }
    // In the mixed round the row for listId would have been valid alone, yet "Routine" was not
    // added: the save is refused as a whole.
    EXPECT_EQ(CategoriesOf(listId), QStringList({"Urgent"}));
    EXPECT_TRUE(CategoriesOf(otherId).isEmpty());
}

// Both lists get the same category, but only the one without entries may be deleted. Its category,
// unit and access level links must disappear with it.
TEST_P(AdminTmFacadeTest, AWaitingListWithEntriesStaysAndAnEmptyOneGoesWithItsLinks)
{
    const int term = AddTerm("Urgent");
    const int knees = NewWaitList("Knees", {term});
    const int hips = NewWaitList("Hips", {term});
    FacadeProxy::Call(Admin(), lists::AddUnit, knees, m_solby);
    // The inner AddAccessLevel() is the fixture's helper that creates the level; the outer one is
    // the operation that links it to the list.
    FacadeProxy::Call(Admin(), lists::AddAccessLevel, knees, AddAccessLevel("Nurses"));
    AddWaitEntry(hips);

    // Deletes the list without sending any category changes, so clearing the links is left to the
    // server.
    const auto deleteList = [&](int listId) {
        FacadeDataSet list = FacadeProxy::Call(Admin(), lists::GetWaitList, listId);
        list->Delete();
        FacadeProxy::Call(Admin(), lists::SaveWaitList, FacadeDelta(*list), std::nullopt);
    };
    EXPECT_EQ(FacadeErrorCodeOf([&] { deleteList(hips); }), kTmWaitListInUseCode);
    deleteList(knees);
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), lists::GetWaitLists), "Name"), QStringList({"Hips"}));
    // Two category rows existed, one for each list. The remaining one belongs to "Hips", which
    // shows that the cleanup kept to the deleted list.
    EXPECT_EQ(CoreRows(Db()).Count("tm_wait_list_categories"), 1);
    EXPECT_EQ(CoreRows(Db()).Count("tm_wait_list_units"), 0);
    EXPECT_EQ(CoreRows(Db()).Count("tm_wait_list_access_levels"), 0);
}

// Checks the links between lists and access levels from both directions, with a repeated link and
// with unknown ids on either side.
TEST_P(AdminTmFacadeTest, AWaitingListServesTheAccessLevelsAddedToIt)
{
    const int knees = NewWaitList("Knees", {});
    const int hips = NewWaitList("Hips", {});
    const int nurses = AddAccessLevel("Nurses");
    const int doctors = AddAccessLevel("Doctors");
    FacadeProxy::Call(Admin(), lists::AddAccessLevel, knees, nurses);
    // A repeated link is accepted silently; the result below still names "Nurses" once.
    FacadeProxy::Call(Admin(), lists::AddAccessLevel, knees, nurses);
    FacadeProxy::Call(Admin(), lists::AddAccessLevel, knees, doctors);
    FacadeProxy::Call(Admin(), lists::AddAccessLevel, hips, nurses);
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), lists::GetWaitListAccessLevels, knees), "Name"),
              QStringList({"Doctors", "Nurses"}));
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), lists::GetAccessLevelWaitLists, nurses), "Name"), QStringList({"Hips", "Knees"}));

    // Either id may be the unknown one, and each case has its own code, so a client can tell a
    // missing level from a missing list.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), lists::AddAccessLevel, knees, 9999); }),
              kTmAccessLevelNotFoundCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), lists::AddAccessLevel, 9999, nurses); }),
              kTmWaitListNotFoundCode);
    // Removes just this pair. "Nurses" keeps its link to "Hips", and "Knees" keeps "Doctors".
    FacadeProxy::Call(Admin(), lists::RemoveAccessLevel, knees, nurses);
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), lists::GetAccessLevelWaitLists, nurses), "Name"), QStringList({"Hips"}));
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), lists::GetWaitListAccessLevels, knees), "Name"), QStringList({"Doctors"}));
}

// Checks which units' planners an access level may use, and the address fields that come with the
// units.
TEST_P(AdminTmFacadeTest, AnAccessLevelGetsThePlannersOfTheUnitsAddedToIt)
{
    const int nurses = AddAccessLevel("Nurses");
    const int doctors = AddAccessLevel("Doctors");
    // Norrby gets an address with an empty second line, while Solby gets no address row, so both
    // kinds of missing text are covered.
    Sql(QStringLiteral("INSERT INTO unit_addresses (unit_id, address1, address2, zip_code, city) VALUES "
                       "(:unit, 'Storgatan 1', '', '123 45', 'Norrby')"),
        {{QStringLiteral("unit"), m_norrby}});
    // The unit comes first here and the access level second. Solby is added before Norrby so that
    // the sorted result below cannot come from insertion order.
    FacadeProxy::Call(Admin(), access::AddUnit, m_solby, nurses);
    FacadeProxy::Call(Admin(), access::AddUnit, m_norrby, nurses);
    FacadeProxy::Call(Admin(), access::AddUnit, m_norrby, nurses);
    FacadeProxy::Call(Admin(), access::AddUnit, m_solby, doctors);

    const FacadeDataSet units = FacadeProxy::Call(Admin(), access::GetUnits, nurses);
    EXPECT_EQ(Column(units, "Name"), QStringList({"Norrby", "Solby"}));
    // Solby is listed although it has no address; its address fields read as empty text. A query
    // that demanded an address row would lose the unit.
    EXPECT_EQ(Column(units, "Address1"), QStringList({"Storgatan 1", ""}));
    EXPECT_EQ(Column(units, "City"), QStringList({"Norrby", ""}));
    // Column() has left the cursor behind the last row, so it goes back to Norrby, the first by
    // name, before a field is read.
    units->First();
    EXPECT_TRUE(units->FieldByName("Address2").IsNull()) << "an empty address line is none";
    // The units of a waiting list carry the address too. The new list serves only its owner
    // Norrby, hence one zip code.
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), lists::GetWaitListUnits, NewWaitList("Knees", {})), "ZipCode"),
              QStringList({"123 45"}));

    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), access::AddUnit, m_norrby, 9999); }),
              kTmAccessLevelNotFoundCode);
    // Only the pair of Solby and "Nurses" goes; "Doctors" still has Solby.
    FacadeProxy::Call(Admin(), access::RemoveUnit, m_solby, nurses);
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), access::GetUnits, nurses), "Name"), QStringList({"Norrby"}));
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), access::GetUnits, doctors), "Name"), QStringList({"Solby"}));
}

// The owner counts among the units a list serves without being added, and it cannot be taken away.
TEST_P(AdminTmFacadeTest, AWaitingListServesItsOwnerAndTheUnitsAddedToIt)
{
    const int knees = NewWaitList("Knees", {});
    FacadeProxy::Call(Admin(), lists::AddUnit, knees, m_solby);
    FacadeProxy::Call(Admin(), lists::AddUnit, knees, m_solby);
    // Adding the owner passes without an error and does not list it twice. Sharing a resource to
    // its own unit is refused instead, so the two operations differ here.
    FacadeProxy::Call(Admin(), lists::AddUnit, knees, m_norrby);
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), lists::GetWaitListUnits, knees), "Name"), QStringList({"Norrby", "Solby"}));
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), lists::GetUnitWaitLists, m_solby), "Name"), QStringList({"Knees"}));

    // The owner's place comes from the list itself, so removing it is refused with a code of its
    // own.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), lists::RemoveUnit, knees, m_norrby); }),
              kTmOwnUnitOfWaitListCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), lists::AddUnit, 9999, m_solby); }), kTmWaitListNotFoundCode);
    // An added unit can be removed; the list then no longer shows up for Solby but still does for
    // its owner.
    FacadeProxy::Call(Admin(), lists::RemoveUnit, knees, m_solby);
    EXPECT_TRUE(FacadeProxy::Call(Admin(), lists::GetUnitWaitLists, m_solby)->IsEmpty());
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), lists::GetUnitWaitLists, m_norrby), "Name"), QStringList({"Knees"}));
}

// Takes a unit's settings from no row, through a row with defaults and an edited one, back to
// none.
TEST_P(AdminTmFacadeTest, ANewSettingsRowGetsTheServersDefaultsAndKeepsItsEdits)
{
    FacadeDataSet rows = FacadeProxy::Call(Admin(), settings::GetUnitSettings, m_solby);
    EXPECT_TRUE(rows->IsEmpty());
    rows->Append();
    // Only the unit is filled in. The three booking limits left unset must be stored as the
    // default constants, which the schema also uses as column defaults, and not as null or 0.
    rows->FieldByName("UnitID").SetAsInteger(m_solby);
    rows->Post();
    FacadeProxy::Call(Admin(), settings::SaveUnitSettings, FacadeDelta(*rows));

    rows = FacadeProxy::Call(Admin(), settings::GetUnitSettings, m_solby);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("WebBookableAfter").AsInteger(), kDefaultWebBookableAfter);
    EXPECT_EQ(rows->FieldByName("WebBookableBefore").AsInteger(), kDefaultWebBookableBefore);
    EXPECT_EQ(rows->FieldByName("WebCancelBefore").AsInteger(), kDefaultWebCancelBefore);
    EXPECT_TRUE(rows->FieldByName("WebCancelationType").IsNull());
    EXPECT_TRUE(rows->FieldByName("SMSMessage").IsNull());

    // The cancelation type refers to a term, so one must exist before the settings can name it.
    const int reason = AddTerm("Ill");
    rows->Edit();
    rows->FieldByName("WebCancelBefore").SetAsInteger(48);
    rows->FieldByName("WebCancelationType").SetAsInteger(reason);
    rows->FieldByName("WebInfoGeneral").SetAsString("Book online");
    rows->Post();
    FacadeProxy::Call(Admin(), settings::SaveUnitSettings, FacadeDelta(*rows));
    rows = FacadeProxy::Call(Admin(), settings::GetUnitSettings, m_solby);
    EXPECT_EQ(rows->FieldByName("WebCancelBefore").AsInteger(), 48);
    EXPECT_EQ(rows->FieldByName("WebCancelationType").AsInteger(), reason);
    EXPECT_EQ(rows->FieldByName("WebInfoGeneral").AsString(), "Book online");
    // Lists only units that have a settings row. Norrby has none, so Solby stands alone, and after
    // the deletion below the list is empty.
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), settings::GetSettingsUnits), "Name"), QStringList({"Solby"}));

    rows->Delete();
    FacadeProxy::Call(Admin(), settings::SaveUnitSettings, FacadeDelta(*rows));
    EXPECT_TRUE(FacadeProxy::Call(Admin(), settings::GetSettingsUnits)->IsEmpty());
}

// Runs the same calls once as a plain user, who must be refused each time, and once as a unit
// administrator, who must get through. New operations need a line in the array to be covered.
TEST_P(AdminTmFacadeTest, EveryOperationNeedsAnAdministrator)
{
    // Prepared by the system administrator so that the calls use ids that exist; a refusal then
    // comes from missing rights and not from a missing row. The list and the resource belong to
    // Norrby, the unit dora administers.
    const int listId = NewWaitList("Knees", {});
    const int resourceId = NewResource(Admin(), "Room", m_norrby);
    const int level = AddAccessLevel("Nurses");
    const std::function<void(const FacadeSession&)> calls[] = {
        [](const FacadeSession& s) { FacadeProxy::Call(s, codes::GetTmCodes); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, codes::GetNewTmCodes); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, codes::GetTmCode, 1); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, resources::GetNewResources); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, resources::GetResource, resourceId); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, resources::GetUnitResources, m_norrby); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, resources::GetResourceUnits, resourceId); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, resources::UnshareResource, m_norrby, resourceId); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, resources::GetUnits); },
        [&](const FacadeSession& s) { NewResource(s, "Cupboard", m_norrby); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, lists::GetUnitWaitLists, m_norrby); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, lists::GetWaitList, listId); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, lists::GetNewWaitLists); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, lists::GetWaitListCategories, listId); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, lists::GetCategories); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, lists::GetWaitLists); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, lists::AddUnit, listId, m_norrby); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, lists::GetWaitListUnits, listId); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, settings::GetUnitSettings, m_norrby); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, settings::GetSettingsUnits); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, lists::GetAccessLevelWaitLists, level); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, lists::AddAccessLevel, listId, level); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, lists::RemoveAccessLevel, listId, level); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, lists::GetWaitListAccessLevels, listId); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, access::AddUnit, m_norrby, level); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, access::RemoveUnit, m_norrby, level); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, access::GetUnits, level); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf([&] { call(PlainUser()); }), kAdminRightsRequiredCode);
    // The calls run in array order and share their data, so the access level is linked to the list
    // before it is unlinked. Calls without a matching row, such as ending a share that does not
    // exist, must not fail either.
    for (const auto& call : calls)
        EXPECT_NO_THROW(call(UnitAdmin()));
    // One resource from the preparation and one "Cupboard" by the unit administrator make 2; a
    // third would mean that the plain user's attempt was stored.
    EXPECT_EQ(CoreRows(Db()).Count("tm_resources"), 2);
}

// An administrator of Norrby changes nothing of Solby's.
TEST_P(AdminTmFacadeTest, AUnitAdministratorChangesOnlyTheUnitsHeAdministers)
{
    const int scanner = NewResource(Admin(), "Scanner", m_solby);
    const int room = NewResource(Admin(), "Room", m_norrby);
    const int level = AddAccessLevel("Nurses");
    // NewWaitList() puts the list in Norrby, the session's unit, so SQL moves it to Solby
    // afterwards. Without this step dora would be changing a list of her own unit.
    const int solbyList = [&] {
        const int id = NewWaitList("Solby list", {});
        Sql(QStringLiteral("UPDATE tm_wait_lists SET unit_id = :unit WHERE tm_wait_list_id = :id"),
            {{QStringLiteral("unit"), m_solby}, {QStringLiteral("id"), id}});
        return id;
    }();
    // Each attempt touches Solby in some way. Sharing the room is among them although Norrby owns
    // it, because the unit that would receive it is Solby.
    const std::function<void()> refused[] = {
        [&] { NewResource(UnitAdmin(), "Cupboard", m_solby); },
        [&] { FacadeProxy::Call(UnitAdmin(), resources::ShareResource, m_solby, room); },
        [&] { FacadeProxy::Call(UnitAdmin(), lists::AddUnit, solbyList, m_solby); },
        [&] { FacadeProxy::Call(UnitAdmin(), lists::AddAccessLevel, solbyList, level); },
        [&] { FacadeProxy::Call(UnitAdmin(), access::AddUnit, m_solby, level); },
        [&] {
            FacadeDataSet rows = FacadeProxy::Call(UnitAdmin(), resources::GetResource, scanner);
            rows->Delete();
            FacadeProxy::Call(UnitAdmin(), resources::SaveResources, FacadeDelta(*rows));
        },
        [&] {
            FacadeDataSet list = FacadeProxy::Call(UnitAdmin(), lists::GetWaitList, solbyList);
            list->Edit();
            list->FieldByName("Name").SetAsString("Mine");
            list->Post();
            FacadeProxy::Call(UnitAdmin(), lists::SaveWaitList, FacadeDelta(*list), std::nullopt);
        },
        [&] {
            FacadeDataSet rows = FacadeProxy::Call(UnitAdmin(), settings::GetUnitSettings, m_solby);
            rows->Append();
            // The row names Solby, and that unit, not the one of the session, decides whether the
            // save is allowed.
            rows->FieldByName("UnitID").SetAsInteger(m_solby);
            rows->Post();
            FacadeProxy::Call(UnitAdmin(), settings::SaveUnitSettings, FacadeDelta(*rows));
        },
    };
    for (const auto& call : refused)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
    // The error code alone would not show a change written before the refusal, so the tables are
    // counted: the two resources from the preparation are still there and the other tables are
    // empty.
    EXPECT_EQ(CoreRows(Db()).Count("tm_resources"), 2);
    EXPECT_EQ(CoreRows(Db()).Count("tm_resource_shares"), 0);
    EXPECT_EQ(CoreRows(Db()).Count("tm_unit_settings"), 0);
    EXPECT_EQ(CoreRows(Db()).Count("tm_wait_list_access_levels"), 0);
    EXPECT_EQ(CoreRows(Db()).Count("tm_access_units"), 0);
    EXPECT_EQ(FacadeProxy::Call(Admin(), lists::GetWaitList, solbyList)->FieldByName("Name").AsString(), "Solby list");

    // The counterpart to the refused share: the scanner belongs to Solby, yet dora may share it to
    // Norrby. The right depends on the receiving unit and not on the owner.
    FacadeProxy::Call(UnitAdmin(), resources::ShareResource, m_norrby, scanner);
    EXPECT_EQ(CoreRows(Db()).Count("tm_resource_shares"), 1);
}

// Parameterized tests run only when instantiated. This repeats the whole suite for each backend in
// AllBackends() and lets BackendParamName put the backend into the test names.
INSTANTIATE_TEST_SUITE_P(Backends, AdminTmFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
