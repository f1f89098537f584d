/*
 * Turns calls, results and faults into SOAP 1.1 envelopes and back. Each writing function fills
 * one EnvelopeWriter, which builds the document and hands out namespace prefixes. The reading
 * functions pass through ParseEnvelope, BodyOf and RpcElementOf, then let a ValueReader convert
 * elements recursively. Reading is no exact inverse of writing: of a type only the local name
 * comes back, and an array's item type is not read. XML that cannot be parsed and a wrong envelope
 * surface as SoapProtocolError.
 */
#include "SoapEnvelope.h"

#include "XmlDocument.h"
#include "XmlError.h"

#include <QHash>

namespace qor {

namespace {

const QString kXsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
// SoapHttpServer spells this prefix out in its fault codes, such as "soapenv:Client", so the two
// must agree for the code's prefix to resolve.
const QString kEnvelopePrefix = QStringLiteral("soapenv");

// Writes values into one envelope, declaring each type namespace once on the root.
class EnvelopeWriter {
public:
    EnvelopeWriter() : m_document(XmlDocument::Create(kEnvelopePrefix + QStringLiteral(":Envelope"), kSoapEnvelopeNamespace))
    {
        XmlNode root = m_document.Root();
        root.DeclareNamespace(QStringLiteral("xsd"), kXsdNamespace);
        root.DeclareNamespace(QStringLiteral("xsi"), kXsiNamespace);
        root.DeclareNamespace(QStringLiteral("soapenc"), kSoapEncodingNamespace);
        // The map serves Qualified. The xsi prefix is declared above but not entered here, as its
        // attributes are written with a literal prefix; another entry would also shift the numbers
        // of the generated prefixes.
        m_prefixes.insert(kXsdNamespace, QStringLiteral("xsd"));
        m_prefixes.insert(kSoapEncodingNamespace, QStringLiteral("soapenc"));
        m_body = root.AppendElement(kEnvelopePrefix + QStringLiteral(":Body"));
    }

    XmlNode Body() const { return m_body; }

    XmlNode AppendRpcElement(const QString& namespaceUri, const QString& name)
    {
        XmlNode element = m_body.AppendElement(Qualified(namespaceUri, name), namespaceUri);
        element.SetAttribute(kEnvelopePrefix + QStringLiteral(":encodingStyle"), kSoapEncodingNamespace);
        return element;
    }

    // Writes a value and, recursively, its members below the parent. A new type namespace met on
    // the way is declared on the root, not on the element at hand, so its prefix holds for the
    // whole envelope.
    void AppendValue(XmlNode parent, const SoapValue& value)
    {
        XmlNode element = parent.AppendElement(value.Name(), QString());
        // Returning here leaves a nil element with xsi:nil alone: no type, text or members.
        if (value.IsNil()) {
            element.SetAttribute(QStringLiteral("xsi:nil"), QStringLiteral("true"));
            return;
        }
        if (!value.Type().IsNull())
            element.SetAttribute(QStringLiteral("xsi:type"), Qualified(value.Type()));
        // The attribute carries item type and count: three xsd:string items give "xsd:string[3]".
        // The count is taken from the members, so it cannot differ from the items written below.
        if (value.IsArray())
            element.SetAttribute(QStringLiteral("soapenc:arrayType"),
                                 QStringLiteral("%1[%2]").arg(Qualified(value.ArrayItemType())).arg(value.Members().size()));
        // Text is written only for a value without members; when there are members, they take its
        // place.
        if (value.Members().isEmpty() && !value.TextValue().isEmpty())
            element.SetText(value.TextValue());
        for (const SoapValue& member : value.Members())
            AppendValue(element, member);
    }

    QByteArray Bytes() const { return m_document.ToBytes(); }

private:
    QString Qualified(const SoapType& type) { return Qualified(type.namespaceUri, type.name); }

