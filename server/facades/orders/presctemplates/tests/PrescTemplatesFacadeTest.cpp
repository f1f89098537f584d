/*
 * Runs the template operations through the facade proxy against an embedded server, once for each
 * database backend. The helpers of the fixture act as a client does: they fetch a data set, change
 * it locally and send its delta back, and the returned key feeds the next call. The tests build
 * small trees of lists, groups and templates with them and check who may read or write, where an
 * item may stand, what a deletion takes along and which input is refused. Refusals are compared by
 * error code, mostly followed by a read that shows what is stored.
 */
#include "CoreSchema.h"
#include "DataSet.h"
#include "PrescTemplatesServerFixture.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "PrescSVTemplatesFacade.h"
#include "PrescTemplateStore.h"
#include "PrescTemplatesDemoData.h"
#include "PrescTemplatesFacadeOperations.h"
#include "PrescTemplatesSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace PrescSVTemplatesFacade;

class PrescTemplatesFacadeTest : public test::PrescTemplatesServerTest {
protected:
    // The ticket decides which user the server sees, so one test can switch between anna, bo and
    // admin simply by passing another one.
    template <typename Signature, typename... Args>
    auto Call(const QString& ticket, const FacadeOp<Signature>& operation, Args&&... args)
    {
        return FacadeProxy::Call({kEmbeddedServerName, ticket}, operation, std::forward<Args>(args)...);
    }

    // Fills a row in the data set that NewTemplateList returns and saves its delta. Nothing
    // reaches the server before SaveTemplateList, whose result is the key of the new list. Owner 0
    // makes it a common list.
    int NewList(const QString& ticket, const QString& name, int owner)
    {
        auto list = Call(ticket, NewTemplateList);
        list->Append();
        list->FieldByName(QStringLiteral("Name")).SetValue(name);
        list->FieldByName(QStringLiteral("UserID")).SetValue(owner);
        list->Post();
        return Call(ticket, SaveTemplateList, FacadeDelta(*list));
    }

    // Returns the key of the new item, ready to serve as parentId of a further call. Groups get
    // the drug name too; the folder flag alone sets them apart from templates.
    int NewItem(const QString& ticket, int listId, int parentId, const QString& name, bool folder)
    {
        auto item = Call(ticket, NewTemplateItem);
        item->Append();
        item->FieldByName(QStringLiteral("ListID")).SetValue(listId);
        // With parentId 0 the field is left unset, which places the item directly in the list.
        if (parentId > 0)
            item->FieldByName(QStringLiteral("ParentItemID")).SetValue(parentId);
        item->FieldByName(QStringLiteral("Name")).SetValue(name);
        item->FieldByName(QStringLiteral("Folder")).SetValue(folder);
        item->FieldByName(QStringLiteral("DrugName")).SetValue(QStringLiteral("Paracetamol"));
        item->Post();
        return Call(ticket, SaveTemplateItem, FacadeDelta(*item));
    }

    // Moves the stored item under another parent (0: directly into the list) of a list.
    void MoveItem(const QString& ticket, int itemId, int listId, int parentId)
    {
        auto item = Call(ticket, GetTemplateItem, itemId);
        item->Edit();
        item->FieldByName(QStringLiteral("ListID")).SetValue(listId);
        // The empty QVariant has to be written here, unlike in NewItem: the stored row may already
        // have a parent, and leaving the field alone would keep it.
        item->FieldByName(QStringLiteral("ParentItemID")).SetValue(parentId > 0 ? QVariant(parentId) : QVariant());
        item->Post();
        Call(ticket, SaveTemplateItem, FacadeDelta(*item));
    }

    // Keeps the order of the rows, so comparisons with the result also check the sorting. The
    // cursor of the data set ends behind the last row.
    static QStringList Names(DataSet& rows)
    {
        QStringList names;
        for (rows.First(); !rows.Eof(); rows.Next())
            names << rows.FieldByName(QStringLiteral("Name")).AsString();
        return names;
    }

