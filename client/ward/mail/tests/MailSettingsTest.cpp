/*
 * Tests the mail settings page and its sound picker on each backend. OpenPage hands a test a page
 * already bound to the fixture's data module, and the test then works through the page's own
 * controls and methods. Bus posts are checked only after DrainBus, and dialog answers are scripted
 * before the call that opens the dialog.
 */
#include "MailCasebookTest.h"
#include "Mail_Settings.h"
#include "ModalDialogs.h"
#include "ufrmSelectMailSound.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace qor {
namespace {

class MailSettingsTest : public test::MailCasebookTest {
protected:
    std::unique_ptr<TZVMailSettingsFrame> OpenPage()
    {
        auto page = std::make_unique<TZVMailSettingsFrame>(nullptr, m_bus);
        // The module has to be set before ActivatePage, since the tests expect the controls to be
        // filled when OpenPage returns.
        page->SetDataModule(m_module.get());
        page->ActivatePage();
        return page;
    }
};

TEST_P(MailSettingsTest, AnUnchangedPageWritesAndPostsNothingAChangedOneBoth)
{
    auto page = OpenPage();
    EXPECT_EQ(page->IntervalText().text(), QStringLiteral("7"));
    EXPECT_TRUE(page->High().isChecked());
    EXPECT_EQ(page->SoundLabel().text(), QStringLiteral("MailBeep"));
    EXPECT_TRUE(page->UseSound().isEnabled());
    page->SavePage();
    // The page is destroyed before the bus is drained, so a post made during its teardown would be
    // counted too.
    page.reset();
    DrainBus();
    EXPECT_TRUE(m_recorder.messages.isEmpty());
    EXPECT_EQ(GetMailSettingsRoot(*m_session.Settings())->Count(), 0);

    page = OpenPage();
    page->Normal().click();
    page->Interval().setValue(12);
    page->SavePage();
    page.reset();
    DrainBus();
    // Two settings changed, High to Normal and 7 to 12, yet saving posts a single notification.
    EXPECT_EQ(m_recorder.messages, QStringList{QStringLiteral("notify:-1")});
    EXPECT_TRUE(Settings().NNormal());
    EXPECT_EQ(Settings().NInterval(), 12);
}

TEST_P(MailSettingsTest, FoldersAreAddedEvenWithoutANameAndAFilledOneIsNotDeleted)
{
    auto page = OpenPage();
    m_dialogs.AnswerText(QString());
    page->NewFolder();
    ASSERT_EQ(page->Folders().count(), 1);
    EXPECT_EQ(page->Folders().item(0)->text(), QString());

    const int received = MailFromBo({.subject = QStringLiteral("keep")});
    // The list item carries the folder's id in Qt::UserRole; the moved mail is what makes the
    // folder refuse deletion.
    m_module->MoveToFolder(page->Folders().item(0)->data(Qt::UserRole).toInt(), {received});
    page->Folders().setCurrentRow(0);
    m_dialogs.AnswerMessage(mrOk);
    page->DeleteFolder();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Can´t delete the folder. Check if it contains item."));
    EXPECT_EQ(page->Folders().count(), 1);
    EXPECT_TRUE(page->RenameButton().isEnabled());
}

TEST_P(MailSettingsTest, TheSoundDialogEnablesItsButtonsOnlyForAListedSound)
{
    TfrmSelMailSound dialog({QStringLiteral("MailBeep"), QStringLiteral("SystemAsterisk")});
    dialog.SetSound(QStringLiteral("Unknown"));
    EXPECT_FALSE(dialog.OkButton().isEnabled());
    EXPECT_FALSE(dialog.TestButton().isEnabled());
    dialog.SetSound(QStringLiteral("SystemAsterisk"));
    EXPECT_TRUE(dialog.OkButton().isEnabled());

    auto page = OpenPage();
    // The handler must be in place before SelectSound, which opens the picker modally.
    test::OnNextModal<TfrmSelMailSound>([](TfrmSelMailSound& picker) { picker.reject(); });
    page->SelectSound();
    EXPECT_EQ(page->Sound(), QStringLiteral("MailBeep")) << "Cancel keeps the sound";
}

INSTANTIATE_TEST_SUITE_P(Backends, MailSettingsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
