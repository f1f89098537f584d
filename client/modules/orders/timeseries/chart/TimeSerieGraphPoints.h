#pragma once

#include "DateChartAxes.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace qor {

// What the chart draws of a graph data document in a date window.
struct TTimeSerieGraphPoints {
    QString title;
    QList<TDateChartPoint> points;
    // Of the points inside the window only (not the floor point).
    QDateTime first;
    QDateTime last;
    int inWindow = 0;
    bool hasTimeOfDay = false;
};

// The points of the document's first series from the start of From to the end of To, in
// document order. When every point has one value above 1800, a point at 0 dated at the earlier
// of the first point and today comes first so the line does not float. XmlError for a text that
// is no graph data document or has no series.
TTimeSerieGraphPoints GraphPointsOf(const QString& documentText, const QDate& from, const QDate& to, const QDate& today);

} // namespace qor
