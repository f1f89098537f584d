/*
 * Drives the note editor and the note overview against the real module and note server, once for
 * each backend. A test stores its notes through the facade, opens a frame bound to the fixture's
 * party, module and bus, and works its widgets. It then checks the effect outside the frame as
 * well: in the stored rows, the recorded bus messages, the executed commands or the printed
 * reports. The bus has to be drained before its messages are read, and the clock is moved by hand
 * between notes whose order matters.
 */
#include "DateUtils.h"
#include "ModuleFrameTesting.h"
#include "ModuleParamCommand.h"
#include "PreViewRich.h"
#include "YellowNoteCasebookTest.h"
#include "YellowNote_Edit.h"
#include "YellowNote_OverView.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace NoteFacade::Fields;

// Returns the frame wired but not initialised, so a caller can still pass parameters before
// InitializeFrame(). No parent is given, so the unique_ptr alone owns the frame; party, module and
// bus remain the fixture's.
template <typename Frame>
std::unique_ptr<Frame> Bound(TZVParty& party, TZVYellowNoteData& module, TZVBusDispatcher& bus)
{
    auto frame = std::make_unique<Frame>(nullptr, bus);
    frame->SetParty(&party);
    frame->SetDataModule(&module);
    return frame;
}

class YellowNoteFramesTest : public test::YellowNoteCasebookTest {
protected:
    // View state and note id reach the frame as the text form of a command, set before
    // InitializeFrame(). The default id -1 goes with vsNew, where no stored row exists yet.
    std::unique_ptr<TfrmYellowNoteEdit> OpenEditor(TViewState viewState, int noteId = -1)
    {
        auto frame = Bound<TfrmYellowNoteEdit>(m_party, *m_module, m_bus);
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        params.SetDataRowID(noteId);
        frame->SetParams(params.ToString());
        frame->InitializeFrame();
        return frame;
    }

    std::unique_ptr<TfrmYellowNoteOverView> OpenOverview()
    {
        auto frame = Bound<TfrmYellowNoteOverView>(m_party, *m_module, m_bus);
        frame->InitializeFrame();
        return frame;
    }

    // Reads the note through the facade instead of from the frame, so the checks see what the
    // server holds. First() puts the cursor on the row, ready for FieldByName().
    FacadeDataSet Stored(int noteId)
    {
        FacadeDataSet note = FacadeProxy::Call(Anna(), NoteFacade::GetNote, noteId);
        note->First();
        return note;
    }

    // Relies on ids growing with each insert. On an empty table MAX gives NULL, which toInt()
    // turns into 0.
    int NewestNoteId() { return SqlQuery(Db(), QStringLiteral("SELECT MAX(note_id) FROM yellow_notes")).ExecScalar().toInt(); }

    // Reads from the top row down, so one comparison covers both the texts and their order.
    static QStringList Column(TZVTreeList& list, int column)
    {
        QStringList texts;
        for (int index = 0; index < list.GetRowCount(); ++index)
            texts << list.GetRow(index)->GetCell(column)->GetText();
        return texts;
    }

    // The rows are positions in the list as it stands at the call, not note ids. Checking a row is
    // separate from selecting it.
    static void Check(TZVTreeList& list, const QList<int>& rows)
    {
        for (const int row : rows)
            list.GetRow(row)->SetChecked(true);
    }

    // Uses the test's clock, so the expected date lines follow any move of it.
    QString Today() const { return DateToShortStr(false, m_clock.Now()); }
};

// The cases share one settings store and nothing removes a written value, so the case without a
// default has to run first.
TEST_P(YellowNoteFramesTest, ANewNoteStartsWithTheDateLineAndTheUsersDefaultScope)
{
    const struct {
        const char* name;
        const char* defaultNew; // nullptr: absent
        ContainerType container;
        bool casebook;
        bool casebookAllowed;
    } cases[] = {
        {"no default", nullptr, ContainerType::ctCasebook, false, true},
        {"unit default", "0", ContainerType::ctCasebook, false, true},
        {"casebook default", "1", ContainerType::ctCasebook, true, true},
        {"patient administration", "1", ContainerType::ctPatientAdm, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.defaultNew)
            Settings().WriteString(QStringLiteral("DefaultNewUnit"), QString::fromLatin1(c.defaultNew));
        // Patient administration overrules the stored "1": the casebook choice is then both
        // unchecked and disabled.
        m_container.kind = c.container;

        auto editor = OpenEditor(TViewState::vsNew);

        EXPECT_EQ(editor->CasebookChoice().isChecked(), c.casebook);
        EXPECT_EQ(editor->CasebookChoice().isEnabled(), c.casebookAllowed);
        // Two spaces part the date from the initials, and the final line break lets the user start
        // typing on a line of their own. This prefilled text does not count as a change, so there
        // is nothing to save yet.
        EXPECT_EQ(editor->Memo().toPlainText(), Today() + QStringLiteral("  AB\n"));
        EXPECT_FALSE(editor->IsModified());
        EXPECT_FALSE(editor->SaveButton().isEnabled());
    }
}

