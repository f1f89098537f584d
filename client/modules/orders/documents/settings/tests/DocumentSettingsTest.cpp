/*
 * Checks the document settings on their own and through the settings page, both working on one
 * settings tree in memory. Tests write through a settings object, let the page load, operate its
 * controls and read the stored result back. The page is handed no tree; it finds the fixture's
 * through the frame data, so that must be in place before a page is activated.
 */
#include "DocumentSettings.h"
#include "DocumentSettingsFrame.h"
#include "RegItem.h"
#include "SettingsPaths.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Gives every test a new, empty settings tree, so no value carries over from one test to the next.
class DocumentSettingsTest : public ::testing::Test {
protected:
    DocumentSettingsTest() { m_frameData.SetSettings(std::make_unique<TRegItem>()); }

    // Uses the same root and module path as the page, so what a test writes here is what the page
    // reads, and the other way round.
    TZVDocumentSettings Settings()
    {
        return TZVDocumentSettings(m_frameData.Settings(), ModuleSettingsPath(TModuleID::miDocument));
    }

    template <typename Widget>
    static Widget& Control(QWidget& page, const char* name)
    {
        // Finds a control by the object name the page gave it; the requested type must fit as
        // well.
        auto* widget = page.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }

    TZVFrameData m_frameData;
};

TEST_F(DocumentSettingsTest, AUserWithoutStoredSettingsGetsTheDefaults)
{
    const TZVDocumentSettings settings = Settings();
    EXPECT_FALSE(settings.GetSortOrder()) << "ascending";
    EXPECT_EQ(settings.GetViewMode(), 0) << "by headline";
    EXPECT_TRUE(settings.GetNewStarts());
    EXPECT_EQ(settings.GetNodesToExp(), 0);
    EXPECT_FALSE(settings.GetInkEnabled());
    EXPECT_EQ(settings.GetInkColor(), 0);
    EXPECT_EQ(settings.GetInkWidth(), 1);
    EXPECT_EQ(settings.GetMaskColor(), 0x00FFFF);
    EXPECT_EQ(settings.GetMaskWidth(), 10);
    EXPECT_EQ(settings.GetResolution(), 150);
    EXPECT_TRUE(settings.GetEditSlide());
    EXPECT_TRUE(settings.GetViewSlide());
    EXPECT_FALSE(settings.GetSaveSend());
    EXPECT_FALSE(settings.GetFocusFirstAtta());
}

TEST_F(DocumentSettingsTest, TheResolutionIsStoredAsTextAndADamagedOneReadsAsTheDefault)
{
    struct Case {
        const char* stored;
        double read;
    };
    const Case cases[] = {{"300", 300}, {"72.5", 72.5}, {" 600 ", 600}, {"fine", 150}, {"-5", 150}, {"", 150}};
    for (const Case& c : cases) {
        TZVDocumentSettings settings = Settings();
        // Writes the raw text past SetResolution, which could not produce entries such as "fine"
        // or " 600 ".
        settings.WriteString(QStringLiteral("Resolution"), QString::fromLatin1(c.stored));
        EXPECT_EQ(settings.GetResolution(), c.read) << c.stored;
    }
    TZVDocumentSettings settings = Settings();
    settings.SetResolution(200.5);
    EXPECT_EQ(settings.ReadString(QStringLiteral("Resolution"), QString()), QStringLiteral("200.5"));
}

TEST_F(DocumentSettingsTest, ThePageShowsTheStoredValuesAndStoresOnlyWhenChanged)
{
    // Must come before ActivatePage, which reads the stored values just once.
    Settings().SetNodesToExp(4);
    Settings().SetSaveSend(true);
    Settings().SetMaskColor(0x0000FF);
    TZVDocumentSettingsFrame page;
    EXPECT_EQ(page.GetPageCaption(0), QStringLiteral("Document"));
    EXPECT_EQ(page.GetPageCaption(1), QStringLiteral("Ink"));
    EXPECT_EQ(page.GetPageCaption(2), QString());
    page.ActivatePage();
    EXPECT_EQ(Control<QSpinBox>(page, "spExpand").value(), 4);
    EXPECT_TRUE(Control<QCheckBox>(page, "cbxSaveSend").isChecked());
    // Nothing was stored for this box, so it shows the default, true.
    EXPECT_TRUE(Control<QCheckBox>(page, "cbxNewStarts").isChecked());
    EXPECT_EQ(page.MaskColor(), 0x0000FF);
    EXPECT_EQ(Control<QSpinBox>(page, "cxSpinMask").value(), 10);
    // The page is never shown in this test, so isVisible would be false for any control; isHidden
    // tells that the label itself was hidden.
    EXPECT_TRUE(Control<QLabel>(page, "LabelInkNotInstalled").isHidden());
    EXPECT_FALSE(page.IsModified());

    Settings().SetNodesToExp(7); // stored meanwhile: an unchanged page keeps it
    page.SavePage();
    EXPECT_EQ(Settings().GetNodesToExp(), 7);

    Control<QCheckBox>(page, "cbxFocusFirst").click();
    // The box limits 60 to 50 before the page sees the value, so 50 is what gets stored.
    Control<QSpinBox>(page, "cxSpinInk").setValue(60);
    EXPECT_TRUE(page.IsModified());
    page.SavePage();
    EXPECT_TRUE(Settings().GetFocusFirstAtta());
    EXPECT_EQ(Settings().GetInkWidth(), 50) << "widths stay within 1 to 50";
    // The page still shows the 4 it loaded. Writing all controls back would replace the 7, so this
    // proves that saving goes value by value.
    EXPECT_EQ(Settings().GetNodesToExp(), 7) << "only the changed values are written";
}

TEST_F(DocumentSettingsTest, EachSubPageShowsOnlyItsPanel)
{
    TZVDocumentSettingsFrame page;
    // A child counts as visible only when its parents are shown, so without this the checks for
    // true below would fail.
    page.show();
    page.SelectSubPage(1);
    EXPECT_FALSE(Control<QSpinBox>(page, "spExpand").isVisible());
    EXPECT_TRUE(Control<QCheckBox>(page, "CheckInkEnable").isVisible());
    page.SelectSubPage(0);
    EXPECT_TRUE(Control<QSpinBox>(page, "spExpand").isVisible());
    EXPECT_FALSE(Control<QCheckBox>(page, "CheckInkEnable").isVisible());
}

} // namespace
} // namespace qor
