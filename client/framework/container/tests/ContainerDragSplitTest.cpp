#include "ContainerFixture.h"
#include "FramesetTabDrag.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace qor::test {
namespace {

// Drags data onto the current page at a point given as a fraction of its size, as the window
// delivers a drag: enter, move, then the drop when the page accepted the move.
bool DropOnCurrentPage(TZVFramesetContainer& container, const QMimeData& data, QPointF fraction)
{
    TZVFramesetPage* target = container.PageAt(container.CurrentPageIndex());
    const QPointF position(fraction.x() * target->width(), fraction.y() * target->height());
    QDragEnterEvent enter(position.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(position.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    if (!enter.isAccepted() || !move.isAccepted())
        return false;
    QDropEvent drop(position, Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return drop.isAccepted();
}

QStringList CommandsOf(const TZVFramesetPage& page)
{
    QStringList commands;
    for (const TZVFrame* frame : page.Frames())
        commands.append(frame->CommandText());
    return commands;
}

QList<QStringList> PagesOf(const TZVFramesetContainer& container)
{
    QList<QStringList> pages;
    for (int index = 0; index < container.PageCount(); ++index)
        pages.append(CommandsOf(*container.PageAt(index)));
    return pages;
}

// The overview on the first page, the edit of row 1 on the second, which is shown.
class DragSplitTest : public FramesetContainerTest {
protected:
    std::unique_ptr<TZVFramesetContainer> TwoPages(bool dropTabSplit = true)
    {
        auto container = NewContainer();
        container->SetDropTabSplit(dropTabSplit);
        container->ExecuteCommand(kLabOverview);
        container->ExecuteCommand(LabEdit(1));
        return container;
    }
};

struct DropCase {
    const char* name;
    QPointF where;
    bool horizontal;
    QStringList sides;
};

class DropPlacementTest : public DragSplitTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropPlacementTest, DroppedTabSplitsTheCurrentPageByTheNearestEdge)
{
    auto container = TwoPages();
    TFramesetTabMimeData dragged(*container->PageAt(0));
    TZVFrame* overview = FrameAt<TLabOverviewFrame>(*container, 0);

    EXPECT_TRUE(DropOnCurrentPage(*container, dragged, GetParam().where));

    ASSERT_EQ(container->PageCount(), 1) << "the dragged frame's emptied page is gone";
    EXPECT_TRUE(container->IsCurrentTabSplit());
    EXPECT_EQ(container->IsCurrentSplitHorizontal(), GetParam().horizontal);
    EXPECT_EQ(CommandsOf(*container->PageAt(0)), GetParam().sides);
    EXPECT_EQ(container->GetActiveFrame(), overview);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_FALSE(container->CanSplitCurrentTab());
}

INSTANTIATE_TEST_SUITE_P(Edges, DropPlacementTest,
                         ::testing::Values(DropCase{"Left", {0.1, 0.5}, true, {kLabOverview, LabEdit(1)}},
                                           DropCase{"Right", {0.9, 0.4}, true, {LabEdit(1), kLabOverview}},
                                           DropCase{"Top", {0.5, 0.1}, false, {kLabOverview, LabEdit(1)}},
                                           DropCase{"Bottom", {0.4, 0.95}, false, {LabEdit(1), kLabOverview}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    bool dropTabSplit;
    int draggedPage;
    bool currentSplit;
};

class RefusedDropTest : public DragSplitTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDropTest, DropChangesNothing)
{
    auto container = TwoPages(GetParam().dropTabSplit);
    if (GetParam().currentSplit) {
        container->SplitCurrentTab(true);
        container->ExecuteCommand(LabEdit(2));
    }
    const QList<QStringList> before = PagesOf(*container);
    TFramesetTabMimeData dragged(*container->PageAt(GetParam().draggedPage));

    EXPECT_FALSE(DropOnCurrentPage(*container, dragged, {0.1, 0.5}));
    EXPECT_EQ(PagesOf(*container), before);
    EXPECT_EQ(container->CurrentPageIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedDropTest,
                         ::testing::Values(RefusedCase{"FlagOff", false, 0, false}, RefusedCase{"OwnPage", true, 1, false},
                                           RefusedCase{"CurrentPageAlreadySplit", true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragSplitTest, OnlyTabsOfTheSameContainerAreTaken)
{
    auto container = TwoPages();
    auto other = NewContainer();
    other->ExecuteCommand(LabEdit(7));
    TFramesetTabMimeData foreign(*other->PageAt(0));
    QMimeData text;
    text.setText(QStringLiteral("miLab;mcOverView;-1:"));

    EXPECT_FALSE(DropOnCurrentPage(*container, foreign, {0.1, 0.5}));
    EXPECT_FALSE(DropOnCurrentPage(*container, text, {0.1, 0.5}));
    EXPECT_EQ(container->PageCount(), 2);
    EXPECT_EQ(other->PageCount(), 1);
}

TEST_F(DragSplitTest, SplitPageGivesItsActiveFrameAndKeepsTheOther)
{
    auto container = NewContainer();
    container->SetDropTabSplit(true);
    container->ExecuteCommand(kLabOverview);
    container->SplitCurrentTab(true);
    container->ExecuteCommand(LabEdit(2));
    container->ExecuteCommand(LabEdit(1));
    TFramesetTabMimeData dragged(*container->PageAt(0));

    EXPECT_TRUE(DropOnCurrentPage(*container, dragged, {0.9, 0.5}));

    EXPECT_EQ(PagesOf(*container), (QList<QStringList>{{kLabOverview}, {LabEdit(1), LabEdit(2)}}));
    EXPECT_EQ(container->CurrentPageIndex(), 1);
    EXPECT_EQ(container->GetOpenFramesCommand(false, true),
              kLabOverview + u'#' + LabEdit(1) + QStringLiteral("#SplitH#") + LabEdit(2) + QStringLiteral("#Tab;1b"));
}

// Pressing a tab and pulling it off the bar starts the drag and brings back the page that was
// shown, the one the tab is to be dropped on.
class TabBarDragTest : public DragSplitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TabBarDragTest, PullingATabOffTheBarShowsThePageBeforeThePress)
{
    const bool dropTabSplit = GetParam();
    auto container = TwoPages(dropTabSplit);
    QTabBar* bar = container->findChild<QTabWidget*>(QStringLiteral("tabFrames"))->tabBar();
    const QPoint pressed = bar->tabRect(0).center();

    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, pressed);
    ASSERT_EQ(container->CurrentPageIndex(), 0) << "a press selects the tab";
    const QPoint below(pressed.x(), bar->height() + 40);
    QMouseEvent pull(QEvent::MouseMove, below, bar->mapToGlobal(below), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &pull);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, below);

    EXPECT_EQ(container->CurrentPageIndex(), dropTabSplit ? 1 : 0);
    EXPECT_EQ(container->PageCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(DropTabSplit, TabBarDragTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

struct EdgeCase {
    const char* name;
    QPoint position;
    bool horizontal;
    bool first;
};

class SplitDropAtTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SplitDropAtTest, NearestEdgeOfTheAreaDecides)
{
    const TSplitDrop drop = SplitDropAt(QSize(400, 100), GetParam().position);
    EXPECT_EQ(drop.horizontal, GetParam().horizontal);
    EXPECT_EQ(drop.first, GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Points, SplitDropAtTest,
                         ::testing::Values(EdgeCase{"NearLeft", {10, 50}, true, true},
                                           EdgeCase{"NearRight", {390, 60}, true, false},
                                           EdgeCase{"NearTopOffCentre", {100, 20}, false, true},
                                           EdgeCase{"NearBottom", {200, 90}, false, false},
                                           EdgeCase{"CentreGoesBeside", {200, 50}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SplitDropAtEmptyAreaTest, PlacesTheDropSecondBeside)
{
    const TSplitDrop drop = SplitDropAt(QSize(), QPoint(5, 5));
    EXPECT_TRUE(drop.horizontal);
    EXPECT_FALSE(drop.first);
}

} // namespace
} // namespace qor::test
