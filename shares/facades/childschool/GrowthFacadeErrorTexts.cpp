#include "FacadeErrorTexts.h"
#include "GrowthFacade.h"

namespace qor {

// The texts of the server codes declared in GrowthFacade.h.
std::span<const FacadeErrorText> GrowthFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Growth.
        {GrowthFacade::kPatientMissingCode, "The patient does not exist"},
        {GrowthFacade::kParentRecordsCode, "The parents' data are saved one record at a time"},
        {GrowthFacade::kParentValueRefusedCode, "A value of the parents' data is out of its range"},
        {GrowthFacade::kOtherUserCode, "The bookings and contacts of another user or unit"},
    };
    return kTexts;
}

} // namespace qor
