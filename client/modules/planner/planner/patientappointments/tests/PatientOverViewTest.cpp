/*
 * Tests the patient overview frame against a test database, once for each backend. A test stores
 * appointments or waiting entries of the patient Karin by direct SQL, loads the frame, and then
 * reads rows, cells and selection from its tree list. The fixture hands the frame a fake host,
 * which supplies the session, codes and names and notes the previews asked for; host and patient
 * are set before Load. Rows are found by position: the top groups 0, 1 and 2 hold current,
 * previous and deleted entries, and child 0 of a group holds its appointments.
 */
#include "DataSetValue.h"
#include "ImageList.h"
#include "ImageModules.h"
#include "ManualClock.h"
#include "PlannerPatientOverView.h"
#include "PlannerServerFixture.h"
#include "PreViewRich.h"
#include "ScriptedDialogs.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TreeListSpans.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVPlanners.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ZVUnitsCache.h"

#include <QKeyEvent>
#include <QUuid>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The tests count their days from this fixed date, and m_clock stands on it too, so that "today",
// past and future do not depend on the day of the run.
const QDate kToday(2026, 3, 4);

// Builds its texts from the ids it is asked for, so that a cell shows which id the frame passed:
// user 5 reads "user5", category 7 reads "term7".
class FakeHost final : public IPlannerPatientOverViewHost {
public:
    FakeHost(FacadeSession session) : m_session(session), m_units(session) {}

    FacadeSession Session() const override { return m_session; }
    // The check comes first because operator[] of a QMap would insert an empty code for an unknown
    // id. The pointer refers to the entry in the map itself.
    const TzvSlotCode* FindCode(int codeId) override { return codes.contains(codeId) ? &codes[codeId] : nullptr; }
    TzvUnitsCache& UnitsCache() override { return m_units; }
    QString UserName(int userId) override { return QStringLiteral("user%1").arg(userId); }
    QString UnitName(int unitId) override { return QStringLiteral("unit%1").arg(unitId); }
    QString TermText(int termId) override { return QStringLiteral("term%1").arg(termId); }
    // Notes the call instead of drawing: mode 5 for item X becomes "A5:X". The letter keeps
    // appointments apart from waiting entries, which are noted with "W:".
    void RenderAppointmentPreview(TfrmPreViewRich&, const QString& itemId, int mode, int) override
    {
        rendered << QStringLiteral("A%1:%2").arg(mode).arg(itemId);
    }
    void RenderWaitingPreview(TfrmPreViewRich&, const QString& entryId, bool) override { rendered << "W:" + entryId; }

    QMap<int, TzvSlotCode> codes;
    QStringList rendered;

private:
    FacadeSession m_session;
    TzvUnitsCache m_units;
};

class PatientOverViewTest : public test::PlannerServerTest {
protected:
    void SetUp() override
    {
        PlannerServerTest::SetUp();
        // A skip inside the base's SetUp ends only that function, so this one has to return by
        // itself; otherwise the lines below would still run.
        if (IsSkipped())
            return;
        m_host = std::make_unique<FakeHost>(Anna());
        // The colour comes back as pure green in cell 0 of an appointment row.
        m_host->codes[m_visit] = {m_visit, "Visit", 0x00FF00, {}, true, 20};
        m_frame.SetHost(m_host.get());
        m_frame.SetPatientID(m_karin);
    }

