#include "CoreSchema.h"
#include "PatientSchema.h"
#include "TermSchema.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "ToDoDemoData.h"
#include "ToDoStore.h"
#include "ToDoWorld.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ToDoFacade;
using namespace ToDoFacade::Fields;

constexpr int kReadDenied = 15;

class ToDoFacadeTest : public test::ToDoWorld {
protected:
    // Fetches the item without its links and puts the cursor on its row, so that callers can read
    // or delete it at once.
    FacadeDataSet Item(const FacadeSession& session, int toDoId)
    {
        auto [item, links] = FacadeProxy::Call(session, GetToDo, toDoId);
        item->First();
        // A name from a structured binding isn't moved implicitly on return, so without std::move
        // this would ask for a copy.
        return std::move(item);
    }

    // Gives the tests a known time to compare with: a new item's CreatedDate must equal its Now()
    // exactly.
    test::ManualClock m_clock{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
};

// The client sends another user as owner and a date in 2001; the stored item must show neither.
TEST_P(ToDoFacadeTest, ANewItemBelongsToTheSessionsUserWithTheServersTime)
{
    auto [items, links] = FacadeProxy::Call(Anna(), NewToDo);
    items->Append();
    items->FieldByName(kOwner).SetValue(m_boUserId);
    items->FieldByName(kCreatedDate).SetValue(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    items->FieldByName(kSubject).SetAsString(QStringLiteral("Call"));
    items->FieldByName(kPriority).SetAsString(QStringLiteral("H"));
    items->FieldByName(kPatientID).SetValue(m_marta);
    items->Post();

    // AddItem isn't used here because it leaves Owner and CreatedDate unset, and this test needs
    // them sent with wrong values.
    const int id = FacadeProxy::Call(Anna(), SaveToDo, *items, *links);

    const FacadeDataSet stored = Item(Anna(), id);
    EXPECT_EQ(stored->FieldByName(kOwner).AsInteger(), m_annaUserId);
    EXPECT_EQ(stored->FieldByName(kCreatedDate).AsDateTime(), m_clock.Now());
    const FacadeDataSet list = FacadeProxy::Call(Anna(), GetToDos, m_annaUserId);
    ASSERT_EQ(list->RecordCount(), 1);
    list->First();
    EXPECT_EQ(list->FieldByName(kPriorityOrder).AsInteger(), 1);
    EXPECT_EQ(list->FieldByName(kPatientName).AsString(), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(list->FieldByName(kCodeNumber).AsString(), QStringLiteral("194803122383"));
}

TEST_P(ToDoFacadeTest, ItemsAreReadAndWrittenByTheirOwnerOnly)
{
    const int annas = AddItem(Anna(), {.patientId = m_marta});
    const int category = AddCategory(Anna(), QStringLiteral("Anna's"));
    // Builds a call in which Anna reads the item and Bo saves it. If Bo read it himself, the read
    // would already be refused with 615 and the check in the save would go untested. The inner
    // lambda copies change, because the parameter is gone by the time the case runs.
    const auto changeAsBo = [&](const std::function<void(DataSet&)>& change) {
        return [&, change] {
            auto [item, links] = FacadeProxy::Call(Anna(), GetToDo, annas);
            item->First();
            change(*item);
            FacadeProxy::Call(Bo(), SaveToDo, *item, *links);
        };
    };
    const struct {
        const char* name;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"list of another user", [&] { FacadeProxy::Call(Bo(), GetToDos, m_annaUserId); }, kOtherUsersToDosCode},
        {"count of another user", [&] { FacadeProxy::Call(Bo(), CountToDos, m_annaUserId, m_marta); }, kOtherUsersToDosCode},
        {"open items of another user", [&] { FacadeProxy::Call(Bo(), GetOpenToDos, m_annaUserId, 0); }, kOtherUsersToDosCode},
        {"another user's item", [&] { FacadeProxy::Call(Bo(), GetToDo, annas); }, kToDoOfOtherUserCode},
        {"changing another user's item", changeAsBo([](DataSet& item) {
             item.Edit();
             item.FieldByName(kSubject).SetAsString(QStringLiteral("mine now"));
             item.Post();
         }),
         kToDoOfOtherUserCode},
        {"deleting another user's item",
         [&] {
             // Delete() changes only the local data set; the stored item is touched when
             // DeleteToDo gets the delta. Anna reads here too, so the refusal comes from the
             // deletion.
             FacadeDataSet item = Item(Anna(), annas);
             item->Delete();
             FacadeProxy::Call(Bo(), DeleteToDo, *item);
         },
         kToDoOfOtherUserCode},
        {"another user's category", [&] { AddItem(Bo(), {.categoryId = category}); }, kCategoryNotOwnCode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code);
    }
    // An id that doesn't exist gives an empty data set and no error, unlike the id of another
    // user's item, which gives 615.
    EXPECT_TRUE(std::get<0>(FacadeProxy::Call(Anna(), GetToDo, annas + 100))->IsEmpty());
    EXPECT_EQ(Item(Anna(), annas)->FieldByName(kSubject).AsString(), QStringLiteral("Call back"));
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetCategories)->RecordCount(), 0) << "categories are their owner's";
}

