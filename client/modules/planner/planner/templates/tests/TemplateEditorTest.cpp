/*
 * Drives the template editor through its real widgets and public methods, against planner data set
 * up for each test. A test stores periods and code settings first, then opens the editor, picks a
 * resource by its name in the list and chooses or creates a cycle, because slots can only be
 * edited inside a chosen cycle. Results are read from the editor's own objects, from counters that
 * its callbacks raise, or, after a save, from the database through a separate source. The whole
 * suite is repeated for each backend.
 */
#include "DateUtils.h"
#include "ManualClock.h"
#include "PlannerServerFixture.h"
#include "SPDay.h"
#include "SPMonth.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"
#include "UFrmZvResourceSelect.h"
#include "uframeTemplateEditor.h"
#include "ImageList.h"
#include "ImageModules.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace qor {
namespace {

// Midnight at the start of the given day of March 2026, the month in which the tests with fixed
// dates take place.
TDateTime Day(int day)
{
    return DateTimeToOleDate(QDateTime(QDate(2026, 3, day), QTime(0, 0)));
}

// Day of the month and time as text, such as "9 09:00". Comparing text rather than the
// floating-point times keeps tiny rounding differences out of the expectations and makes a failure
// readable.
QString Clock(TDateTime time)
{
    return OleDateToDateTime(time).toString(QStringLiteral("d HH:mm"));
}

// An index into the time scales, not a number of minutes: 0 is 5 minutes, 1 is 10 and 2 is 15.
constexpr int kScale15 = 2;

// Owns the editor and the units cache it works on, and records what the editor reports through its
// callbacks. The counters start at zero for each test but are not reset when a test opens the
// editor again.
class TemplateEditorTest : public test::PlannerServerTest {
protected:
    void TearDown() override
    {
        // The editor was built on a reference to the units cache, so it has to go first, and both
        // go before the base class takes down what they were opened on.
        m_editor.reset();
        m_units.reset();
        PlannerServerTest::TearDown();
    }

    // Builds the cache and the editor, hooks up the callbacks before Initialize so that nothing
    // reported from there on is missed, and handles pending events so that the shown widgets are
    // laid out. The returned reference is good until the next Open or TearDown.
    TframeTemplateEditor& Open()
    {
        m_units = std::make_unique<TzvUnitsCache>(Anna());
        m_editor = std::make_unique<TframeTemplateEditor>(Anna(), *m_units);
        m_editor->OnChange = [this] { ++changes; };
        m_editor->OnSaved = [this](const TSPPlannerResource& resource) { saved << resource.ResourceID; };
        m_editor->OnSaveAnswered = [this] { ++answered; };
        m_editor->resize(1200, 900);
        m_editor->show();
        m_editor->Initialize();
        QApplication::processEvents();
        return *m_editor;
    }

    // Anna's editor with a new cycle at 15 minutes a row, the visit's default length set first.
    TframeTemplateEditor& OpenNewCycleOfAnna(int visitDefLength)
    {
        SetDefLength(m_visit, visitDefLength);
        TframeTemplateEditor& editor = Open();
        Choose(QStringLiteral("Anna Berg"));
        editor.NewCycle();
        editor.SetTimeScale(kScale15);
        ChooseType(m_visit);
        return editor;
    }

    // A click on the resource in the picker's list.
    void Choose(const QString& name)
    {
        // Selecting an item in code does not emit itemClicked, so the signal is emitted by hand
        // after the selection is set. The old selection is cleared first, which leaves one
        // selected item as after a plain click. A failed ASSERT here leaves only this helper, and
        // the calling test runs on.
        auto* available = m_editor->ResourcePicker()->findChild<QListWidget*>(QStringLiteral("cxLstAvailResources"));
        const QList<QListWidgetItem*> found = available->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        available->clearSelection();
        found.front()->setSelected(true);
        emit available->itemClicked(found.front());
    }

    // Anna's cycle of 1 to 5 March with an hour of visits at 9:00 on its second day, chosen.
    TzvTemplatePeriod* ChooseAnnasFiveDayCycle()
    {
        // The slot's numbers are the code, the day counted from 0, the start in minutes after
        // midnight, the minutes of an interval and the number of intervals. Here that is 2 March,
        // 09:00 to 10:00, as 2 x 30 minutes.
        AddPeriod(m_norrby, m_anna, false, QDate(2026, 3, 1), QDate(2026, 3, 5), 5, 1, {{m_visit, 1, 9 * 60, 30, 2}});
        Open();
        Choose(QStringLiteral("Anna Berg"));
        m_editor->CycleList()->setCurrentRow(0);
        return m_editor->ChosenCycle();
    }

