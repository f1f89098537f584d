#pragma once

#include "DateChartAxes.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <optional>

namespace qor {

class DataSet;

// What the measurement graph draws of the item values (TermValue, ItemDate) the server gave.
struct TMeasurementGraphPoints {
    // From the earliest ItemDate, the zero floor first when there is one.
    QList<TDateChartPoint> points;
    // Of the numeric values only, not the floor.
    QDateTime first;
    QDateTime last;
    bool hasTimeOfDay = false;
    int drawn = 0;
};

// The values that are numbers in the client's number format, ordered by ItemDate; text, choice
// and date values are skipped.
TMeasurementGraphPoints MeasurementGraphPointsOf(DataSet& values, const QDate& today);

// A value as the user's number format reads it.
std::optional<double> MeasurementNumber(const QString& text);

} // namespace qor
