#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in DictateFacade.h.
std::span<const FacadeErrorText> DictateFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Dictations.
        {450, "The recording is too large"},
        {451, "The recording is not a WAV file"},
        {452, "The dictation has no such recording"},
        {453, "A dictation takes one recording at a time"},
    };
    return kTexts;
}

} // namespace qor
