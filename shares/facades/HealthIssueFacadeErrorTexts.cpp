#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in HealthIssueFacade.h.
std::span<const FacadeErrorText> HealthIssueFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {144, "Health issue is canceled and can not be canceled again"},
        // Health issues.
        {810, "The care provider is not a member of the unit"},
        {811, "Only the unit of the session can be read"},
    };
    return kTexts;
}

} // namespace qor
