#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in CPSFacade.h.
std::span<const FacadeErrorText> CPSFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1827, "A portal address must be an https address"},
        {1828, "A CPS setting is longer than its field takes"},
    };
    return kTexts;
}

} // namespace qor
