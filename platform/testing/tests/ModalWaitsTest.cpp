#include "ModalDialogs.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(ModalWaitsTest, AWaitThatMetItsDialogLeavesNoneWaiting)
{
    bool acted = false;
    OnNextModal<QDialog>([&acted](QDialog& dialog) {
        acted = true;
        dialog.accept();
    });
    EXPECT_EQ(ModalWaits::pending, 1);
    QDialog dialog;
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(acted);
    EXPECT_EQ(ModalWaits::pending, 0);
}

TEST(ModalWaitsTest, AWaitLeftAtItsTestsEndNeverActsOnALaterDialog)
{
    bool acted = false;
    OnNextModal<QDialog>([&acted](QDialog& dialog) {
        acted = true;
        dialog.accept();
    });
    ModalWaits::EndTest();
    QDialog later;
    QTimer::singleShot(0, &later, &QDialog::reject);
    EXPECT_EQ(later.exec(), QDialog::Rejected);
    EXPECT_FALSE(acted);
    EXPECT_EQ(ModalWaits::pending, 0);
}

} // namespace
} // namespace qor::test
