#include "FacadeErrorTexts.h"
#include "AdminReportPluginFacade.h"

namespace qor {

// The texts of the server codes declared in AdminReportPluginFacade.h.
std::span<const FacadeErrorText> AdminReportPluginFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminReportPluginFacade::kNotAPluginReportIdCode, "The plugin report id is not a GUID"},
        {AdminReportPluginFacade::kAccessLevelOrPluginReportUnknownCode, "The access level or the plugin report does not exist"},
        // Imported plug-in reports and pupil-import programs, the child care centres of units.
        {AdminReportPluginFacade::kImportNameMissingCode, "The plugin report has no name"},
        {AdminReportPluginFacade::kImportQueryInvalidCode, "A query of the plugin report is not one of the server's queries"},
        {AdminReportPluginFacade::kImportLibraryMissingCode, "The plugin report has no library"},
        {AdminReportPluginFacade::kImportLibraryTooLargeCode,
         "The plugin report's library is larger than the server stores (32 MB at most)"},
        {AdminReportPluginFacade::kImportLayoutTooLargeCode,
         "A layout of the plugin report is larger than the server stores (16 MB at most)"},
    };
    return kTexts;
}

} // namespace qor
