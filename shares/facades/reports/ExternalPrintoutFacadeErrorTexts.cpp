#include "FacadeErrorTexts.h"
#include "ExternalPrintoutFacade.h"

namespace qor {

// The texts of the server codes declared in ExternalPrintoutFacade.h.
std::span<const FacadeErrorText> ExternalPrintoutFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The console's printout, drug, radiology, aid and vaccine registers.
        {ExternalPrintoutFacade::kPrintoutChangeRefusedCode,
         "External printouts are installed at the server; they can only be removed here"},
        // External printouts brought by register files.
        {ExternalPrintoutFacade::kPrintoutUnsignedCode,
         "An external printout is installed with its library and the library's signature"},
        {ExternalPrintoutFacade::kPrintoutTooLargeCode,
         "The external printout's library is larger than the server stores (64 MB at most)"},
    };
    return kTexts;
}

} // namespace qor
