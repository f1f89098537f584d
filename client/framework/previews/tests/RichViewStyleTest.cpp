#include "RichViewStyle.h"
#include "ZVFramesetColor.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(RichViewStyleTest, TextStylesHaveTheirFixedNumbersAndNames)
{
    const TdmRichViewStyle style;
    const RichStyleSheet& sheet = style.RVStyle();
    const struct {
        int number;
        const char* name;
    } cases[] = {
        {0, "CBM_Titel"},
        {1, "KeyWord_Level1"},
        {2, "KeyWord_Level2"},
        {3, "KeyWord_Level3"},
        {4, "KeyWord_Level4"},
        {5, "KeyWord_Value"},
        {6, "KeyWord_Text"},
        {7, "KeyWord_EmhasizedText"},
        {8, "KeyWord_HyperLinkText"},
        {9, "KeyWord_BsuBscripts"},
        {10, "KeyWord_PsuPerscript"},
        {11, "KeyWord_StrikeOut"},
        {15, "QorHighLight"},
        {16, "MonoSpace"},
        {18, "OftaTitle"},
    };
    ASSERT_EQ(sheet.TextStyleCount(), 19);
    for (const auto& c : cases) {
        EXPECT_EQ(sheet.TextStyle(c.number).name, c.name) << c.number;
        EXPECT_EQ(sheet.FindTextStyle(c.name), c.number) << c.name;
    }
}

TEST(RichViewStyleTest, TextStylesHaveTheirLooks)
{
    const TdmRichViewStyle style;
    const RichStyleSheet& sheet = style.RVStyle();
    for (int number = 0; number < sheet.TextStyleCount(); ++number) {
        const RichTextStyle& text = sheet.TextStyle(number);
        EXPECT_EQ(text.fontFamily, number == 16 ? "DejaVu Sans Mono" : "DejaVu Sans") << number;
        EXPECT_EQ(text.pointSize, number == 17 ? 7 : 8) << number;
    }
    EXPECT_TRUE(sheet.TextStyle(0).bold);
    EXPECT_TRUE(sheet.TextStyle(18).bold);
    EXPECT_FALSE(sheet.TextStyle(6).bold);
    EXPECT_EQ(sheet.TextStyle(6).color, QColor(Qt::black));
    const RichTextStyle& link = sheet.TextStyle(8);
    EXPECT_TRUE(link.isLink && link.underline);
    EXPECT_EQ(link.color, QColor(Qt::blue));
    const RichTextStyle& strikeOut = sheet.TextStyle(11);
    EXPECT_TRUE(strikeOut.strikeOut);
    EXPECT_EQ(strikeOut.color, QColor(Qt::red));
    EXPECT_EQ(sheet.TextStyle(9).position, RichVerticalPosition::Subscript);
    EXPECT_EQ(sheet.TextStyle(10).position, RichVerticalPosition::Superscript);
}

TEST(RichViewStyleTest, ParagraphStylesHaveTheirFixedNumbersNamesAndLooks)
{
    const TdmRichViewStyle style;
    const RichStyleSheet& sheet = style.RVStyle();
    const struct {
        int number;
        const char* name;
        RichAlignment alignment;
        int leftIndent;
    } cases[] = {
        {0, "Default", RichAlignment::Left, 0},
        {5, "JournalText", RichAlignment::Left, 0},
        {6, "KeyWordValue_Journal", RichAlignment::Left, 0},
        {8, "JournalSubKeyword", RichAlignment::Left, 10},
        {14, "KeyWordInfoStandAlone", RichAlignment::Left, 0},
        {16, "RightAligned", RichAlignment::Right, 0},
    };
    ASSERT_EQ(sheet.ParaStyleCount(), 17);
    for (const auto& c : cases) {
        EXPECT_EQ(sheet.ParaStyle(c.number).name, c.name) << c.number;
        EXPECT_EQ(sheet.ParaStyle(c.number).alignment, c.alignment) << c.name;
        EXPECT_EQ(sheet.ParaStyle(c.number).leftIndent, c.leftIndent) << c.name;
    }
}

TEST(RichViewStyleTest, ColorSchemaColoursTheHighlightAndAnnouncesIt)
{
    TdmRichViewStyle style;
    RichTextStyle highlight = style.RVStyle().TextStyle(RichViewStyles::kHighlightText);
    highlight.color = Qt::green;
    style.RVStyle().SetTextStyle(RichViewStyles::kHighlightText, highlight);
    const RichTextStyle normalBefore = style.RVStyle().TextStyle(RichViewStyles::kNormalText);
    QSignalSpy changed(&style, &TdmRichViewStyle::StyleChanged);

    const TZVFramesetColor colors;
    style.ApplyColorSchema(colors);

    EXPECT_EQ(style.RVStyle().TextStyle(RichViewStyles::kHighlightText).color,
              colors.GetDivWorkSpaceColor().GetHighlightTextColor());
    EXPECT_NE(style.RVStyle().TextStyle(RichViewStyles::kHighlightText).color, QColor(Qt::green));
    EXPECT_TRUE(style.RVStyle().TextStyle(RichViewStyles::kNormalText).SameLook(normalBefore));
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
} // namespace qor
