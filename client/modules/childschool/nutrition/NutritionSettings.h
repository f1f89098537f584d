#pragma once

#include "ZVCustomSettings.h"

#include <QColor>

namespace qor {

// The system colour clWindowText as a stored colour value.
inline constexpr int kClWindowText = int(0xFF000008u);

// The five colours of the nutrition graph as stored: Windows colour values 0x00BBGGRR, or a
// system colour with the top byte 0xFF.
struct TNutritionColors {
    int background = 0xFFFFFF;
    int textAndLines = kClWindowText;
    int focused = 0xF0CAA6;
    int editable = 0;
    int nonEditable = 0x808080;

    bool operator==(const TNutritionColors&) const = default;
};

// The colour a stored value shows: a system colour from the application's palette (black
// without an application), any other value as 0x00BBGGRR.
QColor NutritionColor(int value);

// The nutrition module's settings folder of the user, "dbUser\Module\miNutrition" below the
// settings tree's root, made when missing.
TRegItem* NutritionSettingsRoot(TRegItem& settingsTree);

// The graph colours of the user, each read with its default (TNutritionColors) when missing.
class TZVNutritionSettings : public TZVCustomSettings {
public:
    explicit TZVNutritionSettings(TRegItem* item) : TZVCustomSettings(item) {}

    int GetGraphBkgCol() const { return ReadColor(QStringLiteral("GraphBkgCol"), TNutritionColors{}.background); }
    void SetGraphBkgCol(int color) { WriteColor(QStringLiteral("GraphBkgCol"), color); }
    int GetGraphTAndLCol() const { return ReadColor(QStringLiteral("GraphTAndLCol"), TNutritionColors{}.textAndLines); }
    void SetGraphTAndLCol(int color) { WriteColor(QStringLiteral("GraphTAndLCol"), color); }
    int GetInterEditCol() const { return ReadColor(QStringLiteral("InterEditCol"), TNutritionColors{}.editable); }
    void SetInterEditCol(int color) { WriteColor(QStringLiteral("InterEditCol"), color); }
    int GetInterFocCol() const { return ReadColor(QStringLiteral("InterFocCol"), TNutritionColors{}.focused); }
    void SetInterFocCol(int color) { WriteColor(QStringLiteral("InterFocCol"), color); }
    int GetInterNonEditCol() const { return ReadColor(QStringLiteral("InterNonEditCol"), TNutritionColors{}.nonEditable); }
    void SetInterNonEditCol(int color) { WriteColor(QStringLiteral("InterNonEditCol"), color); }

    TNutritionColors Colors() const;
};

// The user's graph colours, read from the session's settings tree.
TNutritionColors UserNutritionColors();

} // namespace qor
