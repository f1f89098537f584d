#include "FacadeErrorTexts.h"
#include "DataRowFacade.h"

namespace qor {

// The texts of the server codes declared in DataRowFacade.h.
std::span<const FacadeErrorText> DataRowFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {kMessageMustBeSentByOwnerCode, "Message must be sent by owner"},
    };
    return kTexts;
}

} // namespace qor
