/*
 * Translates between the stored code of a body side and the caption the user sees, both ways
 * through one table. Lookups that must give an answer fall back on the first entry;
 * KnownLocationCaption alone tells an unknown code apart.
 */
#include "RadiologyLocation.h"

#include <QCoreApplication>

#include <array>

namespace qor::Referrals {

namespace {

struct Location {
    const char* code;
    const char* caption;
};

// The order is that of the captions offered, and the first entry is the fallback for both
// directions, so "None" has to stay first.
constexpr std::array<Location, 4> kLocations = {{{"N", "None"}, {"L", "Left"}, {"R", "Right"}, {"B", "Both"}}};

// Translated at each call, so the caption follows the translator installed at that time.
QString Caption(const Location& location)
{
    return QCoreApplication::translate("RadiologyLocation", location.caption);
}

} // namespace

QStringList LocationCaptions()
{
    QStringList captions;
    for (const Location& location : kLocations)
        captions << Caption(location);
    return captions;
}

// The comparison is exact: "L" gives the caption of "Left", "l" gives the empty text.
QString KnownLocationCaption(const QString& code)
{
    for (const Location& location : kLocations)
        if (code == QLatin1StringView(location.code))
            return Caption(location);
    return {};
}

QString LocationCaption(const QString& code)
{
    const QString caption = KnownLocationCaption(code);
    return caption.isEmpty() ? Caption(kLocations[0]) : caption;
}

// Compares with the translated captions, so the caption must be in the current language; "Left" in
// another language would give "N".
QString LocationCode(const QString& caption)
{
    for (const Location& location : kLocations)
        if (caption == Caption(location))
            return QString::fromLatin1(location.code);
    return QString::fromLatin1(kLocations[0].code);
}

} // namespace qor::Referrals
