/*
 * Checks that the frameset settings page shows defaults for missing keys and writes back only
 * changed values. Activating the page loads its controls, and saving compares them with what was
 * loaded. The tests look both at the typed settings and at the raw keys, because a getter returns
 * a default for a missing key and so cannot tell whether anything was written.
 */
#include "ChildControls.h"
#include "FrameSetSettingsPage.h"
#include "FramesetSettings.h"
#include "RegItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

class FrameSetSettingsPageTest : public ::testing::Test {
protected:
    // Returns null when the key has no entry. The cast is needed because the settings class takes
    // a mutable tree; only its base path is read here.
    const TRegItem* Stored(const char* key) const
    {
        return m_tree.Find(TZVFramesetSettings(const_cast<TRegItem*>(&m_tree)).BasePath() + QLatin1Char('\\') +
                           QLatin1String(key));
    }

    TRegItem m_tree;
    // The pause handed in, 2500, is what the page shows while no pause is stored.
    TfrmFrameSet_Settings m_page{&m_tree, 2500};
};

// A missing key shows its default; only what the user changed is written.
TEST_F(FrameSetSettingsPageTest, ThePageShowsTheDefaultsAndWritesOnlyWhatChanged)
{
    m_page.ActivatePage();
    EXPECT_EQ(Control<QSpinBox>(m_page, "edtSlideWidth")->value(), 170);
    EXPECT_EQ(Control<QSpinBox>(m_page, "edtHintHidePause")->value(), 2500) << "the application's present pause";
    EXPECT_EQ(Control<QSpinBox>(m_page, "edtMainAplhaBlend")->value(), 100);
    EXPECT_TRUE(Control<QCheckBox>(m_page, "cbUseTablColor")->isChecked());
    EXPECT_EQ(Control<QComboBox>(m_page, "cbColorSchema")->currentData().toInt(), int(TColorSchema::csQor));

    Control<QCheckBox>(m_page, "cbFMToolbar")->setChecked(true);
    Control<QSpinBox>(m_page, "edtNavFontSiz")->setValue(12);
    m_page.SavePage();

    EXPECT_TRUE(m_page.Modified());
    TZVFramesetSettings settings(&m_tree);
    EXPECT_TRUE(settings.GetFMToolbar());
    EXPECT_EQ(settings.GetNavFontSiz(), 12);
    EXPECT_EQ(Stored("SlideWidth"), nullptr) << "an unchanged value is not written";
    EXPECT_EQ(Stored("ColorSchema"), nullptr);
}

TEST_F(FrameSetSettingsPageTest, APageSavedWithoutChangesOrNeverShownIsNotModified)
{
    // The save without activation must come first, as the page counts as shown from ActivatePage
    // on.
    m_page.SavePage();
    EXPECT_FALSE(m_page.Modified()) << "never shown";
    m_page.ActivatePage();
    m_page.SavePage();
    EXPECT_FALSE(m_page.Modified());
    EXPECT_EQ(Stored("TabPos"), nullptr);
}

} // namespace
} // namespace qor::test
