/*
 * Drives a TKeywordRuler through its setters and through simulated mouse events, and checks where
 * the margins, the tab marks and the draggable marker end up. The fixture places the left margin
 * at 5, the marker at 150 and the right margin at 300; the expected numbers in the tests build on
 * these positions.
 */
#include "KeywordRuler.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

class KeywordRulerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ruler.resize(410, 10);
        ruler.SetLeftMarginPos(5);
        ruler.SetRightMarginPos(300);
        ruler.SetKeywordTextStartPos(150);
        ruler.show();
    }
    void Move(int x) { QTest::mouseMove(&ruler, QPoint(x, 5)); }

    TKeywordRuler ruler;
};

TEST_F(KeywordRulerTest, MarginsAndMarkerKeepTheirDistances)
{
    // The requested 10 becomes 45, which is 40 right of the left margin at 5.
    ruler.SetRightMarginPos(10);
    EXPECT_EQ(ruler.RightMarginPos(), 45);
    ruler.SetKeywordTextStartPos(20);
    EXPECT_EQ(ruler.KeywordTextStartPos(), 55);
}

TEST_F(KeywordRulerTest, TabMarksNextToTheMarkerOrBeyondTheMarginAreNotDrawn)
{
    // Marks are relative to the left margin 5: x = 60, 153, 156, 290, 310, 200.
    ruler.SetTabMarks({55, 148, 151, 285, 305, 195});
    // 153 is dropped for being 3 away from the marker at 150, while 156 stays. 200 lies between
    // marker and margin but follows 310 in the list, and is not drawn either.
    EXPECT_EQ(ruler.VisibleTabMarks(), (QList<int>{60, 156, 290}));
    ruler.SetTabMarkCount(2);
    // Indexes count from zero, so this turns 148 into 100, drawn at 5 + 100 = 105.
    ruler.SetTabMark(1, 100);
    ruler.SetTabMark(5, 1); // no such mark
    EXPECT_EQ(ruler.VisibleTabMarks(), (QList<int>{60, 105}));
}

TEST_F(KeywordRulerTest, TheMarkerIsHiddenRightOfTheMargin)
{
    EXPECT_TRUE(ruler.MarkerVisible());
    // The marker may stand one pixel past the margin at 300 and still show: 301 is visible, 302 is
    // not.
    ruler.SetKeywordTextStartPos(302);
    EXPECT_FALSE(ruler.MarkerVisible());
    ruler.SetKeywordTextStartPos(301);
    EXPECT_TRUE(ruler.MarkerVisible());
}

TEST_F(KeywordRulerTest, DraggingTheMarkerBeyondTheMarginDropsItThere)
{
    QSignalSpy moved(&ruler, &TKeywordRuler::KeywordTextStartPosMoved);
    Move(100);
    EXPECT_NE(ruler.cursor().shape(), Qt::SplitHCursor);
    QTest::mousePress(&ruler, Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_FALSE(ruler.Dragging()); // not over the marker
    QTest::mouseRelease(&ruler, Qt::LeftButton, {}, QPoint(100, 5));
    // One pixel beside the marker at 150 still counts as over it.
    Move(151);
    EXPECT_EQ(ruler.cursor().shape(), Qt::SplitHCursor);
    QTest::mousePress(&ruler, Qt::LeftButton, {}, QPoint(151, 5));
    ASSERT_TRUE(ruler.Dragging());
    Move(390);
    QTest::mouseRelease(&ruler, Qt::LeftButton, {}, QPoint(390, 5));
    EXPECT_FALSE(ruler.Dragging());
    EXPECT_EQ(ruler.KeywordTextStartPos(), 300);
    // The press at 100 started no drag and so adds no signal; the whole drag reports its move
    // once.
    EXPECT_EQ(moved.count(), 1);
}

} // namespace
} // namespace qor::test
