#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <span>

namespace qor {

class DataSet;

// The growth module's calculations: ages at a measurement, the body-mass index, weight
// differences between visits, the filled fields of a growth row, the chart lists and the IsoBMI
// categories. Years and months between two dates are their distance in days (time of day
// included) divided by 365.25 and 30.4375, truncated; a birth date that is the empty date gives
// empty age texts.

// The whole years at atDate of a child born at birthDate ("7"); empty without a birth date.
QString AgeYearsText(const QDateTime& birthDate, const QDateTime& atDate);
// The locale's decimal separator and "5" when 4 to 9 months are left over the whole years, else
// empty; empty without a birth date.
QString HalfYearText(const QDateTime& birthDate, const QDateTime& atDate);
// The half-year age: AgeYearsText followed by HalfYearText ("7" or "7,5").
QString HalfYearAgeText(const QDateTime& birthDate, const QDateTime& atDate);
// The whole years an age text begins with (" 5 years and 2 months" gives 5, "12 years" 12);
// qor::Exception for a text that does not begin with a number.
int AgeTextYears(const QString& ageText);

// The fields of the current growth record that carry a value (0 to 10): Height, Weight, HeadCirc,
// PH and BG other than 0, Back, MenarcheDate, TestisLeft, TestisRight, Comment.
int CountFilledGrowthFields(const DataSet& rows);

// The chart kinds, the school charts and the children's charts; a chart's position in its list
// is the index kept as the default chart and passed to the chart.
QStringList GetGraphKinds();
QStringList GetSchoolCharts();
QStringList GetChildCharts();

// weight / (height / 100)², rounded to two decimals; qor::Exception for a height that is not above 0.
double CalcBMI(double heightCm, double weightKg);
// The shortest text of the value with the locale's decimal separator, a plain minus and no
// group separator.
QString ShortestFloatText(double value);

// One entry per record of rows by its position: the weight difference to the previous visit with
// a weight, in chronological order (from the last record back when descending, the rows being
// newest first). The first visited record and records without a weight get an empty entry; the
// first record's weight (0 when empty) is the first base. The cursor ends past one end.
QStringList GetWeightDifferences(bool descending, DataSet& rows);
// The integer part with the fraction rounded to thousandths (ties to even), in the shortest form.
QString FormatWeightDifference(double difference);

// A row of the international child BMI cut-offs for overweight and obesity (IOTF 2000).
struct TIsoBmiCutOff {
    double age;
    double overweightBoys;
    double overweightGirls;
    double obeseBoys;
    double obeseGirls;
};
// The 33 rows from 2 to 18 years in half years, ascending.
std::span<const TIsoBmiCutOff> IsoBmiCutOffs();
// "Overweight" or "Obesitas" for a BMI at the cut-offs of the half-year age (read with the
// locale's decimal separator) and sex "M" or "F"; empty for an empty age, an age that is not a
// row of the table, another sex or a BMI below the overweight cut-off. qor::Exception for an age
// text that is no number.
QString ClassifyIsoBmi(const QString& ageText, const QString& sex, double bmi);

} // namespace qor
