/*
 * Turns the user's stored drawing preferences into the state the drawing tools work with, and
 * supplies the value tables that give stored numbers their names. Colours are converted between
 * the stored RGB order and ARGB on reading and writing, with opacity kept under a key of its own.
 * DrawSettingsFromDefaults joins the two again. The tables are built anew on each call, so their
 * names follow the translation in force at that time.
 */
#include "DrawSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

// Windows RGB (red in the low byte) and ARGB (blue in the low byte) swap red and blue.
quint32 SwapRedBlue(quint32 color)
{
    // Green stays in place while the outer bytes trade places, and the top byte is dropped.
    // 0x000000FF becomes 0x00FF0000, and a second swap gives the first value back.
    return (color & 0x0000FF00u) | ((color & 0x000000FFu) << 16) | ((color & 0x00FF0000u) >> 16);
}

} // namespace

TRegItem* GetDrawSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miDraw);
}

TArgb TZVDrawSettings::GetDefColor32() const
{
    // The top byte is masked off and set to opaque, whatever was stored. A missing key reads as 0
    // and gives opaque black, 0xFF000000; a stored 255 gives red, 0xFFFF0000.
    return 0xFF000000u | SwapRedBlue(quint32(ReadInteger(QStringLiteral("DefColor32"), 0)) & 0x00FFFFFFu);
}

void TZVDrawSettings::SetDefColor32(TArgb color)
{
    // Opacity is not stored here: 0x80FF0000 is written as 255, just like 0xFFFF0000. Without the
    // top byte the number also fits a signed integer and is never negative.
    WriteInteger(QStringLiteral("DefColor32"), int(SwapRedBlue(color & 0x00FFFFFFu)));
}

TZVNameArray TDrawValueTables::PainKinds()
{
    // The numbers are the stored values, so an entry may be moved or renamed but not renumbered.
    // The bracketed entry at 0 stands for no choice.
    return {{0, tr("[Painkind not specified]")},
            {1, tr("Aching")},
            {2, tr("Burning")},
            {3, tr("Fleeting")},
            {4, tr("Slashing/Cutting")},
            {5, tr("Throbbing/Pulsating")},
            {6, tr("Stabbing")},
            {7, tr("Oppressive")},
            {8, tr("Other")}};
}

TZVNameArray TDrawValueTables::UltraFrequencies()
{
    return {{0, tr("[Frequency not specified]")}, {1, tr("1 MHz")}, {2, tr("3 MHz")}};
}

TZVNameArray TDrawValueTables::UltraPulseTypes()
{
    return {{0, tr("[Pulsetype not specified]")}, {1, tr("Continous")}, {2, tr("Pulsating")}};
}

TZVNameArray TDrawValueTables::TensModes()
{
    return {{0, tr("[Mode not specified]")}, {1, tr("Continous")}, {2, tr("Pulsating")}, {3, tr("Random")}};
}

TZVNameArray TDrawValueTables::NeedleStimuli()
{
    return {{0, tr("[None]")}, {1, tr("Manual")}, {2, tr("Electric")}};
}

TZVNameArray TDrawValueTables::NeedlePlacements()
{
    return {{0, tr("[None]")}, {1, tr("Left")}, {2, tr("Right")}, {3, tr("Bilateral")}};
}

TZVNameArray TDrawValueTables::MagnifierZooms()
{
    // The value is the zoom factor: 2 is shown as 200%. It starts at 2, which is also the default
    // of the setting.
    return {{2, tr("200%")}, {3, tr("300%")}, {4, tr("400%")}};
}

TZVNameArray TDrawValueTables::MagnifierSizes()
{
    return {{140, tr("Small")}, {210, tr("Medium")}, {280, tr("Large")}};
}

TZVNameArray TDrawValueTables::AreaPatterns()
{
    // The order is that of the list, not of the numbers, so an entry has to be found by its value
    // and not by its position. Solid, -1, is the default pattern.
    return {{-1, tr("Solid")},        {27, tr("Horizontal")}, {26, tr("Vertical")}, {7, tr("10Percent")}, {9, tr("25Percent")},
            {12, tr("50Percent")},    {15, tr("75Percent")},  {36, tr("Zigzag")},   {40, tr("Weave")},    {42, tr("Divot")},
            {18, tr("DiagonalDown")}, {19, tr("DiagonalUp")}, {48, tr("Square")},   {51, tr("Diamond")}};
}

