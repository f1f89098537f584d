#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in ReportPluginFacade.h.
std::span<const FacadeErrorText> ReportPluginFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Report plug-ins.
        {590, "A report parameter is missing or invalid"},
        {591, "The report plug-in has no such query"},
        {592, "The patient does not exist"},
        {897, "The report plug-in does not exist"},
    };
    return kTexts;
}

} // namespace qor