TEST_P(YellowNoteFramesTest, SavingANewNoteStoresItThenAnnouncesIt)
{
    auto editor = OpenEditor(TViewState::vsNew);
    // No cursor is placed first: the typed text has to land after the prefilled date line, as the
    // stored text below shows.
    QTest::keyClicks(&editor->Memo(), QStringLiteral("Wants a call"));
    EXPECT_TRUE(editor->SaveButton().isEnabled());
    editor->CasebookChoice().click();

    EXPECT_TRUE(editor->Save());
    DrainBus();

    EXPECT_FALSE(editor->IsModified());
    const FacadeDataSet note = Stored(NewestNoteId());
    // The memo separates lines with a bare \n while the stored text has \r\n, so saving converts
    // the line ends.
    EXPECT_EQ(note->FieldByName(kText).AsString(), Today() + QStringLiteral("  AB\r\nWants a call"));
    // A stored note has one scope: choosing the casebook fills the journal type and leaves the
    // unit null.
    EXPECT_EQ(note->FieldByName(kJournalTypeID).AsInteger(), m_primary);
    EXPECT_TRUE(note->FieldByName(kUnitID).IsNull());
    EXPECT_EQ(m_recorder.messages, QStringList{QStringLiteral("added")});
}

TEST_P(YellowNoteFramesTest, AFailedStoreKeepsTheFrameOpenAndAnnouncesNothing)
{
    m_party.SetJournalTypeID(m_school); // Norrby only reads it
    auto editor = OpenEditor(TViewState::vsNew);
    editor->CasebookChoice().click();
    QTest::keyClicks(&editor->Memo(), QStringLiteral("x"));

    // The server's refusal leaves Save() as an error instead of a false result, so the caller
    // cannot take it for an ordinary "not saved". The edit stays marked as modified and the text
    // is not lost.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { editor->Save(); }), 242);
    DrainBus();

    EXPECT_TRUE(editor->IsModified());
    EXPECT_EQ(NoteCount(), 0);
    EXPECT_TRUE(m_recorder.messages.isEmpty());
}

TEST_P(YellowNoteFramesTest, EditingAddsADateLineAndMayMoveTheNoteToTheUnit)
{
    const int noteId = AddAnnaNote({.journalTypeId = m_primary}, QStringLiteral("first\r\nsecond"));
    auto editor = OpenEditor(TViewState::vsEdit, noteId);

    // The stored \r\n is shown as \n. A blank line then parts the old text from the new date line:
    // "first\nsecond" is followed by "\n\n", the date and "  AB\n".
    EXPECT_EQ(editor->Memo().toPlainText(), QStringLiteral("first\nsecond\n\n") + Today() + QStringLiteral("  AB\n"));
    EXPECT_TRUE(editor->CasebookChoice().isChecked());
    EXPECT_FALSE(editor->SaveButton().isEnabled()) << "filling the memo marks nothing";

    // Changing the scope is enough to enable saving, without a key typed in the memo.
    editor->UnitChoice().click();
    EXPECT_TRUE(editor->SaveButton().isEnabled());
    EXPECT_TRUE(editor->Save());
    DrainBus();

    const FacadeDataSet note = Stored(noteId);
    // Moving the note to the unit must also clear the casebook, or the note would carry two
    // scopes.
    EXPECT_TRUE(note->FieldByName(kJournalTypeID).IsNull());
    EXPECT_EQ(note->FieldByName(kUnitID).AsInteger(), m_norrby);
    EXPECT_EQ(m_recorder.messages, QStringList{QStringLiteral("changed:%1").arg(noteId)});
}

