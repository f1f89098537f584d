/*
 * Answers small questions about the program and its surroundings: version, language abbreviation,
 * colour depth and themed look. The language lookup walks a table from top to bottom and falls
 * back on Qt's ISO code.
 */
#include "SystemInfo.h"

#include "ZVCustomSettings.h"

#include <QGuiApplication>
#include <QScreen>

namespace qor {

namespace {

struct LanguageAbbreviation {
    QLocale::Language language;
    QLocale::Territory territory; // AnyTerritory: every territory without its own entry
    const char* abbreviation;
};

// The first match wins, so an entry for one territory must stand before the AnyTerritory entry of
// its language. Swedish in Finland gives "SVF" and in Sweden passes on to "SVE"; with the two
// swapped, "SVF" would never be reached.
constexpr LanguageAbbreviation kAbbreviations[] = {
    {QLocale::Swedish, QLocale::Finland, "SVF"},
    {QLocale::Swedish, QLocale::AnyTerritory, "SVE"},
    {QLocale::Danish, QLocale::AnyTerritory, "DAN"},
    {QLocale::Latvian, QLocale::AnyTerritory, "LVI"},
    {QLocale::English, QLocale::UnitedKingdom, "ENG"},
    {QLocale::English, QLocale::AnyTerritory, "ENU"},
    {QLocale::C, QLocale::AnyTerritory, "ENU"},
    {QLocale::NorwegianBokmal, QLocale::AnyTerritory, "NOR"},
    {QLocale::NorwegianNynorsk, QLocale::AnyTerritory, "NON"},
    {QLocale::Finnish, QLocale::AnyTerritory, "FIN"},
    {QLocale::Icelandic, QLocale::AnyTerritory, "ISL"},
    {QLocale::Estonian, QLocale::AnyTerritory, "ETI"},
    {QLocale::Lithuanian, QLocale::AnyTerritory, "LTH"},
    {QLocale::German, QLocale::AnyTerritory, "DEU"},
};

} // namespace

QString GetExeVersion()
{
    // QOR_VERSION must be a string literal, as QStringLiteral accepts nothing else.
    return QStringLiteral(QOR_VERSION);
}

QString GetLocaleAbbrevLangName(const QLocale& locale)
{
    for (const LanguageAbbreviation& entry : kAbbreviations) {
        if (entry.language == locale.language() &&
            (entry.territory == QLocale::AnyTerritory || entry.territory == locale.territory()))
            return QLatin1String(entry.abbreviation);
    }
    // French, for example, has no entry and gives "FRA".
    return QLocale::languageToCode(locale.language(), QLocale::ISO639Part2T).toUpper();
}

int GetScreenColorDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

bool IsXPThemeActive(const TZVCustomSettings& settings)
{
    return settings.ReadBool(QStringLiteral("VisualTheme"), true);
}

} // namespace qor
