#include "FacadeErrorTexts.h"
#include "CommunicationErrors.h"

namespace qor {

// The texts of the server codes the communication area raises.
std::span<const FacadeErrorText> CommunicationErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The communication area's received messages.
        {kInMessageNotFoundCode, "Received message not found"},
        {kInvalidInStatusCode, "Invalid message status"},
        {kReceiverUnitUnknownCode, "No unit has the receiver's EID"},
        {kInMessageTooLargeCode, "The received message is too large"},
        {kInLogCodeInvalidCode, "Invalid log code"},
        {kOutMessageDeliveredCode, "The message has been delivered"},
        {kSentMessageNotFoundCode, "Sent message not found"},
    };
    return kTexts;
}

} // namespace qor
