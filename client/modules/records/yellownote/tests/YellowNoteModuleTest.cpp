/*
 * Calls the yellow note module directly, without its editor and overview frames, and checks its
 * pop-up, indicator button, actions, new notes, reports and preview. Notes are stored through the
 * facade first; a module call follows, and its effect is read from the pop-up, the button strip,
 * the executed commands or the recorded reports. The pop-up is modal and holds up its caller, so
 * ExpectPopUp() has to come before the call that opens it and m_seen is read afterwards. The menu
 * test needs no server and runs once, the others once for each backend.
 */
#include "ModalDialogs.h"
#include "ModuleMenuPlaces.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "YellowNoteCasebookTest.h"
#include "ZVImageViewList.h"
#include "frmYellowNotePopUp.h"

#include <QLabel>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QKeyEvent>
#include <QScrollArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace NoteFacade::Fields;

// A pop-up as the test saw it: the notes' texts and pictures from the top.
struct SeenPopUp {
    // The two lists run in step: the picture at an index belongs to the text at the same index.
    QStringList texts;
    QList<int> pictures;
};

// Adds a way to get past the modal pop-up. What it showed is copied while it is open, because its
// notes may be gone once the module call has returned.
class YellowNoteModuleTest : public test::YellowNoteCasebookTest {
protected:
    // Closes the next pop-up after noting what it showed. A request that shows none must not
    // be run after this.
    void ExpectPopUp()
    {
        // Cleared first, so that an earlier pop-up cannot pass for the one expected now.
        m_seen.reset();
        test::OnNextModal<TfrmYellowNotePopUp>([this](TfrmYellowNotePopUp& popUp) {
            SeenPopUp seen;
            for (const TfrmYellowNoteFormatData* note : popUp.Notes()) {
                seen.texts << note->Text()->text().trimmed();
                // The picture's index is read from a property of the label. A missing property
                // would read as 0.
                seen.pictures << note->Picture()->property("imageIndex").toInt();
            }
            m_seen = seen;
            // Ends the modal loop; without it the module call under test would not return.
            popUp.accept();
        });
    }

    // Stores the text as given, so a test can try spellings such as "True" and "-1" as well as
    // plain numbers.
    void SetAutoPopUp(const char* stored) { Settings().WriteString(QStringLiteral("AutoPopUp"), QString::fromLatin1(stored)); }

    // Has a value only when a pop-up was shown and closed since the last reset.
    std::optional<SeenPopUp> m_seen;
};

TEST(YellowNoteMenuTest, InCasebooksAndPatientAdministrationTheItemsGoUnderOther)
{
    // Each entry gives the place, the item and where the item goes there. Only My work puts the
    // two items in places of a different kind.
    EXPECT_EQ(test::ModuleMenuPlaces<TZVYellowNoteData>({"muNewYellowNote", "muViewYellowNote"}),
              (QStringList{"My work: muNewYellowNote mnuCreate", "My work: muViewYellowNote mnuVisa",
                           "casebook: muNewYellowNote NewOther", "casebook: muViewYellowNote OvOther",
                           "patient administration: muNewYellowNote NewOther",
                           "patient administration: muViewYellowNote OvOther"}));
}

TEST_P(YellowNoteModuleTest, AnOpeningCasebookShowsItsNotesUnlessAutoPopUpIsOff)
{
    // One note is enough for every case; without it no pop-up would come whatever the setting.
    AddAnnaNote({.unitId = m_norrby}, QStringLiteral("Hard of hearing"));
    const struct {
        const char* stored; // nullptr: absent
        bool shown;
    } cases[] = {{nullptr, true}, {"-1", true}, {"1", true}, {"True", true}, {"", true}, {"0", false}, {"false", false}};
    // The setting is never removed between the cases, so the absent one has to be first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        if (c.stored)
            SetAutoPopUp(c.stored);
        // Armed only when a pop-up is due, since an unused handler would still be waiting in the
        // next case.
        if (c.shown)
            ExpectPopUp();
        // A case without a pop-up does not pass through ExpectPopUp(), so the result of the case
        // before it is cleared here.
        m_seen.reset();

        m_module->FramesetOpened(true);

        EXPECT_EQ(m_seen.has_value(), c.shown);
    }
}

