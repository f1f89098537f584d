/*
 * Tests the colour schemas at three levels: the workspace colours with and without settings, the
 * session's schema with its container kinds and custom colour file, and the parser of single
 * colour lines. A fixed palette replaces the desktop's colours, so the expected values are the
 * same on any machine. The custom schema reads a real file below a temporary folder, which the
 * fixture names in QOR_HOME.
 */
#include "ColorFile.h"
#include "ColorMath.h"
#include "QtPrinters.h"
#include "RegItem.h"
#include "ScopedEnv.h"
#include "ZVCustomSettings.h"
#include "ZVFramesetColor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The button, info and text colours all differ, so a getter that takes the wrong palette entry
// fails. Only the window colour varies between tests, since the shifts depend on it.
SystemPalette TestPalette(const QColor& window = QColor(255, 255, 255))
{
    SystemPalette palette;
    palette.window = window;
    palette.windowText = QColor(0, 0, 0);
    palette.btnFace = QColor(0xF0, 0xF0, 0xF0);
    palette.btnText = QColor(0x10, 0x10, 0x10);
    palette.highlight = QColor(0x33, 0x66, 0x99);
    palette.infoBk = QColor(0xFF, 0xFF, 0xE1);
    palette.infoText = QColor(0x20, 0x20, 0x20);
    return palette;
}

class DivWorkSpaceColorTest : public ::testing::Test {
protected:
    // Declared before settings, which takes its address and must be destroyed first.
    TRegItem root;
    TZVCustomSettings settings{&root};
};

