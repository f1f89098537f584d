#include "FacadeErrorTexts.h"
#include "AdminShareFacade.h"

namespace qor {

// The texts of the server codes declared in AdminShareFacade.h.
std::span<const FacadeErrorText> AdminShareFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {kShareInUseCode, "Share is in use and can not be deleted"},
        // The console's shares and signing delegation.
        {kShareNameInvalidCode, "A share needs a name of at most 50 characters"},
        {kShareModuleInvalidCode, "A share names one of the modules 1 to 31"},
        {kShareNotFoundCode, "The share does not exist"},
    };
    return kTexts;
}

} // namespace qor