    // Picks the type by the code ID kept as item data, not by its text. findData gives -1 for an
    // unknown code, and setting that index would silently clear the box, so it is ruled out first.
    void ChooseType(int codeId)
    {
        const int index = m_editor->TypeBox()->findData(codeId);
        ASSERT_GE(index, 0);
        m_editor->TypeBox()->setCurrentIndex(index);
    }

    // Columns are days of the cycle and rows are steps of the week grid's scale, both from 0. At
    // 15 minutes a row, row 10 starts at 02:30 and row 13 ends at 03:30. Selected items are
    // dropped first so that only the cells count, and WeekGridClick then lets the editor react as
    // it would to the mouse.
    void SelectCells(int col1, int row1, int col2, int row2)
    {
        m_editor->WeekGrid()->ClearSelectedItems();
        m_editor->WeekGrid()->SetSelection(col1, row1, col2, row2);
        m_editor->WeekGridClick();
    }

    QStringList ListedNames() const
    {
        QStringList names;
        for (int row = 0; row < m_editor->CycleList()->count(); ++row)
            names << m_editor->CycleList()->item(row)->text();
        return names;
    }

    void SetDefLength(int codeId, int minutes)
    {
        // Writes straight to the code table, so a test sets the length before it opens the editor
        // that is to use it.
        SqlQuery(Db(), "UPDATE tm_codes SET def_length = :length WHERE tm_code_id = :id")
            .Bind("length", minutes)
            .Bind("id", codeId)
            .Exec();
    }

    // The stored periods of Anna as "name:from-to/days slots".
    QStringList StoredPeriodsOfAnna()
    {
        // A fresh source reads the database, so the result shows what was really saved and not
        // what the editor still holds in memory. Each text is the name, a slash, the number of
        // days, a space and the slots joined by commas, with a slot written like "2 09:00 2x30
        // code 7". A period without slots ends with the space.
        TZVPlannerSource source(Anna());
        TSPPlannerResource anna;
        anna.UnitID = m_norrby;
        anna.ResourceID = m_anna;
        source.LoadTemplatePeriods(anna);
        QStringList periods;
        for (int i = 0; i < source.PeriodCount(); ++i) {
            const TzvTemplatePeriod* period = source.GetPeriod(i);
            QStringList slotTexts;
            for (int s = 0; s < period->SlotCount(); ++s) {
                const TSPPlanItem* slot = period->GetSlot(s);
                slotTexts << QStringLiteral("%1 %2x%3 code %4")
                                 .arg(Clock(slot->StartTime()))
                                 .arg(slot->SlotCount())
                                 .arg(slot->SlotMinutes())
                                 .arg(slot->CodeID);
            }
            periods
                << QStringLiteral("%1/%2 %3").arg(period->Name()).arg(period->NumDays()).arg(slotTexts.join(QLatin1Char(',')));
        }
        return periods;
    }

    // Members are destroyed in reverse order, so keeping the cache above the editor lets it
    // outlive the editor here too.
    std::unique_ptr<TzvUnitsCache> m_units;
    std::unique_ptr<TframeTemplateEditor> m_editor;
    // Raised by OnChange. Tests check only that it has grown, as one action may report more than
    // one change.
    int changes = 0;
    int answered = 0;
    // Resource IDs in the order in which OnSaved reported them, so a repeated save would show up
    // as a repeated ID.
    QList<int> saved;
};

// The selection is 60 minutes long in all cases. A default of 20 fits 3 times, one of 90 does not
// fit and still gives a single interval, longer than the selection, and 0 means no default, which
// leaves the four rows of 15 minutes.
TEST_P(TemplateEditorTest, ANewSlotTakesTheSelectedRowsInIntervalsOfTheTimeTypesDefaultLength)
{
    struct Case {
        int defLength;
        int minutes;
        int count;
    };
    // Rows 10 to 13 at 15 minutes: 02:30 to 03:30.
    const Case cases[] = {{20, 20, 3}, {90, 90, 1}, {0, 15, 4}};
    for (const Case& test : cases) {
        TframeTemplateEditor& editor = OpenNewCycleOfAnna(test.defLength);
        ASSERT_NE(editor.ChosenCycle(), nullptr);
        SelectCells(2, 10, 2, 13);
        ASSERT_TRUE(editor.NewSlotAction()->isEnabled()) << test.defLength;
        editor.NewSlotAction()->trigger();
        const TSPPlanItem* slot = editor.ChosenSlot();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->SlotMinutes(), test.minutes) << test.defLength;
        EXPECT_EQ(slot->SlotCount(), test.count) << test.defLength;
        EXPECT_EQ(OleDateToDateTime(slot->StartTime()).time(), QTime(2, 30)) << test.defLength;
        // Column 2 is the third day of the cycle, hence the cycle's first day plus 2.
        EXPECT_EQ(std::floor(slot->StartTime()), std::floor(editor.ChosenCycle()->FromDate()) + 2);
        EXPECT_EQ(slot->CodeID, m_visit);
        // The new slot now occupies the selected time, so a second one cannot be added there.
        EXPECT_FALSE(editor.NewSlotAction()->isEnabled());
    }
}

