#pragma once

#include "DataSetRecord.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// The waiting list's rules that need no widgets: the day counts of its columns, which group an
// entry goes under, the filter of the category and priority choices and the bus strings it hears.
namespace qor::WaitingList {

// The "All" and "<empty>" items of the category choice.
inline constexpr int kAllCategories = -100;
inline constexpr int kNoCategory = 0;

// Whole days from today to the date, "-" before them when the date lies after today; empty for
// no date.
QString WaitedText(const QDateTime& waitedSince, const QDate& today);
// Whole days from today to the booking limit, "-" before them once today is after it.
struct LeftDays {
    QString text;
    bool overdue = false;
};
LeftDays LeftText(const QDateTime& bookBefore, const QDate& today);

// Ready to be called or booked: the current time is at or after BookFrom.
bool IsCurrent(const QDateTime& bookFrom, const QDateTime& now);

// The filter of the priority choice (0 all, 1 high, 2 normal, 3 low) and the category choice
// (kAllCategories, kNoCategory or a term id; a null or 0 CategoryID is none); none when both
// choose all.
std::optional<RecordFilter> EntryFilter(int priorityIndex, int categoryId);

// Whether a posted string is about the list: "WLstID" followed by its id, "New" or "Update",
// and "Waiting" (substring tests: a string about list 12 is about list 1 too).
bool IsAboutList(const QString& text, int listId);
// The text from the first "{" to the first "}" when "{" comes first; empty otherwise.
QString EntryIdOf(const QString& text);

} // namespace qor::WaitingList
