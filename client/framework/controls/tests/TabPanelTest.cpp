#include "ZVTabPanel.h"
#include "ZVWorkspaceColor.h"

#include "Error.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

class TabPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.setObjectName(QStringLiteral("TabPanel"));
        panel.AddTab(QStringLiteral("My work"));
        panel.AddTab(QStringLiteral("Casebook"));
        panel.AddTab(QStringLiteral("Patient"));
        panel.resize(40, 400);
        panel.show();
    }

    TZVTab* Tab(int index) { return panel.findChild<TZVTab*>(QStringLiteral("tab%1").arg(index)); }

    TZVTabPanel panel;
};

TEST_F(TabPanelTest, FirstTabIsCurrentAndIndexMovesOnRequest)
{
    ASSERT_EQ(panel.TabCount(), 3);
    EXPECT_EQ(panel.TabIndex(), 0);
    EXPECT_EQ(Tab(1)->Caption(), QStringLiteral("Casebook"));
    QSignalSpy changes(&panel, &TZVTabPanel::TabChanged);

    panel.SetTabIndex(2);
    panel.SetTabIndex(2);

    EXPECT_EQ(panel.TabIndex(), 2);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 2);
    EXPECT_EQ(Tab(2)->frameShadow(), QFrame::Raised);
    EXPECT_EQ(Tab(0)->frameShadow(), QFrame::Plain);
}

// The edge pixel at the middle of a tab's left side.
QColor EdgeColour(TZVTab& tab)
{
    return tab.grab().toImage().pixelColor(0, tab.height() / 2);
}

TEST_F(TabPanelTest, OnlyTheCurrentTabHasAnEdgeUnlessTheStripIsFlat)
{
    for (int i = 0; i < 3; ++i)
        Tab(i)->SetColor(QColor(200, 220, 240));
    panel.SetTabIndex(1);

    EXPECT_EQ(EdgeColour(*Tab(0)), QColor(200, 220, 240));
    EXPECT_EQ(EdgeColour(*Tab(2)), QColor(200, 220, 240));
    EXPECT_NE(EdgeColour(*Tab(1)), QColor(200, 220, 240));

    panel.SetFlat(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(EdgeColour(*Tab(i)), QColor(200, 220, 240)) << "tab " << i;
}

TEST_F(TabPanelTest, RefusesIndexesOutOfRangeAndHiddenTabs)
{
    EXPECT_THROW(panel.SetTabIndex(3), Exception);
    EXPECT_THROW(panel.SetTabIndex(-1), Exception);
    Tab(1)->SetVisible(false);
    EXPECT_THROW(panel.SetTabIndex(1), Exception);
    EXPECT_EQ(panel.TabIndex(), 0);
}

TEST_F(TabPanelTest, HidingTheCurrentTabMovesToTheFirstVisible)
{
    panel.SetTabIndex(1);
    Tab(0)->SetVisible(false);
    EXPECT_EQ(panel.TabIndex(), 1); // another tab hidden: index stays

    Tab(1)->SetVisible(false);
    EXPECT_EQ(panel.TabIndex(), 2);
    Tab(2)->SetVisible(false);
    EXPECT_EQ(panel.TabIndex(), -1);

    Tab(1)->SetVisible(true);
    EXPECT_EQ(panel.TabIndex(), 1);
    EXPECT_TRUE(Tab(1)->isVisible());
}

TEST_F(TabPanelTest, ClickOnATabReportsItsIndex)
{
    QSignalSpy clicks(&panel, &TZVTabPanel::TabClick);
    QTest::mouseClick(Tab(1), Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
    EXPECT_EQ(panel.TabIndex(), 0); // the owner decides
}

TEST_F(TabPanelTest, CaptionTakesTheHoverColourWhileTheMouseIsOver)
{
    TZVWorkspaceColor colors({Qt::yellow, Qt::black, Qt::blue, Qt::green, Qt::white});
    Tab(0)->ApplyWorkspaceColor(colors);
    EXPECT_EQ(Tab(0)->Color(), QColor(Qt::yellow));
    EXPECT_EQ(Tab(0)->CurrentFontColor(), QColor(Qt::black));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(Tab(0), &enter);
    EXPECT_EQ(Tab(0)->CurrentFontColor(), QColor(Qt::blue));

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Tab(0), &leave);
    EXPECT_EQ(Tab(0)->CurrentFontColor(), QColor(Qt::black));
}

TEST_F(TabPanelTest, BackgroundIsTheTabBackgroundUnlessWindowColourIsUsed)
{
    panel.SetBackColor(QColor(10, 20, 30));
    EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(10, 20, 30));
    panel.SetUseWindowColor(true);
    EXPECT_EQ(panel.palette().color(QPalette::Window), QPalette().color(QPalette::Window));
    panel.SetUseWindowColor(false);
    EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(10, 20, 30));
}

} // namespace
} // namespace qor
