#pragma once

namespace qor {

class Dispatcher;

// Every operation of CommunicationFacade.h: the inbox's and the outbox's.
void RegisterCommunicationFacade(Dispatcher& dispatcher);

} // namespace qor
