/*
 * Checks defaults, key placement, index limits and the region lookup, each test on a settings tree
 * of its own. A settings object only points into its tree, so the tree is declared first and
 * outlives it. The region test also changes the path kept for the process.
 */
#include "Error.h"
#include "PrescriptionSettings.h"
#include "ZVFrameData.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(PrescriptionSettingsTest, UnwrittenKeysReadTheirDefaults)
{
    TRegItem tree;
    const TZVPrescriptionSettings settings(PrescriptionSettingsRoot(tree));
    EXPECT_EQ(settings.GetOutputType(), 1);
    EXPECT_TRUE(settings.GetShowTemplateGroups());
    EXPECT_FALSE(settings.GetShowArticles());
    EXPECT_EQ(settings.GetLastPrescriptionPatID(), -1);
    EXPECT_EQ(settings.GetRegionID(), -1);
    EXPECT_EQ(settings.GetSelectedTemplateList(), -1);
    // Written out here instead of taken from DefaultGrafBarColor, so that a changed default fails
    // the test.
    const int colors[] = {0xFF0000, 0x00FFFF, 0x00FF00, 0x800000, 0x008080, 0x008000};
    for (int i = 1; i <= TZVPrescriptionSettings::kGrafBarColorCount; ++i)
        EXPECT_EQ(settings.GetGrafBarColor(i), colors[i - 1]) << i;
}

TEST(PrescriptionSettingsTest, ValuesAreWrittenOneKeyEachBelowTheModuleFolder)
{
    TRegItem tree;
    TZVPrescriptionSettings settings(PrescriptionSettingsRoot(tree));
    settings.SetLastPrescriptionPatID(4711);
    settings.SetShowTemplateGroups(false);
    settings.SetGrafBarColor(4, 0x123456);
    const TRegItem* folder = tree.Find(QStringLiteral("dbUser\\Module\\miPrescription"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->Find(QStringLiteral("LastPrescriptionPatID"))->GetValueText(), QStringLiteral("4711"));
    // A second object on the same tree shows that the values live in the tree and not in the
    // object that wrote them.
    const TZVPrescriptionSettings again(PrescriptionSettingsRoot(tree));
    EXPECT_FALSE(again.GetShowTemplateGroups());
    EXPECT_EQ(again.GetGrafBarColor(4), 0x123456);
    // Bar 3 keeps its default, so writing bar 4 did not touch its neighbour.
    EXPECT_EQ(again.GetGrafBarColor(3), 0x00FF00);
}

TEST(PrescriptionSettingsTest, GraphColoursExistForSixBarsOnly)
{
    TRegItem tree;
    TZVPrescriptionSettings settings(PrescriptionSettingsRoot(tree));
    // 0 and 7 are the nearest values outside 1 to 6; one is tried for reading, the other for
    // writing.
    EXPECT_THROW(settings.GetGrafBarColor(0), Exception);
    EXPECT_THROW(settings.SetGrafBarColor(7, 0), Exception);
}

TEST(PrescriptionSettingsTest, TheRegionIsReadBelowTheStoredPathOfTheFrameData)
{
    TZVFrameData frameData;
    frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
    SetPrescriptionSettingsPath(QString());
    EXPECT_EQ(GetPrescriptionRegionID(), -1);
    SetPrescriptionSettingsPath(PrescriptionSettingsFolder());
    // The path is set now, but no region has been written below it.
    EXPECT_EQ(GetPrescriptionRegionID(), -1);
    TZVPrescriptionSettings(PrescriptionSettingsRoot(*frameData.Settings())).SetRegionID(12);
    EXPECT_EQ(GetPrescriptionRegionID(), 12);
    // The region 12 is still stored in the first folder; -1 shows that the lookup follows the
    // current path.
    SetPrescriptionSettingsPath(QStringLiteral("dbUser\\Module\\Other"));
    EXPECT_EQ(GetPrescriptionRegionID(), -1);
    // The path outlasts this test, so it is cleared for those that run later in the process.
    SetPrescriptionSettingsPath(QString());
}

} // namespace
} // namespace qor::test
