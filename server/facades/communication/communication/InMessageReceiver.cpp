/*
 * Turns the raw bytes of a received message into an inbox row in two stages. The first needs no
 * database: it refuses oversized input, decides whether the document is readable and collects
 * heading values by a separate, tolerant pass. The second finds the receiving unit by EID, inserts
 * the message with its heading and logs the reason when it was not readable. ReceiveInMessage runs
 * both in a row; a caller wanting a short transaction runs the first stage before opening it.
 */
#include "InMessageReceiver.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "InMessageLog.h"
#include "MessageBounds.h"
#include "SqlQuery.h"
#include "XmlDocument.h"
#include "XmlError.h"

#include <QStringDecoder>
#include <QXmlStreamReader>
#include <optional>

namespace qor {

namespace {

// The envelope's entries as far as the document reads: one cut short or broken further on still
// names its kind, sender and receiver when they came before the break. The first of each counts.
ReceivedMessage HeadingOf(const QByteArray& message)
{
    // The path holds the names of the open elements from the root down, so each entry is
    // recognised by its full position and not by its name alone. Names come without their prefix,
    // and namespaces are not compared here.
    ReceivedMessage heading;
    std::optional<QString> typeAttribute;
    QString bodyDocument;
    QStringList path;
    QXmlStreamReader reader(message);
    // readElementText consumes the element's end tag as well, so the main loop gets no EndElement
    // for it. The path entry has to be removed here, or all later paths would be one level too
    // deep. The text is read even when the field is already filled, to move past the element.
    const auto textOnce = [&reader, &path](QString& field, qsizetype size) {
        const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements).left(size);
        path.removeLast();
        if (field.isEmpty())
            field = text;
    };
    // A syntax error also makes atEnd true, which ends the loop with whatever was collected up to
    // the break.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            path.removeLast();
        if (token != QXmlStreamReader::StartElement)
            continue;
        path << reader.name().toString();
        const QString at = path.join(u'/');
        const QXmlStreamAttributes attributes = reader.attributes();
        // The optional records that a Message element was seen, even one without a Type. A second
        // Message therefore changes neither the type nor the ID.
        if (at == QLatin1String("QorMessage/Envelope/Message") && !typeAttribute) {
            typeAttribute = attributes.hasAttribute(QStringLiteral("Type"))
                                ? std::optional(attributes.value(QStringLiteral("Type")).toString())
                                : std::optional(QString());
            heading.msgId = attributes.value(QStringLiteral("ID")).left(100).toString();
        } else if (at == QLatin1String("QorMessage/Envelope/FromSystem") && heading.fromEid.isEmpty()) {
            heading.fromEid = attributes.value(QStringLiteral("ID")).trimmed().left(40).toString();
        } else if (at == QLatin1String("QorMessage/Envelope/FromSystem/Name")) {
            textOnce(heading.fromSystemName, 200);
        } else if (at == QLatin1String("QorMessage/Header/Receiver/Name")) {
            // Three names on the path mean a direct child of Body: QorMessage/Body/Order gives
            // "Order", while elements inside Order have four or more and are passed over.
            textOnce(heading.receiverName, 200);
        } else if (path.size() == 3 && at.startsWith(QLatin1String("QorMessage/Body/")) && bodyDocument.isEmpty()) {
            bodyDocument = path.last();
        }
    }
    // A missing or empty Type falls back to the first body document. The cuts to 60 here and to
    // 100, 40 and 200 above match the column widths of in_messages.
    heading.type = (typeAttribute && !typeAttribute->isEmpty() ? *typeAttribute : bodyDocument).left(60);
    return heading;
}

// Why the text is no readable "QorMessage"; empty when it is one.
QString UnreadableReason(const QString& text)
{
    // The optional lets the document be built inside the try block and still be used after it.
    std::optional<XmlDocument> document;
    try {
        document.emplace(XmlDocument::ParseText(text, kMaxInMessageBytes));
    } catch (const XmlError& error) {
        return error.Message();
    }
    // The checks run from the outside in, and the first one that fails gives the reason. The root
    // must carry no namespace.
    const XmlNode root = document->Root();
    if (root.Name() != QLatin1String("QorMessage") || !root.NamespaceUri().isEmpty())
        return QStringLiteral("The root element is not QorMessage");
    const XmlNode envelope = root.FirstChildElement(QStringLiteral("Envelope"));
    const XmlNode body = root.FirstChildElement(QStringLiteral("Body"));
    if (envelope.IsNull() || body.IsNull())
        return QStringLiteral("The message has no Envelope or no Body");
    const QList<XmlNode> documents = body.ChildElements();
    if (documents.size() != 1)
        return QStringLiteral("The Body does not hold one body document");
    // Both the Message element and its Type may be absent. When a Type is given it must equal the
    // body document's name exactly: Type "Order" with a body document "Invoice" is unreadable.
    const XmlNode identity = envelope.FirstChildElement(QStringLiteral("Message"));
    if (!identity.IsNull() && identity.HasAttribute(QStringLiteral("Type")) &&
        identity.Attribute(QStringLiteral("Type")) != documents.front().Name())
        return QStringLiteral("The message's Type is not its body document");
    return {};
}