TEST_P(ToDoFacadeTest, TheCountAndOpenItemsFollowThePatient)
{
    // Stored low before high, so that the order expected below can't come from the order of
    // insertion.
    AddItem(Anna(), {.subject = QStringLiteral("low"), .priority = QStringLiteral("L"), .patientId = m_marta});
    AddItem(Anna(), {.subject = QStringLiteral("high"), .priority = QStringLiteral("H"), .patientId = m_marta});
    AddItem(Anna(), {.subject = QStringLiteral("done"), .patientId = m_marta, .done = QDateTime(QDate(2026, 3, 1), QTime(0, 0))});
    AddItem(Anna(), {.subject = QStringLiteral("Karl"), .patientId = m_karl});
    AddItem(Anna(), {.subject = QStringLiteral("nobody")});

    // The count takes in the completed item: low, high and done make 3. The open items below leave
    // it out and put the higher priority first.
    EXPECT_EQ(FacadeProxy::Call(Anna(), CountToDos, m_annaUserId, m_marta), 3);
    const FacadeDataSet martas = FacadeProxy::Call(Anna(), GetOpenToDos, m_annaUserId, m_marta);
    EXPECT_EQ(Column(*martas, kSubject), QStringList({"high", "low"}));
    // Patient 0 means no filter by patient: low, high, Karl and nobody make 4, including the item
    // without a patient.
    const FacadeDataSet all = FacadeProxy::Call(Anna(), GetOpenToDos, m_annaUserId, 0);
    EXPECT_EQ(all->RecordCount(), 4);
}

TEST_P(ToDoFacadeTest, TheLinksAreReplacedAndTakeTheirModuleFromTheRow)
{
    const int row = AddDataRow(m_primary, m_norrby);
    // The first link names only the casebook, the second also a data row in it. AddItem sets no
    // ModuleID, so the values expected below come from the server: 0 without a row, and 110 for a
    // row of "demo_note_rows".
    const int id = AddItem(Anna(), {.patientId = m_marta, .links = {{m_primary, 0}, {m_primary, row}}});
    auto [item, links] = FacadeProxy::Call(Anna(), GetToDo, id);
    EXPECT_EQ(Column(*links, kDataRowID), QStringList({"", QString::number(row)}));
    EXPECT_EQ(Column(*links, kModuleID), QStringList({"0", QString::number(kLinkedModuleId)}));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetToDos, m_annaUserId)->FieldByName(kAttachmentCount).AsInteger(), 2);

    // A save takes the links as the whole new set: the one deleted here must be gone afterwards,
    // and the other must still name its row.
    links->First();
    links->Delete();
    item->First();
    item->Edit();
    item->FieldByName(kSubject).SetAsString(QStringLiteral("one link left"));
    item->Post();
    FacadeProxy::Call(Anna(), SaveToDo, *item, *links);

    auto [stored, storedLinks] = FacadeProxy::Call(Anna(), GetToDo, id);
    EXPECT_EQ(Column(*storedLinks, kDataRowID), QStringList{QString::number(row)});
}

// The codes tell two refusals apart: 15 when the casebook itself can't be read, 618 when it can
// but the row isn't one the session may link in it.
TEST_P(ToDoFacadeTest, ALinkMustNameARowOfAReadableCasebook)
{
    const int privateRow = AddDataRow(m_primary, m_soderby, true);
    // This row lies in "Primary care". Naming it under "School health", which Norrby can't read,
    // is expected to fail on the casebook with 15 and not on the row with 618.
    const int primaryRow = AddDataRow(m_primary, m_norrby);
    const struct {
        const char* name;
        FacadeSession session;
        std::pair<int, int> link;
        int code;
    } cases[] = {
        {"a casebook the unit cannot read", Bo(), {m_primary, 0}, kReadDenied},
        {"a row of another casebook", Anna(), {m_school, primaryRow}, kReadDenied},
        {"a row named under the wrong casebook", Anna(), {m_primary, primaryRow + 100}, kLinkOutsideCasebookCode},
        {"another unit's private row", Anna(), {m_primary, privateRow}, kLinkOutsideCasebookCode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { AddItem(c.session, {.links = {c.link}}); }), c.code);
    }
    // The links are refused as part of saving a new item, so a refusal must leave no item behind
    // either. All four cases together store nothing.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM todo_items")).ExecScalar().toInt(), 0);
}