    // The operation takes its list ids as text between commas: list 7 is asked for as ",7,".
    QStringList ItemNames(const QString& ticket, int listId)
    {
        auto items = Call(ticket, GetTemplateItems, QStringLiteral(",%1,").arg(listId));
        return Names(*items);
    }
};

// The common list is expected before Anna's own, which sorting by name alone would turn around.
// Asking for owner 0 leaves out private lists, even the caller's, and asking for another user's id
// is an error rather than a shorter answer.
TEST_P(PrescTemplatesFacadeTest, AUserSeesTheCommonListsAndHisOwnButNotAnothersPrivateLists)
{
    NewList(m_admin, QStringLiteral("Common"), 0);
    NewList(m_anna, QStringLiteral("Anna's"), m_annaId);
    NewList(m_bo, QStringLiteral("Bo's"), m_boId);

    auto annas = Call(m_anna, GetTemplateLists, m_annaId);
    EXPECT_EQ(Names(*annas), (QStringList{"Common", "Anna's"}));
    auto common = Call(m_anna, GetTemplateLists, 0);
    EXPECT_EQ(Names(*common), QStringList{"Common"});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Call(m_anna, GetTemplateLists, m_boId); }), kTemplateListNoAccessCode);
}

// One row of the rights table: who acts on which list, and the code expected for writing and for
// reading. kNoFacadeError stands for success.
struct ListRight {
    const char* name;
    const char* session; // "anna", "bo" or "admin"
    bool commonList;     // else Anna's private list
    int writeError;      // what a rename answers
    int readError;       // what reading its items answers
};

// An administrator gains rights over common lists only; on a private list of someone else he is
// refused just like bo. Reading and writing are refused with different codes.
const ListRight kListRights[] = {
    {"OwnerChangesHerPrivateList", "anna", false, test::kNoFacadeError, test::kNoFacadeError},
    {"AnotherUserNeitherReadsNorChangesIt", "bo", false, kTemplateListReadOnlyCode, kTemplateListNoAccessCode},
    {"AnAdministratorDoesNotChangeAnothersPrivateList", "admin", false, kTemplateListReadOnlyCode, kTemplateListNoAccessCode},
    {"AUserReadsButDoesNotChangeACommonList", "anna", true, kTemplateListReadOnlyCode, test::kNoFacadeError},
    {"AnAdministratorChangesACommonList", "admin", true, test::kNoFacadeError, test::kNoFacadeError},
};

// All cases share the same two lists, so a successful rename or new group is still there in the
// cases after it. The list is therefore fetched afresh in each round.
TEST_P(PrescTemplatesFacadeTest, ListRightsFollowOwnerAndAdminLevel)
{
    const int commonId = NewList(m_admin, QStringLiteral("Common"), 0);
    const int privateId = NewList(m_anna, QStringLiteral("Anna's"), m_annaId);
    const QHash<QString, QString> sessions = {{"anna", m_anna}, {"bo", m_bo}, {"admin", m_admin}};
    for (const ListRight& right : kListRights) {
        SCOPED_TRACE(right.name);
        const QString ticket = sessions.value(QString::fromLatin1(right.session));
        const int listId = right.commonList ? commonId : privateId;
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Call(ticket, GetTemplateItems, QStringLiteral(",%1,").arg(listId)); }),
                  right.readError);
        // Adding a group needs the same right as renaming the list, hence the same expected code.
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { NewItem(ticket, listId, 0, QStringLiteral("Group"), true); }), right.writeError);
        // Fetched by a user who may read the list, not by the one under test. Bo could not get the
        // private list himself, and the test would then stop before the save it is about.
        auto list = Call(right.commonList ? m_admin : m_anna, GetTemplateList, listId);
        ASSERT_EQ(list->RecordCount(), 1);
        list->Edit();
        list->FieldByName(QStringLiteral("Name")).SetValue(QStringLiteral("Renamed by %1").arg(right.session));
        list->Post();
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Call(ticket, SaveTemplateList, FacadeDelta(*list)); }), right.writeError);
    }
}

