/*
 * Drives the console window through the snap-in's nodes and rows and reads the outcome back from
 * the Qt widgets: the tree, the result pane, the menus and the view area. All tests but the last
 * share a fixture with one node, Root, that exists before the console is made. Expected texts are
 * compared in order, so they check the position of nodes, rows and commands as well as their
 * presence. Tests that click or measure in the tree show the window first and wait until it is
 * exposed.
 */
#include "ActionImage.h"
#include "AdminViewLoader.h"
#include "Error.h"
#include "ScriptedDialogs.h"
#include "SnapinConsole.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QMenu>
#include <QPixmap>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

class Node : public TScopeItem {
public:
    // SetText runs while Add is still making the node. With a console attached and no update
    // running, ScopeItemChanged therefore arrives for a node that its collection does not hold
    // yet, and ScopeItemAdded follows.
    Node(TScopeItems& collection, const QString& text) : TScopeItem(collection) { SetText(text); }
};

class Row : public TResultItem {
public:
    // Both setters report a change before Add has stored the row, so those reports find the
    // collection without it. The report that Add sends after storing the row is the one that makes
    // it appear.
    Row(TResultItems& collection, const QString& text, const QStringList& subItems) : TResultItem(collection)
    {
        SetText(text);
        SetSubItems(subItems);
    }
};

// Separators become "-" so that an expected list can show where they stand. The texts keep their
// shortcut mark, as in "&Refresh".
QStringList ActionTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Lists the direct children only; deeper nodes need a call of their own.
QStringList ChildTexts(const QTreeWidgetItem& item)
{
    QStringList texts;
    for (int i = 0; i < item.childCount(); ++i)
        texts.append(item.child(i)->text(0));
    return texts;
}

class SnapinConsoleTest : public ::testing::Test {
protected:
    // The order of these members matters. The console is made last, so it has to pick up a Root
    // that was added before it, and it is destroyed first, while the snap-in and the loader it was
    // given still exist.
    TSnapinData m_snapin;
    Node& m_root = m_snapin.Roots().Add<Node>("Root");
    // No plug-in is to be found at this path, so a node that asks for a view gets the message
    // about a missing one.
    TAdminViewLoader m_views{QStringLiteral("/nonexistent/libqoradminx.so")};
    TSnapinConsole m_console{m_snapin, m_views};
};

TEST_F(SnapinConsoleTest, TheTreeFollowsNodesAddedRemovedAndRebuilt)
{
    Node& a = m_root.ScopeItems().Add<Node>("A");
    m_root.ScopeItems().Add<Node>("B");
    a.ScopeItems().Add<Node>("A1");
    // The same item is used until the end of the test, so Root's entry has to survive the removal
    // and the rebuilding of its children.
    QTreeWidgetItem* rootItem = m_console.TreeItemOf(m_root);
    ASSERT_NE(rootItem, nullptr);
    EXPECT_EQ(ChildTexts(*rootItem), (QStringList{"A", "B"}));
    EXPECT_EQ(ChildTexts(*m_console.TreeItemOf(a)), QStringList{"A1"});

    a.SetText("A renamed");
    EXPECT_EQ(m_console.TreeItemOf(a)->text(0), "A renamed");

    // Frees A together with A1; the reference a must not be used after this.
    m_root.ScopeItems().Remove(a);
    EXPECT_EQ(ChildTexts(*rootItem), QStringList{"B"});

    m_root.ScopeItems().BeginUpdate();
    // Clear reports each removal even during an update, while the two Add calls below stay silent.
    // The tree is therefore empty until EndUpdate sends the reset.
    m_root.ScopeItems().Clear();
    m_root.ScopeItems().Add<Node>("C");
    m_root.ScopeItems().Add<Node>("D");
    EXPECT_EQ(ChildTexts(*rootItem), QStringList{}) << "nothing is shown while the update runs";
    m_root.ScopeItems().EndUpdate();
    EXPECT_EQ(ChildTexts(*rootItem), (QStringList{"C", "D"}));
}

