#include "FacadeErrorTexts.h"
#include "CPSFacade.h"

namespace qor {

// The texts of the server codes declared in CPSFacade.h.
std::span<const FacadeErrorText> CPSFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminCPSFacade::kCpsAddressNotUsableCode, "A portal address must be an https address"},
        {AdminCPSFacade::kCpsTextTooLongCode, "A CPS setting is longer than its field takes"},
    };
    return kTexts;
}

} // namespace qor
