/*
 * Copies the editor's certificate into two kinds of record: the stored row and the record used for
 * printing. In the row the period dates become date values or null, while the print record takes
 * dates as the texts shown. AddCertificatePrintFields must have defined the print fields before
 * FillCertificatePrintFields looks them up by name. Both build the numbered names by the same
 * pattern, so a name changed in one must be changed in the other. Nothing here starts an edit or
 * posts a record.
 */
#include "SickListCertificateRow.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "SickListCertificateCheck.h"

#include <QDateTime>

namespace qor {

namespace {

constexpr int kPointSixTextSize = 100;
// The edit takes ten characters; so does the print field.
constexpr int kDiagnosisCodeSize = 10;

// Puts the number in place of %1, so "StartDate%1" with 25 gives "StartDate25".
QString Numbered(const char* name, int number)
{
    return QString::fromLatin1(name).arg(number);
}

// An unchecked degree and a text that is no date both end as null. The explicit Clear matters when
// a row is written again, because a date from an earlier write would otherwise stay.
void SetDayOrNull(Field& field, const QString& text, bool used)
{
    const QDate day = used ? SickListDate(text) : QDate();
    if (day.isValid())
        field.SetAsDateTime(QDateTime(day, QTime(0, 0)));
    else
        field.Clear();
}

void SetText(DataSet& data, const QString& name, const QString& value)
{
    data.FieldByName(name).SetAsString(value);
}

} // namespace

void WriteCertificateRow(DataSet& row, const TCertificateRowContent& content)
{
    const TSickListCertificateFields& f = content.fields;
    SetText(row, QStringLiteral("XMLData"), content.xmlData);
    SetText(row, QStringLiteral("Type"), content.extension ? QStringLiteral("F") : QStringLiteral("I"));
    SetText(row, QStringLiteral("CertificateVersion"), QStringLiteral("2007_1"));
    for (int i = 0; i < 4; ++i) {
        const TSickListPeriod& period = f.periods[i];
        // The field name carries the degree and not the position, so index 2 writes StartDate75
        // and EndDate75. The period's check box decides whether its dates are used.
        SetDayOrNull(row.FieldByName(Numbered("StartDate%1", kSickListDegrees[i])), period.from, period.checked);
        SetDayOrNull(row.FieldByName(Numbered("EndDate%1", kSickListDegrees[i])), period.to, period.checked);
    }
    // An entered diagnosis goes before the SmL caption, which is used only when the diagnosis is
    // empty.
    SetText(row, QStringLiteral("Diagnosis"), f.diagnosis.isEmpty() && f.sml ? content.smlCaption : f.diagnosis);
    SetText(row, QStringLiteral("DiagnosisCode"), f.diagnosisCode);
    SetText(row, QStringLiteral("Comment"), content.comment);
    // Without a signer the field is set to null, so a signer already in the row does not survive a
    // write made without signing.
    Field& signedBy = row.FieldByName(QStringLiteral("SignedBy"));
    if (content.signedBy)
        signedBy.SetAsInteger(*content.signedBy);
    else
        signedBy.Clear();
}

void AddCertificatePrintFields(DataSet& print)
{
    const auto add = [&print](const QString& name, FieldType type, int size = 0) { print.AddFieldDef({name, type, size}); };
    add(QStringLiteral("Sml"), FieldType::Boolean);
    add(QStringLiteral("Diagnosis"), FieldType::Memo);
    add(QStringLiteral("DiagnosisCode"), FieldType::String, kDiagnosisCodeSize);
    add(QStringLiteral("Anamnes"), FieldType::Memo);
    add(QStringLiteral("Status"), FieldType::Memo);
    // Names count from 1 while the arrays count from 0: StatusDate1 takes statusDates[0]. The
    // measures follow the same rule.
    for (int i = 1; i <= 4; ++i)
        add(Numbered("StatusDate%1", i), FieldType::String, kShortDateTextSize);
    add(QStringLiteral("Begransning"), FieldType::Memo);
    for (int i = 1; i <= kForeskriftCount; ++i)
        add(Numbered("Foreskrift%1", i), FieldType::Boolean);
    // Positions 0, 2, 4, 5 and 6 have a text, which gives ForeskriftText1, 3, 5, 6 and 7. There is
    // no ForeskriftText2 or 4, so code that looks fields up must test kForeskriftHasText too.
    for (int i = 0; i < kForeskriftCount; ++i)
        if (kForeskriftHasText[i])
            add(Numbered("ForeskriftText%1", i + 1), FieldType::String, kPointSixTextSize);
    add(QStringLiteral("Rehab"), FieldType::SmallInt);
    add(QStringLiteral("CompanyHealthCare"), FieldType::Boolean);
    add(QStringLiteral("ArbetsStatus"), FieldType::SmallInt);
    add(QStringLiteral("ArbetsUppgifter"), FieldType::Memo);
    // Defines the four from-dates first and then the four to-dates, so Nedsatt25From to
    // Nedsatt100From come before Nedsatt25Tom.
    for (const char* end : {"Nedsatt%1From", "Nedsatt%1Tom"})
        for (int degree : kSickListDegrees)
            add(Numbered(end, degree), FieldType::String, kShortDateTextSize);
    add(QStringLiteral("Workcapacity"), FieldType::Memo);
    add(QStringLiteral("Prognos"), FieldType::SmallInt);
    add(QStringLiteral("Resor"), FieldType::SmallInt);
    add(QStringLiteral("KontaktFK"), FieldType::SmallInt);
    add(QStringLiteral("Ovrigt"), FieldType::Memo);
}

void FillCertificatePrintFields(DataSet& print, const TSickListCertificateFields& f)
{
    print.FieldByName(QStringLiteral("Sml")).SetAsBoolean(f.sml);
    SetText(print, QStringLiteral("Diagnosis"), f.diagnosis);
    SetText(print, QStringLiteral("DiagnosisCode"), f.diagnosisCode);
    SetText(print, QStringLiteral("Anamnes"), f.anamnes);
    SetText(print, QStringLiteral("Status"), f.status);
    for (int i = 0; i < 4; ++i)
        SetText(print, Numbered("StatusDate%1", i + 1), f.statusDates[i]);
    SetText(print, QStringLiteral("Begransning"), f.begransning);
    for (int i = 0; i < kForeskriftCount; ++i) {
        print.FieldByName(Numbered("Foreskrift%1", i + 1)).SetAsBoolean(f.foreskrift[i]);
        // The text is copied whether or not its measure is checked, and the test avoids asking for
        // a field that was not defined.
        if (kForeskriftHasText[i])
            SetText(print, Numbered("ForeskriftText%1", i + 1), f.foreskriftText[i]);
    }
    // The choices go out as their codes, with 0 where none was made.
    print.FieldByName(QStringLiteral("Rehab")).SetAsInteger(f.rehab);
    print.FieldByName(QStringLiteral("CompanyHealthCare")).SetAsBoolean(f.companyHealthCare);
    print.FieldByName(QStringLiteral("ArbetsStatus")).SetAsInteger(f.workStatus);
    SetText(print, QStringLiteral("ArbetsUppgifter"), f.workingWith);
    // Copies the date texts as they stand without looking at the check box, unlike
    // WriteCertificateRow, which stores null for an unchecked degree.
    for (int i = 0; i < 4; ++i) {
        SetText(print, Numbered("Nedsatt%1From", kSickListDegrees[i]), f.periods[i].from);
        SetText(print, Numbered("Nedsatt%1Tom", kSickListDegrees[i]), f.periods[i].to);
    }
    SetText(print, QStringLiteral("Workcapacity"), f.workCapacity);
    print.FieldByName(QStringLiteral("Prognos")).SetAsInteger(f.prognosis);
    print.FieldByName(QStringLiteral("Resor")).SetAsInteger(f.travel);
    print.FieldByName(QStringLiteral("KontaktFK")).SetAsInteger(f.contactFK);
    SetText(print, QStringLiteral("Ovrigt"), f.otherInfo);
}

} // namespace qor
