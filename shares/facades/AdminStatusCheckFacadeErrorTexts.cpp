#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminStatusCheckFacade.h.
std::span<const FacadeErrorText> AdminStatusCheckFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1430, "The term is no status-check template"},
        {1431, "The term is no active status-check item or the template does not hold it"},
        {1432, "The status-check template holds the item or the casebook type offers the template already"},
        {1433, "The value is no value of the status-check item"},
    };
    return kTexts;
}

} // namespace qor