TEST_P(YellowNoteModuleTest, APopUpIsForcedOnlyWhenThePatientHasNotes)
{
    SetAutoPopUp("0");
    EXPECT_FALSE(m_module->ShowPopUp(true)) << "no notes: nothing even when forced";
    // No handler is armed at this point: with the setting off and no notes, the opening must run
    // through without a pop-up.
    m_module->FramesetOpened(false);

    AddAnnaNote({.unitId = m_norrby}, QStringLiteral("Hard of hearing"));
    EXPECT_FALSE(m_module->ShowPopUp(false));
    ExpectPopUp();
    TZVOpenModuleCommand command;
    // The parameter after the line break is what overrides the stored "0"; the unforced
    // ShowPopUp(false) above stayed silent with the same note.
    command.Parse(QStringLiteral("miYellowNote;mcPopUp;vsNone:-1:\r\nForcePopUp"));
    QWidget* frame = nullptr;
    // The pop-up takes the place of a frame, so the caller's frame pointer must come back null.
    m_module->CreateFrame(nullptr, frame, command);

    EXPECT_EQ(frame, nullptr);
    ASSERT_TRUE(m_seen.has_value());
    EXPECT_EQ(m_seen->texts, QStringList{QStringLiteral("Hard of hearing")});
}

TEST_P(YellowNoteModuleTest, ThePopUpShowsTheOldestNoteAtTheTopWithItsScopePicture)
{
    // The notes are stored as nine, eleven, ten. Their order in the pop-up can therefore come only
    // from their times, not from the order of storing.
    for (const auto& [hour, scope, text] :
         {std::tuple{9, Scope{.unitId = m_norrby}, "nine"}, std::tuple{11, Scope{.journalTypeId = m_primary}, "eleven"},
          std::tuple{10, Scope{.unitId = m_norrby}, "ten"}}) {
        // The clock is set before the note is added, since the hour has to end up in the stored
        // row.
        m_clock.Set(QDateTime(QDate(2026, 3, 2), QTime(hour, 0)));
        AddAnnaNote(scope, QString::fromLatin1(text));
    }
    ExpectPopUp();

    EXPECT_TRUE(m_module->ShowPopUp(false));

    ASSERT_TRUE(m_seen.has_value());
    EXPECT_EQ(m_seen->texts, QStringList({"nine", "ten", "eleven"}));
    // The casebook note from eleven is last in time, so its picture has to come last too.
    EXPECT_EQ(m_seen->pictures, QList<int>({TZVYellowNoteData::kUnitImageIndex, TZVYellowNoteData::kUnitImageIndex,
                                            TZVYellowNoteData::kCasebookImageIndex}));
}

TEST_P(YellowNoteModuleTest, ThePopUpScrollsByPageAndByHalfTheWheel)
{
    // Twelve notes of three lines each make the contents much taller than the window.
    for (int index = 0; index < 12; ++index)
        AddAnnaNote({.unitId = m_norrby}, QStringLiteral("line\r\nline\r\nline %1").arg(index));
    TfrmYellowNotePopUp popUp(nullptr);
    ASSERT_TRUE(popUp.FillNotes(*m_module));
    popUp.show();
    QScrollBar& bar = *popUp.ScrollBox()->verticalScrollBar();
    // More than three pages of travel keep the moves below from being cut short at the end of the
    // bar.
    ASSERT_GT(bar.maximum(), 3 * popUp.ScrollBox()->height());

    // sendEvent() delivers at once and does not take the event over, so the events can live on the
    // stack.
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(&popUp, &pageDown);
    EXPECT_EQ(bar.value(), popUp.ScrollBox()->height());
    // Half of 121 is cut down to 60. From one page of height h the bar goes to h - 60, and the
    // -121 further down adds 60 and brings it back to h exactly, so both directions round towards
    // zero.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 121), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(popUp.ScrollBox()->viewport(), &wheel);
    EXPECT_EQ(bar.value(), popUp.ScrollBox()->height() - 60) << "a positive delta scrolls up by half of it";
    auto* close = popUp.findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(close, nullptr);
    // A button leaves the wheel to its window.
    const QPointF overClose = close->mapTo(&popUp, close->rect().center());
    QWheelEvent overButton(overClose, close->mapToGlobal(close->rect().center()), QPoint(), QPoint(0, -121), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&popUp, &overButton);
    EXPECT_EQ(bar.value(), popUp.ScrollBox()->height()) << "the wheel over a button scrolls the notes too";
    // Escape counts as closing the pop-up normally. QDialog by itself would give Rejected.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&popUp, &escape);
    EXPECT_EQ(popUp.result(), QDialog::Accepted);
}

