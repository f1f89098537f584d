/*
 * Turns a patient's growth rows into the values and visits a growth chart draws, and maps a chart
 * point back to its hint text and its rows. LoadGrowthChart does the filling: it asks the chart
 * once whether it has templates, and that answer selects the value set in each helper. Alongside
 * the visits it returns a list of points, which the caller keeps and later passes to RowsOfPoint
 * with the clicked visit. The loading helpers move the cursor of the rows they share, so each loop
 * starts again from the first row.
 */
#include "GrowthGraphVisits.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "Growth_Data.h"
#include "Growth_Logic.h"
#include "IGrowthChart.h"
#include "ZVPatient.h"

#include <QCoreApplication>
#include <QLocale>

namespace qor {
namespace {

constexpr int kFullTermWeeks = 37;

// Each name is both the field read from the parents' record and the value name given to the chart,
// so the two have to stay identical.
const char* const kParentValues[] = {"FatherHeight", "MotherHeight", "FatherWeight", "MotherWeight", "FatherHC", "MotherHC"};

// Reads null as 0, so a caller that must tell a missing measurement from a stored 0 has to test
// the field itself, as SetVisitValues does through HasText.
double Number(const DataSet& rows, const char* name)
{
    const Field& field = rows.FieldByName(QString::fromLatin1(name));
    return field.IsNull() ? 0 : field.AsFloat();
}

int Whole(const DataSet& rows, const char* name)
{
    return rows.FieldByName(QString::fromLatin1(name)).AsInteger();
}

bool HasText(const DataSet& rows, const char* name)
{
    return !rows.FieldByName(QString::fromLatin1(name)).AsString().isEmpty();
}

void SetPatientValues(TGrowthNamedValues& data, const TZVPatient& patient, bool withTemplates)
{
    data.SetValue(QStringLiteral("ID"), patient.GetDisplayCodeNumber());
    data.SetValue(QStringLiteral("FirstName"), patient.FirstName());
    data.SetValue(QStringLiteral("SurName"), patient.LastName());
    data.SetValue(QStringLiteral("Sex"), patient.Sex());
    data.SetValue(QStringLiteral("BirthDate"), patient.BirthDate().date());
    if (!withTemplates)
        data.SetValue(QStringLiteral("ShowAllPubInfo"), true);
    data.SetValue(QStringLiteral("IsMale"), patient.Sex() == QLatin1String("M"));
}

void SetParentValues(TGrowthNamedValues& data, DataSet* parents, bool withTemplates)
{
    const bool recorded = parents && !parents->IsEmpty();
    if (!withTemplates) {
        const int weeks = recorded ? Whole(*parents, "GAWeeks") : 0;
        const bool weeksRecorded = recorded && !parents->FieldByName(QStringLiteral("GAWeeks")).IsNull();
        // An unknown gestational age counts as preterm: with no record or a null field the
        // corrected curve is on, 36 weeks also turns it on, and 37 turns it off.
        data.SetValue(QStringLiteral("CorrectedAgeCurve"), !weeksRecorded || weeks < kFullTermWeeks);
        data.SetValue(QStringLiteral("GAWeeks"), weeks);
        data.SetValue(QStringLiteral("GADays"), recorded ? Whole(*parents, "GADays") : 0);
    }
    // All six values are set even without a record, as 0.
    for (const char* name : kParentValues)
        data.SetValue(QString::fromLatin1(name), recorded ? Number(*parents, name) : 0.0);
}

// Goes through all rows without stopping at a match, so if several rows carry the birth date, or
// several carry a menarche date, the last one in the rows' current order supplies the value. Birth
// values are not set at all when no row has the birth date.
void SetBirthAndMenarche(TGrowthNamedValues& data, const QDate& birthDate, DataSet& rows, bool withTemplates)
{
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (rows.FieldByName(QStringLiteral("DataDate")).AsDateTime().date() == birthDate) {
            data.SetValue(QStringLiteral("BL"), Number(rows, "Height"));
            data.SetValue(QStringLiteral("BW"), Number(rows, "Weight"));
            data.SetValue(QStringLiteral("BHCirc"), Number(rows, "HeadCirc"));
        }
        const Field& menarche = rows.FieldByName(QStringLiteral("MenarcheDate"));
        if (!withTemplates && !menarche.IsNull())
            data.SetValue(QStringLiteral("Menarche"), menarche.AsDateTime().date());
    }
}

void SetVisitValues(TGrowthNamedValues& visit, const DataSet& rows, bool withTemplates)
{
    visit.SetValue(QStringLiteral("DateVisit"), rows.FieldByName(QStringLiteral("DataDate")).AsDateTime().date());
    for (const char* name : {"Height", "Weight", "HeadCirc"}) {
        // A stored 0 has text and so reaches a chart without templates, while a chart with
        // templates gets no value for it. An empty field is left out for both.
        if (HasText(rows, name) && (!withTemplates || Number(rows, name) != 0))
            visit.SetValue(QString::fromLatin1(name), Number(rows, name));
    }
    if (withTemplates) {
        visit.SetValue(QStringLiteral("Comment"), rows.FieldByName(QStringLiteral("Comment")).AsString());
        return;
    }
    visit.SetValue(QStringLiteral("PH"), Whole(rows, "PH"));
    visit.SetValue(QStringLiteral("BG"), Whole(rows, "BG"));
    visit.SetValue(QStringLiteral("TestisL"), Whole(rows, "TestisLeft"));
    visit.SetValue(QStringLiteral("TestisR"), Whole(rows, "TestisRight"));
}

} // namespace

