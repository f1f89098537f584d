/*
 * Pairs error codes of the diagnosis registers with English sentences and hands them out as one
 * read-only span.
 */
#include "FacadeErrorTexts.h"
#include "AdminDiaListFacade.h"

namespace qor {

// The texts of the server codes declared in AdminDiaListFacade.h.
std::span<const FacadeErrorText> AdminDiaListFacadeErrorTexts()
{
    // Static storage lets the returned span outlive the call; a plain local array would leave it
    // dangling.
    static constexpr FacadeErrorText kTexts[] = {
        // The console's diagnosis registers.
        {AdminDiaListFacade::kDiaListNotEmptyCode, "The diagnosis register holds folders and can not be deleted"},
        {AdminDiaListFacade::kDiaFolderNotEmptyCode, "The folder holds folders or diagnoses and can not be deleted"},
        {AdminDiaListFacade::kDiaNameMissingCode, "The folder must have a name"},
        {AdminDiaListFacade::kDiaOutsideListCode, "The folder or diagnosis belongs to another diagnosis register"},
        {AdminDiaListFacade::kDiaItemRuleInvalidCode, "The sex is M, F or none and the complement L, A or none"},
        {AdminDiaListFacade::kDiaListUnknownCode, "The diagnoses-register does not exist"},
        {AdminDiaListFacade::kDiaListBoundCode, "The casebook type is offered this diagnoses-register already"},
    };
    // The span takes its length from the array type, so a new row needs no count kept elsewhere.
    return kTexts;
}

} // namespace qor
