#pragma once

#include "DataRowFacade.h"

#include <QList>

namespace qor {

class Dispatcher;

// The "To send" list of CommunicationFacade.h over the outbox area's to_send_list (filled when a
// send was refused because only the owner may send): GetOwnToSend gives the rows queued for the
// caller, GetOthersToSend the rows of the session's unit queued for other owners, each with its
// newest version as the module that holds it keeps it, its patient and its casebook;
// GetToSendEntries the entries of one row. Rows that are deleted, or that the caller may not
// read, are left out.
void RegisterToSendList(Dispatcher& dispatcher, QList<DataRowModule> modules);

} // namespace qor
