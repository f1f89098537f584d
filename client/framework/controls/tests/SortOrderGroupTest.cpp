#include "ZVSortOrderGroup.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace qor {
namespace {

class SortOrderGroupTest : public ::testing::Test {
protected:
    QRadioButton* Radio(const char* name) const { return group.findChild<QRadioButton*>(QString::fromLatin1(name)); }

    TZVSortOrderGroup group{QStringLiteral("rdoNewest"), QStringLiteral("rdoOldest")};
};

TEST_F(SortOrderGroupTest, StartsDescendingWithTheNamedRadios)
{
    EXPECT_EQ(group.title(), QStringLiteral("Sort order"));
    ASSERT_NE(Radio("rdoNewest"), nullptr);
    ASSERT_NE(Radio("rdoOldest"), nullptr);
    EXPECT_EQ(Radio("rdoNewest")->text(), QStringLiteral("Date descending"));
    EXPECT_EQ(Radio("rdoOldest")->text(), QStringLiteral("Date ascending"));
    EXPECT_TRUE(Radio("rdoNewest")->isChecked());
    EXPECT_FALSE(group.Ascending());
    EXPECT_EQ(&group.AscendingButton(), Radio("rdoOldest"));
}

TEST_F(SortOrderGroupTest, ReportsEachChangeOfTheChoiceOnce)
{
    const struct {
        std::vector<const char*> clicks;
        bool ascending;
        std::vector<bool> reported;
    } cases[] = {
        {{"rdoOldest"}, true, {true}},
        {{"rdoOldest", "rdoNewest"}, false, {true, false}},
        {{"rdoNewest"}, false, {}},
        {{"rdoOldest", "rdoOldest"}, true, {true}},
    };
    for (const auto& c : cases) {
        TZVSortOrderGroup fresh(QStringLiteral("rdoNewest"), QStringLiteral("rdoOldest"));
        QSignalSpy spy(&fresh, &TZVSortOrderGroup::OrderChanged);
        for (const char* name : c.clicks)
            fresh.findChild<QRadioButton*>(QString::fromLatin1(name))->click();
        EXPECT_EQ(fresh.Ascending(), c.ascending) << c.clicks.size() << " clicks, last " << c.clicks.back();
        std::vector<bool> reported;
        for (const QList<QVariant>& signal : spy)
            reported.push_back(signal.at(0).toBool());
        EXPECT_EQ(reported, c.reported) << c.clicks.size() << " clicks, last " << c.clicks.back();
    }
}

TEST_F(SortOrderGroupTest, ReportsAChoiceMadeInCodeOnlyWhenItChanges)
{
    QSignalSpy spy(&group, &TZVSortOrderGroup::OrderChanged);
    group.SetAscending(false);
    EXPECT_EQ(spy.size(), 0) << "descending already";
    group.SetAscending(true);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_TRUE(group.Ascending());
    EXPECT_FALSE(Radio("rdoNewest")->isChecked());
    group.SetAscending(false);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_FALSE(spy.at(1).at(0).toBool());
    EXPECT_TRUE(Radio("rdoNewest")->isChecked());
}

} // namespace
} // namespace qor
