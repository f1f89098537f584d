/*
 * Builds the printed growth list in two steps that share one field set: AddGrowthPrintFields
 * defines the fields, then AppendGrowthPrintRecords fills a record per row through AppendRecord.
 * Both must get the same sex, since it decides whether the testicle fields or the menarche date
 * exist. Values go in as finished text, so formatting happens here or in the row text helpers.
 * Weight differences are worked out for the whole row set first and then matched to the rows by
 * position.
 */
#include "Growth_Print.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FieldDefBuilders.h"
#include "GrowthFacade.h"
#include "Growth_Logic.h"
#include "Growth_RowTexts.h"
#include "JournalRowFields.h"

#include <QLocale>

#include <optional>

namespace qor {

namespace {

using namespace GrowthFacade::Fields;

constexpr int kPrintTextSize = 50;
constexpr double kFirstBmiAge = 2;
constexpr double kLastBmiAge = 18;

const QString kPubicHair = QStringLiteral("Pubic hair");
const QString kAge = QStringLiteral("Age");
const QString kBmi = QStringLiteral("BMI");
const QString kWeightDifference = QStringLiteral("WeightDifference");
const QString kIsoBmi = QStringLiteral("ISOBMI");
const QString kLeftTesticle = QStringLiteral("Left testicle");
const QString kRightTesticle = QStringLiteral("Right testicle");

bool IsBoy(const QString& sex)
{
    return sex == QLatin1String("M");
}

// Null becomes an empty text.
QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).IsNull() ? QString() : row.FieldByName(field).AsString();
}

// The BMI of a row whose half-year age lies between 2 and 18 and that has a height and a weight.
std::optional<double> PrintedBmi(const DataSet& row, const QString& halfYearAge)
{
    // The age comes as text and is read back with the default locale, so both sides must use the
    // same decimal separator. A text that does not parse reads as 0 and gives no BMI.
    if (halfYearAge.isEmpty())
        return std::nullopt;
    const double age = QLocale().toDouble(halfYearAge);
    const Field& height = row.FieldByName(kHeight);
    const Field& weight = row.FieldByName(kWeight);
    // Both age limits are exclusive: 2 and 18 give no BMI, 2.5 and 17.5 do. A stored 0 counts as
    // not measured.
    if (age <= kFirstBmiAge || age >= kLastBmiAge || height.IsNull() || weight.IsNull() || height.Value().toDouble() == 0 ||
        weight.Value().toDouble() == 0)
        return std::nullopt;
    return CalcBMI(height.Value().toDouble(), weight.Value().toDouble());
}

// "1.2" becomes "+ 1.2" and "0" becomes "+ 0"; "-0.5" and an empty text stay as they are.
QString SignedDifference(const QString& difference)
{
    if (difference.isEmpty() || difference.startsWith(QLatin1Char('-')))
        return difference;
    return QStringLiteral("+ ") + difference;
}

void AppendRecord(DataSet& print, const DataSet& row, const QString& weightDifference, const QDateTime& birthDate,
                  const QString& sex)
{
    const QDateTime dataDate = row.FieldByName(QStringLiteral("DataDate")).AsDateTime();
    const QString halfYearAge = HalfYearAgeText(birthDate, dataDate);
    print.Append();
    print.FieldByName(kHeight).SetAsString(GrowthMeasureText(row, kHeight));
    print.FieldByName(kWeight).SetAsString(GrowthMeasureText(row, kWeight));
    print.FieldByName(kHeadCirc).SetAsString(GrowthMeasureText(row, kHeadCirc));
    print.FieldByName(kComment).SetAsString(Text(row, kComment));
    print.FieldByName(kPubicHair).SetAsString(Text(row, kPH));
    print.FieldByName(kAge).SetAsString(FormatAge(birthDate, dataDate));
    // BMI and category are set together or both left unset. The category is taken from the
    // unformatted number, not from the printed text.
    if (const std::optional<double> bmi = PrintedBmi(row, halfYearAge)) {
        print.FieldByName(kBmi).SetAsString(ShortestFloatText(*bmi));
        print.FieldByName(kIsoBmi).SetAsString(ClassifyIsoBmi(halfYearAge, sex, *bmi));
    }
    print.FieldByName(kWeightDifference).SetAsString(SignedDifference(weightDifference));
    print.FieldByName(kBG).SetAsString(Text(row, kBG));
    print.FieldByName(kBack).SetAsString(BackText(row));
    if (IsBoy(sex)) {
        print.FieldByName(kLeftTesticle).SetAsString(Text(row, kTestisLeft));
        print.FieldByName(kRightTesticle).SetAsString(Text(row, kTestisRight));
    } else {
        const QDateTime menarche = row.FieldByName(kMenarcheDate).AsDateTime();
        print.FieldByName(kMenarcheDate)
            .SetAsString(row.FieldByName(kMenarcheDate).IsNull() ? QString() : DateToShortStr(false, menarche));
    }
    FillJournalRowFields(print, row);
}

} // namespace

void AddGrowthPrintFields(DataSet& print, const QString& sex)
{
    using namespace FieldDefBuilders;
    AddJournalRowFields(print);
    QStringList texts{kHeight, kWeight, kHeadCirc};
    // With these arguments Text is the field builder of FieldDefBuilders, not the null-checking
    // helper above.
    for (const QString& name : texts)
        print.AddFieldDef(Text(name, kPrintTextSize));
    print.AddFieldDef(Memo(kComment));
    texts = {kPubicHair, kBG, kBack, kAge, kBmi, kWeightDifference, kIsoBmi};
    // A sex other than "M", an empty one included, gets the menarche date; AppendRecord branches
    // on the same test.
    texts << (IsBoy(sex) ? QStringList{kLeftTesticle, kRightTesticle} : QStringList{kMenarcheDate});
    for (const QString& name : texts)
        print.AddFieldDef(Text(name, kPrintTextSize));
}

void AppendGrowthPrintRecords(DataSet& print, DataSet& rows, const QDateTime& birthDate, const QString& sex)
{
    // The list is read before the loop, and First() then restarts the rows, so the cursor position
    // left by the call does not matter.
    const QStringList differences = GetWeightDifferences(true, rows);
    for (rows.First(); !rows.Eof(); rows.Next())
        AppendRecord(print, rows, differences.value(rows.RecNo() - 1), birthDate, sex);
}

} // namespace qor
