#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the todo area raises.
std::span<const FacadeErrorText> ToDoErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // To-do items.
        {614, "The to-do items of another user"},        {615, "The to-do item belongs to another user"},
        {616, "The to-do item does not exist"},          {617, "The category belongs to another user or does not exist"},
        {618, "The linked row is not in that casebook"}, {619, "The priority is H, M or L"},
    };
    return kTexts;
}

} // namespace qor