TEST_F(SnapinConsoleTest, ADeepNodesLongCaptionIsShownWholeWithTheTreeScrollingSideways)
{
    const QString caption = QStringLiteral("School health diagnoses of the northern district");
    // The chained Add calls return the inner node, so register_ is the one with the long caption,
    // two levels below Root.
    Node& register_ = m_root.ScopeItems().Add<Node>("Diagnoses-register").ScopeItems().Add<Node>(caption);
    m_console.resize(800, 560);
    m_console.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_console));
    QTreeWidget& tree = *m_console.ScopeTree();
    tree.expandAll();
    QApplication::processEvents(); // the column is fitted after the expansion
    QApplication::processEvents(); // and the scroll bar after the column
    const QTreeWidgetItem& item = *m_console.TreeItemOf(register_);
    // The left edge of the item already includes the indentation of its level, so adding the width
    // of the text gives the column width at which the caption's end is visible.
    const int needed = tree.visualItemRect(&item).left() + tree.fontMetrics().horizontalAdvance(caption);
    // Guards the test itself: if the caption fitted the pane, the checks below would say nothing
    // about scrolling.
    ASSERT_GT(needed, tree.viewport()->width()) << "the caption is longer than the pane";
    EXPECT_GE(tree.columnWidth(0), needed);
    EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0);
}

// Double-clicks the item of the view as a user does.
void DoubleClick(QTreeWidget& view, QTreeWidgetItem& item)
{
    // The item has to be visible in the view, under expanded parents, because Qt gives an empty
    // rectangle for a hidden one.
    const QPoint at = view.visualItemRect(&item).center();
    // The plain click comes first, so the view has handled the press on the item before the double
    // click arrives.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
}

TEST_F(SnapinConsoleTest, ADoubleClickOnANodeRaisesItsPropertiesOrElseOpensIt)
{
    Node& articles = m_root.ScopeItems().Add<Node>("Articles");
    articles.ScopeItems().Add<Node>("Inactive");
    Node& article = m_root.ScopeItems().Add<Node>("Vaccination");
    article.ScopeItems().Add<Node>("Items");
    int properties = 0;
    article.OnScopeProperties = [&properties] { ++properties; };
    m_console.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_console));
    QTreeWidget& tree = *m_console.ScopeTree();
    // Opens Root so that both nodes can be clicked. The two are then closed again, so that a
    // double click that opens one of them can be told from one that does not.
    tree.expandAll();
    QTreeWidgetItem& articlesItem = *m_console.TreeItemOf(articles);
    QTreeWidgetItem& articleItem = *m_console.TreeItemOf(article);
    articlesItem.setExpanded(false);
    articleItem.setExpanded(false);

    DoubleClick(tree, articlesItem);
    EXPECT_TRUE(articlesItem.isExpanded()) << "a node without properties opens";
    // The second double click closes the node again, so opening works as a toggle.
    DoubleClick(tree, articlesItem);
    EXPECT_FALSE(articlesItem.isExpanded());
    DoubleClick(tree, articleItem);
    EXPECT_EQ(properties, 1);
    EXPECT_FALSE(articleItem.isExpanded()) << "properties instead of opening";

    // The children listed in the result pane of their parent.
    tree.setCurrentItem(m_console.TreeItemOf(m_root));
    // Root has no rows of its own, so the pane lists its children in their order: Articles at 0
    // and Vaccination at 1.
    QTreeWidget& list = *m_console.ResultList();
    ASSERT_EQ(list.topLevelItemCount(), 2);
    DoubleClick(list, *list.topLevelItem(1));
    // The same handler runs from the list as from the tree, which takes the count from 1 to 2.
    EXPECT_EQ(properties, 2);
    DoubleClick(list, *list.topLevelItem(0));
    EXPECT_EQ(tree.currentItem(), &articlesItem) << "a node without properties is opened in the tree";
}