    // An item of the patient Karin, stored directly.
    QString Item(const QDateTime& start, int unitId, int userId, int resourceId = 0, const QString& link = {},
                 bool deleted = false, QVariant cancel = {}, QString id = {})
    {
        // Tests that depend on the order of records with one start pass their own id; the others
        // get a new GUID in the same form, with braces and in upper case.
        if (id.isEmpty())
            id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        SqlQuery(Db(), "INSERT INTO tm_items (tm_item_id, tm_item_link_id, unit_id, user_id, tm_resource_id, tm_code_id, "
                       "app_start, app_stop, description, why, todo, deleted, cancel_type, created_by, created) VALUES "
                       "(:id, :link, :unit, :user, :resource, :code, :start, :stop, 'Visit', 'Cough', 'Listen', :deleted, "
                       ":cancel, :user2, :created)")
            .Bind("id", id)
            .Bind("link", link.isEmpty() ? QVariant() : QVariant(link))
            .Bind("unit", unitId)
            .Bind("user", userId ? QVariant(userId) : QVariant())
            .Bind("resource", resourceId ? QVariant(resourceId) : QVariant())
            .Bind("code", m_visit)
            .Bind("start", WallClockMs(start))
            .Bind("stop", WallClockMs(start.addSecs(1200)))
            .Bind("deleted", deleted)
            .Bind("cancel", cancel)
            .Bind("user2", m_anna)
            .Bind("created", WallClockMs(QDateTime(kToday, QTime(6, 0))))
            .Exec();
        // The insert above names no patient; this second row makes the item Karin's.
        SqlQuery(Db(), "INSERT INTO tm_item_patients (tm_item_id, patient_id) VALUES (:id, :patient)")
            .Bind("id", id)
            .Bind("patient", m_karin)
            .Exec();
        return id;
    }

    // Finds the top row by counting rows without a parent, so that the result does not shift when
    // groups above it gain children. Group(1, 0) takes the second such row and returns its first
    // child. With a child index the top row must exist; without one, a missing row gives null.
    TZVTreeListRow* Group(int topIndex, int childIndex = -1)
    {
        TZVTreeListRow* top = nullptr;
        // Since && stops early, tops advances for parentless rows only. It equals topIndex once,
        // so the loop can run on to the end without changing the result.
        for (int i = 0, tops = 0; i < m_frame.TreeList()->GetRowCount(); ++i)
            if (TZVTreeListRow* row = m_frame.TreeList()->GetRow(i); !row->GetParent() && tops++ == topIndex)
                top = row;
        return childIndex < 0 ? top : top->GetChild(childIndex);
    }

    // Reads the direct children in their order, so one comparison of lists checks the number, the
    // order and the texts of the rows.
    static QStringList ColumnTexts(TZVTreeListRow* group, int column)
    {
        QStringList texts;
        for (int i = 0; i < group->GetChildCount(); ++i)
            texts << group->GetChild(i)->GetCell(column)->GetText();
        return texts;
    }

    // Seven in the morning leaves an appointment at 15:00 of the same day still ahead.
    test::ManualClock m_clock{QDateTime(kToday, QTime(7, 0))};
    // Declared before m_frame and therefore destroyed after it, as the frame is given only a raw
    // pointer to the host.
    std::unique_ptr<FakeHost> m_host;
    TPlannerPatientOverViewFrame m_frame;
};

