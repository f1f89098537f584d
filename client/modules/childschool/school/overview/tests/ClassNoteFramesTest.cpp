/*
 * Drives the class note editor and the note view through the parameter strings with which they are
 * opened, and checks the result in the controls, on the server and in the commands and messages
 * sent out. Params packs a view state and parameter lines into such a string, and NewNoteLines
 * supplies the lines for a new note. Notes reads the stored notes of a class back through the
 * facade, so a save is judged by what was stored and not by what the editor shows.
 */
#include "ChildControls.h"
#include "ClassAdmin_EditNotes.h"
#include "ClassAdmin_View.h"
#include "SchoolFrameTest.h"

#include "ClassAdminFacade.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ModuleParamCommand.h"
#include "PreviewRecording.h"
#include "SqlQuery.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace classes = ClassAdminFacade;

class ClassNoteFramesTest : public test::SchoolFrameTest {
protected:
    QString Params(TViewState viewState, const QStringList& lines)
    {
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        for (const QString& line : lines)
            params.ParamList().AddLine(line);
        return params.ToString();
    }
    QStringList NewNoteLines(int classId) const
    {
        // The position of a line gives its meaning: school, school year, class, note id, version.
        // The last two are empty for a new note, and the edit test fills them at index 3 and 4.
        return {QString::number(Id(QStringLiteral("Ekskolan"))), QString::number(Id(QStringLiteral("2025/26"))),
                QString::number(classId), QString(), QString()};
    }

    FacadeDataSet Notes(int classId) { return FacadeProxy::Call(Anna(), classes::GetClassNotes, classId); }

    template <typename Control>
    Control& Find(const QWidget& frame, const char* name)
    {
        // The control found is dereferenced at once, so the name must belong to an existing
        // control of that type.
        return *test::Control<Control>(frame, name);
    }
};

TEST_P(ClassNoteFramesTest, ANewNoteOfTheNotesGroupIsSavedForItsClassAndAnnouncedWithTheClass)
{
    auto frame = OpenWithParams<TfrmEditNotes>(Params(TViewState::vsNew, NewNoteLines(m_class3A)));
    EXPECT_EQ(Find<QComboBox>(*frame, "cboSchool").currentText(), QStringLiteral("Ekskolan"));
    EXPECT_EQ(Find<QComboBox>(*frame, "cboSchoolYear").currentText(), QStringLiteral("2025/26"));
    EXPECT_EQ(Find<QComboBox>(*frame, "cboClass").currentText(), QStringLiteral("3A"));

    // The answer is set up before Save, because Save itself shows the message and waits for it.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(frame->Save());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Please enter a note."));
    // The refused save must not leave an empty note behind.
    EXPECT_TRUE(Notes(m_class3A)->IsEmpty());

    Find<QLineEdit>(*frame, "txtHeading").setText(QStringLiteral("Hearing tests"));
    Find<QPlainTextEdit>(*frame, "txtNote").setPlainText(QStringLiteral("Week 43 in the gym."));
    EXPECT_TRUE(Find<QToolButton>(*frame, "btnSave").isEnabled());
    Posted(1038);
    ASSERT_TRUE(frame->Save());
    // Exactly one message is expected, and it carries the id of the class and not that of the
    // note, so that listeners know which class to refresh.
    EXPECT_EQ(Posted(1038), QList<qintptr>{m_class3A});
    const FacadeDataSet notes = Notes(m_class3A);
    ASSERT_EQ(notes->RecordCount(), 1);
    EXPECT_EQ(notes->FieldByName(classes::Fields::kTitle).AsString(), QStringLiteral("Hearing tests"));
    // A successful save also resets the modified state of the editor.
    EXPECT_FALSE(frame->IsModified());
}

TEST_P(ClassNoteFramesTest, WithoutAClassTheClassListStaysEmptyAndSaveDisabled)
{
    // Class id 0 stands for no class. The school is still taken from its line, but no class is
    // offered.
    auto frame = OpenWithParams<TfrmEditNotes>(Params(TViewState::vsNew, NewNoteLines(0)));
    EXPECT_EQ(Find<QComboBox>(*frame, "cboSchool").currentText(), QStringLiteral("Ekskolan"));
    EXPECT_EQ(Find<QComboBox>(*frame, "cboClass").count(), 0);
    Find<QPlainTextEdit>(*frame, "txtNote").setPlainText(QStringLiteral("A note"));
    // The text alone is not enough for saving: without a class the note would belong nowhere.
    EXPECT_FALSE(Find<QToolButton>(*frame, "btnSave").isEnabled());
}

