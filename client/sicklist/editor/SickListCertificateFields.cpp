/*
 * Turns stored text into certificate point flags and finds a degree's place in the list of known
 * degrees.
 */
#include "SickListCertificateFields.h"

#include <algorithm>

namespace qor {

TSickListFlags AllSickListFlags()
{
    TSickListFlags flags;
    flags.fill(true);
    return flags;
}

// Only the character '1' sets a flag. A short text leaves the remaining flags false and surplus
// characters are ignored, so "101" sets flags 0 and 2 alone.
TSickListFlags SickListFlagsFromText(const QString& text)
{
    TSickListFlags flags{};
    const int count = std::min<int>(kSickListFlagCount, text.size());
    for (int i = 0; i < count; ++i)
        flags[i] = text.at(i) == QLatin1Char('1');
    return flags;
}

// Gives -1 for a degree that is not in the list.
int SickListDegreeIndex(int degree)
{
    const auto found = std::find(kSickListDegrees.begin(), kSickListDegrees.end(), degree);
    return found == kSickListDegrees.end() ? -1 : int(found - kSickListDegrees.begin());
}

} // namespace qor
