#include "FacadeErrorTexts.h"
#include "CardReadLog.h"

namespace qor {

// The texts of the server codes the cardread area raises.
std::span<const FacadeErrorText> CardReadErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {kCardReadDocumentCode, "The card read is not a CardReaderDk document"},
        {kCardReadPatientCode, "The patient of the card read does not exist"},
        {kCardReadHandlerCode, "A card read is handled by the user who marks it"},
        {kCardReadCreatedCode, "The card read has no time of reading"},
    };
    return kTexts;
}

} // namespace qor
