/*
 * Answers questions about modules from the registry's class list, with names taken from captions
 * where there are any. Each lookup by number goes through ClassOf first, so an unregistered number
 * gives an empty name or 0.
 */
#include "ModuleCatalog.h"

#include "Captions.h"
#include "ModuleRegistry.h"
#include "ZVFrameData.h"
#include "ZVdaModule.h"

namespace qor {

TModuleID TZVModuleCatalog::ModuleIdOf(const TZVdaModule& module) const
{
    return module.ModuleID();
}

QString TZVModuleCatalog::ModuleName(int moduleNumber) const
{
    const ModuleClass* moduleClass = ClassOf(moduleNumber);
    if (!moduleClass)
        return {};
    // The journal caption comes first, so a running data module cannot rename a journal module.
    if (HasJournalCaption(moduleNumber))
        return JournalModuleCaption(moduleNumber);
    // Another module is named by its data module's caption once the module runs in "My work".
    if (const TZVFrameData* frameData = FrameData())
        if (const TZVdaModule* module = frameData->FindModule(moduleClass->moduleId); module && !module->Caption().isEmpty())
            return module->Caption();
    return moduleClass->className;
}

int TZVModuleCatalog::ModuleContexts(int moduleNumber) const
{
    const ModuleClass* moduleClass = ClassOf(moduleNumber);
    return moduleClass ? int(moduleClass->contexts) : 0;
}

// A linear search in registration order; the first class with the number wins. The pointer refers
// into the registry's own list.
const ModuleClass* TZVModuleCatalog::ClassOf(int moduleNumber) const
{
    for (const ModuleClass& moduleClass : m_registry.Classes()) {
        if (int(moduleClass.moduleId) == moduleNumber)
            return &moduleClass;
    }
    return nullptr;
}

} // namespace qor
