/*
 * Drives the journal data module, its chronological view, its settings page and its printout with
 * rows stored on each backend of test::AllBackends(). A test adds notes through the fixture, loads
 * m_journal or a TZVJournalData of its own, or opens a view, and reads the outcome from row
 * objects, the view's text, widgets found by name, or the tables. For the view, filter controls
 * are set first, then Render is called, then the text is read. Render returns when its run has
 * ended but lets events through meanwhile; several tests queue a zero timer beforehand to act or
 * look in the middle of a rendering.
 */
#include "ActionCategory.h"
#include "TestDataModule.h"
#include "ZVActionManager.h"
#include "ZVTreeNavigator.h"
#include "AdminTermFacadeOperations.h"
#include "ChildControls.h"
#include "CoreSchema.h"
#include "DataRowEngine.h"
#include "DataRowFacadeProxy.h"
#include "DataRowTable.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DemoNoteModule.h"
#include "DocumentStackView.h"
#include "DemoNote_Data.h"
#include "JournalCasebookFixture.h"
#include "RequestCountingEndpoint.h"
#include "FacadeConnections.h"
#include "ServerEndpoint.h"
#include "FakeFrameDataServices.h"
#include "JourEditKeywordFilter.h"
#include "JournalFacadeOperations.h"
#include "JournalSchema.h"
#include "Journal_Data.h"
#include "ModalDialogs.h"
#include "OpenModuleCommand.h"
#include "QtPrinters.h"
#include "RegItem.h"
#include "RichWriter.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "ZVParty.h"
#include "Zlib.h"
#include "JourPrint.h"
#include "JourSettings.h"
#include "ZVFrameData.h"
#include "frmJournalOverView.h"
#include "frmJournalSettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTimer>
#include <QImage>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// The fixture with the chronological records view.
class JournalModuleTest : public test::JournalCasebookTest {
protected:
    TfrmJournalOverView* OpenView(const QString& params = {})
    {
        return OpenFrame<TfrmJournalOverView>(TModuleCommand::mcOverView, params);
    }

    // The text of the whole record, entries not laid out yet included. Counting "Visit " in it
    // therefore counts the written entries, not the visible ones.
    static QString Text(TfrmJournalOverView& view) { return view.JournalView()->PlainText(); }

    // A note "Visit n" a day for the days 0 to count - 1, rendered in a shown view.
    TfrmJournalOverView* ShownVisits(int count)
    {
        // Day n is dated n days after m_monday. Shown newest first, 120 visits put "Visit 119" at
        // entry 0 and "Visit 0" at entry 119, which the tests on the last entry rely on.
        for (int day = 0; day < count; ++day)
            AddNote(QString("Visit %1").arg(day), m_monday.addDays(day));
        TfrmJournalOverView* view = OpenView();
        // The window is sized and shown before Render, so that the entries are laid out for a real
        // viewport.
        view->window()->resize(900, 400);
        view->window()->show();
        view->Render();
        return view;
    }

    // Counts in the table itself, past every journal object, so it tells what was stored and not
    // what some journal holds in memory.
    int CachedRows() { return test::CoreRows(Db()).Count("journal_data_cache"); }
};

TEST_P(JournalModuleTest, RowsRenderThroughTheirModuleOnceAndComeBackFromTheCache)
{
    const int first = AddNote("Sore throat", m_monday);
    const int second = AddNote("Better", m_monday.addDays(1));
    m_journal.Load(false);
    ASSERT_EQ(m_journal.Rows()->Count(), 2);
    const TDataRowPtr row = m_journal.Rows()->FindByID(first);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ModuleID, kDemoNoteModuleID);
    EXPECT_EQ(row->OwnedByName, "Anna Berg");
    EXPECT_EQ(row->UnitName, "Norrby");
    // This check has to stand before ItemCount, because asking for the items is what renders them.
    EXPECT_FALSE(row->ItemsLoaded());
    // One demo note gives two items: the title "Demo note", which carries the note's text, and
    // "Value", as the printout test shows.
    ASSERT_EQ(row->ItemCount(), 2);
    EXPECT_EQ(row->Item(0).GetKeyword(), "Demo note");
    EXPECT_EQ(row->Item(0).GetPlainText(), "Sore throat");
    EXPECT_TRUE(m_journal.Rows()->FindByID(second)->ItemsLoaded()) << "the module's other rows render with it";
    EXPECT_EQ(CachedRows(), 2) << "and go to the cache with it";

    // A second journal for the same party starts with no items in memory, so what it knows without
    // rendering must come from the cache table.
    TZVJournalData again(nullptr);
    again.SetParty(&m_party);
    again.StartMessages();
    again.Load(false);
    const TDataRowPtr cached = again.Rows()->FindByID(first);
    // The two checks tell apart "in memory" and "available": a cached row answers false to the
    // first and true to the second until Item is called.
    EXPECT_FALSE(cached->ItemsLoaded()) << "the cache is read on first use";
    EXPECT_TRUE(cached->HasCachedOrLoadedItems());
    EXPECT_EQ(cached->Item(0).GetPlainText(), "Sore throat");
    EXPECT_FALSE(again.Rows()->FindByID(second)->ItemsLoaded()) << "read from the cache, not rendered with the module's rows";
    EXPECT_EQ(again.Rows()->FindByID(second)->Item(0).GetPlainText(), "Better");

    // The third note is not in the cache and has to be rendered, while the two cached ones must be
    // left out of that run. The cache grows from two rows to three.
    const int third = AddNote("Well again", m_monday.addDays(2));
    TZVJournalData later(nullptr);
    later.SetParty(&m_party);
    later.StartMessages();
    later.Load(false);
    EXPECT_EQ(later.Rows()->FindByID(third)->Item(0).GetPlainText(), "Well again");
    EXPECT_FALSE(later.Rows()->FindByID(first)->ItemsLoaded()) << "a cached row does not render with a new one";
    EXPECT_EQ(CachedRows(), 3);

    TZVJournalData cleared(nullptr);
    cleared.SetParty(&m_party);
    cleared.StartMessages();
    cleared.Load(true);
    EXPECT_FALSE(cleared.Rows()->FindByID(first)->ItemsLoaded()) << "a refresh renders every row afresh";
}

