#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AccidentFacade.h.
std::span<const FacadeErrorText> AccidentFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Accidents.
        {741, "An accident is saved one at a time"},
        {742, "The accident names a term that is not of its list"},
    };
    return kTexts;
}

} // namespace qor
