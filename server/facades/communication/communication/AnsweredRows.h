#pragma once

namespace qor {

class Dispatcher;

// The look-ups by which a received message is matched to this system, from what the message
// says and what the server knows of it (CommunicationFacade.h):
//   GetDataRowInfo answers the data row a received answer refers to only when a message of that
//   row was sent to the address the answer came from: no other sender can link an answer to a
//   row. The caller must be a member of the message's unit (244) and read the row's casebook
//   (15).
//   FindReceiverUser turns the receiver id of a message from a register address into the user
//   of the caller's unit it names (our messages carry the sending user's id); 0 otherwise.
void RegisterAnsweredRows(Dispatcher& dispatcher);

} // namespace qor