TEST_F(SnapinConsoleTest, OnlyTheFirstExpansionIsReported)
{
    int expansions = 0;
    // The child's text carries the number of the run that made it, so a second report would show
    // both in the counter and as an extra "child 2".
    m_snapin.OnExpand = [&](TScopeItem& item) {
        ++expansions;
        item.ScopeItems().Add<Node>(QStringLiteral("child %1").arg(expansions));
    };
    // Root has no children yet; the mark is what makes it expandable.
    m_root.SetHasChildren(true);
    QTreeWidgetItem* rootItem = m_console.TreeItemOf(m_root);
    m_console.ScopeTree()->expandItem(rootItem);
    // Without closing the node in between, the second expandItem would find it open and test
    // nothing.
    m_console.ScopeTree()->collapseItem(rootItem);
    m_console.ScopeTree()->expandItem(rootItem);
    EXPECT_EQ(expansions, 1);
    EXPECT_EQ(ChildTexts(*rootItem), QStringList{"child 1"});
}

TEST_F(SnapinConsoleTest, ANodeThatAsksToBeExpandedAgainIsShownClosedAndReportedAgain)
{
    int expansions = 0;
    m_snapin.OnExpand = [&](TScopeItem& item) {
        // The first expansion cannot build the node, as a login that did not happen.
        if (++expansions == 1)
            item.ExpandAgainLater();
        else
            item.ScopeItems().Add<Node>(QStringLiteral("child %1").arg(expansions));
    };
    m_root.SetHasChildren(true);
    QTreeWidgetItem* rootItem = m_console.TreeItemOf(m_root);
    m_console.ScopeTree()->expandItem(rootItem);
    EXPECT_FALSE(rootItem->isExpanded());
    EXPECT_EQ(rootItem->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator) << "it can be expanded again";
    // Expand set its mark before calling the handler and ExpandAgainLater cleared it, so this
    // expansion is reported too. The counter reaches 2, which is why the child is named "child 2".
    m_console.ScopeTree()->expandItem(rootItem);
    EXPECT_EQ(expansions, 2);
    EXPECT_TRUE(rootItem->isExpanded());
    EXPECT_EQ(ChildTexts(*rootItem), QStringList{"child 2"});
}

TEST_F(SnapinConsoleTest, ClosingTheWindowEndsTheConsoleEvenWithAnotherWindowOpen)
{
    QWidget other;
    other.show();
    m_console.show();
    int closed = 0;
    // Qt reports the last window closed only when no other main window is visible, so the console
    // needs a signal of its own to tell that it has ended.
    QObject::connect(&m_console, &TSnapinConsole::Closed, [&] { ++closed; });
    ASSERT_TRUE(m_console.close());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(other.isVisible()) << "the other window alone would keep the program running";
}

TEST_F(SnapinConsoleTest, TheMenuHoldsTheNodesCommandsTaggedWithItAndTheVerbsItHandles)
{
    QMenu commands;
    QAction* login = commands.addAction("Log in");
    m_root.ContextMenu = &commands;
    EXPECT_EQ(ActionTexts(*m_console.ScopeItemMenu(m_root)), QStringList{"Log in"});
    // The menu from the line above was a temporary and is gone by now. The tag is still there
    // because it is stored in the node's own command.
    EXPECT_EQ(MenuTagOf(login).node, &m_root);

    int refreshed = 0;
    m_root.OnScopeRefresh = [&] { ++refreshed; };
    m_root.OnScopeProperties = [] {};
    // Only the presence of this handler matters here, as it makes the verb appear; the test does
    // not trigger it.
    m_root.OnScopeDelete = [] { return false; };
    const std::unique_ptr<QMenu> menu = m_console.ScopeItemMenu(m_root);
    EXPECT_EQ(ActionTexts(*menu), (QStringList{"Log in", "-", "&Refresh", "&Delete", "P&roperties"}));
    EXPECT_EQ(menu->defaultAction()->text(), "P&roperties");
    // Index 2 is "&Refresh": "Log in" is at 0 and the separator at 1.
    menu->actions().at(2)->trigger();
    EXPECT_EQ(refreshed, 1);
}

QIcon Swatch(Qt::GlobalColor colour)
{
    QPixmap picture(16, 16);
    picture.fill(colour);
    return QIcon(picture);
}

