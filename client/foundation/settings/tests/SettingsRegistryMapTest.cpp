#include "QtPrinters.h"
#include "RegItem.h"
#include "SettingsRegistryMap.h"
#include "SettingsTreeText.h"
#include "SettingsValues.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::TreeText;

TEST(SettingsRegistryMapTest, ItemTypesBecomeValueTypesAndKeysBecomeSubkeys)
{
    TRegItem branch("User");
    branch.Add(std::make_unique<TRegItem>("Name", TRegDataType::dtString, "anna"));
    TRegItem* window = branch.Add(std::make_unique<TRegItem>("Window"));
    window->Add(std::make_unique<TRegItem>("Width", TRegDataType::dtInteger, 640));
    window->Add(std::make_unique<TRegItem>("State", TRegDataType::dtBinary, QByteArray("\x01\x00", 2)));

    const RegistryKeyTree key = RegistryTreeOf(branch);

    const RegistryKeyTree expected{"User",
                                   {{"Name", QString("anna")}},
                                   {{"Window", {{"Width", qint32(640)}, {"State", QByteArray("\x01\x00", 2)}}, {}}}};
    EXPECT_EQ(key, expected);
    EXPECT_EQ(TreeText(*SettingsBranchOf(key, "User")), "User:4={Name:1=anna,Window:4={Width:2=640,State:3=0100}}");
}

TEST(SettingsRegistryMapTest, AKeyReadsItsValuesBeforeItsSubkeys)
{
    const RegistryKeyTree key{"Common", {{"Last", qint32(1)}}, {{"First", {}, {}}}};
    EXPECT_EQ(TreeText(*SettingsBranchOf(key, "Common")), "Common:4={Last:2=1,First:4=}");
}

TEST(SettingsRegistryMapTest, ItemsTheRegistryCannotHoldAreRefused)
{
    TRegItem withItems("User");
    withItems.Add(std::make_unique<TRegItem>("Columns", TRegDataType::dtString, "a"))
        ->Add(std::make_unique<TRegItem>("a", TRegDataType::dtInteger, 1));
    EXPECT_THROW(RegistryTreeOf(withItems), ESettingsError);

    TRegItem badNumber("User");
    badNumber.Add(std::make_unique<TRegItem>("Width", TRegDataType::dtInteger, "wide"));
    EXPECT_THROW(RegistryTreeOf(badNumber), ESettingsError);
}

} // namespace
} // namespace qor
