#pragma once

namespace qor {

class Database;

// The demo unit's inbox, as the transport would have filled it: one received message of each
// kind the client knows, from the demo register's senders, some imported or rejected, one of a
// kind the client does not know and one whose document cannot be read; and the demo user's
// outbox: sent messages not sent yet, waiting for their receipt, sent, in error and cancelled.
// Returns the received messages added (none on a second run or without the demo unit's EID).
int AddCommunicationDemoData(Database& database);

} // namespace qor
