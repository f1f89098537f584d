#include "ZVSpinButton.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The spin button shows no number, is no wider than its arrows, and steps its value by them and
// by the arrow keys.
TEST(SpinButtonTest, ShowsOnlyItsArrowsAndStepsItsValue)
{
    TZVSpinButton button;
    button.setRange(0, 5);
    button.setValue(3);
    button.show();
    const QLineEdit* number = button.findChild<QLineEdit*>();
    ASSERT_NE(number, nullptr);
    EXPECT_FALSE(number->isVisible());

    QSpinBox box;
    box.setRange(0, 5);
    EXPECT_LT(button.sizeHint().width(), box.sizeHint().width());
    EXPECT_GT(button.sizeHint().width(), 0);
    EXPECT_EQ(button.sizeHint().height(), box.sizeHint().height());

    QTest::keyClick(&button, Qt::Key_Up);
    EXPECT_EQ(button.value(), 4);
    QTest::keyClick(&button, Qt::Key_Down);
    QTest::keyClick(&button, Qt::Key_Down);
    EXPECT_EQ(button.value(), 2);
}

} // namespace
} // namespace qor