// Four stored records make three bookings: the first two share a link, the third has the same
// minute but another link, and the last has no link.
TEST_P(PatientOverViewTest, ALinkedBookingShowsOnceWithItsCodeUnitAndParticipant)
{
    const QDateTime nine(kToday.addDays(1), QTime(9, 0));
    const QString link = "{11111111-2222-3333-4444-555555555555}";
    // Ids in the order the server lists items of one start.
    const QString first = Item(nine, m_norrby, m_anna, 0, link, false, {}, "{00000001-0000-0000-0000-000000000000}");
    // The room's record of the first booking. Its id sorts after the user's, and the joined row is
    // expected to carry the id of the first record.
    Item(nine, m_norrby, 0, m_room, link, false, {}, "{00000002-0000-0000-0000-000000000000}");
    const QString other = Item(nine, m_norrby, m_berit, 0, "{22222222-2222-3333-4444-555555555555}", false, {},
                               "{00000003-0000-0000-0000-000000000000}");
    const QString later = Item(nine.addDays(1), m_norrby, 0, m_room);
    ASSERT_TRUE(m_frame.Load());
    TZVTreeListRow* appointments = Group(0, 0);
    ASSERT_EQ(appointments->GetChildCount(), 3) << "one row per booking, also for two bookings of one minute";
    EXPECT_EQ(ColumnTexts(appointments, 7), QStringList({first, other, later}));
    // The joined row names the participant of its first record, the user, and not the room of its
    // second. The last item has no user, so its text ends with the resource's name.
    EXPECT_EQ(ColumnTexts(appointments, 4), QStringList({QString("Visit, unit%1, user%2").arg(m_norrby).arg(m_anna),
                                                         QString("Visit, unit%1, user%2").arg(m_norrby).arg(m_berit),
                                                         QString("Visit, unit%1, Room").arg(m_norrby)}));
    EXPECT_EQ(ColumnTexts(appointments, 8), QStringList({"Cough / Listen", "Cough / Listen", "Cough / Listen"}));
    // Column 9 tells the kind of a row; a waiting entry has "Waiting" there. The comparison is
    // exact, spelling included.
    EXPECT_EQ(ColumnTexts(appointments, 9), QStringList({"apointment", "apointment", "apointment"}));
    EXPECT_EQ(appointments->GetChild(0)->GetCell(0)->GetColor(), QColor(0x00, 0xFF, 0x00));
    // The test selects nothing itself, so Load has to leave the first appointment selected.
    TItemInfo info;
    ASSERT_TRUE(m_frame.GetSelectedInfo(info));
    EXPECT_EQ(info.ItemID, first);
    EXPECT_TRUE(m_frame.FindRowByID(later));
    EXPECT_TRUE(m_frame.CanEditSelected());
}

// Three records of one minute give two rows. The ids put the record without a link first, so the
// linked booking has to be recognised as new although a row of the same start already exists.
TEST_P(PatientOverViewTest, ABookingBesideAnUnlinkedAppointmentOfTheSameMinuteIsListed)
{
    const QDateTime nine(kToday.addDays(1), QTime(9, 0));
    const QString link = "{33333333-2222-3333-4444-555555555555}";
    const QString single = Item(nine, m_norrby, m_anna, 0, {}, false, {}, "{00000001-0000-0000-0000-000000000000}");
    const QString booking = Item(nine, m_norrby, m_berit, 0, link, false, {}, "{00000002-0000-0000-0000-000000000000}");
    Item(nine, m_norrby, 0, m_room, link, false, {}, "{00000003-0000-0000-0000-000000000000}");
    ASSERT_TRUE(m_frame.Load());
    EXPECT_EQ(ColumnTexts(Group(0, 0), 7), QStringList({single, booking}));
}

TEST_P(PatientOverViewTest, TodaysTimeIsMarkedAndACancelledOneStruckOut)
{
    // The last argument is the cancel type; a cancelled appointment stays in the current group and
    // is only marked.
    Item(QDateTime(kToday, QTime(15, 0)), m_norrby, m_anna, 0, {}, false, 2);
    m_frame.Load();
    TZVTreeListRow* row = Group(0, 0)->GetChild(0);
    EXPECT_TRUE(row->GetCell(1)->GetText().startsWith('*'));
    EXPECT_TRUE(row->GetFont().strikeOut());
    EXPECT_EQ(row->GetCell(10)->GetText(), "XX");
    TItemInfo info;
    m_frame.GetSelectedInfo(info);
    EXPECT_TRUE(info.Cancelled);
}

TEST_P(PatientOverViewTest, TheMarksOfARowAreDrawnFromTheCommonImages)
{
    const QString id = Item(QDateTime(kToday.addDays(1), QTime(9, 0)), m_norrby, m_anna);
    // Item has no argument for arrival, so the flag is set afterwards, but before Load reads the
    // record.
    SqlQuery(Db(), "UPDATE tm_items SET arrived = :arrived WHERE tm_item_id = :id").Bind("arrived", true).Bind("id", id).Exec();
    m_frame.Load();
    TZVTreeListRow* row = Group(0, 0)->GetChild(0);
    ASSERT_EQ(row->GetCell(3)->GetImageIndex(), 42);
    // The cell holds only an image number. The model's decoration is what a Qt view draws, so the
    // picture is asked for there.
    const QVariant drawn = m_frame.TreeList()->GetModel().data(m_frame.TreeList()->GetModel().IndexOf(*row, 3),
                                                               Qt::DecorationRole);
    ASSERT_TRUE(drawn.canConvert<QIcon>());
    // Copies of one QIcon share their cache key, so equal keys prove the same image without
    // comparing pixels.
    EXPECT_EQ(drawn.value<QIcon>().cacheKey(), ImageModule2().Common_Images16().Icons().at(42).cacheKey());
}

