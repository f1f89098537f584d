#include "SettingsPaths.h"

#include "RegItem.h"

namespace qor {

QString ModuleSettingsPath(TModuleID module)
{
    return QStringLiteral("dbUser\\Module\\") + ModuleIDToStr(module);
}

TRegItem* ModuleSettingsFolder(TRegItem& settingsTree, TModuleID module)
{
    bool create = true;
    TRegItem* folder = settingsTree.FindOrAdd(ModuleSettingsPath(module), create);
    if (create)
        folder->SetDataType(TRegDataType::dtKey);
    return folder;
}

QString LocalModuleSettingsPath(TModuleID module)
{
    return QStringLiteral("IniUser\\Module\\") + ModuleIDToStr(module);
}

QString FormSettingsPath(const QString& formName)
{
    return QStringLiteral("IniUser\\Forms\\") + formName;
}

QString FramesetSettingsPath()
{
    return QStringLiteral("dbUser\\Frameset");
}

QString ModuleFramesetSettingsPath()
{
    return QStringLiteral("dbUser\\Module\\Frameset");
}

} // namespace qor
