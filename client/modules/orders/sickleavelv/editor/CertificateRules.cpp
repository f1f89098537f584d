/*
 * Holds the certificate's date and period rules as free functions without any widgets, so the
 * editor passes in plain values and gets back ranges, texts or lists. The form A limit is the
 * thread through them: it closes the picker ranges, decides the bold days and is tested again when
 * a period is saved.
 */
#include "CertificateRules.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "SickLeaveLvEmployers.h"
#include "SickLeaveLvFacade.h"
#include "SickLeaveLvTexts.h"

#include <QCoreApplication>

namespace qor {

namespace {

// Free functions have no tr() of their own, so the translation context is named here; changing it
// loses the translations stored under it.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TfrmSickLeaveLvEdit", text);
}

// An invalid result stands for an open end. For form A with a first day of 1 March it gives 10
// March.
QDate FormAEnd(bool formA, const QDate& firstDay)
{
    return formA && firstDay.isValid() ? firstDay.addDays(kFormADays) : QDate();
}

} // namespace

TDateRange StartDateRange(bool formA, const QDate& firstDay)
{
    return {firstDay, FormAEnd(formA, firstDay)};
}

// The upper limit counts from the first day, not from the start: first day 1 March and start 5
// March allow 5 to 10 March on form A.
TDateRange EndDateRange(bool formA, const QDate& firstDay, const QDate& start)
{
    return {start, FormAEnd(formA, firstDay)};
}

QList<QDate> BoldDays(bool formA, const TDateRange& range)
{
    QList<QDate> days;
    if (!formA || !range.min.isValid() || !range.max.isValid())
        return days;
    for (QDate day = range.min; day <= range.max; day = day.addDays(1))
        days << day;
    return days;
}

std::optional<QString> PeriodProblem(const TCertificatePeriod& period)
{
    const bool hasEnd = period.end.isValid();
    // The end may equal the start, and an invalid first day is left out of the comparison.
    const bool periodOk = !hasEnd ||
                          (period.end >= period.start && (!period.firstDay.isValid() || period.end >= period.firstDay));
    if (!period.start.isValid() || !periodOk)
        return Tr("Warning: Wrong date period.");
    if (period.continuation && (period.continuedSequence.isEmpty() || period.continuedForm.isEmpty()))
        return Tr("Continuation requires SequenceID and Lapa.");
    if (!period.formA)
        return std::nullopt;
    if (period.cause > kCauseOther)
        return Tr("Wrong reason of disability for Lapa A - %1").arg(SickLeaveCauseName(period.cause));
    // Counted from the start date: a start of 1 March passes with an end of 10 March and warns
    // from 11 March.
    if (hasEnd && period.end > period.start.addDays(kFormADays))
        return Tr("Warning: Length of sickleave period exceeds %1 days").arg(kFormADays);
    return std::nullopt;
}

// "+3" gives 3, "3" gives nullopt, and "+x" gives 0 with `isNumber` false, so callers must look at
// the flag before using the number.
std::optional<int> RelativeDays(const QString& text, bool& isNumber)
{
    isNumber = false;
    const QString typed = text.trimmed();
    if (!typed.startsWith(QLatin1Char('+')) && !typed.startsWith(QLatin1Char('-')))
        return std::nullopt;
    const int days = typed.toInt(&isNumber);
    return days;
}

// Works on the caller's data set itself: the cursor is moved and not put back.
QList<TCertificateEmployer> CurrentEmployers(DataSet& employers, const QDate& today)
{
    using namespace SickLeaveLvFacade::Fields;
    QList<TCertificateEmployer> current;
    employers.SetFilter([&today](const Record& record) { return IsCurrentEmployer(record, today); });
    employers.SetFiltered(true);
    for (employers.First(); !employers.Eof(); employers.Next())
        current << TCertificateEmployer{employers.FieldByName(kName).AsString(), employers.FieldByName(kEmployerID).AsInteger(),
                                        employers.FieldByName(kMainEmployer).AsBoolean()};
    employers.SetFiltered(false);
    return current;
}

} // namespace qor
