#include "CommunicationFacadeOperations.h"

#include "InboxOperations.h"
#include "OutboxOperations.h"

namespace qor {

void RegisterCommunicationFacade(Dispatcher& dispatcher)
{
    RegisterInboxFacade(dispatcher);
    RegisterOutboxFacade(dispatcher);
}

} // namespace qor
