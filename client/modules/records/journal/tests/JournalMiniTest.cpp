/*
 * Checks the small journal panel, its entry list, timeline bars and outgoing command, on each
 * backend that test::AllBackends() lists. A test adds notes through the fixture, opens the panel
 * with Mini(), then fills it with LoadData or hands it row messages by calling its Do... methods
 * directly. EntryIds and BarValues reduce the panel's state to plain lists, so one comparison
 * covers content, order and count. The panel is opened once in a test and keeps its state between
 * calls, so the order of adding, loading and sending messages matters.
 */
#include "BusFlags.h"
#include "Clock.h"
#include "JournalCasebookFixture.h"
#include "OpenModuleCommand.h"
#include "ZVApplicationEvents.h"
#include "mini/frmJournalMini.h"
#include "timeline/ZVJournalGraph.h"

#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

class JournalMiniTest : public test::JournalCasebookTest {
protected:
    // Opens the panel on the first call and returns the same one afterwards, so a test can add
    // rows between two calls and still watch one panel.
    TfrmJournalMini& Mini()
    {
        if (!m_mini)
            m_mini = OpenFrame<TfrmJournalMini>(TModuleCommand::mcMini);
        EXPECT_NE(m_mini, nullptr);
        return *m_mini;
    }
    QList<int> EntryIds()
    {
        QList<int> ids;
        for (const TfrmJournalMini::TEntry& entry : Mini().Entries())
            ids << entry.dataRowId;
        return ids;
    }
    QList<int> BarValues()
    {
        QList<int> values;
        for (const TZVJournalGraphItem* bar : Mini().JournalGraph().Items())
            values << bar->Value;
        return values;
    }

    TfrmJournalMini* m_mini = nullptr;
};

// The server gives the dates of the journal's rows, those of every casebook the unit may read.
TEST_P(JournalMiniTest, TheJournalsEntriesStandOnTheTimelineFromTheYearOfTheFirst)
{
    const int early = AddNote("Check-up", QDateTime(QDate(2019, 4, 2), QTime(9, 0)));
    // This note has another casebook type and is still expected in the list and as a bar: the
    // panel is not narrowed to the party's own type.
    const int late = AddNote("Sore throat", m_monday, m_otherType);
    TfrmJournalMini& mini = Mini();
    EXPECT_EQ(mini.Caption(), "Number of entries");
    EXPECT_EQ(mini.ModuleId(), TModuleID::miJournal);
    mini.LoadData();
    EXPECT_EQ(EntryIds(), QList<int>({early, late}));
    EXPECT_EQ(mini.LastDataRowID(), late);
    EXPECT_EQ(mini.JournalGraph().StartYear(), 2019);
    EXPECT_EQ(mini.JournalGraph().YearOfBirth(), 0) << "a patient without a birth date has no age axis";
    EXPECT_EQ(BarValues().size(), 2);

    // The birth date comes after the first load, and RefreshData brings it to the graph: year 0
    // before, 1975 after. Had the refresh appended rows, EntryIds would hold four ids instead of
    // two.
    m_party.Patient().SetBirthDate(QDateTime(QDate(1975, 8, 1), QTime()));
    mini.RefreshData();
    EXPECT_EQ(mini.JournalGraph().YearOfBirth(), 1975);
    EXPECT_EQ(EntryIds(), QList<int>({early, late})) << "a refresh fetches the list afresh";
}

TEST_P(JournalMiniTest, ACasebookWithoutEntriesHasNoBarsAndStartsThisYear)
{
    Mini().LoadData();
    EXPECT_TRUE(Mini().Entries().isEmpty());
    EXPECT_TRUE(Mini().JournalGraph().Items().isEmpty());
    // With no first entry to give a year, the axis starts at the current one. It is read from
    // Now(), so the expectation moves with the calendar.
    EXPECT_EQ(Mini().JournalGraph().StartYear(), Now().date().year());
    EXPECT_EQ(Mini().LastDataRowID(), 0);
}

