/*
 * Checks the flag texts, the stored settings and the extend dialog without a server or a stored
 * user profile. The settings tests work on a local TRegItem tree, so each starts from empty
 * defaults. Flags are written as texts of ones and zeros throughout, which makes an expected value
 * readable position by position.
 */
#include "ExtendSettings.h"
#include "SickListSettings.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

TCertificatePointFlags Flags(const char* text)
{
    return PointFlagsOfText(QString::fromLatin1(text));
}

TEST(SickListSettings, AFreshUserGetsEveryPointOnAndNeitherViewNorSendChoice)
{
    TRegItem tree;
    // The tree is empty, so SickListSettingsRoot has to make the folder before the getters can
    // fall back to their defaults.
    const TZVSickListSettings settings(SickListSettingsRoot(tree));
    EXPECT_EQ(TextOfPointFlags(settings.GetSettingsExtend()), "1111111111111");
    EXPECT_EQ(TextOfPointFlags(settings.GetMandatory()), "1111111111111");
    EXPECT_FALSE(settings.GetCompressedView());
    EXPECT_FALSE(settings.GetSendToOutBox());
}

TEST(SickListSettings, PointTextsAreReadUpToTheirThirteenthCharacterOnlyOnesCounting)
{
    // The cases cover a short text, a long one, foreign characters and none at all. In "1x2
    // 1-1111111" only positions 0, 4 and 6 to 12 hold a "1", so x, 2, the space and the dash all
    // read as off.
    const std::pair<const char*, const char*> cases[] = {
        {"101", "1010000000000"},
        {"11111111111110000", "1111111111111"},
        {"1x2 1-1111111", "1000101111111"},
        {"", "0000000000000"},
    };
    for (const auto& [stored, read] : cases)
        EXPECT_EQ(TextOfPointFlags(Flags(stored)), QString::fromLatin1(read)) << stored;
}

TEST(SickListSettings, ValuesAreStoredBelowTheModulesFolder)
{
    TRegItem tree;
    TZVSickListSettings settings(SickListSettingsRoot(tree));
    settings.SetMandatory(Flags("0110000000001"));
    // The single "1" becomes thirteen flags before it is written, which is why the stored text
    // below is "1000000000000".
    settings.SetSettingsExtend(Flags("1"));
    settings.SetCompressedView(true);
    settings.SetSendToOutBox(true);
    const TRegItem* folder = tree.Find(QStringLiteral("dbUser\\Module\\miSickList"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->Find(QStringLiteral("Mandatory"))->GetValueText(), "0110000000001");
    EXPECT_EQ(folder->Find(QStringLiteral("SettingsExtend"))->GetValueText(), "1000000000000");
    EXPECT_EQ(folder->Find(QStringLiteral("CompressedView"))->GetValueText(), "1");
    // A second settings object on the same tree shows that the values live in the tree and not in
    // the object that wrote them.
    const TZVSickListSettings again(SickListSettingsRoot(tree));
    EXPECT_TRUE(again.GetCompressedView());
    EXPECT_TRUE(again.GetSendToOutBox());
    EXPECT_EQ(TextOfPointFlags(again.GetMandatory()), "0110000000001");
}

TEST(ExtendSettings, ShowsTheThirteenPointsWithTheFlagsGivenAndTheButtonsSetThemAll)
{
    TfrmExtendSettings dialog;
    ASSERT_EQ(dialog.CopyList()->count(), kCertificatePoints);
    EXPECT_EQ(dialog.CopyList()->item(0)->text(), "1. Avstängning enligt SmL");
    EXPECT_EQ(dialog.CopyList()->item(12)->text(), "13. Övrigt");
    EXPECT_EQ(dialog.windowTitle(), "Extend settings");

    dialog.SetCopyFlags(Flags("0100000000011"));
    EXPECT_EQ(dialog.CopyList()->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.CopyList()->item(2)->checkState(), Qt::Unchecked);
    // Stands in for a user's tick: row 2 joins rows 1, 11 and 12, turning "0100000000011" into
    // "0110000000011".
    dialog.CopyList()->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(TextOfPointFlags(dialog.GetCopyFlags()), "0110000000011");

    // The button is found by its object name, and click() runs the connected slot at once, so the
    // dialog need not be shown.
    dialog.findChild<QPushButton*>("btnCopyAll")->click();
    EXPECT_EQ(TextOfPointFlags(dialog.GetCopyFlags()), "1111111111111");
    dialog.findChild<QPushButton*>("btnCopyNone")->click();
    EXPECT_EQ(TextOfPointFlags(dialog.GetCopyFlags()), "0000000000000");
}

} // namespace
} // namespace qor
