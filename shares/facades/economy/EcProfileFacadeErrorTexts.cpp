#include "FacadeErrorTexts.h"
#include "EcProfileFacade.h"

namespace qor {

// The texts of the server codes declared in EcProfileFacade.h.
std::span<const FacadeErrorText> EcProfileFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {EcProfileFacade::kPriceLevelInUseCode, "The reimbursement unit price is used by an economy unit and can not be deleted"},
    };
    return kTexts;
}

} // namespace qor
