#include "DesktopFixture.h"
#include "DesktopPanel.h"
#include "RegItem.h"
#include "ToolbarArea.h"
#include "ZVShortCutList.h"

#include <QAction>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class DesktopPanelTest : public ::testing::Test {
protected:
    DesktopPanelTest()
    {
        m_refresh.setObjectName(QStringLiteral("act03Refresh"));
        m_refresh.setShortcut(QKeySequence(QStringLiteral("F5")));
        m_help.setObjectName(QStringLiteral("act00Help"));
        m_mainActions.AddAction(&m_refresh);
        m_mainActions.AddAction(&m_help);
    }

    QStringList ToolbarNames() const
    {
        QStringList names;
        for (const TAreaToolbar* toolbar : m_host.Toolbars())
            names.append(toolbar->objectName() + u':' + QString::number(TToolbarArea::TagOf(*toolbar)));
        return names;
    }

    QToolButton* ButtonOf(const char* name) const { return m_host.findChild<QToolButton*>(QLatin1String(name)); }

    TRegItem m_tree;
    TToolbarArea m_host;
    QAction m_refresh;
    QAction m_help;
    TZVShortCutList m_mainActions;
};

// Without a stored desktop the standard one builds its tool bars; main actions run from their
// buttons, a module action's button waits hidden for its module.
TEST_F(DesktopPanelTest, TheStandardDesktopStandsInForAUserWithoutDesktops)
{
    TDesktopPanel panel(&m_tree);
    EXPECT_EQ(panel.DesktopNames(), QStringList{TDesktopPanel::kStandardDesktop});
    EXPECT_EQ(panel.ActiveDesktop(), TDesktopPanel::kStandardDesktop);
    panel.BuildToolbars(m_host, m_mainActions);

    EXPECT_EQ(ToolbarNames(), (QStringList{"tbMain:2", "tbMyWork:0", "tbCasebook:1"}));
    ASSERT_NE(ButtonOf("btnact03Refresh"), nullptr);
    EXPECT_EQ(ButtonOf("btnact03Refresh")->defaultAction(), &m_refresh);
    ASSERT_NE(ButtonOf("btnact03GetPatient"), nullptr);
    EXPECT_EQ(ButtonOf("btnact03GetPatient")->defaultAction(), nullptr) << "not among the main actions given";
    EXPECT_TRUE(ButtonOf("btnact03GetPatient")->isHidden());
    const QStringList casebook = m_host.Toolbars().at(2)->Entries();
    ASSERT_FALSE(casebook.isEmpty());
    EXPECT_EQ(casebook.first(), "comp_act13SelectCareSupply");
    EXPECT_EQ(ButtonOf("comp_act13SelectCareSupply"), nullptr) << "a host, not a button";
    EXPECT_NE(m_host.findChild<QWidget*>(QStringLiteral("comp_act13SelectCareSupply")), nullptr);
    EXPECT_EQ(m_host.Toolbars().at(1)->Entries().last(), "comp_act3AMediaPLayer") << "the dictation panel in My work";
    EXPECT_EQ(casebook.last(), "comp_act36MediaPLayer") << "the dictation panel in a casebook";
}

// The active desktop is the stored name when it is one of the desktops, else the first; a rebuild
// frees the tool bars there were after telling the handler.
TEST_F(DesktopPanelTest, StoredDesktopsBuildTheActiveOnesToolBars)
{
    StoreDesktop(&m_tree, 0, QStringLiteral("Reception"), {{QStringLiteral("tbDesk"), 2, {QStringLiteral("act00Help")}}});
    StoreDesktop(&m_tree, 3, QStringLiteral("Ward"),
                 {{QStringLiteral("tbWard"), 1, {QStringLiteral("act03Refresh"), QStringLiteral("act44LabOrder")}},
                  {QStringLiteral("tbNotes"), 0, {}}});
    TDesktopPanel panel(&m_tree);
    EXPECT_EQ(panel.DesktopNames(), (QStringList{"Reception", "Ward"}));
    EXPECT_EQ(panel.ActiveDesktop(), "Reception");

    int toolbarsBeforeRebuild = -1;
    panel.SetOnBeforeRebuild([&] { toolbarsBeforeRebuild = int(m_host.Toolbars().size()); });
    panel.BuildToolbars(m_host, m_mainActions);
    EXPECT_EQ(toolbarsBeforeRebuild, 0);
    EXPECT_EQ(ToolbarNames(), QStringList{"tbDesk:2"});

    EXPECT_FALSE(panel.ActivateDesktop(QStringLiteral("Standard"), m_host, m_mainActions)) << "only stored desktops";
    EXPECT_EQ(ToolbarNames(), QStringList{"tbDesk:2"});
    ASSERT_TRUE(panel.ActivateDesktop(QStringLiteral("Ward"), m_host, m_mainActions));
    EXPECT_EQ(toolbarsBeforeRebuild, 1);
    EXPECT_EQ(ToolbarNames(), (QStringList{"tbWard:1", "tbNotes:0"}));
    EXPECT_NE(ButtonOf("btnact44LabOrder"), nullptr);
    EXPECT_EQ(TDesktopPanel(&m_tree).ActiveDesktop(), "Ward") << "the choice is kept in the settings";
}