    QString Qualified(const QString& namespaceUri, const QString& name)
    {
        if (namespaceUri.isEmpty())
            return name;
        auto found = m_prefixes.constFind(namespaceUri);
        if (found == m_prefixes.constEnd()) {
            // The map starts with two entries, so the first further namespace becomes ns1 (2 - 1)
            // and the next ns2. Entries are never removed, which keeps the numbers unique.
            const QString prefix = QStringLiteral("ns%1").arg(m_prefixes.size() - 1);
            m_document.Root().DeclareNamespace(prefix, namespaceUri);
            found = m_prefixes.insert(namespaceUri, prefix);
        }
        return *found + QLatin1Char(':') + name;
    }

    XmlDocument m_document;
    XmlNode m_body;
    QHash<QString, QString> m_prefixes;
};

XmlDocument ParseEnvelope(const QByteArray& message)
{
    try {
        XmlDocument document = XmlDocument::Parse(message);
        const XmlNode root = document.Root();
        if (root.LocalName() != QLatin1String("Envelope") || root.NamespaceUri() != kSoapEnvelopeNamespace)
            throw SoapProtocolError(QStringLiteral("The message is no SOAP 1.1 envelope."));
        return document;
    } catch (const XmlError& error) {
        throw SoapProtocolError(QStringLiteral("The SOAP message is no well-formed XML: %1").arg(error.Message()));
    }
}

XmlNode BodyOf(const XmlDocument& document)
{
    const XmlNode body = document.Root().FirstChildElement(QStringLiteral("Body"), kSoapEnvelopeNamespace);
    if (body.IsNull())
        throw SoapProtocolError(QStringLiteral("The SOAP envelope has no body."));
    return body;
}

// The first element of the body that is no multi-ref element (those carry an id, Axis style).
XmlNode RpcElementOf(const XmlNode& body)
{
    for (const XmlNode& child : body.ChildElements())
        if (!child.HasAttribute(QStringLiteral("id")))
            return child;
    throw SoapProtocolError(QStringLiteral("The SOAP body holds no call or response."));
}

// Converts elements to values. The constructor indexes the body's direct children that carry an
// id, so that a reference can be resolved wherever in the message it stands; ids on deeper
// elements are not indexed.
class ValueReader {
public:
    explicit ValueReader(const XmlNode& body)
    {
        for (const XmlNode& child : body.ChildElements())
            if (child.HasAttribute(QStringLiteral("id")))
                m_referenced.insert(child.Attribute(QStringLiteral("id")), child);
    }

    SoapValue Read(const XmlNode& element, int depth = 0) const
    {
        // Depth grows with each nested element and with each reference followed. Values at depth 0
        // to 64 are read and 65 throws, so two elements that refer to each other end here instead
        // of exhausting the stack.
        if (depth > kMaxSoapDepth)
            throw SoapProtocolError(QStringLiteral("The SOAP message nests values deeper than %1.").arg(kMaxSoapDepth));
        SoapValue value;
        value.SetName(element.LocalName());
        const XmlNode content = Dereferenced(element);
        if (content != element) {
            // The target is read by Read itself, so it may be a reference in turn. It then takes
            // the name of the referring element, because callers look members up by that name and
            // not by the multi-ref element's own.
            SoapValue referenced = Read(content, depth + 1);
            referenced.SetName(value.Name());
            return referenced;
        }
        // The prefix is dropped without being resolved: "xsd:int" becomes "int" with no namespace.
        value.SetType({QString(), LocalTypeName(element.Attribute(QStringLiteral("xsi:type")))});
        const QString nil = element.Attribute(QStringLiteral("xsi:nil"));
        if (nil == QLatin1String("true") || nil == QLatin1String("1")) {
            value.SetNil(true);
            return value;
        }
        const QList<XmlNode> children = element.ChildElements();
        // Text counts only for an element without children; text between child elements is
        // ignored.
        if (children.isEmpty())
            value.SetTextValue(element.Text());
        for (const XmlNode& child : children)
            value.AddMember(Read(child, depth + 1));
        return value;
    }

private:
    XmlNode Dereferenced(const XmlNode& element) const
    {
        const QString href = element.Attribute(QStringLiteral("href"));
        if (href.isEmpty())
            return element;
        // Only references within the message are followed: "#id0" looks up "id0", while a href
        // without the leading # or with an unknown id throws.
        if (!href.startsWith(QLatin1Char('#')) || !m_referenced.contains(href.mid(1)))
            throw SoapProtocolError(QStringLiteral("The SOAP reference \"%1\" names no element of the body.").arg(href));
        return m_referenced.value(href.mid(1));
    }

