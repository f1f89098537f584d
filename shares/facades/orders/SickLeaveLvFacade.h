#pragma once

#include "DataRowFacade.h"
#include "DocumentClinicalFacade.h"
#include "FacadeOp.h"

// The Latvian sick-leave certificates (docs/protocol.md, SickLeaveLv). A certificate is a
// versioned journal data row of the Latvian sick-leave module; certificates that share an
// OriginDataRowID form a chain, the first certificate and the ones that extend it.
namespace qor::SickLeaveLvFacade {

inline constexpr FacadeCoClass kCoClass{"SickLeaveLv"};
using enum FacadeAccess;

// Field names beyond the common data row fields, spelt alike on both sides.
namespace Fields {
inline const QString kFormType = QStringLiteral("FormType");
inline const QString kExtension = QStringLiteral("Extension");
inline const QString kOriginDataRowID = QStringLiteral("OriginDataRowID");
inline const QString kSequence = QStringLiteral("Sequence");
inline const QString kSequenceYear = QStringLiteral("SequenceYear");
inline const QString kWorkStatus = QStringLiteral("WorkStatus");
inline const QString kCauseOfDisability = QStringLiteral("CauseOfDisability");
inline const QString kFirstDisabilityDate = QStringLiteral("FirstDisabilityDate");
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kEndDate = QStringLiteral("EndDate");
inline const QString kExtensionSeqID = QStringLiteral("ExtensionSeqID");
inline const QString kExtensionType = QStringLiteral("ExtensionType");
inline const QString kForwardDate = QStringLiteral("ForwardDate");
inline const QString kForwardTo = QStringLiteral("ForwardTo");
inline const QString kChildCodeNumber = QStringLiteral("ChildCodeNumber");
inline const QString kChildName = QStringLiteral("ChildName");
inline const QString kPreliminaryCode = QStringLiteral("PreliminaryCode");
inline const QString kPreliminaryDiagnose = QStringLiteral("PreliminaryDiagnose");
inline const QString kSecondaryCode = QStringLiteral("SecondaryCode");
inline const QString kSecondaryDiagnose = QStringLiteral("SecondaryDiagnose");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kEmployerID = QStringLiteral("EmployerID");
inline const QString kEmployerName = QStringLiteral("EmployerName");
// The patient's employers.
inline const QString kMainEmployer = QStringLiteral("MainEmployer");
inline const QString kName = QStringLiteral("Name");
inline const QString kHiredFrom = QStringLiteral("HiredFrom");
inline const QString kHiredTo = QStringLiteral("HiredTo");
// The patient's relatives.
inline const QString kRelativeTypeID = QStringLiteral("RelativeTypeID");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
// The patient of a worklist row.
inline const QString kPatientName = QStringLiteral("PatientName");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kAgeInYears = QStringLiteral("AgeInYears");
inline const QString kCareOf = QStringLiteral("CareOf");
inline const QString kAddress1 = QStringLiteral("Address1");
inline const QString kAddress2 = QStringLiteral("Address2");
inline const QString kZipCode = QStringLiteral("ZipCode");
inline const QString kCity = QStringLiteral("City");
inline const QString kNumberOfDays = QStringLiteral("NumberOfDays");
} // namespace Fields

// The module's id in the client (miSickLeaveLv).
inline constexpr int kSickLeaveLvModuleID = 29;
// The most certificates one chain holds.
inline constexpr int kMaxChainLength = 3;

inline constexpr int kFormTypeSize = 1;
inline constexpr int kCodeSize = 20;
inline constexpr int kTextSize = 200;

// Server codes of the operations below.
// A save that names no sequence number while the user has none.
inline constexpr int kSequenceNotStatedCode = 172;
// An extension that names no certificate to extend.
inline constexpr int kOriginMissingCode = 171;
// A save whose recordset does not hold exactly one changed row.
inline constexpr int kMultipleRecordsCode = 173;
// An extension whose OriginDataRowID is not a chain of the same patient and casebook.
inline constexpr int kOriginNotInCasebookCode = 1200;
// An extension of a chain that already holds kMaxChainLength certificates.
inline constexpr int kChainFullCode = 1201;
// A worklist asked for another unit or user than the caller's session.
inline constexpr int kWorklistNotOwnCode = 1202;

// The certificate rows: the common data row fields, then FormType, Extension, OriginDataRowID,
// Sequence, SequenceYear, WorkStatus, CauseOfDisability, FirstDisabilityDate, StartDate,
// EndDate, ExtensionSeqID, ExtensionType, ForwardDate, ForwardTo, ChildCodeNumber, ChildName,
// PreliminaryCode, PreliminaryDiagnose, SecondaryCode, SecondaryDiagnose, Comment, EmployerID
// and EmployerName, in the table sickleavelv_rows; client module 29.
DataRowModule SickLeaveLvModule();
// MainEmployer, Name, EmployerID, HiredFrom, HiredTo (empty dates bound nothing).
QList<FieldDef> EmployerFields();
// Name, RelativeTypeID (null for none), CodeNumber.
QList<FieldDef> RelativeFields();
// What a worklist row adds to the certificate fields: PatientName, CodeNumber, CodeNumberType,
// BirthDate, AgeInYears, CareOf, Address1, Address2, ZipCode, City, NumberOfDays.
QList<FieldDef> WorklistPatientFields();

// The current version of the certificate; empty for an unknown row.
inline constexpr FacadeOp<FacadeDataSet(int dataRowId)> GetSickLeave{kCoClass, "GetSickLeave", Read};
// That version; empty for no such version.
inline constexpr FacadeOp<FacadeDataSet(int dataRowId, int version)> GetSickLeaveVersion{kCoClass, "GetSickLeaveVersion", Read};
// Every certificate of the patient in the casebook that the caller may read, not deleted.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId)> GetPatientSickLeaves{kCoClass, "GetPatientSickLeaves",
                                                                                                Read};
