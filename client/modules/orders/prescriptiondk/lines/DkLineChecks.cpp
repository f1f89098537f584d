/*
 * Adds the Danish rules to the shared line checks; a broken rule reports itself through Fail, and
 * the caller's remaining checks still run.
 */
#include "DkLineChecks.h"

#include "OptionalDateEdit.h"
#include "PrescriptionDkSending.h"

namespace qor {

namespace {
constexpr int kDoseDispenseYears = 2;
} // namespace

void TDkLineChecks::CheckInstructionGiven(const QString& dosage)
{
    if (dosage.isEmpty())
        Fail(tr("Instruction for use misssing."));
}

void TDkLineChecks::CheckAllowedCharacters(const QString& label, const QString& text)
{
    const QString found = FindForbiddenCharsDk(text);
    if (!found.isEmpty())
        Fail(tr("%1 includes not allowed character (%2).").arg(label, found));
}

void TDkLineChecks::CheckDoseDispensePeriod(const TOptionalDateEdit& from, const TOptionalDateEdit& to)
{
    // An open end fails as well. A start on 1 March allows an end up to and including 1 March two
    // years later.
    if (!to.Date().isValid() || to.Date() > from.Date().addYears(kDoseDispenseYears))
        Fail(tr("If dosdispensed the treatment period can be maximum 2 years."));
}

} // namespace qor
