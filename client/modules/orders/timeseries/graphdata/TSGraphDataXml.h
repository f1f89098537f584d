#pragma once

#include "XmlBinding.h"
#include "XmlDocument.h"

#include <QString>

namespace qor {

// One point: "ItemLabel", "XAxis" and "YAxis".
class TXMLGraphItem : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;

    QString ItemLabel() { return ChildText(QStringLiteral("ItemLabel")); }
    void SetItemLabel(const QString& value) { SetChildText(QStringLiteral("ItemLabel"), value); }
    // XmlError for text that is no number.
    double XAxis() { return ChildDouble(QStringLiteral("XAxis")); }
    void SetXAxis(double value) { SetChildDouble(QStringLiteral("XAxis"), value); }
    double YAxis() { return ChildDouble(QStringLiteral("YAxis")); }
    void SetYAxis(double value) { SetChildDouble(QStringLiteral("YAxis"), value); }
};

// A collection of the children of one name, bound as Item.
template <class Item>
class TXMLBoundList {
public:
    TXMLBoundList(XmlNode parent, const QString& name) : m_items(parent, name) {}

    int Count() const { return m_items.Count(); }
    // XmlError for an index outside 0..Count()-1.
    Item Items(int index) const { return Item(m_items.Item(index)); }
    Item Add() { return Item(m_items.Add()); }
    Item Insert(int index) { return Item(m_items.Insert(index)); }

private:
    XmlChildList m_items;
};

using IXMLGraphItemList = TXMLBoundList<TXMLGraphItem>;

// One series: "Title" and the repeated "GraphItem".
class TXMLSerie : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;

    QString Title() { return ChildText(QStringLiteral("Title")); }
    void SetTitle(const QString& value) { SetChildText(QStringLiteral("Title"), value); }
    IXMLGraphItemList GraphItem() { return IXMLGraphItemList(Node(), QStringLiteral("GraphItem")); }
};

using IXMLSerieList = TXMLBoundList<TXMLSerie>;

// The root "GraphData": "Title", the axis captions and the repeated "Serie".
class TXMLGraphData : public XmlBindingNode {
public:
    // XmlError when element is not a "GraphData" element.
    explicit TXMLGraphData(XmlNode element);

    QString Title() { return ChildText(QStringLiteral("Title")); }
    void SetTitle(const QString& value) { SetChildText(QStringLiteral("Title"), value); }
    QString BottomAxisCaption() { return ChildText(QStringLiteral("BottomAxisCaption")); }
    void SetBottomAxisCaption(const QString& value) { SetChildText(QStringLiteral("BottomAxisCaption"), value); }
    QString LeftAxisCaption() { return ChildText(QStringLiteral("LeftAxisCaption")); }
    void SetLeftAxisCaption(const QString& value) { SetChildText(QStringLiteral("LeftAxisCaption"), value); }
    IXMLSerieList Serie() { return IXMLSerieList(Node(), QStringLiteral("Serie")); }
};

using IXMLGraphData = XmlDocumentBinding<TXMLGraphData>;

// A new document: version "1.0", encoding UTF-8, an empty root.
IXMLGraphData NewGraphData();
// The root of a loaded document bound; XmlError when it is not "GraphData".
TXMLGraphData GetGraphData(const XmlDocument& document);
// The document of a text (with or without declaration); XmlError for text that is not one.
IXMLGraphData LoadGraphData(const QString& text);

} // namespace qor
