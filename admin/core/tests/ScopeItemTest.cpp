/*
 * Checks the behaviour that TZVScopeItem gives to nodes: finding the server above, refreshing,
 * searching children and the defaults of a new node. The fixture builds a root with one server
 * node, and the tests hang counting nodes below them. No console expands the nodes here, so tests
 * call Populate and SetExpanded themselves. Messages raised by a failing refresh are answered and
 * recorded by the scripted dialogs.
 */
#include "QorAdminUtils.h"
#include "ScriptedDialogs.h"
#include "SnapinData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A node that counts its Populate calls and adds the children it is told to; it fails after
// failAfter children when that is set.
class TestNode : public TZVScopeItem {
public:
    TestNode(TScopeItems& collection, QString text) : TZVScopeItem(collection) { SetText(text); }

    void Populate() override
    {
        // Counted first, so child and row texts carry the number of the pass that made them and
        // leftovers of an earlier pass would show.
        ++populated;
        for (int i = 0; i < childCount; ++i) {
            // With childCount 3 and failAfter 2, passes 0 and 1 add a child and pass 2 throws: two
            // children and no row remain. The default -1 never equals i.
            if (failAfter == i)
                throw Exception(QStringLiteral("Populate failed"));
            ScopeItems().Add<TestNode>(QStringLiteral("child %1.%2").arg(populated).arg(i));
        }
        ResultItems().Add<TZVResultItem>().SetText(QStringLiteral("row %1").arg(populated));
    }

    int populated = 0;
    int childCount = 2;
    int failAfter = -1;
};

// The root and a server node, as the computers area makes them.
class TestRoot : public TZVScopeItem {
public:
    // The constructor taking a TreeStop is protected, so a node has to derive from the base to
    // become a place where the walk up ends.
    explicit TestRoot(TScopeItems& collection) : TZVScopeItem(collection, TreeStop::ComputerRoot) {}
    void Populate() override {}
};

class TestServer : public TZVScopeItem {
public:
    explicit TestServer(TScopeItems& collection) : TZVScopeItem(collection, TreeStop::Computer) {}
    void Populate() override {}
};

class ScopeItemTest : public ::testing::Test {
protected:
    // Declared first because the two references below are initialised from it in declaration
    // order.
    TSnapinData m_snapin;
    TestRoot& m_root = m_snapin.Roots().Add<TestRoot>();
    TestServer& m_server = m_root.ScopeItems().Add<TestServer>();
    test::ScriptedDialogs m_dialogs;
};

TEST_F(ScopeItemTest, NodesBelowAServerReadAndWriteItsNameAndTicket)
{
    TestNode& level1 = m_server.ScopeItems().Add<TestNode>("Units");
    TestNode& level2 = level1.ScopeItems().Add<TestNode>("Norrby");
    TestNode& level3 = level2.ScopeItems().Add<TestNode>("Users");
    m_server.SetServerName("embedded");
    m_server.SetSessionTicket("ticket-1");
    EXPECT_EQ(level3.GetServerName(), "embedded");
    EXPECT_EQ(level3.GetSessionTicket(), "ticket-1");

    // A write from the middle of the branch lands on the server node, so nodes above and below the
    // writer see it too.
    level2.SetSessionTicket("ticket-2");
    EXPECT_EQ(m_server.GetSessionTicket(), "ticket-2");
    EXPECT_EQ(level3.GetSessionTicket(), "ticket-2");
    EXPECT_EQ(level1.GetSessionTicket(), "ticket-2");
}

TEST_F(ScopeItemTest, TheRootHasNoServerAndIgnoresWrites)
{
    // A sibling of the server node: its walk up meets the root without passing a server.
    TestNode& besideServers = m_root.ScopeItems().Add<TestNode>("other");
    for (TZVScopeItem* node : {static_cast<TZVScopeItem*>(&m_root), static_cast<TZVScopeItem*>(&besideServers)}) {
        node->SetServerName("host:7400");
        node->SetSessionTicket("ticket");
        EXPECT_EQ(node->GetServerName(), "");
        EXPECT_EQ(node->GetSessionTicket(), "");
    }
    EXPECT_EQ(m_server.GetServerName(), "");
}

