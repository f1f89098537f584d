/*
 * Checks the menu bar geometry with plain values, and the strip against a real tab panel and tab
 * widget. The fixture starts with the casebook tab hidden and two module tabs ready; each test
 * builds its own strip with a callback that decides which module tabs it sees. Entries and the
 * button are found by object name, so those names are part of what the tests rely on.
 */
#include "ChildControls.h"
#include "FullScreenMenuBar.h"
#include "ScopedEnv.h"
#include "ZVTabPanel.h"
#include "frmCloseFullScreen.h"

#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(FullScreenMenuBarTest, AnOpenMenuReachesDownTwentyFivePixelsPerEntry)
{
    // 15 entries of 25 pixels add 375 to the height of 20, while left, top and width stay.
    EXPECT_EQ(OpenMenuArea(QRect(10, 0, 40, 20), 15), QRect(10, 0, 40, 20 + 375));
}

TEST(FullScreenMenuBarTest, TheTimerHidesTheBarOnlyOutsideTheAreaAndBelowTheTopEdge)
{
    const QRect area(0, 0, 100, 400);
    struct Case {
        QPoint cursor;
        bool fullScreen;
        std::optional<bool> visible;
    };
    // The area's last pixel is (99, 399), because QRect edges are inclusive. At x 300 the cursor
    // is beside the area, so y alone decides: 50 still changes nothing, 51 hides the bar, or shows
    // it outside full-screen mode.
    const Case cases[] = {
        {{50, 300}, true, std::nullopt}, {{99, 399}, true, std::nullopt}, {{300, 50}, true, std::nullopt},
        {{300, 51}, true, false},        {{50, 401}, true, false},        {{300, 51}, false, true},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(MenuBarVisibleAfterTick(area, testCase.cursor, testCase.fullScreen), testCase.visible)
            << testCase.cursor.x() << "," << testCase.cursor.y();
    }
}

class CloseFullScreenTest : public ::testing::Test {
protected:
    CloseFullScreenTest()
    {
        m_tabPanel.AddTab(QStringLiteral("My work"));
        m_tabPanel.AddTab(QStringLiteral("Casebook"))->SetVisible(false);
        m_tabs.addTab(new QWidget, QStringLiteral("Notes"));
        m_tabs.addTab(new QWidget, QStringLiteral("Lab"));
    }

    // One string per entry in menu order: "-" for a separator, a trailing "*" for a checked entry.
    QStringList MenuTexts(TfrmCloseFullScreen& strip)
    {
        QStringList texts;
        for (const QAction* entry : strip.Menu()->actions())
            texts.append(entry->isSeparator() ? QStringLiteral("-")
                                              : entry->text() + (entry->isChecked() ? QStringLiteral("*") : QString()));
        return texts;
    }

    QTemporaryDir m_home;
    // Declared after m_home, whose path it reads, and so destroyed before the directory is
    // removed.
    ScopedEnv m_homeEnv{"QOR_HOME", m_home.path().toUtf8()};
    TZVTabPanel m_tabPanel;
    QTabWidget m_tabs;
};

TEST_F(CloseFullScreenTest, TheMenuFollowsTheTabsAndTheActiveContainersModuleTabs)
{
    QTabWidget* shown = nullptr;
    // Captured by reference, so assigning shown later changes what the strip gets without building
    // a new one.
    TfrmCloseFullScreen strip(m_tabPanel, [&shown] { return shown; });

    strip.UpdateMenu();
    EXPECT_EQ(MenuTexts(strip), (QStringList{"My work*", "Casebook", "-"}));
    EXPECT_FALSE(Control<QAction>(strip, "muCasebook")->isEnabled());

    m_tabPanel.GetTab(1)->SetVisible(true);
    m_tabPanel.SetTabIndex(1);
    m_tabs.setCurrentIndex(1);
    shown = &m_tabs;
    strip.UpdateMenu();
    // The second call proves that module entries are replaced: appended ones would list Notes and
    // Lab twice.
    strip.UpdateMenu();
    EXPECT_EQ(MenuTexts(strip), (QStringList{"My work", "Casebook*", "-", "Notes", "Lab*"}));
    EXPECT_TRUE(Control<QAction>(strip, "muCasebook")->isEnabled());

    // Index 3 is the first entry after the separator, Notes, which is tab 0.
    strip.Menu()->actions()[3]->trigger();
    EXPECT_EQ(m_tabs.currentIndex(), 0);
}

TEST_F(CloseFullScreenTest, TheMenuAndTheButtonActAsTheirCounterparts)
{
    // Without module tabs the fixed entries and the button must still work.
    TfrmCloseFullScreen strip(m_tabPanel, [] { return nullptr; });
    QList<int> clicked;
    QObject::connect(&m_tabPanel, &TZVTabPanel::TabClick, [&clicked](int tab) { clicked.append(tab); });
    int closes = 0;
    strip.SetOnCloseFullScreen([&closes] { ++closes; });

    Control<QAction>(strip, "muMyWork")->trigger();
    QTest::mouseClick(Control<QPushButton>(strip, "Button1"), Qt::LeftButton);

    EXPECT_EQ(clicked, QList<int>{0});
    EXPECT_EQ(closes, 1);
}

TEST_F(CloseFullScreenTest, AStripOffTheTopOrLeftEdgeComesBackFivePixelsIn)
{
    TfrmCloseFullScreen strip(m_tabPanel, [] { return nullptr; });
    strip.move(-40, -7);
    // Showing runs the correction, here on both axes at once.
    strip.show();

    EXPECT_EQ(strip.pos(), QPoint(5, 5));
}

} // namespace
} // namespace qor::test
