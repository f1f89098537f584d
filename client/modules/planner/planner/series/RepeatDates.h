#pragma once

#include <QDate>
#include <QList>
#include <optional>

namespace qor {

// The kinds of a repeat series, in the order the dialog offers them.
enum class TRepeatKind { Daily = 0, Weekly = 1, MonthlyByDay = 2, Yearly = 3, Custom = 4 };

// A repeat rule: every step-th day, week, month or year from the start; for Weekly the checked
// weekdays (0 Monday to 6 Sunday), for MonthlyByDay the checked ordinal weekdays (k: ordinal
// k / 7 from "1st" to "Last", weekday k % 7); ending after count dates or after the end date.
struct TRepeatRule {
    TRepeatKind kind = TRepeatKind::Daily;
    int step = 1;
    QList<int> checked;
    QDate start;
    bool byCount = true;
    int count = 1;
    QDate end;
};

// The dates of the rule in the order they are made (a date may come twice, from two checked
// ordinal weekdays that fall on the same day); none for Custom and for a rule without a step or,
// where it needs them, without checked days.
QList<QDate> GenerateRepeatDates(const TRepeatRule& rule);
// The k-th ordinal weekday (as in TRepeatRule) of the month that monthStart lies in; none when
// the month has no such day.
std::optional<QDate> NthWeekdayOfMonth(int k, const QDate& monthStart);

} // namespace qor