// Refused creations come first and one permitted common list follows, so the final read can tell
// whether a refused one was stored after all.
TEST_P(PrescTemplatesFacadeTest, NoUserCreatesAListForAnotherUserAndOnlyAdministratorsCreateCommonOnes)
{
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { NewList(m_anna, QStringLiteral("For Bo"), m_boId); }), kTemplateListReadOnlyCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { NewList(m_anna, QStringLiteral("Common"), 0); }), kTemplateListReadOnlyCode);
    // Two spaces count as no name, although the text is not empty.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { NewList(m_anna, QStringLiteral("  "), m_annaId); }), kTemplateNameMissingCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { NewList(m_admin, QStringLiteral("Common"), 0); }), test::kNoFacadeError);
    const int annasId = NewList(m_anna, QStringLiteral("Anna's"), m_annaId);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Call(m_bo, DeleteTemplateList, annasId); }), kTemplateListReadOnlyCode);
    // An id far above the last one given belongs to no list, so the answer is "not found" and not
    // "read only".
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Call(m_anna, DeleteTemplateList, annasId + 1000); }), kTemplateNotFoundCode);
    // Exactly one "Common" must be left: a second one would be Anna's refused attempt, and "For
    // Bo" would show here as well.
    auto lists = Call(m_bo, GetTemplateLists, m_boId);
    EXPECT_EQ(Names(*lists), QStringList{"Common"});
}

// Builds Pain > Strong > Paracetamol 1 g, three levels deep in one list.
TEST_P(PrescTemplatesFacadeTest, AnItemCarriesTheOwnerOfItsListAndGroupsNest)
{
    const int listId = NewList(m_anna, QStringLiteral("Mine"), m_annaId);
    const int groupId = NewItem(m_anna, listId, 0, QStringLiteral("Pain"), true);
    const int innerId = NewItem(m_anna, listId, groupId, QStringLiteral("Strong"), true);
    const int templateId = NewItem(m_anna, listId, innerId, QStringLiteral("Paracetamol 1 g"), false);
    // Keys grow with each insert, so a parent made first has the lower one.
    EXPECT_LT(groupId, innerId);
    EXPECT_LT(innerId, templateId);

    auto item = Call(m_anna, GetTemplateItem, templateId);
    ASSERT_EQ(item->RecordCount(), 1);
    // The item table has no user_id column, so this value has to come from the list the item
    // belongs to.
    EXPECT_EQ(item->FieldByName(QStringLiteral("UserID")).AsInteger(), m_annaId);
    EXPECT_EQ(item->FieldByName(QStringLiteral("ParentItemID")).AsInteger(), innerId);
    EXPECT_EQ(ItemNames(m_anna, listId), (QStringList{"Pain", "Strong", "Paracetamol 1 g"}));
    // Reading an unknown item gives an empty data set, not an error.
    auto unknown = Call(m_anna, GetTemplateItem, templateId + 100);
    EXPECT_EQ(unknown->RecordCount(), 0);
}

// The group Pain holds Strong, which holds Deep. Deep is two levels down, so removing just the
// direct children would leave it behind; Kept and Other stand beside the group and must survive.
TEST_P(PrescTemplatesFacadeTest, DeletingAGroupTakesEverythingBelowItAndNothingElse)
{
    const int listId = NewList(m_anna, QStringLiteral("Mine"), m_annaId);
    const int groupId = NewItem(m_anna, listId, 0, QStringLiteral("Pain"), true);
    const int innerId = NewItem(m_anna, listId, groupId, QStringLiteral("Strong"), true);
    NewItem(m_anna, listId, innerId, QStringLiteral("Deep"), false);
    NewItem(m_anna, listId, 0, QStringLiteral("Kept"), false);
    const int otherGroupId = NewItem(m_anna, listId, 0, QStringLiteral("Other"), true);

    // Tried before the permitted deletion, while the group still exists, so the refusal is about
    // rights and not about a missing item.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Call(m_bo, DeleteTemplateGroup, groupId); }), kTemplateListReadOnlyCode);
    Call(m_anna, DeleteTemplateGroup, groupId);
    EXPECT_EQ(ItemNames(m_anna, listId), (QStringList{"Kept", "Other"}));

    // The same through a deleted row of SaveTemplateItem.
    NewItem(m_anna, listId, otherGroupId, QStringLiteral("Below other"), false);
    auto other = Call(m_anna, GetTemplateItem, otherGroupId);
    other->Delete();
    // Saving a deleted row answers with the key of that row.
    EXPECT_EQ(Call(m_anna, SaveTemplateItem, FacadeDelta(*other)), otherGroupId);
    EXPECT_EQ(ItemNames(m_anna, listId), QStringList{"Kept"});
}

