#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the address area raises.
std::span<const FacadeErrorText> AddressErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {88, "Incorrect EID. Stated EID already exits."},
        {89, "Invalid EID."},
        // The address register's validation.
        {280, "Addressname is missing"},
        {281, "Name of person is missing"},
    };
    return kTexts;
}

} // namespace qor