TEST_P(YellowNoteModuleTest, ThePopUpOpensOverTheMiddleOfTheMainWindow)
{
    QMainWindow main;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The uneven margins move the window's centre 15 to the right of the screen's, (40 - 10) / 2,
    // and 5 below it, (30 - 20) / 2. A pop-up centred on the screen would be about 20 off and fail
    // the limit of 2.
    main.setGeometry(screen.adjusted(40, 30, -10, -20));
    main.show();

    // The pop-up gets no parent and is not shown, so its constructor has to find the main window
    // and place itself.
    const TfrmYellowNotePopUp popUp(nullptr);

    EXPECT_LE((popUp.geometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
}

TEST_P(YellowNoteModuleTest, TheIndicatorButtonFollowsWhetherThePatientHasNotes)
{
    TZVImageViewList strip;
    // Attaching the strip brings the button up to date at once: no notes, no button.
    m_module->AttachModuleList(&strip);
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miYellowNote));

    const int note = AddAnnaNote({.unitId = m_norrby}, QStringLiteral("first"));
    // The module is told directly, without the bus. The id 0 is not the note's, yet the button
    // appears.
    m_module->DoDataRowAdded(TModuleID::miYellowNote, 0);
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miYellowNote));

    m_module->DeleteNote(note);
    EXPECT_EQ(NoteCount(), 0);
    // A change of party filter recounts the notes. DeleteNote() by itself does not hide the
    // button, as the last step of this test shows.
    m_module->DoPartyFilterChanged();
    EXPECT_FALSE(strip.IsModuleButtonVisible(TModuleID::miYellowNote));

    const int second = AddAnnaNote({.unitId = m_norrby}, QStringLiteral("second"));
    // The message tells of the first note's deletion while the second exists, so the button comes
    // back on a delete: the count decides, not the kind of message.
    m_module->DoDataRowDeleted(TModuleID::miYellowNote, note);
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miYellowNote)) << "a delete recounts";

    m_module->DeleteNote(second);
    m_module->DoDataRowChanged(TModuleID::miYellowNote, second);
    EXPECT_TRUE(strip.IsModuleButtonVisible(TModuleID::miYellowNote)) << "a changed note does not recount";
}

TEST_P(YellowNoteModuleTest, TheActionsRunTheModulesCommands)
{
    // Triggering an action only adds its command to m_executed. The checks compare the beginning
    // of each command and leave its parameters open.
    m_module->NewAction()->trigger();
    m_module->ViewAction()->trigger();

    ASSERT_EQ(m_executed.size(), 2);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("miYellowNote;mcNew;vsNew:-1:"))) << m_executed[0].toStdString();
    EXPECT_TRUE(m_executed[1].startsWith(QStringLiteral("miYellowNote;mcOverView;"))) << m_executed[1].toStdString();
}

TEST_P(YellowNoteModuleTest, ANewNoteCarriesThePartysPatientJournalTypeAndUnit)
{
    // The new row has both the casebook and the unit filled in. A saved note keeps just one of
    // them, settled by the scope chosen in the editor.
    const FacadeDataSet note = m_module->NewNote();

    ASSERT_EQ(note->RecordCount(), 1);
    note->First();
    EXPECT_EQ(note->FieldByName(kPatientID).AsInteger(), m_marta);
    EXPECT_EQ(note->FieldByName(kJournalTypeID).AsInteger(), m_primary);
    EXPECT_EQ(note->FieldByName(kUnitID).AsInteger(), m_norrby);
    EXPECT_EQ(NoteCount(), 0) << "nothing is stored yet";
}

