/*
 * Tests the mail settings page, the dialog for choosing a sound and the list of sounds it offers.
 * OpenPage() activates the page, which loads the stored values or the defaults; changes are kept
 * by SavePage, and the tests close the page and drain the bus before they look at what was posted.
 * Questions and dialogs block the call that opens them, so their answers are set up beforehand.
 */
#include "MailCasebookTest.h"
#include "MailSound.h"
#include "Mail_Settings.h"
#include "ModalDialogs.h"
#include "ufrmSelectMailSound.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

class MailSettingsTest : public test::MailCasebookTest {
protected:
    std::unique_ptr<TZVMailSettingsFrame> OpenPage()
    {
        auto page = std::make_unique<TZVMailSettingsFrame>(nullptr, m_bus);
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
    page.reset();
    DrainBus();
    EXPECT_TRUE(m_recorder.messages.isEmpty());
    // The values seen above are defaults that were never stored, and saving them unchanged must
    // not write them either.
    EXPECT_EQ(GetMailSettingsRoot(*m_session.Settings())->Count(), 0);

    page = OpenPage();
    // Normal is off by default, so one click turns it on.
    page->Normal().click();
    page->Interval().setValue(12);
    page->SavePage();
    page.reset();
    DrainBus();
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
    // Each list item carries its folder's ID under Qt::UserRole; the text could not identify a
    // folder without a name.
    m_module->MoveToFolder(page->Folders().item(0)->data(Qt::UserRole).toInt(), {received});
    page->Folders().setCurrentRow(0);
    // The deletion is confirmed, so it is the message in the folder that prevents it and not the
    // user's answer.
    m_dialogs.AnswerMessage(mrOk);
    page->DeleteFolder();
    // The sign in "Can´t" is an acute accent, not an apostrophe, and has to match exactly.
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Can´t delete the folder. Check if it contains item."));
    EXPECT_EQ(page->Folders().count(), 1);
    EXPECT_TRUE(page->RenameButton().isEnabled());
}

TEST_P(MailSettingsTest, TheSoundDialogEnablesItsButtonsOnlyForAListedSound)
{
    TfrmSelMailSound dialog({QStringLiteral("MailBeep"), QStringLiteral("SystemAsterisk")});
    // A name that is not in the list selects nothing, which leaves nothing to test or accept.
    dialog.SetSound(QStringLiteral("Unknown"));
    EXPECT_FALSE(dialog.OkButton().isEnabled());
    EXPECT_FALSE(dialog.TestButton().isEnabled());
    dialog.SetSound(QStringLiteral("SystemAsterisk"));
    EXPECT_TRUE(dialog.OkButton().isEnabled());

    auto page = OpenPage();
    test::OnNextModal<TfrmSelMailSound>([](TfrmSelMailSound& picker) { picker.reject(); });
    page->SelectSound();
    EXPECT_EQ(page->Sound(), QStringLiteral("MailBeep")) << "Cancel keeps the sound";
}

TEST_P(MailSettingsTest, ASoundClickedInTheListCanBeTestedAndIsChosenByOk)
{
    TfrmSelMailSound dialog({QStringLiteral("Chime"), QStringLiteral("Ding"), QStringLiteral("MailBeep")});
    dialog.SetSound(QStringLiteral("MailBeep"));
    // The list needs a layout before an item has a rectangle to click on.
    dialog.show();
    QListWidget& list = dialog.List();
    // Mouse events of an item view go to its viewport, and visualItemRect is in the viewport's
    // coordinates.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());

    EXPECT_TRUE(dialog.TestButton().isEnabled());
    ASSERT_TRUE(dialog.OkButton().isEnabled());
    dialog.OkButton().click();
    EXPECT_EQ(dialog.Sound(), QStringLiteral("Chime"));
}

// The shipped sounds come first; a sound theme's file of the same name does not list it twice.
TEST_P(MailSettingsTest, TheSoundListHoldsTheShippedSoundsAndThoseOfTheSystemsSoundThemes)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QString stereo = data.filePath(QStringLiteral("sounds/freedesktop/stereo"));
    ASSERT_TRUE(QDir().mkpath(stereo));
    // One new sound, one with a shipped sound's name and one file that is no sound. They stay
    // empty, as only their names are used.
    for (const char* name : {"message-new-instant.oga", "MailBeep.oga", "readme.txt"}) {
        QFile file(QDir(stereo).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    // Points at a directory that does not exist, so sounds installed for the user running the test
    // cannot get into the list.
    qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());

    // Everything that depends on the changed environment is collected before the variables are put
    // back.
    const QStringList names = MailSoundNames();
    const QString themeFile = MailSoundFile(QStringLiteral("message-new-instant"));
    const QString beepFile = MailSoundFile(QStringLiteral("MailBeep"));
    auto page = OpenPage();
    QStringList offered;
    test::OnNextModal<TfrmSelMailSound>([&offered](TfrmSelMailSound& picker) {
        for (int row = 0; row < picker.List().count(); ++row)
            offered << picker.List().item(row)->text();
        picker.reject();
    });
    page->SelectSound();
    // qgetenv gives a null array for an unset variable, which is unset again here rather than left
    // behind as an empty one.
    for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", dataHome}, std::pair{"XDG_DATA_DIRS", dataDirs}})
        value.isNull() ? qunsetenv(name) : qputenv(name, value);

    EXPECT_EQ(names, QStringList({"Chime", "Ding", "MailBeep", "message-new-instant"}));
    EXPECT_EQ(offered, names) << "the sound dialog offers that list";
    EXPECT_EQ(themeFile, QDir(stereo).filePath(QStringLiteral("message-new-instant.oga")));
    // The shipped file wins over the theme's MailBeep.oga.
    EXPECT_EQ(beepFile, QStringLiteral(":/mail/sounds/MailBeep.wav"));
    EXPECT_TRUE(QFile::exists(beepFile)) << "the default sound is shipped with the program";
    EXPECT_TRUE(MailSoundFile(QStringLiteral("SystemAsterisk")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, MailSettingsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