// A scale chosen on the preview goes to the one-day grid; the week grid's rows keep theirs.
TEST_P(TemplateEditorTest, ANewSlotCoversTheSelectedRowsOfTheWeekGridAndIsKeyedByTheClock)
{
    // The clock is held at 07:08:09 because the new slot's ItemID is built from the current time.
    // With a running clock the expected text could not be known.
    const test::ManualClock clock(QDateTime(QDate::currentDate(), QTime(7, 8, 9)));
    TframeTemplateEditor& editor = OpenNewCycleOfAnna(0);
    // Page 1 is the preview, where scale 0 sets 5 minutes for the day grid only. Back on page 0
    // the week grid must still have 15.
    editor.Pages()->setCurrentIndex(1);
    editor.SetTimeScale(0);
    editor.Pages()->setCurrentIndex(0);
    ASSERT_EQ(editor.WeekGrid()->TimeScale(), TSPTimeScale(kScale15));

    SelectCells(2, 10, 2, 13);
    editor.NewSlot();
    const TSPPlanItem* slot = editor.ChosenSlot();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->SlotMinutes(), 15);
    EXPECT_EQ(slot->SlotCount(), 4);
    EXPECT_EQ(OleDateToDateTime(slot->EndTime()).time(), QTime(3, 30)) << "the end of the selected rows";
    EXPECT_EQ(slot->ItemID, QStringLiteral("Template") + QLocale().toString(QTime(7, 8, 9), QLocale::LongFormat));

    // Asking for 03:00 only gives the direction, and the slot moves one step, from 02:30 to 02:45.
    // With the day grid's 5 minutes it would have landed on 02:35.
    editor.SetSlotStart(3 * 60);
    EXPECT_EQ(OleDateToDateTime(slot->StartTime()).time(), QTime(2, 45)) << "one step of the week grid";
}

TEST_P(TemplateEditorTest, TheTypeListOffersTheActiveTimeTypesByNameAndChoosesTheFirst)
{
    // The inactive code would sort before the others by name, so it would be both listed and
    // chosen first if the editor did not leave it out.
    AddCode(QStringLiteral("Closed"), 0x0000FF, false);
    TframeTemplateEditor& editor = Open();
    QStringList offered;
    for (int index = 0; index < editor.TypeBox()->count(); ++index)
        offered << editor.TypeBox()->itemText(index);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Phone"), QStringLiteral("Visit")}));
    EXPECT_EQ(editor.TypeBox()->currentIndex(), 0);
    EXPECT_EQ(editor.TypeBox()->currentData().toInt(), m_phone);
}

TEST_P(TemplateEditorTest, NewSlotIsOfferedOnlyForAFreeTimeOfOneDay)
{
    TframeTemplateEditor& editor = OpenNewCycleOfAnna(0);
    SelectCells(1, 10, 1, 13);
    editor.NewSlot(); // 02:30 to 03:30 on the second day

    // The order of these checks matters. A selection over two days must keep the action's last
    // state, so one is tried after a refusal and another after a permission. Rows 12 to 15 are
    // 03:00 to 04:00 and cut into the slot, while rows 14 to 15 begin at 03:30, just where it
    // ends.
    SelectCells(1, 12, 1, 15);
    EXPECT_FALSE(editor.NewSlotAction()->isEnabled()) << "overlaps the slot";
    SelectCells(1, 12, 2, 15);
    EXPECT_FALSE(editor.NewSlotAction()->isEnabled()) << "two days leave it as it was";
    SelectCells(1, 14, 1, 15);
    EXPECT_TRUE(editor.NewSlotAction()->isEnabled()) << "touching the slot's end";
    SelectCells(1, 14, 2, 15);
    EXPECT_TRUE(editor.NewSlotAction()->isEnabled()) << "two days leave it as it was";
    SelectCells(1, 6, 1, 9);
    EXPECT_TRUE(editor.NewSlotAction()->isEnabled()) << "touching the slot's start";
}

