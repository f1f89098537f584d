#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QList>
#include <tuple>

// Internal mail between users: messages with their receivers and links to journal rows, the
// users' folders (docs/protocol.md, Mail).
namespace qor::MailFacade {

inline constexpr FacadeCoClass kCoClass{"Mail"};
using enum FacadeAccess;

namespace Fields {
inline const QString kMailID = QStringLiteral("MailID");
inline const QString kSender = QStringLiteral("Sender");
inline const QString kSubject = QStringLiteral("Subject");
inline const QString kBody = QStringLiteral("Body");
inline const QString kSendDate = QStringLiteral("SendDate");
inline const QString kReadDate = QStringLiteral("ReadDate");
inline const QString kReturnReceipt = QStringLiteral("ReturnReceipt");
inline const QString kSenderAsText = QStringLiteral("SenderAsText");
inline const QString kReceiverAsText = QStringLiteral("ReceiverAsText");
inline const QString kNotified = QStringLiteral("Notified");
inline const QString kImportance = QStringLiteral("Importance");
inline const QString kPatientID = QStringLiteral("PatientID");
inline const QString kLocation = QStringLiteral("Location");
inline const QString kOwner = QStringLiteral("Owner");
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kModuleID = QStringLiteral("ModuleID");
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kReceiver = QStringLiteral("Receiver");
inline const QString kFolderID = QStringLiteral("FolderID");
inline const QString kFolderName = QStringLiteral("FolderName");
inline const QString kPatientName = QStringLiteral("PatientName");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kAttachmentCount = QStringLiteral("AttachmentCount");
inline const QString kCreatedDate = QStringLiteral("CreatedDate");
} // namespace Fields

inline constexpr int kSubjectSize = 50;
inline constexpr int kFolderNameSize = 50;
inline constexpr int kNameSize = 200;

// Where a message lies in its owner's mailbox.
inline constexpr QLatin1StringView kInbox{"I"};
inline constexpr QLatin1StringView kDraft{"D"};
inline constexpr QLatin1StringView kSent{"S"};
inline constexpr QLatin1StringView kFiled{"F"};

// MailID, Sender, Subject, Body, SendDate, ReadDate (null while unread), ReturnReceipt,
// SenderAsText, ReceiverAsText, Notified, Importance ("H", "N" or "L"), PatientID, Location, Owner.
QList<FieldDef> MailFields();
// MailID, JournalTypeID, ModuleID, DataRowID (null for a whole casebook).
QList<FieldDef> AttachmentFields();
// MailID, Receiver (user id).
QList<FieldDef> ReceiverFields();
// The mail fields, then FolderID, the patient's PatientName, BirthDate, CodeNumberType,
// CodeNumber, AttachmentCount and CreatedDate.
QList<FieldDef> ListFields();
// FolderID, FolderName, Owner.
QList<FieldDef> FolderFields();
// MailID, FolderID.
QList<FieldDef> MoveFields();

// A message, its links and its receivers.
using MailRecordsets = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;

// Every operation that names a user takes the session's user only; a message is read and
// changed by the owner of its mailbox only.
inline constexpr FacadeOp<void(FacadeRows mail, FacadeRows attachments, FacadeRows receivers)> UpdateDraft{kCoClass,
                                                                                                           "UpdateDraft", Write};
// The new draft's id.
inline constexpr FacadeOp<int(FacadeRows mail, FacadeRows attachments, FacadeRows receivers)> SaveDraft{kCoClass, "SaveDraft",
                                                                                                        Write};
inline constexpr FacadeOp<void(int mailId)> DeleteMail{kCoClass, "DeleteMail", Write};
inline constexpr FacadeOp<MailRecordsets()> NewMail{kCoClass, "NewMail", Read};
inline constexpr FacadeOp<MailRecordsets(int mailId)> GetMail{kCoClass, "GetMail", Read};
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetSentMail{kCoClass, "GetSentMail", Read};
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetMailList{kCoClass, "GetMailList", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewFolder{kCoClass, "NewFolder", Read};
inline constexpr FacadeOp<FacadeDataSet(int folderId)> GetFolder{kCoClass, "GetFolder", Read};
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetFolders{kCoClass, "GetFolders", Read};
// The id of the last folder added or changed; 0 when only deleted.
inline constexpr FacadeOp<int(FacadeDelta folder)> SaveFolder{kCoClass, "SaveFolder", Write};
// The sent message's id.
inline constexpr FacadeOp<int(FacadeRows mail, FacadeRows attachments, FacadeRows receivers)> SendMail{kCoClass, "SendMail",
                                                                                                       Write};
inline constexpr FacadeOp<void(int mailId, QString receiptSubject, QString receiptText)> MarkRead{kCoClass, "MarkRead", Write};
inline constexpr FacadeOp<void(FacadeRows moves)> MoveToFolder{kCoClass, "MoveToFolder", Write};
// PatientID -1 counts every unread message.
inline constexpr FacadeOp<int(int userId, int patientId)> GetUnreadCount{kCoClass, "GetUnreadCount", Read};
// The received messages not announced yet; they count as announced afterwards.
inline constexpr FacadeOp<FacadeDataSet(int reserved)> GetNewMail{kCoClass, "GetNewMail", Write};
// PatientID 0 gives every unread message.
inline constexpr FacadeOp<FacadeDataSet(int userId, int patientId)> GetUnreadMail{kCoClass, "GetUnreadMail", Read};

inline constexpr FacadeOperationInfo kOperations[] = {UpdateDraft, SaveDraft,    DeleteMail, NewMail,      GetMail,
                                                      GetSentMail, GetMailList,  NewFolder,  GetFolder,    GetFolders,
                                                      SaveFolder,  SendMail,     MarkRead,   MoveToFolder, GetUnreadCount,
                                                      GetNewMail,  GetUnreadMail};

} // namespace qor::MailFacade
