#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the core raises.
std::span<const FacadeErrorText> CoreErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {15, "You dont have read access"},
        {25, "Wrong Username/Password"},
        {197, "Administrative rights required"},
        {241, "Client version does not match the server"},
        {242, "You do not have write access"},
        {243, "You do not have sign access"},
        {244, "You are not a member of the unit"},
        {245, "Too many failed logins. Try again later."},
        {246, "The new password does not meet the password policy"},
        {1029, "The user or unit is outside the units you administer"},
        // Secrets the server keeps sealed.
        {2420, "A stored secret does not open with the server's secret key"},
        {2421, "The server's secret key file cannot be used"},
    };
    return kTexts;
}

} // namespace qor
