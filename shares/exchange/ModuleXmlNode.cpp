/*
 * Adopts or creates XML documents, writes them out as text and converts the text of child elements
 * to integers and Booleans. A document sits behind a shared pointer that its bound nodes hold too,
 * so an element outlives the caller's own handle. Typed reads fetch a child's text and then
 * convert it, throwing XmlError on failure. Lists keep just a parent and an item name.
 */
#include "ModuleXmlNode.h"

#include "XmlError.h"

#include <utility>

namespace qor {

namespace {

// ToBytes puts one of these in front itself and so turns the writer's own declaration off; two
// declarations would make the text ill-formed.
const QByteArray kDeclaration = QByteArrayLiteral("<?xml version=\"1.0\"?>\n");
const QByteArray kUtf8Declaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

XmlError NotAValue(const QString& elementName, const QString& text, const char* typeName)
{
    return XmlError(QStringLiteral("Element \"%1\": \"%2\" is not %3").arg(elementName, text, QLatin1String(typeName)));
}

XmlError IndexOutOfBounds(int index)
{
    return XmlError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

} // namespace

ModuleXmlDocument::ModuleXmlDocument(XmlDocument document) : m_document(std::move(document)) {}

QByteArray ModuleXmlDocument::ToBytes() const
{
    XmlWriteOptions options;
    options.declaration = false;
    return (m_declaresUtf8 ? kUtf8Declaration : kDeclaration) + m_document.ToBytes(options);
}

QString ModuleXmlDocument::ToString() const
{
    return QString::fromUtf8(ToBytes());
}

ModuleXmlDocumentPtr AdoptModuleDocument(XmlDocument document, const QString& rootName)
{
    const XmlNode root = document.Root();
    if (root.IsNull())
        throw XmlError(QStringLiteral("The document has no root element, \"%1\" expected").arg(rootName));
    // A root such as x:QorModuleMessage with x bound to a namespace has the expected local name,
    // so only the second test turns it away.
    if (root.LocalName() != rootName || !root.NamespaceUri().isEmpty())
        throw XmlError(QStringLiteral("The root element \"%1\" is not a \"%2\" element").arg(root.Name(), rootName));
    return std::make_shared<ModuleXmlDocument>(std::move(document));
}

ModuleXmlDocumentPtr NewModuleDocument(const QString& rootName)
{
    return std::make_shared<ModuleXmlDocument>(XmlDocument::Create(rootName));
}

int ModuleXmlToInt(const QString& elementName, const QString& text)
{
    bool ok = false;
    // Surrounding white space is dropped, so " 12 " gives 12. Empty text, "1.5", "0x10" and
    // numbers beyond the range of int leave ok false.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw NotAValue(elementName, text, "an integer");
    return value;
}

bool ModuleXmlToBool(const QString& elementName, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // Reached by anything but the two words: "0" and "0.0" give false, "-1" and "0.5" give true,
    // and empty text does not convert and throws.
    const double number = trimmed.toDouble(&ok);
    if (!ok)
        throw NotAValue(elementName, text, "a Boolean");
    return number != 0.0;
}

ModuleXmlNode::ModuleXmlNode(ModuleXmlDocumentPtr owner, XmlNode element) : XmlBindingNode(element), m_owner(std::move(owner)) {}

int ModuleXmlNode::ChildInteger(const QString& name)
{
    // ChildText runs first, so for an absent child the empty element is already in the document
    // when the conversion throws.
    return ModuleXmlToInt(name, ChildText(name));
}

bool ModuleXmlNode::ChildBoolean(const QString& name)
{
    return ModuleXmlToBool(name, ChildText(name));
}

ModuleXmlItems::ModuleXmlItems(XmlNode parent, QString itemName) : m_parent(parent), m_itemName(std::move(itemName)) {}

int ModuleXmlItems::Count() const
{
    return int(m_parent.ChildElements(m_itemName).size());
}

XmlNode ModuleXmlItems::Item(int index) const
{
    // The list is built anew on each call, so an index holds only until an item is inserted or
    // removed before it.
    const QList<XmlNode> items = m_parent.ChildElements(m_itemName);
    if (index < 0 || index >= items.size())
        throw IndexOutOfBounds(index);
    return items.at(index);
}

XmlNode ModuleXmlItems::Add()
{
    return m_parent.AppendElement(m_itemName);
}

XmlNode ModuleXmlItems::InsertAmongChildren(int index)
{
    return InsertBefore(m_parent.ChildElements(), index);
}

XmlNode ModuleXmlItems::InsertAmongItems(int index)
{
    return InsertBefore(m_parent.ChildElements(m_itemName), index);
}

XmlNode ModuleXmlItems::InsertBefore(const QList<XmlNode>& children, int index)
{
    // One past the last is allowed and appends at the parent's end. With children A, Item, B,
    // InsertAmongItems(1) puts the new item after B, while InsertAmongChildren(1) puts it before
    // the existing Item.
    if (index < 0 || index > children.size())
        throw IndexOutOfBounds(index);
    if (index == children.size())
        return Add();
    return m_parent.InsertElementBefore(children.at(index), m_itemName);
}

int ModuleXmlIdNode::ID()
{
    return ChildInteger(QStringLiteral("ID"));
}
void ModuleXmlIdNode::SetID(int value)
{
    SetChildInteger(QStringLiteral("ID"), value);
}

QString ModuleXmlIdNameNode::Name()
{
    return ChildText(QStringLiteral("Name"));
}
void ModuleXmlIdNameNode::SetName(const QString& value)
{
    SetChildText(QStringLiteral("Name"), value);
}

QString ModuleXmlPersonNode::Title()
{
    return ChildText(QStringLiteral("Title"));
}
void ModuleXmlPersonNode::SetTitle(const QString& value)
{
    SetChildText(QStringLiteral("Title"), value);
}

QString ModuleXmlPatientNode::CodeNumber()
{
    return ChildText(QStringLiteral("CodeNumber"));
}
void ModuleXmlPatientNode::SetCodeNumber(const QString& value)
{
    SetChildText(QStringLiteral("CodeNumber"), value);
}
QString ModuleXmlPatientNode::BirthDate()
{
    return ChildText(QStringLiteral("BirthDate"));
}
void ModuleXmlPatientNode::SetBirthDate(const QString& value)
{
    SetChildText(QStringLiteral("BirthDate"), value);
}

} // namespace qor
