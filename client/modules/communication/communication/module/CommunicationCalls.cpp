#include "CommunicationCalls.h"

namespace qor::CommunicationMessages {

void AddComment(int msgInId, const QString& comment)
{
    if (!comment.isEmpty())
        CallCommunication(CommunicationFacade::AddInComment, msgInId, comment);
}

void SetMessageStatus(int msgInId, const QString& status, const QString& comment)
{
    CallCommunication(CommunicationFacade::SetInStatus, msgInId, status);
    AddComment(msgInId, comment);
}

void AddLogEntry(int msgInId, const QString& code, const QString& text)
{
    CallCommunication(CommunicationFacade::AddInLog, msgInId, code, text);
}

} // namespace qor::CommunicationMessages
