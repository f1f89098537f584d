/*
 * Supplies the texts for the measurement server codes 720 to 723, one entry per code, as a view
 * over a constant table.
 */
#include "FacadeErrorTexts.h"
#include "MeasurementFacade.h"

namespace qor {

// The texts of the server codes declared in MeasurementFacade.h.
std::span<const FacadeErrorText> MeasurementFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {MeasurementFacade::kMeasurementRowsCode, "A measurement is saved as one measurement row"},
        {MeasurementFacade::kNameMissingCode, "Measurement name missing"},
        {MeasurementFacade::kItemRefusedCode, "A measurement item needs a known term and an item number of its own"},
        {MeasurementFacade::kValueRefusedCode, "A measurement value is a value of its item's term"},
    };
    // The span carries pointer and length without copying, which is valid because the table is
    // static.
    return kTexts;
}

} // namespace qor
