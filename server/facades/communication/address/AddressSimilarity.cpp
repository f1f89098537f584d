/*
 * Decides whether two addresses look alike by reducing names, street lines and telephone numbers
 * to comparable text; the first match of the three suffices.
 */
#include "AddressSimilarity.h"

namespace qor {

namespace {

constexpr qsizetype kMinPhoneDigits = 5;

// Letters and digits only, case folded.
QString Folded(const QString& text)
{
    QString folded;
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            folded += c.toCaseFolded();
    return folded;
}

QString Digits(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

bool SameNonEmpty(const QString& left, const QString& right)
{
    return !left.isEmpty() && left == right;
}

} // namespace

bool IsSimilarAddress(const AddressLikeness& candidate, const AddressLikeness& stored)
{
    if (SameNonEmpty(Folded(candidate.name), Folded(stored.name)))
        return true;
    // The bar cannot occur in folded text, so it keeps the lines apart: "Main 1" with "2" gives
    // main1|2, while "Main 12" with an empty second line gives main12|.
    const QString street = Folded(candidate.address1) + u'|' + Folded(candidate.address2);
    if (!Folded(candidate.address1).isEmpty() && street == Folded(stored.address1) + u'|' + Folded(stored.address2))
        return true;
    // Checking one length is enough, since equal digits have equal length.
    const QString phone = Digits(candidate.phoneNumber);
    return phone.size() >= kMinPhoneDigits && phone == Digits(stored.phoneNumber);
}

} // namespace qor
