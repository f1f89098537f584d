#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminInPatientFacade.h.
std::span<const FacadeErrorText> AdminInPatientFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1167, "The ward, room or bedplace is in use and can not be deleted"},
        {1168, "A ward, room or bedplace needs a name"},
    };
    return kTexts;
}

} // namespace qor
