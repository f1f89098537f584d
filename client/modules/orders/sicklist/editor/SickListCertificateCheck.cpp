/*
 * Checks a certificate before it is saved or printed, checks its periods while dates are edited,
 * and converts between date texts and dates. CheckCertificate returns at once when a rule about
 * the periods is broken, and otherwise gathers the missing fields into one message.
 * CheckPeriodChange compares periods as Julian day numbers, with fallback values for absent dates.
 * ContinuePeriods replaces the periods with a single one that follows the latest. No state is kept
 * between calls, and date texts are parsed through SickListDate.
 */
#include "SickListCertificateCheck.h"

#include "DateUtils.h"

#include <QDateTime>
#include <QLocale>
#include <QList>

#include <algorithm>
#include <limits>

namespace qor {

namespace {

// Far above a real day number, which is about 2.46 million in 2026. A period without a from-date
// therefore contains no real day and does not lower the smallest from-date.
constexpr qint64 kNoFrom = std::numeric_limits<qint32>::max();

struct TMissingField {
    bool missing;
    const char* text;
    const char* control;
};

// Counts check boxes only. Whether a checked degree has its dates is left to AnyPeriodIncomplete.
int CheckedDegrees(const TSickListCertificateFields& fields)
{
    return int(std::count_if(fields.periods.begin(), fields.periods.end(),
                             [](const TSickListPeriod& period) { return period.checked; }));
}

bool AnyPeriodIncomplete(const TSickListCertificateFields& fields)
{
    return std::any_of(fields.periods.begin(), fields.periods.end(), [](const TSickListPeriod& period) {
        return period.checked && (period.from.isEmpty() || period.to.isEmpty());
    });
}

bool AnyStatusWithoutDate(const TSickListCertificateFields& fields)
{
    for (int i = 0; i < 4; ++i)
        if (fields.statusChecked[i] && fields.statusDates[i].isEmpty())
            return true;
    return false;
}

bool NoStatusBasis(const TSickListCertificateFields& fields)
{
    return std::none_of(fields.statusChecked.begin(), fields.statusChecked.end(), [](bool checked) { return checked; });
}

// Builds an entry for every possible complaint and then drops those that do not apply. The order
// of the entries is thus the order of the lines shown, and the first one left decides which
// control gets the focus.
QList<TMissingField> MissingFields(const TSickListCertificateFields& f, const TSickListFlags& m, bool send,
                                   bool workCapacityWithinLimits)
{
    QList<TMissingField> points;
    // With SmL chosen, points 2 to 7 are not asked for, even when mandatory or when sending.
    // Points 8 to 13 are checked either way.
    if (!f.sml)
        points = {
            {(m[mfDiagnosis] || send) && f.diagnosis.isEmpty(), "2.  Diagnos/-er eller symptom.", "memDiagnos"},
            {(m[mfDiagnosisCode] || send) && f.diagnosisCode.isEmpty(), "2.  Diagnoskod.", "edDiagnos"},
            {m[mfAnamnes] && f.anamnes.isEmpty(), "3.  Anamnes (aktuell sjukdom).", "memAnamnes"},
            {m[mfStatus] && f.status.isEmpty(), "4.  Status, objektiva undersökningsfynd.", "memStatus"},
            {AnyStatusWithoutDate(f), "4.  Datum för valt alternativ i \"Uppgifterna baseras på\".", "chkStatus1"},
            {m[mfStatusBasis] && NoStatusBasis(f), "4.  Alternativ för \"Uppgifterna baseras på\".", "chkStatus1"},
            {m[mfBegransning] && f.begransning.isEmpty(), "5.  Begränsning av patientens förmåga/aktivitet.", "memBegransning"},
            {m[mfRehab] && f.rehab == 0 && !f.companyHealthCare,
             "7.  Alternativ för \"Är arbetslivsinriktad rehabilitering aktuell\".", "rbtnRehabDummy"},
        };
    // The two work status entries exclude each other: 0 asks for a choice, 1 asks for the tasks,
    // and 2 or 3 ask for nothing more. Point 9 is also listed when its memo exceeds the limits,
    // whatever its flag says.
    points += QList<TMissingField>{
        {m[mfWorkStatus] && f.workStatus == 0, "8.  Ange om patienten arbetar, är arbetslös eller vårdar barn.",
         "rbtnMedbedWorking"},
        {m[mfWorkStatus] && f.workStatus == 1 && f.workingWith.isEmpty(), "8.  Ange arbetsuppgifternas art.", "memWorkingWith"},
        {(m[mfReducedCapacity] || send) && CheckedDegrees(f) == 0, "8.  Alternativ för \"Arbetsförmågan bedöms\".",
         "chkMedBed25"},
        {!workCapacityWithinLimits || (m[mfWorkCapacity] && f.workCapacity.isEmpty()),
         "9.  Avvikelse från försäkringsmedicinska riktlinjer.", "memWorkCapacity"},
        {m[mfPrognosis] && f.prognosis == 0, "10. Alternativ för \"Prognos\".", "rbtnPrognosDummy"},
        {m[mfTravelAndContact] && f.travel == 0, "11. Alternativ för \"Resor\".", "rbtnTravelDummy"},
        {m[mfTravelAndContact] && f.contactFK == 0, "12. Alternativ för \"Kontakt med FK\".", "rbtnContactFKDummy"},
        {m[mfOtherInfo] && f.otherInfo.isEmpty(), "13. Alternativ för \"Övrigt\".", "memOtherInfo"},
    };
    points.removeIf([](const TMissingField& field) { return !field.missing; });
    return points;
}

qint64 DayOr(const QString& text, qint64 fallback)
{
    const QDate date = SickListDate(text);
    return date.isValid() ? date.toJulianDay() : fallback;
}

} // namespace

std::optional<TCertificateRefusal> CheckCertificate(const TSickListCertificateFields& fields, const TSickListFlags& mandatory,
                                                    bool sendRequested, bool workCapacityWithinLimits)
{
    const QString periodControl = QStringLiteral("chkMedBed25");
    if (sendRequested && CheckedDegrees(fields) > 1)
        return TCertificateRefusal{QStringLiteral(
                                       "Kontroll eletroniskt sjukintyg. \n"
                                       "8.  Endast ett datumintervall kan skickas elektroniskt för \"Arbetsförmågan bedöms\"."),
                                   periodControl};
    // When the degree is mandatory, its absence is left to MissingFields, so it is reported
    // together with the other fields. A checked degree that lacks a date is refused here in both
    // cases.
    if ((!mandatory[mfReducedCapacity] && CheckedDegrees(fields) == 0) || AnyPeriodIncomplete(fields))
        return TCertificateRefusal{QStringLiteral(
                                       "Oavsett obligatoriska inställningar måste minst ett datumintervall anges för \n"
                                       "8.  Alternativ för \"Arbetsförmågan bedöms\"."),
                                   periodControl};
    const QList<TMissingField> missing = MissingFields(fields, mandatory, sendRequested, workCapacityWithinLimits);
    if (missing.isEmpty())
        return std::nullopt;
    QString message = QStringLiteral("Kontroll sjukintyg. \nFöljande ej ifyllda fält är angivna som obligatoriska:\n");
    QStringList lines;
    for (const TMissingField& field : missing)
        lines << QString::fromUtf8(field.text);
    // Taking the first entry needs a list that is not empty, which the return above ensures. The
    // texts hold Swedish letters and are decoded as UTF-8, while the control names are plain
    // ASCII.
    return TCertificateRefusal{message + lines.join(u'\n'), QString::fromLatin1(missing.first().control)};
}

std::optional<QString> CheckPeriodChange(const std::array<TSickListPeriod, 4>& periods, int changedIndex, TPeriodEnd changedEnd)
{
    const auto from = [&](int i) { return DayOr(periods[i].from, kNoFrom); };
    const auto to = [&](int i) { return DayOr(periods[i].to, 0); };
    // An absent date gives length 0, so a half-filled period is not reported as reversed. Equal
    // dates also give 0 and pass, while a to-date one day before the from-date gives -1.
    const auto length = [&](int i) { return to(i) == 0 || from(i) == kNoFrom ? 0 : to(i) - from(i); };
    const TSickListPeriod& changed = periods[changedIndex];
    if (changed.checked && length(changedIndex) < 0)
        return QStringLiteral("T.o.m-datum måste vara större än Fr.o.m-datum");

    const QString overlap = QStringLiteral("Felaktigt datum. Perioder överlappar varandra.");
    // Only the end that was edited is tested against the other periods in the loop.
    const qint64 day = changedEnd == TPeriodEnd::From ? from(changedIndex) : to(changedIndex);
    qint64 smallestFrom = kNoFrom;
    qint64 largestTo = 0;
    for (int e = 0; e < int(periods.size()); ++e) {
        if (e == changedIndex || !periods[e].checked)
            continue;
        smallestFrom = std::min(smallestFrom, from(e));
        largestTo = std::max(largestTo, to(e));
        // Both bounds count: if another period runs from 5 to 10 January, a changed from-date of
        // 10 January is refused and 11 January is accepted.
        if (from(e) <= day && day <= to(e))
            return overlap;
    }
    // Finds what the loop cannot see: 1 to 31 January around 5 to 10 January has neither end
    // inside the other period. With no other checked period largestTo stays 0, and without that
    // last condition a lone complete period would be refused.
    if (from(changedIndex) < smallestFrom && to(changedIndex) > largestTo && largestTo != 0)
        return overlap;
    return std::nullopt;
}

void ContinuePeriods(std::array<TSickListPeriod, 4>& periods)
{
    QDate latest(1900, 1, 1);
    int latestIndex = -1;
    // The check box is not consulted, so an unchecked period with a to-date takes part as well.
    // The strict comparison keeps the first of equal dates.
    for (int i = 0; i < int(periods.size()); ++i) {
        const QDate to = SickListDate(periods[i].to);
        if (to.isValid() && to > latest) {
            latest = to;
            latestIndex = i;
        }
    }
    if (latestIndex < 0)
        return;
    // With 50 percent to 14 December and 100 percent to 10 January, only 100 percent is left
    // checked, from 11 January. Its to-date stays empty, so CheckCertificate refuses the
    // certificate until one is entered.
    periods = {};
    periods[latestIndex].checked = true;
    periods[latestIndex].from = SickListDateText(latest.addDays(1));
}

QDate SickListDate(const QString& text)
{
    QDate date;
    if (TryStrToDateFlexible(text, date))
        return date;
    // Reached when the flexible parser does not accept the text. If the locale's short format does
    // not match either, the result is a null date, which callers detect with isValid.
    return QLocale().toDate(text, QLocale::ShortFormat);
}

QString SickListDateText(const QDate& date)
{
    return date.isValid() ? DateToShortStr(false, QDateTime(date, QTime(0, 0))) : QString();
}

} // namespace qor
