#include "FacadeErrorTexts.h"
#include "HealthIssueFacade.h"

namespace qor {

// The texts of the server codes declared in HealthIssueFacade.h.
std::span<const FacadeErrorText> HealthIssueFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {HealthIssueFacade::kHealthIssueDiscontinuedCode, "Health issue is canceled and can not be canceled again"},
        // Health issues.
        {HealthIssueFacade::kCareProviderNotInUnitCode, "The care provider is not a member of the unit"},
        {HealthIssueFacade::kNotSessionUnitCode, "Only the unit of the session can be read"},
    };
    return kTexts;
}

} // namespace qor
