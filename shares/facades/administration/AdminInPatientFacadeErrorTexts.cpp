#include "FacadeErrorTexts.h"
#include "AdminInPatientFacade.h"

namespace qor {

// The texts of the server codes declared in AdminInPatientFacade.h.
std::span<const FacadeErrorText> AdminInPatientFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {kInPatientPlaceInUseCode, "The ward, room or bedplace is in use and can not be deleted"},
        {kInPatientPlaceNameMissingCode, "A ward, room or bedplace needs a name"},
    };
    return kTexts;
}

} // namespace qor
