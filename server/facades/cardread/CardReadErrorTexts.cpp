#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the cardread area raises.
std::span<const FacadeErrorText> CardReadErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {325, "The card read is not a CardReaderDk document"},
        {326, "The patient of the card read does not exist"},
        {327, "A card read is handled by the user who marks it"},
        {328, "The card read has no time of reading"},
    };
    return kTexts;
}

} // namespace qor
