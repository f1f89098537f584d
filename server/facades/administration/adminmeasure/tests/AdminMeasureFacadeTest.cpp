/*
 * Exercises the measure register operations through FacadeProxy calls on an embedded server, once
 * for each database backend. The fixture builds a small tree with the same operations it tests,
 * working as a client does: fetch an empty dataset, append a row, post it and send the delta. The
 * tests then read, refuse, delete, clear and import, and compare the returned rows and error codes
 * as well as what is left in the tables. Eva's session has the rights for all of this, while
 * Anna's serves the refusals.
 */
#include "AdminEvents.h"
#include "AdminJournalBindingOperations.h"
#include "AdminMeasureFacade.h"
#include "AdminMeasureOperations.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRows.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "ImportedTree.h"
#include "MeasureRows.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
using test::Changed;
using test::WithRows;
namespace facade = AdminMeasureFacade;

// Gives one text per row with the fields joined by a bar, where a null shows as <null> and a
// boolean as True or False.
QStringList Rows(const FacadeDataSet& rows, const QStringList& fields)
{
    return test::RowTexts(*rows, fields);
}

// The wound register holds the folder "Wounds" with the procedure QB001 and the empty sub-folder
// "Burns"; the old register is inactive and empty. Eva administers the system, anna nothing.
class AdminMeasureFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + DataRowHeadMigrations() + MeasureEngine().TableMigrations() + MeasureMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterAdminMeasureFacade(dispatcher);
        // Needed because the tests also call AddJournalTypeMeasureList,
        // RemoveJournalTypeMeasureList and GetMeasureLists, which the measure registration does
        // not bind.
        RegisterAdminJournalBindingFacades(dispatcher);
    }

    // The order matters: the sessions come first because NewList and NewItem call through Eva's,
    // then the registers, then the folder, and last the entries under it, since a parent must be
    // stored before its children are accepted.
    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base class ends only its own SetUp, so this one has to stop by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit("Norrby");
        m_journalType = rows.AddJournalType("Primary care");
        // The system level is required because the updates, the clearing and the import are bound
        // to system administrators.
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), unit, kSystemAdminLevel)};
        // No level is passed, so this user lacks the rights even for the reads.
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), unit)};
        m_wounds = NewList("Wound register", true);
        m_old = NewList("Old register", false);
        // Parent 0 stands for no parent; see ItemRow.
        m_folder = NewItem(m_wounds, 0, true, "Wounds", "");
        m_suture = NewItem(m_wounds, m_folder, false, "Suture of wound", "QB001");
        m_burns = NewItem(m_wounds, m_folder, true, "Burns", "");
    }

    // Returns the id of the new register, which UpdateMeasureLists gives back as the last saved
    // key.
    int NewList(const QString& name, bool active)
    {
        FacadeDataSet list = FacadeProxy::Call(m_eva, facade::NewMeasureList);
        list->Append();
        list->FieldByName(QStringLiteral("Name")).SetAsString(name);
        list->FieldByName(QStringLiteral("Active")).SetAsBoolean(active);
        list->Post();
        return FacadeProxy::Call(m_eva, facade::UpdateMeasureLists, FacadeDelta(*list));
    }

    // Saves one entry and returns its id. A refusal comes out as an exception, which the tests of
    // invalid places rely on.
    int NewItem(int listId, int parentId, bool folder, const QString& name, const QString& code)
    {
        return FacadeProxy::Call(m_eva, facade::UpdateMeasureItems, FacadeDelta(*ItemRow(listId, parentId, folder, name, code)));
    }

    // Builds the row without saving it, so that a test can send it under another session.
    FacadeDataSet ItemRow(int listId, int parentId, bool folder, const QString& name, const QString& code)
    {
        FacadeDataSet item = FacadeProxy::Call(m_eva, facade::NewMeasureItem);
        item->Append();
        item->FieldByName(QStringLiteral("MeasureListID")).SetAsInteger(listId);
        // The field stays null for an entry at the top. Writing 0 would make the server look for a
        // folder with id 0 and refuse the row.
        if (parentId > 0)
            item->FieldByName(QStringLiteral("ParentMeasureItemID")).SetAsInteger(parentId);
        item->FieldByName(QStringLiteral("Folder")).SetAsBoolean(folder);
        item->FieldByName(QStringLiteral("Name")).SetAsString(name);
        if (!code.isEmpty())
            item->FieldByName(QStringLiteral("Code")).SetAsString(code);
        item->Post();
        return item;
    }

    // Deletes the one row of the recordset and sends it with the operation.
    void DeleteRow(FacadeDataSet rows, const FacadeOp<int(FacadeDelta)>& update)
    {
        // The cursor has to stand on the row before Delete, which leaves it in the delta as a
        // deleted row.
        rows->First();
        rows->Delete();
        FacadeProxy::Call(m_eva, update, FacadeDelta(*rows));
    }

    FacadeSession m_eva;
    FacadeSession m_anna;
    // Ids given by the store, filled in by SetUp.
    int m_journalType = 0;
    int m_wounds = 0;
    int m_old = 0;
    int m_folder = 0;
    int m_suture = 0;
    int m_burns = 0;
};

