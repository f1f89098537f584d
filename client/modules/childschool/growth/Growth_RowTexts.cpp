/*
 * Turns the stored values of one growth record into display texts, and joins them with captions
 * for the preview and the journal. The helpers return an empty text for a value that is not there,
 * and Present drops the lines left empty, so a new line needs no check of its own as long as its
 * helper keeps to that. The row is only read, at its current position.
 */
#include "Growth_RowTexts.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "GrowthFacade.h"
#include "Growth_Logic.h"

#include <QCoreApplication>

namespace qor {

namespace {

using namespace GrowthFacade::Fields;

constexpr int kFirstBmiYear = 2;

// Captions are looked up in the fixed context "Growth_Data"; without a translation there, the
// English text itself is shown.
QString Tr(const char* text)
{
    return QCoreApplication::translate("Growth_Data", text);
}

// Null reads as 0, so callers that must tell a missing value from a stored 0 check IsNull
// themselves.
double Number(const DataSet& row, const QString& field)
{
    const Field& value = row.FieldByName(field);
    return value.IsNull() ? 0.0 : value.Value().toDouble();
}

// An empty value stays empty instead of becoming a bare " cm", which Present would keep as a line.
QString WithUnit(const QString& value, const char* unit)
{
    return value.isEmpty() ? QString() : value + QLatin1Char(' ') + QLatin1String(unit);
}

// Only null gives an empty text; a stored 0 gives "0", shown as "0 ml".
QString IntegerText(const DataSet& row, const QString& field)
{
    const Field& value = row.FieldByName(field);
    return value.IsNull() ? QString() : QString::number(value.AsInteger());
}

QString MenarcheText(const DataSet& row)
{
    const QDateTime date = row.FieldByName(kMenarcheDate).AsDateTime();
    return IsEmptyDate(date) ? QString() : DateToShortStr(false, date);
}

QString BmiText(const DataSet& row)
{
    const double height = Number(row, kHeight);
    const double weight = Number(row, kWeight);
    // Missing measures arrive here as 0, so this one test covers null and 0 and keeps a height of
    // 0 out of the calculation.
    return height > 0 && weight != 0 ? ShortestFloatText(CalcBMI(height, weight)) : QString();
}

// The lines whose value is not empty.
QList<TGrowthLine> Present(const QList<TGrowthLine>& lines)
{
    QList<TGrowthLine> present;
    for (const TGrowthLine& line : lines)
        if (!line.value.isEmpty())
            present << line;
    return present;
}

QString Colon(const QString& caption)
{
    return caption + QLatin1Char(':');
}

} // namespace

QString GrowthMeasureText(const DataSet& row, const QString& field)
{
    // The null check comes first because Number would turn a missing measure into 0 and a text
    // would be shown for it.
    return row.FieldByName(field).IsNull() ? QString() : ShortestFloatText(Number(row, field));
}

QString BackText(const DataSet& row)
{
    const Field& back = row.FieldByName(kBack);
    if (back.IsNull())
        return {};
    return back.AsBoolean() ? QStringLiteral("X") : QStringLiteral("O");
}

QString StageText(const DataSet& row, const QString& stageField, const QString& statusField, const QString& separator)
{
    const Field& stage = row.FieldByName(stageField);
    // Stage 0 counts as not assessed, and its mark is then dropped too.
    if (stage.IsNull() || stage.AsInteger() == 0)
        return {};
    const QString status = row.FieldByName(statusField).AsString();
    const QString text = QString::number(stage.AsInteger());
    // Stage 3 with mark "+" and a separator of one blank gives "3 (+)".
    return status.isEmpty() ? text : text + separator + QLatin1Char('(') + status + QLatin1Char(')');
}

QString StageCaption(const QString& sex)
{
    return sex == QLatin1String("M") ? Tr("Genital growth") : Tr("Breast growth");
}

QList<TGrowthLine> GrowthPreviewLines(const DataSet& row, const QString& sex, std::optional<int> ageYears)
{
    const bool girl = sex != QLatin1String("M");
    const QString separator = QStringLiteral("  ");
    // The order here is the order shown. Lines that do not apply get an empty value and are
    // removed by Present; the testicle lines depend on the stored values alone, not on the sex.
    return Present({
        {Colon(Tr("Height")), WithUnit(GrowthMeasureText(row, kHeight), "cm")},
        {Colon(Tr("Weight")), WithUnit(GrowthMeasureText(row, kWeight), "kg")},
        {Colon(Tr("BMI")), ageYears && *ageYears >= kFirstBmiYear ? BmiText(row) : QString()},
        {Colon(Tr("Head circ")), WithUnit(GrowthMeasureText(row, kHeadCirc), "cm")},
        {Colon(Tr("Pubic hair")), StageText(row, kPH, kPHStatus, separator)},
        {Colon(StageCaption(sex)), StageText(row, kBG, kBGStatus, separator)},
        {Colon(Tr("Back")), BackText(row)},
        {Colon(Tr("Menarche date")), girl ? MenarcheText(row) : QString()},
        {Colon(Tr("Left testicle")), WithUnit(IntegerText(row, kTestisLeft), "ml")},
        {Colon(Tr("Right testicle")), WithUnit(IntegerText(row, kTestisRight), "ml")},
        {Colon(Tr("Comment")), row.FieldByName(kComment).AsString()},
    });
}

QList<TGrowthLine> GrowthJournalLines(const DataSet& row, const QString& sex)
{
    const QString separator = QStringLiteral(" ");
    QString comment = row.FieldByName(kComment).AsString();
    // Each CR LF pair becomes one blank, so "a\r\nb" reads "a b".
    comment.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QList<TGrowthLine> lines = Present({
        {Tr("Height"), WithUnit(GrowthMeasureText(row, kHeight), "cm")},
        {Tr("Weight"), WithUnit(GrowthMeasureText(row, kWeight), "kg")},
        {Tr("Head circ"), WithUnit(GrowthMeasureText(row, kHeadCirc), "cm")},
        {Tr("Pubic hair"), StageText(row, kPH, kPHStatus, separator)},
        {StageCaption(sex), StageText(row, kBG, kBGStatus, separator)},
        {Tr("Back"), BackText(row)},
        {Tr("Menarche date"), MenarcheText(row)},
        {Tr("Left testicle"), WithUnit(IntegerText(row, kTestisLeft), "ml")},
        {Tr("Right testicle"), WithUnit(IntegerText(row, kTestisRight), "ml")},
        {Tr("Comment"), comment},
    });
    // A record without values still yields one line, with empty caption and value, so callers can
    // rely on a first entry.
    if (lines.isEmpty())
        lines << TGrowthLine{};
    return lines;
}

} // namespace qor
