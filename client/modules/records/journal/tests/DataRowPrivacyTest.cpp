/*
 * Drives the casebook entries view through its own controls, against a journal whose rows live in
 * a test database behind the server facade, once for each backend. A test adds its notes first and
 * opens the view afterwards, so that the list fills from them. Results are read back at three
 * places: the list's cells as text, the row objects shared with the journal, and the server's
 * stored flag. Dialog answers are scripted before the call that asks, and commands sent by the
 * view are caught as text and parsed, not compared as strings.
 */
#include "ChildControls.h"
#include "JournalCasebookFixture.h"
#include "OpenModuleCommand.h"
#include "MacroCommand.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ScopedDefaultLocale.h"
#include "ScriptedDialogs.h"
#include "TestDataModule.h"
#include "TreeListChecks.h"
#include "FacadeProxy.h"
#include "JournalFacade.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "privacy/frmDataRowPrivacy.h"
#include "SqlQuery.h"
#include "ZVCustomcxTreeList.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

using test::Control;
using View = TfrmDataRowPrivacyOverView;

// A module of the demo note's id whose preview links each row to itself with a command text of
// its own, which the view must not run.
std::unique_ptr<test::TTestDataModule> PreviewingNotes()
{
    // The caller owns the module, while the container of modules takes only a plain pointer to it.
    // Keep the result in a local of the test for as long as the view may ask for previews.
    auto notes = std::make_unique<test::TTestDataModule>(nullptr, TModuleID::miDemoNote, kContextCasebook);
    notes->SetCaption("Demo note");
    notes->PreviewRowsAs([](QWidget* owner, int id) -> QWidget* {
        auto* preview = new TfrmPreViewRich(owner);
        preview->BeginLoad();
        preview->AddTextRow("Note", QString::number(id), {id, "Close#Journal:1:1#1:6:0:999", 0});
        preview->EndLoad();
        return preview;
    });
    return notes;
}

// Opens the view and reads it back for the tests; the notes, casebooks, session and journal they
// work on come from the base class.
class DataRowPrivacyTest : public test::JournalCasebookTest {
protected:
    View* OpenPrivacy()
    {
        // A frame that could not be opened comes back as nullptr, so InitializeFrame is called
        // only on a real one and the test can still check the result.
        View* view = OpenFrame<View>(TModuleCommand::mcCustom1);
        if (view)
            view->InitializeFrame();
        return view;
    }

    static QString CellText(View& view, int line, View::Column column)
    {
        // GetCell takes the column before the line, the reverse of this helper's parameters.
        return view.TreeList().GetCell(column, line)->GetText();
    }
    static QStringList Column(View& view, View::Column column)
    {
        // The texts are in line order, so one comparison checks which rows are listed and how they
        // are sorted. Group lines count as lines too; the callers use this on the ungrouped list.
        QStringList texts;
        for (int line = 0; line < view.TreeList().GetRowCount(); ++line)
            texts << CellText(view, line, column);
        return texts;
    }
    // Checks the row's box as the user's click does.
    static void Check(View& view, int dataRowId)
    {
        // The hidden id column holds decimal text, so the row is looked up by its id as a string.
        // The ASSERTs leave only this helper, not the calling test; a test goes on after a failed
        // check here.
        const int line = view.TreeList().FindRow(View::colDataRowID, QString::number(dataRowId));
        ASSERT_GE(line, 0);
        ASSERT_TRUE(test::ClickCheckBox(view.TreeList(), *view.TreeList().GetRow(line)));
    }
    bool PrivateAtServer(int dataRowId)
    {
        // Asks the facade for the row in place of looking at the journal's objects. A flag that
        // was changed only on the client would therefore still read as false here.
        std::unique_ptr<DataSet> row = FacadeProxy::Call(JournalSession(m_party), JournalFacade::GetDataRow, dataRowId);
        row->First();
        return row->FieldByName("Private").AsBoolean();
    }
};

