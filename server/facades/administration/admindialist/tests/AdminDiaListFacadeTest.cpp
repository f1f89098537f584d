/*
 * Tests the console's diagnosis register operations on each backend, calling them through
 * FacadeProxy as a client does. The fixture writes a small register with plain SQL under the
 * earlier schema, then runs the migrations over it and opens three sessions with different rights.
 * The tests read, save, link, clear and import as the system administrator and turn to SQL where
 * the stored form matters. Results are compared as texts, one for each row, and refusals by their
 * facade code. Refused calls are followed by a look at the data, to show that nothing was written.
 */
#include "AdminDiaListFacade.h"
#include "AdminDiaListOperations.h"
#include "AdminEvents.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRows.h"
#include "DiagnoseRegisters.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "ImportedTree.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
using test::Changed;
using test::WithRows;
namespace facade = AdminDiaListFacade;

// Gives one text for each row, with the fields in the order asked for and joined by bars. Null
// appears as <null>, so "C|Circulation|<null>" is a folder without a parent.
QStringList Rows(const FacadeDataSet& rows, const QStringList& fields)
{
    return test::RowTexts(*rows, fields);
}

// A register of the primary care journal type written before the console's migration: folder
// "C" holds "I10" and "I48" (linked to I10 and to folder C), sub-folder "C1" holds nothing.
// eva administers the system, dora a unit, anna nothing.
class AdminDiaListFacadeTest : public test::EmbeddedFacadeTest {
protected:
    // This is the schema the fixture starts from, not the final one. The console's migrations are
    // left out and SetUp runs them later, so that they meet stored rows instead of empty tables.
    QList<Migration> Migrations() const override
    {
        QList<Migration> first = CoreMigrations() + DiagnoseRegisters::Migrations();
        // Later steps of this area are held back too. One test expects them to have turned the
        // register's journal type into its first pair with a casebook type.
        first.removeIf(
            [](const Migration& step) { return step.area == QLatin1String("diagnose_registers") && step.version > 1; });
        return first;
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminDiaListFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base ends only the base's SetUp, so without this return the rest would go
        // on without a prepared database.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit("Norrby");
        m_journalType = rows.AddJournalType("Primary care");
        const int eva = rows.AddUser({"eva", "pw"});
        const int dora = rows.AddUser({"dora", "pw"});
        // The two administrators differ in level, which decides who may change a register. The
        // user data supplies the name that the event log later shows.
        m_eva = {kEmbeddedServerName, OpenSession(eva, unit, kSystemAdminLevel, rows.AddUserData(eva, "Eva"))};
        m_dora = {kEmbeddedServerName, OpenSession(dora, unit, kUnitAdminLevel, rows.AddUserData(dora, "Dora"))};
        // This session is opened without an administrator level, so even the reading operations
        // refuse it.
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), unit)};
        // The journal type is given because the earlier schema still demands one.
        m_list = Insert("INSERT INTO diagnose_lists (journal_type_id, name, active) VALUES (:a, 'Primary', TRUE) "
                        "RETURNING dia_list_id",
                        {m_journalType});
        m_folder = Insert("INSERT INTO diagnose_folders (dia_list_id, code, name) VALUES (:a, 'C', 'Circulation') "
                          "RETURNING dia_folder_id",
                          {m_list});
        m_subFolder = Insert("INSERT INTO diagnose_folders (dia_list_id, parent_folder_id, code, name) "
                             "VALUES (:a, :b, 'C1', 'Heart') RETURNING dia_folder_id",
                             {m_list, m_folder});
        // No sex is given, so the column's default '' is stored, and "N" is stored for the
        // complement. Both must later be read as null, whereas the next diagnosis has "M" and "A",
        // which must come through unchanged.
        m_i10 = Insert("INSERT INTO diagnose_items (dia_list_id, dia_folder_id, code, name, force_link) "
                       "VALUES (:a, :b, 'I10', 'Hypertension', 'N') RETURNING dia_item_id",
                       {m_list, m_folder});
        m_i48 = Insert("INSERT INTO diagnose_items (dia_list_id, dia_folder_id, code, name, sex, force_link) "
                       "VALUES (:a, :b, 'I48', 'Atrial fibrillation', 'M', 'A') RETURNING dia_item_id",
                       {m_list, m_folder});
        // A link row has room for one target only, so the two kinds of link need two rows. Neither
        // statement returns a key, and the 0 that Insert answers is not used.
        Insert("INSERT INTO diagnose_item_links (dia_item_id, link_dia_item_id) VALUES (:a, :b)", {m_i48, m_i10});
        Insert("INSERT INTO diagnose_item_links (dia_item_id, link_dia_folder_id) VALUES (:a, :b)", {m_i48, m_folder});
        // The list begins with the steps that have already run and adds the ones held back. The
        // console's steps come last, since they change tables of the area before them.
        RunMigrations(Db(), CoreMigrations() + DiagnoseRegisters::Migrations() + AdminDiaListMigrations());
    }

    // The values are bound by position to ":a" and ":b", so a statement can take two at most. The
    // result is the key named by RETURNING, or 0 when the statement returns nothing.
    int Insert(const char* statement, const QList<int>& values)
    {
        SqlQuery query(Db(), QLatin1String(statement));
        const char* names[] = {"a", "b"};
        for (qsizetype i = 0; i < values.size(); ++i)
            query.Bind(QLatin1String(names[i]), values[i]);
        return query.ExecScalar().toInt();
    }

    // Calls as the system administrator, whose level every operation accepts. Tests of rights use
    // FacadeProxy directly with another session.
    template <typename Op, typename... Args>
    auto Call(const Op& op, Args&&... args) const
    {
        return FacadeProxy::Call(m_eva, op, std::forward<Args>(args)...);
    }

    // A new folder of the register, under parent when it is not 0.
    int AddFolder(int listId, int parent, const QString& code, const QString& name)
    {
        // The empty set supplies the fields, Append and Post make one new row in it, and the delta
        // carries just that row. With a parent of 0 the field stays null, which makes a top
        // folder.
        FacadeDataSet folder = Call(facade::NewDiaFolder);
        folder->Append();
        folder->FieldByName("DiaListID").SetAsInteger(listId);
        if (parent > 0)
            folder->FieldByName("ParentFolderID").SetAsInteger(parent);
        folder->FieldByName("Code").SetAsString(code);
        folder->FieldByName("Name").SetAsString(name);
        folder->Post();
        return Call(facade::UpdateDiaFolders, FacadeDelta(*folder));
    }

    // Sex and ForceLink stay null, which the rule check accepts; the store then holds their values
    // for none. The answer is the new diagnosis's id.
    int AddItem(int listId, int folderId, const QString& code, const QString& name)
    {
        FacadeDataSet item = Call(facade::NewDiaItem);
        item->Append();
        item->FieldByName("DiaListID").SetAsInteger(listId);
        item->FieldByName("DiaFolderID").SetAsInteger(folderId);
        item->FieldByName("Code").SetAsString(code);
        item->FieldByName("Name").SetAsString(name);
        item->Post();
        return Call(facade::UpdateDiaItems, FacadeDelta(*item));
    }

    // No journal type is given, so each call also depends on the migration that made it optional.
    int NewList(const QString& name)
    {
        FacadeDataSet list = Call(facade::NewDiaList);
        list->Append();
        list->FieldByName("Name").SetAsString(name);
        list->FieldByName("Active").SetAsBoolean(true);
        list->Post();
        return Call(facade::UpdateDiaLists, FacadeDelta(*list));
    }

    // Links from the diagnosis to other diagnoses, each with the target's id and name. Links to
    // folders come from GetDiaFolderLinks and do not appear here.
    QStringList ItemLinks(int itemId) const { return Rows(Call(facade::GetDiaItemLinks, itemId), {"LinkDiaItemID", "Name"}); }

    // The ids of the rows SetUp stores. They are taken from the database, since the tests must not
    // assume which numbers a backend gives.
    int m_journalType = 0;
    int m_list = 0;
    int m_folder = 0;
    int m_subFolder = 0;
    int m_i10 = 0;
    int m_i48 = 0;
    FacadeSession m_eva;
    FacadeSession m_dora;
    FacadeSession m_anna;
};

