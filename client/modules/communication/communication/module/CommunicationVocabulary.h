#pragma once

#include <QString>

namespace qor {

// What the client knows of received messages: their kinds (the type name of the body
// document), status letters and log codes. Type names compare exactly.

// The ten kinds the client knows, "QorLabResult" to "QorAuthentTicket".
bool IsKnownMessageType(const QString& type);
// The seven known kinds a user can import by hand ("QorReceipt", "QorWebPlanner" and
// "QorAuthentTicket" cannot).
bool IsImportableMessageType(const QString& type);

// "U" "Unprocessed", "P" "Imported", "R" "Rejected"; empty for any other letter, also for "X",
// the client's own mark of a kind it does not know.
QString MessageStatusText(const QString& status);
// The status word of the log texts: "Processed", "Unprocessed", "Rejected".
QString LogStatusWord(QChar status);

// A log entry as the inbox shows it: the code's text, a blank and the comment, in which the
// server's "New value: X" / "Old value: X" become "New: <word>," / "Old: <word>,", a final comma
// is dropped, carriage returns become blanks and line feeds go.
QString LogCodeText(const QString& code, const QString& comment);

// What the transport reported of a sent message.
struct TDeliveryFacts {
    bool canceled = false;
    bool acknowledged = false;  // AckRecv came
    bool receiptCame = false;   // AppAckRecv came
    bool receiptWanted = false; // AppAckWanted
    bool receiptError = false;  // AppAckError
};

// The outbox's group of a sent message, first match: "Canceled", "Not sent", "Waiting for
// receipt", "Error", "Sent".
QString DeliveryStateText(const TDeliveryFacts& facts);

} // namespace qor
