#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in EDkAdminFacade.h.
std::span<const FacadeErrorText> EDkAdminFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The Danish billing's administration.
        {1860, "A validation library is stored with its content and its signature of 64 bytes"},
        {1861, "The address code-system settings are one row of address code systems"},
        // The Danish billing catalogue of the console.
        {2040, "The register holds this code already"},
        {2041, "Stored records use it, so it can not be removed"},
        {2042, "An agreement or a referral type list is saved one at a time"},
        {2043, "The agreement's unit, invoice type, organization type, receiver, user or speciality does not exist"},
        {2044, "The list's referral type or speciality does not exist"},
    };
    return kTexts;
}

} // namespace qor