TEST_P(YellowNoteFramesTest, TheViewShowsThePreviewAndPrintsTheStoredNote)
{
    const int noteId = AddAnnaNote({.unitId = m_norrby}, QStringLiteral("stored text"));
    auto editor = OpenEditor(TViewState::vsView, noteId);

    ASSERT_NE(editor->Preview(), nullptr);
    EXPECT_TRUE(editor->Preview()->RichView()->toPlainText().contains(QStringLiteral("stored text")));
    // The frame is never shown here, so isVisible() would be false for every button and prove
    // nothing. isVisibleTo() tells whether the button would appear together with the editor.
    EXPECT_FALSE(editor->SaveButton().isVisibleTo(editor.get()));
    EXPECT_FALSE(editor->Save());
    editor->Print();
    // The button does not switch this frame to editing. It runs a command that closes the view and
    // opens the same note again; for note 7 that is "Close#miYellowNote;mcEdit;vsEdit:7:".
    editor->findChild<QToolButton*>(QStringLiteral("btnEdit"))->click();

    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("YellowNote_Card1"));
    EXPECT_EQ(m_printed[0].rows.value(0).value(kText), QStringLiteral("stored text"));
    EXPECT_EQ(m_executed, QStringList{QStringLiteral("Close#miYellowNote;mcEdit;vsEdit:%1:").arg(noteId)});
}

// The two buttons exclude each other: each state shows exactly one of them. The list of shown
// names is added to a failure, as the bare true or false would not tell which buttons were there.
TEST_P(YellowNoteFramesTest, TheToolBarOffersEditWhenViewingAndSaveOtherwise)
{
    const int noteId = AddAnnaNote({.unitId = m_norrby}, QStringLiteral("stored text"));
    const struct {
        TViewState state;
        int noteId;
        bool viewing;
    } cases[] = {{TViewState::vsNew, -1, false}, {TViewState::vsEdit, noteId, false}, {TViewState::vsView, noteId, true}};
    for (const auto& c : cases) {
        auto editor = OpenEditor(c.state, c.noteId);
        const QStringList shown = test::ShownToolButtonNames(*editor->findChild<QToolBar*>());
        EXPECT_EQ(shown.contains(QStringLiteral("btnEdit")), c.viewing) << shown.join(u',').toStdString();
        EXPECT_EQ(shown.contains(QStringLiteral("btnSave")), !c.viewing) << shown.join(u',').toStdString();
    }
}

TEST_P(YellowNoteFramesTest, TheOverviewListsTheNewestFirstOnOneLine)
{
    AddAnnaNote({.unitId = m_norrby}, QStringLiteral("a\r\nb"));
    // A minute between the notes gives them different times, so that newest first has one possible
    // order.
    m_clock.AdvanceMSecs(60000);
    AddAnnaNote({.journalTypeId = m_primary}, QStringLiteral("newest"));
    auto overview = OpenOverview();

    // The line break inside a note becomes a single space: "a\r\nb" is listed as "a b".
    EXPECT_EQ(Column(overview->TreeList(), TfrmYellowNoteOverView::colText), QStringList({"newest", "a b"}));
    EXPECT_EQ(Column(overview->TreeList(), TfrmYellowNoteOverView::colInit), QStringList({"AB", "AB"}));
    EXPECT_EQ(overview->TreeList().GetRow(0)->GetCell(TfrmYellowNoteOverView::colScope)->GetImageIndex(),
              TZVYellowNoteData::kCasebookImageIndex);
    // The newest note is selected from the start, before the user has clicked a row.
    EXPECT_EQ(overview->TreeList().GetSelectedIndex(), 0);
}

TEST_P(YellowNoteFramesTest, OpeningANoteEditsTheUsersOwnAndShowsAnothersReadOnly)
{
    const int own = AddAnnaNote({.journalTypeId = m_primary}, QStringLiteral("Anna's"));
    m_clock.AdvanceMSecs(60000);
    const int others = AddNote(Bo(), {.unitId = m_soderby}, QStringLiteral("Bo's"));
    // The row is moved to Norrby directly in the table. That brings it into Anna's overview while
    // Bo remains its author, which is the combination this test needs.
    SqlQuery(Db(), QStringLiteral("UPDATE yellow_notes SET journal_type_id = NULL, unit_id = %1 WHERE note_id = %2")
                       .arg(m_norrby)
                       .arg(others))
        .Exec();
    auto overview = OpenOverview();
    ASSERT_EQ(overview->TreeList().GetRowCount(), 2);

    // Bo's note is a minute newer and therefore row 0. It opens with vsView, and Anna's own in row
    // 1 with vsEdit.
    for (const int row : {0, 1}) {
        overview->TreeList().SetSelectedIndex(row);
        EXPECT_TRUE(overview->OpenSelectedNote());
    }

    EXPECT_EQ(m_executed, QStringList({QStringLiteral("miYellowNote;mcEdit;vsView:%1:").arg(others),
                                       QStringLiteral("miYellowNote;mcEdit;vsEdit:%1:").arg(own)}));
}

