#pragma once

#include "DataRowFacade.h"

#include <QList>

namespace qor {

class Dispatcher;

// Every operation of CommunicationFacade.h: the inbox's, the outbox's, the matching of received
// messages and the "To send" list over the rows of the data-row modules given.
void RegisterCommunicationFacade(Dispatcher& dispatcher, QList<DataRowModule> modules);

} // namespace qor
