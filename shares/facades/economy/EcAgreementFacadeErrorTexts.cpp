#include "FacadeErrorTexts.h"
#include "EcAgreementFacade.h"

namespace qor {

// The texts of the server codes declared in EcAgreementFacade.h.
std::span<const FacadeErrorText> EcAgreementFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The agreements of the economy administration.
        {EcAgreementFacade::kAgreementValueCode, "An agreement's start month is 1 to 12 and its reimbursement level 1 to 3"},
    };
    return kTexts;
}

} // namespace qor
