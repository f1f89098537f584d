#pragma once

#include "FacadeOp.h"

#include <tuple>

// The worklists of the document follow-up: documents to track, to sign and waiting for an
// evaluation, a confirmation or an answer, with their counts (docs/protocol.md, DocWatch).
namespace qor::DocWatchFacade {

inline constexpr FacadeCoClass kCoClass{"DocWatch"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Field names of the lists beyond those of the document row (DocumentFacade::Fields).
namespace Fields {
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kPatientId = QStringLiteral("PatientId");
inline const QString kOwnedby = QStringLiteral("Ownedby");
inline const QString kOwnedbyUserId = QStringLiteral("OwnedbyUserId");
inline const QString kSignedby = QStringLiteral("Signedby");
inline const QString kFirstSignedVersion = QStringLiteral("FirstSignedVersion");
inline const QString kUserId = QStringLiteral("UserId");
inline const QString kDraft = QStringLiteral("Draft");
inline const QString kDataDate = QStringLiteral("DataDate");
inline const QString kDoneBefore = QStringLiteral("DoneBefore");
inline const QString kWatchFrom = QStringLiteral("WatchFrom");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kDocName = QStringLiteral("DocName");
inline const QString kAddressName = QStringLiteral("AddressName");
inline const QString kPersonName = QStringLiteral("PersonName");
inline const QString kPatientName = QStringLiteral("PatientName");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kType = QStringLiteral("Type");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kDirection = QStringLiteral("Direction");
inline const QString kConfirmed = QStringLiteral("Confirmed");
inline const QString kTBConfirmed = QStringLiteral("TBConfirmed");
inline const QString kTBValidated = QStringLiteral("TBValidated");
inline const QString kTBAnswered = QStringLiteral("TBAnswered");
inline const QString kValidated = QStringLiteral("Validated");
inline const QString kVPrio = QStringLiteral("VPrio");
// Counts.
inline const QString kWatchFromCount = QStringLiteral("WatchFromCount");
inline const QString kDoneBeforeCount = QStringLiteral("DoneBeforeCount");
inline const QString kSignCount = QStringLiteral("SignCount");
inline const QString kRowType = QStringLiteral("RowType");
inline const QString kAllCount = QStringLiteral("AllCount");
inline const QString kMyCount = QStringLiteral("MyCount");
// Trackers.
inline const QString kName = QStringLiteral("Name");
inline const QString kActive = QStringLiteral("Active");
} // namespace Fields

// Direction of a document: incoming, outgoing, other.
inline const QString kIncoming = QStringLiteral("I");
inline const QString kOutgoing = QStringLiteral("O");
inline const QString kOther = QStringLiteral("N");

// The status kinds of the status list and its counts.
enum class TStatusKind {
    None = 0,
    ToEvaluate = 1,  // incoming, to be evaluated and not evaluated yet
    ToConfirm = 2,   // incoming, to be confirmed and not confirmed
    ToAnswer = 3,    // incoming, to be answered
    Unconfirmed = 4, // outgoing, to be confirmed and not confirmed
    Unanswered = 5,  // outgoing, to be answered
};

// What a document of the status list waits for, the first that applies; None for a document of
// direction "N" or with nothing pending. Validated "U" is not evaluated yet.
TStatusKind StatusKindOf(const QString& direction, bool tbValidated, const QString& validated, bool tbConfirmed, bool confirmed,
                         bool tbAnswered, bool answered);

// The follow-up list: DataRowID, Version, JournalTypeID, PatientId, Ownedby, Signedby,
// FirstSignedVersion, UserId (the tracker's user data id, null for none), Draft, DataDate,
// DoneBefore, WatchFrom, BirthDate, DocName, AddressName, PersonName, PatientName, CodeNumber,
// CodeNumberType, Type, Comment (of the follow-up), Direction.
QList<FieldDef> WatchListFields();
// The status list: the follow-up list's fields without Type, then OwnedbyUserId (the owner's
// user id), Confirmed, TBConfirmed, TBValidated, TBAnswered, Validated, VPrio.
QList<FieldDef> StatusListFields();
// Direction, WatchFromCount, DoneBeforeCount.
QList<FieldDef> WatchCountFields();
// Direction, SignCount.
QList<FieldDef> SignCountFields();
// RowType, AllCount, MyCount.
QList<FieldDef> StatusCountFields();
// UserId (user data id), Name, Active.
QList<FieldDef> TrackerFields();

// The document row of the newest version, its attachments without contents, its receiver's
// address and person, and that version's number; empty recordsets and 0 without such a document.
using WatchDocument = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet, int>;

inline constexpr Op<WatchDocument(int dataRowId)> GetWatchDocument{kCoClass, "GetWatchDocument", Read};
// The unit's documents with a follow-up, at most maxRows, those due first: of one tracker, of
// every tracker and those without one.
inline constexpr Op<FacadeDataSet(int unitId, int maxRows, int userId)> GetTrackerWatchList{kCoClass, "GetTrackerWatchList",
                                                                                            Read};
inline constexpr Op<FacadeDataSet(int unitId, int maxRows)> GetUnitWatchList{kCoClass, "GetUnitWatchList", Read};
inline constexpr Op<FacadeDataSet(int unitId, int maxRows)> GetUntrackedWatchList{kCoClass, "GetUntrackedWatchList", Read};
inline constexpr Op<FacadeDataSet(int unitId)> GetTrackers{kCoClass, "GetTrackers", Read};
inline constexpr Op<void(int dataRowId, int version)> SignWatchDocument{kCoClass, "SignWatchDocument", Write};
// Unsigned documents of every unit the caller sees: own documents written by the caller, own
// documents written by somebody else (to countersign), documents of other owners.
inline constexpr Op<FacadeDataSet()> GetSignList{kCoClass, "GetSignList", Read};
inline constexpr Op<FacadeDataSet()> GetCountersignList{kCoClass, "GetCountersignList", Read};
inline constexpr Op<FacadeDataSet()> GetSignForOthersList{kCoClass, "GetSignForOthersList", Read};
// Per direction: follow-ups whose tracking has begun, and those due by today.
inline constexpr Op<FacadeDataSet(int unitId)> GetWatchCounts{kCoClass, "GetWatchCounts", Read};
// Per direction: the documents of GetSignList.
inline constexpr Op<FacadeDataSet()> GetSignCounts{kCoClass, "GetSignCounts", Read};
// The unit's documents waiting for an evaluation, a confirmation or an answer; the two further
// arguments are kept for the callers and must be 0.
inline constexpr Op<FacadeDataSet(int unitId, int reserved1, int reserved2)> GetStatusList{kCoClass, "GetStatusList", Read};
// Per status kind (RowType): all, and those the caller owns.
inline constexpr Op<FacadeDataSet(int unitId)> GetStatusCounts{kCoClass, "GetStatusCounts", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetWatchDocument,  GetTrackerWatchList, GetUnitWatchList,   GetUntrackedWatchList, GetTrackers,
    SignWatchDocument, GetSignList,         GetCountersignList, GetSignForOthersList,  GetWatchCounts,
    GetSignCounts,     GetStatusList,       GetStatusCounts,
};

} // namespace qor::DocWatchFacade
