#pragma once

#include "FacadeOp.h"

#include <tuple>

// The communication area: the messages a unit received (inbox) with their status letters,
// comments and coded log (docs/protocol.md, Communication). Every call answers only for
// messages of units the caller is a member of.
namespace qor::CommunicationFacade {

inline constexpr FacadeCoClass kCoClass{"Communication"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// The unit's received messages created from dateFrom to dateTo (whole days) whose status letter
// is one of statusLetters ("UPR" for all).
inline constexpr Op<FacadeDataSet(int unitId, QDate dateFrom, QDate dateTo, QString statusLetters)> GetInbox{
    kCoClass, "GetInbox", Read};
// Replaces the message's comment and logs it ("Comm").
inline constexpr Op<void(int msgInId, QString comment)> AddInComment{kCoClass, "AddInComment", Write};
// The message (MsgInId, Status), its log and its document text.
inline constexpr Op<std::tuple<FacadeDataSet, FacadeDataSet, QString>(int msgInId)> GetInMessageInfo{
    kCoClass, "GetInMessageInfo", Read};
// The requested messages that exist, in id order, and their log rows.
inline constexpr Op<std::tuple<FacadeDataSet, FacadeDataSet>(QList<int> msgInIds)> GetInMessages{
    kCoClass, "GetInMessages", Read};
// status "U", "P" or "R"; logs "Stat" with the old and the new value.
inline constexpr Op<void(int msgInId, QString status)> SetInStatus{kCoClass, "SetInStatus", Write};
inline constexpr Op<void(int msgInId, QString code, QString text)> AddInLog{kCoClass, "AddInLog", Write};
// One row per message type: CountTotal, CreatedToday, FirstCreated of the messages whose status
// is one of statusLetters.
inline constexpr Op<FacadeDataSet(int unitId, QString statusLetters)> GetInboxSummary{kCoClass, "GetInboxSummary",
                                                                                     Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetInbox, AddInComment, GetInMessageInfo, GetInMessages, SetInStatus, AddInLog, GetInboxSummary,
};

} // namespace qor::CommunicationFacade
