/*
 * Checks several small panels and dialogs that share no state: a panel with a drop shadow, a
 * scroll box, rounded panel corners, a memo, an OK/Cancel dialog and a message box. Drawing is
 * judged by single pixels of a grabbed image or by points in the widget's mask. The message box
 * tests script the answer first, then compare the returned value and the recorded call.
 */
#include "OKBottomDlg.h"
#include "PanelCorners.h"
#include "ZVMemo.h"
#include "ZVMsgBox.h"
#include "ZVScrollBox.h"
#include "ZVShadowPanel.h"

#include "ScriptedDialogs.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The shadow takes its width off the face on two sides: 100 x 60 less 5 leaves 95 x 55. Column 97
// and row 57 therefore lie in the shadow, and (50, 30) on the face.
TEST(ShadowPanel, DrawsFiveShadowPixelsRightAndBelowTheFace)
{
    TZVShadowPanel panel;
    panel.resize(100, 60);
    panel.SetColor(Qt::white);
    panel.SetShadowColor(Qt::black);
    ASSERT_EQ(panel.ShadowWidth(), 5);
    EXPECT_EQ(panel.FaceRect(), QRect(0, 0, 95, 55));
    EXPECT_EQ(panel.contentsRect(), QRect(0, 0, 95, 55));

    const QImage image = panel.grab().toImage();
    EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(97, 30), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50, 57), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(97, 2), QColor(Qt::black)); // the shadow starts lower down
}

TEST(ShadowPanel, WithoutShadowTheFaceFillsThePanel)
{
    TZVShadowPanel panel;
    panel.resize(100, 60);
    panel.SetColor(Qt::white);
    panel.SetShadowColor(Qt::black);
    panel.SetShadow(false);
    EXPECT_EQ(panel.FaceRect(), panel.rect());
    EXPECT_EQ(panel.grab().toImage().pixelColor(97, 57), QColor(Qt::white));

    panel.SetShadow(true);
    // A negative width is raised to 0, so the face can't grow beyond the panel.
    panel.SetShadowWidth(-3);
    EXPECT_EQ(panel.ShadowWidth(), 0);
}

TEST(ShadowPanel, LeftAndTopMoveThePanelWithItsShadow)
{
    QWidget parent;
    TZVShadowPanel panel(&parent);
    panel.setGeometry(8, 8, 100, 60);
    // Setting the left or top edge moves the panel and keeps its size of 100 x 60; the opposite
    // edges move along.
    panel.SetLeft(20);
    panel.SetTop(30);
    EXPECT_EQ(panel.geometry(), QRect(20, 30, 100, 60));
}

TEST(ScrollBox, PositionChangesAreReportedOnce)
{
    TZVScrollBox box;
    auto* content = new QWidget;
    // The content is far larger than the box, so the positions 120 and 40 lie inside the scroll
    // range and aren't clamped.
    content->resize(1000, 1000);
    box.setWidget(content);
    box.resize(200, 200);
    box.show();
    QSignalSpy horz(&box, &TZVScrollBox::HorzScroll);
    QSignalSpy vert(&box, &TZVScrollBox::VertScroll);

    box.SetHorzPosition(120);
    // Setting the position it already has must not send a second signal.
    box.SetHorzPosition(120);
    box.SetVertPosition(40);

    EXPECT_EQ(box.HorzPosition(), 120);
    ASSERT_EQ(horz.count(), 1);
    EXPECT_EQ(horz.at(0).at(0).toInt(), 120);
    EXPECT_EQ(vert.count(), 1);

    box.SetHorzPosition(100000); // clamped to the range
    EXPECT_EQ(box.HorzPosition(), box.horizontalScrollBar()->maximum());
}

struct CornerCase {
    const char* name;
    PanelCorners corners;
    bool topLeftCut;
    bool bottomRightCut;
};

class PanelCornersTest : public ::testing::TestWithParam<CornerCase> {};

