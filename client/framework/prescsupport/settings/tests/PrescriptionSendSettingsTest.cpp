/*
 * Checks that unwritten settings read as their defaults and that a written one lands under its own
 * key in the module's folder. Each test builds its own tree.
 */
#include "PrescriptionSendSettings.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(PrescriptionSendSettingsTest, UnwrittenKeysReadTheirDefaults)
{
    TRegItem tree;
    const TZVPrescriptionSendSettings settings(PrescriptionSettingsRoot(tree));
    EXPECT_EQ(settings.GetMsgReceiver(), -1);
    EXPECT_EQ(settings.GetPrescriberType(), QString());
}

TEST(PrescriptionSendSettingsTest, ValuesAreWrittenOneKeyEachBelowTheModuleFolder)
{
    TRegItem tree;
    TZVPrescriptionSendSettings settings(PrescriptionSettingsRoot(tree));
    settings.SetPrescriberType(QStringLiteral("LAK"));
    // Reading through the tree instead of the getter pins the stored path and key.
    const TRegItem* folder = tree.Find(QStringLiteral("dbUser\\Module\\miPrescription"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->Find(QStringLiteral("PrescriberType"))->GetValueText(), QStringLiteral("LAK"));
}

} // namespace
} // namespace qor::test