TEST_P(AdminDiaListFacadeTest, ARegisterWrittenBeforeTheMigrationKeepsItsTreeAndItsJournalType)
{
    EXPECT_EQ(Rows(Call(facade::GetDiaLists), {"DiaListID", "Name", "Active"}),
              QStringList{QStringLiteral("%1|Primary|True").arg(m_list)});
    // "C1" is absent because it has a parent; it appears in the next check, one level down.
    EXPECT_EQ(Rows(Call(facade::GetDiaListFolders, m_list), {"Code", "Name", "ParentFolderID"}),
              QStringList{"C|Circulation|<null>"});
    EXPECT_EQ(Rows(Call(facade::GetDiaSubFolders, m_folder), {"Code", "ParentFolderID"}),
              QStringList{QStringLiteral("C1|%1").arg(m_folder)});
    // "I10" was stored with '' and "N", and both are read as null. The letters of "I48" are not
    // values for none and stay as they are.
    EXPECT_EQ(Rows(Call(facade::GetDiaFolderItems, m_folder), {"Code", "Name", "Sex", "ForceLink"}),
              (QStringList{"I10|Hypertension|<null>|<null>", "I48|Atrial fibrillation|M|A"}));
    EXPECT_EQ(ItemLinks(m_i48), QStringList{QStringLiteral("%1|Hypertension").arg(m_i10)});
    EXPECT_EQ(Rows(Call(facade::GetDiaFolderLinks, m_i48), {"DiaFolderID", "Name"}),
              QStringList{QStringLiteral("%1|Circulation").arg(m_folder)});
    // SQL is needed here because the facade does not deliver the journal type. A single register
    // is stored at this point, so no condition is needed.
    EXPECT_EQ(SqlQuery(Db(), "SELECT journal_type_id FROM diagnose_lists").ExecScalar().toInt(), m_journalType);
    EXPECT_EQ(DiagnoseRegisters::Lists(Db(), m_journalType)->RecordCount(), 1) << "its casebook type is its first pair";

    // A register needs no name, while a folder without one is refused.
    const int created = NewList(QString());
    EXPECT_GT(created, m_list) << "an empty name is taken and no journal type is needed";
    EXPECT_EQ(Rows(Call(facade::GetDiaList, created), {"Name", "Active"}), QStringList{"<null>|True"});
    // No register has an id 100 above the newest, so only a working foreign key can make this
    // statement fail.
    EXPECT_ANY_THROW(Insert("INSERT INTO diagnose_folders (dia_list_id, code, name) VALUES (:a, 'X', 'X')", {created + 100}))
        << "the rebuilt tables still check their references";
}

