#include "FacadeErrorTexts.h"
#include "AdminAidProvRegFacade.h"

namespace qor {

// The texts of the server codes declared in AdminAidProvRegFacade.h.
std::span<const FacadeErrorText> AdminAidProvRegFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminAidProvRegFacade::kRegisterInUseCode, "The register holds articles and can not be deleted"},
        {AdminAidProvRegFacade::kUnknownRegisterCode, "The article's register does not exist"},
    };
    return kTexts;
}

} // namespace qor
