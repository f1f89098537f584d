#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in PrescSVFacade.h.
std::span<const FacadeErrorText> PrescSVFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Medications and prescriptions.
        {380, "A prescription holds at most 99 drugs"},
        {381, "An article belongs to no drug row"},
        {382, "The data row is no medication"},
        {383, "The data row is no prescription"},
        {384, "The medication was discontinued or its dosage changed"},
        {385, "One row is saved at a time"},
        {386, "A drug row needs a name and a sort order of its own"},
        {387, "The medication belongs to another casebook"},
        {388, "Patient settings are saved one row at a time"},
        {389, "User not found"},
    };
    return kTexts;
}

} // namespace qor