TEST_P(YellowNoteModuleTest, PrintingFillsTheYellowNoteSetWithNamesInsteadOfIds)
{
    AddAnnaNote({.unitId = m_norrby}, QStringLiteral("unit note"));
    AddAnnaNote({.journalTypeId = m_primary}, QStringLiteral("casebook note"));
    FacadeDataSet notes = m_module->GetNotes();

    EXPECT_TRUE(m_module->PrintNotes(TZVYellowNoteData::kCardReport, *notes, true));
    // One answer is used for each report run; with the list empty, as in the call before, the
    // answer is OK.
    m_printAnswers = {false};
    EXPECT_FALSE(m_module->PrintNotes(TZVYellowNoteData::kCardReport, *notes, false)) << "the dialog was cancelled";
    m_printAnswers = {false};
    EXPECT_TRUE(m_module->PrintNotes(TZVYellowNoteData::kListReport, *notes, true)) << "a list is true whatever";
    EXPECT_TRUE(m_module->PrintNotes(QStringLiteral("Other_Report"), *notes, false));

    ASSERT_EQ(m_printed.size(), 3) << "another item prints nothing";
    EXPECT_EQ(m_printed[0].name, QStringLiteral("YellowNote_Card1"));
    EXPECT_TRUE(m_printed[0].directPrint);
    EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Yellow_note"));
    // Both notes are rows of one report, because PrintNotes() prints the set it is given as a
    // whole. One card for each note is up to the caller.
    ASSERT_EQ(m_printed[0].rows.size(), 2);
    EXPECT_EQ(m_printed[0].rows[0].value(kCreatedBy), QStringLiteral("Anna Berg"));
    EXPECT_EQ(m_printed[0].rows[0].value(kJournalTypeID), QString()) << "a unit note has no casebook";
    EXPECT_EQ(m_printed[0].rows[1].value(kJournalTypeID), QStringLiteral("Primary care"));
    EXPECT_EQ(m_printed[0].rows[1].value(kText), QStringLiteral("casebook note"));
    EXPECT_EQ(m_printed[2].name, QStringLiteral("YellowNote_List1"));
    // The list was asked for with direct printing, but it runs with the dialog all the same.
    EXPECT_FALSE(m_printed[2].directPrint);
}

TEST_P(YellowNoteModuleTest, ThePreviewNamesTheScope)
{
    const int unitNote = AddAnnaNote({.unitId = m_norrby}, QStringLiteral("unit text"));
    const int casebookNote = AddAnnaNote({.journalTypeId = m_primary}, QStringLiteral("casebook text"));
    TfrmPreViewRich preview;
    for (const auto& [noteId, scope, text] :
         {std::tuple{unitNote, "Unit", "unit text"}, std::tuple{casebookNote, "Casebook", "casebook text"}}) {
        SCOPED_TRACE(scope);
        m_module->RenderPreview(preview, noteId);
        const QString shown = preview.RichView()->toPlainText();
        EXPECT_TRUE(shown.contains(QStringLiteral("Show for users of:"))) << shown.toStdString();
        // The search is case-sensitive, so the note's own "unit text" cannot stand in for the
        // scope name "Unit".
        EXPECT_TRUE(shown.contains(QString::fromLatin1(scope))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << shown.toStdString();
        EXPECT_EQ(preview.Head()->GetColumn(0)->Text(), QStringLiteral("Yellow note"));
        EXPECT_EQ(preview.Head()->GetColumn(2)->Text(), m_session.GetUserByDataID(m_annaDataId).Initial());
    }
}

// Gives each TEST_P above one run for each backend; the plain menu test is not part of it.
INSTANTIATE_TEST_SUITE_P(Backends, YellowNoteModuleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
