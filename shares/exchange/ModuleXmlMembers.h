#pragma once

#include "ModuleXmlNode.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <utility>

// Compact declaration of the members of a node class derived from qor::ModuleXmlNode. Each
// macro takes the member names and gives every member its accessors, named after the element
// or attribute: a getter Name() and, for values, a setter SetName(value). Child elements are
// created on first access (see ModuleXmlNode), so the order of the declarations does not
// matter; the writer's order of first access fixes the element order.
//
//   QOR_XML_TEXT(Name, Address1)             QString Name(); void SetName(const QString&)
//   QOR_XML_INTEGER(Quantity)                int Quantity(); void SetQuantity(int)
//   QOR_XML_BOOLEAN(Pregnant)                bool Pregnant(); void SetPregnant(bool)
//   QOR_XML_TEXT_ATTRIBUTE(ID)               an attribute; absent reads as empty text
//   QOR_XML_BOOLEAN_ATTRIBUTE(Aperak)        an attribute; absent or empty throws XmlError
//   QOR_XML_ELEMENT(TXMLHeader, Header)      TXMLHeader Header()
//   QOR_XML_LIST(TXMLItemList, Item)         TXMLItemList Item(): the list of "Item" children

#define QOR_XML_PARENS ()
#define QOR_XML_EXPAND(...) QOR_XML_EXPAND3(QOR_XML_EXPAND3(QOR_XML_EXPAND3(__VA_ARGS__)))
#define QOR_XML_EXPAND3(...) QOR_XML_EXPAND2(QOR_XML_EXPAND2(QOR_XML_EXPAND2(__VA_ARGS__)))
#define QOR_XML_EXPAND2(...) QOR_XML_EXPAND1(QOR_XML_EXPAND1(QOR_XML_EXPAND1(__VA_ARGS__)))
#define QOR_XML_EXPAND1(...) __VA_ARGS__
// macro(name) for every name given (up to 81).
#define QOR_XML_FOR_EACH(macro, ...) __VA_OPT__(QOR_XML_EXPAND(QOR_XML_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define QOR_XML_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(QOR_XML_FOR_EACH_AGAIN QOR_XML_PARENS(macro, __VA_ARGS__))
#define QOR_XML_FOR_EACH_AGAIN() QOR_XML_FOR_EACH_STEP

