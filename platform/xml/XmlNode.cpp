#include "XmlNode.h"

#include "XmlDocument.h"
#include "XmlError.h"
#include "XmlLibxml.h"

#include <memory>

namespace qor {

namespace {

struct QualifiedName {
    QByteArray prefix;
    QByteArray local;
};

bool IsNCName(const QByteArray& name)
{
    return !name.isEmpty() && xmlValidateNCName(XmlChars(name), 0) == 0;
}

QualifiedName SplitName(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    const qsizetype colon = utf8.indexOf(':');
    QualifiedName parts = colon < 0 ? QualifiedName{{}, utf8} : QualifiedName{utf8.left(colon), utf8.mid(colon + 1)};
    if ((colon >= 0 && !IsNCName(parts.prefix)) || !IsNCName(parts.local))
        throw XmlError(QStringLiteral("\"%1\" is not a valid XML name").arg(name));
    return parts;
}

bool IsReservedPrefix(const QByteArray& prefix)
{
    return prefix == "xml" || prefix == "xmlns";
}

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Text XML cannot carry would be written as a reference no parser takes back.
QByteArray CheckedText(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() || !IsXmlChar(c.unicode())) {
            const QString code = QStringLiteral("%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0')).toUpper();
            throw XmlError(QStringLiteral("The text holds U+%1, a character XML does not allow").arg(code));
        }
    }
    return text.toUtf8();
}

bool IsEmptyHref(const xmlChar* href)
{
    return href == nullptr || *href == 0;
}

const xmlChar* HrefOf(xmlNodePtr node)
{
    return node->ns != nullptr ? node->ns->href : nullptr;
}

bool SameHref(const xmlChar* a, const xmlChar* b)
{
    return IsEmptyHref(a) ? IsEmptyHref(b) : xmlStrEqual(a, b) != 0;
}

xmlNodePtr ElementFrom(xmlNodePtr node, xmlNodePtr xmlNode::*step)
{
    while (node != nullptr && node->type != XML_ELEMENT_NODE)
        node = node->*step;
    return node;
}

xmlNodePtr FirstChild(xmlNodePtr parent, const QByteArray& localName, const xmlChar* href)
{
    for (xmlNodePtr child = ElementFrom(parent->children, &xmlNode::next); child != nullptr;
         child = ElementFrom(child->next, &xmlNode::next)) {
        if (xmlStrEqual(child->name, XmlChars(localName)) && SameHref(HrefOf(child), href))
            return child;
    }
    return nullptr;
}

QList<XmlNode> Children(xmlNodePtr parent, const QByteArray* localName, const xmlChar* href)
{
    QList<XmlNode> children;
    for (xmlNodePtr child = ElementFrom(parent->children, &xmlNode::next); child != nullptr;
         child = ElementFrom(child->next, &xmlNode::next)) {
        if (localName == nullptr || (xmlStrEqual(child->name, XmlChars(*localName)) && SameHref(HrefOf(child), href)))
            children.append(XmlAccess::Wrap(child));
    }
    return children;
}

// Puts a linked element into its namespace, declaring it when it is not in scope there.
void PlaceInNamespace(xmlNodePtr element, const QByteArray& prefix, const QByteArray& uri)
{
    if (uri.isEmpty()) {
        xmlNsPtr inherited = xmlSearchNs(element->doc, element, nullptr);
        if (inherited != nullptr && !IsEmptyHref(inherited->href))
            xmlNewNs(element, reinterpret_cast<const xmlChar*>(""), nullptr);
        return;
    }
    xmlNsPtr ns = prefix.isEmpty() ? xmlSearchNsByHref(element->doc, element, XmlChars(uri))
                                   : xmlSearchNs(element->doc, element, XmlChars(prefix));
    if (ns == nullptr || !SameHref(ns->href, XmlChars(uri)))
        ns = xmlNewNs(element, XmlChars(uri), prefix.isEmpty() ? nullptr : XmlChars(prefix));
    xmlSetNs(element, ns);
}

// The attribute name resolves against the namespaces in scope of the element; a prefix that
// is not declared there names no attribute.
xmlAttrPtr FindAttribute(xmlNodePtr element, const QualifiedName& name)
{
    if (name.prefix.isEmpty())
        return xmlHasNsProp(element, XmlChars(name.local), nullptr);
    xmlNsPtr ns = xmlSearchNs(element->doc, element, XmlChars(name.prefix));
    return ns != nullptr ? xmlHasNsProp(element, XmlChars(name.local), ns->href) : nullptr;
}

QString NameOf(const xmlChar* prefix, const xmlChar* local)
{
    if (prefix == nullptr)
        return FromXmlChars(local);
    return FromXmlChars(prefix) + QLatin1Char(':') + FromXmlChars(local);
}

} // namespace

