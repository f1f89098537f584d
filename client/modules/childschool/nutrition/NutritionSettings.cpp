/*
 * Turns the stored graph colours of the user into a TNutritionColors value and a stored colour
 * number into a QColor. UserNutritionColors() goes from the session's settings tree through the
 * module's folder to the five colours; NutritionColor() resolves one of them for painting.
 */
#include "NutritionSettings.h"

#include "ColorMath.h"
#include "SettingsPaths.h"
#include "SystemPalette.h"
#include "ZVFrameData.h"

#include <QGuiApplication>

namespace qor {

namespace {

constexpr int kSystemColorMark = int(0xFF000000u);
// The system colour indexes the palette resolves.
constexpr int kColorWindow = 5;
constexpr int kColorWindowText = 8;
constexpr int kColorBtnFace = 15;

QColor SystemColor(int index)
{
    // The palette is asked for only when a GUI application exists.
    if (!qGuiApp)
        return Qt::black;
    const SystemPalette palette = SystemPalette::Current();
    switch (index) {
    case kColorWindow:
        return palette.window;
    case kColorBtnFace:
        return palette.btnFace;
    case kColorWindowText:
    default:
        return palette.windowText;
    }
}

} // namespace

QColor NutritionColor(int value)
{
    // A set top byte means a system colour, whose index is the low byte: 0xFF000008 gives 8, the
    // window text, while 0x00F0CAA6 is converted as a plain colour. Other indexes also end as the
    // window text.
    if ((value & kSystemColorMark) == kSystemColorMark)
        return SystemColor(value & 0xFF);
    return ColorFromTColor(value);
}

TRegItem* NutritionSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miNutrition);
}

TNutritionColors TZVNutritionSettings::Colors() const
{
    return {.background = GetGraphBkgCol(),
            .textAndLines = GetGraphTAndLCol(),
            .focused = GetInterFocCol(),
            .editable = GetInterEditCol(),
            .nonEditable = GetInterNonEditCol()};
}

TNutritionColors UserNutritionColors()
{
    return TZVNutritionSettings(NutritionSettingsRoot(*SessionFrameData().Settings())).Colors();
}

} // namespace qor
