/*
 * Finds the yellow note settings folder and keeps the automatic pop-up switch as text, which
 * counts as on when it is missing or unreadable.
 */
#include "YellowNoteSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

const QString kAutoPopUp = QStringLiteral("AutoPopUp");

} // namespace

TRegItem* YellowNoteSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miYellowNote);
}

bool BooleanText(const QString& text, bool fallback)
{
    // Numbers are tried first: "-1" and " 2 " are true, "0" is false. Then come the two words in
    // any case; "yes" gives the fallback.
    const QString trimmed = text.trimmed();
    bool isNumber = false;
    const int number = trimmed.toInt(&isNumber);
    if (isNumber)
        return number != 0;
    if (trimmed.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0)
        return false;
    return fallback;
}

bool TZVYellowNoteSettings::GetAutoPopUp() const
{
    return BooleanText(ReadString(kAutoPopUp, QString()), true);
}

void TZVYellowNoteSettings::SetAutoPopUp(bool value)
{
    WriteString(kAutoPopUp, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

} // namespace qor