TEST_F(SnapinConsoleTest, NodeAndRowCommandsShowThePictureTheirImageIndexNames)
{
    // Red gets index 0 and blue index 1. The node's command names 1 and the row's command 0, so a
    // mix-up of the two would show.
    m_snapin.Images().Add(Swatch(Qt::red));
    m_snapin.Images().Add(Swatch(Qt::blue));
    QMenu nodeCommands;
    QAction* login = nodeCommands.addAction("Log in");
    SetActionImageIndex(*login, 1);
    QAction* plain = nodeCommands.addAction("Export");
    QMenu rowCommands;
    QAction* add = rowCommands.addAction("Add user");
    SetActionImageIndex(*add, 0);
    m_root.ContextMenu = &nodeCommands;
    m_root.ResultItemsContextMenu = &rowCommands;
    Row& row = m_root.ResultItems().Add<Row>("anna", QStringList{});

    const std::unique_ptr<QMenu> nodeMenu = m_console.ScopeItemMenu(m_root);
    const std::unique_ptr<QMenu> rowMenu = m_console.ResultItemsMenu(m_root, {&row});

    // Copies of a QIcon share one cache key, so equal keys mean that the command shows the very
    // image of the list and not just a similar one.
    EXPECT_EQ(nodeMenu->actions().at(0)->icon().cacheKey(), m_snapin.Images().Icon(1).cacheKey());
    EXPECT_TRUE(nodeMenu->actions().at(1)->icon().isNull()) << plain->text().toStdString() << " names no picture";
    EXPECT_EQ(rowMenu->actions().at(0)->icon().cacheKey(), m_snapin.Images().Icon(0).cacheKey());
}

TEST_F(SnapinConsoleTest, DeleteFreesTheNodeOnlyWhenItsHandlerSaysSo)
{
    Node& keep = m_root.ScopeItems().Add<Node>("keep");
    Node& go = m_root.ScopeItems().Add<Node>("go");
    keep.OnScopeDelete = [] { return false; };
    go.OnScopeDelete = [] { return true; };
    // The second pass frees its node while the menu made for it still exists, so go must not be
    // used after the loop.
    for (Node* node : {&keep, &go}) {
        const std::unique_ptr<QMenu> menu = m_console.ScopeItemMenu(*node);
        // Delete is the last command here because neither node has a properties handler, whose
        // verb would come after it.
        menu->actions().last()->trigger();
    }
    // Stops the test on a wrong count, since the next line needs a node at index 0.
    ASSERT_EQ(m_root.ScopeItems().Count(), 1);
    EXPECT_EQ(&m_root.ScopeItems().At(0), &keep);
    EXPECT_EQ(ChildTexts(*m_console.TreeItemOf(m_root)), QStringList{"keep"});
}

// A verb that fails tells its failure and leaves the console and the node as they were.
TEST_F(SnapinConsoleTest, AFailingVerbOfANodeOrRowIsShownAndTheNodeStays)
{
    Node& node = m_root.ScopeItems().Add<Node>("node");
    m_root.ResultItems().Add<Row>("row", QStringList{});
    const auto fail = [](const char* text) { throw Exception(QString::fromLatin1(text)); };
    node.OnScopeRefresh = [&] { fail("refresh failed"); };
    node.OnScopeDelete = [&]() -> bool {
        fail("delete failed");
        // Not reached, since fail throws first. The console must not take the failure for consent
        // and free the node.
        return true;
    };
    node.OnScopeProperties = [&] { fail("properties failed"); };
    m_root.OnResultDelete = [&](TResultItem&) { fail("row delete failed"); };
    m_root.OnResultProperties = [&](TResultItem&) { fail("row properties failed"); };
    test::ScriptedDialogs dialogs;
    // One answer for each failing verb: three of the node and two of the row.
    for (int i = 0; i < 5; ++i)
        dialogs.AnswerMessage(mrOk);
    // FAIL needs a function that returns void. The early return fits this because trigger()
    // returns void as well.
    const auto trigger = [](QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions()) {
            if (action->text() == text)
                return action->trigger();
        }
        FAIL() << text.toStdString();
    };
    const std::unique_ptr<QMenu> nodeMenu = m_console.ScopeItemMenu(node);
    for (const char* verb : {"&Refresh", "&Delete", "P&roperties"})
        trigger(*nodeMenu, QString::fromLatin1(verb));
    const std::unique_ptr<QMenu> rowMenu = m_console.ResultItemsMenu(m_root, {&m_root.ResultItems().At(0)});
    for (const char* verb : {"&Delete", "P&roperties"})
        trigger(*rowMenu, QString::fromLatin1(verb));
    // The messages are expected in the order in which the verbs were triggered, each exactly once.
    EXPECT_EQ(dialogs.Texts(), (QStringList{"refresh failed", "delete failed", "properties failed", "row delete failed",
                                            "row properties failed"}));
    EXPECT_EQ(ChildTexts(*m_console.TreeItemOf(m_root)), QStringList{"node"});
}

