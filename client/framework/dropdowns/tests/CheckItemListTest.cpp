/*
 * Checks the order, the ticks and the fixed item of TZVCheckItemList on a small list of units. The
 * tests compare names and checked ids in list order, so they also pin down which calls sort the
 * list and which leave it as added.
 */
#include "CheckItemList.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

QStringList Names(const TZVCheckItemList& list)
{
    QStringList names;
    for (int index = 0; index < list.Count(); ++index)
        names.append(list.At(index).name);
    return names;
}

// Own unit 7 fixed, then three other units.
class CheckItemListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.SetFixedItem("Surgery", 7);
        list.Add("radiology", 3);
        list.Add("Cardiology", 5);
        list.Add("Anaesthesia", 9);
    }

    TZVCheckItemList list;
};

TEST_F(CheckItemListTest, FixedItemIsListedFirstAndChecked)
{
    EXPECT_EQ(Names(list), QStringList({"Surgery", "radiology", "Cardiology", "Anaesthesia"}));
    EXPECT_TRUE(list.IsFixed(0));
    EXPECT_FALSE(list.IsFixed(1));
    EXPECT_EQ(list.CheckedIds(), QList<int>({7}));
}

// The id decides, not the name: a new name with a listed id is refused, the fixed id included.
TEST_F(CheckItemListTest, AddSkipsAListedId)
{
    EXPECT_FALSE(list.Add("Other name", 5));
    EXPECT_FALSE(list.Add("Surgery again", 7));
    EXPECT_TRUE(list.Add("Dermatology", 11));
    EXPECT_EQ(Names(list), QStringList({"Surgery", "radiology", "Cardiology", "Anaesthesia", "Dermatology"}));
}

TEST_F(CheckItemListTest, CheckExactlyChecksTheGivenIdsAndSortsWithTheFixedItemFirst)
{
    list.CheckExactly({9, 3});
    EXPECT_EQ(Names(list), QStringList({"Surgery", "Anaesthesia", "Cardiology", "radiology"}));
    EXPECT_EQ(list.CheckedIds(), QList<int>({7, 9, 3}));

    // A second call replaces the ticks: 9 and 3 lose theirs, while the fixed 7 stays checked.
    list.CheckExactly({5});
    EXPECT_EQ(list.CheckedIds(), QList<int>({7, 5}));
}

TEST_F(CheckItemListTest, FixedItemCannotBeUnchecked)
{
    list.CheckExactly({});
    list.SetChecked(0, false);
    // CheckExactly has sorted the list even with no ids, so row 1 is now Anaesthesia, id 9, and no
    // longer radiology.
    list.SetChecked(1, true);
    EXPECT_EQ(list.CheckedIds(), QList<int>({7, 9}));
    list.SetChecked(1, false);
    EXPECT_EQ(list.CheckedIds(), QList<int>({7}));
}

TEST_F(CheckItemListTest, DiffersInCountOrMembers)
{
    list.CheckExactly({3, 5});
    struct Case {
        QList<int> given;
        bool differs;
    };
    // The checked ids are 7, 3 and 5. Order does not matter, and {7, 3, 3} differs although its
    // count is right, because 5 is absent.
    const Case cases[] = {
        {{7, 3, 5}, false}, {{5, 3, 7}, false}, {{7, 3}, true},    {{7, 3, 5, 9}, true},
        {{7, 3, 9}, true},  {{}, true},         {{7, 3, 3}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.Differs(c.given), c.differs) << "given " << c.given.size() << " ids";
}

// Clear drops the items but not the memory of id 7 as the fixed one. Added again after Cardiology,
// it still goes first and comes back checked.
TEST_F(CheckItemListTest, ClearKeepsTheFixedItemDesignated)
{
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(list.CheckedIds().isEmpty());

    list.Add("Cardiology", 5);
    list.Add("Surgery", 7);
    EXPECT_EQ(Names(list), QStringList({"Surgery", "Cardiology"}));
    EXPECT_TRUE(list.IsFixed(0));
    EXPECT_EQ(list.CheckedIds(), QList<int>({7}));
}

// The listed item takes the new name and is checked. The former fixed item keeps its tick but is
// now an ordinary one, so CheckExactly with no ids clears it.
TEST_F(CheckItemListTest, SettingAListedItemFixedMovesItFirst)
{
    list.SetFixedItem("Cardiology unit", 5);
    EXPECT_EQ(Names(list), QStringList({"Cardiology unit", "Surgery", "radiology", "Anaesthesia"}));
    EXPECT_EQ(list.CheckedIds(), QList<int>({5, 7}));
    list.CheckExactly({});
    EXPECT_EQ(list.CheckedIds(), QList<int>({5}));
}

} // namespace
} // namespace qor
