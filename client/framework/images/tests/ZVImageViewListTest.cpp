/*
 * Checks the strip of module buttons: one button per module id, its text, picture and visibility,
 * and that a click reaches the action it was made from. The fixture fills an image list with red
 * at index 0 and green at index 1, builds the strip on it and shows it. Tests then add buttons
 * from two actions, lab with image index 1 and sms with none, and look the buttons up by object
 * name.
 */
#include "ActionImage.h"
#include "ImageList.h"
#include "ZVImageViewList.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace qor {
namespace {

class ZVImageViewListTest : public ::testing::Test {
protected:
    ZVImageViewListTest() : images(QStringLiteral("Modules24"), 24), strip(images)
    {
        for (Qt::GlobalColor colour : {Qt::red, Qt::green}) {
            QPixmap picture(24, 24);
            picture.fill(colour);
            images.Add(picture);
        }
        lab.setText(QStringLiteral("Lab"));
        SetActionImageIndex(lab, 1);
        sms.setText(QStringLiteral("SMS"));
        // The strip must be shown, because Qt reports a child widget as visible only while its
        // parents are.
        strip.show();
    }

    QList<QToolButton*> ModuleButtons() const
    {
        QList<QToolButton*> buttons;
        // Counts only tool buttons with a Tag property, so other tool buttons inside the strip
        // don't disturb the result.
        for (QToolButton* button : strip.findChildren<QToolButton*>())
            if (button->property("Tag").isValid())
                buttons.append(button);
        return buttons;
    }

    // Gives null when the module has no button, so tests assert on it before using it.
    QToolButton* Button(TModuleID id) const
    {
        return strip.findChild<QToolButton*>(QStringLiteral("btnModule%1").arg(static_cast<int>(id)));
    }

    // Declared before strip, which takes it in its constructor; members are built in declaration
    // order.
    ImageList images;
    TZVImageViewList strip;
    QAction lab;
    QAction sms;
};

// The second call for miLab must change nothing: the button keeps the text Lab and doesn't take
// SMS.
TEST_F(ZVImageViewListTest, AddsOneButtonPerModuleId)
{
    strip.AddModuleButton(TModuleID::miLab, true, lab);
    strip.AddModuleButton(TModuleID::miLab, true, sms);
    strip.AddModuleButton(TModuleID::miSMS, true, sms);

    ASSERT_EQ(ModuleButtons().size(), 2);
    QToolButton* button = Button(TModuleID::miLab);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->property("Tag").toInt(), static_cast<int>(TModuleID::miLab));
    EXPECT_EQ(button->text(), QStringLiteral("Lab"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Lab"));
}

TEST_F(ZVImageViewListTest, ButtonRunsACopyOfTheAction)
{
    strip.AddModuleButton(TModuleID::miLab, true, lab);
    strip.AddModuleButton(TModuleID::miLab, true, sms);
    QSignalSpy labRuns(&lab, &QAction::triggered);
    QSignalSpy smsRuns(&sms, &QAction::triggered);
    QToolButton* button = Button(TModuleID::miLab);
    ASSERT_NE(button, nullptr);

    // The button holds an action of its own, yet the click must still trigger lab exactly once.
    EXPECT_NE(button->defaultAction(), &lab);
    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_EQ(labRuns.count(), 1);
    EXPECT_EQ(smsRuns.count(), 0);
}

TEST_F(ZVImageViewListTest, PictureComesFromTheModuleImagesByImageIndex)
{
    strip.AddModuleButton(TModuleID::miLab, true, lab);
    QPixmap own(16, 16);
    own.fill(Qt::blue);
    sms.setIcon(QIcon(own));
    strip.AddModuleButton(TModuleID::miSMS, true, sms);

    // Green proves that index 1 was used, as index 0 would give red. The sms action has no index,
    // so its own blue icon is kept.
    EXPECT_EQ(Button(TModuleID::miLab)->icon().pixmap(24, 24).toImage().pixelColor(12, 12), QColor(Qt::green));
    EXPECT_EQ(Button(TModuleID::miSMS)->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

TEST_F(ZVImageViewListTest, VisibilityFollowsTheModuleId)
{
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miLab));
    strip.AddModuleButton(TModuleID::miLab, false, lab);
    strip.AddModuleButton(TModuleID::miSMS, true, sms);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miLab));
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miSMS));

    strip.SetModuleButtonVisible(TModuleID::miLab, true);
    strip.SetModuleButtonVisible(TModuleID::miSMS, false);
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miLab));
    EXPECT_TRUE(Button(TModuleID::miLab)->isVisible());
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miSMS));
    EXPECT_FALSE(Button(TModuleID::miSMS)->isVisible());

    // Showing a module that was never added must not create a button.
    strip.SetModuleButtonVisible(TModuleID::miToDo, true);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miToDo));
}

} // namespace
} // namespace qor
