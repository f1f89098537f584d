#pragma once

#include "ModuleIds.h"

#include <QString>

namespace qor {

// Where the parts of the client keep their settings in the settings tree.

// "dbUser\Module\" + the module's text form: per user, in the database.
QString ModuleSettingsPath(TModuleID module);
// "IniUser\Module\" + the module's text form: per user, in the local file.
QString LocalModuleSettingsPath(TModuleID module);
// "IniUser\Forms\" + the form's name.
QString FormSettingsPath(const QString& formName);
// "dbUser\Frameset".
QString FramesetSettingsPath();
// "dbUser\Module\Frameset".
QString ModuleFramesetSettingsPath();

} // namespace qor