TEST_P(PatientOverViewTest, MovingTheFocusByKeyTellsTheEmbeddingFrameAsAClickDoes)
{
    Item(QDateTime(kToday.addDays(1), QTime(9, 0)), m_norrby, m_anna);
    Item(QDateTime(kToday.addDays(2), QTime(9, 0)), m_norrby, m_anna);
    m_frame.Load();
    QStringList clickedOn;
    // Set after Load, so that a selection made while loading is not noted.
    m_frame.OnClick = [&](TPlannerPatientOverViewFrame* sender) {
        TItemInfo info;
        sender->GetSelectedInfo(info);
        clickedOn << info.ItemID;
    };
    TItemInfo first;
    m_frame.GetSelectedInfo(first);
    // A full key stroke is a press and a release. The expected list has one entry, so a notice on
    // both events would fail the test as much as none at all.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_frame.TreeList()->GetGrid(), &key);
    }
    TItemInfo second;
    m_frame.GetSelectedInfo(second);
    ASSERT_NE(second.ItemID, first.ItemID);
    EXPECT_EQ(clickedOn, QStringList({second.ItemID}));
}

TEST_P(PatientOverViewTest, TheColumnsFillTheWidthOfTheList)
{
    Item(QDateTime(kToday.addDays(1), QTime(9, 0)), m_norrby, m_anna);
    m_frame.resize(900, 500);
    // The frame is shown first because Qt holds back resize events and layout work for hidden
    // widgets.
    m_frame.show();
    m_frame.Load();
    for (const int width : {900, 1200}) {
        m_frame.resize(width, 500);
        // Delivers the layout requests posted by the resize; without it the widths read below
        // could still be those of the former size.
        QCoreApplication::sendPostedEvents();
        // Hidden columns keep a width but take no room, so only visible ones are added up.
        int shown = 0;
        for (int i = 0; i < m_frame.TreeList()->GetColCount(); ++i)
            if (m_frame.TreeList()->GetColumn(i)->GetVisible())
                shown += m_frame.TreeList()->GetColumn(i)->GetWidth();
        EXPECT_EQ(shown, m_frame.TreeList()->GetGrid().viewport()->width()) << width;
    }
}

TEST_P(PatientOverViewTest, TheCurrentUnitOnlyLeavesOutOtherUnitsAndTheUnitName)
{
    // With Anna a member of the second unit too, its appointment is left out because of the option
    // and not because of her membership.
    test::CoreRows(Db()).AddMembership(m_anna, m_soderby);
    Item(QDateTime(kToday.addDays(1), QTime(9, 0)), m_norrby, m_anna);
    Item(QDateTime(kToday.addDays(2), QTime(9, 0)), m_soderby, m_bo);
    m_frame.ShowCurrentUnitOnly = true;
    m_frame.Load();
    EXPECT_EQ(ColumnTexts(Group(0, 0), 4), QStringList({QString("Visit, user%1").arg(m_anna)}));
}

// With no appointments the columns are narrow; the group captions still read in full.
TEST_P(PatientOverViewTest, GroupCaptionsSpanAllColumnsAlsoAfterAReload)
{
    // With the history shown there are three top groups instead of the current one alone.
    m_frame.SetShowHistory(true);
    for (bool reload : {false, true}) {
        reload ? m_frame.Reload() : m_frame.Load();
        for (int top = 0; top < 3; ++top) {
            // The value -1 stands for the top row itself, 0 and 1 for its children: nine captions
            // in each of the two rounds.
            for (int child : {-1, 0, 1}) {
                EXPECT_TRUE(test::RunsAcross(*m_frame.TreeList(), *Group(top, child)))
                    << "group " << top << "/" << child << (reload ? " after a reload" : "");
            }
        }
    }
}

