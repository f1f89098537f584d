#pragma once

#include "ModuleIds.h"

#include <QString>

namespace qor {

class TRegItem;

// Where the parts of the client keep their settings in the settings tree.

// "dbUser\Module\" + the module's text form: per user, in the database.
QString ModuleSettingsPath(TModuleID module);
// The key item at ModuleSettingsPath below the settings tree's root, made when missing.
TRegItem* ModuleSettingsFolder(TRegItem& settingsTree, TModuleID module);
// "IniUser\Module\" + the module's text form: per user, in the local file.
QString LocalModuleSettingsPath(TModuleID module);
// "IniUser\Forms\" + the form's name.
QString FormSettingsPath(const QString& formName);
// "dbUser\Frameset".
QString FramesetSettingsPath();
// "dbUser\Module\Frameset".
QString ModuleFramesetSettingsPath();

} // namespace qor