TEST_F(SnapinConsoleTest, ARowsMenuOffersDeleteAndPropertiesForOneRowOnly)
{
    Row& anna = m_root.ResultItems().Add<Row>("anna", QStringList{});
    Row& mads = m_root.ResultItems().Add<Row>("mads", QStringList{});
    TResultItem* deleted = nullptr;
    m_root.OnResultDelete = [&](TResultItem& row) { deleted = &row; };
    m_root.OnResultProperties = [](TResultItem&) {};
    // The menu is made for the second row, so a handler given simply the first row of the node
    // would be noticed.
    const std::unique_ptr<QMenu> menu = m_console.ResultItemsMenu(m_root, {&mads});
    EXPECT_EQ(ActionTexts(*menu), (QStringList{"&Delete", "P&roperties"}));
    menu->actions().at(0)->trigger();
    EXPECT_EQ(deleted, &mads);
    // With two rows selected both verbs are left out, and as Root has no row commands of its own
    // the menu is empty.
    EXPECT_TRUE(ActionTexts(*m_console.ResultItemsMenu(m_root, {&anna, &mads})).isEmpty());
}

TEST_F(SnapinConsoleTest, ANodeWithoutRowsShowsItsChildrenWithTheirFurtherColumns)
{
    m_root.Columns = {{"Name", 150}, {"Module", 90}};
    // SetSubItems of a node stores the texts without telling the console, unlike SetText. They
    // appear here because the node is selected only afterwards.
    m_root.ScopeItems().Add<Node>("Lab").SetSubItems({"Prescription"});
    m_root.Select();
    QTreeWidget* list = m_console.ResultList();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Lab");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Prescription");
}

TEST_F(SnapinConsoleTest, TheChildrenShownAsRowsFollowNodesAddedRenamedAndRemoved)
{
    m_root.Columns = {{"Name", 150}};
    Node& first = m_root.ScopeItems().Add<Node>("srv1");
    // Selected before the changes, so that each of them has to reach a list that is already on
    // show.
    m_root.Select();
    // Reads the list anew on each call and keeps no items, as those may be replaced when the nodes
    // change.
    const auto rows = [this] {
        QStringList texts;
        for (int i = 0; i < m_console.ResultList()->topLevelItemCount(); ++i)
            texts.append(m_console.ResultList()->topLevelItem(i)->text(0));
        return texts;
    };
    ASSERT_EQ(rows(), QStringList{"srv1"});
    Node& second = m_root.ScopeItems().Add<Node>("srv2");
    EXPECT_EQ(rows(), (QStringList{"srv1", "srv2"}));
    first.SetText("srv1 (admin)");
    EXPECT_EQ(rows(), (QStringList{"srv1 (admin)", "srv2"}));
    m_root.ScopeItems().Remove(second);
    EXPECT_EQ(rows(), QStringList{"srv1 (admin)"});
    m_root.ScopeItems().BeginUpdate();
    // Frees srv1 too, so first is no longer valid from here on.
    m_root.ScopeItems().Clear();
    m_root.ScopeItems().Add<Node>("srv3");
    m_root.ScopeItems().EndUpdate();
    EXPECT_EQ(rows(), QStringList{"srv3"});
}

