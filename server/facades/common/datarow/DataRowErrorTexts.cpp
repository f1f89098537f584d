/*
 * Pairs the error codes of data rows and outgoing messages with their English texts.
 */
#include "FacadeErrorTexts.h"
#include "DataRowEngine.h"
#include "DataRowMsgOut.h"
#include "OutMessageDocument.h"

namespace qor {

// The texts of the server codes the datarow area raises.
std::span<const FacadeErrorText> DataRowErrorTexts()
{
    // Static because the returned span points into this array, which therefore has to outlive the
    // call.
    static constexpr FacadeErrorText kTexts[] = {
        {kDataRowNotFoundCode, "Data row not found"},
        {kDataRowSignedAlreadyCode, "The data row version is signed already"},
        {kUnitEidMissingCode, "EID not specified for selected Unit"},
        {kMessageTypeNotActiveCode, "Message type is not active"},
        {kOutMessageNotFoundCode, "Message not found"},
        {kOutMessageTooLargeCode, "The message is too large"},
    };
    return kTexts;
}

} // namespace qor
