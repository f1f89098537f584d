/*
 * Calculates the figures shown for a growth measurement: age texts, body-mass index, weight
 * differences and the IsoBMI category. Ages start from a distance in days, become whole years and
 * months, and then a half-year text that ClassifyIsoBmi looks up in the cut-off table. Numbers are
 * written and read back with the default locale's decimal separator, so both directions must use
 * the same locale. Apart from the cursor that GetWeightDifferences moves, the functions keep no
 * state between calls.
 */
#include "Growth_Logic.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "Error.h"
#include "GrowthFacade.h"

#include <QCoreApplication>
#include <QLocale>

#include <cfenv>
#include <cmath>

namespace qor {

namespace {

using namespace GrowthFacade::Fields;

constexpr int kFirstHalfYearMonth = 4;
constexpr int kLastHalfYearMonth = 9;

// Columns follow TIsoBmiCutOff: age, overweight boys, overweight girls, obese boys, obese girls.
// Ages must stay whole or half numbers, because the lookup compares them for equality.
constexpr TIsoBmiCutOff kIsoBmiCutOffs[] = {
    {2.0, 18.41, 18.02, 20.09, 19.81},  {2.5, 18.13, 17.76, 19.80, 19.55},  {3.0, 17.89, 17.56, 19.57, 19.36},
    {3.5, 17.69, 17.40, 19.39, 19.23},  {4.0, 17.55, 17.28, 19.29, 19.15},  {4.5, 17.47, 17.19, 19.26, 19.12},
    {5.0, 17.42, 17.15, 19.30, 19.17},  {5.5, 17.45, 17.20, 19.47, 19.34},  {6.0, 17.55, 17.34, 19.78, 19.65},
    {6.5, 17.71, 17.53, 20.23, 20.08},  {7.0, 17.92, 17.75, 20.63, 20.51},  {7.5, 18.16, 18.03, 21.09, 21.01},
    {8.0, 18.44, 18.35, 21.60, 21.57},  {8.5, 18.76, 18.69, 22.17, 22.18},  {9.0, 19.10, 19.07, 22.77, 22.81},
    {9.5, 19.46, 19.45, 23.39, 23.46},  {10.0, 19.84, 19.86, 24.00, 24.11}, {10.5, 20.20, 20.29, 24.57, 24.77},
    {11.0, 20.55, 20.74, 25.10, 25.42}, {11.5, 20.89, 21.20, 25.58, 26.05}, {12.0, 21.22, 21.68, 26.02, 26.67},
    {12.5, 21.56, 22.14, 26.43, 27.24}, {13.0, 21.91, 22.58, 26.84, 27.76}, {13.5, 22.27, 22.98, 27.25, 28.20},
    {14.0, 22.62, 23.34, 27.63, 28.57}, {14.5, 22.96, 23.66, 27.98, 28.87}, {15.0, 23.29, 23.94, 28.30, 29.11},
    {15.5, 23.60, 24.17, 28.60, 29.29}, {16.0, 23.90, 24.37, 28.88, 29.43}, {16.5, 24.19, 24.54, 29.14, 29.56},
    {17.0, 24.46, 24.70, 29.41, 29.69}, {17.5, 24.73, 24.85, 29.70, 29.84}, {18.0, 25.00, 25.00, 30.00, 30.00},
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("Growth_Logic", text);
}

double DaysBetween(const QDateTime& from, const QDateTime& to)
{
    // The absolute value makes the order of the two dates irrelevant; a date before birth counts
    // like one equally long after it.
    return std::abs(DateTimeToOleDate(to) - DateTimeToOleDate(from));
}

int WholeYears(const QDateTime& birthDate, const QDateTime& atDate)
{
    return WholeMeanYears(DaysBetween(birthDate, atDate));
}

int WholeMonths(const QDateTime& birthDate, const QDateTime& atDate)
{
    return WholeMeanMonths(DaysBetween(birthDate, atDate));
}

QString LeftTrimmed(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

bool HasText(const DataSet& rows, const QString& field)
{
    return !rows.FieldByName(field).AsString().isEmpty();
}

bool HasStage(const DataSet& rows, const QString& field)
{
    const Field& stage = rows.FieldByName(field);
    // Stage 0 counts as not filled, the same as null.
    return !stage.IsNull() && stage.AsInteger() != 0;
}

double WeightOf(const DataSet& rows)
{
    const Field& weight = rows.FieldByName(kWeight);
    return weight.IsNull() ? 0.0 : weight.Value().toDouble();
}

double ReadAge(const QString& ageText)
{
    bool ok = false;
    const double age = QLocale().toDouble(ageText, &ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid floating point value").arg(ageText));
    return age;
}

} // namespace

QString AgeYearsText(const QDateTime& birthDate, const QDateTime& atDate)
{
    if (IsEmptyDate(birthDate))
        return {};
    return QString::number(WholeYears(birthDate, atDate));
}

QString HalfYearText(const QDateTime& birthDate, const QDateTime& atDate)
{
    if (IsEmptyDate(birthDate))
        return {};
    // Both counts come from the same distance in days, and twelve mean months make exactly one
    // mean year, so the rest lies between 0 and 11. For example, 90 months and 7 years leave 90 -
    // 84 = 6, which gives the half.
    const int rest = WholeMonths(birthDate, atDate) - 12 * WholeYears(birthDate, atDate);
    if (rest >= kFirstHalfYearMonth && rest <= kLastHalfYearMonth)
        return QLocale().decimalPoint() + QLatin1Char('5');
    return {};
}

QString HalfYearAgeText(const QDateTime& birthDate, const QDateTime& atDate)
{
    return AgeYearsText(birthDate, atDate) + HalfYearText(birthDate, atDate);
}

int AgeTextYears(const QString& ageText)
{
    // Leading blanks go first so that the two characters taken start at the number: " 5 years"
    // gives "5 " and then 5, "12 years" gives 12.
    const QString years = LeftTrimmed(ageText).left(2).trimmed();
    bool ok = false;
    const int value = years.toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(years));
    return value;
}

int CountFilledGrowthFields(const DataSet& rows)
{
    int count = 0;
    // These seven count as soon as their text is not empty, so a recorded 0 counts here, unlike
    // the stages below.
    for (const QString& field : {kHeight, kWeight, kHeadCirc, kBack, kTestisLeft, kTestisRight, kComment})
        count += HasText(rows, field) ? 1 : 0;
    for (const QString& field : {kPH, kBG})
        count += HasStage(rows, field) ? 1 : 0;
    count += IsEmptyDate(rows.FieldByName(kMenarcheDate).AsDateTime()) ? 0 : 1;
    return count;
}

QStringList GetGraphKinds()
{
    // The texts are also the translation keys; a changed text loses its translation until the
    // catalogue follows.
    return {Tr("Shool healthcare"), Tr("Children")};
}

QStringList GetSchoolCharts()
{
    // Positions are kept as the default chart, so a chart inserted in the middle would shift
    // stored choices.
    return {Tr("Length and weight 5-18 years"),
            Tr("Table and BMI 2-18 years"),
            Tr("Nomogram"),
            Tr("Length and weight 5-18 years (Extended)"),
            Tr("Length and weight 5-18 years (Turner syndrom)"),
            Tr("Length and weight 5-18 years (Downs syndrom)"),
            Tr("Table and BMI 2-18 years (Turner syndrom)")};
}

QStringList GetChildCharts()
{
    return {Tr("0-2 years"),
            Tr("2-7 years"),
            Tr("0-2 years, 2-7 years"),
            Tr("0-2 years (Extended)"),
            Tr("2-7 years (Extended)"),
            Tr("0-2 years, 2-7 years (Extended)"),
            Tr("0-2 years (Turner syndrom)"),
            Tr("0-2 years (Downs syndrom)"),
            Tr("2-7 years (Turner syndrom)"),
            Tr("2-7 years (Downs syndrom)"),
            Tr("0-2 years, 2-7 years (Turner syndrom)"),
            Tr("0-2 years, 2-7 years (Downs syndrom)")};
}

double CalcBMI(double heightCm, double weightKg)
{
    // Written as a negation so that a NaN height is rejected along with 0 and negative ones.
    if (!(heightCm > 0))
        throw Exception(QStringLiteral("A body-mass index needs a height above 0"));
    const double metres = heightCm / 100;
    return QString::number(weightKg / (metres * metres), 'f', 2).toDouble();
}

QString ShortestFloatText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

QStringList GetWeightDifferences(bool descending, DataSet& rows)
{
    QStringList differences(rows.RecordCount());
    if (differences.isEmpty())
        return differences;
    // Both directions start at the oldest visit, which supplies the first base and keeps its empty
    // entry.
    descending ? rows.Last() : rows.First();
    double base = WeightOf(rows);
    const auto step = [&] { descending ? rows.Prior() : rows.Next(); };
    const auto pastEnd = [&] { return descending ? rows.Bof() : rows.Eof(); };
    for (step(); !pastEnd(); step()) {
        const double weight = WeightOf(rows);
        // A visit without a weight leaves the base alone, so the next difference spans it. Newest
        // first, the weights 20, none, 18 give "2", "", "".
        if (weight == 0)
            continue;
        // RecNo counts from 1, so the entry lands at the record's own position even when walking
        // backwards.
        differences[rows.RecNo() - 1] = FormatWeightDifference(weight - base);
        base = weight;
    }
    return differences;
}

QString FormatWeightDifference(double difference)
{
    const double whole = std::trunc(difference);
    const int mode = std::fegetround();
    // nearbyint obeys the thread's current rounding mode, so the mode is set for this one call and
    // then put back.
    std::fesetround(FE_TONEAREST);
    // Rounding removes the noise of binary subtraction: 2.1999999 has the fraction 0.1999999,
    // which becomes 200 / 1000, and the result is 2.2.
    const double thousandths = std::nearbyint((difference - whole) * 1000) / 1000;
    std::fesetround(mode);
    return ShortestFloatText(whole + thousandths);
}

std::span<const TIsoBmiCutOff> IsoBmiCutOffs()
{
    return kIsoBmiCutOffs;
}

QString ClassifyIsoBmi(const QString& ageText, const QString& sex, double bmi)
{
    if (ageText.isEmpty())
        return {};
    const double age = ReadAge(ageText);
    for (const TIsoBmiCutOff& row : kIsoBmiCutOffs) {
        // Exact comparison works because whole and half numbers have exact binary forms; an age
        // such as 7.3 matches no row.
        if (row.age != age)
            continue;
        if (sex != QLatin1String("M") && sex != QLatin1String("F"))
            return {};
        const bool boy = sex == QLatin1String("M");
        // The higher cut-off is tested first, otherwise obesity would be reported as overweight. A
        // boy of 7.5 with BMI 19.2 is below 21.09 but above 18.16, so he gets "Overweight".
        if (bmi >= (boy ? row.obeseBoys : row.obeseGirls))
            return Tr("Obesitas");
        if (bmi >= (boy ? row.overweightBoys : row.overweightGirls))
            return Tr("Overweight");
        return {};
    }
    return {};
}

} // namespace qor