TEST_P(AdminDiaListFacadeTest, SavesAnswerTheIdOfTheRowWrittenAndKeepNoneAsNull)
{
    // The answer of the first save becomes the parent of the second, so a wrong id would show in
    // the folder read back.
    const int top = AddFolder(m_list, 0, "R", "Symptoms");
    const int sub = AddFolder(m_list, top, "R0", "General");
    EXPECT_EQ(Rows(Call(facade::GetDiaFolder, sub), {"DiaListID", "ParentFolderID", "Code"}),
              QStringList{QStringLiteral("%1|%2|R0").arg(m_list).arg(top)});
    // "R0" lies under "R" and is no top folder; the two that remain are ordered by code.
    EXPECT_EQ(Rows(Call(facade::GetDiaListFolders, m_list), {"Code"}), (QStringList{"C", "R"}));

    // The description is set and the two letters are cleared in one edit, so the save has to turn
    // null into two different stored values: '' for the sex and "N" for the complement.
    FacadeDataSet item = Call(facade::GetDiaItem, m_i48);
    item->First();
    item->Edit();
    item->FieldByName("Sex").Clear();
    item->FieldByName("ForceLink").Clear();
    item->FieldByName("Description").SetAsString("Irregular pulse");
    item->Post();
    // A modified row gets no new key from the store, so the answer has to be the id it already
    // had.
    EXPECT_EQ(Call(facade::UpdateDiaItems, FacadeDelta(*item)), m_i48);
    EXPECT_EQ(Rows(Call(facade::GetDiaItem, m_i48), {"Sex", "ForceLink", "Description"}),
              QStringList{"<null>|<null>|Irregular pulse"});
    // The facade shows null here, and only the stored row can tell "N" from an empty text.
    EXPECT_EQ(SqlQuery(Db(), "SELECT force_link FROM diagnose_items WHERE code = 'I48'").ExecScalar().toString(), "N")
        << "the diagnosis area's mark for no complement";

    const int added = AddItem(m_list, sub, "R00", "Palpitations");
    EXPECT_EQ(Rows(Call(facade::GetDiaFolderItems, sub), {"DiaItemID", "DiaListID"}),
              QStringList{QStringLiteral("%1|%2").arg(added).arg(m_list)});
}

TEST_P(AdminDiaListFacadeTest, ARefusedSaveWritesNothing)
{
    const int other = NewList("Other");
    const int otherFolder = AddFolder(other, 0, "X", "Elsewhere");
    // This folder holds a sub-folder but no diagnosis. Its refusal can therefore come only from
    // the sub-folder half of the check, whereas "C" would be refused by either half.
    const int onlyFolders = AddFolder(m_list, 0, "P", "Parent");
    AddFolder(m_list, onlyFolders, "P1", "Child");
    struct Case {
        const char* what;
        std::function<void()> save;
        int code;
    };
    // The operations are passed as auto because each has its own type. The inner lambda runs after
    // this one has returned, hence the copies, and it fetches the row only when the case is run.
    const auto deleteRow = [this](auto read, auto update, int id) {
        return [=, this] {
            FacadeDataSet rows = Call(read, id);
            rows->First();
            rows->Delete();
            Call(update, FacadeDelta(*rows));
        };
    };
    // Both cases of a wrong letter use "I10", whose letters are null before, so a value that
    // slipped through would show in the comparison.
    const auto changeItem = [this](const char* field, const QString& value) {
        return [=, this] {
            FacadeDataSet item = Call(facade::GetDiaItem, m_i10);
            item->First();
            item->Edit();
            item->FieldByName(QLatin1String(field)).SetAsString(value);
            item->Post();
            Call(facade::UpdateDiaItems, FacadeDelta(*item));
        };
    };
    // Each case breaks one rule and names the code of that rule. The folder named by two blanks
    // shows that blanks do not count as a name.
    const Case cases[] = {
        {"a register that holds folders", deleteRow(facade::GetDiaList, facade::UpdateDiaLists, m_list),
         facade::kDiaListNotEmptyCode},
        {"a folder that holds diagnoses and a folder", deleteRow(facade::GetDiaFolder, facade::UpdateDiaFolders, m_folder),
         facade::kDiaFolderNotEmptyCode},
        {"a folder that holds only a folder", deleteRow(facade::GetDiaFolder, facade::UpdateDiaFolders, onlyFolders),
         facade::kDiaFolderNotEmptyCode},
        {"a folder without a name", [&] { AddFolder(m_list, 0, "Z", "  "); }, facade::kDiaNameMissingCode},
        {"a folder under a folder of another register", [&] { AddFolder(m_list, otherFolder, "Z", "Z"); },
         facade::kDiaOutsideListCode},
        {"a diagnosis in a folder of another register", [&] { AddItem(m_list, otherFolder, "Z1", "Z"); },
         facade::kDiaOutsideListCode},
        {"a sex other than M and F", changeItem("Sex", "X"), facade::kDiaItemRuleInvalidCode},
        {"an unknown complement rule", changeItem("ForceLink", "Q"), facade::kDiaItemRuleInvalidCode},
    };
    // Covers what the cases could change: the diagnoses of "C", the top folders of both registers
    // and the names of the registers.
    const auto tree = [this, other] {
        return Rows(Call(facade::GetDiaFolderItems, m_folder), {"Code", "Sex", "ForceLink"}) +
               Rows(Call(facade::GetDiaListFolders, m_list), {"Code"}) + Rows(Call(facade::GetDiaLists), {"Name"}) +
               Rows(Call(facade::GetDiaListFolders, other), {"Code"});
    };
    // One picture serves for all cases: as none of them may write, each starts from the same data.
    const QStringList before = tree();
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        EXPECT_EQ(FacadeErrorCodeOf(refused.save), refused.code);
        // For the two cases across registers the row is written before the check refuses it, so an
        // equal picture also shows that the transaction was undone.
        EXPECT_EQ(tree(), before);
    }
}

