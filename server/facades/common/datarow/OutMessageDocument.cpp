/*
 * Turns a sender's text into a document that can be wrapped and written out again. Parse checks
 * the size first, then the markup, then the shape, and only a text that passes all three becomes
 * an object, since the constructor is private. The message type is taken from the name of the
 * element in the Body and later goes into the Envelope. AddEnvelope changes the held document, so
 * Markup shows the Envelope and Header only when called after it.
 */
#include "OutMessageDocument.h"

#include "FacadeError.h"
#include "FacadeErrors.h"
#include "MessageBounds.h"
#include "XmlError.h"
#include "XmlValue.h"

#include <optional>

namespace qor {

namespace {

const QString kRoot = QStringLiteral("QorMessage");
const QString kBody = QStringLiteral("Body");

[[noreturn]] void Refuse(const QString& why)
{
    throw FacadeProtocolError(QStringLiteral("The message text is not a message to send: %1").arg(why));
}

void AppendLeaves(XmlNode parent, const XmlLeaves& leaves)
{
    for (const auto& [name, text] : leaves)
        parent.AppendElement(name).SetText(text);
}

XmlNode AppendSystem(XmlNode envelope, const QString& name, const QString& id)
{
    XmlNode system = envelope.AppendElement(name);
    system.SetAttribute(QStringLiteral("ID"), id);
    return system;
}

} // namespace

OutMessageDocument::OutMessageDocument(XmlDocument document, QString type)
    : m_document(std::move(document)), m_type(std::move(type))
{
}

OutMessageDocument OutMessageDocument::Parse(const QString& text)
{
    if (const std::optional<QString> beyond = MessageBoundsExceeded(text))
        throw FacadeError(kOutMessageTooLargeCode, QStringLiteral("The message is too large: %1").arg(*beyond));
    // Declared outside the try block because the parsed document is needed after it; Refuse does
    // not return, so past the catch the optional holds a value.
    std::optional<XmlDocument> document;
    try {
        document.emplace(XmlDocument::ParseText(text));
    } catch (const XmlError& error) {
        Refuse(error.Message());
    }
    const XmlNode root = document->Root();
    if (root.Name() != kRoot || !root.NamespaceUri().isEmpty())
        Refuse(QStringLiteral("its root is not %1").arg(kRoot));
    // One child that is the Body is the whole allowance: a sender's own Envelope or Header beside
    // it makes two and is refused, so those parts come from the server alone.
    const QList<XmlNode> parts = root.ChildElements();
    if (parts.size() != 1 || parts.front().Name() != kBody)
        Refuse(QStringLiteral("it must carry only its Body"));
    const QList<XmlNode> bodies = parts.front().ChildElements();
    if (bodies.size() != 1)
        Refuse(QStringLiteral("its Body must hold one body document"));
    // The name is taken before the document is moved into the result.
    QString type = bodies.front().Name();
    return OutMessageDocument(std::move(*document), std::move(type));
}

void OutMessageDocument::AddEnvelope(const OutMessageEnvelope& envelope)
{
    XmlNode root = m_document.Root();
    // Both inserts use the Body as their anchor, so the order of the calls gives the order in the
    // text: Envelope, Header, Body.
    const XmlNode body = root.FirstChildElement(kBody);
    XmlNode envelopeNode = root.InsertElementBefore(body, QStringLiteral("Envelope"));
    XmlNode message = envelopeNode.AppendElement(QStringLiteral("Message"));
    message.SetAttribute(QStringLiteral("ID"), QString::number(envelope.messageId));
    message.SetAttribute(QStringLiteral("Type"), m_type);
    message.SetAttribute(QStringLiteral("TypeVersion"), QStringLiteral("1.0"));
    message.SetAttribute(QStringLiteral("Aperak"), BoolToXml(false));
    message.SetAttribute(QStringLiteral("Created"), DateTimeToXml(envelope.created));
    XmlNode fromSystem = AppendSystem(envelopeNode, QStringLiteral("FromSystem"), envelope.fromSystemId);
    AppendLeaves(fromSystem, envelope.fromSystem);
    AppendLeaves(fromSystem.AppendElement(QStringLiteral("Software")), {{QStringLiteral("ProductName"), QStringLiteral("Qor")}});
    AppendLeaves(AppendSystem(envelopeNode, QStringLiteral("ToSystem"), envelope.toSystemId), envelope.toSystem);

    XmlNode header = root.InsertElementBefore(body, QStringLiteral("Header"));
    AppendLeaves(header.AppendElement(QStringLiteral("Patient")), envelope.patient);
    AppendLeaves(header.AppendElement(QStringLiteral("Sender")), envelope.sender);
    AppendLeaves(header.AppendElement(QStringLiteral("Receiver")), envelope.receiver);
}

QString OutMessageDocument::Markup() const
{
    return m_document.ToString({.declaration = false}).trimmed();
}

} // namespace qor