QList<TGrowthChartPoint> LoadGrowthChart(IGrowthChart& chart, const TZVPatient& patient, DataSet* parents, DataSet& rows)
{
    const bool withTemplates = !chart.Attributes().TemplateNames().isEmpty();
    // Has to come before the filling, as it would otherwise discard the values set below.
    chart.RemoveData();
    TGrowthNamedValues& data = chart.PatientData();
    SetPatientValues(data, patient, withTemplates);
    SetParentValues(data, parents, withTemplates);
    SetBirthAndMenarche(data, patient.BirthDate().date(), rows, withTemplates);
    // Sorted before the loop so that visits and returned points are built in one pass and share
    // the same date order.
    rows.SetSort(QStringLiteral("DataDate"));
    QList<TGrowthChartPoint> points;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        SetVisitValues(chart.AddVisit(), rows, withTemplates);
        points << TGrowthChartPoint{rows.FieldByName(QStringLiteral("DataDate")).AsDateTime().date(), Number(rows, "Height"),
                                    Number(rows, "Weight"), rows.FieldByName(QStringLiteral("DataRowID")).AsInteger()};
    }
    return points;
}

QString GrowthPointHint(const TGrowthNamedValues& visit, const QString& field)
{
    const QString date = DateToShortStr(visit.Value(QStringLiteral("DateVisit")).toDate());
    const double value = visit.Number(field);
    if (value <= 0)
        return date;
    // The caption is only marked for translation where it is passed in and is looked up here at
    // run time, so the context string must be the same in both places. A height of 87.5 gives the
    // date followed by "Length: 87.5 cm", before translation.
    const auto measured = [&date, value](const char* word, const char* unit) {
        return date + u' ' + QCoreApplication::translate("GrowthPointHint", word) + QStringLiteral(": ") +
               ShortestFloatText(value) + u' ' + QLatin1String(unit);
    };
    if (field == QLatin1String("Height"))
        return measured(QT_TRANSLATE_NOOP("GrowthPointHint", "Length"), "cm");
    if (field == QLatin1String("Weight"))
        return measured(QT_TRANSLATE_NOOP("GrowthPointHint", "Weight"), "kg");
    if (field == QLatin1String("HeadCirc"))
        return measured(QT_TRANSLATE_NOOP("GrowthPointHint", "Head"), "cm");
    // Three significant digits in the locale's number format: 16.234 shows as 16.2 and 9.876 as
    // 9.88.
    if (field == QLatin1String("BMI"))
        return date + QStringLiteral(" BMI: ") + QLocale().toString(value, 'g', 3);
    return date;
}

// Weights are compared exactly, which works because point and visit both took theirs from the same
// field through Number. Two rows of one day that both weigh 12.5 give both IDs; no match gives an
// empty list.
QList<int> RowsOfPoint(const QList<TGrowthChartPoint>& points, const TGrowthNamedValues& visit)
{
    const QDate date = visit.Value(QStringLiteral("DateVisit")).toDate();
    const double weight = visit.Number(QStringLiteral("Weight"));
    QList<int> rows;
    for (const TGrowthChartPoint& point : points) {
        if (point.date == date && point.weight == weight)
            rows << point.dataRowID;
    }
    return rows;
}

// QVariant::toInt gives 0 for an invalid or non-numeric value, so a missing setting selects the
// first chart, as 99 does, while 3 stays 3.
int DefaultChartIndex(const QVariant& stored)
{
    const int index = stored.toInt();
    return index == kNoDefaultChart ? 0 : index;
}

} // namespace qor
