/*
 * Exercises a tree that files links to data rows under a node for their casebook, filling it
 * through AddLink and reading it back through captions, node information and the selection. A fake
 * lookup supplies the casebook names, read access and module names. Nodes are addressed by an
 * absolute index that counts casebooks and rows alike in tree order, so the expected numbers
 * follow from the order in which links were added. The preview tests use a derived fixture that
 * fills and shows the tree first, since their mouse clicks need nodes laid out on screen.
 */
#include "Error.h"
#include "ImageList.h"
#include "QtPrinters.h"
#include "ZVAttatchmentTree.h"
#include "ZVfrmPopUp.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace qor {
namespace {

constexpr int kPrimaryCare = 5;
constexpr int kSchoolHealth = 7;
constexpr int kLocked = 9;

// Casebooks 5 "Primary care" and 7 "School health" may be read, 9 "Psychiatry" may not.
class FakeLookup final : public IAttatchmentLookup {
public:
    // A casebook id missing from the map makes at() throw, so a test using an unprepared id fails
    // instead of getting an empty name.
    QString CaseBookName(int journalTypeId) override { return names.at(journalTypeId); }
    bool CanReadCaseBook(int journalTypeId) override { return !locked.contains(journalTypeId); }
    QString ModuleName(TModuleID moduleId) override { return QStringLiteral("Module %1").arg(ModuleIDToInt(moduleId)); }

    std::map<int, QString> names{{kPrimaryCare, QStringLiteral("Primary care")},
                                 {kSchoolHealth, QStringLiteral("School health")},
                                 {kLocked, QStringLiteral("Psychiatry")}};
    std::set<int> locked{kLocked};
};

// The defaults make links that differ in casebook and row alone. The text is always set, so a test
// of the other captions has to clear it.
TZVDataRowLink Link(int journalTypeId, int dataRowId, TModuleID moduleId = TModuleID::miLab, int patientId = 11)
{
    TZVDataRowLink link;
    link.JournalTypeID = journalTypeId;
    link.DataRowID = dataRowId;
    link.ModuleID = moduleId;
    link.PatientID = patientId;
    link.Text = QStringLiteral("Row %1").arg(dataRowId);
    return link;
}

// Gives each test a fresh tree with the lookup already set, which has to happen before the first
// link is added.
class AttatchmentTreeTest : public ::testing::Test {
protected:
    AttatchmentTreeTest() { tree.SetLookup(&lookup); }

    // Casebook 5 with rows 100 and 101, casebook 7 with row 200: nodes 0 to 4.
    void AddThreeRows()
    {
        // An ASSERT in a helper ends the helper, not the calling test, which then runs on with
        // fewer nodes.
        ASSERT_TRUE(tree.AddLink(Link(kPrimaryCare, 100)));
        ASSERT_TRUE(tree.AddLink(Link(kPrimaryCare, 101)));
        ASSERT_TRUE(tree.AddLink(Link(kSchoolHealth, 200, TModuleID::miDocument)));
    }

    // The node captions in tree order, rows indented.
    QStringList Captions()
    {
        QStringList captions;
        // The iterator visits a parent before its children, which is the order the absolute
        // indexes follow too.
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            captions << ((*it)->parent() ? QStringLiteral("  ") : QString()) + (*it)->text(0);
        return captions;
    }

    // value(0) gives null when nothing is selected, so callers have to select a node first.
    QTreeWidgetItem* SelectedItem() const { return tree.selectedItems().value(0); }

