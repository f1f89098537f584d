#pragma once

#include "FacadeOp.h"

#include <tuple>

// The communication area: the messages a unit received (inbox) with their status letters,
// comments and coded log, and the messages it sent (outbox) with their delivery states
// (docs/protocol.md, Communication). Every call answers only for messages of units the caller
// is a member of.
namespace qor::CommunicationFacade {

inline constexpr FacadeCoClass kCoClass{"Communication"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// The unit's received messages created from dateFrom to dateTo (whole days) whose status letter
// is one of statusLetters ("UPR" for all).
inline constexpr Op<FacadeDataSet(int unitId, QDate dateFrom, QDate dateTo, QString statusLetters)> GetInbox{kCoClass, "GetInbox",
                                                                                                             Read};
// Replaces the message's comment and logs it ("Comm").
inline constexpr Op<void(int msgInId, QString comment)> AddInComment{kCoClass, "AddInComment", Write};
// The message (MsgInId, Status), its log and its document text.
inline constexpr Op<std::tuple<FacadeDataSet, FacadeDataSet, QString>(int msgInId)> GetInMessageInfo{kCoClass, "GetInMessageInfo",
                                                                                                     Read};
// The requested messages that exist, in id order, and their log rows.
inline constexpr Op<std::tuple<FacadeDataSet, FacadeDataSet>(QList<int> msgInIds)> GetInMessages{kCoClass, "GetInMessages", Read};
// status "U", "P" or "R"; logs "Stat" with the old and the new value.
inline constexpr Op<void(int msgInId, QString status)> SetInStatus{kCoClass, "SetInStatus", Write};
inline constexpr Op<void(int msgInId, QString code, QString text)> AddInLog{kCoClass, "AddInLog", Write};
// One row per message type: CountTotal, CreatedToday, FirstCreated of the messages whose status
// is one of statusLetters.
inline constexpr Op<FacadeDataSet(int unitId, QString statusLetters)> GetInboxSummary{kCoClass, "GetInboxSummary", Read};

// The unit's sent messages of the period (whole days, by the time they were sent).
inline constexpr Op<FacadeDataSet(int unitId, QDate dateFrom, QDate dateTo)> GetOutbox{kCoClass, "GetOutbox", Read};
// The sent message (with its document in Msg), its read log and its event log.
inline constexpr Op<std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>(int msgOutId)> GetOutMessage{kCoClass,
                                                                                                         "GetOutMessage", Read};
// The read log, the event log and the document text of a sent message.
inline constexpr Op<std::tuple<FacadeDataSet, FacadeDataSet, QString>(int msgOutId)> GetOutMessageLogs{kCoClass,
                                                                                                       "GetOutMessageLogs", Read};
// Only while no transport acknowledgement has come.
inline constexpr Op<void(int msgOutId)> CancelOutMessage{kCoClass, "CancelOutMessage", Write};
inline constexpr Op<void(int msgOutId)> RestoreOutMessage{kCoClass, "RestoreOutMessage", Write};
// One row per message type: NotSentTotal, NotSentUser (sent by the caller), FirstCreated of the
// messages without a transport acknowledgement that are not cancelled.
inline constexpr Op<FacadeDataSet(int unitId)> GetOutboxSummary{kCoClass, "GetOutboxSummary", Read};

// JournalTypeID, Name, AccessType (the unit's level, 1 to 3) of the casebook types of the unit
// for the user of that data id; none for a user who is no member of the unit.
inline constexpr Op<FacadeDataSet(int unitId, int userDataId)> GetUserCasebooks{kCoClass, "GetUserCasebooks", Read};

// The data row of this system that the received message answers: Deleted, PatientId, CoClass
// (the row's module), JournalTypeId, OwnedBy (a user data id); no row unless a message of that
// row was sent to the address the received message came from.
inline constexpr Op<FacadeDataSet(int msgInId, int dataRowId)> GetDataRowInfo{kCoClass, "GetDataRowInfo", Read};
// The user id of the caller's unit that the receiver id of a message from that register address
// names; 0 for none.
inline constexpr Op<int(int fromAddressId, QString receiverId)> FindReceiverUser{kCoClass, "FindReceiverUser", Read};

// The rows on the caller's "To send" list: DataRowID, Version, ModuleID, DataDate, JournalTypeID,
// JournalTypeName, PatientID, PatientName, CodeNumber, CodeNumberType, BirthDate, OwnedBy,
// UnitID, CreatedBy, Created, SignedBy, FirstSignedVersion, Description.
inline constexpr Op<FacadeDataSet()> GetOwnToSend{kCoClass, "GetOwnToSend", Read};
// The same for the rows of the session's unit queued for other owners.
inline constexpr Op<FacadeDataSet()> GetOthersToSend{kCoClass, "GetOthersToSend", Read};
// DataRowID, Title of the row's entries on a "To send" list, whatever module holds it; none
// once it is sent or when it is no longer there.
inline constexpr Op<FacadeDataSet(int dataRowId)> GetToSendEntries{kCoClass, "GetToSendEntries", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetInbox,       AddInComment,     GetInMessageInfo,  GetInMessages,    SetInStatus,       AddInLog,         GetInboxSummary,
    GetOutbox,      GetOutMessage,    GetOutMessageLogs, CancelOutMessage, RestoreOutMessage, GetOutboxSummary, GetUserCasebooks,
    GetDataRowInfo, FindReceiverUser, GetOwnToSend,      GetOthersToSend,  GetToSendEntries,
};

} // namespace qor::CommunicationFacade
