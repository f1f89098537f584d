#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QList>

namespace qor {

// The month calendar of the date pop-ups: ISO week numbers, bold days, and OnCancel when the
// focus leaves it.
class TZVCustomMonthCalendar : public QCalendarWidget {
    Q_OBJECT

public:
    explicit TZVCustomMonthCalendar(QWidget* parent = nullptr);

    bool WeekNumbers() const { return verticalHeaderFormat() == QCalendarWidget::ISOWeekNumbers; }
    void SetWeekNumbers(bool value);

    // The days drawn bold; the previous ones go back to normal.
    const QList<QDate>& BoldDays() const { return m_boldDays; }
    void SetBoldDays(const QList<QDate>& days);

signals:
    void OnCancel();

private:
    QList<QDate> m_boldDays;
};

// A month calendar with a date.
class TZVMonthCalendar final : public TZVCustomMonthCalendar {
    Q_OBJECT

public:
    using TZVCustomMonthCalendar::TZVCustomMonthCalendar;

    QDate Date() const { return selectedDate(); }
    // Clamped to the calendar's range; the calendar shows the month of the date.
    void SetDate(const QDate& date);
};

} // namespace qor
