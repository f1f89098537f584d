#include "CallContext.h"
#include "Dispatcher.h"
#include "ToDoRows.h"

namespace qor {

void RegisterToDoFacade(Dispatcher& dispatcher, ModuleIdOfTable moduleIdOfTable)
{
    dispatcher.Register(ToDoFacade::GetToDos, FacadeCaller::AnyUser, ToDoItems::List);
    dispatcher.Register(ToDoFacade::GetToDo, FacadeCaller::AnyUser, ToDoItems::Get);
    dispatcher.Register(ToDoFacade::NewToDo, FacadeCaller::AnyUser, [](CallContext&) { return ToDoItems::Empty(); });
    // The lookup is captured by value because the handler is called after this function has
    // returned. The links are passed on as a modifiable data set, since writing them moves its
    // cursor.
    dispatcher.Register(ToDoFacade::SaveToDo, FacadeCaller::AnyUser,
                        [moduleIdOfTable](CallContext& context, const FacadeDataSet& item, const FacadeDataSet& links) {
                            return ToDoItems::Save(context, *item, *links, moduleIdOfTable);
                        });
    dispatcher.Register(ToDoFacade::DeleteToDo, FacadeCaller::AnyUser,
                        [](CallContext& context, const FacadeDataSet& item) { ToDoItems::Delete(context, *item); });
    dispatcher.Register(ToDoFacade::GetCategories, FacadeCaller::AnyUser, ToDoCategories::List);
    dispatcher.Register(ToDoFacade::NewCategory, FacadeCaller::AnyUser, [](CallContext&) { return ToDoCategories::Empty(); });
    dispatcher.Register(ToDoFacade::GetCategory, FacadeCaller::AnyUser, ToDoCategories::Get);
    dispatcher.Register(ToDoFacade::SaveCategories, FacadeCaller::AnyUser,
                        [](CallContext& context, const FacadeDataSet& categories) {
                            return ToDoCategories::Save(context, *categories);
                        });
    dispatcher.Register(ToDoFacade::CountToDos, FacadeCaller::AnyUser, ToDoItems::Count);
    dispatcher.Register(ToDoFacade::GetOpenToDos, FacadeCaller::AnyUser, ToDoItems::Open);
}

} // namespace qor
