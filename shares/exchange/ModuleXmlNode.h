#pragma once

#include "XmlBinding.h"
#include "XmlDocument.h"
#include "XmlNode.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>

namespace qor {

// The document behind the nodes of a module document; every node keeps it alive.
// Its text starts with a declaration of version "1.0" that names the encoding once one is
// declared; the text itself is always UTF-8.
class ModuleXmlDocument {
public:
    explicit ModuleXmlDocument(XmlDocument document);

    XmlDocument& Document() { return m_document; }
    bool DeclaresUtf8() const { return m_declaresUtf8; }
    void DeclareUtf8Encoding() { m_declaresUtf8 = true; }

    QByteArray ToBytes() const;
    QString ToString() const;

private:
    XmlDocument m_document;
    bool m_declaresUtf8 = false;
};

using ModuleXmlDocumentPtr = std::shared_ptr<ModuleXmlDocument>;

// Wraps document's root after checking its name; throws XmlError for another root element
// or a document without one.
ModuleXmlDocumentPtr AdoptModuleDocument(XmlDocument document, const QString& rootName);
// A new document with only its root element.
ModuleXmlDocumentPtr NewModuleDocument(const QString& rootName);

// Reading an integer or Boolean child that is absent or empty throws XmlError. A Boolean reads
// "true" and "false" in any letter case, and numbers, any but zero being true.
int ModuleXmlToInt(const QString& elementName, const QString& text);
bool ModuleXmlToBool(const QString& elementName, const QString& text);

// The root element of owner's document bound as Root.
template <class Root>
Root ModuleRoot(ModuleXmlDocumentPtr owner)
{
    const XmlNode root = owner->Document().Root();
    return Root(std::move(owner), root);
}

// Base of the nodes of module documents: one element that keeps its document alive. Reading a
// child that is absent adds it, empty, as the element's last child.
class ModuleXmlNode : protected XmlBindingNode {
public:
    ModuleXmlNode(ModuleXmlDocumentPtr owner, XmlNode element);

    using XmlBindingNode::HasChild;
    using XmlBindingNode::Node;
    ModuleXmlDocument& OwnerDocument() const { return *m_owner; }

protected:
    const ModuleXmlDocumentPtr& Owner() const { return m_owner; }

    int ChildInteger(const QString& name);
    void SetChildInteger(const QString& name, int value) { SetChildInt(name, value); }
    bool ChildBoolean(const QString& name);
    void SetChildBoolean(const QString& name, bool value) { SetChildBool(name, value); }

    template <class Child>
    Child ChildNode(const QString& name)
    {
        return Child(m_owner, ChildElement(name));
    }

    template <class List>
    List ChildItems(const QString& itemName) const
    {
        return List(m_owner, Node(), itemName);
    }

private:
    ModuleXmlDocumentPtr m_owner;
};

// The child elements of one name under a parent, found afresh on every call.
// An index outside the range throws XmlError "List index out of bounds (<index>)".
class ModuleXmlItems {
public:
    ModuleXmlItems(XmlNode parent, QString itemName);

    int Count() const;
    XmlNode Item(int index) const;
    // A new item as the parent's last child.
    XmlNode Add();
    // A new item before the parent's child element at index (0..all child elements).
    XmlNode InsertAmongChildren(int index);
    // A new item before the item at index; at Count() the same as Add.
    XmlNode InsertAmongItems(int index);

private:
    XmlNode InsertBefore(const QList<XmlNode>& children, int index);

    XmlNode m_parent;
    QString m_itemName;
};

// Nodes whose members start with an integer ID, then Name, then Title.
class ModuleXmlIdNode : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    int ID();
    void SetID(int value);
};

class ModuleXmlIdNameNode : public ModuleXmlIdNode {
public:
    using ModuleXmlIdNode::ModuleXmlIdNode;

    QString Name();
    void SetName(const QString& value);
};

class ModuleXmlPersonNode : public ModuleXmlIdNameNode {
public:
    using ModuleXmlIdNameNode::ModuleXmlIdNameNode;

    QString Title();
    void SetTitle(const QString& value);
};

// A patient: ID, CodeNumber, BirthDate (short-date text), Name, Title.
class ModuleXmlPatientNode : public ModuleXmlPersonNode {
public:
    using ModuleXmlPersonNode::ModuleXmlPersonNode;

    QString CodeNumber();
    void SetCodeNumber(const QString& value);
    QString BirthDate();
    void SetBirthDate(const QString& value);
};

} // namespace qor