TEST_P(PatientOverViewTest, HistoryGroupsAreReadWhenFirstExpandedAndKeptOverAReload)
{
    Item(QDateTime(kToday.addDays(-3), QTime(9, 0)), m_norrby, m_anna);
    // One deleted item lies before today and one after it; the deleted group has to gather both,
    // while the previous group must leave the past one out.
    const QString deletedPast = Item(QDateTime(kToday.addDays(-2), QTime(9, 0)), m_norrby, m_anna, 0, {}, true);
    const QString deletedFuture = Item(QDateTime(kToday.addDays(2), QTime(9, 0)), m_norrby, m_anna, 0, {}, true);
    m_frame.SetShowHistory(true);
    m_frame.Load();
    EXPECT_EQ(Group(1, 0)->GetChildCount(), 0) << "Previous is not read before it is expanded";
    auto& grid = m_frame.TreeList()->GetGrid();
    auto& model = m_frame.TreeList()->GetModel();
    // Expanding through the grid takes the path of a user who opens the group, which is what
    // starts the reading.
    grid.setExpanded(model.IndexOf(*Group(1)), true);
    EXPECT_EQ(Group(1, 0)->GetChildCount(), 1);
    grid.setExpanded(model.IndexOf(*Group(2)), true);
    const QStringList deleted = ColumnTexts(Group(2, 0), 7);
    // Compared as sets, since the order of the two is not part of this test.
    EXPECT_EQ(QSet<QString>(deleted.begin(), deleted.end()), QSet<QString>({deletedPast, deletedFuture})) << "both periods";
    // Stored after the group was read: its count can rise to 2 only when the database is read
    // again, which tells a kept group from a reread one.
    Item(QDateTime(kToday.addDays(-1), QTime(9, 0)), m_norrby, m_anna);
    grid.setExpanded(model.IndexOf(*Group(1)), false);
    grid.setExpanded(model.IndexOf(*Group(1)), true);
    EXPECT_EQ(Group(1, 0)->GetChildCount(), 1) << "not read again before a reload";

    m_frame.TreeList()->SetSelectedIndex(Group(2, 0)->GetChild(1)->GetAbsoluteIndex());
    TItemInfo before;
    m_frame.GetSelectedInfo(before);
    m_frame.Reload();
    // The group is fetched anew through Group, as row pointers from before the reload may no
    // longer be valid.
    EXPECT_EQ(Group(1, 0)->GetChildCount(), 2);
    EXPECT_TRUE(grid.isExpanded(model.IndexOf(*Group(1))));
    EXPECT_TRUE(grid.isExpanded(model.IndexOf(*Group(2))));
    TItemInfo after;
    m_frame.GetSelectedInfo(after);
    // The selection is expected to follow the id of the item, not its position.
    EXPECT_EQ(after.ItemID, before.ItemID);
    EXPECT_FALSE(m_frame.CanEditSelected()) << "a deleted appointment";
}

