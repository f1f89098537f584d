#pragma once

#include "XmlDocument.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <utility>

namespace qor {

// A message beyond the bounds of MessageBounds.h, refused before it is parsed.
inline constexpr int kOutMessageTooLargeCode = 273;

// Child elements with text, in the order given.
using XmlLeaves = QList<std::pair<QString, QString>>;

// What the server writes around a sent message's body: the envelope (the message, the sending
// and the receiving system) and the header (the patient and the two parties).
struct OutMessageEnvelope {
    int messageId = 0;
    QDateTime created;
    QString fromSystemId; // the sending unit's EID
    XmlLeaves fromSystem; // Name, Address1, ... of the sending unit
    QString toSystemId;   // the receiving address's EID
    XmlLeaves toSystem;   // Name, Address1, ... of the receiving address
    XmlLeaves patient;
    XmlLeaves sender;
    XmlLeaves receiver;
};

// The text of an outgoing message as a sender hands it in: the markup of a "QorMessage" root
// (no namespace) that carries only its Body, and in the Body exactly one element, the body
// document, whose name is the message type.
class OutMessageDocument {
public:
    // FacadeError kOutMessageTooLargeCode for text beyond the message bounds; FacadeProtocolError
    // for text that does not parse or is not such a message.
    static OutMessageDocument Parse(const QString& text);

    const QString& Type() const { return m_type; }
    // Writes Envelope and Header before the Body.
    void AddEnvelope(const OutMessageEnvelope& envelope);
    // The root element's markup, without an XML declaration.
    QString Markup() const;

private:
    OutMessageDocument(XmlDocument document, QString type);

    XmlDocument m_document;
    QString m_type;
};

} // namespace qor
