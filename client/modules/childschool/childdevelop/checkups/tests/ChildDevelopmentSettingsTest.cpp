/*
 * Checks how the lists of choice indexes are written to and read from the settings tree, one key
 * per examination type from 1 to 9. The fixture owns a bare tree, and Root finds or makes the
 * module's item in it. Tests either write with SetValues and look at the raw text, or put raw
 * items in with Store and read them with GetValues.
 */
#include "ChildDevelopmentSettings.h"

#include "SettingsValues.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

class ChildDevelopmentSettingsTest : public ::testing::Test {
protected:
    TRegItem* Root() { return GetChildDevelopSettingsRoot(m_tree); }
    QString Stored(const char* key)
    {
        return m_tree.Find(QStringLiteral("dbUser\\Module\\miChildDevelop\\") + key)->GetValueText();
    }
    void Store(const char* key, const QVariant& value, TRegDataType type = TRegDataType::dtString)
    {
        auto item = std::make_unique<TRegItem>(QString::fromLatin1(key), type, value);
        Root()->Add(std::move(item));
    }

    TRegItem m_tree{QStringLiteral("settings")};
};

TEST_F(ChildDevelopmentSettingsTest, TheModuleItemIsMadeOnceBelowTheUsersModules)
{
    TRegItem* root = Root();
    EXPECT_EQ(m_tree.Find(QStringLiteral("dbUser\\Module\\miChildDevelop")), root);
    EXPECT_EQ(root->DataType(), TRegDataType::dtKey);
    // A second call must return the same item, or values written through one root would be missing
    // from the next.
    EXPECT_EQ(Root(), root);
}

TEST_F(ChildDevelopmentSettingsTest, EachExaminationWritesItsOwnKey)
{
    const char* keys[] = {"FourWeekValues",      "SixEightWeekValues", "SixMonthWeekValues", "EightMonthValues", "TenMonthValues",
                          "EighteenMonthValues", "TwoThreeYearValues", "FourYearValues",     "FiveSixYearValues"};
    TZVChildDevelopmentSettings settings(Root());
    for (int examType = 1; examType <= 9; ++examType) {
        // The type is the first entry, which makes the nine lists differ, so a list written under
        // another type's key would be noticed.
        settings.SetValues(examType, {examType, 1, 2, 1});
        EXPECT_EQ(Stored(keys[examType - 1]), QStringLiteral("%1;1;2;1").arg(examType));
        EXPECT_EQ(settings.GetValues(examType), (TChildDevSettingValuesArray{examType, 1, 2, 1}));
    }
    EXPECT_EQ(Root()->Count(), 9);
    EXPECT_TRUE(Root()->Changed());
}

TEST_F(ChildDevelopmentSettingsTest, NoListReadsEmpty)
{
    Store("FourWeekValues", QString());
    Store("SixEightWeekValues", 12, TRegDataType::dtInteger);
    Store("SixMonthValues", QStringLiteral("1;2;1"));
    const TZVChildDevelopmentSettings settings(Root());
    // Type 1 has empty text, 2 an integer item and 3 a list under a key that is not its own; 9 has
    // no item, and 0 and 10 are no examinations. All give an empty list without throwing.
    for (const int examType : {1, 2, 3, 9, 0, 10})
        EXPECT_TRUE(settings.GetValues(examType).isEmpty()) << examType;
}

TEST_F(ChildDevelopmentSettingsTest, AnEntryThatIsNoNumberCannotBeRead)
{
    const TZVChildDevelopmentSettings settings(Root());
    for (const char* text : {"1;x;1", "1;;1", "1.5"}) {
        Store("EightMonthValues", QString::fromLatin1(text));
        EXPECT_THROW(settings.GetValues(4), ESettingsError) << text;
        // Removes the item so that the next text is not added beside it under the same key.
        Root()->DeletePath(QStringLiteral("EightMonthValues"));
    }
}

TEST_F(ChildDevelopmentSettingsTest, ATypeOutsideTheExaminationsWritesNothing)
{
    TZVChildDevelopmentSettings settings(Root());
    // Types outside 1 to 9 are dropped silently, with no exception.
    settings.SetValues(0, {1});
    settings.SetValues(10, {1});
    EXPECT_EQ(Root()->Count(), 0);
}

} // namespace
} // namespace qor
