/*
 * Checks that a property line is split at its first equals sign, so a later one stays in the value
 * and an empty value still gives a row.
 */
#include "UfrmProperty.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(PropertyDialogTest, LinesAreSplitAtTheFirstEqualsSign)
{
    TfrmProperty dialog;
    dialog.LoadProperties({"Name=Anna Berg", "Phone=+46 8 1=2", "Empty="});
    QTreeWidget* list = dialog.List();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(1)->text(0), "Phone");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "+46 8 1=2");
    EXPECT_EQ(list->topLevelItem(2)->text(1), "");
}

} // namespace
} // namespace qor
