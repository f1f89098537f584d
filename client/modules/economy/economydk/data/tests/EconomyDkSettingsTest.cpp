/*
 * Checks that the default agreement is kept in a registry item tree below the user's module item,
 * and that it reads as -1 until one has been set.
 */
#include "EconomyDkSettings.h"

#include "RegItem.h"

#include <gtest/gtest.h>

namespace qor::economydk {
namespace {

TEST(EconomyDkSettingsTest, TheDefaultAgreementLivesInTheUsersModuleItem)
{
    TRegItem tree;
    EXPECT_EQ(TEconomyDkSettings(tree).DefaultAgreement(), -1);
    bool create = false;
    TRegItem* item = tree.FindOrAdd(QStringLiteral("dbUser\\Module\\miEconomyDk"), create);
    ASSERT_NE(item, nullptr) << "reading makes the module's item";

    // Writing and reading use separate settings objects, so the value has to travel through the
    // tree.
    TEconomyDkSettings(tree).SetDefaultAgreement(42);
    EXPECT_EQ(TEconomyDkSettings(tree).DefaultAgreement(), 42);
    create = false;
    EXPECT_NE(tree.FindOrAdd(QStringLiteral("dbUser\\Module\\miEconomyDk\\DefaultAgreement"), create), nullptr);
}

} // namespace
} // namespace qor::economydk
