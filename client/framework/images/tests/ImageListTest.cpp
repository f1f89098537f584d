/*
 * Checks that ImageList numbers pictures in order of adding, answers bad indexes with null
 * pictures and hands out shared image data. Each test fills its own list with plain coloured
 * squares, so one pixel is enough to tell pictures apart.
 */
#include "ImageList.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

QPixmap Filled(int size, Qt::GlobalColor colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    return pixmap;
}

TEST(ImageListTest, AddReturnsConsecutiveIndexesAndKeepsPictures)
{
    ImageList list(QStringLiteral("Test16"), 16);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Add(Filled(16, Qt::red)), 0);
    EXPECT_EQ(list.Add(Filled(16, Qt::blue)), 1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetPixmap(1).toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(list.GetIcon(0).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

TEST(ImageListTest, IndexOutOfRangeGivesNullPictures)
{
    ImageList list(QStringLiteral("Test16"), 16);
    list.Add(Filled(16, Qt::red));
    // With one picture held, -1 is just below the range and 1 just past its end.
    for (int index : {-1, 1, 1000}) {
        EXPECT_FALSE(list.IsValidIndex(index)) << index;
        EXPECT_TRUE(list.GetPixmap(index).isNull()) << index;
        EXPECT_TRUE(list.GetIcon(index).isNull()) << index;
    }
}

TEST(ImageListTest, IconIsSharedBetweenCalls)
{
    ImageList list(QStringLiteral("Test16"), 16);
    list.Add(Filled(16, Qt::red));
    // Equal cache keys mean both calls return the same image data; an icon built anew on each call
    // would have a different key.
    EXPECT_EQ(list.GetIcon(0).cacheKey(), list.GetIcon(0).cacheKey());
    EXPECT_EQ(list.GetPixmap(0).cacheKey(), list.GetPixmap(0).cacheKey());
}

} // namespace
} // namespace qor
