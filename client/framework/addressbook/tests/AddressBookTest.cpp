/*
 * Checks the address list, its group tree and the address selection dialog against the embedded
 * demo register, plus the name matching on its own. The widget tests drive the controls as a user
 * would, by focusing nodes, triggering actions and sending drop events, then read the tree back.
 * Expected names, counts and pictures come from the demo data, which the tests of a suite share,
 * so a test that changes a membership has to restore it. Dialog tests queue their steps before
 * exec, because exec blocks until the dialog closes.
 */
#include "AddressBookFixture.h"
#include "AddressRegister.h"
#include "ChildControls.h"
#include "DataSet.h"
#include "ImageModules.h"
#include "ModalDialogs.h"
#include "ZVAddressFormList.h"
#include "ZVAddressGroup.h"
#include "ZVAddressListFrame.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

TEST(GuthMatchTest, TransposedAndNeighbouringLettersMatchOthersDoNot)
{
    struct Case {
        const char* search;
        const char* name;
        bool matches;
    };
    // Case counts as a difference: "Anderson" and "ANDERSON" differ in seven letters and fail,
    // while "anderson" and "Anderson" differ in one and pass. By the same tolerance "a" matches
    // "b". An empty or blank search matches nothing, rather than everything.
    const Case cases[] = {
        {"Smith", "Smiht", true},        {"Smith", "Smyth", true},         {"Smith", "Jones", false},
        {"Olsson", "Olofsson", true},    {"Eriksson", "Johansson", false}, {"", "Smith", false},
        {"Anderson", "ANDERSON", false}, {"anderson", "Anderson", true},   {"a", "b", true},
        {"   ", "Smith", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuthMatch(QString::fromUtf8(c.search), QString::fromUtf8(c.name)), c.matches) << c.search << " ~ " << c.name;
}

// Reads top-level items only, so persons shown under an expanded address are left out. The names
// come in display order, so comparing with a list checks the sorting too.
QStringList ListedNames(const TZVAddressListFrame& list)
{
    QStringList names;
    for (int index = 0; index < list.AddressTree()->topLevelItemCount(); ++index)
        names << list.AddressTree()->topLevelItem(index)->text(0);
    return names;
}

// The picture an icon draws at 16 pixels, comparable with a list's picture.
QImage Drawn(const QIcon& icon, QIcon::Mode mode = QIcon::Normal)
{
    // Both helpers convert to the same format because QImage equality compares formats as well as
    // pixels.
    return icon.pixmap(16, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Listed(const ImageList& list, int index)
{
    return list.GetPixmap(index).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Starts each test as the plain user "anna" with an initialized list. The session has to exist
// before Initialize, since the list gets its groups and addresses from the server.
class AddressListFrameTest : public test::AddressBookTest {
protected:
    void SetUp() override
    {
        StartSessionAs(QStringLiteral("anna"));
        m_list.Initialize();
    }

    TZVAddressListFrame m_list;
};

TEST_F(AddressListFrameTest, TheSearchNodeListsAllActiveAddressesAndFiltersThemByEachOption)
{
    EXPECT_EQ(m_list.GetFocusedGroupID(), kSearchNodeGroupId);
    // Taken before any search, this is the full active list that the "%%" case below must give
    // again.
    const QStringList all = ListedNames(m_list);
    EXPECT_TRUE(all.contains(QStringLiteral("Apoteket Kronan")));
    EXPECT_FALSE(all.contains(QStringLiteral("Tandläkarna Berg"))) << "inactive addresses are hidden";

    struct Case {
        const char* name;
        AddressSearchOption option;
        const char* text;
        QStringList listed;
    };
    // "Nrorby" is "Norrby" with its second and third letters swapped, which only the tolerant
    // option is asked to find. The "o'" case expects an empty list and no error, so the quote has
    // to reach the search as plain text.
    const Case cases[] = {
        {"StandardByTheNamesStart", AddressSearchOption::Standard, "apo", {"Apoteket Kronan"}},
        {"FullTextAnywhereInTheName",
         AddressSearchOption::FullText,
         "centralsjukhuset",
         {"Medicinkliniken, Centralsjukhuset", "Röntgen, Centralsjukhuset"}},
        {"GuthMatchForgivesATransposition", AddressSearchOption::GuthMatch, "Nrorby skola", {"Norrby skola"}},
        {"OnlyPercentListsAll", AddressSearchOption::Standard, "%%", all},
        {"AQuoteIsJustALetter", AddressSearchOption::FullText, "o'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The option is chosen before the text, so that each search runs with the option of its
        // own case.
        m_list.SelectSearchOption(c.option);
        m_list.ApplySearch(QString::fromUtf8(c.text));
        EXPECT_EQ(ListedNames(m_list), c.listed);
    }
    // The option of the last case, full text, is still selected here, so "Tand" may stand anywhere
    // in a name. Only an inactive address has it, which is why the action must be triggered first.
    m_list.ActionShowInactive()->trigger();
    m_list.ApplySearch(QStringLiteral("Tand"));
    EXPECT_EQ(ListedNames(m_list), QStringList({"Tandläkarna Berg"}));
}

TEST_F(AddressListFrameTest, AGroupListsItsMembersAndOnlyTheSearchListDeletes)
{
    ASSERT_TRUE(m_list.GroupTree()->FocusGroup(kSearchNodeGroupId));
    EXPECT_TRUE(m_list.ActionDeleteAddress()->isEnabled());
    QTreeWidget* groups = m_list.GroupTree()->Tree();
    const QList<QTreeWidgetItem*> mine = groups->findItems(QStringLiteral("My contacts"), Qt::MatchRecursive);
    // The assertion guards the first() below, which is undefined on an empty list.
    ASSERT_EQ(mine.size(), 1);
    groups->setCurrentItem(mine.first());
    EXPECT_EQ(ListedNames(m_list), QStringList({"Apoteket Kronan", "Vårdcentralen Söderby"}));
    EXPECT_FALSE(m_list.ActionDeleteAddress()->isEnabled());
    EXPECT_TRUE(m_list.ActionRemoveFromGroup()->isEnabled());

    const QList<QTreeWidgetItem*> unitGroup = groups->findItems(QStringLiteral("Referral receivers"), Qt::MatchRecursive);
    ASSERT_EQ(unitGroup.size(), 1);
    // Moving the focus is enough to load the new group's members and to update the actions; no
    // refresh is called.
    groups->setCurrentItem(unitGroup.first());
    EXPECT_EQ(ListedNames(m_list).size(), 3);
    EXPECT_FALSE(m_list.ActionRemoveFromGroup()->isEnabled()) << "a plain user may not change the unit's groups";
}

TEST_F(AddressListFrameTest, RemovingFromAGroupAsksWithTheAddressNameAndRefreshes)
{
    QTreeWidget* groups = m_list.GroupTree()->Tree();
    groups->setCurrentItem(groups->findItems(QStringLiteral("My contacts"), Qt::MatchRecursive).first());
    m_list.AddressTree()->setCurrentItem(m_list.AddressTree()->topLevelItem(0));
    // The id is read now because the item is gone from the list once the removal is confirmed, and
    // the drop at the end needs it.
    const int kronanId = m_list.GetFocusedAddressID();
    // Answers are used up in the order queued: the first trigger gets No and leaves both members,
    // the second gets Yes and leaves one.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    m_list.ActionRemoveFromGroup()->trigger();
    EXPECT_EQ(ListedNames(m_list).size(), 2) << "No keeps the member";
    m_list.ActionRemoveFromGroup()->trigger();
    EXPECT_EQ(ListedNames(m_list), QStringList({"Vårdcentralen Söderby"}));
    EXPECT_EQ(m_dialogs.Calls().back().text,
              QStringLiteral("Do you want to remove the address: Apoteket Kronan from the selected group?"));

    // Besides testing the drop, this puts the stored membership back. The database outlives the
    // test, and another test expects both members in this group.
    m_list.DropOnGroup(m_list.GetFocusedGroupID(), {kronanId, -1});
    EXPECT_EQ(ListedNames(m_list), QStringList({"Apoteket Kronan", "Vårdcentralen Söderby"})) << "dropped back in";
}

TEST_F(AddressListFrameTest, AddressesAreDroppedOnlyOnGroupsTheUserMayChange)
{
    TZVAddressGroup* groups = m_list.GroupTree();
    QTreeWidget* tree = groups->Tree();
    // value(0) gives a null pointer when no caption matches, where first() would be undefined.
    const auto node = [tree](const char* caption) {
        return tree->findItems(QString::fromUtf8(caption), Qt::MatchRecursive | Qt::MatchExactly).value(0);
    };
    EXPECT_TRUE(groups->AcceptsDropOn(node("My contacts")));
    EXPECT_FALSE(groups->AcceptsDropOn(node("Referral receivers"))) << "a unit group, for administrators";
    EXPECT_FALSE(groups->AcceptsDropOn(node("Anna Lindqvist"))) << "a top node";
    EXPECT_FALSE(groups->AcceptsDropOn(node("Enter text to search for...")));

    // The tree needs a size and a layout before its items have rectangles to aim the drops at.
    m_list.resize(800, 600);
    m_list.show();
    int droppedOn = 0;
    // The handler is replaced by one that only records the group id, so the events below are
    // observed without storing a membership.
    groups->OnDropOnGroup = [&droppedOn](int groupId) { droppedOn = groupId; };
    QMimeData mime;
    mime.setData(QString::fromLatin1(kAddressDragFormat), "1");
    // The order matters: the accepting group comes first, so if the unit group wrongly took the
    // second drop, its id would overwrite the recorded one and the final check would fail.
    for (const char* caption : {"My contacts", "Referral receivers"}) {
        // Scrolling comes before the rectangle is read, as visualItemRect is in viewport
        // coordinates and an item outside the view could not be hit.
        tree->scrollToItem(node(caption));
        const QPointF at = tree->visualItemRect(node(caption)).center();
        // A drop reaches the widget the drag entered last.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &drop);
    }
    EXPECT_EQ(droppedOn, TZVAddressGroup::NodeGroupID(node("My contacts"))) << "the unit group refuses the drop";
}

TEST_F(AddressListFrameTest, GroupNodesShowTheCommonPicturesOfTheirKind)
{
    const ImageList& common = ImageModule2().Common_Images16();
    QTreeWidget* tree = m_list.GroupTree()->Tree();
    struct Case {
        const char* caption;
        int picture;
        int selectedPicture;
    };
    // The two numbers are the indexes of the normal and the selected picture. Only the groups
    // themselves change when selected, from 4 to 19; the other nodes keep one picture for both
    // modes.
    const Case cases[] = {
        {"Find", 17, 17},           {"System groups", 16, 16}, {"Vårdcentralen Norrby", 6, 6},
        {"Anna Lindqvist", 18, 18}, {"My contacts", 4, 19},    {"Referral receivers", 4, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const QTreeWidgetItem* node =
            tree->findItems(QString::fromUtf8(c.caption), Qt::MatchRecursive | Qt::MatchExactly).value(0);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(Drawn(node->icon(0)), Listed(common, c.picture));
        EXPECT_EQ(Drawn(node->icon(0), QIcon::Selected), Listed(common, c.selectedPicture));
    }
    const QTreeWidgetItem* search = tree->findItems(QStringLiteral("Enter text to search for..."), Qt::MatchRecursive).value(0);
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->icon(0).isNull()) << "the search node has no picture";
}

TEST_F(AddressListFrameTest, AddressesShowTheirStateAndPersonsTheCommonPersonPicture)
{
    const ImageList& addresses = ImageModule().Address_Images16();
    // Without inactive addresses the search for "Tandläkarna Berg" would come back empty and the
    // count assertion in the loop would stop the test.
    m_list.ActionShowInactive()->trigger();
    struct Case {
        const char* name;
        int picture;
    };
    for (const Case& c : {Case{"Vårdcentralen Söderby", 0}, Case{"Tandläkarna Berg", 2}}) {
        SCOPED_TRACE(c.name);
        m_list.ApplySearch(QString::fromUtf8(c.name));
        ASSERT_EQ(m_list.AddressTree()->topLevelItemCount(), 1);
        EXPECT_EQ(Drawn(m_list.AddressTree()->topLevelItem(0)->icon(0)), Listed(addresses, c.picture));
    }
    m_list.ApplySearch(QStringLiteral("Vårdcentralen Söderby"));
    QTreeWidgetItem* address = m_list.AddressTree()->topLevelItem(0);
    // Person items are created on expansion, so there is no child to take a picture from before
    // this.
    address->setExpanded(true);
    ASSERT_GT(address->childCount(), 0);
    EXPECT_EQ(Drawn(address->child(0)->icon(0)), Listed(ImageModule2().Common_Images16(), 34));
}

TEST_F(AddressListFrameTest, PersonsAreLoadedWhenTheirAddressIsExpandedAndGiveTheirOwnId)
{
    m_list.ApplySearch(QStringLiteral("Vårdcentralen Söderby"));
    QTreeWidgetItem* address = m_list.AddressTree()->topLevelItem(0);
    ASSERT_NE(address, nullptr);
    // Zero children here shows that persons are not fetched along with the address; the two appear
    // only after the expansion below.
    EXPECT_EQ(address->childCount(), 0);
    address->setExpanded(true);
    ASSERT_EQ(address->childCount(), 2);
    m_list.AddressTree()->setCurrentItem(address->child(0));
    EXPECT_GT(m_list.GetFocusedPersonID(), 0);
    // With a person focused, the list still answers the id of the parent address, which the
    // address item keeps under Qt::UserRole in its first column.
    EXPECT_EQ(m_list.GetFocusedAddressID(), address->data(0, Qt::UserRole).toInt());
}

TEST_F(AddressListFrameTest, ACallTheServerRefusesLeavesNoWaitCursorAndTheGroupTreeWorking)
{
    // Ending the session makes both calls below throw. Each must still undo what it set for the
    // duration of the load: the wait cursor and the tree's suspended updates.
    m_frameData.EndSession();
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"the list of the focused node", [this] { m_list.RefreshList(); }},
        {"the groups", [this] { m_list.GroupTree()->Refresh(); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_ANY_THROW(call());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(m_list.GroupTree()->Tree()->updatesEnabled());
    }
    // The same list object goes on with a new session, which shows that the failed calls did not
    // leave it stuck. TearDown logs this session out.
    StartSessionAs(QStringLiteral("anna"));
    m_list.GroupTree()->Refresh();
    EXPECT_TRUE(m_list.GroupTree()->FocusGroup(-3));
    EXPECT_EQ(m_list.GetFocusedGroupID(), -3) << "the tree follows the focus again";
}

class AddressFormListTest : public test::AddressBookTest {
protected:
    void SetUp() override { StartSessionAs(QStringLiteral("anna")); }
};

TEST_F(AddressFormListTest, FieldReadersAnswerTheRecordsFieldsAndEmptyForNone)
{
    const auto all = CallAddressRegister(AddressFacade::GetAddresses, 0, false);
    // Locate also moves the data set to the found row, so the AddressID read next belongs to that
    // address.
    ASSERT_TRUE(all->Locate(QStringLiteral("Name"), QStringLiteral("Röntgen, Centralsjukhuset")));
    const int addressId = all->FieldByName(QStringLiteral("AddressID")).AsInteger();
    TZVAddressFormList dialog;
    EXPECT_EQ(dialog.GetAddressField(addressId, QStringLiteral("City")), QStringLiteral("Lund"));
    EXPECT_EQ(dialog.GetAddressField(addressId, QStringLiteral("EID")), QStringLiteral("7350000000039"));
    // Id 0 stands for no address and gives an empty string, while an unknown field name on an
    // existing address is an error and throws.
    EXPECT_EQ(dialog.GetAddressField(0, QStringLiteral("City")), QString());
    EXPECT_THROW(dialog.GetAddressField(addressId, QStringLiteral("NoSuchField")), std::exception);
    const auto persons = CallAddressRegister(AddressFacade::GetAddressPersons, addressId);
    EXPECT_EQ(dialog.GetPersonField(persons->FieldByName(QStringLiteral("PersonID")).AsInteger(), QStringLiteral("Title")),
              QStringLiteral("Röntgenläkare"));
}

TEST_F(AddressFormListTest, OkTakesTheFocusedAddressAndNothingFocusedIsACancel)
{
    TZVAddressFormList dialog;
    // The steps are registered before exec and run while the dialog is open. Clicking OK ends exec
    // with Accepted, after which the selected ids can be read.
    test::OnNextModal<TZVAddressFormList>([](TZVAddressFormList& shown) {
        shown.ListFrame()->ApplySearch(QStringLiteral("Apoteket"));
        EXPECT_EQ(Control<QLabel>(shown, "lblCity")->text(), QStringLiteral("Malmö"));
        Control<QPushButton>(shown, "btnOK")->click();
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_GT(dialog.SelectedAddressID(), 0);
    EXPECT_EQ(dialog.SelectedPersonID(), -1);

    TZVAddressFormList empty;
    test::OnNextModal<TZVAddressFormList>([](TZVAddressFormList& shown) {
        shown.ListFrame()->ApplySearch(QStringLiteral("No such address"));
        ASSERT_TRUE(shown.ListFrame()->OnSelect);
        // Calls the list's select handler directly with nothing focused. The dialog must then
        // close as rejected and keep -1 as its address, rather than accept without a choice.
        shown.ListFrame()->OnSelect();
    });
    EXPECT_EQ(empty.exec(), QDialog::Rejected);
    EXPECT_EQ(empty.SelectedAddressID(), -1);
}

TEST_F(AddressFormListTest, AFilterListsOnlyItsAddressesUntilShowAllIsTicked)
{
    const auto all = CallAddressRegister(AddressFacade::GetAddresses, 0, false);
    ASSERT_TRUE(all->Locate(QStringLiteral("Name"), QStringLiteral("Norrby skola")));
    TZVAddressFormList dialog;
    // The filter and its caption are set before exec so that the list is already narrowed when the
    // dialog opens.
    dialog.SetFilterAddressIDs({all->FieldByName(QStringLiteral("AddressID")).AsInteger()});
    dialog.SetFilterCaption(QStringLiteral("Schools of the patient"));
    test::OnNextModal<TZVAddressFormList>([](TZVAddressFormList& shown) {
        EXPECT_EQ(ListedNames(*shown.ListFrame()), QStringList({"Norrby skola"}));
        EXPECT_EQ(Control<QLabel>(shown, "LabelFilter")->text(), QStringLiteral("Schools of the patient"));
        // Ticking the box has to relist at once, as the next line reads the names without a new
        // search.
        Control<QCheckBox>(shown, "cbNoCustomFilter")->setChecked(true);
        EXPECT_GT(ListedNames(*shown.ListFrame()).size(), 1);
        // Closes the dialog so that exec returns; its result does not matter here.
        shown.reject();
    });
    dialog.exec();
}

} // namespace
} // namespace qor
