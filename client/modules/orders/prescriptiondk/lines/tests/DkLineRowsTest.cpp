/*
 * Checks the package price sum and the test for a chosen package on literal pairs of quantity and
 * article number.
 */
#include "DkLineRows.h"
#include "DrugDbDenmark.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(DkLineRowsTest, PackagesPriceSumsWholeQuantitiesTimesTheArticlesTotal)
{
    QList<vex::Article> articles(2);
    articles[0].ArticleNo = 100;
    articles[0].PriceTotal = 12.5f;
    articles[1].ArticleNo = 200;
    articles[1].PriceTotal = 3.25f;
    // 2 x 12.5 + 1 x 3.25 = 28.25, expected as 282500 in ten-thousandths.
    EXPECT_EQ(DkPackagesPrice({{"2", "100"}, {"1", "200"}}, articles), 282500);
    EXPECT_EQ(DkPackagesPrice({{"", "100"}, {"x", "200"}, {"3", "999"}}, articles), 0);
    EXPECT_FALSE(AnyDkPackageChosen({{"", "100"}, {"0", "200"}, {"a", "1"}}));
    EXPECT_TRUE(AnyDkPackageChosen({{"", "100"}, {"4", "200"}}));
}

} // namespace
} // namespace qor
