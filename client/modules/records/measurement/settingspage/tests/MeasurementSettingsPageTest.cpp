/*
 * Checks the page over a settings tree in memory: what it shows after loading, what it leaves
 * alone and what it writes. The tests work the controls by object name and check the tree through
 * a separate accessor. Values must be stored before ActivatePage, which loads only the first time.
 */
#include "ChildControls.h"
#include "MeasurementSettings.h"
#include "Measurement_Settings.h"
#include "RegItem.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// A session's settings tree with the page over it.
class MeasurementSettingsPageTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the page is built before the tree is set.
    // Its constructor therefore must not read settings.
    MeasurementSettingsPageTest() { m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings"))); }

    TRegItem& Root() { return *MeasurementSettingsRoot(*m_frameData.Settings()); }
    TZVMeasurementSettings Stored() { return TZVMeasurementSettings(&Root()); }

    // Declared before the page, so it is destroyed after it.
    TZVFrameData m_frameData;
    TZVMeasurementSettingsFrame m_page;
};

TEST_F(MeasurementSettingsPageTest, ThePageShowsTheStoredValues)
{
    // All five values differ from their defaults, so a control left at its default fails the test.
    Stored().SetNodesToExpand(5);
    Stored().SetGridStartFrom(3);
    Stored().SetRemoveEmpty(true);
    Stored().SetCatalogStarts(1);
    Stored().SetTemplatesExp(true);
    m_page.ActivatePage();
    EXPECT_EQ(m_page.GetPageCaption(0), QStringLiteral("Measurement"));
    EXPECT_EQ(m_page.SettingsModuleId(), TModuleID::miMeasurement);
    EXPECT_EQ(Control<QSpinBox>(m_page, "spExpand")->value(), 5);
    EXPECT_EQ(Control<QSpinBox>(m_page, "spStart")->value(), 3);
    EXPECT_TRUE(Control<QCheckBox>(m_page, "cbxRemoveItems")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(m_page, "rbTemplates")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(m_page, "rbItems")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(m_page, "cbxTemplExp")->isChecked());
    // Filling the controls while loading must not count as a change by the user.
    EXPECT_FALSE(m_page.IsModified());
}

TEST_F(MeasurementSettingsPageTest, DefaultsShowWhenNothingIsStoredAndAnUnchangedPageWritesNothing)
{
    m_page.ActivatePage();
    EXPECT_EQ(Control<QSpinBox>(m_page, "spExpand")->value(), 1);
    EXPECT_EQ(Control<QSpinBox>(m_page, "spStart")->value(), 1);
    EXPECT_TRUE(Control<QRadioButton>(m_page, "rbTemplates")->isChecked());
    m_page.SavePage();
    // Root() makes the folder if needed, so this checks that no value lies in it, although the
    // page showed defaults.
    EXPECT_EQ(Root().Count(), 0);
}

TEST_F(MeasurementSettingsPageTest, OnlyTheChangedValuesAreWrittenAndAnUnknownCatalogPageStays)
{
    // Neither page has this number; the valid ones are 0 and 1.
    Stored().SetCatalogStarts(2);
    m_page.ActivatePage();
    EXPECT_FALSE(Control<QRadioButton>(m_page, "rbTemplates")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(m_page, "rbItems")->isChecked());
    Control<QSpinBox>(m_page, "spExpand")->setValue(7);
    // The spin box clamps 20 to its maximum, so 10 is what gets saved.
    Control<QSpinBox>(m_page, "spStart")->setValue(20);
    Control<QCheckBox>(m_page, "cbxTemplExp")->setChecked(true);
    EXPECT_TRUE(m_page.IsModified());
    m_page.SavePage();
    EXPECT_EQ(Stored().GetNodesToExpand(), 7);
    EXPECT_EQ(Stored().GetGridStartFrom(), 10) << "at most ten years back";
    EXPECT_TRUE(Stored().GetTemplatesExp());
    EXPECT_EQ(Stored().GetCatalogStarts(), 2);
    // The untouched check box leaves no key behind, although the same save wrote others.
    EXPECT_FALSE(Root().Find(QStringLiteral("RemoveEmpty")));

    // Now a button with id 1 is checked, so the save replaces the 2.
    Control<QRadioButton>(m_page, "rbItems")->click();
    m_page.SavePage();
    EXPECT_EQ(Stored().GetCatalogStarts(), 1);
}

} // namespace
} // namespace qor
