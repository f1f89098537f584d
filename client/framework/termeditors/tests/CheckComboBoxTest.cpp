/*
 * Tests a check combo box of three tagged items: the text made from the checked ones, the
 * placeholder, the tags, and the mouse and keyboard handling of its open list. The fixture fills a
 * new list for each test, so nothing is checked at the start, and tests that need the popup open
 * it themselves.
 */
#include "ZVCheckComboBox.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class CheckComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.AddItem(QStringLiteral("Low"), 3);
        list.AddItem(QStringLiteral("Normal"), 4);
        list.AddItem(QStringLiteral("High"), 5);
        list.show();
    }
    void ClickItem(int index)
    {
        // The view's viewport receives the mouse, not the view itself, and the item's rectangle is
        // only useful while the list is open.
        QAbstractItemView& view = *list.view();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(index, 0)).center());
    }

    TZVCheckComboBox list;
};

TEST_F(CheckComboBoxTest, TheTextIsTheCheckedDescriptionsInListOrder)
{
    EXPECT_EQ(list.Text(), QString());
    list.SetChecked(2, true);
    list.SetChecked(0, true);
    // Item 2 was checked before item 0, yet "Low" comes first.
    EXPECT_EQ(list.Text(), QStringLiteral("Low;High"));
    list.SetDelimiter(QStringLiteral(", "));
    EXPECT_EQ(list.Text(), QStringLiteral("Low, High"));
    list.SetChecked(0, false);
    EXPECT_EQ(list.Text(), QStringLiteral("High"));
}

TEST_F(CheckComboBoxTest, NothingCheckedShowsThePlaceholder)
{
    list.setPlaceholderText(QStringLiteral("[ All ]"));
    EXPECT_EQ(list.DisplayText(), QStringLiteral("[ All ]"));
    list.SetChecked(1, true);
    EXPECT_EQ(list.DisplayText(), QStringLiteral("Normal"));
}

TEST_F(CheckComboBoxTest, ItemsKeepTheirTags)
{
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.Description(1), QStringLiteral("Normal"));
    EXPECT_EQ(list.Tag(0), 3);
    EXPECT_EQ(list.Tag(2), 5);
    EXPECT_EQ(list.currentIndex(), -1);
}

TEST_F(CheckComboBoxTest, ClickingAnItemTogglesItAndKeepsTheListOpen)
{
    list.showPopup();
    ASSERT_TRUE(list.IsDroppedDown());
    ClickItem(1);
    EXPECT_TRUE(list.IsChecked(1));
    EXPECT_TRUE(list.IsDroppedDown());
    ClickItem(1);
    EXPECT_FALSE(list.IsChecked(1));
    list.hidePopup();
}

TEST_F(CheckComboBoxTest, SpaceTogglesTheCurrentItemOfTheList)
{
    list.showPopup();
    // Space acts on the view's current item, so one has to be chosen first.
    list.view()->setCurrentIndex(list.model()->index(2, 0));
    QTest::keyClick(list.view(), Qt::Key_Space);
    EXPECT_EQ(list.Text(), QStringLiteral("High"));
    list.hidePopup();
}

TEST_F(CheckComboBoxTest, ClosingTheListIsReported)
{
    // The spy counts only signals sent after it was made, so it precedes the popup.
    QSignalSpy closeUps(&list, &TZVComboBox::OnCloseUp);
    list.showPopup();
    list.hidePopup();
    EXPECT_EQ(closeUps.count(), 1);
    EXPECT_FALSE(list.IsDroppedDown());
}

} // namespace
} // namespace qor::test
