/*
 * Adds week numbers, bold days and a cancel signal on focus loss to Qt's calendar, which holds the
 * selection and the day formats.
 */
#include "ZVMonthCalendar.h"

#include "FocusLossWatcher.h"

#include <QTextCharFormat>

namespace qor {

TZVCustomMonthCalendar::TZVCustomMonthCalendar(QWidget* parent) : QCalendarWidget(parent)
{
    setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    connect(new FocusLossWatcher(this), &FocusLossWatcher::FocusLost, this, &TZVCustomMonthCalendar::OnCancel);
}

void TZVCustomMonthCalendar::SetWeekNumbers(bool value)
{
    setVerticalHeaderFormat(value ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
}

void TZVCustomMonthCalendar::SetBoldDays(const QList<QDate>& days)
{
    // Runs before m_boldDays is replaced, as that list is the only record of which days to reset.
    // A day in both lists is reset and then made bold again.
    for (const QDate& day : std::as_const(m_boldDays))
        setDateTextFormat(day, QTextCharFormat());
    m_boldDays = days;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (const QDate& day : std::as_const(m_boldDays))
        setDateTextFormat(day, bold);
}

void TZVMonthCalendar::SetDate(const QDate& date)
{
    setSelectedDate(date);
    // Reads the date back because it may have been clamped: with a maximum of 2024-12-31,
    // 2025-03-01 shows December 2024.
    setCurrentPage(selectedDate().year(), selectedDate().month());
}

} // namespace qor
