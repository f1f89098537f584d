#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in DiagnoseFacade.h.
std::span<const FacadeErrorText> DiagnoseFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {700, "Diagnosis is discontinued already"},
        {701, "The care provider is not a member of the unit"},
        {702, "Year must be between 1800 and the current year"},
        {703, "Diagnosis name must not be empty"},
        {704, "The diagnosis must be complemented with another diagnosis"},
        {705, "The diagnosis names no register item"},
    };
    return kTexts;
}

} // namespace qor
