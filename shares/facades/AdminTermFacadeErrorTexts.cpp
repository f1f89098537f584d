#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminTermFacade.h.
std::span<const FacadeErrorText> AdminTermFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1300, "The term is in use and can not be deleted"},
        {1301, "The term usage does not exist"},
        {1302, "A value of the term names no term, the term itself or a term twice"},
    };
    return kTexts;
}

} // namespace qor
