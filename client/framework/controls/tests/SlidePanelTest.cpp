/*
 * Checks a side panel that is either fixed open or folds to a narrow strip and slides out on
 * demand. State changes, button clicks and mouse events drive it; the tests then look at its
 * width, the visibility of its client, its signals and the icon or colour shown. Sliding by mouse
 * waits for a timer, so the fixture uses manual timers that move only when a test advances them.
 * Enter and leave events are sent straight to the panel.
 */
#include "ZVSlidePanel.h"

#include "CutTexts.h"
#include "ManualTimers.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qor {
namespace {

// An icon of one plain colour, so that a single pixel tells which image a button shows.
QIcon Swatch(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

class SlidePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel = new TZVSlidePanel(&frame);
        panel->setObjectName(QStringLiteral("ZVSlidePanel"));
        panel->SetPanelWidth(180);
        // The indexes set below point into this list: red is the pin of a fixed panel, green the
        // pin of a sliding one, blue the left arrow and yellow the right arrow.
        panel->SetImageList({Swatch(Qt::red), Swatch(Qt::green), Swatch(Qt::blue), Swatch(Qt::yellow)});
        panel->SetFixedIndex(0);
        panel->SetSlideIndex(1);
        panel->SetArrowLeft(2);
        panel->SetArrowRight(3);
        frame.resize(400, 300);
        frame.show();
    }

    QToolButton* Button(const char* name) { return panel->findChild<QToolButton*>(QLatin1String(name)); }
    QColor IconColor(QToolButton* button) { return button->icon().pixmap(16, 16).toImage().pixelColor(8, 8); }
    void Enter()
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(panel, &enter);
    }
    void Leave()
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(panel, &leave);
    }

    // Declared before the frame, so the manual timers are in place before the panel is built and
    // stay until it is destroyed.
    test::ManualTimers timers;
    QWidget frame;
    TZVSlidePanel* panel = nullptr;
};

// The arrow of a folded panel is where the pin was, not lost down the strip; open, the client
// takes the whole height below the pin.
TEST_F(SlidePanelTest, TheArrowOfAFoldedPanelSitsAtTheTopWhereThePinWas)
{
    panel->resize(panel->width(), 300);
    QApplication::sendPostedEvents();
    // Remembered while the panel is still open, because the pin's place is what the arrow has to
    // take over after folding.
    const int pinTop = Button("btnPin")->y();
    panel->SetPanelState(TPanelState::spSlide);
    QApplication::sendPostedEvents();
    EXPECT_EQ(Button("btnArrow")->y(), pinTop);

    panel->SlideOutNow();
    QApplication::sendPostedEvents();
    const QWidget* client = panel->Client();
    // QRect::bottom() is the last row inside the rectangle, hence the 1: at a height of 300 the
    // client ends at row 299 less the frame margin.
    EXPECT_EQ(client->geometry().bottom(), panel->height() - 1 - TZVCustomSlidePanel::kFrameMargin);
}

TEST_F(SlidePanelTest, StartsFixedAndOpenWithTheFixedImage)
{
    EXPECT_EQ(panel->PanelState(), TPanelState::spFixed);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->width(), 180);
    EXPECT_TRUE(panel->Client()->isVisible());
    EXPECT_EQ(IconColor(Button("btnPin")), QColor(Qt::red));
    EXPECT_FALSE(Button("btnArrow")->isVisible());
}

TEST_F(SlidePanelTest, SlidingStateFoldsToAStripWithTheArrow)
{
    QSignalSpy slideIn(panel, &TZVCustomSlidePanel::SlideIn);
    panel->SetPanelState(TPanelState::spSlide);

    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(panel->width(), TZVCustomSlidePanel::kStripWidth);
    EXPECT_FALSE(panel->Client()->isVisible());
    EXPECT_TRUE(Button("btnArrow")->isVisible());
    EXPECT_EQ(IconColor(Button("btnArrow")), QColor(Qt::blue));
    EXPECT_EQ(slideIn.count(), 1);

    // On the left side the panel opens the other way, so the arrow changes from the left image to
    // the right one.
    panel->SetLeftSide(true);
    EXPECT_EQ(IconColor(Button("btnArrow")), QColor(Qt::yellow));
}