TEST_P(AdminDiaListFacadeTest, LinksAreAddedOnceRemovedAndGoWithTheirDiagnosis)
{
    const int r00 = AddItem(m_list, m_subFolder, "R00", "Palpitations");
    FacadeDataSet links = Call(facade::NewDiaItemLink);
    // The same link is added twice in one delta and has to be stored once; the table itself has no
    // key that would refuse the second row.
    for (int twice = 0; twice < 2; ++twice) {
        links->Append();
        links->FieldByName("DiaItemID").SetAsInteger(m_i10);
        links->FieldByName("LinkDiaItemID").SetAsInteger(r00);
        links->Post();
    }
    Call(facade::UpdateDiaItemLinks, FacadeDelta(*links));
    EXPECT_EQ(ItemLinks(m_i10), QStringList{QStringLiteral("%1|Palpitations").arg(r00)});
    EXPECT_EQ(Rows(Call(facade::GetDiaItemLinkRefs, m_i10), {"DiaItemID", "LinkDiaItemID", "Name"}),
              (QStringList{QStringLiteral("%1|%2|Atrial fibrillation").arg(m_i48).arg(m_i10),
                           QStringLiteral("%1|%2|Palpitations").arg(m_i10).arg(r00)}))
        << "links to the diagnosis and from it, named after the other end";

    // A link has no id of its own and is addressed by both its ends, the diagnosis it starts from
    // first.
    FacadeDataSet link = Call(facade::GetDiaItemLink, m_i48, m_i10);
    ASSERT_EQ(link->RecordCount(), 1);
    link->First();
    link->Delete();
    Call(facade::UpdateDiaItemLinks, FacadeDelta(*link));
    EXPECT_TRUE(ItemLinks(m_i48).isEmpty());

    // The diagnosis belongs to "Other" and the folder to "Primary". Both exist, so the refusal can
    // only come from the rule that a link stays within one register.
    const int other = NewList("Other");
    const int stranger = AddItem(other, AddFolder(other, 0, "X", "Elsewhere"), "X1", "Stranger");
    FacadeDataSet outside = Call(facade::NewDiaFolderLink);
    outside->Append();
    outside->FieldByName("DiaItemID").SetAsInteger(stranger);
    outside->FieldByName("DiaFolderID").SetAsInteger(m_folder);
    outside->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Call(facade::UpdateDiaFolderLinks, FacadeDelta(*outside)); }), facade::kDiaOutsideListCode);

    // "I10" still has its link to this diagnosis. The delete would break that reference unless the
    // link were removed first.
    FacadeDataSet item = Call(facade::GetDiaItem, r00);
    item->First();
    item->Delete();
    Call(facade::UpdateDiaItems, FacadeDelta(*item));
    EXPECT_TRUE(ItemLinks(m_i10).isEmpty()) << "a deleted diagnosis takes the links to it along";
}

