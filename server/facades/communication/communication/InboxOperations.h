#pragma once

namespace qor {

class Dispatcher;

// The inbox operations of CommunicationFacade.h. Rules, read at every call: the caller must be
// a member of the unit asked for or of the message's unit (244); an unknown message id is 330.
// Status letters are "U", "P" and "R" only (331; "X" never reaches the server); log codes are
// one to four letters (334). SetInStatus logs "Stat" with "Old value: X" and "New value: Y";
// AddInComment replaces the comment and logs "Comm".
void RegisterInboxFacade(Dispatcher& dispatcher);

} // namespace qor
