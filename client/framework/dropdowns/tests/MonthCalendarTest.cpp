/*
 * Checks the calendar widgets by themselves, without an edit or pop-up: the week number column,
 * the bold days, the cancel signal on losing the focus, and the clamping of dates. Focus changes
 * are simulated by sending the events and emitting the application's signal, so the windows need
 * not be shown.
 */
#include "ZVMonthCalendar.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextCharFormat>

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(CustomMonthCalendar, ShowsWeekNumbersUnlessSwitchedOff)
{
    TZVCustomMonthCalendar calendar;
    EXPECT_TRUE(calendar.WeekNumbers());
    // The setting is carried by Qt's own vertical header, which shows ISO week numbers or nothing.
    EXPECT_EQ(calendar.verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    calendar.SetWeekNumbers(false);
    EXPECT_FALSE(calendar.WeekNumbers());
    EXPECT_EQ(calendar.verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
}

TEST(CustomMonthCalendar, BoldDaysReplaceThePreviousOnes)
{
    TZVCustomMonthCalendar calendar;
    const QDate first(2024, 3, 4);
    const QDate second(2024, 3, 11);
    calendar.SetBoldDays({first, second});
    EXPECT_EQ(calendar.dateTextFormat(first).fontWeight(), QFont::Bold);
    EXPECT_EQ(calendar.dateTextFormat(second).fontWeight(), QFont::Bold);

    // The second day is in both lists and stays bold; the first has to lose its format, not just
    // its place in the list.
    calendar.SetBoldDays({second});
    EXPECT_NE(calendar.dateTextFormat(first).fontWeight(), QFont::Bold);
    EXPECT_EQ(calendar.dateTextFormat(second).fontWeight(), QFont::Bold);
    EXPECT_EQ(calendar.BoldDays(), QList<QDate>({second}));
}

TEST(CustomMonthCalendar, CancelsWhenItLosesTheFocus)
{
    QWidget window;
    auto* calendar = new TZVCustomMonthCalendar(&window);
    auto* other = new QLineEdit(&window);
    QSignalSpy cancelled(calendar, &TZVCustomMonthCalendar::OnCancel);

    // An opening menu takes the focus only for a while, so this reason must not cancel.
    QFocusEvent menuOpened(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(calendar, &menuOpened);
    EXPECT_EQ(cancelled.count(), 0);

    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(calendar, &focusOut);
    EXPECT_EQ(cancelled.count(), 1);

    // The focus sits on the calendar's inner view.
    emit qApp->focusChanged(calendar->focusProxy(), other);
    EXPECT_EQ(cancelled.count(), 2);
    // Focus coming back into the calendar is no loss, so the count stays at 2.
    emit qApp->focusChanged(other, calendar->focusProxy());
    EXPECT_EQ(cancelled.count(), 2);
}

TEST(MonthCalendar, SetDateIsClampedAndShowsItsMonth)
{
    TZVMonthCalendar calendar;
    calendar.setDateRange(QDate(2020, 1, 1), QDate(2024, 12, 31));
    struct Case {
        QDate date;
        QDate expected;
    };
    // One date inside the range, one before it and one after it; the last two land on the first
    // and last day allowed.
    const Case cases[] = {
        {QDate(2022, 7, 9), QDate(2022, 7, 9)},
        {QDate(2019, 5, 5), QDate(2020, 1, 1)},
        {QDate(2025, 2, 1), QDate(2024, 12, 31)},
    };
    for (const Case& c : cases) {
        calendar.SetDate(c.date);
        // The message names the date, since a failure inside the loop would not show which case it
        // was.
        EXPECT_EQ(calendar.Date(), c.expected) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(calendar.yearShown(), c.expected.year());
        EXPECT_EQ(calendar.monthShown(), c.expected.month());
    }
}

} // namespace
} // namespace qor