TEST_P(YellowNoteFramesTest, DeletingCheckedNotesAsksOnceAndStoresOnce)
{
    // Newest first, the rows become four, three, two, one. Checking 0, 1 and 3 therefore leaves
    // only "two".
    for (const char* text : {"one", "two", "three", "four"}) {
        AddAnnaNote({.unitId = m_norrby}, QString::fromLatin1(text));
        m_clock.AdvanceMSecs(60000);
    }
    auto overview = OpenOverview();
    Check(overview->TreeList(), {0, 1, 3});
    // The answers are used in this order: the first DeleteNotes() is cancelled, the second
    // confirmed.
    m_dialogs.AnswerMessage(mrCancel).AnswerMessage(mrOk);

    overview->DeleteNotes();
    EXPECT_EQ(NoteCount(), 4) << "cancelled";
    // The check marks survive the cancelled run, as this second question still speaks of 3
    // registrations.
    overview->DeleteNotes();
    DrainBus();

    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Do you want to delete 3 registrations?"));
    EXPECT_EQ(Column(overview->TreeList(), TfrmYellowNoteOverView::colText), QStringList{QStringLiteral("two")});
    // One question covers all the checked notes, but each deleted note is announced by a message
    // of its own.
    EXPECT_EQ(m_recorder.messages.size(), 3);
}

TEST_P(YellowNoteFramesTest, DeletingTheSelectedNoteKeepsThePlaceInTheList)
{
    for (const char* text : {"one", "two", "three"}) {
        AddAnnaNote({.unitId = m_norrby}, QString::fromLatin1(text));
        m_clock.AdvanceMSecs(60000);
    }
    auto overview = OpenOverview();
    // With no row checked the deletion falls on the selected one, here the oldest note, "one".
    // Index 2 no longer exists among the two rows left, so the selection moves up to 1.
    overview->TreeList().SetSelectedIndex(2);
    m_dialogs.AnswerMessage(mrOk);

    overview->DeleteNotes();

    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_EQ(Column(overview->TreeList(), TfrmYellowNoteOverView::colText), QStringList({"three", "two"}));
    EXPECT_EQ(overview->TreeList().GetSelectedIndex(), 1) << "the last row once the list became shorter";
}

TEST_P(YellowNoteFramesTest, PrintingGivesTheListOrOneCardPerCheckedNote)
{
    for (const char* text : {"one", "two", "three"}) {
        AddAnnaNote({.unitId = m_norrby}, QString::fromLatin1(text));
        m_clock.AdvanceMSecs(60000);
    }
    auto overview = OpenOverview();
    // With nothing checked the whole overview goes out as one list report, a row for each note.
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("YellowNote_List1"));
    EXPECT_EQ(m_printed[0].rows.size(), 3);

    // Rows 0 and 2 are "three" and "one". Each gets a card report of its own, in the order of the
    // list.
    Check(overview->TreeList(), {0, 2});
    m_printed.clear();
    overview->Print();
    ASSERT_EQ(m_printed.size(), 2);
    EXPECT_EQ(m_printed[0].rows.value(0).value(kText), QStringLiteral("three"));
    EXPECT_FALSE(m_printed[0].directPrint) << "the first card shows the print dialog";
    EXPECT_TRUE(m_printed[1].directPrint);

    m_printed.clear();
    // The rows are still checked from before, so two cards are due again; the refusal of the first
    // must keep the second from being printed.
    m_printAnswers = {false};
    overview->Print();
    EXPECT_EQ(m_printed.size(), 1) << "a cancelled first card ends the run";
}

// A TEST_P suite has no tests to run until it is instantiated; this gives each test above one run
// for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, YellowNoteFramesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
