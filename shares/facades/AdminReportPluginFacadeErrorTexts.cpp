#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminReportPluginFacade.h.
std::span<const FacadeErrorText> AdminReportPluginFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1187, "The plugin report id is not a GUID"},
        {1621, "The access level or the plugin report does not exist"},
        // Imported plug-in reports and pupil-import programs, the child care centres of units.
        {1840, "The plugin report has no name"},
        {1841, "A query of the plugin report is not one of the server's queries"},
        {1842, "The plugin report has no library"},
        {1847, "The plugin report's library is larger than the server stores (32 MB at most)"},
        {1848, "A layout of the plugin report is larger than the server stores (16 MB at most)"},
    };
    return kTexts;
}

} // namespace qor