TZVNameArray TDrawValueTables::PenStyles()
{
    return {{0, tr("Solid")}, {1, tr("Dotted")}, {2, tr("Circles")}, {3, tr("Squares")}};
}

TZVNameArray TDrawValueTables::PenWidths()
{
    TZVNameArray widths;
    // The number is put in after translation, so one translated text serves all the widths.
    for (const int width : {1, 2, 4, 8, 10, 12, 16, 20, 24})
        widths.append({width, tr("%1 px").arg(width)});
    return widths;
}

TZVNameArray TDrawValueTables::FontSizes()
{
    TZVNameArray sizes;
    for (const int size : {8, 9, 10, 11, 12, 14, 18, 24, 32, 48, 56, 72})
        sizes.append({size, tr("%1 pt").arg(size)});
    return sizes;
}

TZVNameArray TDrawValueTables::SymbolRotations()
{
    // The value counts quarter turns, not degrees: 3 is shown as 270.
    return {{0, tr("[None]")}, {1, tr("90")}, {2, tr("180")}, {3, tr("270")}};
}

QString NameOfValue(const TZVNameArray& table, int value)
{
    // The first entry with the value wins. In the pen widths 4 gives "4 px", while 5 is not listed
    // and gives an empty string.
    for (const TZVNameEntry& entry : table)
        if (entry.value == value)
            return entry.name;
    return {};
}

TDrawGraphicSettings DrawSettingsFromDefaults(const TZVDrawSettings& settings)
{
    TDrawGraphicSettings tools;
    const int alpha = settings.GetDefAlpha();
    // The stored colour comes back opaque, so its top byte is replaced by the user's opacity: red
    // with an alpha of 128 becomes 0x80FF0000.
    tools.Color = (settings.GetDefColor32() & 0x00FFFFFFu) | (TArgb(alpha & 0xFF) << 24);
    tools.Alpha = alpha;
    tools.PenWidth = settings.GetDefPenWidth();
    tools.PenStyle = settings.GetDefPenStyle();
    tools.AreaPattern = settings.GetDefAreaPattern();
    // The getter's own default only covers a missing key; this also covers a name stored as empty.
    tools.FontName = settings.GetDefFontName().isEmpty() ? QStringLiteral("Arial") : settings.GetDefFontName();
    tools.FontSize = settings.GetDefFontSize();
    tools.FontStyle = settings.GetDefFontStyle();
    tools.SymbolID = settings.GetDefSymbolID();
    tools.SymbolRotate = settings.GetDefSymbolRotate();
    tools.ArrowDirection = settings.GetDefAcuArrowDirection();
    tools.LargeNeedles = settings.GetUseLargeNeedles();
    tools.TensFrequency = settings.GetDefTensFrequency();
    tools.TensPulse = settings.GetDefTensPulse();
    tools.TensIntensity = settings.GetDefTensIntensity();
    tools.TensMode = settings.GetDefTensMode();
    tools.TensMinutes = settings.GetDefTensMinutes();
    tools.UltraFrequency = settings.GetDefUltraFrequency();
    tools.UltraPulse = settings.GetDefUltraPulsetype();
    tools.UltraMinutes = settings.GetDefUltraMinutes();
    // Stored in tenths, so 15 becomes 1.5. Dividing by 10.0 keeps the fraction that an integer
    // division would drop.
    tools.AcuCun = settings.GetDefAcuCun() / 10.0;
    tools.AcuMinutes = settings.GetDefAcuMinutes();
    tools.AcuStimuli = settings.GetDefAcuStimuli();
    tools.AcuCount = settings.GetDefAcuCount();
    tools.AcuHertzLow = settings.GetDefAcuHertzLow();
    tools.AcuHertzHigh = settings.GetDefAcuHertzHigh();
    tools.AcuHertzCombine = settings.GetDefAcuHertzCombine();
    tools.AcuMilliAmpere = settings.GetDefAcuMilliAmpere();
    // Fields not set above, such as the tool, the zoom and magnifier modes and the font shadow,
    // keep the initial values of the struct.
    return tools;
}

} // namespace qor
