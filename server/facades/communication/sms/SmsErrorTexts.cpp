#include "FacadeErrorTexts.h"
#include "SmsRecords.h"

namespace qor {

// The texts of the server codes the sms area raises.
std::span<const FacadeErrorText> SmsErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {kSmsServiceMissingCode, "Address for SMS-service not found"},
        // SMS records and health-card reads.
        {kSmsTooLongCode, "The SMS text is longer than 210 characters"},
        {kSmsReceiverTypeCode, "Unknown SMS receiver type"},
        {kSmsPhoneNumberCode, "The phone number is not valid"},
        {kSmsPatientMissingCode, "The patient of the SMS does not exist"},
        {kSmsNothingToSendCode, "An SMS to send needs a phone number and a text"},
    };
    return kTexts;
}

} // namespace qor
