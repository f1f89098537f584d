#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminCodeNumbertypeFacade.h.
std::span<const FacadeErrorText> AdminCodeNumbertypeFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1165, "The code number type does not exist"},
        {1166, "Code number types are added and removed by the register import only"},
        {1320, "A code number type's name has 1 to 10 characters"},
        {1321, "A code number type's definition is no CodeNumber element"},
    };
    return kTexts;
}

} // namespace qor
