#include "FacadeErrorTexts.h"
#include "AdminReportFacade.h"

namespace qor {

// The texts of the server codes declared in AdminReportFacade.h.
std::span<const FacadeErrorText> AdminReportFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The register import of printout definitions.
        {AdminReportFacade::kUnknownReportItemCode, "The printout definition's report item does not exist"},
    };
    return kTexts;
}

} // namespace qor
