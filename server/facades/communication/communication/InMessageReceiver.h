#pragma once

#include "CommunicationErrors.h"

#include <QByteArray>
#include <QString>

namespace qor {

class Database;

// A received message is kept up to this size; a larger one is refused to the transport.
inline constexpr qint64 kMaxInMessageBytes = qint64(16) * 1024 * 1024;

// A received message read and checked before it is filed, without the database, so that the
// parse holds no transaction: the heading its envelope names, and, when it is no readable
// "QorMessage", why not.
struct ReceivedMessage {
    QByteArray bytes;
    bool readable = false;
    QString error;
    QString msgId;
    QString type;
    QString fromEid;
    QString fromSystemName;
    QString receiverName;
};

// FacadeError 333 above kMaxInMessageBytes or beyond the message bounds (MessageBounds.h).
ReceivedMessage ReadReceivedMessage(QByteArray message);
// Files a message read by ReadReceivedMessage (the rules of ReceiveInMessage); FacadeError 332.
int FileReceivedMessage(Database& database, const QString& toEid, const ReceivedMessage& message);

// Puts a message the transport brought for the unit whose EID is toEid into that unit's inbox and
// returns its id. Nothing is lost or half filed: the message is stored whole in one step, "U"
// (unprocessed) whatever it holds, so it waits in the inbox until a user looks at it. A document
// that is not a readable "QorMessage" (not UTF-8, not well-formed, no single body document or a
// body that is not the envelope's Type) gets an "XERR" log entry saying why, and the type,
// sender and receiver its envelope names before the fault (the kind the Message's Type, else the
// Body's first document); the client's check of the document refuses it. The sender is the
// register address whose EID is the envelope's FromSystem ID, none when no address has it.
// FacadeError 332 when no unit has toEid, 333 above kMaxInMessageBytes or beyond the message
// bounds: the transport keeps the message. Runs in the caller's transaction, the parse too: a
// caller that can read first uses ReadReceivedMessage before its transaction.
int ReceiveInMessage(Database& database, const QString& toEid, const QByteArray& message);

} // namespace qor
