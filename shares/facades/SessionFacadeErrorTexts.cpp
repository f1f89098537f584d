#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in SessionFacade.h.
std::span<const FacadeErrorText> SessionFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {192, "User must change password"},
        {193, "Password has expired"},
        // Sessions.
        {885, "Only a client's own session can change its unit"},
    };
    return kTexts;
}

} // namespace qor
