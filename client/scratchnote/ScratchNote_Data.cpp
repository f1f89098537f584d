/*
 * Gives the scratch note module its caption and registers its class among the modules.
 */
#include "ScratchNote_Data.h"

#include "ModuleClassRegistration.h"

namespace qor {

TZVScratchNoteData::TZVScratchNoteData(QObject* owner, TZVBusDispatcher& bus) : TZVdaModuleOf(owner, bus)
{
    SetCaption(tr("Scratch note"));
}

bool RegisterScratchNoteModule()
{
    return RegisterModule<TZVScratchNoteData>();
}

} // namespace qor
