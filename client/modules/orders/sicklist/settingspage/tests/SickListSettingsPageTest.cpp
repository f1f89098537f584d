/*
 * Runs the settings page against a settings tree held by the fixture's frame data. The tests
 * change controls the way a user would, call ActivatePage and SavePage themselves, and then read
 * the tree through a separate settings object. That shows both what reached storage and what was
 * left alone.
 */
#include "RegItem.h"
#include "SickListSettings.h"
#include "SickListSettingsFrame.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

class SickListSettingsPageTest : public ::testing::Test {
protected:
    // Every test gets a new, empty tree, so values stored by one cannot reach the next.
    void SetUp() override { m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings"))); }

    TZVSickListSettings Settings() { return TZVSickListSettings(SickListSettingsRoot(*m_frameData.Settings())); }
    // Looking the folder up creates it when missing, but it then has no entries, so a count of 0
    // means that no setting was written.
    int StoredKeys() { return SickListSettingsRoot(*m_frameData.Settings())->Count(); }

    static QString Checks(const QListWidget& list)
    {
        QString checks;
        for (int i = 0; i < list.count(); ++i)
            checks += list.item(i)->checkState() == Qt::Checked ? u'1' : u'0';
        return checks;
    }

    TZVFrameData m_frameData;
};

TEST_F(SickListSettingsPageTest, AFreshInstallationChecksEveryItemAndWritesNothingUntouched)
{
    TZVSickListSettingsFrame page;
    page.ActivatePage();
    EXPECT_EQ(page.MandatoryList().count(), 13);
    EXPECT_EQ(page.MandatoryList().item(8)->text(), "Nedsatt arbetsförmåga");
    EXPECT_EQ(page.ExtendCopyList().item(0)->text(), "1. Avstängning enligt SmL");
    EXPECT_EQ(Checks(page.MandatoryList()), "1111111111111");
    EXPECT_EQ(Checks(page.ExtendCopyList()), "1111111111111");
    EXPECT_FALSE(page.CompressedView().isChecked());
    EXPECT_FALSE(page.IsModified());
    // Nothing was modified, so SavePage returns early. The all-on state seen above comes from the
    // defaults and must not turn into stored values.
    page.SavePage();
    EXPECT_EQ(StoredKeys(), 0);
}

TEST_F(SickListSettingsPageTest, LoadsTheStoredTextsAndWritesOnlyWhatTheUserChanged)
{
    // The four characters become thirteen flags before the write, so the tree holds
    // "1010000000000".
    Settings().SetMandatory(PointFlagsOfText("1010"));
    TZVSickListSettingsFrame page;
    page.ActivatePage();
    EXPECT_EQ(Checks(page.MandatoryList()), "1010000000000") << "items beyond the stored text are unchecked";

    // Row 12 is the last point, so switching it off turns the default of thirteen ones into
    // "1111111111110".
    page.ExtendCopyList().item(12)->setCheckState(Qt::Unchecked);
    page.CompressedView().setChecked(true);
    EXPECT_TRUE(page.IsModified());
    page.SavePage();
    EXPECT_EQ(TextOfPointFlags(Settings().GetSettingsExtend()), "1111111111110");
    EXPECT_TRUE(Settings().GetCompressedView());
    EXPECT_EQ(TextOfPointFlags(Settings().GetMandatory()), "1010000000000");

    // A second edit after a save, without activating the page again, must still be noticed: row 1
    // turns "101" at the start into "111".
    page.MandatoryList().item(1)->setCheckState(Qt::Checked);
    page.SavePage();
    EXPECT_EQ(TextOfPointFlags(Settings().GetMandatory()), "1110000000000");
}

TEST_F(SickListSettingsPageTest, HasAGeneralAndAnExtendSubPage)
{
    TZVSickListSettingsFrame page;
    EXPECT_EQ(page.SubPageCount(), 2);
    EXPECT_EQ(page.GetPageCaption(0), "General");
    EXPECT_EQ(page.GetPageCaption(1), "Extend");
    EXPECT_TRUE(page.GetPageCaption(2).isEmpty());
    page.SelectSubPage(1);
    EXPECT_EQ(page.CurrentSubPage(), 1);
    page.SelectSubPage(5);
    EXPECT_EQ(page.CurrentSubPage(), 1);
    page.SelectSubPage(0);
    EXPECT_EQ(page.CurrentSubPage(), 0);
    EXPECT_EQ(page.Caption(), "Sickleave (SV)");
}

} // namespace
} // namespace qor
