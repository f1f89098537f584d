#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

// The Swedish sick-leave certificates (docs/protocol.md, Sick-leave certificates). A certificate
// is a versioned journal data row of the sick-leave module whose content is one certificate
// document (client/modules/orders/sicklist/document) in XMLData; a few of its values are repeated in plain
// fields for lists, previews and printouts. The co-class answers the data-row operations
// (DataRowOperations), the outgoing-message operations (DRMsgOutOperations) and the operations
// below.
namespace qor::SickListFacade {

inline constexpr FacadeCoClass kCoClass{"SickList"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Field names beyond the common data row fields, spelt alike on both sides.
namespace Fields {
inline const QString kXMLData = QStringLiteral("XMLData");
inline const QString kType = QStringLiteral("Type");
inline const QString kCertificateVersion = QStringLiteral("CertificateVersion");
inline const QString kDiagnosis = QStringLiteral("Diagnosis");
inline const QString kDiagnosisCode = QStringLiteral("DiagnosisCode");
inline const QString kStartDate25 = QStringLiteral("StartDate25");
inline const QString kStartDate50 = QStringLiteral("StartDate50");
inline const QString kStartDate75 = QStringLiteral("StartDate75");
inline const QString kStartDate100 = QStringLiteral("StartDate100");
inline const QString kEndDate25 = QStringLiteral("EndDate25");
inline const QString kEndDate50 = QStringLiteral("EndDate50");
inline const QString kEndDate75 = QStringLiteral("EndDate75");
inline const QString kEndDate100 = QStringLiteral("EndDate100");
inline const QString kComment = QStringLiteral("Comment");
// Receiver addresses and sent messages.
inline const QString kAddressID = QStringLiteral("AddressID");
inline const QString kName = QStringLiteral("Name");
inline const QString kEID = QStringLiteral("EID");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kMsgCreated = QStringLiteral("MsgCreated");
} // namespace Fields

// The sick-leave module's id in the client (miSickList).
inline constexpr int kSickListModuleID = 14;
// The message type of a certificate sent to the social insurance agency.
inline constexpr auto kSickLeaveMessageType = QLatin1StringView("QorSickLeaveSv");
// CertificateVersion of every certificate the editor saves.
inline constexpr auto kCertificateVersion2007 = QLatin1StringView("2007_1");
// Type: "I" a first certificate, "F" an extension of an earlier one.
inline constexpr auto kFirstCertificateType = QLatin1StringView("I");
inline constexpr auto kExtensionType = QLatin1StringView("F");

inline constexpr int kDiagnosisCodeSize = 10;
inline constexpr int kCertificateVersionSize = 10;
inline constexpr int kTypeSize = 1;

// The degrees of reduced work capacity, in per cent, in the order of the period fields.
inline constexpr int kDegrees[] = {25, 50, 75, 100};
// StartDate<degree> and EndDate<degree>; a degree without both dates above 0 is not used.
QString StartDateField(int degree);
QString EndDateField(int degree);

// The certificate rows: the common data row fields, then XMLData (memo, the certificate
// document as text), Type, CertificateVersion, Diagnosis (memo), DiagnosisCode, StartDate25,
// StartDate50, StartDate75, StartDate100, EndDate25, EndDate50, EndDate75, EndDate100 (date-times)
// and Comment (memo, the record's own comment, not part of the document), in the table
// sicklist_rows. The seven data-row operations of the co-class are built from it:
//   NewRecordset       an empty certificate row to fill and save;
//   SaveRecordset      the edited row (New, Modified or Deleted); answers the versions made;
//   GetDataRows        every certificate of the casebook;
//   GetDataRow         the newest version of one certificate;
//   SignDataRow        signs that version, by the session's user;
//   GetDataRowVersion  one given version;
//   GetMiniDataRows    the casebook's newest certificates, newest first.
DataRowModule SickListModule();
inline const DataRowOperations kDataRowOperations{kCoClass};
inline const DRMsgOutOperations kMsgOutOperations{kCoClass};

// The ten print and list fields, in this order: StartDate25, StartDate50, StartDate75,
// StartDate100, EndDate25, EndDate50, EndDate75, EndDate100, Diagnosis, DiagnosisCode.
QList<FieldDef> CertificatePrintFields();
// Version, MsgCreated.
QList<FieldDef> SentMessageFields();

// The active addresses of the register that take the message type, when the type is active, by
// name: AddressID, Name, EID (null for an address without an electronic identity).
inline constexpr Op<FacadeDataSet(QString messageType)> GetReceiverAddresses{kCoClass, "GetReceiverAddresses", Read};
// One row per message sent for the certificate, oldest first (SentMessageFields).
inline constexpr Op<FacadeDataSet(int dataRowId)> GetSentMessages{kCoClass, "GetSentMessages", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetReceiverAddresses, GetSentMessages};

} // namespace qor::SickListFacade
