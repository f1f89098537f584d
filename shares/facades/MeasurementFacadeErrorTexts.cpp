#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in MeasurementFacade.h.
std::span<const FacadeErrorText> MeasurementFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {720, "A measurement is saved as one measurement row"},
        {721, "Measurement name missing"},
        {722, "A measurement item needs a known term and an item number of its own"},
        {723, "A measurement value is a value of its item's term"},
    };
    return kTexts;
}

} // namespace qor