    // Declared before the tree and therefore destroyed after it, because the tree is given a
    // pointer to it.
    FakeLookup lookup;
    TZVAttatchmentTree tree;
};

// --- Adding links ---

TEST_F(AttatchmentTreeTest, RowsGoUnderTheNodeOfTheirCasebookInTheOrderAdded)
{
    AddThreeRows();

    EXPECT_EQ(Captions(), (QStringList{"Primary care", "  Row 100", "  Row 101", "School health", "  Row 200"}));
    EXPECT_EQ(tree.topLevelItemCount(), 2);
}

TEST_F(AttatchmentTreeTest, ALinkAlreadyInTheTreeIsSkipped)
{
    AddThreeRows();
    struct Case {
        const char* name;
        TZVDataRowLink link;
        bool added;
    };
    // The cases share one tree and build on each other. Casebook, module and row together identify
    // a link: changing one of the three is enough for it to be added.
    const Case cases[] = {
        {"same casebook, module and row", Link(kPrimaryCare, 100), false},
        {"same row under another module", Link(kPrimaryCare, 100, TModuleID::miDocument), true},
        {"same row and module in another casebook", Link(kSchoolHealth, 100), true},
        {"another row", Link(kPrimaryCare, 102), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = tree.NodeCount();
        EXPECT_EQ(tree.AddLink(c.link), c.added);
        // Both casebooks already have a node, so an accepted link adds exactly one node, its row.
        EXPECT_EQ(tree.NodeCount(), before + (c.added ? 1 : 0));
    }
}

TEST_F(AttatchmentTreeTest, ACasebookWithoutReadAccessSaysSoOnItsNode)
{
    ASSERT_TRUE(tree.AddLink(Link(kLocked, 300)));
    ASSERT_TRUE(tree.AddLink(Link(kPrimaryCare, 100)));

    EXPECT_EQ(Captions(), (QStringList{"Psychiatry (No access)", "  Row 300", "Primary care", "  Row 100"}));
    // Nodes 0 and 1 are the locked casebook and its row, 2 and 3 the readable ones: a row has the
    // access of its casebook.
    const bool expected[] = {false, false, true, true};
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(tree.GetNodeInfo(index).Access, expected[index]);
        tree.SelectIndex(index);
        EXPECT_EQ(tree.SelectedHasAccess(), expected[index]);
    }
    // With nothing selected the answer has to be no access, although the node selected last was
    // readable.
    tree.SelectIndex(-1);
    EXPECT_FALSE(tree.SelectedHasAccess());
}

TEST_F(AttatchmentTreeTest, ARowNodeShowsTheLinksTextElseTheModule)
{
    struct Case {
        const char* text;
        const char* caption;
        const char* moduleCaption;
        const char* shown;
    };
    // Each case empties one more field, from text over caption to module caption. With all three
    // empty the lookup's name is expected, which the fake builds from the module's number, 4 for
    // miLab.
    const Case cases[] = {
        {"Blood count", "Lab reply", "Lab", "Blood count"},
        {"", "Lab reply", "Lab", "Lab reply"},
        {"", "", "Lab", "Lab"},
        {"", "", "", "Module 4"},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // A new row id per case keeps the link from being skipped as a duplicate; ids start at 1,
        // so the row's child index is one less.
        TZVDataRowLink link = Link(kPrimaryCare, ++row);
        link.Text = QString::fromUtf8(c.text);
        link.Caption = QString::fromUtf8(c.caption);
        link.ModuleCaption = QString::fromUtf8(c.moduleCaption);
        ASSERT_TRUE(tree.AddLink(link));
        EXPECT_EQ(tree.topLevelItem(0)->child(row - 1)->text(0), QString::fromUtf8(c.shown));
    }
}

TEST_F(AttatchmentTreeTest, LinksWithoutCasebookOrOfAnotherPatientAreRefused)
{
    tree.SetPatientFilter(11);

    // A casebook id of -1 means none, and such a link is refused even though its patient matches
    // the filter.
    EXPECT_FALSE(tree.AddLink(Link(-1, 100)));
    EXPECT_FALSE(tree.AddLink(Link(kPrimaryCare, 100, TModuleID::miLab, 12)));
    EXPECT_EQ(tree.NodeCount(), 0);
    EXPECT_TRUE(tree.AddLink(Link(kPrimaryCare, 100, TModuleID::miLab, 11)));
    // A link with patient -1 belongs to no particular patient and passes the filter.
    EXPECT_TRUE(tree.AddLink(Link(kPrimaryCare, 101, TModuleID::miLab, -1)));
    // Three nodes: the casebook and its two rows. The refused links must not leave an empty
    // casebook behind, which the count of 0 above checks.
    EXPECT_EQ(tree.NodeCount(), 3);
}

TEST_F(AttatchmentTreeTest, ClearEmptiesTheTreeAndTakesLinksOfAnyPatientAgain)
{
    tree.SetPatientFilter(11);
    AddThreeRows();

    tree.Clear();

    EXPECT_EQ(tree.NodeCount(), 0);
    // -1 stands for no filter, so the link of patient 12 is accepted below although 11 was set
    // before.
    EXPECT_EQ(tree.PatientFilter(), -1);
    EXPECT_TRUE(tree.AddLink(Link(kPrimaryCare, 100, TModuleID::miLab, 12)));
}

TEST_F(AttatchmentTreeTest, ALinkToACasebookIsACasebookNodeWithoutRows)
{
    // A row id of -1 makes this a link to the casebook itself.
    TZVDataRowLink caseBook = Link(kSchoolHealth, -1);

    ASSERT_TRUE(tree.AddLink(caseBook));
    // The duplicate rule holds for casebook links as well.
    EXPECT_FALSE(tree.AddLink(caseBook));

    ASSERT_EQ(tree.NodeCount(), 1);
    EXPECT_EQ(tree.NodeLevel(0), 0);
    EXPECT_FALSE(tree.NodeHasChildren(0));
    const TZVAttInfo info = tree.GetNodeInfo(0);
    EXPECT_EQ(info.NodeKind, TZVAttNodeKind::nkCaseBook);
    EXPECT_EQ(info.JournalTypeID, kSchoolHealth);
}

// --- Node information and indexes ---

TEST_F(AttatchmentTreeTest, NodeInfoDescribesCasebookAndRowNodes)
{
    AddThreeRows();

    // Casebook 5 and its two rows take indexes 0 to 2, so 3 is casebook 7 and 4 its row.
    const TZVAttInfo caseBook = tree.GetNodeInfo(3);
    EXPECT_EQ(caseBook.NodeKind, TZVAttNodeKind::nkCaseBook);
    EXPECT_EQ(caseBook.JournalTypeID, kSchoolHealth);
    // A casebook node carries no row and no module, shown by -1 and miNone.
    EXPECT_EQ(caseBook.DataRowID, -1);
    EXPECT_EQ(caseBook.ModuleID, TModuleID::miNone);
    const TZVAttInfo row = tree.GetNodeInfo(4);
    EXPECT_EQ(row.NodeKind, TZVAttNodeKind::nkDataRow);
    EXPECT_EQ(row.JournalTypeID, kSchoolHealth);
    EXPECT_EQ(row.DataRowID, 200);
    EXPECT_EQ(row.ModuleID, TModuleID::miDocument);
    EXPECT_TRUE(row.Access);
    // Five nodes end at index 4, so 5 is the first index past the end.
    EXPECT_THROW(tree.GetNodeInfo(5), Exception);
    EXPECT_THROW(tree.GetNodeInfo(-1), Exception);
}

TEST_F(AttatchmentTreeTest, SelectionIsReadAndSetByAbsoluteIndex)
{
    AddThreeRows();
    EXPECT_EQ(tree.GetSelectedIndex(), -1);

    // -1 marks the casebook nodes at indexes 0 and 3.
    const int rowIds[] = {-1, 100, 101, -1, 200};
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        tree.SelectIndex(index);
        EXPECT_EQ(tree.GetSelectedIndex(), index);
        EXPECT_EQ(tree.GetNodeInfo(index).DataRowID, rowIds[index]);
    }
    // Unlike GetNodeInfo, selecting an index past the end does not throw: it clears the selection
    // left by the loop. NodeLevel answers -1 for it.
    tree.SelectIndex(5);
    EXPECT_EQ(tree.GetSelectedIndex(), -1);
    EXPECT_EQ(tree.NodeLevel(5), -1);
}

