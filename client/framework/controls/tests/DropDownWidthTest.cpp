/*
 * Tests FitDropDownToEntries, which sets the minimum width of a combo box's list from its entries,
 * but never below the width of the box.
 */
#include "DropDownWidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

class DropDownWidthTest : public ::testing::Test {
protected:
    DropDownWidthTest() { box.setFixedWidth(kBoxWidth); }

    void Fill(const QStringList& entries)
    {
        box.clear();
        box.addItems(entries);
        // The fit comes after the entries are in, and again on each fill, since it measures what
        // the box holds at that moment.
        FitDropDownToEntries(box);
    }

    int TextWidth(const QString& text) const { return box.fontMetrics().horizontalAdvance(text); }

    static constexpr int kBoxWidth = 120;
    QComboBox box;
};

TEST_F(DropDownWidthTest, TheListShowsItsWidestEntryWholeWhereverItStands)
{
    const QString wide = QStringLiteral("Conjunctivitis").repeated(8);
    // The wide entry stands in the middle, so code that measured just the first or last entry
    // would fail.
    Fill({QStringLiteral("A"), wide, QStringLiteral("Short")});
    EXPECT_GT(box.view()->minimumWidth(), TextWidth(wide)) << "the widest entry, not the last, sets the width";
    EXPECT_GT(box.view()->minimumWidth(), kBoxWidth);
}

TEST_F(DropDownWidthTest, NarrowEntriesLeaveTheListAsWideAsTheBoxEvenAfterAWideFill)
{
    Fill({QStringLiteral("Conjunctivitis").repeated(8)});
    Fill({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(box.view()->minimumWidth(), kBoxWidth) << "no width is kept from the earlier fill";
    Fill({});
    EXPECT_EQ(box.view()->minimumWidth(), kBoxWidth);
}

} // namespace
} // namespace qor
