/*
 * Works out day counts, groups and the recordset filter from plain arguments, with no state and no
 * clock of its own: the caller passes in the current day or time.
 */
#include "LabWatchRules.h"

#include "LabFacade.h"

namespace qor::LabWatch {

int OrderDayCount(const QDateTime& dataDate, const QDateTime& requestedSampleTime, const QDate& today)
{
    // Counts calendar days in either direction: a sample time 3 days ahead and one 3 days ago both
    // give 3.
    if (requestedSampleTime.isValid())
        return int(std::abs(today.daysTo(requestedSampleTime.date())));
    return int(dataDate.date().daysTo(today));
}

TOrderGroup OrderGroupOf(const QDateTime& requestedSampleTime, bool hasResultStatus, const QDate& today)
{
    if (requestedSampleTime.isValid() && requestedSampleTime.date() > today)
        return TOrderGroup::Future;
    return hasResultStatus ? TOrderGroup::PartlyAnswered : TOrderGroup::NotAnswered;
}

TOrderDays OrderDaysOf(const QDateTime& dataDate, const QDateTime& requestedSampleTime, const QDateTime& now, int threshold)
{
    const QDate today = now.date();
    // Whether an order is in the future does not depend on the result flag, so false will do here.
    if (OrderGroupOf(requestedSampleTime, false, today) == TOrderGroup::Future)
        return {requestedSampleTime.date(), u'+' + QString::number(today.daysTo(requestedSampleTime.date())), false};
    const QDateTime since = requestedSampleTime.isValid() ? requestedSampleTime : dataDate;
    // Whole 24-hour spans, not calendar days: from the 1st at 18:00 to the 3rd at 09:00 is 39
    // hours, which gives 1 and is not highlighted at a threshold of 1.
    const qint64 elapsed = since.secsTo(now) / (24 * 60 * 60);
    return {since.date(), QString::number(elapsed), elapsed > threshold};
}

RecordFilter FilterOf(const QList<TFilterCondition>& conditions, bool onlyPathological)
{
    if (conditions.isEmpty() && !onlyPathological)
        return {};
    return [conditions, onlyPathological](const Record& row) {
        // Ids are compared as text, so the two variants need not have the same type.
        for (const TFilterCondition& condition : conditions)
            if (row[condition.field].Value().toString() != condition.id.toString())
                return false;
        return !onlyPathological || row[LabFacade::Fields::kPathologicalResult].AsBoolean();
    };
}

} // namespace qor::LabWatch