#define QOR_XML_TEXT_MEMBER(Name) \
    QString Name() \
    { \
        return ChildText(QStringLiteral(#Name)); \
    } \
    void Set##Name(const QString& value) \
    { \
        SetChildText(QStringLiteral(#Name), value); \
    }
#define QOR_XML_INTEGER_MEMBER(Name) \
    int Name() \
    { \
        return ChildInteger(QStringLiteral(#Name)); \
    } \
    void Set##Name(int value) \
    { \
        SetChildInteger(QStringLiteral(#Name), value); \
    }
#define QOR_XML_BOOLEAN_MEMBER(Name) \
    bool Name() \
    { \
        return ChildBoolean(QStringLiteral(#Name)); \
    } \
    void Set##Name(bool value) \
    { \
        SetChildBoolean(QStringLiteral(#Name), value); \
    }
#define QOR_XML_TEXT_ATTRIBUTE_MEMBER(Name) \
    QString Name() const \
    { \
        return Attribute(QStringLiteral(#Name)); \
    } \
    void Set##Name(const QString& value) \
    { \
        SetAttribute(QStringLiteral(#Name), value); \
    }
#define QOR_XML_BOOLEAN_ATTRIBUTE_MEMBER(Name) \
    bool Name() const \
    { \
        return ::qor::ModuleXmlToBool(QStringLiteral(#Name), Attribute(QStringLiteral(#Name))); \
    } \
    void Set##Name(bool value) \
    { \
        SetAttribute(QStringLiteral(#Name), ::qor::ModuleXmlBoolText(value)); \
    }

#define QOR_XML_TEXT(...) QOR_XML_FOR_EACH(QOR_XML_TEXT_MEMBER, __VA_ARGS__)
#define QOR_XML_INTEGER(...) QOR_XML_FOR_EACH(QOR_XML_INTEGER_MEMBER, __VA_ARGS__)
#define QOR_XML_BOOLEAN(...) QOR_XML_FOR_EACH(QOR_XML_BOOLEAN_MEMBER, __VA_ARGS__)
#define QOR_XML_TEXT_ATTRIBUTE(...) QOR_XML_FOR_EACH(QOR_XML_TEXT_ATTRIBUTE_MEMBER, __VA_ARGS__)
#define QOR_XML_BOOLEAN_ATTRIBUTE(...) QOR_XML_FOR_EACH(QOR_XML_BOOLEAN_ATTRIBUTE_MEMBER, __VA_ARGS__)

#define QOR_XML_ELEMENT(Type, Name) \
    Type Name() \
    { \
        return ChildNode<Type>(QStringLiteral(#Name)); \
    }
#define QOR_XML_LIST(ListType, Name) \
    ListType Name() const \
    { \
        return ChildItems<ListType>(QStringLiteral(#Name)); \
    }

namespace qor {

// "true" or "false".
inline QString ModuleXmlBoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// An element name given as a template argument: ModuleXmlListNode<TXMLItem, "Item">.
template <std::size_t N>
struct ModuleXmlName {
    constexpr ModuleXmlName(const char (&name)[N]) { std::copy_n(name, N, text); }
    QString ToString() const { return QString::fromLatin1(text, qsizetype(N - 1)); }

    char text[N];
};

// Where Insert(index) puts a new item: before the item at index, or before the parent's child
// element at index (counting every child element, items or not).
enum class ModuleXmlInsert { AmongItems, AmongChildren };

// The repeating children of one name under a parent, in document order; each item is bound
// as Item. An index outside the range throws XmlError.
template <class Item, ModuleXmlInsert Position = ModuleXmlInsert::AmongItems>
class ModuleXmlList {
public:
    ModuleXmlList(ModuleXmlDocumentPtr owner, XmlNode parent, QString itemName)
        : m_owner(std::move(owner)), m_items(parent, std::move(itemName))
    {
    }

    int Count() const { return m_items.Count(); }
    // A new, empty item as the parent's last child.
    Item Add() { return Item(m_owner, m_items.Add()); }
    // A new, empty item at index, as Position says.
    Item Insert(int index)
    {
        if constexpr (Position == ModuleXmlInsert::AmongItems)
            return Item(m_owner, m_items.InsertAmongItems(index));
        else
            return Item(m_owner, m_items.InsertAmongChildren(index));
    }
    Item Items(int index) const { return Item(m_owner, m_items.Item(index)); }

private:
    ModuleXmlDocumentPtr m_owner;
    ModuleXmlItems m_items;
};

// The repeating children of one name that hold only text; an empty item reads as empty text.
// It takes the owner like ModuleXmlList, so ChildItems makes either; text items need none.
class ModuleXmlTextList {
public:
    ModuleXmlTextList(ModuleXmlDocumentPtr owner, XmlNode parent, QString itemName) : m_items(parent, std::move(itemName)) {}

    int Count() const { return m_items.Count(); }
    XmlNode Add(const QString& text) { return WithText(m_items.Add(), text); }
    XmlNode Insert(int index, const QString& text) { return WithText(m_items.InsertAmongItems(index), text); }
    QString Items(int index) const { return m_items.Item(index).Text(); }

private:
    static XmlNode WithText(XmlNode item, const QString& text)
    {
        item.SetText(text);
        return item;
    }

    ModuleXmlItems m_items;
};

// An element that is itself a list: it holds nothing but its ItemName children.
template <class List, ModuleXmlName ItemName>
class ModuleXmlListElement : public ModuleXmlNode, public List {
public:
    ModuleXmlListElement(ModuleXmlDocumentPtr owner, XmlNode element)
        : ModuleXmlNode(owner, element), List(owner, element, ItemName.ToString())
    {
    }
};

template <class Item, ModuleXmlName ItemName>
using ModuleXmlListNode = ModuleXmlListElement<ModuleXmlList<Item>, ItemName>;
template <ModuleXmlName ItemName>
using ModuleXmlTextListNode = ModuleXmlListElement<ModuleXmlTextList, ItemName>;

} // namespace qor
