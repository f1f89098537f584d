#include "FacadeErrorTexts.h"
#include "AdminMeasurementTemplateFacade.h"

namespace qor {

// The texts of the server codes declared in AdminMeasurementTemplateFacade.h.
std::span<const FacadeErrorText> AdminMeasurementTemplateFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminMeasurementTemplateFacade::kTemplateUnknownCode, "The measurement template does not exist"},
        {AdminMeasurementTemplateFacade::kTermUnknownCode, "The term is no measurement term"},
        {AdminMeasurementTemplateFacade::kTermRepeatedCode, "The measurement template holds the term already"},
        // The console's register import.
        {AdminMeasurementTemplateFacade::kTermMissingCode, "The term does not exist"},
    };
    return kTexts;
}

} // namespace qor
