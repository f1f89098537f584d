/*
 * Reads the heading out of a received XML message and files the message in the inbox of the unit
 * it is addressed to. Reading needs no database and ends in one of three ways: a filled heading, a
 * result marked unreadable with the reason, or an exception for a message that is too large.
 * Filing accepts both kinds of result, so a message that cannot be understood is still kept with
 * its bytes and a logged reason.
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
#include <optional>

namespace qor {

namespace {

// Keeps the bytes and the reason and leaves the rest at its defaults, so readable is not set and
// filing takes the error path.
ReceivedMessage Unreadable(QByteArray message, const QString& why)
{
    ReceivedMessage read;
    read.bytes = std::move(message);
    read.error = why;
    return read;
}

// Gives 0 for a blank EID and for one that no unit has, since a null result converts to 0.
int UnitOfEid(Database& database, const QString& eid)
{
    if (eid.trimmed().isEmpty())
        return 0;
    return SqlQuery(database, QStringLiteral("SELECT unit_id FROM unit_addresses WHERE eid = :eid"))
        .Bind(QStringLiteral("eid"), eid.trimmed())
        .ExecScalar()
        .toInt();
}

// An unknown sender is no error: the result is a null of integer type, and the message is filed
// without a link to the address register.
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

// Limits are checked by throwing, faults of content by returning an unreadable result. A message
// over a limit is thus not filed at all, while a malformed one is.
ReceivedMessage ReadReceivedMessage(QByteArray message)
{
    // The byte count is checked before the text is decoded, so an oversized message costs no
    // further work.
    if (message.size() > kMaxInMessageBytes)
        throw FacadeError(kInMessageTooLargeCode, QStringLiteral("The received message is too large"));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(message);
    if (decoder.hasError())
        return Unreadable(std::move(message), QStringLiteral("The message is not UTF-8 text"));
    // Runs on the plain text before the parser sees it, so a message beyond the bounds is turned
    // away without building a document.
    if (const std::optional<QString> beyond = MessageBoundsExceeded(text))
        throw FacadeError(kInMessageTooLargeCode, QStringLiteral("The received message is too large: %1").arg(*beyond));
    // Declared outside the try block because the nodes read below belong to the document and it
    // has to outlive the parsing.
    std::optional<XmlDocument> document;
    try {
        document.emplace(XmlDocument::ParseText(text, kMaxInMessageBytes));
    } catch (const XmlError& error) {
        return Unreadable(std::move(message), error.Message());
    }
    const XmlNode root = document->Root();
    if (root.Name() != QLatin1String("QorMessage") || !root.NamespaceUri().isEmpty())
        return Unreadable(std::move(message), QStringLiteral("The root element is not QorMessage"));
    const XmlNode envelope = root.FirstChildElement(QStringLiteral("Envelope"));
    const XmlNode body = root.FirstChildElement(QStringLiteral("Body"));
    if (envelope.IsNull() || body.IsNull())
        return Unreadable(std::move(message), QStringLiteral("The message has no Envelope or no Body"));
    const QList<XmlNode> documents = body.ChildElements();
    if (documents.size() != 1)
        return Unreadable(std::move(message), QStringLiteral("The Body does not hold one body document"));
    const XmlNode identity = envelope.FirstChildElement(QStringLiteral("Message"));
    ReceivedMessage heading;
    heading.type = documents.front().Name();
    // A missing Message element or Type attribute is accepted, and the body element then decides
    // alone. A Type that is present must match: "QorDocument" over a QorReceipt body is
    // unreadable.
    if (!identity.IsNull() && identity.HasAttribute(QStringLiteral("Type"))
        && identity.Attribute(QStringLiteral("Type")) != heading.type)
        return Unreadable(std::move(message), QStringLiteral("The message's Type is not its body document"));
    heading.msgId = identity.IsNull() ? QString() : identity.Attribute(QStringLiteral("ID")).left(100);
    const XmlNode from = envelope.FirstChildElement(QStringLiteral("FromSystem"));
    if (!from.IsNull()) {
        heading.fromEid = from.Attribute(QStringLiteral("ID")).trimmed().left(40);
        heading.fromSystemName = from.FirstChildElement(QStringLiteral("Name")).Text().left(200);
    }
    const XmlNode receiver = root.FirstChildElement(QStringLiteral("Header")).FirstChildElement(QStringLiteral("Receiver"));
    heading.receiverName = receiver.FirstChildElement(QStringLiteral("Name")).Text().left(200);
    // Cut only now, since the comparison with the Type attribute above needs the full name.
    heading.type = heading.type.left(60);
    heading.readable = true;
    // The bytes are moved last because the earlier returns hand over the same message.
    heading.bytes = std::move(message);
    return heading;
}

// The message is read before the database is used, so one that is too large throws without a
// query.
int ReceiveInMessage(Database& database, const QString& toEid, const QByteArray& message)
{
    return FileReceivedMessage(database, toEid, ReadReceivedMessage(message));
}

// Takes a message that has been read already and returns the id of its new row. The unit is looked
// up first, and without one nothing is stored, whether the message is readable or not.
int FileReceivedMessage(Database& database, const QString& toEid, const ReceivedMessage& heading)
{
    const int unitId = UnitOfEid(database, toEid);
    if (unitId <= 0)
        throw FacadeError(kReceiverUnitUnknownCode, QStringLiteral("No unit has the receiver's EID"));
    const qint64 now = WallClockMs(Now());
    // A readable message starts with status U, an unreadable one with R. The bytes are stored as
    // they were received, and RETURNING gives the id that the log entry needs.
    const int msgInId =
        SqlQuery(database,
                 QStringLiteral("INSERT INTO in_messages (unit_id, msg_id, msg_type, status, msg, created, from_eid, "
                                "to_eid, from_address_id, from_system_name, receiver_name) VALUES (:unit, :msgId, "
                                ":type, :status, :msg, :created, :fromEid, :toEid, :fromAddress, :fromName, "
                                ":receiverName) RETURNING msg_in_id"))
            .Bind(QStringLiteral("unit"), unitId)
            .Bind(QStringLiteral("msgId"), heading.msgId)
            .Bind(QStringLiteral("type"), heading.type)
            .Bind(QStringLiteral("status"), heading.readable ? QStringLiteral("U") : QStringLiteral("R"))
            .Bind(QStringLiteral("msg"), heading.bytes)
            .Bind(QStringLiteral("created"), now)
            .Bind(QStringLiteral("fromEid"), heading.fromEid)
            .Bind(QStringLiteral("toEid"), toEid.trimmed().left(40))
            .Bind(QStringLiteral("fromAddress"), AddressOfEid(database, heading.fromEid))
            .Bind(QStringLiteral("fromName"), heading.fromSystemName)
            .Bind(QStringLiteral("receiverName"), heading.receiverName)
            .ExecScalar()
            .toInt();
    // Follows the insert because the entry is written under the new message's id.
    if (!heading.readable)
        AppendInLog(database, msgInId, std::nullopt, QStringLiteral("XERR"), heading.error);
    return msgInId;
}

} // namespace qor
