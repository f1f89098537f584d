#include "FacadeErrorTexts.h"
#include "AccidentFacade.h"

namespace qor {

// The texts of the server codes declared in AccidentFacade.h.
std::span<const FacadeErrorText> AccidentFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Accidents.
        {AccidentFacade::kOneAccidentPerSaveCode, "An accident is saved one at a time"},
        {AccidentFacade::kTermNotInListCode, "The accident names a term that is not of its list"},
    };
    return kTexts;
}

} // namespace qor
