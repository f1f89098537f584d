/*
 * Tests the prescription settings on an in-memory TRegItem tree: first the defaults of an empty
 * tree, then values written through one settings object and read through a second one. The second
 * test also looks at the raw tree, which pins down the folder path and the stored text form that
 * other readers of the tree depend on.
 */
#include "PrescSettings.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(PrescSettingsTest, UnwrittenKeysReadTheirDefaults)
{
    TRegItem tree;
    const TZVPrescSettings settings(PrescSettingsRoot(tree));
    // The key name is carried along only to label a failure, as the values are already read when
    // the table is built.
    const struct {
        const char* key;
        bool value;
        bool expected;
    } flags[] = {
        {"AmountShow", settings.GetAmountShow(), false},
        {"UseSearchFrame", settings.GetUseSearchFrame(), true},
        {"ReimbursmentShow", settings.GetReimbursmentShow(), false},
        {"RememberPrinter", settings.GetRememberPrinter(), true},
        {"RememberRegister", settings.GetRememberRegister(), true},
        {"RemindNoDiagnosis", settings.GetRemindNoDiagnosis(), true},
        {"SavePrint", settings.GetSavePrint(), true},
        {"SaveSend", settings.GetSaveSend(), false},
        {"SelTodayDiagnose", settings.GetSelTodayDiagnose(), true},
        {"ShowTemplateGroups", settings.GetShowTemplateGroups(), true},
        {"StartWithTemplate", settings.GetStartWithTemplate(), false},
    };
    for (const auto& flag : flags)
        EXPECT_EQ(flag.value, flag.expected) << flag.key;
    EXPECT_EQ(settings.GetDefaultIterations(), 1);
    EXPECT_EQ(settings.GetMaxIterations(), 6);
    EXPECT_EQ(settings.GetLastAddressID(), 0);
    EXPECT_EQ(settings.GetPreferedRegisterID(), 0);
    EXPECT_EQ(settings.GetSelectedTemplateList(), -1);
    EXPECT_EQ(settings.GetLastPrinter(), QString());
    // The bytes are in blue, green, red order, so 0xFF0000 is blue and 0x00FFFF is yellow. Colour
    // indexes start at 1 and the array at 0, hence i - 1.
    const int colors[] = {0xFF0000, 0x00FFFF, 0x00FF00, 0x800000, 0x008080, 0x008000};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(settings.GetGrafBarColor(i), colors[i - 1]) << i;
}

TEST(PrescSettingsTest, ValuesAreWrittenBelowTheModuleFolderAndReadBack)
{
    TRegItem tree;
    TZVPrescSettings settings(PrescSettingsRoot(tree));
    settings.SetUseSearchFrame(false);
    settings.SetMaxIterations(3);
    settings.SetLastPrinter(QStringLiteral("Ward printer"));
    settings.SetLastRegisterID(7);
    settings.SetGrafBarColor(2, 0x123456);
    const TRegItem* folder = tree.Find(QStringLiteral("dbUser\\Module\\miPresc"));
    ASSERT_NE(folder, nullptr);
    // A boolean false is stored as the text "0" and the integer 7 as "7".
    EXPECT_EQ(folder->Find(QStringLiteral("UseSearchFrame"))->GetValueText(), QStringLiteral("0"));
    EXPECT_EQ(folder->Find(QStringLiteral("LastRegisterID"))->GetValueText(), QStringLiteral("7"));
    // PrescSettingsRoot runs a second time on the same tree and must return the existing folder; a
    // fresh one would make the reads below give defaults.
    const TZVPrescSettings again(PrescSettingsRoot(tree));
    EXPECT_FALSE(again.GetUseSearchFrame());
    EXPECT_EQ(again.GetMaxIterations(), 3);
    EXPECT_EQ(again.GetLastPrinter(), QStringLiteral("Ward printer"));
    EXPECT_EQ(again.GetGrafBarColor(2), 0x123456);
    // Colour 1 was not written, so it still reads its default although colour 2 has changed.
    EXPECT_EQ(again.GetGrafBarColor(1), 0xFF0000);
}

} // namespace
} // namespace qor::test