TEST_F(AttatchmentTreeTest, ClickingANodeSelectsIt)
{
    AddThreeRows();
    // The tree needs a size and has to be shown before visualItemRect gives a place to click.
    tree.resize(300, 200);
    tree.show();

    QTreeWidgetItem* row = tree.topLevelItem(1)->child(0);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualItemRect(row).center());

    EXPECT_EQ(tree.GetSelectedIndex(), 4);
}

// --- Deleting ---

TEST_F(AttatchmentTreeTest, DeletingTheOnlyRowOfACasebookTakesTheCasebookUnlessSingleLevel)
{
    struct Case {
        bool singleLevel;
        QStringList left;
    };
    // Row 200 is the only row of School health. Without single level its casebook goes with it;
    // with single level the empty casebook stays.
    const Case cases[] = {
        {false, {"Primary care", "  Row 100", "  Row 101"}},
        {true, {"Primary care", "  Row 100", "  Row 101", "School health"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.singleLevel);
        // Both cases use the same tree, so the nodes of the first have to go before the rows are
        // added again.
        tree.Clear();
        tree.SetSingleLevel(c.singleLevel);
        AddThreeRows();
        tree.SelectIndex(4);

        tree.DeleteSelected();

        EXPECT_EQ(tree.GetSelectedIndex(), -1);
        EXPECT_EQ(Captions(), c.left);
    }
}

TEST_F(AttatchmentTreeTest, DeletingARowWithSiblingsOrACasebookTakesOnlyThat)
{
    AddThreeRows();

    tree.SelectIndex(1);
    tree.DeleteSelected();
    EXPECT_EQ(Captions(), (QStringList{"Primary care", "  Row 101", "School health", "  Row 200"}));

    // The first deletion moved the later nodes up by one, so index 2 is now School health, and its
    // row goes with it.
    tree.SelectIndex(2);
    tree.DeleteSelected();
    EXPECT_EQ(Captions(), (QStringList{"Primary care", "  Row 101"}));

    // The selected node is gone by now, so a further delete must leave the two remaining nodes
    // alone.
    tree.DeleteSelected();
    EXPECT_EQ(tree.NodeCount(), 2);
}

// --- Bulk updates ---

TEST_F(AttatchmentTreeTest, TheOutermostEndUpdateExpandsTheNodesAddedSinceBeginUpdate)
{
    ASSERT_TRUE(tree.AddLink(Link(kSchoolHealth, 200)));
    // Collapsed by hand before the update, so that the end of the update can be seen to leave
    // older nodes as they were.
    tree.topLevelItem(0)->setExpanded(false);

    tree.BeginUpdate();
    tree.BeginUpdate();
    ASSERT_TRUE(tree.AddLink(Link(kPrimaryCare, 100)));
    // Closes the inner of two nested updates: nothing may expand yet, and the new nodes 2 and 3
    // keep their New mark while the older row 1 has none.
    tree.EndUpdate();
    EXPECT_FALSE(tree.topLevelItem(1)->isExpanded());
    EXPECT_TRUE(tree.GetNodeInfo(2).New);
    EXPECT_TRUE(tree.GetNodeInfo(3).New);
    EXPECT_FALSE(tree.GetNodeInfo(1).New);
    // Closes the outer update, which expands the new casebook and clears the marks.
    tree.EndUpdate();

    EXPECT_TRUE(tree.topLevelItem(1)->isExpanded());
    EXPECT_FALSE(tree.topLevelItem(0)->isExpanded());
    EXPECT_FALSE(tree.GetNodeInfo(2).New);
    EXPECT_FALSE(tree.GetNodeInfo(3).New);
}

TEST_F(AttatchmentTreeTest, ARowAddedToACollapsedCasebookInAnUpdateExpandsIt)
{
    ASSERT_TRUE(tree.AddLink(Link(kPrimaryCare, 100)));
    // The casebook is older than the update here. The new row below it is what makes the update
    // open it again.
    tree.topLevelItem(0)->setExpanded(false);

    tree.BeginUpdate();
    ASSERT_TRUE(tree.AddLink(Link(kPrimaryCare, 101)));
    tree.EndUpdate();

    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
}

TEST_F(AttatchmentTreeTest, OutsideAnUpdateANewNodeIsExpandedAtOnce)
{
    ASSERT_TRUE(tree.AddLink(Link(kPrimaryCare, 100)));

    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
    // Outside an update there is no later step to wait for, so the New mark must not remain.
    EXPECT_FALSE(tree.GetNodeInfo(0).New);
}

// --- Icons and previews ---

TEST_F(AttatchmentTreeTest, NodesShowTheStateImagesOfTheirKind)
{
    ImageList images(QStringLiteral("test"), 16);
    // Three plain colours make the images tell apart by one pixel: index 0 is red, 1 green and 2
    // blue. Red is assigned to no node kind and would show up a wrong index.
    for (const Qt::GlobalColor colour : {Qt::red, Qt::green, Qt::blue}) {
        QPixmap picture(16, 16);
        picture.fill(colour);
        images.Add(picture);
    }
    AddThreeRows();
    // The images are set after the rows were added, so nodes already in the tree have to take them
    // over.
    tree.SetStateImages(&images);
    tree.SetCaseBookImageIndex(1);
    tree.SetRowImageIndex(2);

    const QColor expected[] = {Qt::green, Qt::blue, Qt::blue, Qt::green, Qt::blue};
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        tree.SelectIndex(index);
        const QImage icon = SelectedItem()->icon(0).pixmap(16, 16).toImage();
        // Pixel (8, 8) lies in the middle of the 16 by 16 icon, away from its edges.
        EXPECT_EQ(icon.pixelColor(8, 8), expected[index]);
    }
}

