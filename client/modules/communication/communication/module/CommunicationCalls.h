#pragma once

#include "CommunicationFacade.h"
#include "FacadeProxy.h"
#include "ZVFrameData.h"

#include <QString>

namespace qor {

// One call of the communication facade on the frame data's server with the session's ticket.
template <typename Signature, typename... Args>
auto CallCommunication(const FacadeOp<Signature>& operation, Args&&... args)
{
    TZVFrameData& frameData = SessionFrameData();
    return FacadeProxy::Call(frameData.Facade(), operation, std::forward<Args>(args)...);
}

// One call of another facade on the frame data's server with the session's ticket.
template <typename Signature, typename... Args>
auto CallSession(const FacadeOp<Signature>& operation, Args&&... args)
{
    return FacadeProxy::Call(SessionFrameData().Facade(), operation, std::forward<Args>(args)...);
}

// The changes the module's frames make to a received message.
namespace CommunicationMessages {

// Stores the comment on the message; an empty comment makes no call.
void AddComment(int msgInId, const QString& comment);
// Sets the status letter ("U", "P", "R"), then AddComment with the comment.
void SetMessageStatus(int msgInId, const QString& status, const QString& comment);
void AddLogEntry(int msgInId, const QString& code, const QString& text);

} // namespace CommunicationMessages

} // namespace qor
