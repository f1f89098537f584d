/*
 * Finds the to-do settings folder and turns two optional flags into one delete mode, reading an
 * absent flag as false.
 */
#include "ToDoSettings.h"

#include "SettingsPaths.h"

namespace qor {

TRegItem* ToDoSettingsRoot(TRegItem& settingsTree)
{
    return ModuleSettingsFolder(settingsTree, TModuleID::miToDo);
}

TToDoAutoDelete TZVToDoSettings::DeleteMode() const
{
    if (!AutoDelete().value_or(false))
        return TToDoAutoDelete::Never;
    return AutoQuest().value_or(false) ? TToDoAutoDelete::Ask : TToDoAutoDelete::Always;
}

} // namespace qor
