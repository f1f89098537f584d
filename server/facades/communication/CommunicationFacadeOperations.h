#pragma once

namespace qor {

class Dispatcher;

// Every operation of CommunicationFacade.h: the inbox's, the outbox's and the users' casebooks.
void RegisterCommunicationFacade(Dispatcher& dispatcher);

} // namespace qor