TEST_P(DataRowPrivacyTest, ListsTheCasebooksRowsNewestFirstOrAscendingOrGroupedByModule)
{
    // Two notes of the open casebook, two days apart, and one of another casebook on the day
    // between. If rows of other casebooks got in, the third would stand in the middle of the list.
    const int first = AddNote("Sore throat", m_monday);
    const int second = AddNote("Better", m_monday.addDays(2));
    AddNote("Other casebook", m_monday.addDays(1), m_otherType);
    View* view = OpenPrivacy();
    EXPECT_EQ(Column(*view, View::colDataRowID), QStringList({QString::number(second), QString::number(first)}));
    EXPECT_EQ(CellText(*view, 0, View::colInit), "Anna Berg");
    EXPECT_EQ(CellText(*view, 0, View::colUnit), "Norrby");
    EXPECT_EQ(CellText(*view, 0, View::colModuleID), QString::number(kDemoNoteModuleID));
    // Image index -1 means no picture: the note is not private. Private rows get an index of 0 or
    // more.
    EXPECT_EQ(view->TreeList().GetCell(View::colPrivate, 0)->GetImageIndex(), -1);

    // Reads the ids from the journal's own list, which shares its row objects with the view but
    // must not share the view's order.
    const auto journalOrder = [this] {
        QList<int> ids;
        for (const TDataRowPtr& row : *m_journal.Rows())
            ids << row->DataRowID;
        return ids;
    };
    const QList<int> before = journalOrder();
    Control<QRadioButton>(*view, "rdoAscending")->setChecked(true);
    EXPECT_EQ(Column(*view, View::colDataRowID), QStringList({QString::number(first), QString::number(second)}));
    EXPECT_EQ(journalOrder(), before) << "the journal's list keeps its order";

    Control<QCheckBox>(*view, "cbxGroup")->setChecked(true);
    // Two data lines and one group line make three. Grouping by day would give two group lines and
    // four in all.
    ASSERT_EQ(view->TreeList().GetRowCount(), 3) << "one group line over both rows of different days";
    TZVTreeListRow* group = view->TreeList().GetRow(0);
    EXPECT_TRUE(group->GetIsGroup());
    EXPECT_EQ(group->GetCell(0)->GetText(), m_notes.Caption());
    group->SetChecked(true);
    EXPECT_FALSE(group->GetChecked()) << "group lines are never checked";
}

// Where the list has room, a date, a writer or a unit is shown whole, however long.
TEST_P(DataRowPrivacyTest, DatesWritersAndUnitsAreShownWhole)
{
    // The long name is written straight to the table before the view is opened, so the columns
    // have to be sized from the text that is really shown.
    SqlQuery(Db(), QStringLiteral("UPDATE units SET name = :name WHERE unit_id = :unit"))
        .Bind(QStringLiteral("name"), QString::fromUtf8("Vårdcentralen Norrby, barn- och ungdomsmottagningen"))
        .Bind(QStringLiteral("unit"), m_unit)
        .Exec();
    AddNote("Sore throat", m_monday);
    View* view = OpenPrivacy();
    ASSERT_GT(view->TreeList().GetRowCount(), 0);
    TZVCustomcxTreeList& grid = view->TreeList().GetGrid();
    const QFontMetrics metrics(grid.font());
    // Qt's item delegates keep the style's focus margin plus one pixel free on either side of a
    // text. With a focus margin of 2 that is 2 * (2 + 1) = 6 pixels the column needs beyond the
    // text's own width.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    for (const View::Column column : {View::colDate, View::colModule, View::colInit, View::colUnit}) {
        const QString text = CellText(*view, 0, column);
        // An empty text would fit any column and make the width check below say nothing.
        EXPECT_FALSE(text.isEmpty()) << column;
        EXPECT_LE(metrics.horizontalAdvance(text) + margins, grid.columnWidth(column)) << text.toStdString();
    }
}