TEST_P(AdminMeasureFacadeTest, TheTreeIsReadLevelByLevelWithFoldersFirstAndAnEmptyCodeAsNull)
{
    const QStringList fields = {"Name", "Code", "Folder", "ParentMeasureItemID"};
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, facade::GetMeasureList, m_old), {"Name", "Active"}),
              QStringList{"Old register|False"});
    // Only "Wounds" is listed, although the register holds three entries, because the other two
    // have a parent. Its code was never set and reads as null.
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, facade::GetMeasureListItems, m_wounds), fields),
              QStringList{"Wounds|<null>|True|<null>"});
    const QString parent = QString::number(m_folder);
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, facade::GetMeasureSubItems, m_folder), fields),
              (QStringList{"Burns|<null>|True|" + parent, "Suture of wound|QB001|False|" + parent}));
    // An empty folder, an empty register and an unknown id all read as an empty dataset rather
    // than an error.
    EXPECT_TRUE(FacadeProxy::Call(m_eva, facade::GetMeasureSubItems, m_burns)->IsEmpty());
    EXPECT_TRUE(FacadeProxy::Call(m_eva, facade::GetMeasureListItems, m_old)->IsEmpty());
    EXPECT_TRUE(FacadeProxy::Call(m_eva, facade::GetMeasureItem, 9999)->IsEmpty());
}

TEST_P(AdminMeasureFacadeTest, CodesAndRegistersAreFoundExactlyWithinTheirScope)
{
    // The same code in a second register: a search that ignored the register would return two rows
    // below.
    NewItem(m_old, 0, false, "Suture in the old register", "QB001");
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, facade::FindMeasureItemsByCode, m_wounds, QStringLiteral("QB001")),
                   {"MeasureItemID", "Name", "Folder"}),
              QStringList{QString::number(m_suture) + "|Suture of wound|False"});
    // A prefix of the code and a wildcard would both find the procedure if the search used LIKE;
    // with = they find nothing.
    EXPECT_TRUE(FacadeProxy::Call(m_eva, facade::FindMeasureItemsByCode, m_wounds, QStringLiteral("QB00"))->IsEmpty());
    EXPECT_TRUE(FacadeProxy::Call(m_eva, facade::FindMeasureItemsByCode, m_wounds, QStringLiteral("%"))->IsEmpty());
    // Register names are matched without regard to case but only as a whole, so "Wound" alone
    // gives -1.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::FindMeasureList, QStringLiteral("wound REGISTER")), m_wounds);
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::FindMeasureList, QStringLiteral("Wound")), -1);
}

