#include "XmlBinding.h"

#include "XmlError.h"
#include "XmlLibxml.h"
#include "XmlValue.h"

namespace qor {

XmlChildList::XmlChildList(XmlNode parent, QString localName)
    : m_parent(parent), m_localName(std::move(localName)), m_items(m_parent.ChildElements(m_localName))
{
}

void XmlChildList::CheckIndex(int index, int last) const
{
    if (index < 0 || index > last)
        throw XmlError(QStringLiteral("Index %1 is outside the %2 \"%3\" elements").arg(index).arg(Count()).arg(m_localName));
}

XmlNode XmlChildList::Item(int index) const
{
    CheckIndex(index, Count() - 1);
    return m_items.at(index);
}

XmlNode XmlChildList::Add()
{
    const XmlNode item = m_items.isEmpty() ? m_parent.AppendElement(m_localName)
                                           : m_parent.InsertElementAfter(m_items.last(), m_localName);
    m_items.append(item);
    return item;
}

XmlNode XmlChildList::Insert(int index)
{
    CheckIndex(index, Count());
    if (index == Count())
        return Add();
    const XmlNode item = m_parent.InsertElementBefore(m_items.at(index), m_localName);
    m_items.insert(index, item);
    return item;
}

void XmlChildList::Remove(int index)
{
    CheckIndex(index, Count() - 1);
    m_parent.RemoveChild(m_items.takeAt(index));
}

void XmlChildList::Clear()
{
    while (!m_items.isEmpty())
        m_parent.RemoveChild(m_items.takeLast());
}

XmlBindingNode::XmlBindingNode(XmlNode element) : m_element(element)
{
    if (!m_element.IsElement())
        throw XmlError(QStringLiteral("A binding needs an XML element"));
}

XmlNode XmlBindingNode::ChildElement(const QString& name)
{
    const XmlNode child = m_element.FirstChildElement(name);
    return child.IsNull() ? m_element.AppendElement(name) : child;
}

bool XmlBindingNode::HasChild(const QString& name) const
{
    return !m_element.FirstChildElement(name).IsNull();
}

QString XmlBindingNode::ChildText(const QString& name)
{
    return ChildElement(name).Text();
}

void XmlBindingNode::SetChildText(const QString& name, const QString& text)
{
    ChildElement(name).SetText(text);
}

// The error names the element and, for a parsed document, its line.
template <class T>
T XmlBindingNode::ReadChild(const QString& name, T (*read)(const QString&))
{
    const XmlNode child = ChildElement(name);
    try {
        return read(child.Text());
    } catch (const XmlError& error) {
        const long line = xmlGetLineNo(XmlAccess::Node(child));
        throw XmlError(QStringLiteral("Element \"%1\": %2").arg(child.Name(), error.Detail()), line > 0 ? int(line) : 0);
    }
}

int XmlBindingNode::ChildInt(const QString& name)
{
    return ReadChild(name, XmlToInt);
}

void XmlBindingNode::SetChildInt(const QString& name, int value)
{
    SetChildText(name, IntToXml(value));
}

bool XmlBindingNode::ChildBool(const QString& name)
{
    return ReadChild(name, XmlToBool);
}

void XmlBindingNode::SetChildBool(const QString& name, bool value)
{
    SetChildText(name, BoolToXml(value));
}

double XmlBindingNode::ChildDouble(const QString& name)
{
    return ReadChild(name, XmlToDouble);
}

void XmlBindingNode::SetChildDouble(const QString& name, double value)
{
    SetChildText(name, DoubleToXml(value));
}

QDate XmlBindingNode::ChildDate(const QString& name)
{
    return ReadChild(name, XmlToDate);
}

void XmlBindingNode::SetChildDate(const QString& name, const QDate& value)
{
    SetChildText(name, DateToXml(value));
}

QDateTime XmlBindingNode::ChildDateTime(const QString& name)
{
    return ReadChild(name, XmlToDateTime);
}

void XmlBindingNode::SetChildDateTime(const QString& name, const QDateTime& value)
{
    SetChildText(name, DateTimeToXml(value));
}

} // namespace qor