TEST_P(JournalModuleTest, TheModuleListIsAskedOnceASession)
{
    // The factory hands out one shared endpoint that wraps the fixture's own, so requests from
    // different facades add up in a single counter.
    const auto counting = std::make_shared<test::RequestCountingEndpoint>(Endpoint());
    SetEmbeddedEndpointFactory([counting](const QString&) { return counting; });
    // Each opening uses a new journal object and reports the difference of the counter. Nothing
    // remembered inside a journal can save a request, so a lower number means that the module list
    // was kept outside it.
    const auto callsOfAnOpening = [&] {
        const int before = counting->calls;
        TZVJournalData journal(nullptr);
        journal.SetParty(&m_party);
        journal.StartMessages();
        journal.Load(false);
        EXPECT_FALSE(journal.ModuleFilterList().isEmpty());
        return counting->calls - before;
    };
    const QString annas = m_session.ticket;
    test::CoreRows rows(Db());
    // Bert needs a session of his own because Anna's list is already known. His first opening
    // costs two requests, the second one.
    const int bert = rows.AddUser({"bert", "pw"});
    rows.AddMembership(bert, m_unit);
    m_session.ticket = OpenSession(bert, m_unit, kNoAdminLevel, rows.AddUserData(bert, "Bert Holm"));
    EXPECT_EQ(callsOfAnOpening(), 2) << "a new session: the module list and the rows";
    EXPECT_EQ(callsOfAnOpening(), 1) << "the rows";
    // The ticket stays the same and the casebook type changes, yet the list is asked for again: a
    // kept list holds for one session and one type together.
    m_party.SetJournalTypeID(m_otherType);
    EXPECT_EQ(callsOfAnOpening(), 2) << "another casebook type";
    m_party.SetJournalTypeID(m_journalType);
    // Back on Anna's ticket and the first type, one request is enough, so Bert's session has not
    // pushed her list out.
    m_session.ticket = annas;
    EXPECT_EQ(callsOfAnOpening(), 1) << "anna's list came with the fixture's journal";
}

TEST_P(JournalModuleTest, AModuleTheContainerCreatesAfterTheJournalStillRendersItsRows)
{
    const int id = AddNote("Sore throat", m_monday);
    TZVJournalData early(nullptr);
    // While StartMessages runs, the container holds the journal alone; the notes module joins
    // before Load. The rendering must therefore look the module up when it needs it and not rely
    // on what was there at the start.
    m_container.modules = {&early};
    early.SetParty(&m_party);
    early.StartMessages();
    m_container.modules = {&early, &m_notes};
    early.Load(false);
    const TDataRowPtr row = early.Rows()->FindByID(id);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->ItemCount(), 2);
    EXPECT_EQ(row->Item(0).GetPlainText(), "Sore throat");
}

TEST_P(JournalModuleTest, ClosingThePartyClosesTheAccessTheFirstLoadOpened)
{
    // Counts the log rows without a closing time, which are the accesses still open.
    const auto open = [this] {
        return SqlQuery(Db(), "SELECT COUNT(*) FROM journal_access_log WHERE closed_at IS NULL").ExecScalar().toInt();
    };
    // Closing a party whose journal was not loaded must not write a log row, neither an open nor a
    // closed one.
    m_journal.DoPartyClosed();
    EXPECT_EQ(test::CoreRows(Db()).Count("journal_access_log"), 0) << "nothing was opened";
    m_journal.Load(false);
    EXPECT_EQ(open(), 1);
    m_journal.DoPartyClosed();
    EXPECT_EQ(open(), 0);
    // Closing marks the row and does not delete it: the open count falls to zero while the table
    // still holds one.
    EXPECT_EQ(test::CoreRows(Db()).Count("journal_access_log"), 1);
}

