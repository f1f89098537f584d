/*
 * Turns the item values into chart points: it sorts them by date, keeps those that read as
 * numbers, and puts the zero floor in front where there is one.
 */
#include "MeasurementGraphPoints.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "MeasurementItemTexts.h"

#include <QLocale>

namespace qor {

std::optional<double> MeasurementNumber(const QString& text)
{
    bool ok = false;
    // The locale decides the decimal sign: 7,5 is a number where the comma is one.
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    return ok ? std::optional(value) : std::nullopt;
}

TMeasurementGraphPoints MeasurementGraphPointsOf(DataSet& values, const QDate& today)
{
    values.SetSort(QStringLiteral("ItemDate ASC"));
    QList<TDateChartPoint> numbers;
    for (values.First(); !values.Eof(); values.Next())
        if (const std::optional<double> value = MeasurementNumber(values.FieldByName(QStringLiteral("TermValue")).AsString()))
            numbers.append({values.FieldByName(QStringLiteral("ItemDate")).AsDateTime(), *value});
    TMeasurementGraphPoints graph;
    // Without numbers there is no first or last point to read, so the result stays empty with
    // drawn at 0.
    if (numbers.isEmpty())
        return graph;
    if (const std::optional<TDateChartPoint> floor = ZeroFloorPoint(numbers, today))
        graph.points.append(*floor);
    graph.points.append(numbers);
    // The sort makes these the earliest and latest dates.
    graph.first = numbers.first().x;
    graph.last = numbers.last().x;
    graph.drawn = int(numbers.size());
    graph.hasTimeOfDay = std::any_of(numbers.begin(), numbers.end(),
                                     [](const TDateChartPoint& point) { return MeasurementItemTexts::ShowsTime(point.x); });
    return graph;
}

} // namespace qor
