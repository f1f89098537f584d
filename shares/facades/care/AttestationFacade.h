#pragma once

#include "FacadeOp.h"

// The worklists of journal entries waiting for the caller's signature, over the data rows of
// every data-row module, and signing one of them (docs/protocol.md, Attestation).
namespace qor::AttestationFacade {

inline constexpr FacadeCoClass kCoClass{"Attestation"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// The fields of the three entry lists.
namespace Fields {
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kModuleID = QStringLiteral("ModuleID");
inline const QString kPatientID = QStringLiteral("PatientID");
inline const QString kPatientName = QStringLiteral("PatientName");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kJournalTypeName = QStringLiteral("JournalTypeName");
inline const QString kDataDate = QStringLiteral("DataDate");
inline const QString kCreated = QStringLiteral("Created");
inline const QString kCreatedBy = QStringLiteral("CreatedBy");
inline const QString kOwnedBy = QStringLiteral("OwnedBy");
inline const QString kSignedBy = QStringLiteral("SignedBy");
inline const QString kFirstSignedVersion = QStringLiteral("FirstSignedVersion");
// The access list and the counts.
inline const QString kAccessType = QStringLiteral("AccessType");
inline const QString kSignCount = QStringLiteral("SignCount");
inline const QString kCreatedByOther = QStringLiteral("CreatedByOther");
inline const QString kSignForID = QStringLiteral("SignForID");
inline const QString kFromDate = QStringLiteral("FromDate");
inline const QString kToDate = QStringLiteral("ToDate");
} // namespace Fields

// The access level at which a casebook type's entries may be signed.
inline constexpr int kSignAccess = 3;

// Signs that version of the entry, whichever module keeps it.
inline constexpr Op<void(int dataRowId, int version)> SignDataRow{kCoClass, "SignDataRow", Write};
// Unsigned entries owned and written by the caller.
inline constexpr Op<FacadeDataSet()> GetOwnUnsigned{kCoClass, "GetOwnUnsigned", Read};
// Unsigned entries owned by the caller and written by another user.
inline constexpr Op<FacadeDataSet()> GetToContrasign{kCoClass, "GetToContrasign", Read};
// Unsigned entries of the session's unit owned by other users.
inline constexpr Op<FacadeDataSet()> GetToSignForOthers{kCoClass, "GetToSignForOthers", Read};
// JournalTypeID, AccessType of each casebook type the unit has access to.
inline constexpr Op<FacadeDataSet(int unitId)> GetJournalTypeAccess{kCoClass, "GetJournalTypeAccess", Read};
// Per casebook type: JournalTypeName, SignCount, CreatedByOther of the caller's own entries.
inline constexpr Op<FacadeDataSet()> GetOwnCounts{kCoClass, "GetOwnCounts", Read};
// Per writer of the entries to countersign: SignForID (user id), SignCount, FromDate, ToDate.
inline constexpr Op<FacadeDataSet()> GetContrasignCounts{kCoClass, "GetContrasignCounts", Read};
// Per owner of the entries to sign for others: SignForID (user id), SignCount, FromDate, ToDate.
inline constexpr Op<FacadeDataSet()> GetSignForCounts{kCoClass, "GetSignForCounts", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    SignDataRow,          GetOwnUnsigned, GetToContrasign,     GetToSignForOthers,
    GetJournalTypeAccess, GetOwnCounts,   GetContrasignCounts, GetSignForCounts,
};

} // namespace qor::AttestationFacade
