/*
 * Fills the receiver dialog and clicks one entry, to check that an id is given and OK is enabled
 * only once the user has picked.
 */
#include "SickListSelectAddress.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(SickListSelectAddress, OffersTheReceiversAndGivesThePickedOnesIdOnlyAfterAPick)
{
    TFormSickListSelectAddress dialog;
    // The same names with other ids: a dialog that kept the first ids would return 9 instead of 5
    // at the end.
    dialog.FillAddresses({{7, "FK Solna"}, {9, "FK Umeå"}});
    dialog.FillAddresses({{3, "FK Solna"}, {5, "FK Umeå"}});
    ASSERT_EQ(dialog.AddressList()->count(), 2) << "filling again replaces the list";
    EXPECT_EQ(dialog.AddressList()->item(1)->text(), "FK Umeå");
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(dialog.SelectedAddressId(), std::nullopt);
    EXPECT_EQ(dialog.windowTitle(), "Select address");
    EXPECT_EQ(dialog.HelpContext(), TFormSickListSelectAddress::kHelpContext);

    // Shown before the click, which needs the laid-out place of the second entry.
    dialog.show();
    QListWidget* list = dialog.AddressList();
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(dialog.SelectedAddressId(), 5);
}

} // namespace
} // namespace qor