TEST_P(JournalModuleTest, ABadCacheCountsAsAbsent)
{
    const int id = AddNote("Sore throat", m_monday);
    QByteArray badStream;
    badStream.append(char(9)).append(3, char(0)); // nine items announced, none there
    for (const QByteArray& data : {badStream, QByteArray("\x01\x00\x00\x00\x04\x00\x00\x00\x02\x00\x00\x00", 12)}) {
        // Each round empties the cache first, since the round before may have stored a good
        // rendering of the same note.
        SqlQuery(Db(), "DELETE FROM journal_data_cache").Exec();
        // One bad entry is stored for every user, so it is found whichever user the session has.
        // The data is properly compressed, so unpacking succeeds and the fault shows up when the
        // items are read. Version 1 belongs to a note that was not saved again; one more save
        // makes it 2, as the bus message test shows.
        SqlQuery(Db(), "INSERT INTO journal_data_cache (data_row_id, user_id, version, data, stored_at) "
                       "SELECT :id, user_id, 1, :data, 0 FROM users")
            .Bind("id", id)
            .Bind("data", ZlibCompress(data))
            .Exec();
        TZVJournalData journal(nullptr);
        journal.SetParty(&m_party);
        journal.StartMessages();
        journal.Load(false);
        const TDataRowPtr row = journal.Rows()->FindByID(id);
        // Load does not look into the bad entry; the failure comes with Item, which has to answer
        // with a fresh rendering.
        EXPECT_FALSE(row->ItemsLoaded());
        EXPECT_EQ(row->Item(0).GetPlainText(), "Sore throat") << "rendered again";
    }
}

TEST_P(JournalModuleTest, BusMessagesKeepTheListCurrent)
{
    // Before the first load a row message must not trigger one, or each open party would fetch a
    // journal that no view asked for.
    m_journal.DoDataRowAdded(TModuleID::miDemoNote, 0);
    EXPECT_FALSE(m_journal.Loaded()) << "nothing happens before a view asked";
    const int id = AddNote("Sore throat", m_monday);
    m_journal.Load(false);
    ASSERT_EQ(m_journal.Rows()->Count(), 1);
    const TDataRowPtr row = m_journal.Rows()->FindByID(id);
    // Renders the row on purpose. Without this call the later ItemsLoaded check would be false
    // anyway and would not show that the change message dropped the items.
    row->ItemCount();

    const std::unique_ptr<IDRFacade> facade = CreateDRFacade(DemoNoteModule(), kEmbeddedServerName);
    std::unique_ptr<DataSet> stored = facade->GetDataRow(m_session.ticket, id);
    stored->Edit();
    stored->FieldByName("Note").SetAsString("Sore throat, better");
    stored->Post();
    facade->SaveRecordset(m_session.ticket, *stored);
    m_journal.DoDataRowChanged(TModuleID::miDemoNote, id);
    // The pointer was taken before the message, so the row object is updated in place: same
    // object, new version, old items gone.
    EXPECT_EQ(row->Version, 2);
    EXPECT_FALSE(row->ItemsLoaded());
    EXPECT_EQ(row->Item(0).GetPlainText(), "Sore throat, better");

    const int added = AddNote("New", m_monday.addDays(2));
    m_journal.DoDataRowAdded(TModuleID::miDemoNote, added);
    EXPECT_EQ(m_journal.Rows()->Count(), 2);
    // The unknown id must change nothing. The known row is marked and stays in the list, so
    // FindByID still finds it after the message.
    m_journal.DoDataRowDeleted(TModuleID::miDemoNote, 99999);
    m_journal.DoDataRowDeleted(TModuleID::miDemoNote, added);
    EXPECT_TRUE(m_journal.Rows()->FindByID(added)->Deleted());

    // Two filter changes in a row leave one reload pending. The list stays empty until
    // ReloadIfPending fetches it, so a view must call that before it reads rows.
    m_journal.DoPartyFilterChanged();
    m_journal.DoPartyFilterChanged();
    EXPECT_TRUE(m_journal.ReloadPending());
    EXPECT_EQ(m_journal.Rows()->Count(), 0);
    m_journal.ReloadIfPending();
    EXPECT_FALSE(m_journal.ReloadPending());
    // Two rows again, the "deleted" one included: its deletion was a message alone and never
    // reached the database, so the reload finds the row as stored.
    EXPECT_EQ(m_journal.Rows()->Count(), 2);
}

TEST_P(JournalModuleTest, TheViewShowsEveryRowUnderItsEntryHeadingNewestFirst)
{
    AddNote("Sore throat", m_monday);
    // The later note belongs to the other casebook. It therefore comes first in descending order
    // and is also the one that vanishes when the view is limited to the selected casebook.
    AddNote("School visit", m_monday.addDays(1), m_otherType);
    TfrmJournalOverView* view = OpenView();
    ASSERT_NE(view, nullptr);
    view->show();
    view->Render();
    const QString text = Text(*view);
    EXPECT_LT(text.indexOf("School visit"), text.indexOf("Sore throat")) << "date descending";
    EXPECT_TRUE(text.contains("Anna Berg, Norrby, School health")) << "another casebook is named";
    EXPECT_FALSE(text.contains("Norrby, Primary care")) << "the party's own casebook is not";
    EXPECT_TRUE(text.contains("Demo note"));
    EXPECT_FALSE(Control<QAction>(*view, "actImageFilter")->isVisible());

    // Changed controls take effect with the next Render. The image filter action was hidden while
    // both casebooks were shown and is visible once the view is limited to one.
    Control<QCheckBox>(*view, "cbSelectedCasebook")->setChecked(true);
    Control<QRadioButton>(*view, "rdoAscending")->setChecked(true);
    view->Render();
    EXPECT_FALSE(Text(*view).contains("School visit"));
    EXPECT_TRUE(Control<QAction>(*view, "actImageFilter")->isVisible());
}

