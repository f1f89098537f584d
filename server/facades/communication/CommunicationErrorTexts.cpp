#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the communication area raises.
std::span<const FacadeErrorText> CommunicationErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The communication area's received messages.
        {330, "Received message not found"},
        {331, "Invalid message status"},
        {332, "No unit has the receiver's EID"},
        {333, "The received message is too large"},
        {334, "Invalid log code"},
        {335, "The message has been delivered"},
        {336, "Sent message not found"},
    };
    return kTexts;
}

} // namespace qor
