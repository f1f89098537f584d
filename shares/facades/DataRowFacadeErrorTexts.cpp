#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in DataRowFacade.h.
std::span<const FacadeErrorText> DataRowFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {136, "Message must be sent by owner"},
    };
    return kTexts;
}

} // namespace qor
