/*
 * Drives a TZVDropDownButton through clicks, keys and direct calls, and checks its check list, its
 * checked ids and the pop-up size it remembers. The fixture supplies the frame data, a window and
 * the button; the tests fill the list themselves, since an empty list does not open. The size
 * travels as "width;height" text through a settings item whose key ends in the button's object
 * name. Where no usable size is stored, the pop-up opens at 100 x 100.
 */
#include "ZVDropDownButton.h"

#include "RegItem.h"
#include "ZVFrameData.h"
#include "ZVfrmPopUp.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The button "NotPrivateUnit" in a window, with an empty settings tree in the frame data.
class DropDownButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tree starts without any items, so SizeItem() returns null until a pop-up size has
        // been stored.
        frameData.SetSettings(std::make_unique<TRegItem>());
        window.resize(300, 200);
        button = new TZVDropDownButton(&window);
        // The object name is the last part of the key in SizeItem(), so the two have to change
        // together.
        button->setObjectName("NotPrivateUnit");
        button->setGeometry(0, 2, 28, 28);
        window.show();
    }

    void FillUnits()
    {
        button->SetFixedItem("Surgery", 7);
        // Added before Cardiology on purpose: the list shows the ids as 7, 5, 3, which tells
        // sorting by name apart from the order of adding.
        button->AddItem("radiology", 3);
        button->AddItem("Cardiology", 5);
    }

    // Finds the list by its object name, so the pop-up has to contain a QListWidget called
    // "lstItems"; the callers use the result without a null check.
    QListWidget* List() const { return button->PopUp()->findChild<QListWidget*>("lstItems"); }

    QStringList ShownNames() const
    {
        QStringList names;
        for (int row = 0; row < List()->count(); ++row)
            names.append(List()->item(row)->text());
        return names;
    }

    TRegItem* SizeItem() const { return frameData.Settings()->Find("IniUser\\Forms\\DropDown_NotPrivateUnit"); }

    // Declared before the window, so the window and its button are destroyed while the frame data
    // still exists.
    TZVFrameData frameData;
    QWidget window;
    TZVDropDownButton* button = nullptr;
};

TEST_F(DropDownButtonTest, NoPopUpWhileTheListIsEmpty)
{
    QSignalSpy dropDown(button, &TZVDropDownButton::OnDropDown);
    QSignalSpy closeUp(button, &TZVDropDownButton::OnCloseUp);
    QTest::mouseClick(button, Qt::LeftButton);
    // OnDropDown fires even for an empty list, because a handler may fill the list at that moment.
    // Nothing opened here, so no OnCloseUp follows and no size is stored.
    EXPECT_EQ(dropDown.count(), 1);
    EXPECT_FALSE(button->IsDroppedDown());
    EXPECT_EQ(closeUp.count(), 0);
    EXPECT_EQ(SizeItem(), nullptr);
}

