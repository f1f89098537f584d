/*
 * Runs the settings page against an empty settings tree to check its defaults, its round trip
 * through the store, and that an unmodified page writes nothing. Each test makes its own page, so
 * it can put values into the tree before the constructor reads them. Results are read back from
 * the tree with fresh settings objects, not from the widgets.
 */
#include "BookMemoSettings.h"
#include "BookMemoSettingsFrame.h"
#include "QtPrinters.h"
#include "RegItem.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QValidator>

#include <gtest/gtest.h>

namespace qor {
namespace {

class BookMemoSettingsFrameTest : public ::testing::Test {
protected:
    // Installed before a test builds its page, because the page's constructor reads the
    // autocorrection flag.
    BookMemoSettingsFrameTest() { m_frameData.SetSettings(std::make_unique<TRegItem>()); }

    TZVBookMemoSettings Settings() { return TZVBookMemoSettings(m_frameData.Settings()); }
    template <typename Widget>
    Widget& Control(TZVBookMemoSettingsFrame& page, const char* name)
    {
        return *page.findChild<Widget*>(QString::fromLatin1(name));
    }

    TZVFrameData m_frameData;
};

TEST_F(BookMemoSettingsFrameTest, ANewUserSeesNoTemplateAndTheDefaultTitleWithItsCaptionEditable)
{
    TZVBookMemoSettingsFrame page;
    page.ActivatePage();
    // With nothing stored, the behaviour falls into neither the show range nor the direct range,
    // so the third button is chosen.
    EXPECT_TRUE(Control<QRadioButton>(page, "RadioButton6").isChecked());
    EXPECT_TRUE(Control<QRadioButton>(page, "RadioButton2").isChecked());
    EXPECT_TRUE(Control<QLineEdit>(page, "DefaultCaption").isEnabled());
    EXPECT_EQ(Control<QLineEdit>(page, "DefaultCaption").text(), "CaseBook Note");
    EXPECT_EQ(Control<QLineEdit>(page, "edtKeyWordIndent").text(), "10");
    EXPECT_EQ(Control<QLineEdit>(page, "edtKeyWordValueIndent").text(), "260");
    // Filling from code must not count as an edit.
    EXPECT_FALSE(page.IsModified());
}

TEST_F(BookMemoSettingsFrameTest, StoredSettingsShowAndTheChangedPageStoresThemOnOk)
{
    // 11 is above 9, so the page reads it as using the last template directly.
    Settings().SetTemplateDialogBehaviour(11);
    Settings().SetTitleType(DefaultTitleType::TemplateName);
    Settings().SetDoAutoCorr(true);
    TZVBookMemoSettingsFrame page;
    EXPECT_TRUE(Control<QCheckBox>(page, "cbAutoCorr").isChecked()) << "shown before the page is activated";
    page.ActivatePage();
    EXPECT_TRUE(Control<QRadioButton>(page, "rbtnImidiateTemplateGrab").isChecked());
    EXPECT_FALSE(Control<QRadioButton>(page, "rbtnRememberLastTemplate").isChecked());
    EXPECT_FALSE(Control<QRadioButton>(page, "RadioButton6").isChecked());
    EXPECT_FALSE(Control<QLineEdit>(page, "DefaultCaption").isEnabled());

    // click() fires the same signal as a user's click, so it marks the page modified.
    Control<QRadioButton>(page, "rbtnRememberLastTemplate").click();
    Control<QRadioButton>(page, "RadioButton3").click();
    // setText does not mark the page modified by itself; the clicks around it do, and SavePage
    // then stores each field.
    Control<QLineEdit>(page, "edtKeyWordValueIndent").setText("300");
    Control<QCheckBox>(page, "cbInputControlButtonValues").click();
    EXPECT_TRUE(page.IsModified());
    page.SavePage();

    EXPECT_EQ(Settings().TemplateDialogBehaviour(), 1);
    EXPECT_EQ(Settings().TitleType(), DefaultTitleType::None);
    EXPECT_EQ(Settings().KeyWordValueIndent(), 300);
    // This button is on by default, so one click turns it off, while the untouched one is stored
    // as on.
    EXPECT_FALSE(Settings().ShowInputControlButtonValues());
    EXPECT_TRUE(Settings().ShowInputControlButtonKeywords());
}

TEST_F(BookMemoSettingsFrameTest, AnUnchangedPageStoresNothingAndTheIndentsTakeDigitsOnly)
{
    TZVBookMemoSettingsFrame page;
    page.ActivatePage();
    page.SavePage();
    // Not even the module's node may be created by a save without changes.
    EXPECT_EQ(m_frameData.Settings()->Find("dbUser\\Module\\miBookMemo"), nullptr);
    int position = 0;
    QString text = "1a";
    // "1a" cannot be completed to a match, and "123" below has one digit more than the two
    // allowed.
    EXPECT_NE(Control<QLineEdit>(page, "edtKeyWordIndent").validator()->validate(text, position), QValidator::Acceptable);
    text = "123";
    EXPECT_EQ(Control<QLineEdit>(page, "edtKeyWordIndent").validator()->validate(text, position), QValidator::Invalid);
}

} // namespace
} // namespace qor
