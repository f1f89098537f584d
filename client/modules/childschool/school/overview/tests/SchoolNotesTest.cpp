/*
 * Checks the school notes dialog: activities are added, given notes with a time, finished,
 * reopened and deleted. SetUp stores an activity type and opens the dialog for one school and
 * year. The helpers then work through its own controls and the caption dialog, and results are
 * read from the two list widgets. Message boxes are answered from m_dialogs, where an answer has
 * to be queued before the step that asks.
 */
#include "ChildControls.h"
#include "ListWidgetCaptions.h"
#include "SchoolNote.h"
#include "SchoolNoteCaption.h"
#include "SchoolFrameTest.h"

#include "ClassAdminFacade.h"
#include "DataSetField.h"
#include "DemoWriter.h"
#include "FacadeProxy.h"
#include "ModalDialogs.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVariantHash>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace classes = ClassAdminFacade;

class SchoolNotesTest : public test::SchoolFrameTest {
protected:
    void SetUp() override
    {
        SchoolFrameTest::SetUp();
        if (IsSkipped())
            return;
        DemoWriter rows(Db());
        // The type has to be stored before the caption dialog is used, since AddActivity needs at
        // least one to choose. EnsureTerm runs first and gives the ID that both statements use as
        // :term.
        rows.Ensure(QStringLiteral("SELECT term_id FROM school_activity_types WHERE term_id = :term"),
                    QStringLiteral("INSERT INTO school_activity_types (term_id, sort_order) VALUES (:term, 1)"),
                    {{QStringLiteral("term"), rows.EnsureTerm(QStringLiteral("Health talk"))}});
        m_dialog = std::make_unique<TSchoolNotes>();
        m_dialog->Initialise(Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")), &m_party);
    }

    template <typename Control>
    Control& Find(const char* name)
    {
        return *test::Control<Control>(*m_dialog, name);
    }

    QStringList Activities() { return test::ListCaptions(Find<QListWidget>("lstActivity")); }
    // Adds an activity of the first type with the caption through the caption dialog.
    void AddActivity(const QString& caption)
    {
        // The handler is set up before NewActivity, because the modal dialog keeps that call from
        // returning until it is closed.
        test::OnNextModal<TfrmSchoolNoteCaption>([caption](TfrmSchoolNoteCaption& dialog) {
            auto* type = dialog.findChild<QComboBox*>(QStringLiteral("cboType"));
            ASSERT_GT(type->count(), 0);
            type->setCurrentIndex(0);
            dialog.findChild<QLineEdit*>(QStringLiteral("txtCaption"))->setText(caption);
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
        m_dialog->NewActivity();
    }

    // Types a note with its time into the selected activity and saves it.
    void WriteNote(const QString& text, const char* hours, const char* minutes)
    {
        // Starts the note before any typing, as the key clicks below add to whatever the fields
        // hold.
        m_dialog->NewNote();
        QTest::keyClicks(&Find<QPlainTextEdit>("memAnteckning"), text);
        // Key clicks pass through the field's input checks, which setText would bypass.
        QTest::keyClicks(&Find<QLineEdit>("txtTimmar"), QString::fromLatin1(hours));
        QTest::keyClicks(&Find<QLineEdit>("txtMinuter"), QString::fromLatin1(minutes));
        m_dialog->SaveNote();
    }

    // Destroyed before the base class members, so the m_party it was given outlives it.
    std::unique_ptr<TSchoolNotes> m_dialog;
};

TEST_P(SchoolNotesTest, ANewActivityTakesNotesWithTheirTimeAndIsFinished)
{
    AddActivity(QStringLiteral("Health talk 3A"));
    EXPECT_EQ(Activities(), QStringList{QStringLiteral("Health talk 3A")});
    // The new activity is selected at once, which lets WriteNote follow without choosing a row.
    EXPECT_EQ(Find<QListWidget>("lstActivity").currentRow(), 0);
    WriteNote(QStringLiteral("Talked about sleep"), "1", "30");
    const QStringList notes = test::ListCaptions(Find<QListWidget>("lstNotes"));
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("  (")));
    const QString author = SessionFrameData().LoginUser().Name();
    // With an empty name the next check would look for " ()" and prove nothing about the author.
    ASSERT_FALSE(author.isEmpty());
    EXPECT_TRUE(notes[0].endsWith(QStringLiteral(" (%1)").arg(author))) << notes[0].toStdString();
    // The saved time is still shown for the note after SaveNote.
    EXPECT_EQ(Find<QLineEdit>("txtTimmar").text(), QStringLiteral("1"));
    EXPECT_EQ(Find<QLineEdit>("txtMinuter").text(), QStringLiteral("30"));

    m_dialog->FinishActivity();
    EXPECT_TRUE(Activities().isEmpty());
    Find<QCheckBox>("chkShowFinished").click();
    EXPECT_EQ(Activities(), QStringList{QStringLiteral("Health talk 3A")});
    // A finished activity cannot be finished a second time.
    EXPECT_FALSE(Find<QPushButton>("btnFinishActivity").isEnabled());
}

TEST_P(SchoolNotesTest, SavingANoteOfAFinishedActivityReopensIt)
{
    AddActivity(QStringLiteral("Vision tests"));
    m_dialog->FinishActivity();
    Find<QCheckBox>("chkShowFinished").click();
    // The click changed what the list shows, so the activity is selected again before the note is
    // written.
    Find<QListWidget>("lstActivity").setCurrentRow(0);
    WriteNote(QStringLiteral("Late results"), "0", "15");
    // With the box ticked the list shows finished activities only. Saving the note reopened this
    // one, so it drops out.
    EXPECT_TRUE(Activities().isEmpty());
    // The second click clears the box, and the reopened activity is back among the open ones.
    Find<QCheckBox>("chkShowFinished").click();
    EXPECT_EQ(Activities(), QStringList{QStringLiteral("Vision tests")});
}

TEST_P(SchoolNotesTest, TheTimeFieldsTakeDigitsOnlyAndMinutesUpTo59)
{
    AddActivity(QStringLiteral("Dental check"));
    m_dialog->NewNote();
    // The letter is refused, then 1, 2 and 3 fill the field; 4 and 5 no longer fit.
    QTest::keyClicks(&Find<QLineEdit>("txtTimmar"), QStringLiteral("1a2345"));
    EXPECT_EQ(Find<QLineEdit>("txtTimmar").text(), QStringLiteral("123"));
    // The 7 is accepted, but 75 is above 59, so the 5 is refused.
    QTest::keyClicks(&Find<QLineEdit>("txtMinuter"), QStringLiteral("75"));
    EXPECT_EQ(Find<QLineEdit>("txtMinuter").text(), QStringLiteral("7"));
}

TEST_P(SchoolNotesTest, TypeAndCaptionAreNeededAndCancellingTheDeleteQuestionKeepsTheActivity)
{
    test::OnNextModal<TfrmSchoolNoteCaption>([this](TfrmSchoolNoteCaption& dialog) {
        // Queued inside the handler because the OK click below raises the message at once.
        m_dialogs.AnswerMessage(mrOk);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        EXPECT_TRUE(dialog.isVisible());
        // The refused OK leaves the dialog open, so it has to be closed here for NewActivity to
        // return.
        dialog.reject();
    });
    m_dialog->NewActivity();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Type and caption must be set"));
    EXPECT_TRUE(Activities().isEmpty());

    AddActivity(QStringLiteral("Posture"));
    m_dialogs.AnswerMessage(mrCancel);
    m_dialog->DeleteActivity();
    // The calls pile up over the whole test, so the newest one is the delete question.
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete Posture"));
    EXPECT_EQ(Activities(), QStringList{QStringLiteral("Posture")});
    m_dialogs.AnswerMessage(mrOk);
    m_dialog->DeleteActivity();
    EXPECT_TRUE(Activities().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, SchoolNotesTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
