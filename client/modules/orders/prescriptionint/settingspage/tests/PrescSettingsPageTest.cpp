/*
 * Tests the settings page against the settings of a session: what it shows after loading, what it
 * writes on saving and what it posts on closing. A test stores values, opens the page through
 * OpenPage, changes widgets and then reads the settings tree or the recorded bus messages.
 * Destroying the page is a step of its own, as the notification is posted from the destructor.
 */
#include "CardTestSupport.h"
#include "GraphSettingsPage.h"
#include "OpenModuleCommand.h"
#include "PrescCasebookTest.h"
#include "PrescFrames.h"
#include "PrescSettings.h"
#include "Presc_Settings.h"
#include "RegItem.h"
#include "ZVBusDispatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using Page = TZVPrescSettingsFrame;

// Root and Settings read the same tree that the page writes, so a check after SavePage sees the
// page's own output.
class PrescSettingsPageTest : public PrescCasebookTest {
protected:
    TRegItem& Root() const { return *PrescSettingsRoot(*m_session.Settings()); }
    TZVPrescSettings Settings() const { return TZVPrescSettings(&Root()); }

    std::unique_ptr<Page> OpenPage()
    {
        auto page = std::make_unique<Page>(nullptr, m_bus);
        // Values load on activation and not in the constructor, so a page without this call would
        // show empty widgets.
        page->ActivatePage();
        return page;
    }

    // A bus of the test's own keeps the recorded messages apart from the application's bus.
    TZVBusDispatcher m_bus;
};

TEST_P(PrescSettingsPageTest, StoredValuesShowAndTheRegisterComboFollowsRemembering)
{
    TZVPrescSettings settings = Settings();
    settings.SetPreferedRegisterID(m_register);
    settings.SetStartWithTemplate(true);
    settings.SetMaxIterations(12);
    // The colour value has red in its lowest byte, which is why 0x0000ff is expected to show as
    // "red".
    settings.SetGrafBarColor(5, 0x0000ff);
    auto page = OpenPage();
    EXPECT_EQ(page->PreselectedRegister().currentText(), QStringLiteral("Test register"));
    EXPECT_EQ(page->PreselectedRegister().itemText(0), QStringLiteral("[No register selected]"));
    EXPECT_TRUE(page->CheckBox(QStringLiteral("chkSelectTemplateTab"))->isChecked());
    EXPECT_TRUE(page->CheckBox(QStringLiteral("chkUseSearch"))->isChecked()) << "its default";
    EXPECT_FALSE(page->CheckBox(QStringLiteral("chkAmountShow"))->isChecked());
    EXPECT_EQ(page->MaxIterations().value(), 12);
    EXPECT_EQ(page->DefaultIterations().value(), 1);
    EXPECT_EQ(page->GraphPage().BarColor(5)->currentText(), QStringLiteral("red"));
    EXPECT_EQ(page->GraphPage().ZoomButton(0), nullptr) << "the zoom is not kept";
    EXPECT_FALSE(page->IsModified());

    // The test never stored this setting, so remembering is on by default and the combo starts
    // disabled.
    EXPECT_FALSE(page->PreselectedRegister().isEnabled()) << "the register is remembered";
    page->RememberRegister().click();
    EXPECT_TRUE(page->PreselectedRegister().isEnabled());
    page->RememberRegister().click();
    EXPECT_FALSE(page->PreselectedRegister().isEnabled());
}

TEST_P(PrescSettingsPageTest, ARegisterNoLongerThereShowsNoneAndKeepsItsIdOnSave)
{
    // No register has this ID. The two changes below mark the page as modified, so SavePage really
    // writes and the ID has to survive it.
    Settings().SetPreferedRegisterID(m_register + 100);
    auto page = OpenPage();
    EXPECT_EQ(page->PreselectedRegister().currentIndex(), -1);
    page->CheckBox(QStringLiteral("chkAmountShow"))->click();
    page->MaxIterations().setValue(20);
    page->SavePage();
    EXPECT_EQ(Settings().GetPreferedRegisterID(), m_register + 100);
    EXPECT_TRUE(Settings().GetAmountShow());
    EXPECT_EQ(Settings().GetMaxIterations(), 20);
    EXPECT_TRUE(Settings().GetSavePrint()) << "every setting of the page is written";
    // The getter could also return true as a default, so the entry itself is looked up to prove
    // that it was written.
    EXPECT_NE(Root().Find(QStringLiteral("SavePrint")), nullptr);
}

