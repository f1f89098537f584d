#include "CallContext.h"
#include "Dispatcher.h"
#include "ToDoRows.h"

namespace qor {

void RegisterToDoFacade(Dispatcher& dispatcher, ModuleIdOfTable moduleIdOfTable)
{
    dispatcher.Register(ToDoFacade::GetToDos, ToDoItems::List);
    dispatcher.Register(ToDoFacade::GetToDo, ToDoItems::Get);
    // Empty takes no arguments, so the lambda accepts the call context and drops it.
    dispatcher.Register(ToDoFacade::NewToDo, [](CallContext&) { return ToDoItems::Empty(); });
    // The module lookup is captured by value because the handler runs long after this function and
    // its parameter are gone. Save works on data sets by reference, so the lambda dereferences the
    // two it is handed.
    dispatcher.Register(ToDoFacade::SaveToDo, [moduleIdOfTable](CallContext& context, const FacadeDataSet& item,
                                                                const FacadeDataSet& links) {
        return ToDoItems::Save(context, *item, *links, moduleIdOfTable);
    });
    dispatcher.Register(ToDoFacade::DeleteToDo,
                        [](CallContext& context, const FacadeDataSet& item) { ToDoItems::Delete(context, *item); });
    dispatcher.Register(ToDoFacade::GetCategories, ToDoCategories::List);
    dispatcher.Register(ToDoFacade::NewCategory, [](CallContext&) { return ToDoCategories::Empty(); });
    dispatcher.Register(ToDoFacade::GetCategory, ToDoCategories::Get);
    dispatcher.Register(ToDoFacade::SaveCategories, [](CallContext& context, const FacadeDataSet& categories) {
        return ToDoCategories::Save(context, *categories);
    });
    dispatcher.Register(ToDoFacade::CountToDos, ToDoItems::Count);
    dispatcher.Register(ToDoFacade::GetOpenToDos, ToDoItems::Open);
}

} // namespace qor