TEST_P(DataRowPrivacyTest, DatesHaveFourDigitYearsAndTimedRowsTheirMinuteWithoutSeconds)
{
    AddNote("Untimed", m_monday);
    // Adds 15 * 60 + 30 = 930 seconds, which is 15 minutes and 30 seconds. The expected texts show
    // 09:15, so the 30 seconds prove that seconds are dropped and not rounded up to 09:16. The
    // last argument makes the note a timed one.
    AddNote("Timed", m_monday.addDays(1).addSecs(15 * 60 + 30), 0, true);
    const struct {
        const char* locale;
        QString timed;
        QString untimed;
    } cases[] = {
        {"C", "3 Mar 2026 09:15", "2 Mar 2026"},     {"sv_SE", "2026-03-03 09:15", "2026-03-02"},
        {"da_DK", "03.03.2026 09.15", "02.03.2026"}, {"lv_LV", "03.03.2026 09:15", "02.03.2026"},
        {"en_US", "3/3/2026 9:15 AM", "3/2/2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The default locale has to be in force before the view is opened, as the list's dates are
        // turned into text when it fills. The guard lasts for one pass, and every pass opens the
        // view anew.
        const test::ScopedDefaultLocale locale(c.locale);
        View* view = OpenPrivacy();
        ASSERT_NE(view, nullptr);
        // The timed note is a day younger, so it stands first in the newest-first list.
        EXPECT_EQ(Column(*view, View::colDate), QStringList({c.timed, c.untimed}));
    }
}

TEST_P(DataRowPrivacyTest, CheckedRowsBecomePrivateOnlyAfterYesAndTheServerAccepts)
{
    const int first = AddNote("Sore throat", m_monday);
    const int second = AddNote("Better", m_monday.addDays(1));
    const int third = AddNote("Fine", m_monday.addDays(2));
    View* view = OpenPrivacy();
    auto* setPrivate = Control<QPushButton>(*view, "btnSetSelectedPrivate");
    // With no line checked there is nothing to mark, so the button starts disabled.
    EXPECT_FALSE(setPrivate->isEnabled());
    Check(*view, first);
    EXPECT_TRUE(setPrivate->isEnabled()) << "a checked row enables the buttons";
    Check(*view, second);

    {
        test::ScriptedDialogs dialogs;
        // The answer is queued first because SetPrivacy asks in the middle of its work and returns
        // only after the answer.
        dialogs.AnswerMessage(mrNo);
        view->SetPrivacy(true);
        EXPECT_EQ(dialogs.Calls().at(0).caption, "Casebook entries");
        EXPECT_EQ(dialogs.Calls().at(0).text, "Do you want to change privacy status for selected entries ?");
    }
    EXPECT_FALSE(PrivateAtServer(first)) << "No changes nothing";
    // The checks survive a No, so the user can ask again without picking the rows anew.
    EXPECT_EQ(view->TreeList().GetCheckedCount(), 2);

    {
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrYes);
        view->SetPrivacy(true);
    }
    EXPECT_TRUE(PrivateAtServer(first));
    EXPECT_TRUE(PrivateAtServer(second));
    // The third note was listed but not checked; it shows that the change goes by the checks and
    // not by what is listed.
    EXPECT_FALSE(PrivateAtServer(third));
    EXPECT_TRUE(m_journal.Rows()->FindByID(first)->Private) << "the shared rows carry the flag";
    EXPECT_TRUE(m_journal.Rows()->FindByID(second)->Private);
    // After an accepted change the checks are gone, and with them the reason for the button to be
    // enabled.
    EXPECT_EQ(view->TreeList().GetCheckedCount(), 0);
    EXPECT_FALSE(setPrivate->isEnabled());
    for (int id : {first, second}) {
        // The line is looked up again by id, since line numbers from before the change need not
        // hold after it.
        const int line = view->TreeList().FindRow(View::colDataRowID, QString::number(id));
        EXPECT_GE(view->TreeList().GetCell(View::colPrivate, line)->GetImageIndex(), 0) << id;
    }

    // Two of the three notes are private now: hiding the public ones leaves two lines, hiding the
    // private ones leaves the third note alone.
    Control<QRadioButton>(*view, "rdoHidePublic")->setChecked(true);
    EXPECT_EQ(view->TreeList().GetRowCount(), 2);
    Control<QRadioButton>(*view, "rdoHidePrivate")->setChecked(true);
    EXPECT_EQ(Column(*view, View::colDataRowID), QStringList({QString::number(third)}));
}

