#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in PrescDkFacade.h.
std::span<const FacadeErrorText> PrescDkFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Danish prescription forms and patient information.
        {510, "A prescription form holds at most 99 drugs"},
        {511, "A package line belongs to no drug record"},
        {512, "A drug record needs a name and a sort order of its own"},
        {513, "The prescription belongs to another casebook"},
        {514, "Patient information is saved one row at a time"},
    };
    return kTexts;
}

} // namespace qor