TEST_P(AdminDiaListFacadeTest, RulesTravelByNameAndCodeAndAClearedRegisterTakesThemBack)
{
    const QStringList itemRules = Rows(Call(facade::GetDiaListLinks, m_list),
                                       {"DiaItemName", "DiaItemCode", "LinkDiaItemName", "LinkDiaItemCode"});
    const QStringList folderRules = Rows(Call(facade::GetDiaListFolderLinks, m_list),
                                         {"DiaItemName", "DiaItemCode", "DiaFolderName", "DiaFolderCode"});
    EXPECT_EQ(itemRules, QStringList{"Atrial fibrillation|I48|Hypertension|I10"});
    EXPECT_EQ(folderRules, QStringList{"Atrial fibrillation|I48|Circulation|C"});

    // Both sets of rules are fetched before the register is cleared, because clearing removes the
    // links they are read from.
    FacadeDataSet rules = Call(facade::GetDiaListLinks, m_list);
    FacadeDataSet folderLinks = Call(facade::GetDiaListFolderLinks, m_list);
    Call(facade::ClearDiaList, m_list);
    EXPECT_TRUE(Call(facade::GetDiaListFolders, m_list)->IsEmpty());
    EXPECT_TRUE(Call(facade::GetDiaListLinks, m_list)->IsEmpty());
    // Clearing takes the contents but not the register, so its id can be used for the rows added
    // next.
    EXPECT_EQ(Rows(Call(facade::GetDiaList, m_list), {"Name"}), QStringList{"Primary"});

    // The tree is written anew with the same names and codes, which are now all that joins the
    // fetched rules to it.
    const int folder = AddFolder(m_list, 0, "C", "Circulation");
    AddItem(m_list, folder, "I10", "Hypertension");
    AddItem(m_list, folder, "I48", "Atrial fibrillation");
    // Adds a second rule whose target no diagnosis matches, next to the one that was read.
    rules->Append();
    rules->FieldByName("DiaItemName").SetAsString("Atrial fibrillation");
    rules->FieldByName("DiaItemCode").SetAsString("I48");
    rules->FieldByName("LinkDiaItemName").SetAsString("Not in the register");
    rules->Post();
    // Rows that were only read are no change and would not travel as new ones. The list id 0 gives
    // an empty set with the right fields, and each rule is appended to it.
    FacadeDataSet fresh = Call(facade::GetDiaListLinks, 0);
    for (rules->First(); !rules->Eof(); rules->Next()) {
        fresh->Append();
        for (const char* field : {"DiaItemName", "DiaItemCode", "LinkDiaItemName", "LinkDiaItemCode"})
            fresh->FieldByName(field).SetAsString(rules->FieldByName(field).AsString());
        fresh->Post();
    }
    // Two rules are sent and the answer is 1, so it counts the links written and not the rows
    // received.
    EXPECT_EQ(Call(facade::SaveDiaListLinks, m_list, FacadeDelta(*fresh)), 1) << "the rule naming nothing is left out";
    // The same is done for the rules that point to folders, which have an operation and field
    // names of their own.
    FacadeDataSet freshFolders = Call(facade::GetDiaListFolderLinks, 0);
    for (folderLinks->First(); !folderLinks->Eof(); folderLinks->Next()) {
        freshFolders->Append();
        for (const char* field : {"DiaItemName", "DiaItemCode", "DiaFolderName", "DiaFolderCode"})
            freshFolders->FieldByName(field).SetAsString(folderLinks->FieldByName(field).AsString());
        freshFolders->Post();
    }
    EXPECT_EQ(Call(facade::SaveDiaListFolderLinks, m_list, FacadeDelta(*freshFolders)), 1);
    // Compared with the texts taken before clearing, so the rules have survived the way out and
    // back without their ids.
    EXPECT_EQ(Rows(Call(facade::GetDiaListLinks, m_list), {"DiaItemName", "DiaItemCode", "LinkDiaItemName", "LinkDiaItemCode"}),
              itemRules);
    EXPECT_EQ(Rows(Call(facade::GetDiaListFolderLinks, m_list), {"DiaItemName", "DiaItemCode", "DiaFolderName", "DiaFolderCode"}),
              folderRules);
    // The search ignores case, and a name that no register has is answered with -1 instead of an
    // error.
    EXPECT_EQ(Call(facade::FindDiaList, QStringLiteral("PRIMARY")), m_list);
    EXPECT_EQ(Call(facade::FindDiaList, QStringLiteral("Secondary")), -1);
}

TEST_P(AdminDiaListFacadeTest, ReadingNeedsAnAdministratorChangingASystemAdministratorAndChangesAreLogged)
{
    // Without administrator rights even reading is refused; the calls below show the same for
    // changing.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_anna, facade::GetDiaLists); }), kAdminRightsRequiredCode);
    // The same set is sent three times, by the two refused callers and at last by the system
    // administrator. Only the last may store "Dental".
    FacadeDataSet list = Call(facade::NewDiaList);
    list->Append();
    list->FieldByName("Name").SetAsString("Dental");
    list->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_anna, facade::UpdateDiaLists, FacadeDelta(*list)); }),
              kAdminRightsRequiredCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_anna, facade::ClearDiaList, m_list); }), kAdminRightsRequiredCode);
    // Folder "C" is still there, so the refused clearing has removed nothing.
    EXPECT_EQ(Call(facade::GetDiaListFolders, m_list)->RecordCount(), 1);
    EXPECT_EQ(FacadeProxy::Call(m_dora, facade::GetDiaLists)->RecordCount(), 1);
    // A register is no unit's: a unit administrator changes none.
    const std::function<void()> unitAdminChanges[] = {
        [&] { FacadeProxy::Call(m_dora, facade::UpdateDiaLists, FacadeDelta(*list)); },
        [&] { FacadeProxy::Call(m_dora, facade::ClearDiaList, m_list); },
        [&] { FacadeProxy::Call(m_dora, facade::UpdateDiaFolders, FacadeDelta(*Call(facade::GetDiaListFolders, m_list))); },
        [&] { FacadeProxy::Call(m_dora, facade::SaveDiaListLinks, m_list, FacadeDelta(*Call(facade::GetDiaListLinks, m_list))); },
    };
    // The sets that some of these changes send are read as the system administrator, so the
    // refusal comes from the change itself and not from the reading.
    for (const auto& change : unitAdminChanges)
        EXPECT_EQ(FacadeErrorCodeOf(change), kAdminRightsRequiredCode);
    EXPECT_EQ(Call(facade::GetDiaListFolders, m_list)->RecordCount(), 1) << "the register is not cleared";

    // The first accepted changes of this test start here. The fixture's rows were written with SQL
    // and log nothing, so exactly these two calls have to appear.
    FacadeProxy::Call(m_eva, facade::UpdateDiaLists, FacadeDelta(*list));
    AddFolder(m_list, 0, "R", "Symptoms");
    QStringList events;
    // The span of a day to either side makes the result independent of the moment at which the
    // events were written.
    for (const AdminEvent& event :
         AdminEventsBetween(Db(), QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime().addDays(1)))
        events << QStringList{event.createdByName, event.eventCode, event.eventAction, event.name1, event.name2}.join('|');
    // "I" marks an added row. The folder's event ends with the name of its register, while the
    // register's own leaves that place empty.
    EXPECT_EQ(events, (QStringList{"Eva|DiaL|I|Dental|", "Eva|DiaF|I|Symptoms|Primary"}));
}