TEST_F(SnapinConsoleTest, TheResultPaneShowsTheSelectedNodesRowsUnderItsColumns)
{
    m_snapin.Images().Add(QIcon());
    m_root.Columns = {{"Name", 150}, {"Title", 90}};
    m_root.ResultItems().Add<Row>("anna", QStringList{"Doctor"});
    m_root.Select();
    QTreeWidget* list = m_console.ResultList();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->headerItem()->text(1), "Title");
    EXPECT_EQ(list->columnWidth(0), 150);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Doctor");

    // The next row is stored at once but not reported. Turning refreshing on again makes the
    // report that brings the list from 1 row to 2.
    m_root.SetRefreshEnabled(false);
    m_root.ResultItems().Add<Row>("mads", QStringList{"Nurse"});
    EXPECT_EQ(list->topLevelItemCount(), 1) << "rows wait while refreshing is off";
    m_root.SetRefreshEnabled(true);
    EXPECT_EQ(list->topLevelItemCount(), 2);
}

TEST_F(SnapinConsoleTest, AColumnThatWidensToContentShowsItsWidestCellWhole)
{
    // The widths cover three cases: 40 pixels without the mark, 40 with the mark and a long date,
    // and 300 with the mark and a short word.
    m_root.Columns = {{"EAN", 40}, {"Last session", 40}, {"Unit", 300}};
    m_root.Columns[1].WidensToContent = m_root.Columns[2].WidensToContent = true;
    const QString wide = QStringLiteral("2026-12-01 07:30:00");
    m_root.ResultItems().Add<Row>("7350000000017", QStringList{wide, "Norrby"});
    // The empty cells come last, so the width has to follow the widest cell and not the latest
    // one.
    m_root.ResultItems().Add<Row>("7350000000024", QStringList{QString(), QString()});
    m_root.Select();
    QTreeWidget* list = m_console.ResultList();
    EXPECT_GE(list->columnWidth(1), list->fontMetrics().horizontalAdvance(wide)) << "the date is whole";
    EXPECT_EQ(list->columnWidth(0), 40) << "a column without the mark keeps its width";
    EXPECT_EQ(list->columnWidth(2), 300) << "a given width wider than the cells stays";

    const QString wider = QStringLiteral("2026-12-01 07:30:00 (next)");
    m_root.ResultItems().Add<Row>("7350000000031", QStringList{wider, QString()});
    EXPECT_GE(list->columnWidth(1), list->fontMetrics().horizontalAdvance(wider)) << "a row added later widens it again";
}

TEST_F(SnapinConsoleTest, ANodeWithoutColumnsListsItsChildrenUnderNameNotUnderTheColumnsShownBefore)
{
    m_root.Columns = {{"Sort order", 100}, {"Title", 90}};
    m_root.ResultItems().Add<Row>("001", QStringList{"Doctor"});
    // The folder has neither columns nor rows, while Root, shown just before it, has both.
    // Anything left over from Root would appear as a second column or a wrong caption.
    Node& folder = m_root.ScopeItems().Add<Node>("Time Series");
    folder.ScopeItems().Add<Node>("Templates");
    QTreeWidget* list = m_console.ResultList();
    m_root.Select();
    ASSERT_EQ(list->headerItem()->text(0), "Sort order");
    folder.Select();
    EXPECT_EQ(list->columnCount(), 1);
    EXPECT_EQ(list->headerItem()->text(0), "Name");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Templates");
}

TEST_F(SnapinConsoleTest, ARowAskedToBeSelectedBecomesTheCurrentRowWhileItsNodeIsShown)
{
    Node& other = m_root.ScopeItems().Add<Node>("Other");
    Row& hidden = other.ResultItems().Add<Row>("hidden", QStringList());
    m_root.ResultItems().Add<Row>("anna", QStringList());
    Row& mads = m_root.ResultItems().Add<Row>("mads", QStringList());
    m_root.Select();
    QTreeWidget* list = m_console.ResultList();
    mads.Select();
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(0), "mads");
    // The current item and the selection are separate states in Qt, so both are checked.
    EXPECT_EQ(list->selectedItems().size(), 1);
    EXPECT_TRUE(list->currentItem()->isSelected());

    // The list shows Root's rows while this row belongs to Other, so the request must leave mads
    // current.
    hidden.Select();
    EXPECT_EQ(list->currentItem()->text(0), "mads") << "a row of a node not shown changes nothing";
}