TEST_P(JournalModuleTest, DeletedRowsFollowTheOptionAndTheTimeViewNamesMissingTimes)
{
    const int id = AddNote("Sore throat", m_monday);
    const std::unique_ptr<IDRFacade> facade = CreateDRFacade(DemoNoteModule(), kEmbeddedServerName);
    // The deletion goes through the facade before the view opens, so the view meets the row as
    // already deleted and leaves it out by default.
    std::unique_ptr<DataSet> row = facade->GetDataRow(m_session.ticket, id);
    row->Delete();
    facade->SaveRecordset(m_session.ticket, *row);
    TfrmJournalOverView* view = OpenView();
    view->Render();
    EXPECT_FALSE(Text(*view).contains("Sore throat"));
    // One rendering serves both options: the row comes back with "(Deleted)" after its title, and
    // the time view writes "No time" where a time would stand.
    Control<QCheckBox>(*view, "cbDeleted")->setChecked(true);
    Control<QRadioButton>(*view, "rbDateTimeView")->setChecked(true);
    view->Render();
    EXPECT_TRUE(Text(*view).contains("Demo note (Deleted)"));
    EXPECT_TRUE(Text(*view).contains("No time"));
}

TEST_P(JournalModuleTest, ATitleOpensTheRowInItsModule)
{
    const int id = AddNote("Sore throat", m_monday);
    QStringList commands;
    // The handler sits on the journal module, not on the view: a click in the view is passed on,
    // and the module sends the command.
    m_journal.SetOnExecuteCommand([&](QObject*, const QString& text) { commands << text; });
    TfrmJournalOverView* view = OpenView();
    view->Render();
    // The signal is emitted directly, so no click position is needed. The number after "qor-item:"
    // is the row id; the second one belongs to no row and must send nothing, hence a single
    // command.
    emit view->JournalView()->anchorClicked(QUrl(QString("qor-item:%1").arg(id)));
    emit view->JournalView()->anchorClicked(QUrl("qor-item:424242"));
    ASSERT_EQ(commands.size(), 1);
    TZVOpenModuleCommand opened;
    opened.Parse(commands[0]);
    EXPECT_EQ(opened.GetModuleID(), kDemoNoteModuleID);
    EXPECT_EQ(opened.GetCommand(), TModuleCommand::mcView);
    EXPECT_EQ(opened.ParamCommand().DataRowID(), id);
}

TEST_P(JournalModuleTest, TextAndKeywordFiltersNarrowTheRows)
{
    AddNote("Sore throat", m_monday);
    AddNote("Back pain", m_monday.addDays(1));
    TfrmJournalOverView* view = OpenView();
    Control<QCheckBox>(*view, "cbTextFilter")->setChecked(true);
    // Upper case on purpose: "THROAT" has to find "Sore throat", so the text filter ignores case.
    Control<QLineEdit>(*view, "EditFilterText")->setText("THROAT");
    view->Render();
    EXPECT_TRUE(Text(*view).contains("Sore throat"));
    EXPECT_FALSE(Text(*view).contains("Back pain"));

    Control<QCheckBox>(*view, "cbTextFilter")->setChecked(false);
    const int allergy = SqlQuery(Db(), "INSERT INTO terms (term_name) VALUES ('Allergy') RETURNING term_id").ExecScalar().toInt();
    SqlQuery(Db(), "INSERT INTO term_group_members (group_id, term_id, sort_order) VALUES (4, :term, 1)")
        .Bind("term", allergy)
        .Exec();
    // The handler is set up before ChooseKeywords, because that call opens the modal dialog and
    // does not return until the handler has accepted it.
    test::OnNextModal<TFormJourEditKeywordFilter>([](TFormJourEditKeywordFilter& dialog) {
        EXPECT_EQ(dialog.Available(), QStringList({"Demo note", "Value"}))
            << "the keywords of the journal's items; a catalogue term no row carries is not offered";
        auto* source = test::Control<QListWidget>(dialog, "SrcList");
        // Item 1 is "Value", the second in the list checked above. Including it moves it to the
        // selected keywords and leaves "Demo note" as the one still available.
        source->item(1)->setSelected(true);
        test::Control<QToolButton>(dialog, "IncludeBtn")->click();
        dialog.accept();
    });
    ASSERT_TRUE(view->ChooseKeywords());
    EXPECT_EQ(view->SelectedKeywords(), QStringList({"Value"}));
    EXPECT_EQ(view->AvailableKeywords(), QStringList({"Demo note"}));
    Control<QCheckBox>(*view, "cbKeywordFilter")->setChecked(true);
    view->Render();
    // The text box still holds "THROAT", so the return of "Back pain" also shows that a filter
    // with its box unchecked has no effect.
    EXPECT_TRUE(Text(*view).contains("Back pain")) << "every demo note has the keyword Value";
}

TEST_P(JournalModuleTest, HiddenContentShowsMoreAndSettingsOpenTheView)
{
    AddNote("Sore throat", m_monday);
    TRegItem moduleItem("miJournal");
    bool create = true;
    // The setting lists module ids as text. Rows of a listed module show their title and "More..."
    // in place of the content, which is why "Sore throat" is absent below.
    moduleItem.FindOrAdd("CompressedView", create)->SetValue(QString::number(kDemoNoteModuleID));
    create = true;
    // 1 selects the time view; a value that stands for no view falls back to the date view, as the
    // settings page test shows with 7.
    moduleItem.FindOrAdd("CBView", create)->SetValue(1);
    TfrmJournalOverView* view = OpenView();
    view->LoadUserSettings(moduleItem);
    EXPECT_TRUE(Control<QRadioButton>(*view, "rbDateTimeView")->isChecked());
    view->Render();
    EXPECT_TRUE(Text(*view).contains("More..."));
    EXPECT_FALSE(Text(*view).contains("Sore throat"));
}

