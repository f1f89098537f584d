#include "FacadeErrorTexts.h"
#include "AdminSymbolListFacade.h"

namespace qor {

// The texts of the server codes declared in AdminSymbolListFacade.h.
std::span<const FacadeErrorText> AdminSymbolListFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminSymbolListFacade::kSymbolNameMissingCode, "A symbol needs a name"},
        {AdminSymbolListFacade::kSymbolUnknownCode, "The symbol does not exist"},
        {AdminSymbolListFacade::kSymbolBoundCode, "The casebook type offers this symbol already"},
    };
    return kTexts;
}

} // namespace qor
