#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct _xmlNode;

namespace qor {

class XmlDocument;

// Prefix -> namespace URI, for the prefixes an XPath expression uses.
using XmlNamespaceMap = QMap<QString, QString>;

// A handle to a node of an XmlDocument; it does not own the node and is valid while the
// document lives and the node is not removed. Copying it is cheap; a default one is null.
// Readers on a null handle give empty results; changes need an element and throw XmlError
// otherwise. A document and its nodes are used by one thread at a time.
class XmlNode {
public:
    XmlNode() = default;

    bool IsNull() const { return m_node == nullptr; }
    bool IsElement() const;
    bool operator==(const XmlNode& other) const = default;

    // Qualified name as written ("m:Record"), local name ("Record"), namespace URI ("" for none).
    QString Name() const;
    QString LocalName() const;
    QString NamespaceUri() const;

    // The node with everything inside it as XML text (UTF-8 read back), without declaration;
    // empty for a null handle.
    QString OuterXml() const;

    // All text inside the node. SetText replaces the element's content by one text node.
    QString Text() const;
    void SetText(const QString& text);
    // Replaces the element's content by one CDATA section; a text holding "]]>", which no CDATA
    // section can hold, becomes one text node instead. HoldsCData: the content is one CDATA section.
    void SetCDataText(const QString& text);
    bool HoldsCData() const;

    // Attributes by name: "id" has no namespace, "p:id" is in the namespace the prefix p is
    // bound to where this element stands. Names are listed as written.
    QString Attribute(const QString& name) const;
    bool HasAttribute(const QString& name) const;
    QStringList AttributeNames() const;
    void SetAttribute(const QString& name, const QString& value);
    void RemoveAttribute(const QString& name);

    // Child elements by local name: without a namespace URI they are looked for in this
    // element's namespace.
    XmlNode FirstChildElement(const QString& localName) const;
    XmlNode FirstChildElement(const QString& localName, const QString& namespaceUri) const;
    QList<XmlNode> ChildElements() const;
    QList<XmlNode> ChildElements(const QString& localName) const;
    QList<XmlNode> ChildElements(const QString& localName, const QString& namespaceUri) const;

    // The parent element (null for the root), the neighbouring elements.
    XmlNode Parent() const;
    XmlNode NextSiblingElement() const;
    XmlNode PreviousSiblingElement() const;
    // The document object that owns the node; nullptr for a null handle.
    XmlDocument* OwnerDocument() const;

    // New child elements. The name may carry a prefix ("m:Item"). Without a namespace URI the
    // child is in this element's namespace; a namespace that is not declared where the child
    // stands is declared on it (with the given prefix, else as its default namespace).
    // Inserted elements are in this element's namespace; child must be a child of this element.
    XmlNode AppendElement(const QString& name);
    XmlNode AppendElement(const QString& name, const QString& namespaceUri);
    XmlNode InsertElementBefore(const XmlNode& child, const QString& name);
    XmlNode InsertElementAfter(const XmlNode& child, const QString& name);
    void AppendText(const QString& text);
    // Declares prefix (empty: the default namespace) for namespaceUri on this element.
    void DeclareNamespace(const QString& prefix, const QString& namespaceUri);
    // Removes child and everything inside it; handles to those nodes become invalid.
    void RemoveChild(const XmlNode& child);

    // XPath relative to this node. Namespace nodes and the document node are left out of
    // node results. A bad expression throws XmlError with the library's text.
    QList<XmlNode> SelectNodes(const QString& expression, const XmlNamespaceMap& namespaces = {}) const;
    // The first selected node in document order, or a null handle.
    XmlNode SelectSingleNode(const QString& expression, const XmlNamespaceMap& namespaces = {}) const;
    QString EvaluateString(const QString& expression, const XmlNamespaceMap& namespaces = {}) const;
    double EvaluateNumber(const QString& expression, const XmlNamespaceMap& namespaces = {}) const;
    bool EvaluateBoolean(const QString& expression, const XmlNamespaceMap& namespaces = {}) const;

private:
    explicit XmlNode(_xmlNode* node) : m_node(node) {}
    _xmlNode* RequireElement() const;
    _xmlNode* RequireChild(const XmlNode& child) const;
    XmlNode InsertElement(const QString& name, const QString& namespaceUri, _xmlNode* before, _xmlNode* after);

    _xmlNode* m_node = nullptr;

    friend struct XmlAccess;
};

} // namespace qor
