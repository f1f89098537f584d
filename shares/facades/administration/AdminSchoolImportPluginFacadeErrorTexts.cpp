/*
 * Pairs the codes 1843, 1844, 1845 and 1849 with English texts and hands them out as a read-only
 * view.
 */
#include "FacadeErrorTexts.h"
#include "AdminSchoolImportPluginFacade.h"

namespace qor {

// The texts of the server codes declared in AdminSchoolImportPluginFacade.h.
std::span<const FacadeErrorText> AdminSchoolImportPluginFacadeErrorTexts()
{
    // The "64 MB" below is typed by hand from kMaxImportProgramBytes (64 * 1024 * 1024), so a new
    // limit needs a new text too.
    static constexpr FacadeErrorText kTexts[] = {
        {AdminSchoolImportPluginFacade::kProgramDescriptionMissingCode, "The import program has no description"},
        {AdminSchoolImportPluginFacade::kProgramMissingCode, "The import program is empty"},
        {AdminSchoolImportPluginFacade::kProgramSignatureInvalidCode, "The import program has no valid signature"},
        {AdminSchoolImportPluginFacade::kProgramTooLargeCode,
         "The import program is larger than the server stores (64 MB at most)"},
    };
    return kTexts;
}

} // namespace qor
