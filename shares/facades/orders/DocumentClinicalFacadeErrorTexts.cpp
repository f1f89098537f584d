#include "FacadeErrorTexts.h"
#include "DocumentClinicalFacade.h"

namespace qor {

// The texts of the server codes declared in DocumentClinicalFacade.h.
std::span<const FacadeErrorText> DocumentClinicalFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The patient's diagnoses and latest values read by the documents.
        {DocumentClinicalFacade::kDiagnosisModeRefusedCode, "The diagnosis mode is 0 (contact) or -1 (chronic)"},
        {DocumentClinicalFacade::kNegativeMaxRowsCode, "The row count is negative"},
        {DocumentClinicalFacade::kMeasureRefusedCode, "The measure is 1 (length), 2 (weight) or 3 (creatinine)"},
    };
    return kTexts;
}

} // namespace qor