TEST_P(DataRowPrivacyTest, ARefusedChangeLeavesTheRowsAndChecksAsTheyWere)
{
    const int id = AddNote("Sore throat", m_monday);
    // The rows are loaded here so that there is an object to renumber. The view lists that same
    // object, which is why its line is found under the changed id afterwards.
    m_journal.Load(false);
    // A row the server does not know: the call fails.
    m_journal.Rows()->FindByID(id)->DataRowID = 424242;
    View* view = OpenPrivacy();
    Check(*view, 424242);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    // The facade's error passes through SetPrivacy to the caller. The shared row may take the flag
    // only after the call succeeded, so it must still be unset below, and the check must still
    // stand.
    EXPECT_THROW(view->SetPrivacy(true), Exception);
    EXPECT_FALSE(m_journal.Rows()->FindByID(424242)->Private);
    EXPECT_EQ(view->TreeList().GetCheckedCount(), 1);
}

TEST_P(DataRowPrivacyTest, HidePublicWithoutPrivateRowsIsEmptyAndADeletedRowIsListedStruckOut)
{
    const int id = AddNote("Sore throat", m_monday);
    View* view = OpenPrivacy();
    // The deletion reaches the journal's row object; the view shows it after the Reload that
    // follows. A deleted row stays in the list and is told apart by its font alone.
    m_journal.DoDataRowDeleted(TModuleID::miNone, id);
    view->Reload();
    ASSERT_EQ(view->TreeList().GetRowCount(), 1);
    EXPECT_TRUE(view->TreeList().GetRow(0)->GetFont().strikeOut());

    Control<QRadioButton>(*view, "rdoHidePublic")->setChecked(true);
    // The only row is not private, so nothing is left: no line to check and none selected, which
    // disables both the marking button and the view button.
    EXPECT_EQ(view->TreeList().GetRowCount(), 0);
    EXPECT_FALSE(Control<QPushButton>(*view, "btnSetSelectedPrivate")->isEnabled());
    EXPECT_FALSE(Control<QToolButton>(*view, "btnView")->isEnabled());
}

TEST_P(DataRowPrivacyTest, AFilteredOutSelectionGivesWayToTheLineAtItsIndex)
{
    AddNote("Oldest", m_monday);
    const int middle = AddNote("Middle", m_monday.addDays(1));
    const int newest = AddNote("Newest", m_monday.addDays(2));
    View* view = OpenPrivacy();
    // The flag is set on the shared object behind the view's back; the lines take account of it
    // when the next option refills the list.
    m_journal.Rows()->FindByID(newest)->Private = true;
    // The lines are newest 0, middle 1 and oldest 2. Hiding the private newest leaves middle 0 and
    // oldest 1, so index 2 no longer exists and the selection has to end up at 1.
    view->TreeList().SetSelectedIndex(2);
    Control<QRadioButton>(*view, "rdoHidePrivate")->setChecked(true);
    EXPECT_EQ(view->TreeList().GetSelectedIndex(), 1) << "the last line";
    view->TreeList().SetSelectedIndex(0);
    Control<QRadioButton>(*view, "rdoAll")->setChecked(true);
    EXPECT_EQ(CellText(*view, view->TreeList().GetSelectedIndex(), View::colDataRowID), QString::number(middle))
        << "the row selected before";
}

