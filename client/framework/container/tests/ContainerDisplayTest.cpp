#include "ContainerFixture.h"
#include "ZVImageViewList.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace qor::test {
namespace {

QTabWidget& TabsOf(const TZVFramesetContainer& container)
{
    return *container.findChild<QTabWidget*>(QStringLiteral("tabFrames"));
}

// Shown within its frame, whether or not the frame's page is the one on view.
bool CaptionShown(const TZVFrame& frame)
{
    const QWidget* caption = frame.findChild<QWidget*>(QStringLiteral("pnlCaption"));
    return caption && caption->isVisibleTo(&frame);
}

TEST_F(FramesetContainerTest, FullScreenHidesTheTabsAndCaptionBarsAndShowsThemAgain)
{
    auto container = NewContainer();
    container->ExecuteCommand(kLabOverview);
    container->ExecuteCommand(LabEdit(1));
    const QTabBar* bar = TabsOf(*container).tabBar();
    const TZVFrame* overview = FrameAt<TLabOverviewFrame>(*container, 0);
    ASSERT_TRUE(bar->isVisibleTo(container.get()));
    ASSERT_TRUE(CaptionShown(*overview));

    container->SetFullScreen(true);
    container->ExecuteCommand(QStringLiteral("miTimeSerie;mcOverView;-1:"));
    const TZVFrame* opened = FrameAt<TLabOverviewFrame>(*container, 2);
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(bar->isVisibleTo(container.get())) << "a new tab leaves the bar hidden";
    EXPECT_FALSE(CaptionShown(*overview));
    EXPECT_FALSE(CaptionShown(*opened)) << "a frame opened in full screen starts without caption";
    EXPECT_TRUE(TabsOf(*container).currentWidget()->isVisibleTo(container.get())) << "the frames stay shown";

    container->SetFullScreen(false);
    EXPECT_TRUE(bar->isVisibleTo(container.get()));
    EXPECT_TRUE(CaptionShown(*overview));
    EXPECT_TRUE(CaptionShown(*opened));
}

// The main window's navigator panel holds every container's navigator: only the shown
// container's may be seen there, and a closed container's must not stay behind.
TEST_F(FramesetContainerTest, ANavigatorMovedOutIsSeenOnlyWithItsContainerAndGoesWithIt)
{
    QWidget panel;
    new QVBoxLayout(&panel);
    panel.show();
    auto shown = NewContainer();
    auto hidden = NewContainer(ContainerType::ctCasebook);
    hidden->hide();
    shown->SetNavigatorParent(&panel);
    hidden->SetNavigatorParent(&panel);
    QPointer<TZVCustomTreeNavigator> navigator = &hidden->Navigator();

    EXPECT_EQ(navigator->parentWidget(), &panel);
    EXPECT_TRUE(shown->Navigator().isVisible());
    EXPECT_FALSE(navigator->isVisible());

    shown->hide();
    hidden->show();
    EXPECT_FALSE(shown->Navigator().isVisible());
    EXPECT_TRUE(navigator->isVisible());

    hidden.reset();
    EXPECT_TRUE(navigator.isNull());
}

// The journal is the casebook's start, also where another entry sorts before it.
TEST_F(FramesetContainerTest, WithoutPagesACasebookOpensOnItsJournal)
{
    m_registry.Add(ContainerModuleClass<TModuleID::miJournalAccessLog, kContextCasebook>());
    m_registry.Add(ContainerModuleClass<TModuleID::miJournal, kContextCasebook>());
    auto container = NewContainer(ContainerType::ctCasebook);
    QStringList triggered;
    for (QTreeWidgetItemIterator it(&container->Navigator()); *it; ++it) {
        auto* item = dynamic_cast<TZVNavigatorItem*>(*it);
        if (item && !item->IsGroup())
            QObject::connect(item->GetOverviewAction(), &QAction::triggered,
                             [&triggered, item] { triggered.append(item->GetOverviewAction()->objectName()); });
    }
    ASSERT_EQ(container->Navigator().topLevelItem(0)->child(0)->text(0),
              QStringLiteral("Module %1").arg(int(TModuleID::miJournalAccessLog)));

    container->OpenFirstModule();
    const QString journal = QStringLiteral("actOverview%1").arg(int(TModuleID::miJournal));
    EXPECT_EQ(triggered, QStringList{journal});
    EXPECT_EQ(static_cast<TZVNavigatorItem*>(container->Navigator().currentItem())->GetModuleID(), int(TModuleID::miJournal));
}

// A wide frame on a page behind the one on view must not widen the container (and the main
// window holding it); once its page is on view it does.
TEST_F(FramesetContainerTest, OnlyThePageOnViewSetsTheLeastSize)
{
    constexpr int kWideFrame = 1500;
    auto container = NewContainer();
    container->ExecuteCommand(kLabOverview);
    FrameAt<TLabOverviewFrame>(*container, 0)->setMinimumWidth(kWideFrame);
    container->ExecuteCommand(LabEdit(1));
    ASSERT_EQ(container->CurrentPageIndex(), 1);
    QApplication::sendPostedEvents();
    EXPECT_LT(container->minimumSizeHint().width(), kWideFrame);

    TabsOf(*container).setCurrentIndex(0);
    QApplication::sendPostedEvents();
    EXPECT_GE(container->minimumSizeHint().width(), kWideFrame);
}

// A casebook opened without pages shows something: its navigator's first module item.
TEST_F(FramesetContainerTest, WithoutPagesTheNavigatorsFirstModuleOpensAndIsSelected)
{
    auto container = NewContainer();
    TZVCustomTreeNavigator& navigator = container->Navigator();
    ASSERT_GT(navigator.topLevelItemCount(), 0);
    ASSERT_GE(navigator.topLevelItem(0)->childCount(), 2);
    auto* first = static_cast<TZVNavigatorItem*>(navigator.topLevelItem(0)->child(0));
    auto* second = static_cast<TZVNavigatorItem*>(navigator.topLevelItem(0)->child(1));
    QList<QAction*> triggered;
    for (TZVNavigatorItem* item : {first, second})
        QObject::connect(item->GetOverviewAction(), &QAction::triggered,
                         [&triggered, item] { triggered.append(item->GetOverviewAction()); });

    container->OpenFirstModule();
    EXPECT_EQ(triggered, QList<QAction*>{first->GetOverviewAction()});
    EXPECT_EQ(navigator.currentItem(), first);

    container->ExecuteCommand(kLabOverview);
    container->OpenFirstModule();
    EXPECT_EQ(triggered.size(), 1) << "a container with pages keeps them";
}

// A frame that shows another caption once placed, as a cash register does when its session
// closes, has its tab follow.
TEST_F(FramesetContainerTest, TheTabShowsTheCaptionAFrameChangesTo)
{
    auto container = NewContainer();
    container->ExecuteCommand(kLabOverview);
    container->ExecuteCommand(LabEdit(5));
    container->GetActiveFrame()->ShowCaption(QStringLiteral("Lab 5 Closed"));
    EXPECT_EQ(TabsOf(*container).tabText(1), QStringLiteral("Lab 5 Closed"));
    EXPECT_NE(TabsOf(*container).tabText(0), QStringLiteral("Lab 5 Closed"));
}

class TabsAtBottomTest : public FramesetContainerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TabsAtBottomTest, TabBarSitsAboveOrBelowThePages)
{
    auto container = NewContainer();
    container->ExecuteCommand(kLabOverview);
    container->SetTabsAtBottom(!GetParam());
    container->SetTabsAtBottom(GetParam());
    QTabWidget& tabs = TabsOf(*container);
    const QRect page(tabs.currentWidget()->mapTo(&tabs, QPoint()), tabs.currentWidget()->size());
    const QRect bar = tabs.tabBar()->geometry();

