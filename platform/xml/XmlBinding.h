#pragma once

#include "XmlDocument.h"
#include "XmlNode.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <utility>

namespace qor {

// The child elements of one name (in the parent's namespace) under a parent, as a list.
// It holds the children found when it was made and follows its own changes; make a new
// one after the children were changed another way.
class XmlChildList {
public:
    XmlChildList(XmlNode parent, QString localName);

    int Count() const { return int(m_items.size()); }
    // Throws XmlError for an index outside 0..Count()-1.
    XmlNode Item(int index) const;
    // A new item after the last one, or at the end of the parent when there is none.
    XmlNode Add();
    // A new item at index (0..Count()); the items from there move up.
    XmlNode Insert(int index);
    void Remove(int index);
    void Clear();

private:
    void CheckIndex(int index, int last) const;

    XmlNode m_parent;
    QString m_localName;
    QList<XmlNode> m_items;
};

// Base of the data-binding classes: wraps one element, and derived classes give its
// content typed properties through these helpers. Child names are local names in the
// element's namespace.
//
// Reading a child that is absent adds it, empty, at the end of the element (the document
// then holds every element that was read); HasChild tests without adding. Typed reading
// follows XmlValue.h (empty text: the empty value; other text not of the type: XmlError
// naming the element).
class XmlBindingNode {
public:
    // Throws XmlError when element is not an element.
    explicit XmlBindingNode(XmlNode element);

    XmlNode Node() const { return m_element; }

    XmlNode ChildElement(const QString& name);
    bool HasChild(const QString& name) const;

    QString ChildText(const QString& name);
    void SetChildText(const QString& name, const QString& text);
    int ChildInt(const QString& name);
    void SetChildInt(const QString& name, int value);
    bool ChildBool(const QString& name);
    void SetChildBool(const QString& name, bool value);
    double ChildDouble(const QString& name);
    void SetChildDouble(const QString& name, double value);
    QDate ChildDate(const QString& name);
    void SetChildDate(const QString& name, const QDate& value);
    QDateTime ChildDateTime(const QString& name);
    void SetChildDateTime(const QString& name, const QDateTime& value);

    // Attributes are not added by reading: an absent one reads as empty text.
    QString Attribute(const QString& name) const { return m_element.Attribute(name); }
    bool HasAttribute(const QString& name) const { return m_element.HasAttribute(name); }
    void SetAttribute(const QString& name, const QString& value) { m_element.SetAttribute(name, value); }
    void RemoveAttribute(const QString& name) { m_element.RemoveAttribute(name); }

    XmlChildList ChildList(const QString& name) { return XmlChildList(m_element, name); }

    // The child (added when absent) wrapped as another binding class.
    template <class Binding>
    Binding ChildAs(const QString& name)
    {
        return Binding(ChildElement(name));
    }

private:
    template <class T>
    T ReadChild(const QString& name, T (*read)(const QString&));

    XmlNode m_element;
};

// A document together with the binding of its root; it decides how the document is written.
template <class RootBinding>
class XmlDocumentBinding {
public:
    explicit XmlDocumentBinding(XmlDocument document, XmlWriteOptions writeOptions = {})
        : m_document(std::move(document)), m_root(m_document.Root()), m_writeOptions(writeOptions)
    {
    }

    RootBinding& Root() { return m_root; }
    const RootBinding& Root() const { return m_root; }
    XmlDocument& Document() { return m_document; }
    const XmlDocument& Document() const { return m_document; }

    QByteArray ToBytes() const { return m_document.ToBytes(m_writeOptions); }
    QString ToString() const { return m_document.ToString(m_writeOptions); }

private:
    XmlDocument m_document;
    RootBinding m_root;
    XmlWriteOptions m_writeOptions;
};

} // namespace qor
