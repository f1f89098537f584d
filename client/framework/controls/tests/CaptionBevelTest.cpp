/*
 * Tests TZVCaptionBevel, a caption followed by a horizontal rule, by rendering it to an image and
 * counting pixels of given colours. The fixture gives the shadow and highlight roles of the
 * palette colours of their own, so a pixel's colour tells which line it belongs to. RuleLeft and
 * RuleTop supply the expected place, and the image shows whether the drawing agrees with them.
 */
#include "ZVCaptionBevel.h"

#include <QImage>
#include <gtest/gtest.h>

#include <optional>

namespace qor {
namespace {

const QColor kShadow(255, 0, 0);
const QColor kHighlight(0, 0, 255);

// A bevel whose shadow and highlight colours appear nowhere else.
class CaptionBevelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QPalette colours = bevel.palette();
        colours.setColor(QPalette::Dark, kShadow);
        colours.setColor(QPalette::Light, kHighlight);
        colours.setColor(QPalette::Window, Qt::white);
        colours.setColor(QPalette::WindowText, Qt::black);
        // palette() returned a copy, so the four colours take effect here, in one step.
        bevel.setPalette(colours);
        bevel.setAutoFillBackground(true);
        bevel.resize(155, 20);
    }

    QImage Render() { return bevel.grab().toImage(); }

    // The columns of row in that colour.
    static int CountInRow(const QImage& image, int row, const QColor& colour)
    {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, row) == colour ? 1 : 0;
        return count;
    }

    static int CountInImage(const QImage& image, const QColor& colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += CountInRow(image, y, colour);
        return count;
    }

    // A pixel size giving the font that text height; none when no size does.
    std::optional<int> PixelSizeForHeight(int height)
    {
        QFont font = bevel.font();
        // Text height does not grow evenly with pixel size, and a font may jump over the height
        // asked for. The first size that matches wins; callers must handle the empty result.
        for (int pixels = 6; pixels < 40; ++pixels) {
            font.setPixelSize(pixels);
            if (QFontMetrics(font).height() == height)
                return pixels;
        }
        return std::nullopt;
    }

    TZVCaptionBevel bevel;
};

TEST_F(CaptionBevelTest, StartsWithoutAutoSizeAt155PixelsWide)
{
    // A new control is needed here, since SetUp has already resized the fixture's bevel to 155.
    TZVCaptionBevel fresh(QStringLiteral("Select date"));
    EXPECT_EQ(fresh.width(), 155);
    EXPECT_EQ(fresh.text(), QStringLiteral("Select date"));
    EXPECT_TRUE(fresh.Themed());
}

TEST_F(CaptionBevelTest, TheRuleRunsFromFivePixelsAfterTheCaptionToTheLastColumn)
{
    bevel.setText(QStringLiteral("Select date"));
    // If the caption is 60 pixels wide, the rule starts at column 65 and runs to column 154, which
    // makes 155 - 65 = 90 shadow pixels.
    const int left = bevel.fontMetrics().horizontalAdvance(bevel.text()) + 5;
    ASSERT_EQ(bevel.RuleLeft(), left);

    const QImage image = Render();
    const int row = bevel.RuleTop();
    EXPECT_EQ(image.pixelColor(left, row), kShadow);
    EXPECT_EQ(image.pixelColor(154, row), kShadow);
    EXPECT_NE(image.pixelColor(left - 1, row), kShadow);
    EXPECT_EQ(CountInRow(image, row, kShadow), 155 - left);
    // The whole image holds as many shadow pixels as the one row, so no other row has any.
    EXPECT_EQ(CountInImage(image, kShadow), 155 - left); // one line only
}

TEST_F(CaptionBevelTest, AnEmptyCaptionDrawsTheRuleFromColumnFive)
{
    const QImage image = Render();
    EXPECT_EQ(bevel.RuleLeft(), 5);
    EXPECT_EQ(image.pixelColor(5, bevel.RuleTop()), kShadow);
    EXPECT_NE(image.pixelColor(4, bevel.RuleTop()), kShadow);
}

TEST_F(CaptionBevelTest, ACaptionWiderThanTheControlDrawsNoRule)
{
    bevel.setText(QStringLiteral("A caption much wider than the control"));
    // The rule would have to start beyond column 39, the last one, so nothing is left to draw.
    bevel.resize(40, 20);
    EXPECT_EQ(CountInImage(Render(), kShadow), 0);
}

TEST_F(CaptionBevelTest, WithoutThemesAHighlightLineBelowGivesTheEtchedLook)
{
    bevel.setText(QStringLiteral("Select date"));
    // The themed state, which is the default, draws no highlight; this count is taken before the
    // switch so that the later one is known to come from it.
    EXPECT_EQ(CountInImage(Render(), kHighlight), 0);

    bevel.SetThemed(false);
    const QImage image = Render();
    const int row = bevel.RuleTop();
    EXPECT_EQ(CountInRow(image, row, kShadow), 155 - bevel.RuleLeft());
    EXPECT_EQ(CountInRow(image, row + 1, kHighlight), 155 - bevel.RuleLeft());
    EXPECT_EQ(CountInImage(image, kHighlight), 155 - bevel.RuleLeft());
}

struct RuleRow {
    int textHeight;
    int row;
};

class CaptionBevelRuleRowTest : public CaptionBevelTest, public ::testing::WithParamInterface<RuleRow> {};

// Half the text height, halves to the even neighbour, plus 2.
TEST_P(CaptionBevelRuleRowTest, TheRuleFollowsTheFont)
{
    const std::optional<int> pixels = PixelSizeForHeight(GetParam().textHeight);
    // Which text heights can be had depends on the fonts of the machine, so a missing one skips
    // the case and does not fail it.
    if (!pixels)
        GTEST_SKIP() << "no installed font has text height " << GetParam().textHeight;
    QFont font = bevel.font();
    font.setPixelSize(*pixels);
    bevel.setFont(font);
    bevel.setText(QStringLiteral("Group"));
    bevel.resize(155, 40);

    EXPECT_EQ(bevel.RuleTop(), GetParam().row);
    EXPECT_EQ(CountInRow(Render(), GetParam().row, kShadow), 155 - bevel.RuleLeft());
}

// Height 13 gives 6.5, rounded to 6, plus 2 is 8; height 15 gives 7.5, rounded to 8, plus 2 is 10.
// Height 16 gives 8 and so row 10 as well. Rounding halves up would put height 13 on row 9, and
// cutting them off would put height 15 there.
INSTANTIATE_TEST_SUITE_P(TextHeights, CaptionBevelRuleRowTest,
                         ::testing::Values(RuleRow{13, 8}, RuleRow{14, 9}, RuleRow{15, 10}, RuleRow{16, 10}),
                         [](const auto& info) { return "Height" + std::to_string(info.param.textHeight); });

} // namespace
} // namespace qor