// The second list shows that the deletion stays within the first one.
TEST_P(PrescTemplatesFacadeTest, DeletingAListTakesItsItems)
{
    const int listId = NewList(m_anna, QStringLiteral("Mine"), m_annaId);
    const int keptListId = NewList(m_anna, QStringLiteral("Kept"), m_annaId);
    // The inner call runs first and returns the group's key, which becomes the parent of "T".
    NewItem(m_anna, listId, NewItem(m_anna, listId, 0, QStringLiteral("Group"), true), QStringLiteral("T"), false);
    NewItem(m_anna, keptListId, 0, QStringLiteral("Other"), false);
    Call(m_anna, DeleteTemplateList, listId);
    auto lists = Call(m_anna, GetTemplateLists, m_annaId);
    EXPECT_EQ(Names(*lists), QStringList{"Kept"});
    // Counts the rows of the table itself. Items left without their list would not show in any
    // list read through the facade, but they would raise this number above 1.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM presc_template_items")).ExecScalar().toInt(), 1);
}

// Every refusal below is one way to break the tree; the last lines show a move that is allowed.
TEST_P(PrescTemplatesFacadeTest, AParentMustBeAGroupOfTheSameListThatDoesNotLieBelowTheItem)
{
    const int listId = NewList(m_anna, QStringLiteral("Mine"), m_annaId);
    const int otherListId = NewList(m_anna, QStringLiteral("Other"), m_annaId);
    const int groupId = NewItem(m_anna, listId, 0, QStringLiteral("Group"), true);
    const int innerId = NewItem(m_anna, listId, groupId, QStringLiteral("Inner"), true);
    const int templateId = NewItem(m_anna, listId, 0, QStringLiteral("Template"), false);
    const int otherGroupId = NewItem(m_anna, otherListId, 0, QStringLiteral("Elsewhere"), true);

    // The parent is a real group, but of another list.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { NewItem(m_anna, listId, otherGroupId, QStringLiteral("x"), false); }),
              kTemplateGroupInvalidCode);
    // The parent is in the right list but is a template, not a group.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { NewItem(m_anna, listId, templateId, QStringLiteral("x"), false); }),
              kTemplateGroupInvalidCode);
    // Group would hang below Inner, which itself hangs below Group: a loop that no longer reaches
    // the top of the list.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { MoveItem(m_anna, groupId, listId, innerId); }), kTemplateGroupInvalidCode);
    // The shortest such loop, an item as its own parent.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { MoveItem(m_anna, groupId, listId, groupId); }), kTemplateGroupInvalidCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { MoveItem(m_anna, groupId, otherListId, 0); }), kTemplateGroupInvalidCode)
        << "a group would leave what lies below it behind";
    // The list does not exist, so the code is "not found" and not "group invalid".
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { NewItem(m_anna, listId + 1000, 0, QStringLiteral("x"), false); }),
              kTemplateNotFoundCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { NewItem(m_anna, listId, 0, QString(), false); }), kTemplateNameMissingCode);

    // A template has nothing below it and may change lists. List and parent change in one save,
    // since the new parent is valid only together with the new list.
    MoveItem(m_anna, templateId, otherListId, otherGroupId);
    auto moved = Call(m_anna, GetTemplateItem, templateId);
    EXPECT_EQ(moved->FieldByName(QStringLiteral("ListID")).AsInteger(), otherListId);
    EXPECT_EQ(moved->FieldByName(QStringLiteral("ParentItemID")).AsInteger(), otherGroupId);
}

