/*
 * Drives a shown view of three numbered pages through its public calls and through events sent by
 * hand, then checks page, zoom, scroll position, signals and painted pixels. The view is smaller
 * than a page at 100 %, so it can scroll in both directions from the start. Where a test resizes
 * the view or fits the page width, it processes pending events before checking the outcome.
 */
#include "PageView.h"
#include "ViewTestPages.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace qor {
namespace {

class PageViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        view.resize(600, 400);
        view.SetPages(test::NumberedPages(3));
        view.show();
    }

    // Repeats the view's own scaling and rounding, so sizes can be compared to the pixel.
    QSize ScaledPage() const { return (test::kA4Portrait * (view.ZoomPercent() / 100.0)).toSize(); }
    QSize Viewport() const { return view.viewport()->size(); }

    void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        // The buttons argument is the state during the event, which the move handler looks at; the
        // left button passed before it is the one that caused the event, which the press handler
        // looks at.
        QMouseEvent event(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }

    PageView view;
};

TEST_F(PageViewTest, StartsOnTheFirstPageAtOneHundredPercent)
{
    EXPECT_EQ(view.PageCount(), 3);
    EXPECT_EQ(view.CurrentPage(), 1);
    EXPECT_EQ(view.ZoomPercent(), 100);
    EXPECT_EQ(view.Zoom(), ZoomMode::Percent);
}

TEST_F(PageViewTest, PagingStaysWithinThePagesAndSignalsEachChange)
{
    // The spy is created after SetUp, so the signal for the initial page is not counted. Of the
    // six calls, PreviousPage on page 1 and NextPage on page 3 change nothing, which leaves the
    // four signals 2, 3, 1, 3.
    QSignalSpy changes(&view, &PageView::pageChanged);
    view.PreviousPage();
    EXPECT_EQ(view.CurrentPage(), 1);
    view.NextPage();
    view.LastPage();
    view.NextPage();
    EXPECT_EQ(view.CurrentPage(), 3);
    view.FirstPage();
    view.GoToPage(7);
    ASSERT_EQ(changes.size(), 4);
    EXPECT_EQ(changes[0][0].toInt(), 2);
    EXPECT_EQ(changes[1][0].toInt(), 3);
    EXPECT_EQ(changes[2][0].toInt(), 1);
    EXPECT_EQ(changes[3][0].toInt(), 3);
}

TEST_F(PageViewTest, ANewPageStartsAtTheTop)
{
    view.ScrollTo(QPoint(50, 200));
    // Makes sure the view really scrolled; otherwise the check for (0, 0) would pass without a
    // reset.
    ASSERT_EQ(view.ScrollPosition(), QPoint(50, 200));
    view.NextPage();
    EXPECT_EQ(view.ScrollPosition(), QPoint(0, 0));
}

TEST_F(PageViewTest, EmptyPageListHasNoCurrentPage)
{
    view.SetPages(PageList());
    EXPECT_EQ(view.CurrentPage(), 0);
    // Paging without pages must stay at 0 and not be clamped up to page 1.
    view.NextPage();
    EXPECT_EQ(view.CurrentPage(), 0);
}

TEST_F(PageViewTest, PercentZoomIsKeptWithinItsLimits)
{
    // Covers a value below, at and between the limits, and one above.
    const std::pair<int, int> cases[] = {{10, 25}, {25, 25}, {150, 150}, {250, 250}, {300, 250}};
    for (const auto& [asked, expected] : cases) {
        view.SetZoomPercent(asked);
        EXPECT_EQ(view.ZoomPercent(), expected) << asked;
    }
}

TEST_F(PageViewTest, ZoomChangesAreSignalledOnce)
{
    QSignalSpy changes(&view, &PageView::zoomChanged);
    view.SetZoomPercent(150);
    view.SetZoomPercent(150);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 150);
}

TEST_F(PageViewTest, WholePageFitsTheWholePageIntoTheView)
{
    view.ZoomToWholePage();
    EXPECT_EQ(view.Zoom(), ZoomMode::WholePage);
    EXPECT_LE(ScaledPage().height(), Viewport().height());
    EXPECT_LE(ScaledPage().width(), Viewport().width());
    // Two percent of a page 1123 high is about 22 pixels, more than the 16 the margins take. This
    // catches a fit that is smaller than it needs to be.
    EXPECT_GT((test::kA4Portrait * ((view.ZoomPercent() + 2) / 100.0)).height(), Viewport().height());
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
}

