#pragma once

namespace qor {

class Dispatcher;

// The outbox operations of CommunicationFacade.h over the messages the data-row modules sent
// (out_messages in state "S") and what the transport reported of them. The caller must be a
// member of the unit asked for or of the message's unit (244); an unknown or unsent message is
// 336. A message is cancelled or restored only while no transport acknowledgement has come
// (335); each change is logged ("Canc", "Rest").
void RegisterOutboxFacade(Dispatcher& dispatcher);

} // namespace qor
