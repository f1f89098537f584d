#include "FacadeErrorTexts.h"
#include "ReportPluginFacade.h"

namespace qor {

// The texts of the server codes declared in ReportPluginFacade.h.
std::span<const FacadeErrorText> ReportPluginFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Report plug-ins.
        {ReportPluginFacade::kParametersRefusedCode, "A report parameter is missing or invalid"},
        {ReportPluginFacade::kNoSuchQueryCode, "The report plug-in has no such query"},
        {ReportPluginFacade::kUnknownPatientCode, "The patient does not exist"},
        {ReportPluginFacade::kUnknownPluginCode, "The report plug-in does not exist"},
    };
    return kTexts;
}

} // namespace qor
