/*
 * Checks the texts and dates of a prescription line; a check that is not met reports its own
 * message through Fail.
 */
#include "DkLineChecks.h"

#include "OptionalDateEdit.h"

namespace qor {

namespace {
constexpr char16_t kForbiddenChars[] = u"$@[\\]{}|£½¼¤";
constexpr int kDoseDispenseYears = 2;
} // namespace

QString FindForbiddenCharsDk(const QString& text)
{
    QString found;
    // The view ends before the terminating null, which a loop over the array itself would include.
    // Each character is reported once, in table order: "a|b$|" gives "$|".
    for (const char16_t c : std::u16string_view(kForbiddenChars))
        if (text.contains(QChar(c)))
            found += QChar(c);
    return found;
}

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
    // Exactly two years passes, a day more fails. A missing start fails too, because an invalid
    // QDate sorts before every valid one.
    if (!to.Date().isValid() || to.Date() > from.Date().addYears(kDoseDispenseYears))
        Fail(tr("If dosdispensed the treatment period can be maximum 2 years."));
}

} // namespace qor
