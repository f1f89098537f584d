#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in GrowthFacade.h.
std::span<const FacadeErrorText> GrowthFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Growth.
        {800, "The patient does not exist"},
        {801, "The parents' data are saved one record at a time"},
        {802, "A value of the parents' data is out of its range"},
        {803, "The bookings and contacts of another user or unit"},
    };
    return kTexts;
}

} // namespace qor
