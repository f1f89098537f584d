#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in LabFacade.h.
std::span<const FacadeErrorText> LabFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Lab orders and results.
        {540, "One lab row is saved at a time"},
        {541, "The data row is no lab order"},
        {542, "The data row is no lab result"},
        {543, "The address is no laboratory"},
        {544, "The priority is R or S"},
        {545, "A line needs its analysis and its group"},
        {546, "The order belongs to another casebook"},
    };
    return kTexts;
}

} // namespace qor
