/*
 * Builds one template store over the prescription template tables and registers its operations
 * with the dispatcher.
 */
#include "PrescTemplatesFacadeOperations.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "PrescTemplateStore.h"
#include "PrescTemplatesSchema.h"

#include "PrescSVTemplatesFacade.h"

namespace qor {

void RegisterPrescSVTemplatesFacade(Dispatcher& dispatcher)
{
    namespace facade = PrescSVTemplatesFacade;
    // Static, so it outlives this call: the handler below names it without capturing it and runs
    // later.
    static const TemplateStore store(PrescTemplateListsTable(), PrescTemplateItemsTable());
    RegisterTemplateStore(dispatcher, store, facade::kTemplateStore);
    dispatcher.Register(facade::DeleteTemplateGroup, FacadeCaller::AnyUser,
                        [](CallContext& context, int itemId) { store.RemoveTemplateGroup(context, itemId); });
}

} // namespace qor
