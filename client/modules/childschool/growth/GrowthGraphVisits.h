#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace qor {

class DataSet;
class IGrowthChart;
class TGrowthNamedValues;
class TZVPatient;

// A visit handed to the chart, kept to find the rows of a clicked point.
struct TGrowthChartPoint {
    QDate date;
    double height = 0;
    double weight = 0;
    int dataRowID = -1;
};

// Hands the chart the patient's values, the parents' data (its current record; nothing of it
// when parents is null or empty), the birth values of the rows measured on the birth date, the
// menarche and every growth row as a visit in DataDate order, with the value set of the chart's
// kind: a chart with templates takes no puberty, gestational age or testis values and gets each
// visit's comment. The rows are left sorted by DataDate. Returns the visits' points in that order.
QList<TGrowthChartPoint> LoadGrowthChart(IGrowthChart& chart, const TZVPatient& patient, DataSet* parents, DataSet& rows);

// The hint of a visit's point showing that value ("Height", "Weight", "HeadCirc" or "BMI"): its
// date, then the value with its caption and unit when it is above 0.
QString GrowthPointHint(const TGrowthNamedValues& visit, const QString& field);

// The DataRowIDs of the points on the visit's date with the visit's weight.
QList<int> RowsOfPoint(const QList<TGrowthChartPoint>& points, const TGrowthNamedValues& visit);

// The chart index a stored default stands for: 99 ("no default") and no value give 0.
int DefaultChartIndex(const QVariant& stored);

} // namespace qor