TEST_P(JournalModuleTest, EscapeWhileRenderingStopsTheRenderingAndThenCloses)
{
    // Enough notes that the rendering is still running when the timer below gets its turn.
    for (int day = 0; day < 120; ++day)
        AddNote(QString("Visit %1").arg(day), m_monday.addDays(day));
    TfrmJournalOverView* view = OpenView();
    int closes = 0;
    view->SetOnClose([&](TZVFrame&) { ++closes; });
    bool closableWhileRendering = true;
    // A zero timer fires as soon as events are processed, which first happens inside Render. The
    // lambda may capture locals by reference because Render has not returned by then.
    QTimer::singleShot(0, view, [&] {
        closableWhileRendering = view->CanCloseFrame();
        bool handled = false;
        view->HandleEscape(handled);
    });
    view->Render();
    EXPECT_FALSE(closableWhileRendering);
    EXPECT_EQ(closes, 0) << "the close waits for the rendering to end";
    EXPECT_LT(Text(*view).count("Visit "), 120) << "the stopped rendering writes no further";
    // Escape during a rendering stops it and leaves the close for later. The count is 0 after
    // Render and becomes 1 when the waiting events are processed, so the view is not closed
    // underneath its own running Render.
    QCoreApplication::processEvents();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(view->IsRendering());
}

TEST_P(JournalModuleTest, ANewerRenderingOvertakesTheRunningOne)
{
    for (int day = 0; day < 120; ++day)
        AddNote(QString("Visit %1").arg(day), m_monday.addDays(day));
    TfrmJournalOverView* view = OpenView();
    Control<QRadioButton>(*view, "rdoAscending")->setChecked(true);
    // This Render runs nested inside the outer one. When the outer run gets control back, it must
    // give up and not write its ascending entries over the newer result.
    QTimer::singleShot(0, view, [view] {
        Control<QRadioButton>(*view, "rdoDescending")->setChecked(true);
        view->Render();
    });
    view->Render();
    EXPECT_FALSE(view->IsRendering());
    const QString text = Text(*view);
    // The visits are numbered without leading zeros, so "Visit 0" matches day 0 alone and the two
    // positions compare the newest entry with the oldest.
    EXPECT_LT(text.indexOf("Visit 119"), text.indexOf("Visit 0")) << "the newer, descending rendering is shown";
    // The update button must be usable again although one of the two runs was cut short.
    EXPECT_TRUE(Control<QPushButton>(*view, "btnUpdate")->isEnabled());
}

TEST_P(JournalModuleTest, TheFirstEntriesShowWhileTheRestIsWritten)
{
    for (int day = 0; day < 120; ++day)
        AddNote(QString("Visit %1").arg(day), m_monday.addDays(day));
    TfrmJournalOverView* view = OpenView();
    // The start value of -1 fails the first check below if the timer never fires during Render.
    int shownWhileRendering = -1;
    QTimer::singleShot(0, view, [&] { shownWhileRendering = int(Text(*view).count("Visit ")); });
    view->Render();
    EXPECT_GT(shownWhileRendering, 0) << "the first screen shows before the rendering ends";
    EXPECT_LT(shownWhileRendering, 120);
    EXPECT_EQ(Text(*view).count("Visit "), 120);
}

