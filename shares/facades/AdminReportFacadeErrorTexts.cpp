#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminReportFacade.h.
std::span<const FacadeErrorText> AdminReportFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The register import of printout definitions.
        {2200, "The printout definition's report item does not exist"},
    };
    return kTexts;
}

} // namespace qor
