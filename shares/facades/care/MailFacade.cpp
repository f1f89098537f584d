/*
 * Builds the column lists for mail, its links and receivers, folders and moves. MailID ties the
 * link, receiver and move rows to their message, and the list view extends the plain mail columns.
 */
#include "MailFacade.h"

#include "FieldDefBuilders.h"

namespace qor::MailFacade {

using namespace FieldDefBuilders;
using namespace Fields;

QList<FieldDef> MailFields()
{
    // ReceiverAsText is 203 characters wide, three more than SenderAsText. Importance and Location
    // hold one-letter codes such as "H" and "I".
    return {Integer(kMailID),
            Integer(kSender),
            Text(kSubject, kSubjectSize),
            Memo(kBody),
            Moment(kSendDate),
            Moment(kReadDate),
            Flag(kReturnReceipt),
            Text(kSenderAsText, kNameSize),
            Text(kReceiverAsText, kNameSize + 3),
            Flag(kNotified),
            Text(kImportance, 1),
            Integer(kPatientID),
            Text(kLocation, 1),
            Integer(kOwner)};
}

QList<FieldDef> AttachmentFields()
{
    return {Integer(kMailID), Integer(kJournalTypeID), Integer(kModuleID), Integer(kDataRowID)};
}

QList<FieldDef> ReceiverFields()
{
    return {Integer(kMailID), Integer(kReceiver)};
}

QList<FieldDef> ListFields()
{
    // The 14 mail columns keep their positions 0 to 13 and FolderID follows at 14; a column added
    // to MailFields shifts it.
    return MailFields() + QList<FieldDef>{Integer(kFolderID),        Text(kPatientName, kNameSize), Moment(kBirthDate),
                                          Text(kCodeNumberType, 10), Text(kCodeNumber, 40),         Integer(kAttachmentCount),
                                          Moment(kCreatedDate)};
}

QList<FieldDef> FolderFields()
{
    return {Integer(kFolderID), Text(kFolderName, kFolderNameSize), Integer(kOwner)};
}

QList<FieldDef> MoveFields()
{
    return {Integer(kMailID), Integer(kFolderID)};
}

} // namespace qor::MailFacade
