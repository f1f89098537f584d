#pragma once

#include <QLocale>
#include <QString>

namespace qor {

class TZVCustomSettings;

// The program's version ("1.0.0"), from the build.
QString GetExeVersion();

// The three-letter language abbreviation of a locale as the system's files use it: "SVE",
// "DAN", "LVI", "ENU", "ENG" (British English), "NOR", ...; for languages outside the table
// the upper-case three-letter ISO 639-2 code.
QString GetLocaleAbbrevLangName(const QLocale& locale = QLocale::system());

// Bits per pixel of the primary screen; 0 without a screen.
int GetScreenColorDepth();

// Whether the themed (not flat) look is wanted: the setting "VisualTheme", default true.
bool IsXPThemeActive(const TZVCustomSettings& settings);

} // namespace qor
