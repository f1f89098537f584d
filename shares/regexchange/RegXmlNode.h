#pragma once

#include "ModuleXmlMembers.h"

#include <QByteArray>
#include <QString>

// Decimal, 16-bit and byte members of a TXMLNode, declared like the members of ModuleXmlMembers.h:
//   QOR_XML_DECIMAL(Price)   double Price(); void SetPrice(double)
//   QOR_XML_INT16(Units)     qint16 Units(); void SetUnits(qint16)
//   QOR_XML_BYTES(Exe)       QByteArray Exe(); void SetExe(const QByteArray&)   (Base64 text)
#define QOR_XML_DECIMAL_MEMBER(Name) \
    double Name() \
    { \
        return ChildDecimal(QStringLiteral(#Name)); \
    } \
    void Set##Name(double value) \
    { \
        SetChildDecimal(QStringLiteral(#Name), value); \
    }
#define QOR_XML_INT16_MEMBER(Name) \
    qint16 Name() \
    { \
        return ChildInt16(QStringLiteral(#Name)); \
    } \
    void Set##Name(qint16 value) \
    { \
        SetChildInteger(QStringLiteral(#Name), value); \
    }
#define QOR_XML_BYTES_MEMBER(Name) \
    QByteArray Name() \
    { \
        return ChildBytes(QStringLiteral(#Name)); \
    } \
    void Set##Name(const QByteArray& value) \
    { \
        SetChildBytes(QStringLiteral(#Name), value); \
    }
#define QOR_XML_DECIMAL(...) QOR_XML_FOR_EACH(QOR_XML_DECIMAL_MEMBER, __VA_ARGS__)
#define QOR_XML_INT16(...) QOR_XML_FOR_EACH(QOR_XML_INT16_MEMBER, __VA_ARGS__)
#define QOR_XML_BYTES(...) QOR_XML_FOR_EACH(QOR_XML_BYTES_MEMBER, __VA_ARGS__)

namespace qor {

// A decimal in the current locale's notation (its decimal separator, no grouping, up to 15
// significant digits), and back; reading also takes "." or "," as the separator, so that a file
// written with other regional settings reads. Text that is not such a number throws XmlError.
QString DecimalToRegisterText(double value);
double RegisterTextToDecimal(const QString& elementName, const QString& text);
// Standard Base64 with "=" padding and no line breaks; reading skips every character outside
// the alphabet (line breaks, indentation).
QString BytesToRegisterText(const QByteArray& bytes);
QByteArray RegisterTextToBytes(const QString& text);

// Base of the element nodes of the register exchange document. A field is a child element
// that holds nothing or one text or CDATA node; reading or writing one that holds child
// elements or several nodes throws XmlError. Reading an absent field adds it, empty.
class TXMLNode : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

protected:
    QString ChildText(const QString& name);
    void SetChildText(const QString& name, const QString& text);
    // The text as one CDATA section (plain text where it holds "]]>").
    void SetChildCData(const QString& name, const QString& text);
    int ChildInteger(const QString& name);
    void SetChildInteger(const QString& name, int value);
    // A whole number outside the 16-bit range throws XmlError.
    qint16 ChildInt16(const QString& name);
    bool ChildBoolean(const QString& name);
    void SetChildBoolean(const QString& name, bool value);
    double ChildDecimal(const QString& name);
    void SetChildDecimal(const QString& name, double value);
    QByteArray ChildBytes(const QString& name);
    void SetChildBytes(const QString& name, const QByteArray& value);

private:
    XmlNode FieldElement(const QString& name);
};

// The list of the repeating children of one name; Insert(index) counts every child element of
// the parent, so the index is the item index only where the parent holds nothing but items.
template <class Item>
using TXMLList = ModuleXmlList<Item, ModuleXmlInsert::AmongChildren>;

// A register element that is itself the list of its ItemName children.
template <class Item, ModuleXmlName ItemName>
using TXMLListElement = ModuleXmlListElement<TXMLList<Item>, ItemName>;

// The economy report definition document binds a TXMLValueList of its own (EconomyReportXML.h).
namespace regexchange {
// The repeating children of one name whose content is one plain value of Traits::Value.
template <class Traits>
class TXMLValueList {
public:
    using Value = typename Traits::Value;

    TXMLValueList(ModuleXmlDocumentPtr, XmlNode parent, QString itemName)
        : m_itemName(itemName), m_items(parent, std::move(itemName))
    {
    }

    int Count() const { return m_items.Count(); }
    // A new item as the parent's last child.
    XmlNode Add(const Value& value) { return WithValue(m_items.Add(), value); }
    // A new item before the parent's child element at position.
    XmlNode Insert(int position, const Value& value) { return WithValue(m_items.InsertAmongChildren(position), value); }
    Value Items(int index) const { return Traits::Read(m_itemName, m_items.Item(index).Text()); }

private:
    static XmlNode WithValue(XmlNode item, const Value& value)
    {
        item.SetText(Traits::Write(value));
        return item;
    }

    QString m_itemName;
    ModuleXmlItems m_items;
};
} // namespace regexchange

struct TXMLTextValue {
    using Value = QString;
    static QString Read(const QString&, const QString& text) { return text; }
    static QString Write(const QString& value) { return value; }
};

struct TXMLIntegerValue {
    using Value = int;
    static int Read(const QString& itemName, const QString& text) { return ModuleXmlToInt(itemName, text); }
    static QString Write(int value) { return QString::number(value); }
};

using TXMLString_List = regexchange::TXMLValueList<TXMLTextValue>;
using TXMLIntList = regexchange::TXMLValueList<TXMLIntegerValue>;

} // namespace qor
