#include "FacadeErrorTexts.h"
#include "EcFileExportFacade.h"

namespace qor {

// The texts of the server codes declared in EcFileExportFacade.h.
std::span<const FacadeErrorText> EcFileExportFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The file exports of economy modules.
        {EcFileExportFacade::kUnknownPluginReportCode, "The file export's plug-in report does not exist or can not be changed"},
    };
    return kTexts;
}

} // namespace qor
