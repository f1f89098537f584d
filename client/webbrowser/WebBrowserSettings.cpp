/*
 * Finds the web browser module's settings folder and reads the list of programs that may be
 * started.
 */
#include "WebBrowserSettings.h"

#include "RegItem.h"
#include "SettingsPaths.h"

namespace qor {

TRegItem* WebBrowserSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miWebBrowser);
}

QStringList AllowedPrograms(const TRegItem& settingsTree)
{
    const TRegItem* item = settingsTree.Find(QStringLiteral("dbCommon\\Module\\miWebBrowser\\Programs"));
    if (!item)
        return {};
    QStringList programs;
    // One program per line: trimming also drops a CR, "/usr/bin/tool" is kept, and "tool" is left
    // out because it is no absolute path.
    for (const QString& line : item->GetValueText().split(u'\n', Qt::SkipEmptyParts))
        if (const QString program = line.trimmed(); program.startsWith(u'/'))
            programs << program;
    return programs;
}

} // namespace qor
