/*
 * Checks how stored drawing settings become the values the drawing tools start with, and which
 * values the value tables can name. The first two tests each build a fresh TRegItem tree, take its
 * drawing node through GetDrawSettingsRoot and wrap that in TZVDrawSettings, whose getters fall
 * back to defaults. DrawSettingsFromDefaults then turns the settings into one
 * TDrawGraphicSettings. The third test needs no tree and looks values up in the static tables.
 */
#include "DrawSettings.h"
#include "RegItem.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(DrawSettingsTest, WithoutStoredSettingsEveryKeyReadsItsDefaultAndTheToolsFollowThem)
{
    TRegItem tree(QStringLiteral("settings"));
    TRegItem* root = GetDrawSettingsRoot(tree);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root, tree.Find(QStringLiteral("dbUser\\Module\\miDraw")));
    const TZVDrawSettings settings(root);
    EXPECT_EQ(settings.GetDefColor32(), 0xFF000000u) << "opaque black";
    EXPECT_EQ(settings.GetDefPenWidth(), 4);
    EXPECT_EQ(settings.GetDefAreaPattern(), -1);
    EXPECT_EQ(settings.GetDefFontName(), QStringLiteral("Arial"));
    EXPECT_TRUE(settings.GetRememberSettings());
    EXPECT_EQ(settings.GetDefMagnifySize(), 140);
    EXPECT_EQ(settings.GetNodesToExpand(), 2);

    const TDrawGraphicSettings tools = DrawSettingsFromDefaults(settings);
    EXPECT_EQ(tools.Color, 0xFF000000u);
    EXPECT_EQ(tools.TensPulse, 150);
    EXPECT_DOUBLE_EQ(tools.AcuCun, 1.0);
}

TEST(DrawSettingsTest, TheColourIsStoredAsRgbAndReadBackOpaqueAndTheToolsTakeTheOpacity)
{
    TRegItem tree(QStringLiteral("settings"));
    TZVDrawSettings settings(GetDrawSettingsRoot(tree));
    // The alpha byte 0x80 is not kept: red 0x12, green 0x34 and blue 0x56 are stored as 0x563412,
    // and reading puts 0xFF on top.
    settings.SetDefColor32(0x80123456);
    EXPECT_EQ(settings.GetDefColor32(), 0xFF123456u);
    EXPECT_EQ(settings.ReadInteger(QStringLiteral("DefColor32"), -1), 0x563412) << "red in the low byte";
    // Opacity is a setting of its own: 128 is 0x80 and becomes the top byte of the tools' colour.
    // The 15 set next counts tenths and comes out as 1.5.
    settings.SetDefAlpha(128);
    settings.SetDefAcuCun(15);
    settings.SetDefFontName(QString());
    const TDrawGraphicSettings tools = DrawSettingsFromDefaults(settings);
    EXPECT_EQ(tools.Color, 0x80123456u);
    EXPECT_DOUBLE_EQ(tools.AcuCun, 1.5);
    EXPECT_EQ(tools.FontName, QStringLiteral("Arial")) << "an empty stored font name";
}

TEST(DrawSettingsTest, TheValueTablesNameTheirValuesAndNothingElse)
{
    EXPECT_EQ(NameOfValue(TDrawValueTables::PainKinds(), 4), QStringLiteral("Slashing/Cutting"));
    EXPECT_EQ(NameOfValue(TDrawValueTables::AreaPatterns(), 27), QStringLiteral("Horizontal"));
    EXPECT_EQ(NameOfValue(TDrawValueTables::MagnifierSizes(), 210), QStringLiteral("Medium"));
    // A value without an entry gives an empty string, as pen width 3 does below.
    EXPECT_EQ(NameOfValue(TDrawValueTables::TensModes(), 4), QString());
    EXPECT_EQ(TDrawValueTables::AreaPatterns().size(), 14);
    EXPECT_EQ(NameOfValue(TDrawValueTables::PenWidths(), 16), QStringLiteral("16 px"));
    EXPECT_EQ(NameOfValue(TDrawValueTables::PenWidths(), 3), QString());
    EXPECT_EQ(NameOfValue(TDrawValueTables::FontSizes(), 56), QStringLiteral("56 pt"));
    EXPECT_EQ(TDrawValueTables::FontSizes().size(), 12);
}

} // namespace
} // namespace qor
