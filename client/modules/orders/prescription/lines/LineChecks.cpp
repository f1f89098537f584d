/*
 * Runs a line's checks one by one: a failed check goes through Fail, which shows its box and
 * clears a flag that is not set again. One object therefore serves one validation, and Passed is
 * read after the last check.
 */
#include "LineChecks.h"

#include "MessageDialogs.h"
#include "OptionalDateEdit.h"

namespace qor {

namespace {
constexpr int kInstructionMaxLength = 254;
}

// From 29 February 2024 the last date accepted is 28 February 2025; an invalid date fails against
// a valid start, as Qt orders it first.
bool IsWithinAYearFrom(const QDate& date, const QDate& start)
{
    return date >= start && date <= start.addYears(1);
}

void TLineChecks::Fail(const QString& text)
{
    ShowMessageDlg(text, m_boxType, mbOK);
    m_passed = false;
}

void TLineChecks::CheckTreatmentPeriod(const TOptionalDateEdit& from, const TOptionalDateEdit& to)
{
    // Equal dates pass as a one-day treatment. isHidden asks about the box itself; isVisible would
    // also be false while a parent is not shown, and the check would be skipped.
    if (to.Date().isValid() && !to.isHidden() && from.Date().isValid() && from.Date() > to.Date())
        Fail(tr("Invalid treatement period."));
}

void TLineChecks::CheckValidTo(const QDate& validTo)
{
    if (!IsWithinAYearFrom(validTo, m_prescriptionDate))
        Fail(tr("Valid period is incorrect."));
}

void TLineChecks::CheckDispenses(int dispenses)
{
    if (dispenses < 1)
        Fail(tr("Iteration not specified."));
}

void TLineChecks::CheckInstruction(const QString& dosage)
{
    if (dosage.isEmpty())
        Fail(tr("Instruction for use misssing."));
    else if (dosage.size() > kInstructionMaxLength)
        Fail(tr("The length of Instruction for use can not exeed 254 characters."));
}

} // namespace qor
