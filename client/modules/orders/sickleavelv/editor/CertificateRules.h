#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace qor {

class DataSet;

// Form A covers a period of at most this many days after the first day of disability.
inline constexpr int kFormADays = 9;
// A pregnancy leave lasts this many days from its start.
inline constexpr int kPregnancyDays = 70;
inline constexpr int kCauseOther = 8;
inline constexpr int kCausePregnancy = 11;
inline constexpr int kCauseDelivery = 12;
inline constexpr int kWorkStatusCannotDecide = 3;

// The days a date picker allows; an invalid max leaves it open.
struct TDateRange {
    QDate min;
    QDate max;
    bool operator==(const TDateRange&) const = default;
};

// Start: from the first day, on form A up to the first day + kFormADays.
TDateRange StartDateRange(bool formA, const QDate& firstDay);
// End: from the start date, on form A up to the first day + kFormADays.
TDateRange EndDateRange(bool formA, const QDate& firstDay, const QDate& start);
// The days a form A picker shows in bold: every day of its range; none for form B.
QList<QDate> BoldDays(bool formA, const TDateRange& range);

// What the period checks of a save look at; a null end date is an open delivery leave.
struct TCertificatePeriod {
    bool formA = true;
    int cause = kCauseOther;
    QDate firstDay;
    QDate start;
    QDate end;
    bool continuation = false;
    QString continuedSequence;
    QString continuedForm;
};

// The first warning the period gives, in the order: wrong period, continuation without its
// sequence id and form, a form A reason above "Other", a form A period longer than kFormADays
// days; nullopt when it passes.
std::optional<QString> PeriodProblem(const TCertificatePeriod& period);

// A typed relative date ("+3", "-2"): nullopt for text that does not begin with a sign, the
// signed number otherwise; `isNumber` is false for a sign not followed by a whole number.
std::optional<int> RelativeDays(const QString& text, bool& isNumber);

// An employer of the patient that the certificate may name.
struct TCertificateEmployer {
    QString name;
    int employerId = 0;
    bool main = false;
};

// The patient's employers (EmployerFields) whose employment is current on `today`, in order.
QList<TCertificateEmployer> CurrentEmployers(DataSet& employers, const QDate& today);

} // namespace qor