TEST_P(JournalMiniTest, RowMessagesAddMoveAndRemoveEntries)
{
    const int first = AddNote("Sore throat", m_monday);
    Mini().LoadData();
    const int added = AddNote("Better", QDateTime(QDate(2021, 1, 5), QTime(9, 0)));
    Mini().DoDataRowAdded(TModuleID::miDemoNote, added);
    EXPECT_EQ(EntryIds(), QList<int>({first, added})) << "only the rows above the last one are fetched";
    EXPECT_EQ(Mini().JournalGraph().StartYear(), 2021);

    // The stored row is changed through the facade, past the panel. The message is then passed by
    // hand, and the panel has to read the new date itself, as the message carries just a module
    // and an id.
    const std::unique_ptr<IDRFacade> facade = CreateDRFacade(DemoNoteModule(), kEmbeddedServerName);
    std::unique_ptr<DataSet> stored = facade->GetDataRow(m_session.ticket, added);
    stored->Edit();
    stored->FieldByName("DataDate").SetAsDateTime(m_monday.addDays(1));
    stored->Post();
    facade->SaveRecordset(m_session.ticket, *stored);
    Mini().DoDataRowChanged(TModuleID::miDemoNote, added);
    EXPECT_EQ(Mini().Entries().last().dataDate.date(), m_monday.addDays(1).date());
    EXPECT_EQ(Mini().JournalGraph().StartYear(), m_monday.date().year()) << "the row moved to its new period";

    // No note has this id. A change message for it must not append an entry, and a delete message
    // must not remove one.
    Mini().DoDataRowChanged(TModuleID::miDemoNote, 424242);
    Mini().DoDataRowDeleted(TModuleID::miDemoNote, 424242);
    EXPECT_EQ(Mini().Entries().size(), 2) << "rows the list does not hold change nothing";
    Mini().DoDataRowDeleted(TModuleID::miDemoNote, first);
    EXPECT_EQ(EntryIds(), QList<int>({added}));
    EXPECT_EQ(BarValues(), QList<int>({1}));
}

TEST_P(JournalMiniTest, TakesOnlyTheRowMessagesOfJournalModulesAndOpensTheOverview)
{
    // The flags are compared as a whole, so listening to one more or one fewer kind of message
    // fails here.
    EXPECT_EQ(Mini().Events().Flags(), TBusFlags(314));
    QStringList commands;
    // Journal and panel write to the same list, so a size of one shows that the command goes out
    // once, not through both.
    m_journal.SetOnExecuteCommand([&](QObject*, const QString& text) { commands << text; });
    Mini().SetOnExecuteCommand([&](QObject*, const QString& text) { commands << text; });
    Mini().OpenOverview();
    ASSERT_EQ(commands.size(), 1);
    TZVOpenModuleCommand opened;
    opened.Parse(commands[0]);
    EXPECT_EQ(opened.GetModuleID(), ModuleIDToInt(TModuleID::miJournal));
    EXPECT_EQ(opened.GetCommand(), TModuleCommand::mcOverView);
}

TEST_P(JournalMiniTest, AClickOnABarSelectsItAndOpensTheOverviewOnce)
{
    AddNote("Check-up", QDateTime(QDate(2019, 4, 2), QTime(9, 0)));
    AddNote("Sore throat", m_monday);
    TfrmJournalMini& mini = Mini();
    QStringList commands;
    mini.SetOnExecuteCommand([&](QObject*, const QString& text) { commands << text; });
    // The panel gets its size and an exposed window before the click, because the click is aimed
    // at the centre of the bar's own rectangle.
    mini.resize(396, 159);
    mini.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mini.window()));
    mini.LoadData();
    const QList<TZVJournalGraphItem*> bars = mini.JournalGraph().Items();
    ASSERT_EQ(bars.size(), 2);

    QTest::mouseClick(bars[0], Qt::LeftButton, {}, bars[0]->rect().center());

    EXPECT_TRUE(bars[0]->Selected());
    EXPECT_FALSE(bars[1]->Selected());
    ASSERT_EQ(commands.size(), 1);
    TZVOpenModuleCommand opened;
    opened.Parse(commands[0]);
    EXPECT_EQ(opened.GetModuleID(), ModuleIDToInt(TModuleID::miJournal));
    EXPECT_EQ(opened.GetCommand(), TModuleCommand::mcOverView);
}

INSTANTIATE_TEST_SUITE_P(Backends, JournalMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