TEST_F(PageViewTest, PageWidthFillsTheWidthAndScrollsDown)
{
    view.ZoomToPageWidth();
    QApplication::processEvents();
    EXPECT_EQ(view.Zoom(), ZoomMode::PageWidth);
    EXPECT_LE(ScaledPage().width(), Viewport().width());
    // The 40 pixels leave room for both margins, 16 together, and for rounding down to a whole
    // percent, up to 8 on a page 794 wide.
    EXPECT_GT(ScaledPage().width(), Viewport().width() - 40);
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
    // Fails if the fit leaves no room for the vertical scroll bar, as the page would then be too
    // wide for the view.
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
}

TEST_F(PageViewTest, FitFollowsTheSizeUntilAPercentIsChosen)
{
    view.ZoomToWholePage();
    const int small = view.ZoomPercent();
    view.resize(1200, 800);
    QApplication::processEvents();
    EXPECT_GT(view.ZoomPercent(), small);
    // Choosing a percentage ends the fit, so the resize back to the first size must leave 80
    // alone.
    view.SetZoomPercent(80);
    view.resize(600, 400);
    QApplication::processEvents();
    EXPECT_EQ(view.ZoomPercent(), 80);
    EXPECT_EQ(view.Zoom(), ZoomMode::Percent);
}

TEST_F(PageViewTest, PaintsThePageScaledByTheZoom)
{
    // At 200 % the page is wider than the view, so it starts at the margin of 8 rather than being
    // centred. The offsets of 8 below depend on that.
    view.SetZoomPercent(200);
    const QImage image = view.viewport()->grab().toImage();
    // The square at (100, 100) of 50 x 50 is drawn from 200 to 300 pixels inside the page's margin.
    EXPECT_EQ(image.pixelColor(8 + 250, 8 + 250), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(8 + 190, 8 + 250), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(8 + 310, 8 + 250), QColor(Qt::white));
}

TEST_F(PageViewTest, DraggingMovesThePageWithThePointer)
{
    view.SetZoomPercent(200);
    view.ScrollTo(QPoint(100, 100));
    SendMouse(QEvent::MouseButtonPress, QPoint(300, 200), Qt::LeftButton);
    // The pointer moves by (-20, -50), so the scroll position grows by (20, 50).
    SendMouse(QEvent::MouseMove, QPoint(280, 150), Qt::LeftButton);
    EXPECT_EQ(view.ScrollPosition(), QPoint(120, 150));
    // Counted from the press at (300, 200): (100 - 20, 100 + 30) is (80, 130), wherever the
    // previous move had led.
    SendMouse(QEvent::MouseMove, QPoint(320, 170), Qt::LeftButton);
    EXPECT_EQ(view.ScrollPosition(), QPoint(80, 130));
    SendMouse(QEvent::MouseButtonRelease, QPoint(320, 170), Qt::NoButton);
    // Without a pressed button a move must not drag.
    SendMouse(QEvent::MouseMove, QPoint(0, 0), Qt::NoButton);
    EXPECT_EQ(view.ScrollPosition(), QPoint(80, 130));
}

struct WheelCase {
    double divisor;
    WheelRounding rounding;
    int delta;
    // The distance scrolled down, so a positive delta has a negative value here.
    int scrolled;
};

TEST_F(PageViewTest, WheelScrollsByTheDeltaOverTheDivisor)
{
    // -120 / 7 is -17.14 and rounds to 17 down; -60 / 7 is -8.57 and rounds to 9. With 30 and
    // truncation, -50 / 30 is -1.67 and gives 1.
    const WheelCase cases[] = {{7, WheelRounding::Round, -120, 17},
                               {7, WheelRounding::Round, -60, 9},
                               {30, WheelRounding::Truncate, -120, 4},
                               {30, WheelRounding::Truncate, -50, 1},
                               {7, WheelRounding::Round, 120, -17}};
    view.SetZoomPercent(200);
    for (const WheelCase& c : cases) {
        view.SetWheelDivisor(c.divisor, c.rounding);
        // Starting each case at 100 makes it independent of the one before and leaves room for the
        // upward case, which would be cut off at 0.
        view.ScrollTo(QPoint(0, 100));
        QWheelEvent event(QPointF(100, 100), view.viewport()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, c.delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
        EXPECT_EQ(view.ScrollPosition().y(), 100 + c.scrolled) << c.divisor << " " << c.delta;
    }
}

TEST_F(PageViewTest, ArrowKeysScroll)
{
    view.SetZoomPercent(200);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // The key goes to the view itself, not to its viewport as the mouse and wheel events do, since
    // the scroll area handles arrow keys in its own key handler.
    QApplication::sendEvent(&view, &down);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&view, &right);
    EXPECT_GT(view.ScrollPosition().y(), 0);
    EXPECT_GT(view.ScrollPosition().x(), 0);
}

} // namespace
} // namespace qor