TEST_P(ClassNoteFramesTest, TheViewShowsAVersionAndEditOpensTheEditorOnIt)
{
    {
        // The first editor lives only in this block, so the one opened later has to get its text
        // from the stored note.
        auto editor = OpenWithParams<TfrmEditNotes>(Params(TViewState::vsNew, NewNoteLines(m_class3B)));
        Find<QLineEdit>(*editor, "txtHeading").setText(QStringLiteral("Vaccination day"));
        Find<QPlainTextEdit>(*editor, "txtNote").setPlainText(QStringLiteral("Bring the cards."));
        ASSERT_TRUE(editor->Save());
    }
    const FacadeDataSet notes = Notes(m_class3B);
    // The first row is read below, so the test stops here unless there is exactly one note.
    ASSERT_EQ(notes->RecordCount(), 1);
    const QString noteId = notes->FieldByName(classes::Fields::kNoteId).AsString();
    const QString version = QString::number(notes->FieldByName(classes::Fields::kVersion).AsInteger());
    QStringList lines = NewNoteLines(m_class3B);
    // The lines of a new note become those of an existing one once the id and version read back
    // from the server are filled in.
    lines[3] = noteId;
    lines[4] = version;

    auto editor = OpenWithParams<TfrmEditNotes>(Params(TViewState::vsEdit, lines));
    EXPECT_EQ(Find<QLineEdit>(*editor, "txtHeading").text(), QStringLiteral("Vaccination day"));
    // The class of an existing note is fixed; only a new note offers a choice.
    EXPECT_FALSE(Find<QComboBox>(*editor, "cboClass").isEnabled());

    auto view = OpenWithParams<TfrmClassAdminView>(Params(TViewState::vsView, lines));
    // The version strips name the author.
    for (const QWidget* frame : {static_cast<const QWidget*>(editor.get()), static_cast<const QWidget*>(view.get())})
        EXPECT_TRUE(Find<QLabel>(*frame, "lblVersion").text().endsWith(QStringLiteral("Anna Berg")))
            << Find<QLabel>(*frame, "lblVersion").text().toStdString();
    // The preview is compared as pairs of caption and value; the note text has to turn up as the
    // value of some row, whichever one that is.
    const QList<QPair<QString, QString>> rows = test::PreviewTableRows(view->Preview());
    EXPECT_TRUE(
        std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.second == QStringLiteral("Bring the cards."); }));
    // EditNote asks for the editor by a module command, which the fixture collects in m_executed.
    // The test checks the command's start and that the note id is in it.
    view->EditNote();
    ASSERT_FALSE(m_executed.isEmpty());
    EXPECT_TRUE(m_executed.last().startsWith(QStringLiteral("miClassAdmin;mcCustom1;")));
    EXPECT_TRUE(m_executed.last().contains(noteId));
}

TEST_P(ClassNoteFramesTest, TheNoteTakesTheUsersAutoCorrections)
{
    // The correction is stored before the frame is opened, so it is there whenever the editor
    // reads the list.
    SqlQuery(Db(), QStringLiteral("INSERT INTO auto_corrections (UserID, KeySequence, Substitute) "
                                  "VALUES (:user, 'pe', 'physical education')"))
        .Bind(QStringLiteral("user"), m_annaUserId)
        .Exec();
    auto frame = OpenWithParams<TfrmEditNotes>(Params(TViewState::vsNew, NewNoteLines(m_class3A)));
    frame->show();
    auto& note = Find<QPlainTextEdit>(*frame, "txtNote");
    // The text is typed key by key, since setPlainText would bypass the key handling. The blank
    // after "pe" completes the word and is still there behind the substitute, while "no" has no
    // entry and stays.
    QTest::keyClicks(&note, QStringLiteral("no pe "));
    EXPECT_EQ(note.toPlainText(), QStringLiteral("no physical education "));
}

TEST_P(ClassNoteFramesTest, TheViewOfAnAttendanceWithoutANoteIdStaysEmpty)
{
    TZVModuleParamCommand params;
    params.SetViewState(TViewState::vsView);
    // Here the view gets the id of an attendance as its data row and no parameter lines, so it has
    // neither a note id nor a version to load.
    params.SetDataRowID(m_rows->AddAttendance(QStringLiteral("Alva"), m_class3A, {2025, 8, 18}, {2026, 6, 12}));
    auto view = OpenWithParams<TfrmClassAdminView>(params.ToString());
    // Rows with captions may be present, but their values must be empty.
    for (const auto& [caption, value] : test::PreviewTableRows(view->Preview()))
        EXPECT_TRUE(value.isEmpty()) << caption.toStdString() << ": " << value.toStdString();
    EXPECT_FALSE(Find<QToolButton>(*view, "btnEdit").isEnabled());
    // The missing note is no error for the user: no message box may appear.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, ClassNoteFramesTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