// The ids arrive as text, so anything but numbers must be turned down as a protocol violation.
TEST_P(PrescTemplatesFacadeTest, ListIdsOtherThanNumbersBetweenCommasAreRefused)
{
    const int listId = NewList(m_anna, QStringLiteral("Mine"), m_annaId);
    NewItem(m_anna, listId, 0, QStringLiteral("T"), false);
    auto none = Call(m_anna, GetTemplateItems, QString());
    EXPECT_EQ(none->RecordCount(), 0);
    // The first text would widen the condition if it were pasted into a statement. The second
    // begins with a valid id, which must not be enough to get the rest accepted.
    for (const QString& text : {QStringLiteral(",1 OR 1=1,"), QStringLiteral(",%1,x,").arg(listId)}) {
        try {
            Call(m_anna, GetTemplateItems, text);
            // Reached only if the call did not throw.
            ADD_FAILURE() << text.toStdString();
        } catch (const EOleException& error) {
            EXPECT_EQ(error.ErrorCode(), kFacadeProtocolViolation) << text.toStdString();
        }
    }
}

// Both rows are valid by themselves, so their number is the only reason left to refuse the save.
TEST_P(PrescTemplatesFacadeTest, ASaveTakesExactlyOneChangedRow)
{
    const int listId = NewList(m_anna, QStringLiteral("Mine"), m_annaId);
    auto items = Call(m_anna, NewTemplateItem);
    for (const char* name : {"a", "b"}) {
        items->Append();
        items->FieldByName(QStringLiteral("ListID")).SetValue(listId);
        items->FieldByName(QStringLiteral("Name")).SetValue(QString::fromLatin1(name));
        items->Post();
    }
    try {
        Call(m_anna, SaveTemplateItem, FacadeDelta(*items));
        ADD_FAILURE() << "two rows were saved";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeProtocolViolation);
    }
    // Not even the first of the two rows may have been stored.
    EXPECT_TRUE(ItemNames(m_anna, listId).isEmpty());
}

// The second run must add nothing, so filling the demo data again does not duplicate it.
TEST_P(PrescTemplatesFacadeTest, TheDemoTemplatesAreAddedOnceIntoACommonList)
{
    const int added = AddPrescTemplatesDemoData(Db());
    EXPECT_GT(added, 0);
    EXPECT_EQ(AddPrescTemplatesDemoData(Db()), 0);
    auto lists = Call(m_anna, GetTemplateLists, m_annaId);
    // The fixture creates no lists, so the single one Anna sees comes from the demo data; its
    // owner 0 makes it common.
    ASSERT_EQ(lists->RecordCount(), 1);
    EXPECT_EQ(lists->FieldByName(QStringLiteral("UserID")).AsInteger(), 0);
    auto items = Call(m_anna, GetTemplateItems,
                      QStringLiteral(",%1,").arg(lists->FieldByName(QStringLiteral("ListID")).AsInteger()));
    ASSERT_TRUE(items->Locate(QStringLiteral("DrugName"), QStringLiteral("Ibuprofen")));
    EXPECT_TRUE(items->FieldByName(QStringLiteral("Article")).AsString().contains(QStringLiteral("<NplPackID>")));
    // Read before the next Locate, which moves the cursor away from the Ibuprofen row.
    const int parentId = items->FieldByName(QStringLiteral("ParentItemID")).AsInteger();
    ASSERT_TRUE(items->Locate(QStringLiteral("ItemID"), parentId));
    // The demo template must stand in a group, as the parent rule demands of saved items.
    EXPECT_TRUE(items->FieldByName(QStringLiteral("Folder")).AsBoolean());
}

// Each test above runs once per entry of AllBackends, with the backend in its name.
INSTANTIATE_TEST_SUITE_P(Backends, PrescTemplatesFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