    EXPECT_EQ(tabs.tabPosition(), GetParam() ? QTabWidget::South : QTabWidget::North);
    if (GetParam())
        EXPECT_GE(bar.top(), page.bottom()) << "bar below the page";
    else
        EXPECT_LE(bar.bottom(), page.top()) << "bar above the page";
}

INSTANTIATE_TEST_SUITE_P(Positions, TabsAtBottomTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Bottom" : "Top"); });

struct FontCase {
    const char* name;
    int requested;
    int shown;
};

class NavigatorFontTest : public FramesetContainerTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(NavigatorFontTest, SizeReachesTheNavigatorUnlessItIsNoSize)
{
    auto container = NewContainer();
    container->SetNavigatorFontSize(11);
    container->SetNavigatorFontSize(GetParam().requested);
    EXPECT_EQ(container->Navigator().font().pointSize(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Sizes, NavigatorFontTest,
                         ::testing::Values(FontCase{"Larger", 14, 14}, FontCase{"Smaller", 8, 8},
                                           FontCase{"ZeroKeepsTheSize", 0, 11}, FontCase{"NegativeKeepsTheSize", -2, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramesetContainerTest, FlatToolbarsDropTheModuleButtonsEdgesAndRaisedOnesGetThemBack)
{
    auto container = NewContainer();
    const QString raised = container->ImageView().styleSheet();
    container->SetFlatToolbars(true);
    const QString flat = container->ImageView().styleSheet();
    EXPECT_NE(flat, raised);
    EXPECT_TRUE(flat.contains(QLatin1String("QToolButton"))) << flat.toStdString();
    container->SetFlatToolbars(false);
    EXPECT_EQ(container->ImageView().styleSheet(), raised);
}

struct ColorCase {
    const char* name;
    ContainerType kind;
    TColorSchema schema;
};

class UpdateColorsTest : public FramesetContainerTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(UpdateColorsTest, TabsAndNavigatorTakeTheKindsColoursOfTheSchema)
{
    auto container = NewContainer(GetParam().kind);
    m_frameData.FramesetColor().SetColorSchema(GetParam().schema);
    const TZVWorkspaceColor& colors = m_frameData.FramesetColor().GetWorkspaceColor(int(GetParam().kind));
    ASSERT_TRUE(colors.GetTabColor().isValid());

    container->UpdateColors();

    const QPalette tabs = TabsOf(*container).tabBar()->palette();
    EXPECT_EQ(tabs.color(QPalette::Window), colors.GetTabColor());
    EXPECT_EQ(tabs.color(QPalette::WindowText), colors.GetTabFontColor());
    const QPalette navigator = container->Navigator().palette();
    EXPECT_EQ(navigator.color(QPalette::Base), colors.GetTabColor());
    EXPECT_EQ(navigator.color(QPalette::Text), colors.GetTabFontColor());
}

INSTANTIATE_TEST_SUITE_P(KindsAndSchemas, UpdateColorsTest,
                         ::testing::Values(ColorCase{"MyWork", ContainerType::ctUser, TColorSchema::csQor},
                                           ColorCase{"Casebook", ContainerType::ctCasebook, TColorSchema::csQor},
                                           ColorCase{"PatientAdministration", ContainerType::ctPatientAdm, TColorSchema::csQor},
                                           ColorCase{"CasebookInWindowColours", ContainerType::ctCasebook,
                                                     TColorSchema::csWindow}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramesetContainerTest, UpdateColorsFollowsASchemaChange)
{
    auto container = NewContainer(ContainerType::ctCasebook);
    m_frameData.FramesetColor().SetColorSchema(TColorSchema::csQor);
    container->UpdateColors();
    const QColor before = TabsOf(*container).tabBar()->palette().color(QPalette::Window);
    m_frameData.FramesetColor().SetColorSchema(TColorSchema::csWindow);
    const QColor expected = m_frameData.FramesetColor().GetWorkspaceColor(int(ContainerType::ctCasebook)).GetTabColor();
    ASSERT_NE(expected, before) << "the two schemas colour casebooks differently";

    container->UpdateColors();
    EXPECT_EQ(TabsOf(*container).tabBar()->palette().color(QPalette::Window), expected);
    EXPECT_EQ(container->Navigator().palette().color(QPalette::Base), expected);
}

} // namespace
} // namespace qor::test