TEST_P(DataRowPrivacyTest, ViewOpensTheRowInItsModuleWithTheCasebookAndNoPreviewWhileMinimized)
{
    const int id = AddNote("Sore throat", m_monday);
    QStringList commands;
    // Catches the command text that the view hands to the journal, so the test can see what would
    // be opened.
    m_journal.SetOnExecuteCommand([&](QObject*, const QString& text) { commands << text; });
    View* view = OpenPrivacy();
    EXPECT_TRUE(view->PreViewSlide()->IsMiniMized());
    EXPECT_EQ(view->PreviewFrame(), nullptr);
    // The test selects no line itself: the click relies on the view having selected one when it
    // filled.
    Control<QToolButton>(*view, "btnView")->click();
    ASSERT_EQ(commands.size(), 1);
    TZVMacroCommand opened;
    opened.Parse(commands[0]);
    EXPECT_EQ(opened.Journal().JournalTypeID(), m_journalType);
    EXPECT_EQ(opened.Journal().PatientID(), kPatient);
    // The opened module must not greet the user with the casebook's pop-ups again; the command
    // says so explicitly.
    EXPECT_FALSE(opened.Journal().ShowPopUps());
    EXPECT_EQ(opened.Module().GetModuleID(), kDemoNoteModuleID);
    EXPECT_EQ(opened.Module().GetCommand(), TModuleCommand::mcView);
    EXPECT_EQ(opened.Module().ParamCommand().DataRowID(), id);
}

