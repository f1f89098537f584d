/*
 * Drives the settings page through its controls and checks what reaches the session's settings
 * tree. The fixture holds the frame data and gives it an empty tree, so a page starts from the
 * defaults unless a test stores something first. The tests then activate the page, change controls
 * or leave them alone, save, and read the result back through a separate settings object.
 */
#include "LabSettings.h"
#include "Lab_Settings.h"
#include "RegItem.h"
#include "ChildControls.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace qor {
namespace {

class LabSettingsPageTest : public ::testing::Test {
protected:
    void SetUp() override { m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings"))); }

    TZVLabSettings Settings() { return TZVLabSettings(LabSettingsRoot(*m_frameData.Settings())); }
    // Counts the entries below the lab folder, which tells a key that was never written from one
    // that holds its default.
    int StoredKeys() { return LabSettingsRoot(*m_frameData.Settings())->Count(); }

    TZVFrameData m_frameData;
};

TEST_F(LabSettingsPageTest, EachControlWritesItsKeyOnOk)
{
    using Get = bool (TZVLabSettings::*)() const;
    // Each expected value is the opposite of that setting's default, so a key that was not written
    // cannot pass: NavResult defaults to true and must read false after the click.
    const struct {
        const char* control;
        Get get;
        bool stored;
    } cases[] = {
        {"cbxNavOrder", &TZVLabSettings::GetNavOrder, true},    {"cbxNavResult", &TZVLabSettings::GetNavResult, false},
        {"rdbResult", &TZVLabSettings::GetMiniToOrder, false},  {"rdbFull", &TZVLabSettings::GetSimpleResultMode, false},
        {"rdbGroups", &TZVLabSettings::GetStartInGroups, true}, {"cbxGroupCollapsed", &TZVLabSettings::GetGroupsCollapsed, true},
        {"cbxSavePrint", &TZVLabSettings::GetSavePrint, true},  {"cbxSaveSend", &TZVLabSettings::GetSaveSend, true},
    };
    for (const auto& c : cases) {
        // Swaps in an empty tree for every case. Without it the keys saved by earlier cases would
        // be loaded into the next page.
        SetUp();
        TZVLabSettingsFrame page;
        page.ActivatePage();
        auto* button = test::Control<QAbstractButton>(page, c.control);
        button->click();
        EXPECT_TRUE(page.IsModified()) << c.control;
        page.SavePage();
        EXPECT_EQ((Settings().*c.get)(), c.stored) << c.control;
    }
}

TEST_F(LabSettingsPageTest, TheExpansionCountCountsOnlyForResultsBySample)
{
    Settings().SetNodesToExp(6);
    TZVLabSettingsFrame page;
    page.ActivatePage();
    EXPECT_EQ(page.NodesToExpand().value(), 6);
    // The stored 6 is loaded although the control is disabled, because the view is still at index
    // 0.
    EXPECT_FALSE(page.NodesToExpand().isEnabled());
    page.ResultView().setCurrentIndex(1);
    EXPECT_TRUE(page.NodesToExpand().isEnabled());
    page.NodesToExpand().setValue(9);
    // Must not reload: the tree still holds 6 at this point, while the control holds the unsaved
    // 9.
    page.ActivatePage();
    EXPECT_EQ(page.NodesToExpand().value(), 9) << "a second activation keeps the unsaved choice";
    page.SavePage();
    EXPECT_EQ(Settings().GetDefaResView(), 1);
    EXPECT_EQ(Settings().GetNodesToExp(), 9);
}

TEST_F(LabSettingsPageTest, OkWithoutAChangeStoresNothing)
{
    TZVLabSettingsFrame page;
    page.ActivatePage();
    // These three checks show that the defaults did reach the controls, so the zero count below is
    // not the result of a page that loaded nothing.
    EXPECT_TRUE(test::Control<QRadioButton>(page, "rdbOrder")->isChecked());
    EXPECT_TRUE(test::Control<QRadioButton>(page, "rdbSimple")->isChecked());
    EXPECT_TRUE(test::Control<QCheckBox>(page, "cbxNavResult")->isChecked());
    EXPECT_FALSE(page.IsModified());
    page.SavePage();
    EXPECT_EQ(StoredKeys(), 0);
}

} // namespace
} // namespace qor