TEST_P(AdminDiaListFacadeTest, AnImportedFileReplacesTheRegisterWholeOrNamesTheRowThatKeepsItAsItWas)
{
    // The whole register as text: folders by their path, diagnoses, rules with their names.
    const auto stored = [this] {
        // The first letter tells folders (F), diagnoses (I) and links (L) apart. "L I48>F:C -" is
        // a link without a name from "I48" to folder "C". Sorting by the text keeps ids out of the
        // result, so contents that were replaced can be compared.
        return test::QueryRows(
            Db(),
            QStringLiteral(
                "SELECT 'F ' || COALESCE(p.code || '/', '') || f.code || ' ' || f.name FROM diagnose_folders f "
                "LEFT JOIN diagnose_folders p ON p.dia_folder_id = f.parent_folder_id WHERE f.dia_list_id = :list UNION ALL "
                "SELECT 'I ' || f.code || '/' || i.code || ' ' || i.sex || i.force_link FROM diagnose_items i "
                "JOIN diagnose_folders f ON f.dia_folder_id = i.dia_folder_id WHERE i.dia_list_id = :list UNION ALL "
                "SELECT 'L ' || i.code || '>' || COALESCE(t.code, 'F:' || tf.code) || ' ' || COALESCE(l.link_name, '-') "
                "FROM diagnose_item_links l JOIN diagnose_items i ON i.dia_item_id = l.dia_item_id "
                "LEFT JOIN diagnose_items t ON t.dia_item_id = l.link_dia_item_id "
                "LEFT JOIN diagnose_folders tf ON tf.dia_folder_id = l.link_dia_folder_id WHERE i.dia_list_id = :list "
                "ORDER BY 1")
                .replace(QStringLiteral(":list"), QString::number(m_list)));
    };
    const QStringList before = stored();
    // Two folders, two diagnoses and two links make six. With fewer, the later comparisons would
    // prove less than they claim.
    ASSERT_EQ(before.size(), 6) << before.join('\n').toStdString();

    // The message is the beginning of the text the client gets, which has to name the row by its
    // number and name.
    struct File {
        const char* what;
        QList<QVariantHash> folders;
        QList<QVariantHash> items;
        int code;
        QString message;
    };
    // The numbers 1 and 2 belong to the file alone. They join its rows to each other and are not
    // the ids the folders have in the store.
    const QVariantHash top = {{"DiaFolderID", 1}, {"Code", "K"}, {"Name", "Circulation"}};
    const QVariantHash inner = {{"DiaFolderID", 2}, {"ParentFolderID", 1}, {"Code", "K2"}, {"Name", "Angina"}};
    const QVariantHash i20 = {{"DiaFolderID", 2}, {"Code", "I20"}, {"Name", "Angina pectoris"}, {"Sex", "M"}};
    const QVariantHash i10 = {{"DiaFolderID", 1}, {"Code", "I10"}, {"Name", "Hypertension"}, {"ForceLink", "L"}};
    // Changed gives a copy of the row with one field set, so each of these differs from a good row
    // in a single point.
    const QVariantHash badSex = Changed(i10, "Sex", "X");
    const QVariantHash noFolder = Changed(i10, "DiaFolderID", 7);
    const QVariantHash laterParent = Changed(top, "ParentFolderID", 2);
    const QVariantHash unnamed = Changed(inner, "Name", " ");
    // In three of the four files the refused row is the second, after a good one. An import that
    // stored rows while checking them would leave the first behind.
    const File refused[] = {
        {"the last diagnosis's sex", {top, inner}, {i20, badSex}, facade::kDiaItemRuleInvalidCode, "Row 2 \"Hypertension\": "},
        {"a diagnosis in no folder of the file",
         {top, inner},
         {i20, noFolder},
         kImportedRowPlaceCode,
         "Row 2 \"Hypertension\": "},
        {"a folder under a later one", {laterParent, inner}, {}, kImportedRowPlaceCode, "Row 1 \"Circulation\": "},
        {"a folder without a name", {top, unnamed}, {i20}, facade::kDiaNameMissingCode, "Row 2 \" \": "},
    };
    const auto import = [this](const FacadeSession& session, const QList<QVariantHash>& folders,
                               const QList<QVariantHash>& items) {
        // The list id 0 gives an empty set of rules to fill. The flag chooses between rules to
        // folders and rules to diagnoses, whose fields differ.
        const auto rules = [&](const QList<QVariantHash>& rows, bool toFolders) {
            return WithRows(FacadeProxy::Call(session, toFolders ? facade::GetDiaListFolderLinks : facade::GetDiaListLinks, 0),
                            rows);
        };
        // Each file calls the register "PRIMARY" and marks it inactive. Neither may reach the
        // stored register, which the end of the test checks.
        return FacadeProxy::Call(session, facade::ImportDiaList,
                                 FacadeDelta(*WithRows(FacadeProxy::Call(session, facade::NewDiaList),
                                                       {{{"Name", "PRIMARY"}, {"Active", false}}})),
                                 FacadeDelta(*WithRows(FacadeProxy::Call(session, facade::NewDiaFolder), folders)),
                                 FacadeDelta(*WithRows(FacadeProxy::Call(session, facade::NewDiaItem), items)),
                                 FacadeDelta(*rules({{{"DiaItemName", "Angina pectoris"},
                                                      {"DiaItemCode", "I20"},
                                                      {"DiaFolderName", "Circulation"},
                                                      {"DiaFolderCode", "K"}}},
                                                    true)),
                                 FacadeDelta(*rules({{{"DiaItemName", "Angina pectoris"},
                                                      {"DiaItemCode", "I20"},
                                                      {"LinkDiaItemName", "Hypertension"},
                                                      {"LinkDiaItemCode", "I10"},
                                                      {"LinkName", "Raised pressure"}}},
                                                    false)));
    };
    for (const File& file : refused) {
        SCOPED_TRACE(file.what);
        // The exception is caught here because its message has to be checked along with its code.
        try {
            import(m_eva, file.folders, file.items);
            ADD_FAILURE() << "imported";
        } catch (const EOleException& error) {
            // The client sees the facade's code added to a common base, so the base is added to
            // the expected code as well.
            EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + quint32(file.code));
            EXPECT_TRUE(error.Message().startsWith(file.message)) << error.Message().toStdString();
        }
        EXPECT_EQ(stored(), before);
    }
    // The user without rights is already refused when the empty sets are read. The unit
    // administrator may read them, so that refusal comes from the import.
    for (const FacadeSession& refusedCaller : {m_anna, m_dora})
        EXPECT_EQ(FacadeErrorCodeOf([&] { import(refusedCaller, {top}, {}); }), kAdminRightsRequiredCode);
    EXPECT_EQ(stored(), before) << "a unit administrator replaces no register";

    EXPECT_EQ(import(m_eva, {top, inner}, {i20, i10}), m_list) << "found by name, case ignored";
    // Nothing of "C" or "I48" is left. "I20" shows "MN" because its sex is "M" and its missing
    // complement is stored as "N"; "I10" has no sex, so only its "L" shows.
    EXPECT_EQ(stored(), (QStringList{"F K Circulation", "F K/K2 Angina", "I K/I10 L", "I K2/I20 MN", "L I20>F:K -",
                                     "L I20>I10 Raised pressure"}));
    EXPECT_EQ(Rows(Call(facade::GetDiaListLinks, m_list), {"DiaItemCode", "LinkDiaItemCode", "LinkName"}),
              QStringList{"I20|I10|Raised pressure"});
    EXPECT_EQ(Rows(Call(facade::GetDiaList, m_list), {"Name", "Active"}), QStringList{"Primary|True"})
        << "the stored register keeps its record";
    // The differing case of the name must not have led to a second register.
    EXPECT_EQ(Rows(Call(facade::GetDiaLists), {"Name"}), QStringList{"Primary"});
}

