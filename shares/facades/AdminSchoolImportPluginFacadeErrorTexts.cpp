#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminSchoolImportPluginFacade.h.
std::span<const FacadeErrorText> AdminSchoolImportPluginFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1843, "The import program has no description"},
        {1844, "The import program is empty"},
        {1845, "The import program has no valid signature"},
        {1849, "The import program is larger than the server stores (64 MB at most)"},
    };
    return kTexts;
}

} // namespace qor
