/*
 * Checks the communication settings at two levels: the wrapper that reads and writes keys in a
 * settings tree, and the settings page that edits them through check boxes. The wrapper tests use
 * a bare tree. The page tests share a fixture whose frame data holds the tree, so that a value
 * written through a wrapper can be seen by the page and the other way round.
 */
#include "CommunicationSettings.h"
#include "CommunicationSettingsFrame.h"
#include "RegItem.h"
#include "SettingsPaths.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The wrapper is const and the tree is empty, so each getter has to fall back to its default:
// false, -1 or 0 by key. The last check makes sure that the getters did not create the module's
// item on the way.
TEST(CommunicationSettingsTest, ANewUserGetsTheDefaults)
{
    TRegItem root;
    const TZVCommunicationSettings settings(&root);
    EXPECT_FALSE(settings.GetConfOutBox());
    EXPECT_FALSE(settings.GetConfToSend());
    EXPECT_EQ(settings.GetDefaDocHeader(), -1);
    EXPECT_EQ(settings.GetDefaGenRefHeader(), -1);
    EXPECT_EQ(settings.GetDefaRadResHeader(), -1);
    EXPECT_EQ(settings.GetInBoxSortDateIndex(), 0);
    EXPECT_EQ(settings.GetOutBoxSortDateIndex(), 0);
    EXPECT_EQ(settings.GetInBoxSortTimeIndex(), 0);
    EXPECT_EQ(settings.GetDefaCaseBook(), -1);
    EXPECT_EQ(root.Find(ModuleSettingsPath(TModuleID::miCommunication)), nullptr) << "reading writes nothing";
}

// Each key below the module's item, under its own name, read back by a new wrapper.
TEST(CommunicationSettingsTest, EachKeyIsStoredUnderItsName)
{
    TRegItem root;
    TZVCommunicationSettings settings(&root);
    // The numbers 11, 12, 13, 2, 3, 4 and 5 all differ, so a setter that wrote under another
    // number's key would show in the table below.
    settings.SetConfOutBox(true);
    settings.SetConfToSend(true);
    settings.SetDefaDocHeader(11);
    settings.SetDefaGenRefHeader(12);
    settings.SetDefaRadResHeader(13);
    settings.SetInBoxSortDateIndex(2);
    settings.SetInBoxSortTimeIndex(3);
    settings.SetOutBoxSortDateIndex(4);
    settings.SetDefaCaseBook(5);

    // The path is spelled out instead of built with ModuleSettingsPath, so a change in how the
    // path is composed fails here too.
    const TRegItem* module = root.Find(QStringLiteral("dbUser\\Module\\miCommunication"));
    ASSERT_NE(module, nullptr);
    const QList<std::pair<const char*, int>> stored = {
        {"ConfOutBox", 1},         {"ConfToSend", 1},          {"DefaDocHeader", 11},
        {"DefaGenRefHeader", 12},  {"DefaRadResHeader", 13},   {"InBoxSortDateIndex", 2},
        {"InBoxSortTimeIndex", 3}, {"OutBoxSortDateIndex", 4}, {"DefaCaseBook", 5},
    };
    for (const auto& [key, value] : stored) {
        SCOPED_TRACE(key);
        const TRegItem* item = module->Find(QString::fromLatin1(key));
        ASSERT_NE(item, nullptr);
        // The flags are compared as integers as well: true has to read back as 1.
        EXPECT_EQ(item->Value().toInt(), value);
    }
    const TZVCommunicationSettings reread(&root);
    EXPECT_TRUE(reread.GetConfOutBox());
    EXPECT_EQ(reread.GetDefaRadResHeader(), 13);
    EXPECT_EQ(reread.GetInBoxSortTimeIndex(), 3);
    EXPECT_EQ(reread.GetOutBoxSortDateIndex(), 4);
    EXPECT_EQ(reread.GetDefaCaseBook(), 5);
}

// The frame data is declared before the page, so it is built first and destroyed last. The
// settings tree is handed over in the constructor's body, when the page already exists; the page
// gets its values with ActivatePage.
class CommunicationSettingsPageTest : public ::testing::Test {
protected:
    CommunicationSettingsPageTest() { m_frameData.SetSettings(std::make_unique<TRegItem>()); }

    TZVCommunicationSettings Settings() { return TZVCommunicationSettings(m_frameData.Settings()); }
    // The box is looked up by object name and dereferenced at once, so the name must be one the
    // page has given.
    QCheckBox& Check(const char* name) { return *m_page.findChild<QCheckBox*>(QString::fromLatin1(name)); }

    TZVFrameData m_frameData;
    TZVCommunicationSettingsFrame m_page;
};

TEST_F(CommunicationSettingsPageTest, ShowsTheConfirmations)
{
    EXPECT_EQ(m_page.GetPageCaption(0), "Communication");
    EXPECT_EQ(m_page.SettingsModuleId(), TModuleID::miCommunication);
    EXPECT_EQ(Check("cbxConfOutBox").text(), "When message sent");
    EXPECT_EQ(Check("cbxConfToSend").text(), "When added to 'To send' list");
}

TEST_F(CommunicationSettingsPageTest, LoadsOnceAndSavesOnlyWhatChanged)
{
    Settings().SetConfToSend(true);
    m_page.ActivatePage();
    EXPECT_FALSE(Check("cbxConfOutBox").isChecked());
    EXPECT_TRUE(Check("cbxConfToSend").isChecked());
    // Loading has just checked cbxConfToSend, and that must not count as a change by the user.
    EXPECT_FALSE(m_page.IsModified());

    Check("cbxConfOutBox").setChecked(true);
    EXPECT_TRUE(m_page.IsModified());
    Settings().SetConfToSend(false); // changed elsewhere meanwhile: the page does not write it back
    m_page.SavePage();
    // The box the user checked is written, while ConfToSend keeps the false set behind the page's
    // back although its box still shows true.
    EXPECT_TRUE(Settings().GetConfOutBox());
    EXPECT_FALSE(Settings().GetConfToSend());
}

} // namespace
} // namespace qor
