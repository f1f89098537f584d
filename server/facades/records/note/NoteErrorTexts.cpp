#include "FacadeErrorTexts.h"
#include "YellowNotes.h"

namespace qor {

// The texts of the server codes the note area raises.
std::span<const FacadeErrorText> NoteErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Yellow notes.
        {kNoteScopeCode, "A yellow note is shown to the users of either a unit or a casebook"},
        {kNoteNotFoundCode, "The yellow note does not exist"},
        {kNotePatientNotFoundCode, "The patient does not exist"},
        {kNoteKeepsPatientCode, "A yellow note keeps its patient"},
    };
    return kTexts;
}

} // namespace qor