TEST_P(AdminMeasureFacadeTest, AnEntryTakesItsPlaceOnceUnderAFolderOfItsOwnRegister)
{
    // Each case breaks one condition of the place rule. The first parent is a folder but of
    // another register, the second is in the right register but no folder, and the third has no
    // parent and names a register that does not exist. The last two change the place of a stored
    // entry.
    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"under a folder of another register", [&] { NewItem(m_old, m_folder, false, "Stray", "X1"); }},
        {"under a procedure", [&] { NewItem(m_wounds, m_suture, false, "Below a procedure", "X2"); }},
        {"in no register", [&] { NewItem(9999, 0, true, "Nowhere", ""); }},
        {"moved to the top",
         [&] {
             // Clearing the parent makes it differ from the stored folder id, which is enough for
             // a refusal even though the top of the register would suit a new entry.
             FacadeDataSet item = FacadeProxy::Call(m_eva, facade::GetMeasureItem, m_suture);
             item->First();
             item->Edit();
             item->FieldByName(QStringLiteral("ParentMeasureItemID")).Clear();
             item->Post();
             FacadeProxy::Call(m_eva, facade::UpdateMeasureItems, FacadeDelta(*item));
         }},
        {"turned into a folder",
         [&] {
             FacadeDataSet item = FacadeProxy::Call(m_eva, facade::GetMeasureItem, m_suture);
             item->First();
             item->Edit();
             item->FieldByName(QStringLiteral("Folder")).SetAsBoolean(true);
             item->Post();
             FacadeProxy::Call(m_eva, facade::UpdateMeasureItems, FacadeDelta(*item));
         }},
    };
    // The label tells which case failed, as the expected code is the same for all of them.
    for (const auto& refused : cases)
        EXPECT_EQ(FacadeErrorCodeOf(refused.call), facade::kItemPlaceInvalidCode) << refused.what;
    // The place is valid here, so the blank name alone causes the refusal.
    EXPECT_EQ(FacadeErrorCodeOf([&] { NewItem(m_wounds, m_folder, false, "  ", "X3"); }), facade::kItemNameMissingCode);
    // Still the three entries from SetUp, so none of the refused calls left a row behind.
    EXPECT_EQ(test::CoreRows(Db()).Count("measure_items"), 3);

    // Name, code and description change in place.
    FacadeDataSet item = FacadeProxy::Call(m_eva, facade::GetMeasureItem, m_suture);
    item->First();
    item->Edit();
    item->FieldByName(QStringLiteral("Code")).SetAsString(QStringLiteral("QB009"));
    item->FieldByName(QStringLiteral("Description")).SetAsString(QStringLiteral("Stitches"));
    item->Post();
    // An update returns the id of the changed entry, so the same id shows that no new row was
    // made.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::UpdateMeasureItems, FacadeDelta(*item)), m_suture);
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, facade::GetMeasureItem, m_suture), {"Name", "Code", "Description"}),
              QStringList{"Suture of wound|QB009|Stitches"});
}

TEST_P(AdminMeasureFacadeTest, AFolderOrRegisterThatHoldsEntriesOrIsOfferedStays)
{
    // The folder still holds the suture and "Burns".
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { DeleteRow(FacadeProxy::Call(m_eva, facade::GetMeasureItem, m_folder), facade::UpdateMeasureItems); }),
              facade::kItemHasSubItemsCode);
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { DeleteRow(FacadeProxy::Call(m_eva, facade::GetMeasureList, m_wounds), facade::UpdateMeasureLists); }),
              facade::kListNotEmptyCode);
    // The old register has no entries and so passes the check for content. Only the reference from
    // the journal type stops its deletion, which the store reports as a broken constraint.
    FacadeProxy::Call(m_eva, facade::AddJournalTypeMeasureList, m_old, m_journalType);
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { DeleteRow(FacadeProxy::Call(m_eva, facade::GetMeasureList, m_old), facade::UpdateMeasureLists); }),
              facade::kListInUseCode);
    // Both registers have outlived the refused deletes.
    EXPECT_EQ(test::CoreRows(Db()).Count("measure_lists"), 2);

    // The counterpart: an empty folder can be deleted, and so can the old register once its link
    // to the journal type is removed, which therefore has to happen first.
    DeleteRow(FacadeProxy::Call(m_eva, facade::GetMeasureItem, m_burns), facade::UpdateMeasureItems);
    FacadeProxy::Call(m_eva, facade::RemoveJournalTypeMeasureList, m_old, m_journalType);
    DeleteRow(FacadeProxy::Call(m_eva, facade::GetMeasureList, m_old), facade::UpdateMeasureLists);
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, facade::GetMeasureSubItems, m_folder), {"Name"}), QStringList{"Suture of wound"});
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, facade::GetMeasureLists), {"Name"}), QStringList{"Wound register"});
}

