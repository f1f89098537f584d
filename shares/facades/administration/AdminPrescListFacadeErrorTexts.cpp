/*
 * Supplies the English texts for the drug form and drug register error codes.
 */
#include "FacadeErrorTexts.h"
#include "AdminPrescListFacade.h"

namespace qor {

// The texts of the server codes declared in AdminPrescListFacade.h.
std::span<const FacadeErrorText> AdminPrescListFacadeErrorTexts()
{
    // 1801 and 1802 refuse a deletion, while 1803 refuses a written drug and doesn't say whether
    // its register or its form is unknown.
    static constexpr FacadeErrorText kTexts[] = {
        {AdminPrescListFacade::kFormInUseCode, "Selected drug form is in use and can not be deleted."},
        {AdminPrescListFacade::kRegisterHoldsDrugsCode, "The drug register holds drugs and can not be deleted"},
        {AdminPrescListFacade::kUnknownRegisterOrFormCode, "The drug's register or form does not exist"},
    };
    return kTexts;
}

} // namespace qor
