/*
 * Expands a repeat rule into dates: each kind steps a cursor from the start, or from the beginning
 * of its week or month, and a collector keeps the dates and tells when the series has ended. By
 * count, the end depends on what was collected so far, so dates must be added in the order they
 * are tested.
 */
#include "RepeatDates.h"

namespace qor {

namespace {

constexpr int kLastOrdinal = 4;

// Holds the rule by reference, so the rule must outlive the collector.
class DateCollector {
public:
    explicit DateCollector(const TRepeatRule& rule) : m_rule(rule) {}

    // By count the date plays no part; otherwise the end date itself still belongs to the series.
    bool IsPastEnd(const QDate& date) const { return m_rule.byCount ? m_dates.size() >= m_rule.count : date > m_rule.end; }
    void AddIfFromStart(const QDate& date)
    {
        if (date >= m_rule.start)
            m_dates.append(date);
    }
    void Add(const QDate& date) { m_dates.append(date); }
    const QList<QDate>& Dates() const { return m_dates; }

private:
    const TRepeatRule& m_rule;
    QList<QDate> m_dates;
};

} // namespace

std::optional<QDate> NthWeekdayOfMonth(int k, const QDate& monthStart)
{
    // For k = 22 the weekday is 22 % 7 + 1 = 2, Tuesday, and the ordinal 22 / 7 = 3, the fourth.
    const int weekday = k % 7 + 1;
    const int ordinal = k / 7;
    const QDate first(monthStart.year(), monthStart.month(), 1);
    if (ordinal == kLastOrdinal) {
        for (QDate day = first.addMonths(1).addDays(-1); day.month() == first.month(); day = day.addDays(-1))
            if (day.dayOfWeek() == weekday)
                return day;
        return std::nullopt;
    }
    int seen = 0;
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1))
        if (day.dayOfWeek() == weekday && ++seen == ordinal + 1)
            return day;
    return std::nullopt;
}

QList<QDate> GenerateRepeatDates(const TRepeatRule& rule)
{
    DateCollector dates(rule);
    const int s = rule.step;
    if (s < 1 || !rule.start.isValid())
        return {};
    switch (rule.kind) {
    case TRepeatKind::Daily:
        for (QDate d = rule.start; !dates.IsPastEnd(d); d = d.addDays(s))
            dates.AddIfFromStart(d);
        break;
    case TRepeatKind::Weekly:
        if (rule.checked.isEmpty())
            break;
        // Begins on the Monday of the start's week, so that adding k lands on the checked weekday.
        // From Wednesday 4 March 2026 with 0 and 3 checked, Monday the 2nd is dropped without
        // using up the count, and Thursday the 5th is the first date.
        for (QDate d = rule.start.addDays(1 - rule.start.dayOfWeek()); !dates.IsPastEnd(d); d = d.addDays(7 * s))
            for (int k : rule.checked)
                if (const QDate e = d.addDays(k); !dates.IsPastEnd(e))
                    dates.AddIfFromStart(e);
        break;
    case TRepeatKind::MonthlyByDay:
        if (rule.checked.isEmpty())
            break;
        for (QDate d(rule.start.year(), rule.start.month(), 1); !dates.IsPastEnd(d); d = d.addMonths(s))
            for (int k : rule.checked)
                if (const std::optional<QDate> e = NthWeekdayOfMonth(k, d); e && !dates.IsPastEnd(*e))
                    dates.AddIfFromStart(*e);
        break;
    case TRepeatKind::Yearly:
        for (QDate d = rule.start; !dates.IsPastEnd(d); d = d.addYears(s))
            dates.Add(d);
        break;
    case TRepeatKind::Custom:
        break;
    }
    return dates.Dates();
}

} // namespace qor
