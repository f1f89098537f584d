/*
 * Pairs each error code of the mail area with the text that describes it, and hands the table out
 * as a span.
 */
#include "FacadeErrorTexts.h"
#include "MailStore.h"

namespace qor {

// The texts of the server codes the mail area raises.
std::span<const FacadeErrorText> MailErrorTexts()
{
    // Static, because the returned span only points at the array and would dangle if the array
    // ended with the call. The 50 in the last text is written out, while the checks compare with
    // kSubjectSize and kFolderNameSize, so the text has to follow if either changes.
    static constexpr FacadeErrorText kTexts[] = {
        // Internal mail.
        {kOtherUsersMailCode, "The mail of another user"},
        {kMailNotFoundCode, "The message does not exist"},
        {kMailOfOtherUserCode, "The message belongs to another user"},
        {kMailNotDraftCode, "Only a draft can be updated"},
        {kMailReceiverNotFoundCode, "The receiver does not exist"},
        {kMailWithoutReceiverCode, "Receiver missing"},
        {kMailImportanceCode, "The importance is H, N or L"},
        {kMailFolderNotOwnCode, "The folder belongs to another user or does not exist"},
        {kMailFolderNotEmptyCode, "The folder still holds messages"},
        {kMailLinkOutsideCasebookCode, "The linked row is not in that casebook"},
        {kMailPatientNotFoundCode, "The patient does not exist"},
        {kMailNotReceivedCode, "Only a received message is marked read or filed"},
        {kMailTextTooLongCode, "A subject or folder name has at most 50 characters"},
    };
    return kTexts;
}

} // namespace qor
