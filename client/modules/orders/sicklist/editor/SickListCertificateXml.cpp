/*
 * Converts between the editor's fields and the certificate's XML text, with SickListCertificate as
 * the step between. BuildCertificateXml fills that struct and has it written out.
 * ReadCertificateXml has it read from text, and ReadPoints then moves it into the fields point by
 * point. Without copy flags every point is read; with them only the chosen points are, and the
 * periods are turned into a continuation. Both directions rely on the same order of the basis
 * dates.
 */
#include "SickListCertificateXml.h"

#include "Error.h"
#include "SickListCertificate.h"
#include "SickListCertificateCheck.h"

namespace qor {

namespace {

using namespace SickListDocument;

// Memos hold their lines with LF, the document with CR LF.
QString DocumentText(const QString& memo)
{
    // Reduces CR LF to LF first. Otherwise a line break that is already CR LF would come out as CR
    // CR LF.
    return QString(memo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
}

QString MemoText(const QString& document)
{
    return QString(document).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Empty text means no date, but text that cannot be read as a date throws, so a mistyped date is
// not silently dropped from the document.
QDate FieldDate(const char* what, const QString& text)
{
    if (text.isEmpty())
        return {};
    const QDate date = SickListDate(text);
    if (!date.isValid())
        throw Exception(QStringLiteral("'%1' is not a valid date (%2)").arg(text, QLatin1String(what)));
    return date;
}

// The order matches statusDates in the editor's fields. The pointers lead into the given
// certificate and are valid only while it lives.
std::array<QDate*, 4> BasisDates(SickListCertificate& c)
{
    return {&c.personalContact, &c.phoneContact, &c.journalInformation, &c.otherBasis};
}

// A code outside 1 to highest leaves the field as it was: with highest 4, both 0 and 5 change
// nothing.
void TakeChoice(int& field, int code, int highest)
{
    if (code >= 1 && code <= highest)
        field = code;
}

void ReadPoints(const SickListCertificate& c, TSickListCertificateFields& f, const std::optional<TSickListFlags>& copy)
{
    const auto read = [&copy](TCopyFlag flag) { return !copy || (*copy)[flag]; };
    // A copy is needed because BasisDates hands out pointers to non-const dates and c is const.
    SickListCertificate source = c;
    if (read(cfSmL))
        f.sml = c.sml;
    if (read(cfDiagnosis)) {
        f.diagnosisCode = c.diagnosisCode;
        f.diagnosis = MemoText(c.diagnosisText);
    }
    if (read(cfAnamnes))
        f.anamnes = MemoText(c.anamnesis);
    if (read(cfStatus)) {
        f.status = MemoText(c.statusText);
        const std::array<QDate*, 4> dates = BasisDates(source);
        // Boxes are switched on here but not off, so a basis without a date keeps what the fields
        // already held.
        for (int i = 0; i < 4; ++i)
            if (dates[i]->isValid()) {
                f.statusChecked[i] = true;
                f.statusDates[i] = SickListDateText(*dates[i]);
            }
    }
    if (read(cfBegransning))
        f.begransning = MemoText(c.limitation);
    if (read(cfForeskrift))
        for (int i = 0; i < kForeskriftCount; ++i) {
            f.foreskrift[i] = c.measures[i].checked;
            if (kForeskriftHasText[i])
                f.foreskriftText[i] = c.measures[i].text;
        }
    if (read(cfRehab)) {
        TakeChoice(f.rehab, c.rehab, 3);
        f.companyHealthCare = c.companyHealthCare;
    }
    if (read(cfMedbed)) {
        TakeChoice(f.workStatus, c.workStatus, 3);
        if (c.workStatus == 1)
            f.workingWith = MemoText(c.workTasks);
        for (int i = 0; i < 4; ++i)
            if (c.degrees[i].IsComplete())
                f.periods[i] = {true, SickListDateText(c.degrees[i].from), SickListDateText(c.degrees[i].to)};
        // Must follow the loop, since the continuation starts from the dates just copied. A plain
        // read keeps the periods as they were stored.
        if (copy)
            ContinuePeriods(f.periods);
    }
    if (read(cfWorkCapacity))
        f.workCapacity = MemoText(c.workCapacity);
    if (read(cfPrognosis))
        TakeChoice(f.prognosis, c.prognosis, 4);
    if (read(cfTravel))
        TakeChoice(f.travel, c.travel, 2);
    if (read(cfContact))
        TakeChoice(f.contactFK, c.contactFK, 2);
    if (read(cfOtherInfo))
        f.otherInfo = MemoText(c.otherInformation);
}

} // namespace

QString BuildCertificateXml(const TSickListCertificateFields& f)
{
    SickListCertificate c;
    c.sml = f.sml;
    c.diagnosisCode = f.diagnosisCode;
    c.diagnosisText = DocumentText(f.diagnosis);
    c.anamnesis = DocumentText(f.anamnes);
    c.statusText = DocumentText(f.status);
    const std::array<QDate*, 4> dates = BasisDates(c);
    // The check box is not consulted because an empty date text already means that the basis is
    // not chosen.
    for (int i = 0; i < 4; ++i)
        *dates[i] = FieldDate("status", f.statusDates[i]);
    c.limitation = DocumentText(f.begransning);
    for (int i = 0; i < kForeskriftCount; ++i)
        c.measures[i] = {f.foreskrift[i], kForeskriftHasText[i] ? f.foreskriftText[i] : QString()};
    c.rehab = f.rehab;
    c.companyHealthCare = f.companyHealthCare;
    c.workStatus = f.workStatus;
    c.workTasks = DocumentText(f.workingWith);
    for (int i = 0; i < 4; ++i) {
        const TSickListPeriod& period = f.periods[i];
        // Dates left in an unchecked degree are neither parsed nor written, so they cannot cause
        // an exception.
        if (period.checked)
            c.degrees[i] = {FieldDate("formaga", period.from), FieldDate("formaga", period.to)};
    }
    c.workCapacity = DocumentText(f.workCapacity);
    c.prognosis = f.prognosis;
    c.travel = f.travel;
    c.contactFK = f.contactFK;
    c.otherInformation = DocumentText(f.otherInfo);
    return WriteSickListCertificate(c);
}

std::optional<QString> ReadCertificateXml(const QString& text, TSickListCertificateFields& fields,
                                          const std::optional<TSickListFlags>& copy)
{
    if (CertificateFormOf(text) == CertificateForm::None)
        return QStringLiteral("Sjukintyget är inte giltigt. Avbryter...");
    // An error keeps the points read before it.
    SickListCertificate read;
    std::optional<QString> failure;
    try {
        // The certificate is passed in and not returned, so the points read before an exception
        // are still there afterwards.
        ReadSickListCertificate(text, read);
    } catch (const Exception& error) {
        failure = error.Message();
    }
    // After a failure with nothing read, the fields stay untouched. After a partial read the
    // points obtained are copied and the message is returned too, so a caller that gets a message
    // may also find its fields changed.
    if (!failure || read != SickListCertificate{})
        ReadPoints(read, fields, copy);
    return failure;
}

} // namespace qor