TEST_P(TemplateEditorTest, SavingStoresTheResourcesCyclesWithTheirSlots)
{
    // Two hours at a default length of 30 give the 4x30 expected in the stored text.
    TframeTemplateEditor& editor = OpenNewCycleOfAnna(30);
    SelectCells(0, 32, 0, 39); // 08:00 to 10:00
    editor.NewSlot();
    EXPECT_GT(changes, 0);
    ASSERT_TRUE(saved.isEmpty());

    editor.SaveCurrent();
    EXPECT_EQ(saved, QList<int>{m_anna});
    const QStringList stored = StoredPeriodsOfAnna();
    ASSERT_EQ(stored.size(), 1);
    // Only the beginning and the end of the text are compared, which leaves the slot's day out of
    // the expectation.
    EXPECT_TRUE(stored[0].startsWith(QStringLiteral("New template cycle/7 ")));
    EXPECT_TRUE(stored[0].endsWith(QStringLiteral("08:00 4x30 code %1").arg(m_visit))) << stored[0].toStdString();
}

TEST_P(TemplateEditorTest, TheCycleListIsNumberedInOrderAndMovesSwapTheOrder)
{
    // The stored orders 20, 5 and 9 have gaps and are not ascending, so the 1, 2, 3 expected below
    // can only come from renumbering in list order.
    AddPeriod(m_norrby, m_anna, false, QDate(2026, 3, 1), QDate(2026, 6, 1), 7, 20, {});
    AddPeriod(m_norrby, m_anna, false, QDate(2026, 3, 1), QDate(2026, 6, 1), 7, 5, {});
    AddPeriod(m_norrby, m_anna, false, QDate(2026, 3, 1), QDate(2026, 6, 1), 7, 9, {});
    TframeTemplateEditor& editor = Open();
    Choose(QStringLiteral("Anna Berg"));
    ASSERT_EQ(editor.CycleList()->count(), 3);
    QList<int> orders;
    QList<TzvTemplatePeriod*> cycles;
    for (int row = 0; row < 3; ++row) {
        // Each list item carries its cycle as an untyped pointer. Keeping the pointers lets the
        // test follow a cycle after its row has changed.
        auto* cycle = static_cast<TzvTemplatePeriod*>(editor.CycleList()->item(row)->data(Qt::UserRole).value<void*>());
        cycles << cycle;
        orders << cycle->SortOrder();
    }
    EXPECT_EQ(orders, (QList<int>{1, 2, 3}));

    editor.CycleList()->setCurrentRow(0);
    editor.MoveCycle(1);
    EXPECT_EQ(editor.CycleList()->currentRow(), 1) << "the moved item stays selected";
    EXPECT_EQ(editor.ChosenCycle(), cycles[0]);
    EXPECT_EQ(cycles[0]->SortOrder(), 2);
    EXPECT_EQ(cycles[1]->SortOrder(), 1);
    // Of these two moves the first takes the cycle from row 1 to row 2, and the second finds no
    // row below and must change nothing.
    editor.MoveCycle(1);
    editor.MoveCycle(1);
    EXPECT_EQ(editor.CycleList()->currentRow(), 2) << "nothing below the last";
    EXPECT_EQ(cycles[0]->SortOrder(), 3);

    // Deleting takes the cycle off the list at once but only marks the object, which is why its
    // flag can still be read below. The stored cycle goes with the next save, leaving two.
    editor.DeleteCycle();
    EXPECT_EQ(editor.CycleList()->count(), 2);
    EXPECT_EQ(editor.CycleList()->currentRow(), 1) << "the last one when none follows";
    EXPECT_TRUE(cycles[0]->Deleted);
    editor.SaveCurrent();
    EXPECT_EQ(StoredPeriodsOfAnna().size(), 2);
}

TEST_P(TemplateEditorTest, DeleteAndTheMoveButtonsFollowTheCycleSelection)
{
    AddPeriod(m_norrby, m_anna, false, QDate(2026, 3, 1), QDate(2026, 6, 1), 7, 1, {});
    TframeTemplateEditor& editor = Open();
    // Gives the states in the order delete, up, down. Both move buttons follow the selection
    // alone, so they are enabled even for a single cycle that has nowhere to go.
    const auto enabled = [&editor] {
        QList<bool> states;
        for (const char* name : {"btnDeleteCycle", "btnMoveUp", "btnMoveDown"})
            states << editor.findChild<QPushButton*>(QLatin1String(name))->isEnabled();
        return states;
    };
    EXPECT_EQ(enabled(), (QList<bool>{false, false, false})) << "before a resource";
    Choose(QStringLiteral("Anna Berg"));
    ASSERT_EQ(editor.CycleList()->count(), 1);
    EXPECT_EQ(enabled(), (QList<bool>{false, false, false})) << "a listed cycle that is not selected";
    editor.CycleList()->setCurrentRow(0);
    EXPECT_EQ(enabled(), (QList<bool>{true, true, true}));
    Choose(QStringLiteral("Berit Holm"));
    EXPECT_EQ(enabled(), (QList<bool>{false, false, false})) << "another resource starts without a selection";
}