TEST_F(SlidePanelTest, PinButtonSwitchesTheStateThenReportsTheClick)
{
    std::vector<TPanelState> statesSeenByClick;
    // Records the state at the moment of the signal, which shows that the switch is already done
    // when a receiver hears of the click.
    QObject::connect(panel, &TZVCustomSlidePanel::ButtonClick, panel, [&] { statesSeenByClick.push_back(panel->PanelState()); });

    QTest::mouseClick(Button("btnPin"), Qt::LeftButton);
    // The first click folded the panel, so it is slid out to check its pin image and click the pin
    // a second time.
    panel->SlideOutNow();
    EXPECT_EQ(IconColor(Button("btnPin")), QColor(Qt::green));
    QTest::mouseClick(Button("btnPin"), Qt::LeftButton);

    EXPECT_EQ(statesSeenByClick, (std::vector{TPanelState::spSlide, TPanelState::spFixed}));
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->width(), 180);
}

TEST_F(SlidePanelTest, ArrowOpensAndLeavingFoldsAfterTheSlideInterval)
{
    panel->SetPanelState(TPanelState::spSlide);
    // The spies are created after the panel has folded, so that first fold isn't counted and the
    // single SlideIn at the end comes from the mouse leaving.
    QSignalSpy slideOut(panel, &TZVCustomSlidePanel::SlideOut);
    QSignalSpy slideIn(panel, &TZVCustomSlidePanel::SlideIn);

    QTest::mouseClick(Button("btnArrow"), Qt::LeftButton);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->width(), 180);
    EXPECT_EQ(slideOut.count(), 1);

    Leave();
    // One millisecond short of the interval the panel is still open; the next one folds it.
    timers.Advance(TZVCustomSlidePanel::kDefaultSlideInterval - 1);
    EXPECT_TRUE(panel->IsOpen());
    timers.Advance(1);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(slideIn.count(), 1);
}

TEST_F(SlidePanelTest, RestingOnTheStripOpensComingBackKeepsItOpen)
{
    panel->SetPanelState(TPanelState::spSlide);
    Enter();
    timers.Advance(TZVCustomSlidePanel::kDefaultSlideInterval);
    ASSERT_TRUE(panel->IsOpen());

    Leave();
    timers.Advance(200);
    // Coming back has to cancel the fold that Leave started. Two full intervals then pass, so a
    // timer left running would have closed the panel.
    Enter();
    timers.Advance(TZVCustomSlidePanel::kDefaultSlideInterval * 2);
    EXPECT_TRUE(panel->IsOpen());
}

TEST_F(SlidePanelTest, FixedPanelIgnoresTheMouse)
{
    QSignalSpy slideIn(panel, &TZVCustomSlidePanel::SlideIn);
    Leave();
    timers.Advance(TZVCustomSlidePanel::kDefaultSlideInterval * 2);
    // Even a direct request to fold is ignored while the panel is fixed, and no timer may be left
    // waiting.
    panel->SlideInNow();
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(slideIn.count(), 0);
    EXPECT_EQ(timers.ActiveCount(), 0);
}

// A group title wider than the panel's width shows cut until the panel fits its content.
TEST_F(SlidePanelTest, FittingTheContentShowsAWideGroupTitleWhole)
{
    auto* group = new QGroupBox(QStringLiteral("Claims confirmed by the care provider this month"), panel->Client());
    (new QVBoxLayout(group))->addWidget(new QLabel(QStringLiteral("Ack")));
    (new QVBoxLayout(panel->Client()))->addWidget(group);
    panel->resize(panel->width(), 300);
    EXPECT_EQ(test::CutTexts(frame, *panel->Client()), "Claims confirmed by the care provider this month");

    // Before this call only the group title was reported as cut. The panel has to grow past its
    // default width until nothing is.
    panel->FitWidthToContent();
    EXPECT_GT(panel->PanelWidth(), TZVCustomSlidePanel::kDefaultPanelWidth);
    EXPECT_EQ(test::CutTexts(frame, *panel->Client()), "");
}

