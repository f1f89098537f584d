#include "FacadeErrorTexts.h"
#include "SessionFacade.h"

namespace qor {

// The texts of the server codes declared in SessionFacade.h.
std::span<const FacadeErrorText> SessionFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {SessionFacade::kMustChangePasswordCode, "User must change password"},
        {SessionFacade::kPasswordExpiredCode, "Password has expired"},
        // Sessions.
        {SessionFacade::kSessionUnitFixedCode, "Only a client's own session can change its unit"},
    };
    return kTexts;
}

} // namespace qor
