#include "FacadeErrorTexts.h"
#include "StatusCheckFacade.h"

namespace qor {

// The texts of the server codes declared in StatusCheckFacade.h.
std::span<const FacadeErrorText> StatusCheckFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Status checks.
        {StatusCheckFacade::kNotSessionUnitCode, "Only the casebook types of the session's unit are listed"},
        {StatusCheckFacade::kOneStatusCheckPerSaveCode, "A status check is saved one at a time"},
        {StatusCheckFacade::kUnknownTemplateCode, "The casebook type offers no such template"},
    };
    return kTexts;
}

} // namespace qor