xmlNodePtr InsertNewElement(xmlNodePtr parent, xmlNodePtr before, xmlNodePtr after, const QString& name,
                            const QString& namespaceUri)
{
    const QualifiedName parts = SplitName(name);
    const QByteArray uri = namespaceUri.toUtf8();
    if (IsReservedPrefix(parts.prefix))
        throw XmlError(QStringLiteral("The prefix of \"%1\" is reserved").arg(name));
    if (!parts.prefix.isEmpty() && uri.isEmpty())
        throw XmlError(QStringLiteral("\"%1\" has a prefix but no namespace").arg(name));
    xmlNodePtr element = xmlNewDocNode(parent->doc, nullptr, XmlChars(parts.local), nullptr);
    if (element == nullptr)
        throw XmlError(QStringLiteral("Out of memory for an XML element"));
    if (before != nullptr)
        xmlAddPrevSibling(before, element);
    else if (after != nullptr)
        xmlAddNextSibling(after, element);
    else
        xmlAddChild(parent, element);
    PlaceInNamespace(element, parts.prefix, uri);
    return element;
}

bool XmlNode::IsElement() const
{
    return m_node != nullptr && m_node->type == XML_ELEMENT_NODE;
}

xmlNodePtr XmlNode::RequireElement() const
{
    if (!IsElement())
        throw XmlError(QStringLiteral("Not an XML element"));
    return m_node;
}

xmlNodePtr XmlNode::RequireChild(const XmlNode& child) const
{
    xmlNodePtr element = RequireElement();
    if (child.m_node == nullptr || child.m_node->parent != element)
        throw XmlError(QStringLiteral("The node is not a child of element \"%1\"").arg(Name()));
    return child.m_node;
}

QString XmlNode::Name() const
{
    if (m_node == nullptr)
        return {};
    return NameOf(m_node->ns != nullptr ? m_node->ns->prefix : nullptr, m_node->name);
}

QString XmlNode::LocalName() const
{
    return m_node != nullptr ? FromXmlChars(m_node->name) : QString();
}

QString XmlNode::NamespaceUri() const
{
    return m_node != nullptr ? FromXmlChars(HrefOf(m_node)) : QString();
}

QString XmlNode::OuterXml() const
{
    if (m_node == nullptr)
        return {};
    std::unique_ptr<xmlBuffer, XmlFree<xmlBuffer, xmlBufferFree>> buffer(xmlBufferCreate());
    if (xmlNodeDump(buffer.get(), m_node->doc, m_node, 0, 0) < 0)
        throw XmlError(QStringLiteral("The XML node cannot be written"));
    return QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())), xmlBufferLength(buffer.get()));
}

QString XmlNode::Text() const
{
    return m_node != nullptr ? TakeXmlString(xmlNodeGetContent(m_node)) : QString();
}

void XmlNode::SetText(const QString& text)
{
    xmlNodePtr element = RequireElement();
    const QByteArray utf8 = CheckedText(text);
    xmlNodeSetContent(element, nullptr);
    xmlNodeAddContentLen(element, XmlChars(utf8), int(utf8.size()));
}

void XmlNode::SetCDataText(const QString& text)
{
    if (text.contains(QLatin1StringView("]]>"))) {
        SetText(text);
        return;
    }
    xmlNodePtr element = RequireElement();
    const QByteArray utf8 = CheckedText(text);
    xmlNodeSetContent(element, nullptr);
    xmlNodePtr section = xmlNewCDataBlock(element->doc, XmlChars(utf8), int(utf8.size()));
    if (section == nullptr || xmlAddChild(element, section) == nullptr) {
        xmlFreeNode(section);
        throw XmlError(QStringLiteral("The CDATA section cannot be added"));
    }
}

bool XmlNode::HoldsCData() const
{
    return IsElement() && m_node->children != nullptr && m_node->children == m_node->last &&
           m_node->children->type == XML_CDATA_SECTION_NODE;
}

QString XmlNode::Attribute(const QString& name) const
{
    if (!IsElement())
        return {};
    xmlAttrPtr attribute = FindAttribute(m_node, SplitName(name));
    return attribute != nullptr ? TakeXmlString(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attribute))) : QString();
}

bool XmlNode::HasAttribute(const QString& name) const
{
    return IsElement() && FindAttribute(m_node, SplitName(name)) != nullptr;
}

QStringList XmlNode::AttributeNames() const
{
    QStringList names;
    if (!IsElement())
        return names;
    for (xmlAttrPtr attribute = m_node->properties; attribute != nullptr; attribute = attribute->next)
        names.append(NameOf(attribute->ns != nullptr ? attribute->ns->prefix : nullptr, attribute->name));
    return names;
}

void XmlNode::SetAttribute(const QString& name, const QString& value)
{
    xmlNodePtr element = RequireElement();
    const QualifiedName parts = SplitName(name);
    if (parts.prefix.isEmpty() && parts.local == "xmlns")
        throw XmlError(QStringLiteral("Namespaces are declared with DeclareNamespace, not as attribute \"%1\"").arg(name));
    xmlNsPtr ns = nullptr;
    if (!parts.prefix.isEmpty()) {
        ns = xmlSearchNs(element->doc, element, XmlChars(parts.prefix));
        if (ns == nullptr)
            throw XmlError(QStringLiteral("The prefix of attribute \"%1\" is not declared").arg(name));
    }
    xmlSetNsProp(element, ns, XmlChars(parts.local), XmlChars(CheckedText(value)));
}

