/*
 * Pairs the mail area's server codes with the English texts that explain them.
 */
#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the mail area raises.
std::span<const FacadeErrorText> MailErrorTexts()
{
    // Static storage is required: the returned span only points at the array and doesn't own it,
    // so a plain local would be gone once the function returns. The span takes its length from the
    // array, so added entries are included.
    static constexpr FacadeErrorText kTexts[] = {
        // Internal mail.
        {1080, "The mail of another user"},
        {1081, "The message does not exist"},
        {1082, "The message belongs to another user"},
        {1083, "Only a draft can be updated"},
        {1084, "The receiver does not exist"},
        {1085, "Receiver missing"},
        {1086, "The importance is H, N or L"},
        {1087, "The folder belongs to another user or does not exist"},
        {1088, "The folder still holds messages"},
        {1089, "The linked row is not in that casebook"},
        {1090, "The patient does not exist"},
        {1091, "Only a received message is marked read or filed"},
        {1092, "A subject or folder name has at most 50 characters"},
    };
    return kTexts;
}

} // namespace qor
