/*
 * Free functions that work out the dates, day counts, cost and dosage texts of a drug line from
 * their arguments alone. They share no state and can be called in any order; the two calls that
 * build on another are DosageWithForm, which asks DosageIsPlural, and PeriodDays, which undoes
 * EndDateFor for a period in days.
 */
#include "PrescLineRules.h"

#include <cmath>

namespace qor {

QStringList PeriodUnitTexts(int count)
{
    if (count <= 0)
        return {};
    if (count == 1)
        return {QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month")};
    return {QStringLiteral("Days"), QStringLiteral("Weeks"), QStringLiteral("Months")};
}

QDate EndDateFor(int count, int unit, const QDate& start)
{
    switch (TPeriodUnit(unit)) {
    case TPeriodUnit::Days:
        // The start is itself the first day, so 10 days from 1 March end on 10 March.
        return start.addDays(count - 1);
    case TPeriodUnit::Weeks:
        // No day is taken off here: 2 weeks from 1 March end on 15 March, which PeriodDays counts
        // as 15 days.
        return start.addDays(qint64(count) * 7);
    case TPeriodUnit::Months:
        // addMonths falls back to the last day of a shorter month: 31 January 2026 plus 1 gives 28
        // February.
        return start.addMonths(count);
    }
    return start;
}

int PeriodDays(const QDate& start, const QDate& end)
{
    return int(start.daysTo(end)) + 1;
}

int DddDays(int packageNum, int packageSize, double ddd)
{
    if (ddd <= 0)
        return 0;
    return int(std::trunc(double(packageNum) * packageSize / ddd));
}

double LineCost(double cost, int packageNum)
{
    return cost * (packageNum == 0 ? 1 : packageNum);
}

bool DosageIsPlural(const QString& dosage)
{
    const qsizetype blank = dosage.indexOf(u' ');
    // Without a blank there is no number word, so "10" alone counts as singular.
    const QString word = blank < 0 ? QString() : dosage.left(blank + 1).trimmed();
    if (word.isEmpty() || word[0] < u'1' || word[0] > u'9')
        return false;
    return word[0] != u'1' || word.size() > 1;
}

QString DosageWithForm(const QString& dosage, const QString& oldSingular, const QString& oldPlural, const QString& newSingular,
                       const QString& newPlural)
{
    QString result = dosage;
    const bool plural = DosageIsPlural(dosage);
    const QString& from = plural ? oldPlural : oldSingular;
    // QString::replace with an empty search text would insert the new word between all the
    // characters.
    if (from.isEmpty())
        return result;
    return result.replace(from, plural ? newPlural : newSingular, Qt::CaseInsensitive);
}

QString DosageWhenNecessary(const QString& dosage, bool whenNecessary, const QString& words, TWordsRemoved removed)
{
    if (whenNecessary)
        return dosage + words;
    QString result = dosage;
    if (removed == TWordsRemoved::Every)
        return result.remove(words, Qt::CaseInsensitive);
    const qsizetype first = words.isEmpty() ? -1 : result.indexOf(words, 0, Qt::CaseInsensitive);
    return first < 0 ? result : result.remove(first, words.size());
}

QString StoredAtc(const QString& text)
{
    QString result = text;
    return result.remove(u' ');
}

int TreatmentPeriodDays(int period, TPeriodUnit unit)
{
    switch (unit) {
    case TPeriodUnit::Weeks:
        return period * 7;
    case TPeriodUnit::Months:
        return period * 30;
    case TPeriodUnit::Days:
        break;
    }
    return period;
}

} // namespace qor