TEST_P(TemplateEditorTest, CycleDatesAndLengthKeepTheCycleWholeAndMoveItsSlots)
{
    TzvTemplatePeriod* cycle = ChooseAnnasFiveDayCycle();
    ASSERT_NE(cycle, nullptr);
    TframeTemplateEditor& editor = *m_editor;

    // A longer cycle pushes the end date along: ten days from 1 March end on 10 March, since the
    // end date is itself a day of the cycle.
    editor.SetCycleLength(QStringLiteral("10"));
    EXPECT_EQ(cycle->NumDays(), 10);
    EXPECT_EQ(cycle->ToDate(), Day(10));
    EXPECT_EQ(editor.WeekGrid()->DayCount(), 10);
    editor.SetCycleEnd(Day(3));
    EXPECT_EQ(cycle->ToDate(), Day(10)) << "not before the end of one cycle";
    // 40 is above the 28 days that ParseCycleLength accepts, so the length stays at 10.
    editor.SetCycleLength(QStringLiteral("40"));
    EXPECT_EQ(cycle->NumDays(), 10) << "out of range";

    // The start moves from 1 to 8 March, and the slot keeps its place in the cycle by going from 2
    // to 9 March at the same time of day.
    editor.SetCycleStart(Day(8));
    EXPECT_EQ(cycle->FromDate(), Day(8));
    ASSERT_EQ(cycle->SlotCount(), 1);
    EXPECT_EQ(Clock(cycle->GetSlot(0)->StartTime()), QStringLiteral("9 09:00")) << "moved by seven days";
    EXPECT_EQ(Clock(cycle->GetSlot(0)->EndTime()), QStringLiteral("9 10:00"));
}

