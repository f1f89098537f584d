#include "FacadeErrorTexts.h"
#include "ToDoStore.h"

namespace qor {

// The texts of the server codes the todo area raises.
std::span<const FacadeErrorText> ToDoErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // To-do items.
        {kOtherUsersToDosCode, "The to-do items of another user"},
        {kToDoOfOtherUserCode, "The to-do item belongs to another user"},
        {kToDoNotFoundCode, "The to-do item does not exist"},
        {kCategoryNotOwnCode, "The category belongs to another user or does not exist"},
        {kLinkOutsideCasebookCode, "The linked row is not in that casebook"},
        {kToDoPriorityCode, "The priority is H, M or L"},
    };
    return kTexts;
}

} // namespace qor
