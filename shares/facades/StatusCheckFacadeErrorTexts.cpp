#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in StatusCheckFacade.h.
std::span<const FacadeErrorText> StatusCheckFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Status checks.
        {730, "Only the casebook types of the session's unit are listed"},
        {731, "A status check is saved one at a time"},
        {732, "The casebook type offers no such template"},
    };
    return kTexts;
}

} // namespace qor