void XmlNode::RemoveAttribute(const QString& name)
{
    xmlNodePtr element = RequireElement();
    if (xmlAttrPtr attribute = FindAttribute(element, SplitName(name)))
        xmlRemoveProp(attribute);
}

XmlNode XmlNode::FirstChildElement(const QString& localName) const
{
    return m_node != nullptr ? XmlNode(FirstChild(m_node, localName.toUtf8(), HrefOf(m_node))) : XmlNode();
}

XmlNode XmlNode::FirstChildElement(const QString& localName, const QString& namespaceUri) const
{
    return m_node != nullptr ? XmlNode(FirstChild(m_node, localName.toUtf8(), XmlChars(namespaceUri.toUtf8()))) : XmlNode();
}

QList<XmlNode> XmlNode::ChildElements() const
{
    return m_node != nullptr ? Children(m_node, nullptr, nullptr) : QList<XmlNode>();
}

QList<XmlNode> XmlNode::ChildElements(const QString& localName) const
{
    const QByteArray local = localName.toUtf8();
    return m_node != nullptr ? Children(m_node, &local, HrefOf(m_node)) : QList<XmlNode>();
}

QList<XmlNode> XmlNode::ChildElements(const QString& localName, const QString& namespaceUri) const
{
    const QByteArray local = localName.toUtf8();
    return m_node != nullptr ? Children(m_node, &local, XmlChars(namespaceUri.toUtf8())) : QList<XmlNode>();
}

XmlNode XmlNode::Parent() const
{
    if (m_node == nullptr || m_node->parent == nullptr || m_node->parent->type != XML_ELEMENT_NODE)
        return {};
    return XmlNode(m_node->parent);
}

XmlNode XmlNode::NextSiblingElement() const
{
    return m_node != nullptr ? XmlNode(ElementFrom(m_node->next, &xmlNode::next)) : XmlNode();
}

XmlNode XmlNode::PreviousSiblingElement() const
{
    return m_node != nullptr ? XmlNode(ElementFrom(m_node->prev, &xmlNode::prev)) : XmlNode();
}

XmlDocument* XmlNode::OwnerDocument() const
{
    return m_node != nullptr && m_node->doc != nullptr ? static_cast<XmlDocument*>(m_node->doc->_private) : nullptr;
}

XmlNode XmlNode::AppendElement(const QString& name)
{
    return AppendElement(name, FromXmlChars(HrefOf(RequireElement())));
}

XmlNode XmlNode::AppendElement(const QString& name, const QString& namespaceUri)
{
    return InsertElement(name, namespaceUri, nullptr, nullptr);
}

XmlNode XmlNode::InsertElementBefore(const XmlNode& child, const QString& name)
{
    return InsertElement(name, FromXmlChars(HrefOf(RequireElement())), RequireChild(child), nullptr);
}

XmlNode XmlNode::InsertElementAfter(const XmlNode& child, const QString& name)
{
    return InsertElement(name, FromXmlChars(HrefOf(RequireElement())), nullptr, RequireChild(child));
}

XmlNode XmlNode::InsertElement(const QString& name, const QString& namespaceUri, xmlNodePtr before, xmlNodePtr after)
{
    return XmlNode(InsertNewElement(RequireElement(), before, after, name, namespaceUri));
}

void XmlNode::AppendText(const QString& text)
{
    xmlNodePtr element = RequireElement();
    const QByteArray utf8 = CheckedText(text);
    xmlNodeAddContentLen(element, XmlChars(utf8), int(utf8.size()));
}

void XmlNode::DeclareNamespace(const QString& prefix, const QString& namespaceUri)
{
    xmlNodePtr element = RequireElement();
    const QByteArray prefixUtf8 = prefix.toUtf8();
    const QByteArray uri = namespaceUri.toUtf8();
    if (!prefix.isEmpty() && (!IsNCName(prefixUtf8) || IsReservedPrefix(prefixUtf8) || uri.isEmpty()))
        throw XmlError(QStringLiteral("Prefix \"%1\" cannot be declared for \"%2\"").arg(prefix, namespaceUri));
    const xmlChar* prefixChars = prefix.isEmpty() ? nullptr : XmlChars(prefixUtf8);
    for (xmlNsPtr ns = element->nsDef; ns != nullptr; ns = ns->next) {
        if (xmlStrEqual(ns->prefix, prefixChars)) {
            if (SameHref(ns->href, XmlChars(uri)))
                return;
            throw XmlError(QStringLiteral("Prefix \"%1\" is already declared on element \"%2\"").arg(prefix, Name()));
        }
    }
    xmlNewNs(element, XmlChars(uri), prefixChars);
}

void XmlNode::RemoveChild(const XmlNode& child)
{
    xmlNodePtr node = RequireChild(child);
    xmlUnlinkNode(node);
    xmlFreeNode(node);
}

} // namespace qor
