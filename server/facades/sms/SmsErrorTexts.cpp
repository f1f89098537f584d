#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the sms area raises.
std::span<const FacadeErrorText> SmsErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {196, "Address for SMS-service not found"},
        // SMS records and health-card reads.
        {320, "The SMS text is longer than 210 characters"},
        {321, "Unknown SMS receiver type"},
        {322, "The phone number is not valid"},
        {323, "The patient of the SMS does not exist"},
        {324, "An SMS to send needs a phone number and a text"},
    };
    return kTexts;
}

} // namespace qor
