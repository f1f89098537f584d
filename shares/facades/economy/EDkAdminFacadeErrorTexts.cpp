#include "FacadeErrorTexts.h"
#include "EDkAdminFacade.h"

namespace qor {

// The texts of the server codes declared in EDkAdminFacade.h.
std::span<const FacadeErrorText> EDkAdminFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The Danish billing's administration.
        {EDkAdminFacade::kValidationLibraryIncompleteCode,
         "A validation library is stored with its content and its signature of 64 bytes"},
        {EDkAdminFacade::kAddressCodeSysSettingsCode, "The address code-system settings are one row of address code systems"},
        // The Danish billing catalogue of the console.
        {EDkAdminFacade::kCodeTakenCode, "The register holds this code already"},
        {EDkAdminFacade::kInUseCode, "Stored records use it, so it can not be removed"},
        {EDkAdminFacade::kOneRowAtATimeCode, "An agreement or a referral type list is saved one at a time"},
        {EDkAdminFacade::kAgreementReferenceCode,
         "The agreement's unit, invoice type, organization type, receiver, user or speciality does not exist"},
        {EDkAdminFacade::kListMemberCode, "The list's referral type or speciality does not exist"},
    };
    return kTexts;
}

} // namespace qor