// Short cuts named by the active desktop replace the list's; the others stay.
TEST_F(DesktopPanelTest, TheActiveDesktopsShortCutsGoToTheListItemsOfTheirNames)
{
    StoreDesktop(&m_tree, 0, QStringLiteral("Keys"));
    StoreShortCut(&m_tree, 0, QStringLiteral("act00Help"), QStringLiteral("Ctrl+H"));
    StoreShortCut(&m_tree, 0, QStringLiteral("act99Missing"), QStringLiteral("Ctrl+M"));
    TDesktopPanel(&m_tree).ApplyShortCuts(m_mainActions);
    EXPECT_EQ(m_mainActions.Find(QStringLiteral("act00Help"))->ShortCut(), QKeySequence(QStringLiteral("Ctrl+H")));
    EXPECT_EQ(m_mainActions.Find(QStringLiteral("act03Refresh"))->ShortCut(), QKeySequence(QStringLiteral("F5")));
    EXPECT_EQ(m_mainActions.Count(), 2);
}

// Storing the layout of the standard desktop stores it as a desktop of the user's; a new panel
// on the same settings builds what was stored. Nothing is stored before a build.
TEST_F(DesktopPanelTest, AStoredLayoutIsWhatTheNextLoadBuilds)
{
    TDesktopPanel panel(&m_tree);
    panel.StoreLayout(m_host);
    EXPECT_EQ(m_tree.Find(FramesetSettingsPath()), nullptr);
    panel.BuildToolbars(m_host, m_mainActions);
    delete ButtonOf("btnact03Refresh");
    delete m_host.Toolbars().at(1);
    panel.StoreLayout(m_host);
    panel.StoreLayout(m_host);

    TDesktopPanel next(&m_tree);
    EXPECT_EQ(next.DesktopNames(), QStringList{TDesktopPanel::kStandardDesktop}) << "stored once";
    TToolbarArea rebuilt;
    next.BuildToolbars(rebuilt, m_mainActions);
    QStringList names;
    for (const TAreaToolbar* toolbar : rebuilt.Toolbars())
        names.append(toolbar->objectName());
    EXPECT_EQ(names, (QStringList{"tbMain", "tbCasebook"}));
    EXPECT_EQ(rebuilt.findChild<QToolButton*>(QStringLiteral("btnact03Refresh")), nullptr);
    EXPECT_NE(rebuilt.findChild<QToolButton*>(QStringLiteral("btnact00Help")), nullptr);
    EXPECT_EQ(rebuilt.Toolbars().at(1)->Entries(), m_host.Toolbars().at(1)->Entries()) << "hosts are kept too";
}

// A desktop stored while another was shown keeps its own tool bars when the shown layout is stored.
TEST_F(DesktopPanelTest, TheLayoutGoesIntoTheDesktopItWasBuiltFrom)
{
    TDesktopPanel panel(&m_tree);
    panel.BuildToolbars(m_host, m_mainActions);
    StoreDesktop(&m_tree, 0, QStringLiteral("Ward"), {{QStringLiteral("tbWard"), 1, {QStringLiteral("act00Help")}}});
    panel.StoreLayout(m_host);

    TDesktopPanel next(&m_tree);
    EXPECT_EQ(next.ActiveDesktop(), "Ward");
    next.BuildToolbars(m_host, m_mainActions);
    EXPECT_EQ(ToolbarNames(), QStringList{"tbWard:1"});
}

} // namespace
} // namespace qor::test
