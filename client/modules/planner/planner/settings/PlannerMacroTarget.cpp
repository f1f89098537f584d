/*
 * Looks up a stored module id among the modules of the party's container.
 */
#include "PlannerMacroTarget.h"

#include "ModuleContexts.h"
#include "ZVParty.h"
#include "ZVdaModule.h"

namespace qor {

const TZVdaModule* MacroTargetModule(const TZVParty* party, int moduleId)
{
    // The setting's default of -1 ends here, before any module is compared.
    if (!party || !party->Container() || moduleId < 0)
        return nullptr;
    for (const TZVdaModule* module : party->Container()->Modules())
        if ((module->ModuleContexts() & kContextMyWork) && ModuleIDToInt(module->ModuleID()) == moduleId)
            return module;
    return nullptr;
}

} // namespace qor