TEST_P(PrescSettingsPageTest, AChosenRegisterIsSaved)
{
    auto page = OpenPage();
    page->RememberRegister().click();
    const int index = page->PreselectedRegister().findData(m_register);
    ASSERT_GT(index, 0);
    page->PreselectedRegister().setCurrentIndex(index);
    // Selecting an entry in code does not emit this signal, and the page takes over the register's
    // ID only when it comes.
    emit page->PreselectedRegister().activated(index);
    page->SavePage();
    EXPECT_EQ(Settings().GetPreferedRegisterID(), m_register);
    EXPECT_FALSE(Settings().GetRememberRegister());
}

TEST_P(PrescSettingsPageTest, OkWithoutChangesWritesNothingAndOnlyAChangedPageClosingTellsTheModule)
{
    {
        auto page = OpenPage();
        // Attached after the page is open, so only messages from saving and closing are recorded.
        BusRecorder recorder(m_bus);
        page->SavePage();
        page.reset();
        EXPECT_TRUE(recorder.Drain().isEmpty());
        // The box is ticked by default, so the missing entry, not the value, shows that nothing
        // was written.
        EXPECT_EQ(Root().Find(QStringLiteral("UseSearchFrame")), nullptr);
    }
    auto page = OpenPage();
    BusRecorder recorder(m_bus);
    page->CheckBox(QStringLiteral("chkUseSearch"))->click();
    // Closes the page without SavePage: the message is expected, but no stored entry.
    page.reset();
    EXPECT_EQ(recorder.Drain(), QStringList({BusText(WM_MODULE_NOTIFY, TModuleID::miPresc, -1)}));
    EXPECT_EQ(Root().Find(QStringLiteral("UseSearchFrame")), nullptr) << "closing is no saving";
}

TEST_P(PrescSettingsPageTest, ASavedChangeTellsTheModuleWhenThePageCloses)
{
    auto page = OpenPage();
    BusRecorder recorder(m_bus);
    page->CheckBox(QStringLiteral("chkUseSearch"))->click();
    page->SavePage();
    EXPECT_NE(Root().Find(QStringLiteral("UseSearchFrame")), nullptr);
    // The message is read only after this, because saving alone posts nothing in the page's code.
    page.reset();
    EXPECT_EQ(recorder.Drain(), QStringList({BusText(WM_MODULE_NOTIFY, TModuleID::miPresc, -1)}));
}

TEST_P(PrescSettingsPageTest, SubPagesShowOneAtATimeAndAnotherIndexHidesBoth)
{
    auto page = OpenPage();
    EXPECT_EQ(page->SubPageCount(), 2);
    EXPECT_EQ(page->GetPageCaption(0), QStringLiteral("Prescription"));
    EXPECT_EQ(page->GetPageCaption(1), QStringLiteral("Graph"));
    EXPECT_EQ(page->GetPageCaption(2), QString());
    page->SelectSubPage(1);
    // The page itself is never shown, so isVisible would be false for both sub pages; isVisibleTo
    // asks about their state relative to the page.
    EXPECT_FALSE(page->SubPage(0).isVisibleTo(page.get()));
    EXPECT_TRUE(page->SubPage(1).isVisibleTo(page.get()));
    page->SelectSubPage(5);
    EXPECT_FALSE(page->SubPage(0).isVisibleTo(page.get()));
    EXPECT_FALSE(page->SubPage(1).isVisibleTo(page.get()));
}

TEST_P(PrescSettingsPageTest, TheModuleMakesThePageForItsSettingsCommand)
{
    RegisterPrescSettingsPageFrames();
    TZVOpenModuleCommand command;
    command.SetCommand(TModuleCommand::mcSettings);
    QWidget* frame = nullptr;
    m_module->CreateFrameForCommand(nullptr, frame, command);
    // No parent was given, so the test has to own the frame and delete it.
    std::unique_ptr<QWidget> owned(frame);
    // The maker is registered statically and would outlast this test, so an empty one is put in
    // its place.
    PrescFrameMakers::Set(TPrescFrame::Settings, {});
    EXPECT_NE(qobject_cast<Page*>(frame), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescSettingsPageTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