    // Takes the part after the last colon; a name without a colon comes back whole.
    static QString LocalTypeName(const QString& qualified) { return qualified.section(QLatin1Char(':'), -1); }

    QHash<QString, XmlNode> m_referenced;
};

} // namespace

QByteArray WriteSoapRequest(const SoapCall& call)
{
    EnvelopeWriter writer;
    XmlNode element = writer.AppendRpcElement(call.namespaceUri, call.operation);
    for (const SoapValue& parameter : call.parameters)
        writer.AppendValue(element, parameter);
    return writer.Bytes();
}

SoapCall ReadSoapRequest(const QByteArray& message)
{
    const XmlDocument document = ParseEnvelope(message);
    const XmlNode body = BodyOf(document);
    const XmlNode element = RpcElementOf(body);
    // Built from the whole body, not from the call element, as multi-ref elements are siblings of
    // the call.
    const ValueReader reader(body);
    SoapCall call{element.NamespaceUri(), element.LocalName(), {}};
    for (const XmlNode& child : element.ChildElements())
        call.parameters.append(reader.Read(child));
    return call;
}

QByteArray WriteSoapResponse(const QString& namespaceUri, const QString& operation, const SoapValue& result)
{
    EnvelopeWriter writer;
    XmlNode element = writer.AppendRpcElement(namespaceUri, operation + QStringLiteral("Response"));
    // Copied because the result is const and must be renamed. For the operation "add" the value
    // goes out as "addReturn", whatever name the handler gave it.
    SoapValue named = result;
    named.SetName(operation + QStringLiteral("Return"));
    writer.AppendValue(element, named);
    return writer.Bytes();
}

SoapValue ReadSoapResponse(const QByteArray& message)
{
    const XmlDocument document = ParseEnvelope(message);
    const XmlNode body = BodyOf(document);
    const ValueReader reader(body);
    const XmlNode element = RpcElementOf(body);
    // The namespace is compared as well, so a service's own element named Fault is read as an
    // ordinary response.
    if (element.LocalName() == QLatin1String("Fault") && element.NamespaceUri() == kSoapEnvelopeNamespace) {
        const XmlNode detail = element.FirstChildElement(QStringLiteral("detail"), QString());
        throw SoapFault(element.FirstChildElement(QStringLiteral("faultcode"), QString()).Text().trimmed(),
                        element.FirstChildElement(QStringLiteral("faultstring"), QString()).Text().trimmed(),
                        detail.IsNull() ? SoapValue() : reader.Read(detail));
    }
    const QList<XmlNode> values = element.ChildElements();
    // Only the first child is the result; further children of the response element are ignored.
    return values.isEmpty() ? SoapValue::Nil(QString()) : reader.Read(values.first());
}

QByteArray WriteSoapFault(const SoapFault& fault)
{
    EnvelopeWriter writer;
    XmlNode element = writer.Body().AppendElement(kEnvelopePrefix + QStringLiteral(":Fault"), kSoapEnvelopeNamespace);
    element.AppendElement(QStringLiteral("faultcode"), QString()).SetText(fault.FaultCode());
    element.AppendElement(QStringLiteral("faultstring"), QString()).SetText(fault.FaultString());
    // Only the members of the detail are written, not its own name or type; with no members the
    // detail element is left out.
    if (!fault.Detail().Members().isEmpty()) {
        XmlNode detail = element.AppendElement(QStringLiteral("detail"), QString());
        for (const SoapValue& member : fault.Detail().Members())
            writer.AppendValue(detail, member);
    }
    return writer.Bytes();
}

} // namespace qor