TEST_F(DropDownButtonTest, OnDropDownFillsTheListBeforeThePopUpOpens)
{
    // Starts as true, so the false expected below can only come from the handler having run.
    bool openDuringDropDown = true;
    QObject::connect(button, &TZVDropDownButton::OnDropDown, [&] {
        openDuringDropDown = button->IsDroppedDown();
        // Clearing first keeps a handler like this from adding the same items again at the next
        // opening.
        button->ClearItems();
        FillUnits();
        button->CheckItems({5});
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(button->IsDroppedDown());
    EXPECT_FALSE(openDuringDropDown);
    EXPECT_EQ(ShownNames(), QStringList({"Surgery", "Cardiology", "radiology"}));
    // The fixed item is checked although CheckItems got only id 5, and the user cannot uncheck it.
    EXPECT_EQ(List()->item(0)->checkState(), Qt::Checked);
    EXPECT_FALSE(List()->item(0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(List()->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(List()->item(2)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(List()->item(2)->flags() & Qt::ItemIsUserCheckable);
}

TEST_F(DropDownButtonTest, ChecksMadeInThePopUpAreTheCheckedIds)
{
    FillUnits();
    button->CheckItems({});
    button->DropDown();
    List()->item(2)->setCheckState(Qt::Checked); // radiology after sorting
    button->CloseUp();
    // The ids come in row order: 7 from the fixed item in row 0, then 3 from row 2. CheckedDiffer
    // ignores the order, so {3, 7} counts as the same choice while {7} lacks an id.
    EXPECT_EQ(button->CheckedIds(), QList<int>({7, 3}));
    EXPECT_TRUE(button->CheckedDiffer({7}));
    EXPECT_FALSE(button->CheckedDiffer({3, 7}));
}

TEST_F(DropDownButtonTest, EscapeClosesThePopUp)
{
    QSignalSpy closeUp(button, &TZVDropDownButton::OnCloseUp);
    FillUnits();
    button->DropDown();
    // The key goes to the list inside the pop-up, so Escape has to work from there too.
    QTest::keyClick(List(), Qt::Key_Escape);
    EXPECT_FALSE(button->IsDroppedDown());
    EXPECT_EQ(closeUp.count(), 1);
}

TEST_F(DropDownButtonTest, PopUpSizeIsStoredUnderTheButtonsName)
{
    FillUnits();
    button->DropDown();
    EXPECT_EQ(button->PopUp()->size(), QSize(100, 100));
    // Resized while open and looked up after closing: 240 x 180 becomes the text "240;180".
    button->PopUp()->resize(240, 180);
    button->CloseUp();
    ASSERT_NE(SizeItem(), nullptr);
    EXPECT_EQ(SizeItem()->GetValueText(), "240;180");
}

// Each half of the stored text falls back by itself: "250" gives the width 250 and the default
// height 100, and text that is no number gives the default for both.
struct StoredSizeCase {
    const char* name;
    const char* stored;
    QSize expected;
};

class DropDownButtonSizeTest : public DropDownButtonTest, public ::testing::WithParamInterface<StoredSizeCase> {};

TEST_P(DropDownButtonSizeTest, PopUpSizeIsRestoredFromTheSettingsItem)
{
    bool create = true;
    // Stored before the first opening, because the size is expected to be in place as soon as
    // DropDown returns.
    frameData.Settings()->FindOrAdd("IniUser\\Forms\\DropDown_NotPrivateUnit", create)->SetValue(GetParam().stored);
    FillUnits();
    button->DropDown();
    EXPECT_EQ(button->PopUp()->size(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, DropDownButtonSizeTest,
                         ::testing::Values(StoredSizeCase{"WidthAndHeight", "300;150", QSize(300, 150)},
                                           StoredSizeCase{"HeightMissing", "250", QSize(250, 100)},
                                           StoredSizeCase{"NotNumbers", "wide;high", QSize(100, 100)},
                                           StoredSizeCase{"Empty", "", QSize(100, 100)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropDownButtonTest, EachButtonKeepsItsOwnSize)
{
    auto* other = new TZVDropDownButton(&window);
    other->setObjectName("PrivateUnit");
    other->SetFixedItem("Surgery", 7);
    other->DropDown();
    other->PopUp()->resize(130, 140);
    other->CloseUp();

    FillUnits();
    button->DropDown();
    // Opens after the other button has stored 130 x 140, and still gets the default because its
    // own key holds nothing.
    EXPECT_EQ(button->PopUp()->size(), QSize(100, 100));
    EXPECT_EQ(frameData.Settings()->Find("IniUser\\Forms\\DropDown_PrivateUnit")->GetValueText(), "130;140");
}

// Uses no fixture and creates no frame data, so there is no settings tree to read the size from or
// write it to; opening and closing have to work all the same.
TEST(DropDownButtonWithoutSettings, OpensWithTheDefaultSize)
{
    TZVDropDownButton button;
    button.setObjectName("NotPrivateUnit");
    button.SetFixedItem("Surgery", 7);
    button.show();
    button.DropDown();
    EXPECT_TRUE(button.IsDroppedDown());
    EXPECT_EQ(button.PopUp()->size(), QSize(100, 100));
    button.CloseUp();
    EXPECT_FALSE(button.IsDroppedDown());
}

} // namespace
} // namespace qor
