#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

namespace qor {

// One shipped WHO z-score table: X (age in months, or length/height in cm), the LMS parameters
// and the published curves from -3 SD to +3 SD, rows in ascending X.
struct TGrowthReferenceTable {
    static constexpr int kCurveCount = 7;
    static constexpr int kMedianCurve = 3;

    QList<double> x;
    QList<double> l;
    QList<double> m;
    QList<double> s;
    std::array<QList<double>, kCurveCount> curves;
};

// The caption of a curve: "-3 SD" ... "Median" ... "+3 SD".
QString ReferenceCurveCaption(int curve);

// Reads a table in the shipped CSV form (header X,L,M,S,SD3neg..SD3); throws std::runtime_error
// naming the line when a line is not a row of numbers in ascending X.
TGrowthReferenceTable ParseReferenceTable(const QByteArray& csv);

// The shipped table of that name ("lhfa_boys_0_2"), read once per process; throws
// std::runtime_error when no such table is shipped.
const TGrowthReferenceTable& ShippedReferenceTable(const QString& name);

} // namespace qor
