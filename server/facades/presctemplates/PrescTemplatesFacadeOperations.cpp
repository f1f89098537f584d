/*
 * Binds the operations of the prescription template facade to the store functions that answer
 * them. No logic or state lives here: a call goes from the dispatcher to the store, whose
 * functions read the rights and raise the facade errors.
 */
#include "PrescTemplatesFacadeOperations.h"

#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "PrescTemplateStore.h"

#include "PrescSVTemplatesFacade.h"

namespace qor {

void RegisterPrescSVTemplatesFacade(Dispatcher& dispatcher)
{
    namespace facade = PrescSVTemplatesFacade;
    dispatcher.Register(facade::GetTemplateLists, TemplateListsResult);
    dispatcher.Register(facade::GetTemplateList, TemplateListResult);
    dispatcher.Register(facade::NewTemplateList, NewTemplateListResult);
    // The delta arrives in an owning pointer while the store takes a reference, so this lambda
    // only unwraps it; ownership stays with the caller.
    dispatcher.Register(facade::SaveTemplateList,
                        [](CallContext& context, const std::unique_ptr<DataSet>& delta) { return StoreTemplateList(context, *delta); });
    dispatcher.Register(facade::DeleteTemplateList, RemoveTemplateList);
    dispatcher.Register(facade::GetTemplateItems, TemplateItemsResult);
    dispatcher.Register(facade::GetTemplateItem, TemplateItemResult);
    dispatcher.Register(facade::NewTemplateItem, NewTemplateItemResult);
    dispatcher.Register(facade::SaveTemplateItem,
                        [](CallContext& context, const std::unique_ptr<DataSet>& delta) { return StoreTemplateItem(context, *delta); });
    dispatcher.Register(facade::DeleteTemplateGroup, RemoveTemplateGroup);
}

} // namespace qor
