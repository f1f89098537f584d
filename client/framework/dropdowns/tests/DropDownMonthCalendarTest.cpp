/*
 * Drives TZVDropDownMonthCalendar, an edit for a date with a calendar in a pop-up, through typed
 * keys, SetDate and the calendar's own view. A manual clock and a German default locale make today
 * and the date texts predictable. Typed text is taken when Return ends the editing, and is then
 * clamped to the range, refused in favour of the previous date, or accepted as empty. A date moved
 * to in the calendar counts only once it is confirmed; closing in another way reports "not
 * selected" and leaves the edit alone.
 */
#include "ZVDropDownMonthCalendar.h"

#include "DateUtils.h"
#include "ManualClock.h"
#include "ZVMonthCalendar.h"
#include "ZVfrmPopUp.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

// Today is 2024-03-15; dates are written the German way (dd.MM.yy, typed day first).
class DropDownMonthCalendarTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so m_previousLocale already holds the old
    // default when the German locale replaces it.
    DropDownMonthCalendarTest() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // The default locale belongs to the whole process, so without this the tests that run later
    // would see German dates.
    ~DropDownMonthCalendarTest() override { QLocale::setDefault(m_previousLocale); }

    void SetUp() override
    {
        window.resize(300, 100);
        // Created in SetUp, when the clock member already exists, so the edit starts on the
        // clock's date.
        edit = new TZVDropDownMonthCalendar(&window);
        edit->setGeometry(10, 10, 120, 24);
        window.show();
    }

    // Replaces the whole text but does not end the editing, so the tests can look at the state in
    // between. An empty text just clears the edit.
    void Type(const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Return ends the editing, which is the moment the typed text is checked and rewritten.
    void TypeAndEnter(const QString& text)
    {
        Type(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Keys have to go to the inner view that takes the focus for the calendar. Calendar() creates
    // the calendar if it does not exist yet, so this also works before the first opening.
    QWidget* CalendarView() const { return edit->Calendar()->focusProxy(); }

    const QLocale m_previousLocale; // the default before the test
    test::ManualClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};
    QWidget window;
    TZVDropDownMonthCalendar* edit = nullptr;
};

TEST_F(DropDownMonthCalendarTest, StartsOnTodayInTheShortDateFormat)
{
    EXPECT_EQ(edit->GetDate(), QDate(2024, 3, 15));
    EXPECT_EQ(edit->text(), "15.03.2024");
    EXPECT_FALSE(edit->IsDateEmpty());
    EXPECT_FALSE(edit->AllowEmpty());
}

// A form pays for no calendar it does not open; one made late stands on the edit's date.
// A layout that squeezes the edit still leaves any month's date whole beside the drop-down button.
TEST_F(DropDownMonthCalendarTest, ASqueezedEditShowsTheWidestDateWholeBesideItsButton)
{
    QWidget form;
    auto* row = new QHBoxLayout(&form);
    auto* date = new TZVDropDownMonthCalendar;
    row->addWidget(date);
    // The stretch factor gives spare width to this neighbour, and the form is only 60 pixels wide,
    // so the layout pushes the date edit down to its minimum width.
    row->addWidget(new QLineEdit, 1);
    form.resize(60, 40);
    form.show();
    // Delivers the pending layout events, so the button's position is final before it is measured.
    QApplication::sendPostedEvents();
    const QList<QToolButton*> buttons = date->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 1) << "the drop-down button";
    for (int month = 1; month <= 12; ++month) {
        // Day 28 exists in each month and has two digits, so the loop compares twelve dates of
        // full length.
        const QString text = DateToShortStr(QDate(2000, month, 28));
        // The button's x is where the room for the text ends; a wider date would run under the
        // button.
        EXPECT_LE(date->fontMetrics().horizontalAdvance(text), buttons.first()->x()) << text.toStdString();
    }
}

TEST_F(DropDownMonthCalendarTest, TheCalendarIsMadeWhenFirstNeededOnTheShownDate)
{
    // Searches the whole widget tree of the window, so a calendar created early would be found
    // wherever it sits.
    EXPECT_EQ(window.findChild<QCalendarWidget*>(), nullptr);
    edit->SetDate(QDate(1850, 5, 1));
    EXPECT_EQ(edit->GetDate(), QDate(1900, 1, 1)) << "clamped to the range before the calendar is made";
    edit->SetDate(QDate(2023, 7, 20));
    // This call creates the calendar, after SetDate has run, so the new calendar has to take over
    // the edit's date rather than start on today.
    EXPECT_EQ(edit->Calendar()->selectedDate(), QDate(2023, 7, 20));
    EXPECT_EQ(window.findChild<QCalendarWidget*>(), edit->Calendar());
}

