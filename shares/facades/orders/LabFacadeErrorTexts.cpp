#include "FacadeErrorTexts.h"
#include "LabFacade.h"

namespace qor {

// The texts of the server codes declared in LabFacade.h.
std::span<const FacadeErrorText> LabFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Lab orders and results.
        {LabFacade::kOrderRowsCode, "One lab row is saved at a time"},
        {LabFacade::kNotAnOrderCode, "The data row is no lab order"},
        {LabFacade::kNotAResultCode, "The data row is no lab result"},
        {LabFacade::kUnknownLaboratoryCode, "The address is no laboratory"},
        {LabFacade::kPriorityRefusedCode, "The priority is R or S"},
        {LabFacade::kLineRefusedCode, "A line needs its analysis and its group"},
        {LabFacade::kOrderOfOtherPatientCode, "The order belongs to another casebook"},
    };
    return kTexts;
}

} // namespace qor