TEST_P(AdminMeasureFacadeTest, ClearingARegisterRemovesItsWholeTreeAndKeepsTheRegister)
{
    // Makes the tree four levels deep, so the clearing needs four rounds: suture and "Cooling",
    // then "Scalds", then "Burns", then "Wounds".
    const int deep = NewItem(m_wounds, m_burns, true, "Scalds", "");
    NewItem(m_wounds, deep, false, "Cooling", "QS1");
    // An entry in another register, to show that the deletes keep to the register that was named.
    const int kept = NewItem(m_old, 0, false, "Kept", "QK1");
    FacadeProxy::Call(m_eva, facade::ClearMeasureList, m_wounds);
    EXPECT_TRUE(FacadeProxy::Call(m_eva, facade::GetMeasureListItems, m_wounds)->IsEmpty());
    // Counts the whole table, so an orphan left from the cleared tree would show up as well.
    EXPECT_EQ(test::CoreRows(Db()).Count("measure_items"), 1);
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, facade::GetMeasureItem, kept), {"Name"}), QStringList{"Kept"});
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::ClearMeasureList, 9999); }),
              facade::kMeasureListUnknownCode);
    QStringList events;
    // The range from the epoch to tomorrow takes in every event of the test, whatever the clock
    // says.
    for (const AdminEvent& event :
         AdminEventsBetween(Db(), QDateTime::fromMSecsSinceEpoch(0), QDateTime::currentDateTimeUtc().addDays(1)))
        events << event.eventCode + '|' + event.eventAction + '|' + event.name1;
    // The clearing is the last event, because the call with the unknown register was refused
    // before it could record one.
    EXPECT_EQ(events.last(), "MeaL|M|Wound register");
}

TEST_P(AdminMeasureFacadeTest, EveryOperationNeedsAnAdministrator)
{
    // Reads as well as writes are tried. The row in the third call is built with Eva's session, so
    // it is the update that is refused and not the fetching of the empty dataset.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_anna, facade::GetMeasureList, m_wounds); },
        [&] { FacadeProxy::Call(m_anna, facade::GetMeasureSubItems, m_folder); },
        [&] { FacadeProxy::Call(m_anna, facade::UpdateMeasureItems, FacadeDelta(*ItemRow(m_wounds, 0, true, "F", ""))); },
        [&] { FacadeProxy::Call(m_anna, facade::ClearMeasureList, m_wounds); },
        [&] { FacadeProxy::Call(m_anna, facade::FindMeasureList, QStringLiteral("Wound register")); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), 197);
    // Neither the update nor the clearing took effect.
    EXPECT_EQ(test::CoreRows(Db()).Count("measure_items"), 3);
}