struct ClampCase {
    const char* name;
    QDate date;
    QDate expected;
};

class DropDownMonthCalendarClampTest : public DropDownMonthCalendarTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(DropDownMonthCalendarClampTest, SetDateIsClampedToTheCalendarsRangeAndMovesTheCalendar)
{
    const ClampCase& c = GetParam();
    // The range is set on the calendar itself, and the edit has to follow it: 2019-12-31 becomes
    // 2020-01-01, and 2031-01-01 becomes 2025-06-30. Both limits belong to the range.
    edit->Calendar()->setDateRange(QDate(2020, 1, 1), QDate(2025, 6, 30));
    edit->SetDate(c.date);
    EXPECT_EQ(edit->GetDate(), c.expected);
    EXPECT_EQ(edit->text(), c.expected.toString(u"dd.MM.yyyy"));
    EXPECT_EQ(edit->Calendar()->selectedDate(), c.expected);
    // The page on view is checked as well as the selection, so the user finds the clamped date
    // without turning pages.
    EXPECT_EQ(edit->Calendar()->yearShown(), c.expected.year());
    EXPECT_EQ(edit->Calendar()->monthShown(), c.expected.month());
}

INSTANTIATE_TEST_SUITE_P(Range, DropDownMonthCalendarClampTest,
                         ::testing::Values(ClampCase{"Inside", QDate(2022, 8, 17), QDate(2022, 8, 17)},
                                           ClampCase{"FirstDay", QDate(2020, 1, 1), QDate(2020, 1, 1)},
                                           ClampCase{"LastDay", QDate(2025, 6, 30), QDate(2025, 6, 30)},
                                           ClampCase{"BeforeMinDate", QDate(2019, 12, 31), QDate(2020, 1, 1)},
                                           ClampCase{"AfterMaxDate", QDate(2031, 1, 1), QDate(2025, 6, 30)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropDownMonthCalendarTest, AllowEmptyEmptiesAndSwitchingItOffRestoresTheDate)
{
    edit->SetDate(QDate(2023, 5, 2));
    // Switching this on empties the edit at once, but 2023-05-02 is remembered and comes back when
    // it is switched off.
    edit->SetAllowEmpty(true);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(edit->IsDateEmpty());
    EXPECT_TRUE(edit->GetDate().isNull());

    edit->SetAllowEmpty(false);
    EXPECT_EQ(edit->GetDate(), QDate(2023, 5, 2));
    EXPECT_EQ(edit->text(), "02.05.2023");
}

TEST_F(DropDownMonthCalendarTest, ClearEmptiesTheValue)
{
    QSignalSpy valueChanged(edit, &TZVCustomDropDownMonthCalendar::OnEditValueChanged);
    // Clear works although AllowEmpty is off by default. The value goes from today to none, which
    // is one change.
    edit->Clear();
    EXPECT_TRUE(edit->IsDateEmpty());
    EXPECT_TRUE(edit->GetDate().isNull());
    EXPECT_EQ(valueChanged.count(), 1);
}

// One typed text and the date it leads to, starting from 2024-03-15; cases that expect this date
// again are those where the text is refused.
struct TypedCase {
    const char* name;
    bool allowEmpty;
    const char* typed;
    QDate expected; // null: empty
};

class DropDownMonthCalendarTypedTest : public DropDownMonthCalendarTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(DropDownMonthCalendarTypedTest, TypedTextIsTakenWhenEditingEnds)
{
    const TypedCase& c = GetParam();
    edit->SetAllowEmpty(c.allowEmpty);
    // Has to come after SetAllowEmpty, which empties the edit when switched on. In this order all
    // cases start with a date that can be restored.
    edit->SetDate(QDate(2024, 3, 15));
    TypeAndEnter(QString::fromUtf8(c.typed));
    EXPECT_EQ(edit->GetDate(), c.expected);
    EXPECT_EQ(edit->IsDateEmpty(), c.expected.isNull());
    // The text is rewritten in full once it is taken, so "1/2-2021" reads "01.02.2021" afterwards.
    EXPECT_EQ(edit->text(), c.expected.isNull() ? QString() : c.expected.toString(u"dd.MM.yyyy"));
}

// The day comes first whatever the separator, and digits alone are split in pairs: "241223" is 24,
// 12, 23. A day that does not exist, such as 31 February, is refused instead of rolling over into
// March. An empty text is a value only with AllowEmpty.
INSTANTIATE_TEST_SUITE_P(Texts, DropDownMonthCalendarTypedTest,
                         ::testing::Values(TypedCase{"FullDate", false, "24.12.2023", QDate(2023, 12, 24)},
                                           TypedCase{"OtherSeparators", false, "1/2-2021", QDate(2021, 2, 1)},
                                           TypedCase{"Digits", false, "241223", QDate(2023, 12, 24)},
                                           TypedCase{"ClampedToMinDate", false, "1.1.1850", QDate(1900, 1, 1)},
                                           TypedCase{"NoSuchDayRestores", false, "31.02.2023", QDate(2024, 3, 15)},
                                           TypedCase{"NotADateRestores", false, "soon", QDate(2024, 3, 15)},
                                           TypedCase{"IncompleteRestores", false, "24.12.", QDate(2024, 3, 15)},
                                           TypedCase{"EmptyRestoresWithoutAllowEmpty", false, "", QDate(2024, 3, 15)},
                                           TypedCase{"EmptyWithAllowEmpty", true, "", QDate()},
                                           TypedCase{"DateWithAllowEmpty", true, "3.4.2022", QDate(2022, 4, 3)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropDownMonthCalendarTest, TextBeingTypedIsReadAsItStands)
{
    Type("24.12.2023");
    EXPECT_EQ(edit->GetDate(), QDate(2023, 12, 24));
    // Without Return nothing is restored yet, so an unfinished date reads as empty even though
    // AllowEmpty is off.
    Type("24.12.");
    EXPECT_TRUE(edit->IsDateEmpty());
    EXPECT_TRUE(edit->GetDate().isNull());
}

TEST_F(DropDownMonthCalendarTest, EventsForTextAndValue)
{
    QSignalSpy textChanged(edit, &TZVCustomDropDownMonthCalendar::OnChange);
    QSignalSpy valueChanged(edit, &TZVCustomDropDownMonthCalendar::OnEditValueChanged);
    // The edit already holds this date, so setting it again sends neither signal.
    edit->SetDate(QDate(2024, 3, 15));
    EXPECT_EQ(valueChanged.count(), 0);
    EXPECT_EQ(textChanged.count(), 0);

    TypeAndEnter("1.1.2024");
    // The text changes several times while it is typed, so no exact count is asked for; the value
    // changes once for the whole entry.
    EXPECT_GT(textChanged.count(), 0);
    EXPECT_EQ(valueChanged.count(), 1);
}

TEST_F(DropDownMonthCalendarTest, OnValidateMayRewriteOrRefuseTheText)
{
    // The handler gets the text before it is read as a date. It may replace it, and "1.1.2025" is
    // then read as if typed, or set the error flag, which brings back the last accepted date.
    edit->SetOnValidate([](QString& displayValue, bool& error) {
        if (displayValue == "x")
            error = true;
        else if (displayValue == "new year")
            displayValue = "1.1.2025";
    });
    TypeAndEnter("new year");
    EXPECT_EQ(edit->GetDate(), QDate(2025, 1, 1));
    TypeAndEnter("x");
    EXPECT_EQ(edit->GetDate(), QDate(2025, 1, 1));
    // The refused "x" leaves 2025-01-01, the last accepted date, and not the date the edit started
    // with.
    EXPECT_EQ(edit->text(), "01.01.2025");
}

TEST_F(DropDownMonthCalendarTest, AltDownOpensOnTheShownDateAndAltUpClosesWithoutSelection)
{
    QSignalSpy closed(edit, &TZVCustomDropDownMonthCalendar::OnPopUpClose);
    QSignalSpy closedUp(edit, &TZVCustomDropDownMonthCalendar::OnCloseUp);
    edit->SetDate(QDate(2023, 7, 20));
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(edit->IsDroppedDown());
    EXPECT_EQ(edit->Calendar()->selectedDate(), QDate(2023, 7, 20));
    // The pop-up's top lies at or below the lower edge of the edit, compared in screen
    // coordinates.
    EXPECT_GE(edit->PopUp()->geometry().top(), edit->mapToGlobal(QPoint(0, edit->height())).y());

    QTest::keyClick(CalendarView(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(edit->IsDroppedDown());
    ASSERT_EQ(closed.count(), 1);
    // The first argument is the edit as a QObject, the second tells whether a date was chosen.
    // OnCloseUp is sent for the same closing.
    EXPECT_EQ(closed.at(0).at(0).value<QObject*>(), edit);
    EXPECT_FALSE(closed.at(0).at(1).toBool());
    EXPECT_EQ(closedUp.count(), 1);
    EXPECT_EQ(edit->GetDate(), QDate(2023, 7, 20));
}

TEST_F(DropDownMonthCalendarTest, ChoosingADateInThePopUpTakesItAndReportsSelected)
{
    QSignalSpy closed(edit, &TZVCustomDropDownMonthCalendar::OnPopUpClose);
    QSignalSpy valueChanged(edit, &TZVCustomDropDownMonthCalendar::OnEditValueChanged);
    edit->DropDown();
    // Right moves from the 15th to the 16th, and Return takes it. The single value signal shows
    // that the move and the choice together count as one change.
    QTest::keyClick(CalendarView(), Qt::Key_Right);
    QTest::keyClick(CalendarView(), Qt::Key_Return);
    EXPECT_FALSE(edit->IsDroppedDown());
    EXPECT_EQ(edit->GetDate(), QDate(2024, 3, 16));
    EXPECT_EQ(valueChanged.count(), 1);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_TRUE(closed.at(0).at(1).toBool());
}

// A way to close the pop-up without choosing a date, held as a function so that one test body
// covers keys, calls and focus changes.
struct CloseCase {
    const char* name;
    std::function<void(TZVCustomDropDownMonthCalendar&)> close;
};

class DropDownMonthCalendarCloseTest : public DropDownMonthCalendarTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(DropDownMonthCalendarCloseTest, ClosingWithoutChoosingReportsNotSelected)
{
    QSignalSpy closed(edit, &TZVCustomDropDownMonthCalendar::OnPopUpClose);
    edit->DropDown();
    ASSERT_TRUE(edit->IsDroppedDown());
    // Without this step the last check would prove little, as the calendar would still stand on
    // the edit's date.
    QTest::keyClick(CalendarView(), Qt::Key_Right); // moved, not chosen
    GetParam().close(*edit);
    EXPECT_FALSE(edit->IsDroppedDown());
    ASSERT_EQ(closed.count(), 1);
    EXPECT_FALSE(closed.at(0).at(1).toBool());
    EXPECT_EQ(edit->GetDate(), QDate(2024, 3, 15));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DropDownMonthCalendarCloseTest,
    ::testing::Values(CloseCase{"Escape", [](auto& e) { QTest::keyClick(e.Calendar()->focusProxy(), Qt::Key_Escape); }},
                      CloseCase{"CloseUp", [](auto& e) { e.CloseUp(); }},
                      CloseCase{"PopUpLosesFocus",
                                [](auto& e) {
                                    // The event is built and sent by hand, so the test does not
                                    // depend on the platform moving the focus. sendEvent returns
                                    // after the event has been handled, so the result can be
                                    // checked straight away.
                                    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
                                    QApplication::sendEvent(e.PopUp(), &focusOut);
                                }},
                      CloseCase{"CalendarLosesFocus",
                                [](auto& e) {
                                    // Here the calendar inside the pop-up loses the focus, not the
                                    // pop-up itself; both have to close it.
                                    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
                                    QApplication::sendEvent(e.Calendar(), &focusOut);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropDownMonthCalendarTest, EmptyEditOpensOnToday)
{
    edit->SetAllowEmpty(true);
    edit->DropDown();
    // With no date to show, the calendar falls back to the clock's today, and opening it does not
    // put that date into the edit.
    EXPECT_EQ(edit->Calendar()->selectedDate(), QDate(2024, 3, 15));
    EXPECT_TRUE(edit->IsDateEmpty());
}

TEST_F(DropDownMonthCalendarTest, TheOpeningCalendarMayBeMovedBeforeItShows)
{
    edit->SetAllowEmpty(true);
    bool visibleWhenAsked = true;
    // The signal comes before the pop-up is visible but after the calendar has got its starting
    // date; otherwise the date set here would be overwritten.
    QObject::connect(edit, &TZVCustomDropDownMonthCalendar::OnInitPopUp, edit, [&] {
        visibleWhenAsked = edit->IsDroppedDown();
        edit->Calendar()->setSelectedDate(QDate(2024, 2, 1));
    });
    edit->DropDown();
    EXPECT_FALSE(visibleWhenAsked);
    EXPECT_EQ(edit->Calendar()->selectedDate(), QDate(2024, 2, 1));
    EXPECT_TRUE(edit->IsDateEmpty()) << "moving the calendar takes no date";
}

TEST_F(DropDownMonthCalendarTest, CalendarShowsWeekNumbersAndBoldDays)
{
    // Set before the first opening, so the bold days have to survive the preparation of the
    // pop-up.
    edit->Calendar()->SetBoldDays({QDate(2024, 3, 20)});
    edit->DropDown();
    EXPECT_TRUE(edit->Calendar()->WeekNumbers());
    EXPECT_EQ(edit->Calendar()->dateTextFormat(QDate(2024, 3, 20)).fontWeight(), QFont::Bold);
}

} // namespace
} // namespace qor
