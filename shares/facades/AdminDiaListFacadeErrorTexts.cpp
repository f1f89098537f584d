#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminDiaListFacade.h.
std::span<const FacadeErrorText> AdminDiaListFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The console's diagnosis registers.
        {1450, "The diagnosis register holds folders and can not be deleted"},
        {1451, "The folder holds folders or diagnoses and can not be deleted"},
        {1452, "The folder must have a name"},
        {1453, "The folder or diagnosis belongs to another diagnosis register"},
        {1454, "The sex is M, F or none and the complement L, A or none"},
        {2311, "The diagnoses-register does not exist"},
        {2312, "The casebook type is offered this diagnoses-register already"},
    };
    return kTexts;
}

} // namespace qor