TEST_F(DivWorkSpaceColorTest, DefaultsFollowTheSystemColours)
{
    const TZVDivWorkSpaceColor colors(&settings, TestPalette());
    // Silver is 192 and the window 255; the distance of 63 is beyond the raised delta of 26, so
    // silver stays as it is.
    EXPECT_EQ(colors.GetGridLineColor(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(colors.GetTabulatorColor(), QColor(250, 250, 250));
    EXPECT_EQ(colors.GetHighlightTextColor(), QColor(255, 0, 0));
    EXPECT_EQ(colors.GetGroupRowColor(), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(colors.GetGroupRowTextColor(), QColor(0x10, 0x10, 0x10));
    EXPECT_EQ(colors.GetInfoColor(), QColor(0xFF, 0xFF, 0xE1));
    EXPECT_EQ(colors.GetInfoTextColor(), QColor(0x20, 0x20, 0x20));
    EXPECT_TRUE(colors.GetUseTableColor());
}

TEST_F(DivWorkSpaceColorTest, GridLineMovesAwayFromASilverWindow)
{
    const TZVDivWorkSpaceColor colors(nullptr, TestPalette(QColor(0xC8, 0xC8, 0xC8)));
    // Here the window is 200, only 8 away from silver, so each part drops by the raised delta, 20
    // + 6.
    EXPECT_EQ(colors.GetGridLineColor(), QColor(0xC0 - 26, 0xC0 - 26, 0xC0 - 26));
}

TEST_F(DivWorkSpaceColorTest, SettingsOverrideTabulatorAndMarkingColours)
{
    // TColor keeps blue in the high byte, so 0x00E0D0C0 reads back as red 0xC0, green 0xD0 and
    // blue 0xE0.
    settings.WriteColor(QStringLiteral("TabulatorColor"), 0x00E0D0C0);
    settings.WriteColor(QStringLiteral("WindowTextHigLight"), 0x00008000);
    const TZVDivWorkSpaceColor colors(&settings, TestPalette());
    EXPECT_EQ(colors.GetTabulatorColor(), QColor(0xC0, 0xD0, 0xE0));
    EXPECT_EQ(colors.GetHighlightTextColor(), QColor(0x00, 0x80, 0x00));
}

TEST_F(DivWorkSpaceColorTest, MarkingColourCloseToTheWindowBecomesBlue)
{
    settings.WriteColor(QStringLiteral("WindowTextHigLight"), 0x00F8F8F8);
    EXPECT_EQ(TZVDivWorkSpaceColor(&settings, TestPalette()).GetHighlightTextColor(), QColor(0, 0, 255));
    // Without settings the default red applies; each part is 5 away from this window colour, so it
    // turns blue as well.
    EXPECT_EQ(TZVDivWorkSpaceColor(nullptr, TestPalette(QColor(250, 5, 5))).GetHighlightTextColor(), QColor(0, 0, 255));
}

TEST_F(DivWorkSpaceColorTest, GroupRowBandsOnlyEvenRowsWhileBandingIsOn)
{
    TZVDivWorkSpaceColor colors(nullptr, TestPalette());
    const QColor groupRow = colors.GetGroupRowColor();
    EXPECT_EQ(colors.GetGroupRowBandColor(0), ShiftColor(groupRow, groupRow, 5));
    // Guards the check above, which would also pass if the shift changed nothing.
    EXPECT_NE(colors.GetGroupRowBandColor(0), groupRow);
    EXPECT_EQ(colors.GetGroupRowBandColor(1), groupRow);
    colors.SetUseTableColor(false);
    EXPECT_EQ(colors.GetGroupRowBandColor(0), groupRow);
}

class FramesetColorTest : public ::testing::Test {
protected:
    // Opening for writing truncates, so each call replaces the earlier content. The file is closed
    // on return, before a test loads it. A failed ASSERT leaves only this helper, not the calling
    // test.
    void WriteColorFile(const QByteArray& content)
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Kavlen/Qor")));
        QFile file(dir.filePath(QStringLiteral("Kavlen/Qor/Color.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The order matters: home needs the path of dir, and schema is built once the variable is set.
    QTemporaryDir dir;
    test::ScopedEnv home{"QOR_HOME", dir.path().toUtf8()};
    TZVFramesetColor schema{nullptr, TestPalette()};
};

TEST_F(FramesetColorTest, StartsAsQorWithBandingAndNoFlatCaption)
{
    EXPECT_EQ(schema.GetColorSchema(), TColorSchema::csQor);
    EXPECT_TRUE(schema.GetUseTableColor());
    EXPECT_FALSE(schema.GetFlatCaption());
    schema.SetFlatCaption(true);
    schema.SetUseTableColor(false);
    EXPECT_TRUE(schema.GetFlatCaption());
    // The switch set on the schema is read back through the workspace colours, which hold the only
    // copy.
    EXPECT_FALSE(schema.GetDivWorkSpaceColor().GetUseTableColor());
}

TEST_F(FramesetColorTest, SystemSchemasUseTheSystemColours)
{
    for (TColorSchema value : {TColorSchema::csWindow, TColorSchema::csXPTheme, TColorSchema::csNone}) {
        schema.SetColorSchema(value);
        EXPECT_EQ(schema.GetWorkspaceColor(2).GetTabColor(), QColor(0xF0, 0xF0, 0xF0)) << int(value);
        EXPECT_EQ(schema.GetWorkspaceColor(2).GetTabFontColor(), QColor(0x10, 0x10, 0x10)) << int(value);
        EXPECT_EQ(schema.GetDivWorkSpaceColor().GetTabBackgroundColor(), QColor(0xF0, 0xF0, 0xF0));
    }
}

TEST_F(FramesetColorTest, QorSchemasGiveEachContainerKindItsOwnTab)
{
    for (TColorSchema value : {TColorSchema::csQor, TColorSchema::csQor_Flat}) {
        schema.SetColorSchema(value);
        EXPECT_NE(schema.GetWorkspaceColor(1).GetTabColor(), schema.GetWorkspaceColor(2).GetTabColor());
        EXPECT_NE(schema.GetWorkspaceColor(2).GetTabColor(), schema.GetWorkspaceColor(3).GetTabColor());
        EXPECT_NE(schema.GetWorkspaceColor(1).GetTabColor(), QColor(0xF0, 0xF0, 0xF0));
    }
}

TEST_F(FramesetColorTest, UnknownContainerKindThrows)
{
    // 0 and 4 are the nearest values outside the valid kinds 1 to 3.
    EXPECT_THROW(schema.GetWorkspaceColor(0), Exception);
    EXPECT_THROW(schema.GetWorkspaceColor(4), Exception);
}

TEST_F(FramesetColorTest, ValidColorFileGivesTheCustomColours)
{
    // The file mixes accepted forms: a blank line, spaces around the equals sign, a lower-case
    // kind name and a decimal TColor, where 255 means pure red.
    WriteColorFile("User.Tab=#102030\n\ncasebook.TitleText = 255\nGroupRow=#ABCDEF\n");
    schema.SetColorSchema(TColorSchema::csCustom);
    // Selecting the custom schema has already read the file; this second read is for the returned
    // flag.
    EXPECT_TRUE(schema.ReloadCustomColors());
    EXPECT_EQ(schema.GetWorkspaceColor(1).GetTabColor(), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(schema.GetWorkspaceColor(2).GetTitleTextColor(), QColor(255, 0, 0));
    EXPECT_EQ(schema.GetDivWorkSpaceColor().GetGroupRowColor(), QColor(0xAB, 0xCD, 0xEF));
    const SchemaColors qor = BuiltInSchemaColors(TColorSchema::csQor, TestPalette());
    // Kind 3 is at index 2. The file does not name it, so it keeps its built-in colour.
    EXPECT_EQ(schema.GetWorkspaceColor(3).GetTabColor(), qor.kinds[2].tab);
}

TEST_F(FramesetColorTest, InvalidOrMissingColorFileFallsBackToTheBuiltInColours)
{
    const SchemaColors qor = BuiltInSchemaColors(TColorSchema::csQor, TestPalette());
    WriteColorFile("User.Tab=#102030\n");
    schema.SetColorSchema(TColorSchema::csCustom);
    // Shows that the custom colour is in force first, so the later checks prove a real fallback.
    ASSERT_EQ(schema.GetWorkspaceColor(1).GetTabColor(), QColor(0x10, 0x20, 0x30));

    // The first line is valid by itself, but one bad line rejects the whole file.
    WriteColorFile("User.Tab=#102030\nUser.Tab=blue\n");
    EXPECT_FALSE(schema.ReloadCustomColors());
    EXPECT_EQ(schema.GetWorkspaceColor(1).GetTabColor(), qor.kinds[0].tab);

    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("Kavlen/Qor/Color.txt"))));
    EXPECT_FALSE(schema.ReloadCustomColors());
    EXPECT_EQ(schema.GetWorkspaceColor(1).GetTabColor(), qor.kinds[0].tab);
}

TEST(ColorLinesTest, RejectsEveryMalformedLine)
{
    const SchemaColors base = BuiltInSchemaColors(TColorSchema::csQor, TestPalette());
    // 16777216 is one above the largest 24-bit colour; 16777215 is accepted below.
    for (const char* line : {"User.Tab", "Nobody.Tab=#102030", "User.Colour=#102030", "User.Tab=#1020", "User.Tab=16777216",
                             "User.Tab=-1", "=#102030", "User.Tab=$00FF00"})
        EXPECT_FALSE(ParseColorLines({QString::fromLatin1(line)}, base).has_value()) << line;
    EXPECT_TRUE(ParseColorLines({QStringLiteral("  "), QStringLiteral("PatAdm.SlideEnter=16777215")}, base));
}

} // namespace
} // namespace qor
