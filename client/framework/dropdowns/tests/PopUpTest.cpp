/*
 * Checks TZVfrmPopUp: where ShowAt puts it, how it closes, which result it keeps, and how it
 * treats its content. ShowAt starts a round without a result; HidePopUp, CloseWithResult, Escape
 * or a loss of focus ends it, and OnPopHide reports the end. Focus changes are simulated with
 * events sent by hand and with the application's focusChanged signal.
 */
#include "ZVfrmPopUp.h"

#include "DropDownTestContent.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

// A window holding the anchor, and a pop-up of 120 x 80 with a thin border.
class PopUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setGeometry(100, 100, 300, 200);
        anchor = new QLineEdit(&window);
        anchor->setGeometry(20, 30, 100, 24);
        window.show();
        popUp = new TZVfrmPopUp(anchor, 1);
        // Differs from the default of 100 x 100, so a size that was reset by mistake would show.
        popUp->resize(120, 80);
    }

    // The area of the real screen varies from machine to machine, so positions at its edges are
    // computed from it.
    QRect WorkArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Delivers the event directly, and its effect is complete when the call returns.
    void SendFocusOut(QWidget* widget, Qt::FocusReason reason)
    {
        QFocusEvent focusOut(QEvent::FocusOut, reason);
        QApplication::sendEvent(widget, &focusOut);
    }

    QWidget window;
    QLineEdit* anchor = nullptr;
    TZVfrmPopUp* popUp = nullptr;
};

// Points are functions of the work area because the screen is known only when the test runs, not
// when the cases are listed.
struct EdgeCase {
    const char* name;
    std::function<QPoint(const QRect& area)> point;
    std::function<QPoint(const QRect& area)> expectedTopLeft; // for a 120 x 80 pop-up, offset 20
};

class PopUpEdgeTest : public PopUpTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(PopUpEdgeTest, ShowAtKeepsThePopUpInsideTheScreensWorkArea)
{
    const EdgeCase& c = GetParam();
    // Makes ShowAt take the point as screen coordinates; by default it is relative to the anchor.
    popUp->SetParentClientToscreen(false);
    popUp->ShowAt(c.point(WorkArea()), 20);
    ASSERT_TRUE(popUp->isVisible());
    EXPECT_EQ(popUp->geometry().topLeft(), c.expectedTopLeft(WorkArea()));
    EXPECT_EQ(popUp->size(), QSize(120, 80));
    EXPECT_TRUE(WorkArea().contains(popUp->geometry()));
}

