#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in PrescFacade.h.
std::span<const FacadeErrorText> PrescFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // International prescriptions.
        {530, "The data row is no prescription"},  {531, "The prescription was discontinued or its dosage changed"},
        {532, "One row is saved at a time"},       {533, "The prescription belongs to another casebook"},
        {534, "The drug register does not exist"}, {535, "User not found"},
        {536, "The row count is negative"},
    };
    return kTexts;
}

} // namespace qor
