/*
 * Picks a party's modules by the kContextSending bit of their context mask and keeps the order
 * GetModules gives them.
 */
#include "SendingModules.h"

#include "ModuleContexts.h"
#include "ZVParty.h"
#include "ZVdaModule.h"

namespace qor {

QList<TModuleID> SendingModules(const TZVParty* party)
{
    QList<TModuleID> modules;
    if (!party)
        return modules;
    for (const TZVdaModule* module : party->GetModules())
        if (module->ModuleContexts() & kContextSending)
            modules << module->ModuleID();
    return modules;
}

} // namespace qor
