#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in SickLeaveLvFacade.h.
std::span<const FacadeErrorText> SickLeaveLvFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {171, "Origin Datarow ID missing."},
        {172, "Sequence ID not stated."},
        {173, "Multiple records not allowed"},
        // Latvian sick-leave certificates.
        {1200, "The sick-leave chain extended is not one of this casebook"},
        {1201, "The sick-leave chain already holds three certificates"},
        {1202, "A sick-leave worklist is only of the caller's own unit and user"},
    };
    return kTexts;
}

} // namespace qor