// The unit whose address has the EID, or 0 when the EID is blank or no unit has it; the caller
// takes 0 as unknown. Blank input is answered without a query, so it can't match an address stored
// with an empty EID.
int UnitOfEid(Database& database, const QString& eid)
{
    if (eid.trimmed().isEmpty())
        return 0;
    return SqlQuery(database, QStringLiteral("SELECT unit_id FROM unit_addresses WHERE eid = :eid"))
        .Bind(QStringLiteral("eid"), eid.trimmed())
        .ExecScalar()
        .toInt();
}

// The sender's address id, or a null of integer type that can be bound directly to
// from_address_id. An unknown sender does not stop the filing.
QVariant AddressOfEid(Database& database, const QString& eid)
{
    if (eid.isEmpty())
        return QVariant(QMetaType::fromType<int>());
    const QVariant id = SqlQuery(database, QStringLiteral("SELECT address_id FROM addresses WHERE eid = :eid"))
                            .Bind(QStringLiteral("eid"), eid)
                            .ExecScalar();
    return id.isNull() ? QVariant(QMetaType::fromType<int>()) : id;
}

} // namespace

ReceivedMessage ReadReceivedMessage(QByteArray message)
{
    // The byte size is checked before decoding, so an oversized message costs no further work.
    if (message.size() > kMaxInMessageBytes)
        throw FacadeError(kInMessageTooLargeCode, QStringLiteral("The received message is too large"));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(message);
    QString unreadable;
    // Decoding has to be complete before the decoder is asked for errors. Text that is not UTF-8
    // is a reason to file the message as unreadable, not to refuse it.
    if (decoder.hasError()) {
        unreadable = QStringLiteral("The message is not UTF-8 text");
    } else {
        // The bounds are checked before the document tree is built. Going beyond them throws, so
        // nothing is filed, unlike the faults that UnreadableReason finds.
        if (const std::optional<QString> beyond = MessageBoundsExceeded(text))
            throw FacadeError(kInMessageTooLargeCode, QStringLiteral("The received message is too large: %1").arg(*beyond));
        unreadable = UnreadableReason(text);
    }
    // The heading is read from the bytes, also when the message is unreadable. This must come
    // before the bytes are moved into the result, which leaves the parameter without its content.
    ReceivedMessage read = HeadingOf(message);
    read.readable = unreadable.isEmpty();
    read.error = unreadable;
    read.bytes = std::move(message);
    return read;
}

int ReceiveInMessage(Database& database, const QString& toEid, const QByteArray& message)
{
    return FileReceivedMessage(database, toEid, ReadReceivedMessage(message));
}

int FileReceivedMessage(Database& database, const QString& toEid, const ReceivedMessage& heading)
{
    // The unit is settled before anything is written, so an unknown receiver leaves no row behind.
    const int unitId = UnitOfEid(database, toEid);
    if (unitId <= 0)
        throw FacadeError(kReceiverUnitUnknownCode, QStringLiteral("No unit has the receiver's EID"));
    const qint64 now = WallClockMs(Now());
    // The insert returns the new id, which the log entry below refers to; the message row
    // therefore has to come first.
    const int msgInId =
        SqlQuery(database, QStringLiteral("INSERT INTO in_messages (unit_id, msg_id, msg_type, status, msg, created, from_eid, "
                                          "to_eid, from_address_id, from_system_name, receiver_name) VALUES (:unit, :msgId, "
                                          ":type, :status, :msg, :created, :fromEid, :toEid, :fromAddress, :fromName, "
                                          ":receiverName) RETURNING msg_in_id"))
            .Bind(QStringLiteral("unit"), unitId)
            .Bind(QStringLiteral("msgId"), heading.msgId)
            .Bind(QStringLiteral("type"), heading.type)
            .Bind(QStringLiteral("status"), QStringLiteral("U"))
            .Bind(QStringLiteral("msg"), heading.bytes)
            .Bind(QStringLiteral("created"), now)
            .Bind(QStringLiteral("fromEid"), heading.fromEid)
            .Bind(QStringLiteral("toEid"), toEid.trimmed().left(40))
            .Bind(QStringLiteral("fromAddress"), AddressOfEid(database, heading.fromEid))
            .Bind(QStringLiteral("fromName"), heading.fromSystemName)
            .Bind(QStringLiteral("receiverName"), heading.receiverName)
            .ExecScalar()
            .toInt();
    if (!heading.readable)
        AppendInLog(database, msgInId, std::nullopt, QStringLiteral("XERR"), heading.error);
    return msgInId;
}

} // namespace qor
