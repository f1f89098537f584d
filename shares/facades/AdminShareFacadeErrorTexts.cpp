#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminShareFacade.h.
std::span<const FacadeErrorText> AdminShareFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {145, "Share is in use and can not be deleted"},
        // The console's shares and signing delegation.
        {1160, "A share needs a name of at most 50 characters"},
        {1161, "A share names one of the modules 1 to 31"},
        {1162, "The share does not exist"},
    };
    return kTexts;
}

} // namespace qor