TEST_P(AdminMeasureFacadeTest, AnImportedRegisterIsReplacedWholeOrNotAtAll)
{
    // Describes an entry by parent, name and code, as in "Cuts/Stitch|QB002", with - for no parent
    // and F in place of a folder's code. Ids are left out, since this test is about the content.
    const auto stored = [this] {
        return test::QueryRows(
            Db(),
            QStringLiteral("SELECT COALESCE(p.name, '-') || '/' || i.name || '|' || CASE WHEN i.folder THEN 'F' ELSE i.code END "
                           "FROM measure_items i LEFT JOIN measure_items p ON p.measure_item_id = i.parent_item_id "
                           "WHERE i.measure_list_id = %1 ORDER BY 1")
                .arg(m_wounds));
    };
    const QStringList before = stored();
    ASSERT_EQ(before.size(), 3);
    // The name is written in another case than the stored one, so the import has to find the
    // existing register instead of adding one. The empty datasets are fetched with the same
    // session, which means that Anna is refused before the import itself is called.
    const auto import = [](const FacadeSession& session, const QList<QVariantHash>& items) {
        return FacadeProxy::Call(session, facade::ImportMeasureList,
                                 FacadeDelta(*WithRows(FacadeProxy::Call(session, facade::NewMeasureList),
                                                       {{{"Name", "wound REGISTER"}, {"Active", true}}})),
                                 FacadeDelta(*WithRows(FacadeProxy::Call(session, facade::NewMeasureItem), items)));
    };
    // The numbers 1 to 3 belong to the file and serve only to link its rows; the store's ids are
    // different values.
    const QVariantHash skin = {{"MeasureItemID", 1}, {"Folder", true}, {"Name", "Skin"}};
    const QVariantHash cuts = {{"MeasureItemID", 2}, {"ParentMeasureItemID", 1}, {"Folder", true}, {"Name", "Cuts"}};
    const QVariantHash stitch = {{"MeasureItemID", 3}, {"ParentMeasureItemID", 2}, {"Name", "Stitch"}, {"Code", "QB002"}};
    const QVariantHash unnamed = Changed(stitch, "Name", "");
    // Puts "Cuts" under entry 3, which comes later in the file and is no folder.
    const QVariantHash laterFolder = Changed(cuts, "ParentMeasureItemID", 3);
    EXPECT_EQ(FacadeErrorCodeOf([&] { import(m_eva, {skin, cuts, unnamed}); }), facade::kItemNameMissingCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { import(m_eva, {skin, laterFolder, stitch}); }), kImportedRowPlaceCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { import(m_anna, {skin}); }), kAdminRightsRequiredCode);
    // The refused imports have left the register exactly as it was, including the one whose fault
    // is in its last row.
    EXPECT_EQ(stored(), before);

    // Returning the known id shows that the register was found by name. None of the old entries
    // appears in the file, so the whole tree is replaced.
    EXPECT_EQ(import(m_eva, {skin, cuts, stitch}), m_wounds);
    EXPECT_EQ(stored(), (QStringList{"-/Skin|F", "Cuts/Stitch|QB002", "Skin/Cuts|F"}));
    // There is still no third register, and the stored spelling of the name is unchanged.
    EXPECT_EQ(Rows(FacadeProxy::Call(m_eva, facade::GetMeasureLists), {"Name"}), (QStringList{"Old register", "Wound register"}));
}

// The file just exported, imported again with a renamed procedure: the entries keep their ids,
// known by their code or, without one, by their name; what the file does not have goes.
TEST_P(AdminMeasureFacadeTest, AnImportedRegisterKeepsTheIdsOfTheEntriesItHas)
{
    // "Wounds" has no code and is matched by its name, while the suture is matched by QB001 in
    // spite of its new name. "Dressing" matches nothing and is added; "Burns" is not in the file
    // and goes.
    const QList<QVariantHash> items = {
        {{"MeasureItemID", 1}, {"Folder", true}, {"Name", "Wounds"}},
        {{"MeasureItemID", 2}, {"ParentMeasureItemID", 1}, {"Name", "Suture of a wound"}, {"Code", "QB001"}},
        {{"MeasureItemID", 3}, {"ParentMeasureItemID", 1}, {"Name", "Dressing"}, {"Code", "QB003"}}};
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::ImportMeasureList,
                                FacadeDelta(*WithRows(FacadeProxy::Call(m_eva, facade::NewMeasureList),
                                                      {{{"Name", "Wound register"}, {"Active", true}}})),
                                FacadeDelta(*WithRows(FacadeProxy::Call(m_eva, facade::NewMeasureItem), items))),
              m_wounds);
    const QStringList stored = test::QueryRows(
        Db(), QStringLiteral("SELECT measure_item_id || ' ' || name FROM measure_items WHERE measure_list_id = %1 "
                             "ORDER BY measure_item_id")
                  .arg(m_wounds));
    // An assertion that stops the test, because the third element is read below.
    ASSERT_EQ(stored.size(), 3) << stored.join('\n').toStdString();
    // Sorted by id, the two kept entries come first, as SetUp stored them before the import added
    // its new one.
    EXPECT_EQ(stored.mid(0, 2),
              (QStringList{QStringLiteral("%1 Wounds").arg(m_folder), QStringLiteral("%1 Suture of a wound").arg(m_suture)}));
    // The id of the new entry is not known in advance, so only its name is compared.
    EXPECT_TRUE(stored[2].endsWith(" Dressing")) << "the new entry is added, the empty folder Burns is gone";
}

// Without this line the TEST_P bodies would have no parameter to run with; it repeats each of them
// for every backend.
INSTANTIATE_TEST_SUITE_P(Backends, AdminMeasureFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