// The complete record holds every entry in order; scrolled to its end, the last entry is laid
// out at the view's width.
TEST_P(JournalModuleTest, TheCompleteRecordHoldsEveryEntryInOrderAtTheViewsWidth)
{
    constexpr int kEntries = 120;
    TfrmJournalOverView* view = ShownVisits(kEntries);
    QList<int> shown;
    // The numbers are collected in the order of the text and compared with 119 down to 0, so a
    // missing, doubled or swapped entry fails.
    for (const QRegularExpressionMatch& match : QRegularExpression("Visit (\\d+)").globalMatch(Text(*view)))
        shown.append(match.captured(1).toInt());
    QList<int> newestFirst;
    for (int day = kEntries - 1; day >= 0; --day)
        newestFirst.append(day);
    EXPECT_EQ(shown, newestFirst);

    TDocumentStackView& journal = *view->JournalView();
    ASSERT_EQ(journal.EntryCount(), kEntries);
    EXPECT_FALSE(journal.IsLaidOut(kEntries - 1)) << "only the entries near the screen are laid out";
    // Ctrl+End scrolls to the end, which has to lay out the last entry. The assertion after it
    // guards the use of MadeDocument.
    QTest::keyClick(&journal, Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(journal.IsLaidOut(kEntries - 1));
    const QTextDocument& last = *journal.MadeDocument(kEntries - 1);
    EXPECT_EQ(last.textWidth(), journal.viewport()->width());
    EXPECT_GT(last.lastBlock().layout()->lineCount(), 0);
    EXPECT_TRUE(last.toPlainText().contains("Visit 0"));
    EXPECT_TRUE(journal.viewport()->rect().intersects(journal.EntryRect(kEntries - 1)));
    // A lower bound of one line for each entry. It holds if the height also allows for entries
    // that are not laid out, which the scroll range depends on.
    EXPECT_GT(journal.ContentHeight(), kEntries * QFontMetricsF(last.defaultFont()).lineSpacing());
}

// Find looks through the entries not laid out yet and brings the hit on screen.
TEST_P(JournalModuleTest, FindingATextOfTheLastEntryScrollsThere)
{
    constexpr int kEntries = 120;
    TDocumentStackView& journal = *ShownVisits(kEntries)->JournalView();
    // "Visit 0" occurs once, in the oldest note, which is the last entry. The search must
    // therefore go through all the entries above it, most of them not laid out.
    ASSERT_TRUE(journal.Find("Visit 0"));
    EXPECT_EQ(journal.SelectedText(), "Visit 0");
    EXPECT_TRUE(journal.IsLaidOut(kEntries - 1));
    EXPECT_TRUE(journal.viewport()->rect().intersects(journal.EntryRect(kEntries - 1)));
    // The first entry has to be off screen, which proves that the view scrolled and was not simply
    // tall enough for everything.
    EXPECT_FALSE(journal.viewport()->rect().intersects(journal.EntryRect(0)));
}

TEST_P(JournalModuleTest, TheFirstScreenFillsTheViewAndNoMore)
{
    for (int day = 0; day < 120; ++day)
        AddNote(QString("Visit %1").arg(day), m_monday.addDays(day));
    TfrmJournalOverView* view = OpenView();
    // The second round renders again at half the window height in a view that already holds a
    // complete record, so its first screen must be measured anew.
    for (const QSize size : {QSize(900, 400), QSize(900, 200)}) {
        view->window()->resize(size);
        view->window()->show();
        TDocumentStackView& shown = *view->JournalView();
        int shownHeight = 0;
        int viewHeight = 0;
        int shownEntries = 0;
        // The numbers are taken in the middle of Render, when the first screen is up. After Render
        // the view holds all 120 entries and would say nothing about that moment.
        QTimer::singleShot(0, view, [&] {
            shownHeight = shown.ContentHeight();
            viewHeight = shown.viewport()->height();
            shownEntries = int(Text(*view).count("Visit "));
            // On the first screen every entry held is laid out, unlike in the complete record,
            // where those far from the screen are not.
            for (int entry = 0; entry < shown.EntryCount(); ++entry)
                EXPECT_TRUE(shown.IsLaidOut(entry)) << entry;
        });
        view->Render();
        // A quarter of the window is 100 pixels for the height of 400 and 50 for 200; a viewport
        // that had not got its size yet would fall below that.
        EXPECT_GT(viewHeight, size.height() / 4) << "the view is laid out when the first screen shows";
        EXPECT_GE(shownHeight, viewHeight) << size.height();
        EXPECT_LT(shownEntries, 20) << "entries of a few rows: fewer than a long journal's most";
    }
}

// A short journal is complete on its first screen, a long one shown again after it: rendered
// again, either stays where it was scrolled.
TEST_P(JournalModuleTest, RenderingAgainKeepsTheViewWhereItWasScrolled)
{
    TfrmJournalOverView* view = OpenView();
    view->window()->resize(900, 200);
    view->window()->show();
    QScrollBar* scroll = view->JournalView()->verticalScrollBar();
    int notes = 0;
    for (const int total : {4, 60}) {
        // The counter lives outside the outer loop, so the second round adds 56 notes to the first
        // 4 and continues their numbers and days.
        for (; notes < total; ++notes)
            AddNote(QString("Visit %1").arg(notes), m_monday.addDays(notes));
        // RefreshData fetches the new notes and renders them too, as the text is complete without
        // a call to Render.
        view->RefreshData();
        ASSERT_EQ(Text(*view).count("Visit "), total);
        // A scroll bar limits its value to the maximum. Without room for 40, setValue would store
        // less and the comparison below would fail for the wrong reason.
        ASSERT_GT(scroll->maximum(), 40) << total;
        scroll->setValue(40);
        view->Render();
        EXPECT_EQ(Text(*view).count("Visit "), total);
        EXPECT_EQ(scroll->value(), 40) << total;
    }
}

TEST_P(JournalModuleTest, EscapeWhileIdleClosesTheView)
{
    TfrmJournalOverView* view = OpenView();
    int closes = 0;
    view->SetOnClose([&](TZVFrame&) { ++closes; });
    bool handled = false;
    // With nothing rendering, the close comes within this call; no events need processing first,
    // in contrast to Escape during a rendering.
    view->HandleEscape(handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(view->CanCloseFrame());
}

// The overview and send-to actions are filed where the action lists look for them, and a
// newly placed mini panel takes the journal's own size.
TEST_P(JournalModuleTest, TheActionsCarryTheirCategoriesAndTheMiniItsSize)
{
    const struct {
        const char* name;
        const char* category;
    } cases[] = {{"act07ViewJournal", "catOverView"}, {"act44SendTo", "catSendTo"}};
    for (const auto& c : cases) {
        QAction* action = m_journal.ModuleActions().FindAction(QLatin1String(c.name));
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(ActionCategory(*action), QLatin1String(c.category)) << c.name;
    }
    EXPECT_EQ(m_journal.GetMiniDefaultSize(QStringLiteral("0")), QSize(300, 110));
}

// The chronological item is marked with the casebook's journal modules, not with modules such as
// the to-do list that only share the container.
TEST_P(JournalModuleTest, TheChronologicalItemIsLinkedToTheJournalModulesOfTheCasebook)
{
    // The to-do module has the casebook context and shares the container, so context alone must
    // not be enough to link a module. The journal is in the container as well and is not linked to
    // its own item.
    test::TTestDataModule toDo(nullptr, TModuleID::miToDo, kContextCasebook);
    m_container.modules = {&m_notes, &m_journal, &toDo};
    TZVCustomTreeNavigator navigator;
    navigator.AddGroup(ngCasebook);
    TZVNavigatorItem* item = m_journal.AddNavigatorItems(&navigator, ContainerType::ctCasebook);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), "Chronological");
    EXPECT_EQ(item->GetOverviewAction(), m_journal.ModuleActions().FindAction(QStringLiteral("act07ViewJournal")));
    EXPECT_EQ(item->GetLinkedModules(), QList<int>{kDemoNoteModuleID});
}

