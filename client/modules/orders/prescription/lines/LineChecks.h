#pragma once

#include "DialogService.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

namespace qor {

class TOptionalDateEdit;

// Whether date lies between start and one calendar year after it, both included.
bool IsWithinAYearFrom(const QDate& date, const QDate& start);

// The checks of a line before it is saved: each failure shows its box (a warning unless told
// otherwise) and the checks go on; Passed() is false after any failure.
class TLineChecks {
    Q_DECLARE_TR_FUNCTIONS(TLineChecks)

public:
    explicit TLineChecks(const QDate& prescriptionDate, MsgDlgType boxType = MsgDlgType::mtWarning)
        : m_prescriptionDate(prescriptionDate), m_boxType(boxType)
    {
    }

    bool Passed() const { return m_passed; }
    void Fail(const QString& text);

    // A visible end date before the start date.
    void CheckTreatmentPeriod(const TOptionalDateEdit& from, const TOptionalDateEdit& to);
    void CheckValidTo(const QDate& validTo);
    void CheckDispenses(int dispenses);
    // The instruction for use of an e-prescription: present and at most 254 characters.
    void CheckInstruction(const QString& dosage);

private:
    QDate m_prescriptionDate;
    MsgDlgType m_boxType;
    bool m_passed = true;
};

} // namespace qor
