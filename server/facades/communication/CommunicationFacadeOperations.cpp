/*
 * Registers the communication facade by passing the dispatcher to the inbox, outbox, casebook and
 * answered-row parts.
 */
#include "CommunicationFacadeOperations.h"

#include "AnsweredRows.h"
#include "InboxOperations.h"
#include "OutboxOperations.h"
#include "UserCasebooks.h"

namespace qor {

void RegisterCommunicationFacade(Dispatcher& dispatcher)
{
    RegisterInboxFacade(dispatcher);
    RegisterOutboxFacade(dispatcher);
    RegisterUserCasebooks(dispatcher);
    RegisterAnsweredRows(dispatcher);
}

} // namespace qor