// The file just exported, imported again: every folder and diagnosis keeps its id (casebook
// diagnoses point at them), a diagnosis without code is known by its name, a stored description
// the file leaves out stays, and what the file does not have goes with its links.
TEST_P(AdminDiaListFacadeTest, AnImportedFileKeepsTheIdsOfTheFoldersAndDiagnosesItHas)
{
    // This diagnosis has no code, so its name is all the import can know it by. Its description is
    // not in the file and has to survive.
    const int uncoded = Insert("INSERT INTO diagnose_items (dia_list_id, dia_folder_id, code, name, description, force_link) "
                               "VALUES (:a, :b, '', 'Palpitations', 'Felt by the patient', 'N') RETURNING dia_item_id",
                               {m_list, m_subFolder});
    // The file has no "I99", so this diagnosis has to go. The link made next starts at "I10",
    // which stays, so the import must also remove links that merely point to what it deletes.
    const int stray = Insert("INSERT INTO diagnose_items (dia_list_id, dia_folder_id, code, name, force_link) "
                             "VALUES (:a, :b, 'I99', 'Other', 'N') RETURNING dia_item_id",
                             {m_list, m_subFolder});
    Insert("INSERT INTO diagnose_item_links (dia_item_id, link_dia_item_id) VALUES (:a, :b)", {m_i10, stray});
    const int lungs = Insert("INSERT INTO diagnose_folders (dia_list_id, code, name) VALUES (:a, 'R', 'Respiration') "
                             "RETURNING dia_folder_id",
                             {m_list});
    const int lungsInner = Insert("INSERT INTO diagnose_folders (dia_list_id, parent_folder_id, code, name) "
                                  "VALUES (:a, :b, 'C1', 'Lungs') RETURNING dia_folder_id",
                                  {m_list, lungs});
    // The file's second "C1" comes first: the stored one of its parent is taken, not the first stored.
    const QList<QVariantHash> folders = {{{"DiaFolderID", 3}, {"Code", "R"}, {"Name", "Respiration"}},
                                         {{"DiaFolderID", 4}, {"ParentFolderID", 3}, {"Code", "C1"}, {"Name", "Lungs"}},
                                         {{"DiaFolderID", 1}, {"Code", "C"}, {"Name", "Circulation"}},
                                         {{"DiaFolderID", 2}, {"ParentFolderID", 1}, {"Code", "C1"}, {"Name", "Heart"}}};
    // "I10" comes with a new name and has to be known by its code, "Palpitations" has no code and
    // has to be known by its name, and "I20" matches nothing stored and is added.
    const QList<QVariantHash> items = {
        {{"DiaFolderID", 1}, {"Code", "I10"}, {"Name", "Essential hypertension"}},
        {{"DiaFolderID", 2}, {"Code", "I48"}, {"Name", "Atrial fibrillation"}, {"Sex", "M"}, {"ForceLink", "A"}},
        {{"DiaFolderID", 2}, {"Name", "Palpitations"}},
        {{"DiaFolderID", 1}, {"Code", "I20"}, {"Name", "Angina pectoris"}}};
    // The rule uses the new name of "I10", which the register holds only after the import has
    // stored the file's diagnoses.
    const FacadeDataSet rules = WithRows(Call(facade::GetDiaListLinks, 0), {{{"DiaItemName", "Atrial fibrillation"},
                                                                             {"DiaItemCode", "I48"},
                                                                             {"LinkDiaItemName", "Essential hypertension"},
                                                                             {"LinkDiaItemCode", "I10"}}});
    EXPECT_EQ(Call(facade::ImportDiaList, FacadeDelta(*WithRows(Call(facade::NewDiaList), {{{"Name", "Primary"}}})),
                   FacadeDelta(*WithRows(Call(facade::NewDiaFolder), folders)),
                   FacadeDelta(*WithRows(Call(facade::NewDiaItem), items)), FacadeDelta(*Call(facade::GetDiaListFolderLinks, 0)),
                   FacadeDelta(*rules)),
              m_list);

    // The register's id is put into the statement as text, since QueryRows is given a finished
    // statement.
    const auto ids = [this](const char* statement) {
        return test::QueryRows(Db(), QString::fromLatin1(statement).replace(QStringLiteral(":list"), QString::number(m_list)));
    };
    const auto id = [](int value) { return QString::number(value); };
    // The order by id is the order in which the folders were first stored, whatever their order in
    // the file. Each "C1" must still have the id it had under its own parent: "Heart" under "C",
    // "Lungs" under "R".
    EXPECT_EQ(ids("SELECT dia_folder_id || ' ' || code || ' ' || name FROM diagnose_folders WHERE dia_list_id = :list "
                  "ORDER BY dia_folder_id"),
              (QStringList{id(m_folder) + " C Circulation", id(m_subFolder) + " C1 Heart", id(lungs) + " R Respiration",
                           id(lungsInner) + " C1 Lungs"}));
    const QStringList stored = ids("SELECT dia_item_id || ' ' || name || ' ' || COALESCE(description, '-') "
                                   "FROM diagnose_items WHERE dia_list_id = :list ORDER BY dia_item_id");
    ASSERT_EQ(stored.size(), 4) << stored.join('\n').toStdString();
    // The first three are the diagnoses known before. The new name stands under the old id of
    // "I10", so the row was changed in place and not replaced.
    EXPECT_EQ(stored.mid(0, 3), (QStringList{id(m_i10) + " Essential hypertension -", id(m_i48) + " Atrial fibrillation -",
                                             id(uncoded) + " Palpitations Felt by the patient"}));
    // The id of the added diagnosis is not known beforehand, so only the end of its text is
    // compared.
    EXPECT_TRUE(stored[3].endsWith(" Angina pectoris -")) << "a new diagnosis is added";
    EXPECT_EQ(test::QueryRows(Db(), QStringLiteral("SELECT COUNT(*) FROM diagnose_items WHERE dia_item_id = %1").arg(stray)),
              QStringList{"0"})
        << "what the file does not have goes";
    EXPECT_EQ(Rows(Call(facade::GetDiaListLinks, m_list), {"DiaItemCode", "LinkDiaItemCode"}), QStringList{"I48|I10"})
        << "the file's rules take the place of the register's";
}

// Runs every test once for each backend. The migration takes a different way depending on the
// database, so a pass on one says little about the other.
INSTANTIATE_TEST_SUITE_P(Backends, AdminDiaListFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
