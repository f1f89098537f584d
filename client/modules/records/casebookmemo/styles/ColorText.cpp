/*
 * Converts colours to and from text through one table, searched by value when writing and by name
 * when reading, with hex for whatever the table lacks. Both ways pass through a 00BBGGRR number,
 * so the byte order is settled in BgrOf and ColorOfBgr alone.
 */
#include "ColorText.h"

#include <array>
#include <utility>

namespace qor {

namespace {

// Lies above 0xFFFFFF, so it can never equal the number of a real colour.
constexpr quint32 kNoColor = 0x1FFFFFFF;

// The colour constants, values as 00BBGGRR.
constexpr std::array<std::pair<const char*, quint32>, 21> kNamedColors{{
    {"clBlack", 0x000000},  {"clMaroon", 0x000080},     {"clGreen", 0x008000},   {"clOlive", 0x008080},   {"clNavy", 0x800000},
    {"clPurple", 0x800080}, {"clTeal", 0x808000},       {"clGray", 0x808080},    {"clSilver", 0xC0C0C0},  {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},     {"clBlue", 0xFF0000},    {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},  {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF},   {"clMedGray", 0xA4A0A0},
    {"clNone", kNoColor},
}};

quint32 BgrOf(const QColor& color)
{
    if (!color.isValid())
        return kNoColor;
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

QColor ColorOfBgr(quint32 bgr)
{
    if (bgr == kNoColor)
        return {};
    return QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF));
}

} // namespace

QString ColorToText(const QColor& color)
{
    const quint32 bgr = BgrOf(color);
    for (const auto& [name, value] : kNamedColors) {
        // An invalid colour matches clNone here, which leaves the hex form below to real colours.
        if (value == bgr)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("$%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<QColor> ColorFromText(const QString& text)
{
    for (const auto& [name, value] : kNamedColors) {
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return ColorOfBgr(value);
    }
    // Fewer than eight digits pass: "$FF" reads as pure red, like "$000000FF".
    if (!text.startsWith(QLatin1Char('$')) || text.size() > 9)
        return std::nullopt;
    bool ok = false;
    const quint32 bgr = text.mid(1).toUInt(&ok, 16);
    // A set top byte is refused because ColorOfBgr would drop it: "$01000000" would read as black.
    if (!ok || (bgr > 0xFFFFFF && bgr != kNoColor))
        return std::nullopt;
    return ColorOfBgr(bgr);
}

} // namespace qor
