/*
 * Maps the error codes of the radiology catalogues, their items and the laboratories to English
 * sentences, handed out as a view of a constant table.
 */
#include "FacadeErrorTexts.h"
#include "AdminRadiologyCatalogFacade.h"

namespace qor {

// The texts of the server codes declared in AdminRadiologyCatalogFacade.h.
std::span<const FacadeErrorText> AdminRadiologyCatalogFacadeErrorTexts()
{
    // The rules text answers for two separate checks: a location of "X" and a creatinine age of 0
    // both give 2005, so it states both rules. 2006 means there is no such address, 2007 that the
    // address is not a radiology laboratory.
    static constexpr FacadeErrorText kTexts[] = {
        // The console's radiology catalogues and laboratories.
        {AdminRadiologyCatalogFacade::kCatalogueNameMissingCode, "A radiology catalogue needs a name"},
        {AdminRadiologyCatalogFacade::kCatalogueNotEmptyCode,
         "The radiology catalogue holds folders or examinations and can not be deleted"},
        {AdminRadiologyCatalogFacade::kItemNameMissingCode, "You must supply a name."},
        {AdminRadiologyCatalogFacade::kItemPlaceInvalidCode,
         "A radiology folder or examination lies in a folder of its own catalogue and keeps its place"},
        {AdminRadiologyCatalogFacade::kItemHasSubItemsCode, "The folder holds folders or examinations and can not be deleted"},
        {AdminRadiologyCatalogFacade::kItemRulesInvalidCode,
         "The location is one of N, L, R and B, and the creatinine age at least one day"},
        {AdminRadiologyCatalogFacade::kAddressUnknownCode, "The address does not exist"},
        {AdminRadiologyCatalogFacade::kLabUnknownCode, "The address is no radiology laboratory"},
        {AdminRadiologyCatalogFacade::kCatalogueUnknownCode, "The radiology catalogue does not exist"},
    };
    // Callers get a view, not a copy, and can't change the rows through it.
    return kTexts;
}

} // namespace qor
