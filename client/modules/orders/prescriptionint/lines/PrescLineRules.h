#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace qor {

// The arithmetic and text rules of a drug line, without widgets.

// The units of a treatment period; the item data of the period unit list.
enum class TPeriodUnit { Days = 1, Weeks = 2, Months = 3 };

// The unit words for a period of that count: "Days", "Weeks", "Months" from 2 on, "Day", "Week",
// "Month" for 1, none for 0 or less.
QStringList PeriodUnitTexts(int count);

// The last day of a period from start: count days end count - 1 days later, weeks and months
// (calendar months) end count of them later; another unit gives the start.
QDate EndDateFor(int count, int unit, const QDate& start);

// A stored period: the whole days from start to end, both counted.
int PeriodDays(const QDate& start, const QDate& end);

// The days a package count lasts by its defined daily dose: truncated count x size / ddd; 0
// without a dose.
int DddDays(int packageNum, int packageSize, double ddd);

// The cost of the line: one package's cost times the count, a count of 0 counted as 1.
double LineCost(double cost, int packageNum);

// Whether the dosage's number word (up to its first blank) makes the form word plural: a word
// starting with 1 to 9, except "1" alone; an empty word is singular.
bool DosageIsPlural(const QString& dosage);

// The dosage with the form words of a changed form: the old plural replaced by the new one for
// a plural dosage, else the old singular by the new singular, ignoring letter case.
QString DosageWithForm(const QString& dosage, const QString& oldSingular, const QString& oldPlural, const QString& newSingular,
                       const QString& newPlural);

// Which occurrences of the "when necessary" words unchecking removes.
enum class TWordsRemoved { Every, First };

// The dosage with the "when necessary" words appended directly, or with every (or the first)
// occurrence of them removed (letter case aside).
QString DosageWhenNecessary(const QString& dosage, bool whenNecessary, const QString& words,
                            TWordsRemoved removed = TWordsRemoved::Every);

// The ATC text as stored: every blank removed.
QString StoredAtc(const QString& text);

// The days of a template's treatment period: the period times 1, 7 or 30 for the unit.
int TreatmentPeriodDays(int period, TPeriodUnit unit);

} // namespace qor
