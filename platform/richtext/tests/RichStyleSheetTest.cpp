/*
 * Checks the sheet that keeps text and paragraph styles under numbers given in order of adding.
 * Styles are looked up in two ways, by name and by look, and the fixture is built so that the two
 * give different answers. The find-or-add tests change one property at a time, so a property
 * missing from the comparison shows up as a wrong number.
 */
#include "RichStyleSheet.h"
#include "RichTextError.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

// Two styles from this helper with the same weight look alike whatever their names, which the
// find-or-add test builds on.
RichTextStyle Text(const QString& name, bool bold = false)
{
    RichTextStyle style;
    style.name = name;
    style.fontFamily = QStringLiteral("DejaVu Sans");
    style.bold = bold;
    return style;
}

RichParaStyle Para(const QString& name, int leftIndent = 0)
{
    RichParaStyle style;
    style.name = name;
    style.leftIndent = leftIndent;
    return style;
}

// "Plain" 0, "Bold" 1, "Plain" again 2; paragraphs "Default" 0, "Indented" 1.
class RichStyleSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sheet.AddTextStyle(Text("Plain"));
        m_sheet.AddTextStyle(Text("Bold", true));
        // Shares its name with style 0 and its look with style 1, so it shows which match a search
        // prefers.
        m_sheet.AddTextStyle(Text("Plain", true));
        m_sheet.AddParaStyle(Para("Default"));
        m_sheet.AddParaStyle(Para("Indented", 10));
    }

    RichStyleSheet m_sheet;
};

TEST_F(RichStyleSheetTest, StylesAreNumberedInOrderOfAdding)
{
    EXPECT_EQ(m_sheet.TextStyleCount(), 3);
    EXPECT_EQ(m_sheet.TextStyle(1).name, "Bold");
    // The number returned is the count before adding: three styles hold 0 to 2, so the fourth gets
    // 3.
    EXPECT_EQ(m_sheet.AddTextStyle(Text("Fourth")), 3);
    EXPECT_EQ(m_sheet.ParaStyleCount(), 2);
    EXPECT_EQ(m_sheet.ParaStyle(1).leftIndent, 10);
    EXPECT_EQ(m_sheet.AddParaStyle(Para("Third")), 2);
}

TEST_F(RichStyleSheetTest, FindByNameGivesTheFirstOfThatName)
{
    EXPECT_EQ(m_sheet.FindTextStyle("Plain"), 0);
    EXPECT_EQ(m_sheet.FindTextStyle("Bold"), 1);
    // The search minds upper and lower case.
    EXPECT_EQ(m_sheet.FindTextStyle("plain"), -1);
    EXPECT_EQ(m_sheet.FindTextStyle(""), -1);
    EXPECT_EQ(m_sheet.FindParaStyle("Indented"), 1);
    EXPECT_EQ(m_sheet.FindParaStyle("Missing"), -1);
}

TEST_F(RichStyleSheetTest, UnknownNumbersThrow)
{
    // The numbers just outside the valid range 0 to 2.
    for (int number : {-1, 3}) {
        EXPECT_THROW(m_sheet.TextStyle(number), RichTextError) << number;
        EXPECT_THROW(m_sheet.SetTextStyle(number, Text("x")), RichTextError) << number;
    }
    // There are two paragraph styles, so 2 is already out of range here.
    for (int number : {-1, 2}) {
        EXPECT_THROW(m_sheet.ParaStyle(number), RichTextError) << number;
        EXPECT_THROW(m_sheet.SetParaStyle(number, Para("x")), RichTextError) << number;
    }
}

TEST_F(RichStyleSheetTest, SetReplacesTheStyleInPlace)
{
    m_sheet.SetTextStyle(0, Text("Renamed", true));
    EXPECT_EQ(m_sheet.TextStyle(0).name, "Renamed");
    // Once style 0 has its new name, the first "Plain" is number 2, so the search must go by the
    // current names.
    EXPECT_EQ(m_sheet.FindTextStyle("Plain"), 2);
    EXPECT_EQ(m_sheet.TextStyleCount(), 3);
}