// QRect's right() is the last pixel inside, hence right() + 1 - 120 for a pop-up flush with the
// edge. In the bottom cases the pop-up does not fit below, so its top is the point's y less the
// height of 80, without the offset.
INSTANTIATE_TEST_SUITE_P(
    Edges, PopUpEdgeTest,
    ::testing::Values(EdgeCase{"Inside", [](const QRect& a) { return a.topLeft() + QPoint(50, 50); },
                               [](const QRect& a) { return a.topLeft() + QPoint(50, 70); }},
                      EdgeCase{"Left", [](const QRect& a) { return QPoint(a.left() - 40, a.top() + 50); },
                               [](const QRect& a) { return QPoint(a.left(), a.top() + 70); }},
                      EdgeCase{"Right", [](const QRect& a) { return QPoint(a.right() - 10, a.top() + 50); },
                               [](const QRect& a) { return QPoint(a.right() + 1 - 120, a.top() + 70); }},
                      EdgeCase{"Top", [](const QRect& a) { return QPoint(a.left() + 50, a.top() - 60); },
                               [](const QRect& a) { return QPoint(a.left() + 50, a.top()); }},
                      EdgeCase{"BottomGoesAboveThePoint", [](const QRect& a) { return QPoint(a.left() + 50, a.bottom() - 30); },
                               [](const QRect& a) { return QPoint(a.left() + 50, a.bottom() - 30 - 80); }},
                      EdgeCase{"BottomRight", [](const QRect& a) { return a.bottomRight() - QPoint(5, 5); },
                               [](const QRect& a) { return QPoint(a.right() + 1 - 120, a.bottom() - 5 - 80); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopUpTest, ShowAtTakesTheAnchorsClientCoordinates)
{
    popUp->ShowAt(QPoint(10, 0), anchor->height());
    // The point (10, 0) and the offset of 24, the anchor's height, give (10, 24) in the anchor,
    // which is then mapped to the screen.
    EXPECT_EQ(popUp->geometry().topLeft(), anchor->mapToGlobal(QPoint(10, anchor->height())));
}

TEST_F(PopUpTest, HidePopUpFiresOnPopHideOnce)
{
    QSignalSpy hidden(popUp, &TZVfrmPopUp::OnPopHide);
    popUp->ShowAt(QPoint(0, 0), 0);
    popUp->HidePopUp();
    EXPECT_FALSE(popUp->isVisible());
    EXPECT_EQ(popUp->ModalResult(), kPopUpNoResult);
    // Hiding a pop-up that is already hidden does nothing, so the owner hears of each closing
    // once.
    popUp->HidePopUp();
    EXPECT_EQ(hidden.count(), 1);
}

TEST_F(PopUpTest, CloseWithResultKeepsTheResultUntilShownAgain)
{
    QSignalSpy hidden(popUp, &TZVfrmPopUp::OnPopHide);
    popUp->ShowAt(QPoint(0, 0), 0);
    popUp->CloseWithResult(kPopUpResultOk);
    EXPECT_FALSE(popUp->isVisible());
    // The result outlives the closing so that the owner can read it afterwards; the next ShowAt
    // resets it, so an old OK cannot be mistaken for a new one.
    EXPECT_EQ(popUp->ModalResult(), kPopUpResultOk);
    EXPECT_EQ(hidden.count(), 1);

    popUp->ShowAt(QPoint(0, 0), 0);
    EXPECT_EQ(popUp->ModalResult(), kPopUpNoResult);
}

TEST_F(PopUpTest, EscapeClosesWithCancel)
{
    auto* content = new QLineEdit;
    popUp->SetContent(content);
    popUp->ShowAt(QPoint(0, 0), 0);
    // The key is sent to the content, which normally has the focus, and has to reach the pop-up
    // from there.
    QTest::keyClick(content, Qt::Key_Escape);
    EXPECT_FALSE(popUp->isVisible());
    EXPECT_EQ(popUp->ModalResult(), kPopUpResultCancel);
}

// One reason for losing the focus, and whether the pop-up is still visible afterwards.
struct FocusCase {
    const char* name;
    bool autoDeactivate;
    Qt::FocusReason reason;
    bool staysVisible;
};

class PopUpFocusTest : public PopUpTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(PopUpFocusTest, FocusLossHidesOnlyWithAutoDeactivate)
{
    const FocusCase& c = GetParam();
    QSignalSpy hidden(popUp, &TZVfrmPopUp::OnPopHide);
    popUp->SetAutoDeactivate(c.autoDeactivate);
    popUp->ShowAt(QPoint(0, 0), 0);
    SendFocusOut(popUp, c.reason);
    EXPECT_EQ(popUp->isVisible(), c.staysVisible);
    // Staying visible also means that no OnPopHide is sent.
    EXPECT_EQ(hidden.count(), c.staysVisible ? 0 : 1);
}

// A menu opening over the pop-up is the one reason here that leaves it open while AutoDeactivate
// is on. With AutoDeactivate off, even another window taking over does not close it.
INSTANTIATE_TEST_SUITE_P(Reasons, PopUpFocusTest,
                         ::testing::Values(FocusCase{"OtherWindow", true, Qt::ActiveWindowFocusReason, false},
                                           FocusCase{"Tab", true, Qt::TabFocusReason, false},
                                           FocusCase{"OpeningAMenu", true, Qt::PopupFocusReason, true},
                                           FocusCase{"AutoDeactivateOff", false, Qt::ActiveWindowFocusReason, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopUpTest, DeactivationHidesWithAutoDeactivate)
{
    // AutoDeactivate is on by default, so this test does not set it.
    popUp->ShowAt(QPoint(0, 0), 0);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(popUp, &deactivate);
    EXPECT_FALSE(popUp->isVisible());
}

TEST_F(PopUpTest, FocusMovingFromTheContentToAnotherWidgetHides)
{
    auto* content = new QLineEdit;
    popUp->SetContent(content);
    popUp->ShowAt(QPoint(0, 0), 0);
    ASSERT_TRUE(popUp->isVisible());
    // The pop-up itself gets no focus event when its content loses the focus, so it has to follow
    // the application's signal. The anchor counts as outside.
    emit qApp->focusChanged(content, anchor);
    EXPECT_FALSE(popUp->isVisible());
}

TEST_F(PopUpTest, FocusMovingInsideThePopUpKeepsIt)
{
    auto* content = new QWidget;
    auto* first = new QLineEdit(content);
    auto* second = new QLineEdit(content);
    popUp->SetContent(content);
    popUp->ShowAt(QPoint(0, 0), 0);
    emit qApp->focusChanged(first, second);
    // Focus arriving from outside must not hide it either; only a move from inside to outside
    // does.
    emit qApp->focusChanged(anchor, first);
    EXPECT_TRUE(popUp->isVisible());
}

TEST_F(PopUpTest, AutoSizeTakesTheContentsSize)
{
    popUp->SetContent(new test::HintedContent(QSize(150, 90)));
    popUp->ShowAt(QPoint(0, 0), 0);
    // The hint of 150 x 90 has no effect until AutoSize is on.
    EXPECT_EQ(popUp->size(), QSize(120, 80));
    popUp->HidePopUp();

    popUp->SetAutoSize(true);
    popUp->ShowAt(QPoint(0, 0), 0);
    const int border = popUp->frameWidth();
    EXPECT_EQ(border, 1);
    // With a border of 1 on each side the outer size is 152 x 92, which leaves the content exactly
    // what it asked for.
    EXPECT_EQ(popUp->size(), QSize(150 + 2 * border, 90 + 2 * border));
}

TEST_F(PopUpTest, NewPopUpIsHundredByHundredAndBorderFollowsTheStyle)
{
    // Lives on the stack, so it is destroyed before the fixture's window and anchor are.
    TZVfrmPopUp plain(anchor, 0);
    EXPECT_EQ(plain.size(), QSize(100, 100));
    EXPECT_EQ(plain.frameWidth(), 0);
    EXPECT_TRUE(plain.AutoDeactivate());
    EXPECT_TRUE(plain.ParentClientToscreen());
    EXPECT_EQ(plain.Anchor(), anchor);
    EXPECT_TRUE(plain.windowFlags() & Qt::Popup);
}

TEST_F(PopUpTest, ReplacedContentIsHidden)
{
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    popUp->SetContent(first);
    popUp->SetContent(second);
    popUp->ShowAt(QPoint(0, 0), 0);
    EXPECT_EQ(popUp->Content(), second);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    // Replaced content is hidden but stays a child of the pop-up, so it is not deleted by the
    // change and is destroyed with the pop-up at the latest if it remains there.
    EXPECT_EQ(first->parentWidget(), popUp);
}

} // namespace
} // namespace qor
