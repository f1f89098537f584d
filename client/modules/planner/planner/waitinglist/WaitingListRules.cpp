/*
 * Holds the waiting list's rules for day counts, the current or future split, filtering and bus
 * strings. The current day or time is passed in, so results depend on the arguments alone.
 */
#include "WaitingListRules.h"

namespace qor::WaitingList {

namespace {

QString DaysText(const QDate& date, const QDate& today, bool negative)
{
    const QString days = QString::number(std::abs(today.daysTo(date)));
    return negative ? u'-' + days : days;
}

} // namespace

// Waiting since 1 March gives "10" on 11 March; a start on 14 March gives "-3" that day.
QString WaitedText(const QDateTime& waitedSince, const QDate& today)
{
    if (!waitedSince.isValid())
        return QString();
    return DaysText(waitedSince.date(), today, waitedSince.date() > today);
}

// With book-before 10 March, 12 March gives "-2" and overdue, while 10 March itself gives "0" and
// is not overdue.
LeftDays LeftText(const QDateTime& bookBefore, const QDate& today)
{
    if (!bookBefore.isValid())
        return {};
    const bool overdue = today > bookBefore.date();
    return {DaysText(bookBefore.date(), today, overdue), overdue};
}

// A missing date counts as current, and the exact moment of bookFrom already does.
bool IsCurrent(const QDateTime& bookFrom, const QDateTime& now)
{
    return !bookFrom.isValid() || now >= bookFrom;
}

// Index 0 or one out of range means no priority filter; with all categories as well, there is no
// filter at all. Index 1 with category 5 keeps only "H" records of category 5.
std::optional<RecordFilter> EntryFilter(int priorityIndex, int categoryId)
{
    static const QString kPriorities[] = {QString(), QStringLiteral("H"), QStringLiteral("N"), QStringLiteral("L")};
    const QString priority = priorityIndex > 0 && priorityIndex < 4 ? kPriorities[priorityIndex] : QString();
    const bool byCategory = categoryId != kAllCategories;
    if (priority.isEmpty() && !byCategory)
        return std::nullopt;
    return [priority, byCategory, categoryId](const Record& record) {
        if (!priority.isEmpty() && record[QStringLiteral("Priority")].AsString() != priority)
            return false;
        if (!byCategory)
            return true;
        const int category = record[QStringLiteral("CategoryID")].AsInteger(); // null reads 0: none
        return categoryId == kNoCategory ? category <= 0 : category == categoryId;
    };
}

bool IsAboutList(const QString& text, int listId)
{
    return text.contains(QStringLiteral("WLstID") + QString::number(listId)) &&
           (text.contains(QStringLiteral("New")) || text.contains(QStringLiteral("Update"))) &&
           text.contains(QStringLiteral("Waiting"));
}

// The braces stay part of the id: "Update;{A1}" gives "{A1}". A missing brace, or a closing one
// first, gives an empty string.
QString EntryIdOf(const QString& text)
{
    const qsizetype open = text.indexOf(u'{');
    const qsizetype close = text.indexOf(u'}');
    if (open < 0 || close < open)
        return QString();
    return text.mid(open, close - open + 1);
}

} // namespace qor::WaitingList
