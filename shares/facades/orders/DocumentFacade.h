#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <tuple>

// The document: a versioned data row of the casebook with its ordered attachments, receiver,
// follow-up, templates, headings and links (docs/protocol.md, Document).
namespace qor::DocumentFacade {

inline constexpr FacadeCoClass kCoClass{"Document"};
// The outgoing-message operations the co-class answers as well.
inline constexpr DRMsgOutOperations kMsgOutOperations{kCoClass};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Field names of the document's recordsets beyond the common data row fields.
namespace Fields {
// The document row.
inline const QString kDocName = QStringLiteral("DocName");
inline const QString kDirection = QStringLiteral("Direction");
inline const QString kType = QStringLiteral("Type");
inline const QString kDocTypeId = QStringLiteral("DocTypeId");
inline const QString kHeadingId = QStringLiteral("HeadingId");
inline const QString kParentDataRowId = QStringLiteral("ParentDataRowId");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kValidated = QStringLiteral("Validated");
inline const QString kVPrio = QStringLiteral("VPrio");
inline const QString kVComm = QStringLiteral("VComm");
inline const QString kConfirmed = QStringLiteral("Confirmed");
inline const QString kAnswered = QStringLiteral("Answered");
inline const QString kTBValidated = QStringLiteral("TBValidated");
inline const QString kTBConfirmed = QStringLiteral("TBConfirmed");
inline const QString kTBAnswered = QStringLiteral("TBAnswered");
inline const QString kMsgOurRef = QStringLiteral("MsgOurRef");
inline const QString kMsgOurRefVer = QStringLiteral("MsgOurRefVer");
inline const QString kMsgCreatedDate = QStringLiteral("MsgCreatedDate");
inline const QString kAddressId = QStringLiteral("AddressId");
inline const QString kPersonId = QStringLiteral("PersonId");
// The attachments.
inline const QString kDocAttachmentId = QStringLiteral("DocAttachmentId");
inline const QString kAttachmentName = QStringLiteral("AttachmentName");
inline const QString kAttachmentType = QStringLiteral("AttachmentType");
inline const QString kAttachment = QStringLiteral("Attachment");
inline const QString kExtension = QStringLiteral("Extension");
inline const QString kAttachmentData = QStringLiteral("AttachmentData");
inline const QString kDocFormId = QStringLiteral("DocFormId");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kAttSize = QStringLiteral("AttSize");
// The receiver.
inline const QString kName = QStringLiteral("Name");
inline const QString kAddress1 = QStringLiteral("Address1");
inline const QString kAddress2 = QStringLiteral("Address2");
inline const QString kZipCode = QStringLiteral("ZipCode");
inline const QString kCity = QStringLiteral("City");
inline const QString kEID = QStringLiteral("EID");
inline const QString kTitle = QStringLiteral("Title");
// The follow-up and its users.
inline const QString kDataRowId = QStringLiteral("DataRowID");
inline const QString kUserId = QStringLiteral("UserId");
inline const QString kWatchFrom = QStringLiteral("WatchFrom");
inline const QString kDoneBefore = QStringLiteral("DoneBefore");
inline const QString kActive = QStringLiteral("Active");
// Templates, groups and headings.
inline const QString kDocGroupId = QStringLiteral("DocGroupId");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kTBAddressed = QStringLiteral("TBAddressed");
inline const QString kDocWatch = QStringLiteral("DocWatch");
inline const QString kInputType = QStringLiteral("InputType");
inline const QString kShowAddressDlg = QStringLiteral("ShowAddressDlg");
inline const QString kTermId = QStringLiteral("TermId");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kFormName = QStringLiteral("FormName");
// Message types of an address and sent messages.
inline const QString kMsgType = QStringLiteral("MsgType");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kMsgCreated = QStringLiteral("MsgCreated");
} // namespace Fields

inline constexpr int kDocNameSize = 50;
inline constexpr int kAttachmentNameSize = 50;

// The document module's id in the client (miDocument).
inline constexpr int kDocumentModuleID = 8;

// Server codes of the document operations.
inline constexpr int kLinkedDocumentsExistCode = 80;   // a document with linked documents is not deleted
inline constexpr int kDocumentNotFoundCode = 310;      // no such document the caller may see
inline constexpr int kDocumentLinkRefusedCode = 311;   // a link that would break the one-level hierarchy
inline constexpr int kAttachmentKindRefusedCode = 312; // an attachment kind or content the server does not store
inline constexpr int kAttachmentTooLargeCode = 313;    // an attachment above the server's size limit

// The largest attachment content the server stores, in bytes.
inline constexpr qint64 kMaxAttachmentBytes = qint64(64) * 1024 * 1024;

// The document rows: the common data row fields, then DocName, Direction, Type, DocTypeId,
// HeadingId, ParentDataRowId, Comment, Validated, VPrio, VComm, Confirmed, Answered,
// TBValidated, TBConfirmed, TBAnswered, MsgOurRef, MsgOurRefVer, MsgCreatedDate and the
// receiver's AddressId and PersonId, in the table document_rows.
DataRowModule DocumentModule();
// DocAttachmentId, AttachmentName, AttachmentType, Attachment (blob), Extension,
// AttachmentData, DocFormId, SortOrder, AttSize (bytes of Attachment).
QList<FieldDef> AttachmentFields();
// AddressId, Name, Address1, Address2, ZipCode, City, EID.
QList<FieldDef> AddressFields();
// PersonId, Name, Title.
QList<FieldDef> PersonFields();
// DataRowID, UserId, WatchFrom, DoneBefore, Comment.
QList<FieldDef> WatchFields();
// UserId, Name, Active.
QList<FieldDef> WatchUserFields();
// Name, DocGroupId.
QList<FieldDef> TemplateGroupFields();
// Type, Name, DocTypeId, Description.
QList<FieldDef> GroupTemplateFields();
// Name, Type, DocTypeId.
QList<FieldDef> DocumentTypeFields();
// DocFormId, DocName, Name, DocTypeId, Direction, HeadingId, Type, TBValidated, TBConfirmed,
// TBAnswered, TBAddressed, DocWatch, DoneBefore (days after the document's date), InputType,
// ShowAddressDlg.
QList<FieldDef> DocTypeFields();
// TermId, TermName, Active.
QList<FieldDef> HeadingFields();
// DocFormId, FormName, Active.
QList<FieldDef> FormStateFields();
// DataRowID.
QList<FieldDef> LinkedDocumentFields();
// AttachmentName, AttachmentType, DataRowID.
QList<FieldDef> AttachmentListFields();
// MsgType, Active.
QList<FieldDef> MessageTypeFields();
// Version, MsgCreated.
QList<FieldDef> SentMessageFields();
// DataRowID, Title.
QList<FieldDef> ToSendEntryFields();

// A document version: the document row, its attachments (in SortOrder), the receiver's address
// and person (none or one row each).
using DocumentRecordsets = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet>;
// The same and the document's follow-up (none or one row).
using DocumentWithWatch = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet>;

inline constexpr Op<FacadeDataSet(int journalTypeId)> GetTemplateGroups{kCoClass, "GetTemplateGroups", Read};
inline constexpr Op<FacadeDataSet(int docGroupId)> GetGroupTemplates{kCoClass, "GetGroupTemplates", Read};
// No row for an unknown template.
inline constexpr Op<FacadeDataSet(int docTypeId)> GetDocType{kCoClass, "GetDocType", Read};
inline constexpr Op<FacadeDataSet()> GetHeadings{kCoClass, "GetHeadings", Read};
// A form of the report administration without its layout; no row for an unknown form.
inline constexpr Op<FacadeDataSet(int docFormId)> GetForm{kCoClass, "GetForm", Read};
// The newest version of each document of the casebook the caller sees, without contents.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetDocumentList{kCoClass, "GetDocumentList", Read};
inline constexpr Op<DocumentRecordsets()> GetNewDocument{kCoClass, "GetNewDocument", Read};
// The newest version with the attachment contents; empty recordsets for no such document.
inline constexpr Op<DocumentWithWatch(int dataRowId)> GetDocumentForEdit{kCoClass, "GetDocumentForEdit", Read};
// The document row (New, Modified or Deleted: one row) and every attachment of the version the
// save makes, in order: a row Unchanged since it was read keeps the stored content of its
// DocAttachmentId, every other row is stored as sent. The receiver is the first row of the
// address and person recordsets. Answers the DataRowID.
inline constexpr Op<int(FacadeDelta document, FacadeRows attachments, FacadeRows address, FacadeRows person)> SaveDocument{
    kCoClass, "SaveDocument", Write};
inline constexpr Op<void(int dataRowId, int version)> SignDocument{kCoClass, "SignDocument", Write};
inline constexpr Op<DocumentRecordsets(int dataRowId, int version)> GetDocumentVersion{kCoClass, "GetDocumentVersion", Read};
inline constexpr Op<FacadeDataSet(int addressId)> GetAddress{kCoClass, "GetAddress", Read};
inline constexpr Op<FacadeDataSet(int personId)> GetPerson{kCoClass, "GetPerson", Read};
// The newest version; the attachments without contents, with AttSize.
inline constexpr Op<DocumentWithWatch(int dataRowId)> GetDocument{kCoClass, "GetDocument", Read};
inline constexpr Op<void(int dataRowId, int headingId)> SetHeading{kCoClass, "SetHeading", Write};
inline constexpr Op<FacadeDataSet(int dataRowId)> GetLinkedDocuments{kCoClass, "GetLinkedDocuments", Read};
// parentDataRowId 0 unlinks.
inline constexpr Op<void(int dataRowId, int parentDataRowId)> SetParentDocument{kCoClass, "SetParentDocument", Write};
inline constexpr Op<FacadeDataSet(int dataRowId)> GetDocWatch{kCoClass, "GetDocWatch", Read};
// The follow-up rows: a row stores the document's follow-up, a deleted row removes it.
inline constexpr Op<void(FacadeDelta watch)> SaveDocWatch{kCoClass, "SaveDocWatch", Write};
inline constexpr Op<FacadeDataSet(int unitId, int journalTypeId)> GetWatchUsers{kCoClass, "GetWatchUsers", Read};
// 0 when the document has no parent.
inline constexpr Op<int(int dataRowId)> GetParentDocumentID{kCoClass, "GetParentDocumentID", Read};
// maxRows >= 0; the newest by date first.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, int maxRows)> GetMiniList{kCoClass, "GetMiniList", Read};
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetAttachmentList{kCoClass, "GetAttachmentList", Read};
inline constexpr Op<FacadeDataSet(int journalTypeId)> GetDocumentTypes{kCoClass, "GetDocumentTypes", Read};
// value -1 sets the mark, 0 clears it.
inline constexpr Op<void(int parentDataRowId, int value)> SetConfirmed{kCoClass, "SetConfirmed", Write};
inline constexpr Op<void(int parentDataRowId, int value)> SetAnswered{kCoClass, "SetAnswered", Write};
inline constexpr Op<FacadeDataSet(int addressId)> GetAddressMessageTypes{kCoClass, "GetAddressMessageTypes", Read};
// The messages sent of the document, oldest first.
inline constexpr Op<FacadeDataSet(int dataRowId)> GetSentMessages{kCoClass, "GetSentMessages", Read};
// The document's entry on the "To send" list (DataRowID, Title), none while it waits for nothing.
inline constexpr Op<FacadeDataSet(int dataRowId)> GetToSendEntries{kCoClass, "GetToSendEntries", Read};
// The received documents of the patient from the register address whose message reference
// (MsgOurRef) is ourRef, that the caller may read: DataRowId, JournalTypeId, OwnedBy,
// ParentDataRowId (null without parent), by DataRowId.
inline constexpr Op<FacadeDataSet(QString ourRef, int addressId, int patientId)> FindDocumentsByReference{
    kCoClass, "FindDocumentsByReference", Read};

// The multi view of image attachments: one row per attachment of the newest version of each
// document the caller sees, with its document's list fields (as GetDocumentList) and
// AttachmentName, AttachmentType, DocAttachmentId, SortOrder; documents without attachments
// give no row.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetMultiList{kCoClass, "GetMultiList", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetTemplateGroups,
    GetGroupTemplates,
    GetDocType,
    GetHeadings,
    GetDocumentList,
    GetNewDocument,
    GetDocumentForEdit,
    SaveDocument,
    SignDocument,
    GetDocumentVersion,
    GetAddress,
    GetPerson,
    GetDocument,
    SetHeading,
    GetLinkedDocuments,
    SetParentDocument,
    GetDocWatch,
    SaveDocWatch,
    GetWatchUsers,
    GetParentDocumentID,
    GetMiniList,
    GetAttachmentList,
    GetDocumentTypes,
    SetConfirmed,
    SetAnswered,
    GetAddressMessageTypes,
    GetSentMessages,
    GetToSendEntries,
    GetMultiList,
    FindDocumentsByReference,
    GetForm,
};

} // namespace qor::DocumentFacade