// In a panel of 120 x 40 the outermost pixels are (0, 0) and (119, 39); a rounded corner leaves
// its pixel out of the mask. The point one radius in from the left, just below the top edge, is
// past the curve and has to stay visible in every case.
TEST_P(PanelCornersTest, ChosenCornersAreRounded)
{
    QWidget panel;
    panel.resize(120, 40);
    DrawPanelCorners(&panel, Qt::yellow, true, GetParam().corners, true);

    const QRegion mask = panel.mask();
    EXPECT_TRUE(mask.contains(QPoint(60, 20)));
    EXPECT_EQ(!mask.contains(QPoint(0, 0)), GetParam().topLeftCut);
    EXPECT_EQ(!mask.contains(QPoint(119, 39)), GetParam().bottomRightCut);
    EXPECT_TRUE(mask.contains(QPoint(kPanelCornerRadius, 1)));
    EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(Qt::yellow));
}

INSTANTIATE_TEST_SUITE_P(Corners, PanelCornersTest,
                         ::testing::Values(CornerCase{"All", kAllPanelCorners, true, true},
                                           CornerCase{"TopLeftOnly", PanelCorner::TopLeft, true, false},
                                           CornerCase{"BottomRightOnly", PanelCorner::BottomRight, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelCorners, FollowTheSizeAndGoWhenNotVisible)
{
    QWidget panel;
    panel.resize(120, 40);
    panel.show();
    DrawPanelCorners(&panel, Qt::yellow, false, kAllPanelCorners, true);
    // A repeated call must reuse the helper object named PanelCorners; a second one would also
    // react to each resize.
    DrawPanelCorners(&panel, Qt::yellow, false, kAllPanelCorners, true);
    EXPECT_EQ(panel.findChildren<QObject*>(QStringLiteral("PanelCorners")).size(), 1);

    // No new call is made after the resize, so the mask has to follow by itself: (150, 30) lies
    // outside the old width of 120, and (199, 59) is the new bottom right corner.
    panel.resize(200, 60);
    EXPECT_TRUE(panel.mask().contains(QPoint(150, 30)));
    EXPECT_FALSE(panel.mask().contains(QPoint(199, 59)));

    // The last argument switches the corners off, which removes both the mask and the helper
    // object.
    DrawPanelCorners(&panel, Qt::yellow, false, kAllPanelCorners, false);
    EXPECT_TRUE(panel.mask().isEmpty());
    EXPECT_TRUE(panel.findChildren<QObject*>(QStringLiteral("PanelCorners")).isEmpty());
}

TEST(Memo, LinesAndTabMovesTheFocusOn)
{
    TZVMemo memo;
    EXPECT_TRUE(memo.Lines().isEmpty());
    memo.SetLines({QStringLiteral("one"), QStringLiteral("two")});
    EXPECT_EQ(memo.Text(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(memo.Lines(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    // Tab has to leave the memo, not insert a tab character.
    EXPECT_TRUE(memo.tabChangesFocus());
}

TEST(OKBottomDlg, OkAcceptsAndCancelRejects)
{
    TOKBottomDlg dialog;
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OKBtn"));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(ok->isDefault());

    dialog.show();
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The same dialog is shown again, so Rejected has to replace the Accepted of the first round.
    dialog.show();
    cancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

struct MsgBoxCase {
    ModalResult answer;
    bool expected;
};

class MsgBoxTest : public ::testing::TestWithParam<MsgBoxCase> {};

TEST_P(MsgBoxTest, AsksOpenCasebookWithOkAndCancel)
{
    test::ScriptedDialogs dialogs;
    // The answer is set before Execute, which returns only once the question has been answered:
    // true for mrOk, false for mrCancel.
    dialogs.AnswerMessage(GetParam().answer);
    const QString message = QStringLiteral("This Casebook is already open!\nSwitch?");

    EXPECT_EQ(TZVMsgBox::Execute(message), GetParam().expected);

    ASSERT_EQ(dialogs.Calls().size(), 1u);
    const test::DialogCall& call = dialogs.Calls().front();
    EXPECT_EQ(call.caption, QStringLiteral("Open casebook"));
    EXPECT_EQ(call.text, message);
    EXPECT_EQ(call.buttons, mbOKCancel);
}

INSTANTIATE_TEST_SUITE_P(Answers, MsgBoxTest, ::testing::Values(MsgBoxCase{mrOk, true}, MsgBoxCase{mrCancel, false}));

} // namespace
} // namespace qor