TEST_P(PatientOverViewTest, WaitingEntriesShowTheirListStateAndABookedOneNeverCalled)
{
    SqlQuery(Db(), "INSERT INTO tm_wait_lists (unit_id, name) VALUES (:unit, 'Surgery')").Bind("unit", m_norrby).Exec();
    // The new list has the highest id, so MAX gives the id of the row just inserted.
    const int list = SqlQuery(Db(), "SELECT MAX(tm_wait_list_id) FROM tm_wait_lists").ExecScalar().toInt();
    // Both entries have a called time. They differ in booked and in priority, so the missing
    // "Called" of the booked one comes from its state and not from missing data.
    for (const bool booked : {false, true}) {
        const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        SqlQuery(Db(), "INSERT INTO tm_wait_entries (tm_w_item_id, tm_wait_list_id, description, priority, category_id, "
                       "book_before, waited_since, called, booked, created_by, created) VALUES (:id, :list, 'Mole', :priority, "
                       "7, :before, :since, :since, :booked, :by, :since)")
            .Bind("id", id)
            .Bind("list", list)
            .Bind("priority", booked ? "N" : "H")
            .Bind("before", WallClockMs(QDateTime(kToday.addDays(30), {})))
            .Bind("booked", booked)
            .Bind("by", m_anna)
            .Bind("since", WallClockMs(QDateTime(kToday, QTime(6, 0))))
            .Exec();
        SqlQuery(Db(), "INSERT INTO tm_wait_entry_patients (tm_w_item_id, patient_id) VALUES (:id, :patient)")
            .Bind("id", id)
            .Bind("patient", m_karin)
            .Exec();
    }
    m_frame.SetShowHistory(true);
    m_frame.Load();
    m_frame.TreeList()->GetGrid().setExpanded(m_frame.TreeList()->GetModel().IndexOf(*Group(1)), true);
    TZVTreeListRow* waiting = Group(0, 1)->GetChild(0);
    EXPECT_EQ(waiting->GetCell(1)->GetText(), "Surgery");
    // The category 7 reaches FakeHost::TermText and comes back as "term7". Only start and end are
    // compared, which leaves the date format between them open.
    EXPECT_TRUE(waiting->GetCell(4)->GetText().startsWith("term7, Book before "));
    EXPECT_TRUE(waiting->GetCell(4)->GetText().endsWith(", Called"));
    // The open entry has priority H and shows image 20; the booked one has N and shows none, which
    // is a negative index.
    EXPECT_EQ(waiting->GetCell(5)->GetImageIndex(), 20);
    TZVTreeListRow* booked = Group(1, 1)->GetChild(0);
    EXPECT_EQ(booked->GetCell(4)->GetText(), "term7, Booked");
    EXPECT_LT(booked->GetCell(5)->GetImageIndex(), 0);
    EXPECT_EQ(booked->GetCell(9)->GetText(), "Waiting");
}

TEST_P(PatientOverViewTest, DeletingAsksFirstAndMovesTheAppointmentToDeleted)
{
    const QString id = Item(QDateTime(kToday.addDays(1), QTime(9, 0)), m_norrby, m_anna);
    m_frame.SetShowHistory(true);
    m_frame.Load();
    test::ScriptedDialogs dialogs;
    // The answers are used in order: the first deletion is refused, the second confirmed.
    dialogs.AnswerMessage(ModalResult::mrCancel).AnswerMessage(ModalResult::mrOk);
    m_frame.DeleteSelected();
    EXPECT_EQ(Group(0, 0)->GetChildCount(), 1);
    m_frame.DeleteSelected();
    EXPECT_EQ(dialogs.Calls().back().text, "Do you want to delete selected registration?");
    EXPECT_EQ(Group(0, 0)->GetChildCount(), 0);
    // The deleted group is read on expansion, so it has to be opened before its rows can be
    // compared.
    m_frame.TreeList()->GetGrid().setExpanded(m_frame.TreeList()->GetModel().IndexOf(*Group(2)), true);
    EXPECT_EQ(ColumnTexts(Group(2, 0), 7), QStringList({id}));
}

TEST_P(PatientOverViewTest, ThePreviewRendersTheFocusedItemByItsKind)
{
    const QString id = Item(QDateTime(kToday.addDays(1), QTime(9, 0)), m_norrby, m_anna);
    m_frame.SetPreviewVisible(true);
    m_frame.Load();
    m_frame.UpdatePreview();
    // Only the last call is compared, as loading may have rendered the item already.
    EXPECT_EQ(m_host->rendered.last(), "A5:" + id);
    m_frame.SetPreviewOpen(false);
    EXPECT_FALSE(m_frame.IsPreviewOpen());
    // Earlier previews stay in the list, so the test compares counts from before and after instead
    // of expecting none.
    const qsizetype count = m_host->rendered.size();
    m_frame.UpdatePreview();
    EXPECT_EQ(m_host->rendered.size(), count) << "a closed pane renders nothing";
}

// Runs each test above once per backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, PatientOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
