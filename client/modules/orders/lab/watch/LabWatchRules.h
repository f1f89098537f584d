#pragma once

#include "DataSetRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace qor::LabWatch {

// The groups of the order list, in their order.
enum class TOrderGroup { NotAnswered = 0, PartlyAnswered = 1, Future = 2 };

// The whole days between today and the requested sample time when there is one, else since the
// order's date: the sort key of the order list.
int OrderDayCount(const QDateTime& dataDate, const QDateTime& requestedSampleTime, const QDate& today);

// "Future orders" for a requested sample time after today; else by whether a result answered.
TOrderGroup OrderGroupOf(const QDateTime& requestedSampleTime, bool hasResultStatus, const QDate& today);

// The date and days cells of an order row.
struct TOrderDays {
    QDate date;
    QString days;
    bool highlighted = false;
};
// Future orders: the requested date and "+" the days until it, never highlighted. Others: the
// requested date, else the order's date, with the whole days elapsed since that moment,
// highlighted above the threshold.
TOrderDays OrderDaysOf(const QDateTime& dataDate, const QDateTime& requestedSampleTime, const QDateTime& now, int threshold);

// A filter choice: the field that must hold the id.
struct TFilterCondition {
    QString field;
    QVariant id;
};
// The rows whose fields hold every id, and whose PathologicalResult is set when asked; a null
// filter when nothing is asked.
RecordFilter FilterOf(const QList<TFilterCondition>& conditions, bool onlyPathological);

} // namespace qor::LabWatch
