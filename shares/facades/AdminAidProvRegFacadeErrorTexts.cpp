#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminAidProvRegFacade.h.
std::span<const FacadeErrorText> AdminAidProvRegFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1804, "The register holds articles and can not be deleted"},
        {1805, "The article's register does not exist"},
    };
    return kTexts;
}

} // namespace qor