class AttatchmentPreviewTest : public AttatchmentTreeTest {
protected:
    void SetUp() override
    {
        AddThreeRows();
        tree.resize(300, 200);
        tree.show();
        // Plays the part of the program using the tree: it notes the index asked for and puts
        // content into the pop-up while the request is running.
        QObject::connect(&tree, &TZVAttatchmentTree::OnPreview, &tree, [this](int index) {
            previews << index;
            tree.PopUp().SetContent(new QLabel(QStringLiteral("Preview")));
        });
    }

    QList<int> previews;
};

TEST_F(AttatchmentPreviewTest, APreviewIsAskedForRowNodesAndShownInThePopUp)
{
    // Node 0 is a casebook, for which neither a request nor a pop-up is expected. Node 2 below is
    // Row 101.
    tree.RequestPreview(0);
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_FALSE(tree.PopUp().isVisible());

    tree.RequestPreview(2);

    EXPECT_EQ(previews, QList<int>{2});
    EXPECT_TRUE(tree.PopUp().isVisible());
}

TEST_F(AttatchmentPreviewTest, AClickOnTheIconOfARowAsksForItsPreview)
{
    QTreeWidgetItem* row = tree.topLevelItem(0)->child(1);
    const QRect rect = tree.visualItemRect(row);

    // Two clicks on the same row: the first near its right edge, clear of the icon, must not ask
    // for a preview; the second, 4 pixels in from the left, hits the icon.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.right() - 2, rect.center().y()));
    EXPECT_TRUE(previews.isEmpty());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.left() + 4, rect.center().y()));

    // The second child of the first casebook has absolute index 2, as the casebook itself counts
    // as 0.
    EXPECT_EQ(previews, QList<int>{2});
}

TEST_F(AttatchmentPreviewTest, ClosingThePopUpTellsThePreviewClosed)
{
    QSignalSpy closed(&tree, &TZVAttatchmentTree::OnPreviewClosed);
    tree.RequestPreview(4);

    tree.PopUp().HidePopUp();

    EXPECT_EQ(closed.count(), 1);
}

TEST_F(AttatchmentPreviewTest, EveryMouseButtonPressedInTheTreeIsTold)
{
    QSignalSpy mouseDowns(&tree, &TZVAttatchmentTree::OnMouseDown);

    // This point is near the bottom right corner of the 300 by 200 tree, while the second click is
    // on a casebook node with the other button. Each must be told once.
    QTest::mouseClick(tree.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(250, 190));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualItemRect(tree.topLevelItem(0)).center());

    EXPECT_EQ(mouseDowns.count(), 2);
}

} // namespace
} // namespace qor
