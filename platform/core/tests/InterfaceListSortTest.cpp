/*
 * Sorts small lists with TInterfaceListSort and compares them with what std::sort makes of the
 * same input. Items go in through Add, Sort reorders the list itself by a comparison that returns
 * a negative, zero or positive number, and Items gives the result. Stability is left open, so
 * equal keys are checked for completeness and not for order.
 */
#include "InterfaceListSort.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

TEST(InterfaceListSortTest, SortsByTheComparisonWhateverTheOrder)
{
    const QList<QList<int>> inputs{{}, {1}, {3, 1, 2}, {5, 5, 1, 5, 0, 9, 2, 2}, {9, 8, 7, 6, 5, 4, 3, 2, 1}};
    for (const QList<int>& input : inputs) {
        TInterfaceListSort<int> list;
        for (int value : input)
            list.Add(value);
        // Subtraction serves as the comparison because the values run from 0 to 9; for ints far
        // apart it could overflow.
        list.Sort([](int a, int b) { return a - b; });
        QList<int> expected = input;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(list.Items(), expected);
    }
}

// Items that share a key: the sort is not stable, but no item is lost or doubled.
TEST(InterfaceListSortTest, EqualKeysKeepEveryItem)
{
    using Item = std::pair<int, char>;
    const QList<Item> input{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {2, 'e'}};
    TInterfaceListSort<Item> list;
    for (const Item& item : input)
        list.Add(item);
    list.Sort([](const Item& a, const Item& b) { return a.first - b.first; });

    QList<Item> sorted = list.Items();
    for (int i = 1; i < sorted.size(); ++i)
        EXPECT_LE(sorted.at(i - 1).first, sorted.at(i).first);
    // Ordering by the whole pair removes the freedom among equal keys, so the comparison below
    // fails only if an item was lost, doubled or changed.
    std::sort(sorted.begin(), sorted.end());
    QList<Item> expected = input;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
}

TEST(InterfaceListSortTest, AnEmptyListNeverCompares)
{
    TInterfaceListSort<int> list;
    int comparisons = 0;
    list.Sort([&](int, int) { return ++comparisons; });
    EXPECT_EQ(comparisons, 0);
    list.Add(7);
    list.Sort([](int, int) { return 0; });
    EXPECT_EQ(list.Items(), QList<int>{7});
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
} // namespace qor
