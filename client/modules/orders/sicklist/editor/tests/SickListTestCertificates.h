/*
 * Builds a certificate field set for tests in which every date is text made by SickListDateText,
 * the same conversion for all of them.
 */
#pragma once

#include "SickListCertificateCheck.h"
#include "SickListCertificateFields.h"

namespace qor::test {

inline QString Day(int year, int month, int day)
{
    return SickListDateText(QDate(year, month, day));
}

// A certificate every mandatory flag accepts: one period, every point filled in.
inline TSickListCertificateFields Complete()
{
    TSickListCertificateFields f;
    f.diagnosis = QStringLiteral("Lumbago");
    f.diagnosisCode = QStringLiteral("M54.5");
    f.anamnes = QStringLiteral("Lyfte tungt");
    f.status = QStringLiteral("Öm ländrygg");
    f.statusChecked[0] = true;
    f.statusDates[0] = Day(2026, 3, 1);
    f.begransning = QStringLiteral("Kan inte lyfta");
    f.rehab = 2;
    f.workStatus = 1;
    f.workingWith = QStringLiteral("Lagerarbete");
    // Only index 3 is filled and the other periods keep their defaults. 1 to 14 March is 14 days
    // with both ends counted, and the first day equals the status date above.
    f.periods[3] = {true, Day(2026, 3, 1), Day(2026, 3, 14)};
    f.workCapacity = QStringLiteral("Nej");
    f.prognosis = 1;
    f.travel = 2;
    f.contactFK = 2;
    f.otherInfo = QStringLiteral("-");
    return f;
}

} // namespace qor::test
