#include "FacadeErrorTexts.h"
#include "AddressRecords.h"

namespace qor {

// The texts of the server codes the address area raises.
std::span<const FacadeErrorText> AddressErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {kEidExistsCode, "Incorrect EID. Stated EID already exits."},
        {kInvalidEidCode, "Invalid EID."},
        // The address register's validation.
        {kAddressNameMissingCode, "Addressname is missing"},
        {kPersonNameMissingCode, "Name of person is missing"},
    };
    return kTexts;
}

} // namespace qor
