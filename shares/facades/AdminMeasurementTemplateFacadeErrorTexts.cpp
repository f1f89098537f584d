#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminMeasurementTemplateFacade.h.
std::span<const FacadeErrorText> AdminMeasurementTemplateFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1425, "The measurement template does not exist"},
        {1426, "The term is no measurement term"},
        {1427, "The measurement template holds the term already"},
        // The console's register import.
        {2160, "The term does not exist"},
    };
    return kTexts;
}

} // namespace qor