TEST_P(JournalModuleTest, TheModuleFilterOffersTheCasebooksJournalModules)
{
    // No note is added and nothing is rendered: the filter list is filled when the view opens and
    // does not depend on the rows present.
    TfrmJournalOverView* view = OpenView();
    auto* modules = Control<QListWidget>(*view, "lbModule");
    QStringList captions;
    for (int row = 0; row < modules->count(); ++row)
        captions << modules->item(row)->text();
    EXPECT_EQ(captions, QStringList({"Summary", "Warning"})) << "the demo note is no journal module";
}

TEST_P(JournalModuleTest, TheSettingsPageStoresWhatTheViewOpensWith)
{
    // This object is not passed to the page or the view, yet they read and write its settings. It
    // must therefore exist before they are created.
    TZVFrameData frameData;
    frameData.SetSettings(std::make_unique<TRegItem>("settings"));
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TZVJournalData::kModuleID));
    command.SetCommand(TModuleCommand::mcSettings);
    QWidget* frame = nullptr;
    m_journal.CreateFrameForCommand(&m_owner, frame, command);
    auto* page = qobject_cast<TZVJournalSettingsFrame*>(frame);
    ASSERT_NE(page, nullptr);
    page->ActivatePage();
    EXPECT_TRUE(Control<QRadioButton>(*page, "rdoDescending")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(*page, "rbDate")->isChecked());
    EXPECT_EQ(Control<QLineEdit>(*page, "EditMonth")->text(), "0");
    // Filling the controls with the defaults must not count as a change by the user.
    EXPECT_FALSE(page->IsModified());
    auto* modules = Control<QListWidget>(*page, "clbModule");
    ASSERT_EQ(modules->count(), 2);
    EXPECT_EQ(modules->item(0)->text(), "Summary");
    modules->item(0)->setCheckState(Qt::Checked);
    modules->item(1)->setCheckState(Qt::Checked);
    Control<QRadioButton>(*page, "rbTime")->setChecked(true);
    // Typing this marks the page as modified, but saving keeps the month filter at 0.
    Control<QLineEdit>(*page, "EditMonth")->setText("3x");
    EXPECT_TRUE(page->IsModified());
    page->SavePage();

    TZVJourSettings settings(frameData.Settings());
    // The ids of both ticked modules, joined by a comma.
    EXPECT_EQ(settings.GetCompressedView(), "10,3");
    EXPECT_EQ(settings.GetCBView(), 1);
    EXPECT_EQ(settings.GetMonthFilter(), 0) << "a text that is no number is not stored";
    settings.SetCBView(7);
    // A month filter above 0 makes the view open with its date filter switched on, which the check
    // of cbDate below expects.
    settings.SetMonthFilter(3);
    TfrmJournalOverView* view = OpenView();
    // With create false the lookup has to find the branch the page saved to, so a different path
    // on either side shows up here.
    bool create = false;
    view->LoadUserSettings(*frameData.Settings()->FindOrAdd("dbUser\\Module\\miJournal", create));
    EXPECT_TRUE(Control<QRadioButton>(*view, "rbDateView")->isChecked()) << "7 is the date view";
    EXPECT_TRUE(Control<QCheckBox>(*view, "cbDate")->isChecked());
}

TEST_P(JournalModuleTest, SendToLimitsTheDatesToTheLinkedRows)
{
    AddNote("Before", m_monday.addDays(-5));
    const int first = AddNote("First linked", m_monday);
    const int last = AddNote("Last linked", m_monday.addDays(3));
    AddNote("After", m_monday.addDays(9));
    TZVFrameData frameData;
    auto links = std::make_unique<TZVDataRowLinkList>();
    // The links name the later row first, and one id has no row. The range must run from the
    // earliest to the latest linked date, here day 0 to day 3, with the unknown id ignored. Days
    // -5 and 9 fall outside.
    links->AddLink().DataRowID = last;
    links->AddLink().DataRowID = first;
    links->AddLink().DataRowID = 424242;
    frameData.SetLinkLists(std::move(links), nullptr);
    // The parameter "Filter" makes the view take its dates from the linked rows; the other tests
    // open it without one.
    TfrmJournalOverView* view = OpenView("Filter");
    view->Render();
    // The limit is set as the view's ordinary date filter, so the user sees it in the ticked box.
    EXPECT_TRUE(Control<QCheckBox>(*view, "cbDate")->isChecked());
    const QString text = Text(*view);
    EXPECT_TRUE(text.contains("First linked"));
    EXPECT_TRUE(text.contains("Last linked"));
    EXPECT_FALSE(text.contains("Before"));
    EXPECT_FALSE(text.contains("After"));
}

