/*
 * Tests how paragraph styles are derived: indented name styles, the widening of the value column,
 * and the indents and tab stops taken from the settings. Each test changes its own sheet and
 * compares numbers worked out from the name paragraph or from measured text, so the checks do not
 * depend on the fonts of the machine.
 */
#include "NoteStyles.h"
#include "RichFormats.h"
#include "RichStyleSheet.h"
#include "RichViewStyle.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace NoteStyles;

class NoteStylesTest : public ::testing::Test {
protected:
    // Measures in the same way as WidenValueColumn, with the font of the character format, so the
    // expected column matches to the pixel.
    int NameWidth(const QString& name, int textStyle) const
    {
        return QFontMetrics(RichCharFormat(m_sheet, textStyle).font()).horizontalAdvance(name);
    }

    RichStyleSheet m_sheet = TdmRichViewStyle().RVStyle();
};

TEST_F(NoteStylesTest, AnIndentedNameStyleIsAddedOnceAndTakenAgain)
{
    const int count = m_sheet.ParaStyleCount();
    const int indented = GetIndentedNameParaStyle(m_sheet, kNamePara, 2, true, 10);
    EXPECT_EQ(m_sheet.ParaStyleCount(), count + 1);
    EXPECT_EQ(m_sheet.ParaStyle(indented).name, "KeyWordName_Indent2");
    // Level 2 times an indent of 10 gives the 20 pixels.
    EXPECT_EQ(m_sheet.ParaStyle(indented).leftIndent, m_sheet.ParaStyle(kNamePara).leftIndent + 20);
    EXPECT_EQ(m_sheet.ParaStyle(indented).spaceAfter, 0);
    EXPECT_EQ(GetIndentedNameParaStyle(m_sheet, kNamePara, 2, true, 10), indented);
    EXPECT_EQ(m_sheet.ParaStyleCount(), count + 1);

    RichParaStyle spaced = m_sheet.ParaStyle(kNamePara);
    // The base now has a space after of 4, so the style made above, which has 0, is no longer
    // alike and must not be taken.
    spaced.spaceAfter = 4;
    m_sheet.SetParaStyle(kNamePara, spaced);
    EXPECT_EQ(m_sheet.ParaStyle(GetIndentedNameParaStyle(m_sheet, kNamePara, 2, false, 10)).spaceAfter, 4);
    EXPECT_EQ(GetIndentedNameParaStyle(m_sheet, 999, 1, false, 10), 999) << "a missing base answers itself";
}

TEST_F(NoteStylesTest, AWideNameWidensTheValueColumnAndANarrowOneNeverNarrowsIt)
{
    ApplyIndentSettings(m_sheet, 60);
    const QString wide = "An uncommonly long keyword name";
    const int width = NameWidth(wide, kLevel1Text);
    // Makes sure that the name does not fit a column at 60, whatever font is in use.
    ASSERT_GT(width + 5, 60);

    WidenValueColumn(m_sheet, wide, kNamePara, kLevel1Text);
    const int widened = m_sheet.ParaStyle(kNamePara).leftIndent + width + 20;
    EXPECT_EQ(m_sheet.ParaStyle(kValuePara).leftIndent, widened);
    EXPECT_EQ(m_sheet.ParaStyle(kInfoPara).leftIndent, widened);

    // The short name would fit a far smaller column, yet the widened one stays.
    WidenValueColumn(m_sheet, "BP", kNamePara, kLevel1Text);
    EXPECT_EQ(m_sheet.ParaStyle(kValuePara).leftIndent, widened);

    ApplyIndentSettings(m_sheet, 60);
    EXPECT_EQ(m_sheet.ParaStyle(kValuePara).leftIndent, 60) << "the settings bring the column back";
}

TEST_F(NoteStylesTest, TheIndentSettingsPlaceTheColumnsAndTabStops)
{
    RichParaStyle name = m_sheet.ParaStyle(kNamePara);
    // An indent of 7 shows that the stand-alone body follows the name, at 7 + 2 = 9, and not the
    // value column.
    name.leftIndent = 7;
    m_sheet.SetParaStyle(kNamePara, name);
    ApplyIndentSettings(m_sheet, 260);

    EXPECT_EQ(m_sheet.ParaStyle(kValuePara).leftIndent, 260);
    EXPECT_EQ(m_sheet.ParaStyle(kInfoPara).leftIndent, 260);
    EXPECT_EQ(m_sheet.ParaStyle(kStandAloneInfoPara).leftIndent, 9);
    const QList<int> stops = m_sheet.ParaStyle(kInfoPara).tabStops;
    ASSERT_EQ(stops.size(), 99);
    EXPECT_EQ(stops.first(), 260);
    EXPECT_EQ(stops[1], 285);
    // The last of 99 stops lies 98 steps of 25 pixels after the first, which is 2450.
    EXPECT_EQ(stops.last(), 260 + 2450);
    EXPECT_EQ(m_sheet.ParaStyle(kStandAloneInfoPara).tabStops.first(), 9);
}

} // namespace
} // namespace qor