// At most maxCount of them, the newest by DataDate first.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId, int maxCount)> GetLatestSickLeaves{
    kCoClass, "GetLatestSickLeaves", Read};
// An empty recordset with the certificate fields.
inline constexpr FacadeOp<FacadeDataSet()> NewSickLeave{kCoClass, "NewSickLeave", Read};
// Stores the one new, changed or deleted certificate; its DataRowID. A new certificate takes the
// next number of the user's sequence, which sequenceNr (above 0) starts anew.
inline constexpr FacadeOp<int(FacadeDelta rs, int sequenceNr)> SaveSickLeave{kCoClass, "SaveSickLeave", Write};
inline constexpr FacadeOp<void(int dataRowId, int version)> SignSickLeave{kCoClass, "SignSickLeave", Write};
// The casebook's current diagnoses the caller may read, contact (kind 0) or chronic (-1), newest
// first, at most maxRows, with their further codes (DocumentClinicalFacade.h's diagnosis sets).
inline constexpr FacadeOp<DocumentClinicalFacade::PatientDiagnoses(int patientId, int journalTypeId, int maxRows, int kind)>
    GetDiagnoses{kCoClass, "GetDiagnoses", Read};
// The patient's relatives (RelativeFields), in the order they were added.
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetRelatives{kCoClass, "GetRelatives", Read};
// The patient's employers (EmployerFields), the main one first.
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetEmployers{kCoClass, "GetEmployers", Read};
// Every certificate of the chain in the patient's casebook, not deleted, by StartDate.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId, int originDataRowId)> GetSickLeaveChain{
    kCoClass, "GetSickLeaveChain", Read};

// The newest versions, deleted ones too, of the certificates written at the unit by the user
// (by any of the unit's users with allOfUnit) whose DataDate falls on the days from `from` to
// `to`, in the casebooks the caller may read, by DataRowID: the certificate fields and
// WorklistPatientFields. unitId and userId are the caller's own (kWorklistNotOwnCode otherwise).
inline constexpr FacadeOp<FacadeDataSet(int unitId, int userId, QDateTime from, QDateTime to, bool allOfUnit)> GetUserSickLeaves{
    kCoClass, "GetUserSickLeaves", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetSickLeave,        GetSickLeaveVersion, GetPatientSickLeaves,
                                                      GetLatestSickLeaves, NewSickLeave,        SaveSickLeave,
                                                      SignSickLeave,       GetDiagnoses,        GetSickLeaveChain,
                                                      GetEmployers,        GetRelatives,        GetUserSickLeaves};

} // namespace qor::SickLeaveLvFacade
