/*
 * Pairs the core's error codes with the English texts shown for them, in a constant table handed
 * out as a view. The codes appear by name, so a number changed at its definition carries over
 * here.
 */
#include "FacadeErrorTexts.h"
#include "FacadeError.h"
#include "SecretSeal.h"

namespace qor {

// The texts of the server codes the core raises.
std::span<const FacadeErrorText> CoreErrorTexts()
{
    // Static because the returned span merely points at the array; an automatic array would be
    // gone once the function returns.
    static constexpr FacadeErrorText kTexts[] = {
        {kNoReadAccessCode, "You dont have read access"},
        {kWrongUserOrPasswordCode, "Wrong Username/Password"},
        {kAdminRightsRequiredCode, "Administrative rights required"},
        {kClientVersionMismatchCode, "Client version does not match the server"},
        {kNoWriteAccessCode, "You do not have write access"},
        {kNoSignAccessCode, "You do not have sign access"},
        {kNotUnitMemberCode, "You are not a member of the unit"},
        {kLoginThrottledCode, "Too many failed logins. Try again later."},
        {kPasswordRefusedCode, "The new password does not meet the password policy"},
        {kOutsideAdminUnitsCode, "The user or unit is outside the units you administer"},
        // Secrets the server keeps sealed.
        {kSecretNotOpenedCode, "A stored secret does not open with the server's secret key"},
        {kSecretKeyUnusableCode, "The server's secret key file cannot be used"},
    };
    return kTexts;
}

} // namespace qor
