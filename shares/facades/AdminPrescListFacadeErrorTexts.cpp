#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminPrescListFacade.h.
std::span<const FacadeErrorText> AdminPrescListFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1801, "Selected drug form is in use and can not be deleted."},
        {1802, "The drug register holds drugs and can not be deleted"},
        {1803, "The drug's register or form does not exist"},
    };
    return kTexts;
}

} // namespace qor
