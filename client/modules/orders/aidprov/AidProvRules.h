#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

namespace qor {

class DataSet;

// What the aid and provision module decides without a window.

// Whether a set dated dataDate is a year old or older on today: the span between the two dates
// (without time) is at least 365.25 days.
bool IsOlderThanAYear(const QDateTime& dataDate, const QDate& today);

// One caption and value of a set's rich preview; an empty caption and value is the separator.
struct TAidPreviewRow {
    QString caption;
    QString value;
    friend bool operator==(const TAidPreviewRow&, const TAidPreviewRow&) = default;
};
// For each article row: "Name:", "Characteristic:", "Quantity:" (the size alone below 2 packages,
// else the quantity, " x " and the size), "Consumption / 24 h:" (only with a DD), "Dispenses:",
// "Article No:", "Comment:" (only with a comment), then the separator.
QList<TAidPreviewRow> AidPreviewRows(DataSet& items);

// One line of a set in the casebook journal.
struct TAidJournalLine {
    QString caption;
    int level = 0;
    QString text;
    friend bool operator==(const TAidJournalLine&, const TAidJournalLine&) = default;
};
// The first article "Name, Size" at level 0 captioned "Aid" (RegType "A") or "Provisions", later
// ones at level 1 without caption; below each its consumption (with a DD), dispenses and comment
// (with one) at level 1, and an empty line between articles.
QList<TAidJournalLine> AidJournalLines(const QString& regType, DataSet& items);

// The list printout "Prescriptions" of GetAidProvList's lines on today: the journal-row fields,
// Name, ArticleNo, Size, GroupCode, Quantity, Interval, IntervalPeriod, Comment, Sort (2 for lines
// a year old or older, else 1) and RegType, sorted "RegType ASC, Sort ASC, DataDate DESC"; only
// the younger lines when currentOnly. The journal-row fields need the process's frame data.
std::unique_ptr<DataSet> AidPrintList(DataSet& list, const QDate& today, bool currentOnly);

// Whether the address id is one of the lines of a central pharmacy list.
bool IsInPharmacyList(const QString& pharmacyList, int addressId);

} // namespace qor