TEST_F(ScopeItemTest, RefreshRebuildsOnlyAnExpandedNode)
{
    TestNode& node = m_server.ScopeItems().Add<TestNode>("Units");
    node.Refresh();
    EXPECT_EQ(node.populated, 0);
    EXPECT_EQ(node.ScopeItems().Count(), 0);

    // The direct call is pass 1 and Refresh is pass 2. Two children instead of four, and the text
    // "child 2.0", show that the old ones were removed first.
    node.Populate();
    node.SetExpanded(true);
    node.Refresh();
    EXPECT_EQ(node.populated, 2);
    ASSERT_EQ(node.ScopeItems().Count(), 2);
    EXPECT_EQ(node.ScopeItems().At(0).Text(), "child 2.0");
    ASSERT_EQ(node.ResultItems().Count(), 1);
    EXPECT_EQ(node.ResultItems().At(0).Text(), "row 2");
    EXPECT_TRUE(node.RefreshEnabled());
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_F(ScopeItemTest, APopulateFailingDuringRefreshKeepsThePartAndShowsOneMessage)
{
    TestNode& node = m_server.ScopeItems().Add<TestNode>("Units");
    node.SetExpanded(true);
    node.childCount = 3;
    node.failAfter = 2;
    m_dialogs.AnswerMessage(mrOk);
    node.Refresh();
    // The failure ends in one message, the two finished children stay and refresh is disabled.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Populate failed");
    EXPECT_EQ(node.ScopeItems().Count(), 2);
    EXPECT_FALSE(node.RefreshEnabled());

    // A direct Refresh still works although RefreshEnabled is false. It gives three children, not
    // five, so the partial result was cleared, and success enables refresh again.
    node.failAfter = -1;
    node.Refresh();
    EXPECT_EQ(node.ScopeItems().Count(), 3);
    EXPECT_TRUE(node.RefreshEnabled());
}

TEST_F(ScopeItemTest, FindChildIgnoresCaseAndGivesTheFirstMatch)
{
    TestNode& first = m_server.ScopeItems().Add<TestNode>("USERS");
    m_server.ScopeItems().Add<TestNode>("Users");
    TestNode& units = m_server.ScopeItems().Add<TestNode>("Units");
    EXPECT_EQ(m_server.FindChild("users"), &first);
    EXPECT_EQ(m_server.FindChild("uNITS"), &units);
    // The whole text has to match; a leading part is not enough.
    EXPECT_EQ(m_server.FindChild("User"), nullptr);
    // The search covers children only, never the node's own text.
    EXPECT_EQ(units.FindChild("Units"), nullptr);
}

TEST_F(ScopeItemTest, ANewRowShowsTheImageOfItsNode)
{
    TestNode& node = m_server.ScopeItems().Add<TestNode>("Logs");
    // Set before the row is added, since a row picks up its node's image when it is made.
    node.SetImageIndex(17);
    EXPECT_EQ(node.ResultItems().Add<TZVResultItem>().ImageIndex(), 17);
}

TEST_F(ScopeItemTest, TheBaseOffersRefreshAndNoToolbarOrMenuOfItsParent)
{
    TestNode& node = m_server.ScopeItems().Add<TestNode>("Logs");
    // TestNode sets nothing but its text, so the handler and the values below come from the base.
    EXPECT_TRUE(static_cast<bool>(node.OnScopeRefresh));
    EXPECT_FALSE(node.MultiSelect);
    EXPECT_FALSE(node.ParentToolbarButtons);
    EXPECT_FALSE(node.ParentMainMenu);
    EXPECT_FALSE(node.Expanded());
    EXPECT_EQ(node.HelpContext(), 0);
}

} // namespace
} // namespace qor