TEST_P(TemplateEditorTest, ThePeriodDateEditsTakeTypedDatesAndLeaveUnreadableTextAlone)
{
    // The default locale is shared by the whole process. The guard puts the old one back even when
    // a failed ASSERT ends the test early, so later tests are not affected.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // day.month.year
    const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
    TzvTemplatePeriod* cycle = ChooseAnnasFiveDayCycle();
    ASSERT_NE(cycle, nullptr);
    TframeTemplateEditor& editor = *m_editor;
    auto* start = editor.findChild<QLineEdit*>(QStringLiteral("edtPeriodStart"));
    auto* end = editor.findChild<QLineEdit*>(QStringLiteral("edtPeriodEnd"));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    // Selecting everything first makes the typed text replace the old date, and Return commits it
    // as a user would.
    const auto type = [](QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
    type(start, QStringLiteral("8.3.2026"));
    EXPECT_EQ(cycle->FromDate(), Day(8));
    EXPECT_EQ(Clock(cycle->GetSlot(0)->StartTime()), QStringLiteral("9 09:00")) << "the slots move with the start";
    type(start, QStringLiteral("no date"));
    EXPECT_EQ(cycle->FromDate(), Day(8)) << "unreadable text changes nothing";
    // A year of two digits is accepted too, and 26 is read as 2026.
    type(end, QStringLiteral("20.3.26"));
    EXPECT_EQ(cycle->ToDate(), Day(20));
    // The cycle now starts on 8 March and has 5 days, so 12 March is the earliest end it can have.
    type(end, QStringLiteral("9.3.2026"));
    EXPECT_EQ(cycle->ToDate(), Day(12)) << "not before the end of one cycle";
}

TEST_P(TemplateEditorTest, ThePickerOffersTheUnitsWithResourcesAndTheMoveButtonsTheirPictures)
{
    TframeTemplateEditor& editor = Open();
    auto* units = editor.ResourcePicker()->findChild<QComboBox*>(QStringLiteral("cmbUnits"));
    ASSERT_NE(units, nullptr);
    ASSERT_GT(units->count(), 0);
    EXPECT_EQ(units->currentData().toInt(), m_norrby);
    for (int i = 0; i < units->count(); ++i)
        EXPECT_GT(m_units->FindUnit(units->itemData(i).toInt())->ResourceCount(), 0) << units->itemText(i).toStdString();
    // isHidden tells whether the button itself was hidden, whatever the state of its parents.
    for (const char* button : {"btnSelect", "btnUnselect", "btnUnselectAll"})
        EXPECT_TRUE(editor.ResourcePicker()->findChild<QPushButton*>(QString::fromLatin1(button))->isHidden()) << button;
    const QList<QIcon>& pictures = ImageModule2().Common_Images16().Icons();
    const QImage unnamed = pictures.value(5).pixmap(16).toImage(); // an index without a picture of its own
    for (int picture : {54, 55})
        EXPECT_NE(pictures.value(picture).pixmap(16).toImage(), unnamed) << picture;
    // Equal cache keys mean that the button shares the very icon from the image list, not merely
    // one that looks the same.
    EXPECT_EQ(editor.findChild<QPushButton*>(QStringLiteral("btnMoveUp"))->icon().cacheKey(), pictures.value(55).cacheKey());
    EXPECT_EQ(editor.findChild<QPushButton*>(QStringLiteral("btnMoveDown"))->icon().cacheKey(), pictures.value(54).cacheKey());

    Choose(QStringLiteral("Anna Berg"));
    EXPECT_EQ(editor.ChosenResource()->GetName(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(editor.ResourcePicker()->GetSelected().size(), 1);
    // The activated signal stands for a choice by the user. It is sent for the unit already shown,
    // and even that has to clear the resource and disable the cycles.
    emit units->activated(units->currentIndex());
    EXPECT_EQ(editor.ChosenResource(), nullptr) << "choosing a unit starts without a resource";
    EXPECT_FALSE(editor.findChild<QGroupBox*>(QStringLiteral("gbCycles"))->isEnabled());
}

TEST_P(TemplateEditorTest, ASlotThatWouldRunPastMidnightIsRefused)
{
    AddPeriod(m_norrby, m_anna, false, QDate(2026, 3, 1), QDate(2026, 3, 7), 7, 1, {{m_visit, 0, 22 * 60, 30, 2}});
    TframeTemplateEditor& editor = Open();
    Choose(QStringLiteral("Anna Berg"));
    editor.CycleList()->setCurrentRow(0);
    TSPPlanItem* slot = editor.ChosenCycle()->GetSlot(0);
    // Selecting the item in the grid is not enough. WeekGridClick makes the editor take over the
    // selection as its chosen slot.
    editor.WeekGrid()->SelectItemInCell(-2, -2, slot);
    editor.WeekGridClick();
    ASSERT_EQ(editor.ChosenSlot(), slot);

    // From 22:00, 4 x 30 minutes end exactly at midnight and are allowed, while a fifth interval
    // would end at 00:30. With four intervals, 35 minutes each would make 140 and pass midnight as
    // well, but 15 each end at 23:00. A refused change leaves the slot as it was.
    EXPECT_TRUE(editor.SetSlotCount(4));
    EXPECT_FALSE(editor.SetSlotCount(5));
    EXPECT_EQ(slot->SlotCount(), 4);
    EXPECT_FALSE(editor.SetSlotDuration(35));
    EXPECT_EQ(slot->SlotMinutes(), 30);
    EXPECT_TRUE(editor.SetSlotDuration(15));
    EXPECT_EQ(Clock(slot->EndTime()), QStringLiteral("1 23:00"));

    // Days are counted from 1 here, so 3 is the third day of the cycle, 3 March.
    editor.SetSlotDay(3);
    EXPECT_EQ(Clock(slot->StartTime()), QStringLiteral("3 22:00"));
    editor.SetTimeScale(4); // 30 minutes
    editor.SetSlotStart(23 * 60 + 59);
    EXPECT_EQ(Clock(slot->StartTime()), QStringLiteral("3 22:30"));
    EXPECT_EQ(Clock(slot->EndTime()), QStringLiteral("3 23:30")) << "the length stays";
    // The first call moves the slot to 23:00, where its hour ends at midnight. The second would
    // end at 23:30 plus the hour and so changes nothing.
    editor.SetSlotStart(23 * 60 + 59);
    editor.SetSlotStart(23 * 60 + 59);
    EXPECT_EQ(Clock(slot->StartTime()), QStringLiteral("3 23:00")) << "no further than the day's end";
    // Asking for midnight moves the slot back by just one step of 30 minutes.
    editor.SetSlotStart(0);
    EXPECT_EQ(Clock(slot->StartTime()), QStringLiteral("3 22:30"));
    editor.DeleteSlot();
    EXPECT_EQ(editor.ChosenCycle()->SlotCount(), 0);
    EXPECT_EQ(editor.ChosenSlot(), nullptr);
}

TEST_P(TemplateEditorTest, SwitchingResourceAfterAChangeAsksToSave)
{
    TframeTemplateEditor& editor = Open();
    test::ScriptedDialogs dialogs;

    Choose(QStringLiteral("Anna Berg"));
    editor.NewCycle();
    // The answer is queued before the click, because the question comes up while the other
    // resource is being chosen.
    dialogs.AnswerMessage(ModalResult::mrNo);
    Choose(QStringLiteral("Berit Holm"));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("You have changed the templates for Anna Berg, do you want to save?"));
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(editor.Source().PeriodCount(), 0) << "No drops the cycles";
    EXPECT_TRUE(StoredPeriodsOfAnna().isEmpty());

    Choose(QStringLiteral("Anna Berg"));
    EXPECT_EQ(dialogs.Calls().size(), 1u) << "nothing changed at Berit";
    editor.NewCycle();
    dialogs.AnswerMessage(ModalResult::mrYes);
    Choose(QStringLiteral("Room"));
    EXPECT_EQ(dialogs.Calls().size(), 2u);
    // Yes saves under Anna, the resource being left, and not under the one just clicked.
    EXPECT_EQ(saved, QList<int>{m_anna});
    EXPECT_EQ(StoredPeriodsOfAnna().size(), 1);
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST_P(TemplateEditorTest, ACopiedCycleIsAddedToTheChosenResourceWithItsSlots)
{
    // Three intervals of 20 minutes and a cycle of 14 days differ from what a new cycle would
    // have, so matching values show that they were copied.
    AddPeriod(m_norrby, m_anna, false, QDate(2026, 3, 1), QDate(2026, 3, 14), 14, 1, {{m_visit, 2, 9 * 60, 20, 3}});
    TframeTemplateEditor& editor = Open();
    Choose(QStringLiteral("Anna Berg"));
    TzvTemplatePeriod* original = editor.Source().GetPeriod(0);
    Choose(QStringLiteral("Berit Holm"));
    EXPECT_EQ(editor.CycleList()->count(), 0);
    // The copy belongs to Berit, the resource chosen at this moment, and so does each slot in it,
    // while the cycle it was made from keeps its owner.
    editor.AddCycleCopy(*original);
    ASSERT_EQ(editor.CycleList()->count(), 1);
    editor.CycleList()->setCurrentRow(0);
    const TzvTemplatePeriod* copy = editor.ChosenCycle();
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->ResourceID(), m_berit);
    EXPECT_EQ(copy->NumDays(), 14);
    ASSERT_EQ(copy->SlotCount(), 1);
    EXPECT_EQ(copy->GetSlot(0)->ResourceID(), m_berit);
    EXPECT_EQ(copy->GetSlot(0)->SlotCount(), 3);
    EXPECT_EQ(original->ResourceID(), m_anna) << "the original stays";
}

TEST_P(TemplateEditorTest, TheTimeScaleMenuChecksTheChosenScale)
{
    TframeTemplateEditor& editor = Open();
    // Entries 0 to 4 set a scale from 5 to 30 minutes, 5 steps down and 6 steps up. The hour has
    // no entry of its own and is reached only by stepping up from 30 minutes, so none of the five
    // is ticked then.
    const QList<QAction*> items = editor.PlannerPopup()->actions();
    ASSERT_EQ(items.size(), 7);
    items[4]->trigger(); // 30 min
    items[6]->trigger(); // inc
    EXPECT_EQ(editor.TimeScale(), 5);
    EXPECT_EQ(editor.WeekGrid()->TimeScale(), TSPTimeScale::ts1Hour);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(items[i]->isChecked()) << i;
    items[0]->trigger();
    // Stepping down from the smallest scale stays at 0 instead of going below it.
    items[5]->trigger(); // dec
    EXPECT_EQ(editor.TimeScale(), 0);
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_FALSE(items[5]->isCheckable());
}

// The week grid and the month preview's day keep their own scales; the menu ticks the shown one's
// and steps from it.
TEST_P(TemplateEditorTest, TheTimeScaleMenuFollowsTheShownGrid)
{
    TframeTemplateEditor& editor = Open();
    const QList<QAction*> items = editor.PlannerPopup()->actions();
    ASSERT_EQ(items.size(), 7);
    // Index of the ticked scale, which is also its time scale value, or -1 when none is ticked.
    const auto checked = [&items] {
        for (int i = 0; i < 5; ++i)
            if (items[i]->isChecked())
                return i;
        return -1;
    };
    EXPECT_EQ(checked(), editor.TimeScale()) << "ticked from the start";
    items[2]->trigger(); // 15 min
    editor.Pages()->setCurrentIndex(1);
    EXPECT_EQ(editor.TimeScale(), int(TSPTimeScale::ts30Minutes)) << "the day grid's own";
    EXPECT_EQ(checked(), int(TSPTimeScale::ts30Minutes));
    items[5]->trigger(); // dec
    EXPECT_EQ(checked(), int(TSPTimeScale::ts20Minutes));
    // Going back must tick the week grid's 15 minutes again, and the next step up starts from
    // there and gives 20.
    editor.Pages()->setCurrentIndex(0);
    EXPECT_EQ(checked(), int(TSPTimeScale::ts15Minutes));
    EXPECT_EQ(editor.WeekGrid()->TimeScale(), TSPTimeScale::ts15Minutes);
    items[6]->trigger(); // inc
    EXPECT_EQ(editor.WeekGrid()->TimeScale(), TSPTimeScale::ts20Minutes);
}

TEST_P(TemplateEditorTest, TheMonthPreviewShowsTheChosenResourceMonthByMonth)
{
    const QDate today = QDate::currentDate();
    // The period reaches 40 days to either side of today, so the whole current month lies inside
    // it on whatever day the test runs.
    AddPeriod(m_norrby, m_anna, false, today.addDays(-40), today.addDays(40), 7, 1, {{m_visit, 2, 9 * 60, 20, 3}});
    TframeTemplateEditor& editor = Open();
    Choose(QStringLiteral("Anna Berg"));
    editor.Pages()->setCurrentIndex(1);
    EXPECT_FALSE(editor.CycleList()->parentWidget()->isEnabled()) << "the cycles rest while the preview is shown";
    EXPECT_TRUE(editor.MonthGrid()->Active());
    ASSERT_EQ(editor.MonthGrid()->ResourceCount(), 1);
    EXPECT_EQ(editor.MonthGrid()->Resource(0).ResourceID, m_anna);
    EXPECT_GT(editor.Source().TemplateItemCount(), 0) << "the cycles expanded into the month";
    // Counting the blocks keeps the check on their kind from passing merely because the six week
    // lists are empty.
    int blocks = 0;
    for (int week = 0; week < 6; ++week)
        for (int i = 0; i < editor.MonthGrid()->WeekList(week).Count(); ++i, ++blocks)
            EXPECT_EQ(editor.MonthGrid()->WeekList(week).Items(i).Item->Kind(), TSPPlanItem::kKindTemplateSlot);
    EXPECT_GT(blocks, 0) << "the month shows the expanded cycles, not appointments";
    EXPECT_EQ(editor.MonthGrid()->WeekNumberWidth(), 50);

    const QDate shown = DateOf(editor.PreviewMonth());
    EXPECT_EQ(shown.day(), 1);
    ASSERT_EQ(editor.MonthBox()->count(), 12);
    // The month shown sits at index 5 of 12, with five months before it and six after.
    EXPECT_EQ(editor.MonthBox()->currentIndex(), 5);
    EXPECT_EQ(DateOf(editor.MonthBox()->itemData(0).toDouble()), shown.addMonths(-5));
    EXPECT_EQ(DateOf(editor.MonthBox()->itemData(11).toDouble()), shown.addMonths(6));
    editor.StepPreviewMonth(1);
    EXPECT_EQ(DateOf(editor.PreviewMonth()), shown.addMonths(1));
    EXPECT_EQ(DateOf(editor.MonthGrid()->MonthStart()), shown.addMonths(1));
    // Steps are relative to the month now shown: one forward and then two back end a month before
    // the first one.
    editor.StepPreviewMonth(-2);
    EXPECT_EQ(DateOf(editor.PreviewMonth()), shown.addMonths(-1));

    editor.Pages()->setCurrentIndex(0);
    EXPECT_TRUE(editor.CycleList()->parentWidget()->isEnabled());
    EXPECT_FALSE(editor.MonthGrid()->Active());
    EXPECT_EQ(editor.MonthGrid()->ResourceCount(), 0);

    editor.Pages()->setCurrentIndex(1);
    EXPECT_EQ(editor.focusWidget(), editor.MonthGrid()) << "the month grid takes the focus";
    ASSERT_EQ(editor.MonthGrid()->ResourceCount(), 1);
    auto* units = editor.ResourcePicker()->findChild<QComboBox*>(QStringLiteral("cmbUnits"));
    ASSERT_NE(units, nullptr);
    // The preview stays open while the unit is chosen, so the month grid has to empty itself
    // without a change of page.
    emit units->activated(units->currentIndex());
    EXPECT_FALSE(editor.MonthGrid()->Active()) << "a unit chosen on the preview leaves no resource shown";
    EXPECT_EQ(editor.MonthGrid()->ResourceCount(), 0);
}

// The tests above take a parameter and run only through this line, once for each value from
// AllBackends, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, TemplateEditorTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