TEST_P(JournalModuleTest, ThePrintoutHasARecordPerItemOfTheShownRows)
{
    const int signedNote = AddNote("Sore throat", m_monday);
    // Signed before the view is opened, so that the rows it loads already carry the signature.
    CreateDRFacade(DemoNoteModule(), kEmbeddedServerName)->SignDataRow(m_session.ticket, signedNote, 1);
    AddNote("School visit", m_monday.addDays(1), m_otherType);
    TfrmJournalOverView* view = OpenView();
    Control<QCheckBox>(*view, "cbSelectedCasebook")->setChecked(true);
    // The iterator follows the current controls without a Render. The ticked box leaves out the
    // school visit, and two records remain, one for each item of the first note.
    TJournalIteratorPtr entries = view->BuildIterator();
    TJournalPrintNames names;
    // The print data turns ids into names through these functions. The user function ignores its
    // argument, so the name and initials expected below can be traced to it.
    names.caseBookName = [this](int journalTypeId) { return m_session.GetCaseBookName(journalTypeId); };
    names.user = [](int) {
        TZVPerson user;
        user.SetName("Anna Berg");
        user.SetInitial("AB");
        return user;
    };
    const std::unique_ptr<DataSet> data = JournalPrintData(*entries, names);
    ASSERT_EQ(data->RecordCount(), 2) << "the title and the value of the one note of the casebook";
    data->First();
    EXPECT_EQ(data->FieldByName("Keyword").AsString(), "Demo note");
    // False marks the row's title item and true the item under it, which lets the report tell
    // where a new row begins.
    EXPECT_FALSE(data->FieldByName("SubKeyword").AsBoolean());
    EXPECT_EQ(data->FieldByName("JournalTypeName").AsString(), "Primary care");
    EXPECT_EQ(data->FieldByName("DataRowId").AsInteger(), signedNote);
    EXPECT_EQ(data->FieldByName("SignedByName").AsString(), "Anna Berg");
    EXPECT_EQ(data->FieldByName("SignedByInit").AsString(), "AB");
    EXPECT_EQ(data->FieldByName("UnitName").AsString(), "Norrby");
    const QByteArray journal = data->FieldByName("Journal").AsBytes();
    EXPECT_TRUE(journal.startsWith("{\\rtf")) << "the item goes to the report as RTF";
    EXPECT_TRUE(journal.contains("Sore throat"));
    data->Next();
    EXPECT_EQ(data->FieldByName("Keyword").AsString(), "Value");
    EXPECT_TRUE(data->FieldByName("SubKeyword").AsBoolean());
}

// Leaves journal-view.png in the test's folder to look at.
TEST_P(JournalModuleTest, AScreenshotShowsHeadingsTitlesAndTexts)
{
    const int signedNote = AddNote("Annual check-up. Blood pressure 128/82, weight stable.", m_monday);
    CreateDRFacade(DemoNoteModule(), kEmbeddedServerName)->SignDataRow(m_session.ticket, signedNote, 1);
    AddNote("Sore throat for three days, no fever.", m_monday.addDays(30));
    AddNote("School visit: vision test normal.", m_monday.addDays(31), m_otherType);
    TfrmJournalOverView* view = OpenView();
    // A fixed size keeps the pixel counts below comparable from run to run.
    view->resize(900, 420);
    view->show();
    view->Render();
    const QImage shot = view->grab().toImage();
    // The runs share one file name, so a single backend writes it and the others do not overwrite
    // it.
    if (GetParam() == test::TestBackend::SQLite)
        shot.save("journal-view.png");
    // The document's area in the view's coordinates. Pixels outside it are skipped, because
    // buttons and other controls could have the same colours as headings and text.
    const QRect document(view->JournalView()->mapTo(view, QPoint(0, 0)), view->JournalView()->size());
    int heading = 0;
    int link = 0;
    int text = 0;
    const QColor headingColor = view->palette().color(QPalette::Button);
    for (int y = document.top(); y < document.bottom(); ++y) {
        for (int x = document.left(); x < document.right(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // Each comparison adds 0 or 1. A link pixel is strong in blue and weak in red and
            // green: (0, 0, 255) counts, black does not. A text pixel has a lightness under 60, so
            // black counts and pure blue, at 127, does not.
            heading += pixel == headingColor;
            link += pixel.blue() > 150 && pixel.red() < 100 && pixel.green() < 100;
            text += pixel.lightness() < 60;
        }
    }
    // Lower bounds instead of exact counts, since fonts and their smoothing differ between
    // platforms.
    EXPECT_GT(heading, 1000) << "the entry headings have their background";
    EXPECT_GT(link, 20) << "row titles are links";
    EXPECT_GT(text, 200) << "the texts are written";
}

INSTANTIATE_TEST_SUITE_P(Backends, JournalModuleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
