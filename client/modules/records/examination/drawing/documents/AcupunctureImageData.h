#pragma once

#include "XmlBinding.h"

#include <QPoint>
#include <optional>

namespace qor {

// One acupuncture point of an image: its place in image pixels and its identity.
class TXMLNeedle : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;

    // A missing or non-numeric value reads as 0.
    int X() const;
    void SetX(int value) { SetChildInt(QStringLiteral("X"), value); }
    int Y() const;
    void SetY(int value) { SetChildInt(QStringLiteral("Y"), value); }
    int Point() const;
    void SetPoint(int value) { SetChildInt(QStringLiteral("Point"), value); }
    QString Meridian() const { return ChildValue(QStringLiteral("Meridian")); }
    void SetMeridian(const QString& value) { SetChildText(QStringLiteral("Meridian"), value); }
    QString Description() const { return ChildValue(QStringLiteral("Description")); }
    void SetDescription(const QString& value) { SetChildText(QStringLiteral("Description"), value); }

private:
    // The child's text without adding it.
    QString ChildValue(const QString& name) const;
    int ChildNumber(const QString& name) const;
};

// The points of the map in document order.
class TXMLAcupuncture : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;

    int Count() const { return int(Node().ChildElements(QStringLiteral("Needle")).size()); }
    TXMLNeedle Needle(int index) const { return TXMLNeedle(Node().ChildElements(QStringLiteral("Needle")).at(index)); }
    TXMLNeedle Add() { return TXMLNeedle(ChildList(QStringLiteral("Needle")).Add()); }
    TXMLNeedle Insert(int index) { return TXMLNeedle(ChildList(QStringLiteral("Needle")).Insert(index)); }

    // The first point of that meridian and number (exact comparison).
    std::optional<TXMLNeedle> Find(const QString& meridian, int point) const;
    // The point nearest to at, closer than 1000 pixels; the earlier one on equal distances.
    std::optional<TXMLNeedle> Nearest(const QPoint& at) const;
};

// The root "ImageData".
class TXMLImageData : public XmlBindingNode {
public:
    // XmlError when element is not an "ImageData" element.
    explicit TXMLImageData(XmlNode element);
    TXMLAcupuncture Acupuncture() { return ChildAs<TXMLAcupuncture>(QStringLiteral("Acupuncture")); }
};

using IXMLImageData = XmlDocumentBinding<TXMLImageData>;

// XmlError for text that is not well-formed or not an "ImageData" document.
IXMLImageData LoadImageDataDocument(const QString& text);

} // namespace qor
