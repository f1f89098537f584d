/*
 * Checks the stored settings for procedures and the settings page that edits them. The settings
 * are read back through newly built objects, so the tests see what was stored and not what an
 * earlier object remembers. The page test goes through load, an optional click and save for
 * several stored values, and shows that a save writes only after a change.
 */
#include "MeasureCasebookTest.h"
#include "MeasureSettings.h"
#include "Measure_Settings.h"
#include "RegItem.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Passed as the fallback when a value is read, so a value that was never stored can be told from a
// stored one. It must differ from the values in use, -1 included, which stands for no chosen list.
constexpr int kUnset = -99;

class MeasureSettingsTest : public test::MeasureCasebookTest {
protected:
    // Builds a new object on the session's settings at each call.
    TZVMeasureSettings Settings() { return TZVMeasureSettings(MeasureSettingsRoot(*m_session.Settings())); }
};

TEST_P(MeasureSettingsTest, ANewUserGetsTheDefaultsAndTheListIsKeptPerCasebookType)
{
    TZVMeasureSettings settings = Settings();
    EXPECT_FALSE(settings.GetFullTextDefault());
    EXPECT_FALSE(settings.GetToComment());
    EXPECT_FALSE(settings.GetSortOrder());
    EXPECT_EQ(settings.GetNewMeasureTab(), int(TNewMeasureTab::Find));
    EXPECT_EQ(settings.GetListPrechoosen(m_primary), -1);

    settings.SetListPrechoosen(m_primary, 12);
    settings.SetSortOrder(true);
    EXPECT_EQ(Settings().GetListPrechoosen(m_primary), 12);
    // The choice made for the first casebook type must not show up under another.
    EXPECT_EQ(Settings().GetListPrechoosen(m_school), -1);
    EXPECT_TRUE(Settings().GetSortOrder());
    EXPECT_EQ(Settings().ReadInteger(QStringLiteral("SortOrder"), kUnset), 1) << "booleans are stored as 1 and 0";
}

TEST_P(MeasureSettingsTest, ThePageLoadsOnceAndStoresOnlyAChangedPage)
{
    struct Case {
        int storedTab;
        const char* click;
        bool seekChecked;
        int tabAfterSave;
        bool fullTextAfterSave;
    };
    // With nothing stored and no click, nothing is written and the tab stays unset. A stored 5 is
    // no known tab: the page shows the search tab, and once the full-text box is changed the save
    // writes 0. The last two cases go from 0 to 1 and from 1 back to 0.
    for (const Case& c : {Case{kUnset, nullptr, true, kUnset, false}, Case{5, "cbFullText", true, 0, true},
                          Case{0, "rbRegTab", true, 1, false}, Case{1, "rbSeekTab", false, 0, false}}) {
        // All cases share one session, so both values are deleted first; otherwise a case would
        // start from what the one before it saved.
        for (const char* key : {"NewMeasureTab", "FullTextDefault"})
            MeasureSettingsRoot(*m_session.Settings())->DeletePath(QString::fromLatin1(key));
        if (c.storedTab != kUnset)
            Settings().WriteInteger(QStringLiteral("NewMeasureTab"), c.storedTab);
        TZVMeasureSettingsFrame* page = Open<TZVMeasureSettingsFrame>(TModuleCommand::mcSettings);
        ASSERT_NE(page, nullptr);
        // The page fills its controls when it is activated, so this must come before they are
        // checked.
        page->ActivatePage();
        EXPECT_EQ(Child<QRadioButton>(*page, "rbSeekTab").isChecked(), c.seekChecked) << c.storedTab;
        if (c.click)
            Child<QAbstractButton>(*page, c.click).click();
        page->SavePage();
        EXPECT_EQ(Settings().ReadInteger(QStringLiteral("NewMeasureTab"), kUnset), c.tabAfterSave) << c.storedTab;
        EXPECT_EQ(Settings().GetFullTextDefault(), c.fullTextAfterSave) << c.storedTab;
        // The test deletes the page itself, so the next round opens a new one that loads afresh.
        delete page;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, MeasureSettingsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
