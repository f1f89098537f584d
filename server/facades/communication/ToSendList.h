#pragma once

#include "DataRowFacade.h"

#include <QList>

namespace qor {

class Dispatcher;

// GetOwnToSend of CommunicationFacade.h: the rows on the caller's "To send" list (the outbox
// area's to_send_list, filled when a send was refused because only the owner may send), each
// with its newest version as the module that holds it keeps it, its patient and its casebook.
// Rows that are deleted, or that the caller's unit may no longer read, are left out.
void RegisterToSendList(Dispatcher& dispatcher, QList<DataRowModule> modules);

} // namespace qor