// Both directions are compared with literal texts and not with each other, so a spelling changed
// on both sides at once is noticed too.
TEST(PanelStateText, RoundTripsAndDefaultsToFixed)
{
    EXPECT_EQ(PanelStateToStr(TPanelState::spSlide), QStringLiteral("spSlide"));
    EXPECT_EQ(PanelStateToStr(TPanelState::spFixed), QStringLiteral("spFixed"));
    EXPECT_EQ(StrToPanelState(QStringLiteral("spSlide")), TPanelState::spSlide);
    EXPECT_EQ(StrToPanelState(QStringLiteral("spFixed")), TPanelState::spFixed);
    EXPECT_EQ(StrToPanelState(QString()), TPanelState::spFixed);
}

TEST_F(SlidePanelTest, APanelSizedByItsSplitterIsResizableWhileOpenAndTheStripWhenFolded)
{
    QSplitter splitter;
    auto* sized = new TZVSlidePanel(&splitter);
    sized->SetWidthFromParent(true);
    splitter.addWidget(sized);
    splitter.addWidget(new QWidget(&splitter));
    splitter.resize(600, 300);
    splitter.show();

    // The splitter shares what its handle leaves in proportion to the sizes asked for.
    splitter.setSizes({300, 300});
    EXPECT_EQ(sized->width(), splitter.sizes().value(0));
    EXPECT_GT(sized->width(), 250);
    sized->SetPanelState(TPanelState::spSlide);
    EXPECT_EQ(sized->width(), TZVCustomSlidePanel::kStripWidth);
    // Folding must not leave the panel held at the strip's width: once open, it takes the
    // splitter's sizes again. The bounds of 140 and 160 around the requested 150 leave room for
    // the handle's share.
    sized->SlideOutNow();
    splitter.setSizes({150, 450});
    EXPECT_EQ(sized->width(), splitter.sizes().value(0));
    EXPECT_LT(sized->width(), 160);
    EXPECT_GT(sized->width(), 140);
}

// The background tells folded, open and under the mouse apart; the buttons keep their colour.
TEST_F(SlidePanelTest, TheBackgroundFollowsTheFoldTheOpeningAndTheMouse)
{
    panel->setAutoFillBackground(true);
    panel->SetPanelState(TPanelState::spSlide);
    Enter();
    EXPECT_TRUE(panel->autoFillBackground()) << "without colours the panel's own fill stays";
    Leave();
    panel->SetPanelState(TPanelState::spFixed);
    // In this order the colours are for the folded panel, the open panel, the panel under the
    // mouse, and the buttons.
    panel->SetColors({Qt::darkBlue, Qt::blue, Qt::cyan, Qt::darkGreen});
    const auto back = [this] { return panel->palette().color(QPalette::Window); };
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(back(), QColor(Qt::blue)) << "open and fixed";
    panel->SetPanelState(TPanelState::spSlide);
    EXPECT_EQ(back(), QColor(Qt::darkBlue)) << "folded";
    Enter();
    EXPECT_EQ(back(), QColor(Qt::cyan));
    Leave();
    EXPECT_EQ(back(), QColor(Qt::darkBlue));
    // click() presses the button without any mouse event, so the panel opens while the mouse
    // counts as away and shows the open colour, not the one for the mouse.
    Button("btnArrow")->click();
    EXPECT_EQ(back(), QColor(Qt::blue)) << "slid out, the mouse away";
    for (const char* name : {"btnPin", "btnArrow"})
        EXPECT_EQ(Button(name)->palette().color(QPalette::Button), QColor(Qt::darkGreen)) << name;

    // Taking the colours away also turns the fill off, although this test had switched it on
    // itself at the start.
    panel->SetColors({});
    EXPECT_FALSE(panel->autoFillBackground()) << "no colours: the style's own";
}

} // namespace
} // namespace qor
