/*
 * Derives list and panel colours from the schema colours, the system palette and optional
 * settings. Apply replaces the first two, while the derived colours are worked out at each call,
 * so nothing has to be refreshed afterwards.
 */
#include "ZVDivWorkSpaceColor.h"

#include "ColorMath.h"
#include "ZVCustomSettings.h"

namespace qor {

namespace {

constexpr int kGridLineDelta = 20;
constexpr int kBandDelta = 5;
constexpr int kHighlightDelta = 20;

} // namespace

// The csQor colours serve until the first Apply.
TZVDivWorkSpaceColor::TZVDivWorkSpaceColor(const TZVCustomSettings* settings, const SystemPalette& palette)
    : m_settings(settings), m_palette(palette), m_colors(BuiltInSchemaColors(TColorSchema::csQor, palette))
{
}

void TZVDivWorkSpaceColor::Apply(const SchemaColors& colors, const SystemPalette& palette)
{
    m_colors = colors;
    m_palette = palette;
}

QColor TZVDivWorkSpaceColor::GetTabBackgroundColor() const
{
    return m_colors.tabBackground;
}

QColor TZVDivWorkSpaceColor::GetGridLineColor() const
{
    return ShiftColor(kSilver, m_palette.window, kGridLineDelta);
}

QColor TZVDivWorkSpaceColor::GetTabulatorColor() const
{
    return SettingColor("TabulatorColor", ShiftColor(m_palette.window, m_palette.window, kBandDelta));
}

QColor TZVDivWorkSpaceColor::GetGroupRowColor() const
{
    return m_colors.groupRow;
}

QColor TZVDivWorkSpaceColor::GetGroupRowTextColor() const
{
    return m_colors.groupRowText;
}

QColor TZVDivWorkSpaceColor::GetGroupRowBandColor(int index) const
{
    const QColor groupRow = GetGroupRowColor();
    // Shifting the colour against itself guarantees that the two are close, so the band differs
    // from the plain row.
    if (m_useTableColor && index % 2 == 0)
        return ShiftColor(groupRow, groupRow, kBandDelta);
    return groupRow;
}

QColor TZVDivWorkSpaceColor::GetHighlightTextColor() const
{
    const QColor marking = SettingColor("WindowTextHigLight", kRed);
    // A marking too close to the window would be unreadable: 248 grey on white differs by 7,
    // within 20, and gives blue.
    return ColorsClose(marking, m_palette.window, kHighlightDelta) ? kBlue : marking;
}

QColor TZVDivWorkSpaceColor::GetInfoColor() const
{
    return m_palette.infoBk;
}

QColor TZVDivWorkSpaceColor::GetInfoTextColor() const
{
    return m_palette.infoText;
}

QColor TZVDivWorkSpaceColor::SettingColor(const char* key, const QColor& defaultColor) const
{
    // Without settings the default is returned directly.
    if (!m_settings)
        return defaultColor;
    return ColorFromTColor(m_settings->ReadColor(QLatin1String(key), TColorFromColor(defaultColor)));
}

} // namespace qor
