#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the note area raises.
std::span<const FacadeErrorText> NoteErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Yellow notes.
        {610, "A yellow note is shown to the users of either a unit or a casebook"},
        {611, "The yellow note does not exist"},
        {612, "The patient does not exist"},
        {613, "A yellow note keeps its patient"},
    };
    return kTexts;
}

} // namespace qor
