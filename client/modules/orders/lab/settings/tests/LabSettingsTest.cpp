/*
 * Checks the lab settings object against an in-memory settings tree, with no page or session
 * involved. The tests cover the three states a key can be in: absent, so that the getter answers
 * its default; written through a setter; and written directly under its key name. Every test
 * builds its own tree, so no stored value carries over from one to the next.
 */
#include "LabSettings.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(LabSettingsTest, AUserWhoChangedNothingGetsTheDefaults)
{
    TRegItem tree;
    const TZVLabSettings settings(LabSettingsRoot(tree));
    EXPECT_TRUE(settings.GetNavIsOrder());
    EXPECT_FALSE(settings.GetNavOrder());
    EXPECT_TRUE(settings.GetNavResult());
    EXPECT_EQ(settings.GetDefaLabAddrId(), 0);
    EXPECT_EQ(settings.GetDefaLabCatId(), 0);
    EXPECT_EQ(settings.GetDefaResView(), 0);
    EXPECT_EQ(settings.GetNodesToExp(), 4);
    EXPECT_EQ(settings.GetOrderDaysThreshold(), 1);
    EXPECT_TRUE(settings.GetOrderWatchSort());
    EXPECT_TRUE(settings.GetResultWatchSort());
    EXPECT_FALSE(settings.GetSavePrint());
    EXPECT_FALSE(settings.GetSaveSend());
    EXPECT_TRUE(settings.GetSimpleResultMode());
    EXPECT_FALSE(settings.GetStartInGroups());
    EXPECT_FALSE(settings.GetGroupsCollapsed());
    EXPECT_TRUE(settings.GetMiniToOrder());
    EXPECT_TRUE(settings.GetInfoSlideExpanded());
}

TEST(LabSettingsTest, ValuesAreStoredOneKeyEachBelowTheLabFolderBooleansAsNumbers)
{
    TRegItem tree;
    TZVLabSettings settings(LabSettingsRoot(tree));
    settings.SetDefaLabAddrId(12);
    settings.SetDefaLabCatId(7);
    settings.SetSimpleResultMode(false);
    settings.SetNavOrder(true);
    settings.SetNodesToExp(9);
    const TRegItem* folder = tree.Find(QStringLiteral("dbUser\\Module\\miLab"));
    // Stops the test here when the folder is missing, because the lines below dereference it.
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->Find(QStringLiteral("DefaLabAddrId"))->GetValueText(), QStringLiteral("12"));
    EXPECT_EQ(folder->Find(QStringLiteral("SimpleResultMode"))->GetValueText(), QStringLiteral("0"));
    EXPECT_EQ(folder->Find(QStringLiteral("NavOrder"))->GetValueText(), QStringLiteral("1"));
    // A second object over the same tree shows that the values live in the tree and not in the
    // object that set them. NavResult was not written above, so it still reads as its default,
    // true.
    const TZVLabSettings again(LabSettingsRoot(tree));
    EXPECT_EQ(again.GetDefaLabCatId(), 7);
    EXPECT_EQ(again.GetNodesToExp(), 9);
    EXPECT_FALSE(again.GetSimpleResultMode());
    EXPECT_TRUE(again.GetNavResult());
}

TEST(LabSettingsTest, TheStoredNavIsOrderIsKept)
{
    TRegItem tree;
    // Stores the opposite of the default, so a getter that ignored the key and answered true would
    // fail.
    TZVCustomSettings(LabSettingsRoot(tree)).WriteBool(QStringLiteral("NavIsOrder"), false);
    EXPECT_FALSE(TZVLabSettings(LabSettingsRoot(tree)).GetNavIsOrder());
}

} // namespace
} // namespace qor::test