// A selection moved without a click (here onto a group line) reaches the tool bar when the
// list's menu is asked for, by mouse or by keyboard.
TEST_P(DataRowPrivacyTest, TheListsContextMenuUpdatesTheViewButton)
{
    AddNote("Sore throat", m_monday);
    View* view = OpenPrivacy();
    Control<QCheckBox>(*view, "cbxGroup")->setChecked(true);
    auto* viewButton = Control<QToolButton>(*view, "btnView");
    // Grouping leaves a data line selected, so the button starts enabled and the loop can watch it
    // change.
    ASSERT_TRUE(viewButton->isEnabled());
    TZVTreeList& list = view->TreeList();
    TZVCustomcxTreeList& grid = list.GetGrid();
    // Qt sends a menu request by mouse to the viewport under the pointer, but one by keyboard to
    // the widget with the focus, which is the grid itself. Both ways have to be handled.
    const QList<std::pair<QContextMenuEvent::Reason, QWidget*>> requests = {{QContextMenuEvent::Mouse, grid.viewport()},
                                                                            {QContextMenuEvent::Keyboard, &grid}};
    for (const auto& [reason, target] : requests) {
        list.SetSelectedIndex(0);
        ASSERT_TRUE(list.GetRow(0)->GetIsGroup());
        // Moving the selection by code leaves the button as it was. This pins that down, so that
        // the change below can only come from the menu request.
        ASSERT_TRUE(viewButton->isEnabled());
        QContextMenuEvent menu(reason, QPoint(5, 5), grid.mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(target, &menu);
        EXPECT_FALSE(viewButton->isEnabled()) << "a group line opens nothing; reason " << int(reason);
        list.SetSelectedIndex(1);
        QCoreApplication::sendEvent(target, &menu);
        EXPECT_TRUE(viewButton->isEnabled()) << "a data line opens its row; reason " << int(reason);
    }
}

TEST_P(DataRowPrivacyTest, ARestoredPreviewShowsTheSelectedRowAndItsLinksOpenRowsOfTheList)
{
    const int first = AddNote("Sore throat", m_monday);
    const int second = AddNote("Better", m_monday.addDays(1));
    const auto previews = PreviewingNotes();
    // Placed ahead of the modules already in the container, so that a search by module id from the
    // front meets this one first and its previews are used.
    m_container.modules.prepend(previews.get());
    QStringList commands;
    m_journal.SetOnExecuteCommand([&](QObject*, const QString& text) { commands << text; });
    View* view = OpenPrivacy();
    // Restoring the slide is what makes the view build a preview; until then PreviewFrame is
    // nullptr.
    view->PreViewSlide()->Button()->SetMiniMized(false);
    auto* preview = qobject_cast<TfrmPreViewRich*>(view->PreviewFrame());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(view->PreViewSlide()->Content(), preview);
    EXPECT_TRUE(preview->RichView()->toPlainText().contains(QString::number(second))) << "the newest row, selected";

    // Emits the preview's signal directly, as a click on a link would. The first id belongs to a
    // listed row and must open it; 424242 belongs to none and must give no command, which leaves
    // one in all.
    emit preview->OnJump(preview, first, "Close#Journal:1:1#1:6:0:999", 0);
    emit preview->OnJump(preview, 424242, "Close#Journal:1:1#1:6:0:424242", 0);
    ASSERT_EQ(commands.size(), 1) << "only rows of the list open";
    TZVMacroCommand opened;
    opened.Parse(commands[0]);
    // The link's own text starts with Close and ends in 999. The command that arrives does not
    // close and names the first note's id, so it was built by the view from the row id.
    EXPECT_FALSE(opened.Close());
    EXPECT_EQ(opened.Module().ParamCommand().DataRowID(), first);

    // A QPointer turns null when its widget is deleted, so it can tell after the Reload whether
    // the old preview was freed or merely replaced.
    const QPointer<QWidget> before = view->PreviewFrame();
    view->TreeList().SetSelectedIndex(1);
    view->Reload();
    EXPECT_TRUE(before.isNull()) << "the preview before is freed";
    EXPECT_TRUE(qobject_cast<TfrmPreViewRich*>(view->PreviewFrame())->RichView()->toPlainText().contains(QString::number(first)));
}

TEST_P(DataRowPrivacyTest, ThePreviewsStateIsKeptInTheLocalSettings)
{
    // Both states are tried, since one of them could come out right just by being the default.
    for (const bool minimized : {false, true}) {
        TRegItem item;
        {
            View* view = OpenPrivacy();
            view->PreViewSlide()->Button()->SetMiniMized(minimized);
            view->SaveLocalSettings(item);
            // The first view is deleted so that the state can reach the next one only through the
            // saved item.
            delete view;
        }
        View* view = OpenPrivacy();
        // Puts the new view into the opposite state before loading, so that loading has to change
        // something for the check to pass.
        view->PreViewSlide()->Button()->SetMiniMized(!minimized);
        view->LoadLocalSettings(item);
        EXPECT_EQ(view->PreViewSlide()->IsMiniMized(), minimized);
    }
}

TEST_P(DataRowPrivacyTest, Screenshot)
{
    const int first = AddNote("Sore throat", m_monday);
    const int signedNote = AddNote("Better", m_monday.addDays(1));
    // Signs through the facade, so the signature is in the stored row and reaches the list by the
    // load below.
    CreateDRFacade(DemoNoteModule(), kEmbeddedServerName)->SignDataRow(m_session.ticket, signedNote, 1);
    AddNote("Fine", m_monday.addDays(2));
    m_journal.Load(false);
    // Set after the load, on the objects it produced. The private picture can then be drawn
    // without a call to the server.
    m_journal.Rows()->FindByID(first)->Private = true;
    const auto previews = PreviewingNotes();
    m_container.modules.prepend(previews.get());
    View* view = OpenPrivacy();
    view->resize(900, 400);
    view->show();
    view->PreViewSlide()->Button()->SetMiniMized(false);
    Check(*view, first);
    const QImage shot = view->grab().toImage();
    // The backends would write the same picture to the same name, so just one of them saves it.
    if (GetParam() == test::TestBackend::SQLite)
        shot.save("casebook-entries.png");
    // The picture covers the whole view, so the list's rectangle is moved into the view's
    // coordinates before pixels are read.
    const QRect list(view->TreeList().mapTo(view, QPoint(0, 0)), view->TreeList().size());
    int dark = 0;
    for (int y = list.top(); y < list.bottom(); ++y) {
        // Counts pixels with a lightness below 100 of 255, as text has on a light background. The
        // limit of 200 asks only that lines are drawn at all, so that fonts and styles may differ
        // between machines.
        for (int x = list.left(); x < list.right(); ++x)
            dark += shot.pixelColor(x, y).lightness() < 100;
    }
    EXPECT_GT(dark, 200) << "the list's lines are drawn";
}

INSTANTIATE_TEST_SUITE_P(Backends, DataRowPrivacyTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
