#pragma once

#include "SickListCertificateFields.h"

#include <QString>

#include <optional>

namespace qor {

// Why a certificate may not be stored or printed: the warning to show and the objectName of the
// control to focus.
struct TCertificateRefusal {
    QString message;
    QString control;
    bool operator==(const TCertificateRefusal&) const = default;
};

// The checks before a certificate is saved or printed, in the editor's order: one period only when
// sent, the period guard, then every field the mandatory flags (or sending) require, collected in
// one warning. None when the certificate passes. workCapacityWithinLimits: the point-9 memo keeps
// its line and length limits.
std::optional<TCertificateRefusal> CheckCertificate(const TSickListCertificateFields& fields, const TSickListFlags& mandatory,
                                                    bool sendRequested, bool workCapacityWithinLimits);

// Which date of a period changed.
enum class TPeriodEnd { From, To };

// The check after a period date changed to a valid date: the error to show (the date is then
// cleared), none when the periods are consistent. A to-date equal to its from-date is accepted;
// periods may not overlap, bounds inclusive, nor may the changed one enclose all others.
std::optional<QString> CheckPeriodChange(const std::array<TSickListPeriod, 4>& periods, int changedIndex, TPeriodEnd changedEnd);

// The continuation of an extension: the periods cleared and unchecked, and the degree with the
// latest to-date (the first of equal ones) checked, starting the day after. Unchanged when no period
// has a to-date after 1 January 1900.
void ContinuePeriods(std::array<TSickListPeriod, 4>& periods);

// A date text in the client's short date format (or as typed); a null date when it is none.
QDate SickListDate(const QString& text);
QString SickListDateText(const QDate& date);

} // namespace qor
