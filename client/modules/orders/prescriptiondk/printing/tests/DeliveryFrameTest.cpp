#include "FramePrescriptionDkDelivery.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(DeliveryFrameTest, PostOrMessengerOpensTheReceiverAndOtherAddressItsFields)
{
    TfrmPrescriptionDkDelivery frame;
    const auto button = [&](const char* name) { return frame.findChild<QRadioButton*>(QString::fromLatin1(name)); };
    QLineEdit* city = frame.findChild<QLineEdit*>(QStringLiteral("edDeliverToCity"));
    ASSERT_TRUE(city && button("rbPatient"));
    EXPECT_EQ(frame.DeliveryLetter(), QStringLiteral("C"));
    EXPECT_FALSE(button("rbPatient")->isEnabled());
    EXPECT_FALSE(city->isEnabled());

    button("rbByPost")->click();
    EXPECT_EQ(frame.DeliveryLetter(), QStringLiteral("P"));
    EXPECT_TRUE(button("rbOtherAddress")->isEnabled());
    EXPECT_FALSE(city->isEnabled()) << "to the patient";
    button("rbOtherAddress")->click();
    EXPECT_TRUE(city->isEnabled());
    button("rbByMessenger")->click();
    EXPECT_EQ(frame.DeliveryLetter(), QStringLiteral("M"));
    EXPECT_TRUE(city->isEnabled());

    button("rbCollected")->click();
    EXPECT_EQ(frame.DeliveryLetter(), QStringLiteral("C"));
    EXPECT_TRUE(button("rbOtherAddress")->isChecked());
    EXPECT_FALSE(city->isEnabled()) << "collected closes the address even with another address chosen";
    EXPECT_EQ(frame.findChild<QLineEdit*>(QStringLiteral("edDeliverToZipCode"))->maxLength(), 6);
}

} // namespace
} // namespace qor::test
