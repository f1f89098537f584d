#include "FacadeErrorTexts.h"
#include "EcSummationFacade.h"

namespace qor {

// The texts of the server codes declared in EcSummationFacade.h.
std::span<const FacadeErrorText> EcSummationFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {EcSummationFacade::kSummationTypeNotFoundCode,
         "The summation type is not one of the economy module's active summation types"},
        {EcSummationFacade::kFileExportLogNotFoundCode, "The export file does not exist"},
        // The period summations of the economy.
        {EcSummationFacade::kSummationNotFoundCode, "The period summation does not exist"},
        {EcSummationFacade::kExportFileTooLargeCode, "The export file is larger than the server stores (16 MB at most)"},
    };
    return kTexts;
}

} // namespace qor
