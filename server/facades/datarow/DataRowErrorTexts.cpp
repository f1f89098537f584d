#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the datarow area raises.
std::span<const FacadeErrorText> DataRowErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {250, "Data row not found"},
        {251, "The data row version is signed already"},
        {270, "EID not specified for selected Unit"},
        {271, "Message type is not active"},
        {272, "Message not found"},
        {273, "The message is too large"},
    };
    return kTexts;
}

} // namespace qor
