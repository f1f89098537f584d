#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminSymbolListFacade.h.
std::span<const FacadeErrorText> AdminSymbolListFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1682, "A symbol needs a name"},
        {2313, "The symbol does not exist"},
        {2314, "The casebook type offers this symbol already"},
    };
    return kTexts;
}

} // namespace qor
