/*
 * Locates the talon's branch in the settings tree, loads it for a given user and supplies the
 * default export folder.
 */
#include "TalonSettings.h"

#include "ModuleIds.h"
#include "RegItem.h"
#include "SettingsPaths.h"
#include "UserModuleSettings.h"

#include <QDir>

namespace qor {

QString TalonSettingsPath()
{
    return ModuleSettingsPath(TModuleID::miTalon);
}

TRegItem& TalonSettingsItem(TRegItem& settings)
{
    TRegItem* item = &settings;
    for (const QString& part : TalonSettingsPath().split(u'\\', Qt::SkipEmptyParts)) {
        // Looking first keeps existing settings. An added part belongs to its parent, so the
        // returned reference lasts only as long as the tree.
        TRegItem* child = item->Find(part);
        item = child ? child : item->Add(std::make_unique<TRegItem>(part));
    }
    return *item;
}

std::unique_ptr<TRegItem> GetTalonSettingsItem(TZVFrameData& frameData, int userDataId, int unitId)
{
    return LoadUserModuleSettings(frameData, userDataId, unitId, TalonSettingsPath());
}

QString TZVTalonSettings::InitFolder() const
{
    return ReadString(QStringLiteral("InitFolder"), QDir::homePath() + u'/');
}

} // namespace qor
