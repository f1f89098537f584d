#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace qor::Referrals {

// One selected examination of a radiology order as the editor keeps it.
struct SelectedExamination {
    QString name;
    QString code;
    QString locationCaption; // empty when the cell was left empty
    bool locationRequired = false;
    bool creatininRequired = false;
    int creatininDays = 30;
    std::optional<qint64> cost; // ten-thousandths; none for rows not taken from a catalogue
    bool measureRequired = false;
};

// The patient's values the examinations may require.
struct OrderPatientValues {
    double length = 0;
    double weight = 0;
    QString creatininValue;
    QDate creatininDate; // invalid when missing or incomplete
};

inline const QString kLocationRequired = QStringLiteral("Location required");
inline const QString kExaminationNameRequired = QStringLiteral("Examination name required");

// The lines of what the examinations require and the order lacks, in list order, each fixed
// line once and the creatinine age line once per examination; empty when nothing is missing.
// A creatinine date counts at midnight against now less the examination's days.
QStringList MandatoryProblems(const QList<SelectedExamination>& examinations, const OrderPatientValues& values,
                              const QDateTime& now);

// The sum of the costs that are set, in ten-thousandths.
qint64 TotalCost(const QList<SelectedExamination>& examinations);

} // namespace qor::Referrals
