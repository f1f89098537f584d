/*
 * Registers the communication operations by calling one function per group, and hands the data-row
 * modules to the to-send list, which alone needs them.
 */
#include "CommunicationFacadeOperations.h"

#include "AnsweredRows.h"
#include "InboxOperations.h"
#include "OutboxOperations.h"
#include "ToSendList.h"
#include "UserCasebooks.h"

namespace qor {

void RegisterCommunicationFacade(Dispatcher& dispatcher, QList<DataRowModule> modules)
{
    RegisterInboxFacade(dispatcher);
    RegisterOutboxFacade(dispatcher);
    RegisterUserCasebooks(dispatcher);
    RegisterAnsweredRows(dispatcher);
    RegisterToSendList(dispatcher, std::move(modules));
}

} // namespace qor