TEST_P(ToDoFacadeTest, SavesCheckPriorityAndPatient)
{
    // "X" stands for a priority that isn't accepted; the tests store "H", "M" and "L".
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { AddItem(Anna(), {.priority = QStringLiteral("X")}); }), kToDoPriorityCode);
    // Karl is the patient added last in SetUp, so an id 100 above his belongs to nobody.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { AddItem(Anna(), {.patientId = m_karl + 100}); }), kToDoPatientNotFoundCode);
}

// Deletes the category first and the item second, to show that an item outlives its category.
TEST_P(ToDoFacadeTest, DeletingItemsAndCategories)
{
    const int category = AddCategory(Anna(), QString());
    const int id = AddItem(Anna(), {.categoryId = category, .links = {{m_primary, 0}}});
    FacadeDataSet categories = FacadeProxy::Call(Anna(), GetCategory, category);
    ASSERT_EQ(categories->RecordCount(), 1) << "an empty name is stored";
    categories->First();
    categories->Delete();
    EXPECT_EQ(FacadeProxy::Call(Anna(), SaveCategories, *categories), 1);
    EXPECT_TRUE(Item(Anna(), id)->FieldByName(kCategoryID).IsNull());

    // Read again after the category is gone. The item still has a link row that refers to it when
    // its deletion is sent.
    FacadeDataSet item = Item(Anna(), id);
    item->Delete();
    FacadeProxy::Call(Anna(), DeleteToDo, *item);

    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetToDos, m_annaUserId)->IsEmpty());
    // The data set still carries the same deletion, so sending it again names an item that no
    // longer exists: 616 rather than a silent success.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), DeleteToDo, *item); }), kToDoNotFoundCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, ToDoFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// The demo installation as a new user meets it: "anna" has current, future and completed items.
class ToDoDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    // The to-do migrations stand last, since their tables refer to tables that the others create.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + ToDoMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // Answers 0, no module, for every table; these tests don't look at the ModuleID of a link.
        RegisterToDoFacade(dispatcher, [](const QString&) { return 0; });
    }
    // Runs a select of one value. A null result reads as 0.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
};

// The to-do demo data builds on the users, units and patients of the two steps before it, so the
// three calls keep this order.
TEST_P(ToDoDemoDataTest, EachClinicianHasItemsWithCategoriesOnce)
{
    InitDemo(Db(), DemoOptions{"pw"});
    AddFoundationDemoData(Db());
    ASSERT_GT(AddToDoDemoData(Db()), 0);
    // A second run must find its rows in place and add nothing, which it reports as 0.
    EXPECT_EQ(AddToDoDemoData(Db()), 0);

    const struct {
        const char* user;
        const char* unit;
        int items;
        int categories;
        int open;
        const char* patientName; // of the item with a patient that links the casebook
    } cases[] = {
        {"anna", "Vårdcentralen Norrby", 4, 2, 3, "Öberg, Märta Åsa"},
        {"mads", "Lægehuset Østerby", 3, 1, 3, "Kjærgaard, Søren"},
    };
    for (const auto& c : cases) {
        // The strings in the table are UTF-8 literals. The byte array from toUtf8() lives until
        // IdOf returns, so passing its pointer is enough.
        const int user = IdOf(QStringLiteral("SELECT user_id FROM users WHERE login_name = '%1'").arg(c.user).toUtf8());
        const int unit = IdOf(
            QStringLiteral("SELECT unit_id FROM units WHERE name = '%1'").arg(QString::fromUtf8(c.unit)).toUtf8());
        const FacadeSession session{kEmbeddedServerName, OpenSession(user, unit), unit};
        EXPECT_EQ(FacadeProxy::Call(session, GetToDos, user)->RecordCount(), c.items) << c.user;
        EXPECT_EQ(FacadeProxy::Call(session, GetCategories)->RecordCount(), c.categories) << c.user;
        // Patient 0 asks for the open items of all patients. One of anna's four items is
        // completed, which leaves 3; all three of mads's are open.
        EXPECT_EQ(FacadeProxy::Call(session, GetOpenToDos, user, 0)->RecordCount(), c.open) << c.user;
        // The join gives a row for each link, not for each item. A count of 1 therefore means one
        // item with this patient and one link; a second link on the same item would give 2.
        EXPECT_EQ(IdOf(QStringLiteral("SELECT COUNT(*) FROM todo_items i JOIN todo_links l ON l.todo_id = i.todo_id "
                                      "JOIN patients p ON p.patient_id = i.patient_id WHERE i.owner = %1 AND p.name = '%2'")
                           .arg(user)
                           .arg(QString::fromUtf8(c.patientName))
                           .toUtf8()),
                  1)
            << c.user;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ToDoDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