TEST_F(SnapinConsoleTest, AColumnsAlignmentHoldsForItsCaptionRowsAndListedChildren)
{
    m_root.Columns = {{"Name", 150}, {"Fee", 100, Qt::AlignRight}};
    Node& folder = m_root.ScopeItems().Add<Node>("Visits");
    folder.Columns = m_root.Columns;
    folder.SetSubItems({"350,00"});
    Node& articles = folder.ScopeItems().Add<Node>("Articles");
    articles.Columns = m_root.Columns;
    articles.ResultItems().Add<Row>("Visit", QStringList{"200,00"});
    QTreeWidget* list = m_console.ResultList();
    const auto alignment = [](const QTreeWidgetItem* item, int column) {
        // Drops the vertical part, so that right aligned and vertically centred still compares as
        // right: 0x82 & 0x1f gives 0x02, which is AlignRight.
        return Qt::Alignment(item->textAlignment(column)) & Qt::AlignHorizontal_Mask;
    };
    // The two nodes take different ways to one entry in the list: Root shows its child folder, and
    // Articles shows a real row.
    for (Node* shown : {&m_root, &articles}) {
        shown->Select();
        ASSERT_EQ(list->topLevelItemCount(), 1) << shown->Text().toStdString();
        EXPECT_EQ(alignment(list->headerItem(), 1), Qt::AlignRight);
        EXPECT_EQ(alignment(list->topLevelItem(0), 1), Qt::AlignRight) << shown->Text().toStdString();
        EXPECT_EQ(alignment(list->topLevelItem(0), 0), Qt::AlignLeft);
    }
    // Column 1 was right aligned for the node shown before, so its caption has to go back to the
    // left for these columns.
    folder.Columns = {{"Name", 150}, {"Title", 100}};
    folder.Select();
    EXPECT_EQ(alignment(list->headerItem(), 1), Qt::AlignLeft) << "another node's columns align on their own";
}

TEST_F(SnapinConsoleTest, AViewWhosePlugInIsMissingIsToldInThePane)
{
    bool started = false;
    m_root.ViewTypeObject = "{216AADD0-D492-4ABC-86E6-A351B92519D0}";
    m_root.OnInitOCX = [&](IAdminViewControl&) { started = true; };
    m_root.Select();
    // No view is made, so the start handler does not run and a message takes the place of the
    // view.
    EXPECT_EQ(m_console.ResultView(), nullptr);
    EXPECT_TRUE(m_console.ResultViewMessage().startsWith("This view is not installed."));
    // The message names the path that was given to the loader, which tells the user where the
    // plug-in was expected.
    EXPECT_TRUE(m_console.ResultViewMessage().contains("/nonexistent/libqoradminx.so"));
    EXPECT_FALSE(started);
}

TEST(SnapinConsoleViewTest, TheSelectedNodesViewIsMadeAndStartedOrItsFailureTold)
{
    TSnapinData snapin;
    Node& logs = snapin.Roots().Add<Node>("Logs");
    Node& broken = snapin.Roots().Add<Node>("Broken");
    TAdminViewLoader views{QStringLiteral(QOR_TEST_VIEWS_PLUGIN)};
    TSnapinConsole console{snapin, views};
    int started = 0;
    // Both nodes ask for the same view type, so any difference in the outcome comes from their
    // start handlers.
    for (Node* node : {&logs, &broken})
        node->ViewTypeObject = "{216AADD0-D492-4ABC-86E6-A351B92519D0}";
    logs.OnInitOCX = [&](IAdminViewControl& control) {
        ++started;
        control.InitForm("ticket", "embedded");
    };
    // Throws after the control was made, so the console has to give up a view that already exists.
    broken.OnInitOCX = [](IAdminViewControl&) { throw Exception(QStringLiteral("no session")); };

    logs.Select();
    ASSERT_NE(console.ResultView(), nullptr);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(console.ResultViewMessage(), "");
    // The view of Logs was on show until now. It must not remain in the pane when the next one
    // fails to start.
    broken.Select();
    EXPECT_EQ(console.ResultView(), nullptr);
    EXPECT_EQ(console.ResultViewMessage(), "The view could not be started.");
    // Coming back runs the start handler of Logs a second time, from 1 to 2; the failed start of
    // Broken does not count because it has a handler of its own.
    logs.Select();
    EXPECT_EQ(started, 2) << "each selection makes the view anew";
}

} // namespace
} // namespace qor