TEST_F(RichStyleSheetTest, FindOrAddTextStyleMatchesTheLookNotTheName)
{
    // Styles 1 and 2 both have this bold look, and the lower number wins.
    EXPECT_EQ(m_sheet.FindOrAddTextStyle(Text("Other name", true)), 1);
    EXPECT_EQ(m_sheet.FindOrAddTextStyle(Text("Other name")), 0);
    EXPECT_EQ(m_sheet.TextStyleCount(), 3);

    // Each row turns the look of "Plain" into one the sheet does not have yet. If the comparison
    // left that property out, the call would return 0 instead of a new number.
    const struct {
        const char* name;
        std::function<void(RichTextStyle&)> change;
    } changes[] = {
        {"family", [](RichTextStyle& s) { s.fontFamily = QStringLiteral("DejaVu Serif"); }},
        {"size", [](RichTextStyle& s) { s.pointSize = 9; }},
        {"italic", [](RichTextStyle& s) { s.italic = true; }},
        {"underline", [](RichTextStyle& s) { s.underline = true; }},
        {"strike-out", [](RichTextStyle& s) { s.strikeOut = true; }},
        {"colour", [](RichTextStyle& s) { s.color = Qt::red; }},
        {"back colour", [](RichTextStyle& s) { s.backColor = Qt::yellow; }},
        {"hover colour", [](RichTextStyle& s) { s.hoverColor = Qt::blue; }},
        {"position", [](RichTextStyle& s) { s.position = RichVerticalPosition::Subscript; }},
        {"link", [](RichTextStyle& s) { s.isLink = true; }},
    };
    for (const auto& c : changes) {
        // Built anew in each round, so the changes do not add up.
        RichTextStyle style = Text("Plain");
        c.change(style);
        // The count before the call is the number a new style will get. The second call must
        // return the same number, as it now finds the style just added.
        const int count = m_sheet.TextStyleCount();
        EXPECT_EQ(m_sheet.FindOrAddTextStyle(style), count) << c.name;
        EXPECT_EQ(m_sheet.FindOrAddTextStyle(style), count) << c.name << " found again";
    }
}

TEST_F(RichStyleSheetTest, FindOrAddParaStyleMatchesTheLookNotTheName)
{
    EXPECT_EQ(m_sheet.FindOrAddParaStyle(Para("Copy", 10)), 1);

    // Each row differs from "Default" in one property, so a match with style 0 would mean that
    // property is not compared.
    const struct {
        const char* name;
        std::function<void(RichParaStyle&)> change;
    } changes[] = {
        {"alignment", [](RichParaStyle& s) { s.alignment = RichAlignment::Right; }},
        {"left indent", [](RichParaStyle& s) { s.leftIndent = 20; }},
        {"right indent", [](RichParaStyle& s) { s.rightIndent = 5; }},
        {"first indent", [](RichParaStyle& s) { s.firstIndent = -5; }},
        {"space before", [](RichParaStyle& s) { s.spaceBefore = 3; }},
        {"space after", [](RichParaStyle& s) { s.spaceAfter = -12; }},
        {"line spacing", [](RichParaStyle& s) { s.lineSpacing = 133; }},
        {"background", [](RichParaStyle& s) { s.backColor = Qt::lightGray; }},
    };
    for (const auto& c : changes) {
        RichParaStyle style = Para("Default");
        c.change(style);
        const int count = m_sheet.ParaStyleCount();
        EXPECT_EQ(m_sheet.FindOrAddParaStyle(style), count) << c.name;
        // Names play no part in the comparison, yet the added style keeps the one it came with,
        // even though "Default" is already taken.
        EXPECT_EQ(m_sheet.ParaStyle(count).name, "Default") << c.name;
    }
}

} // namespace
} // namespace qor
