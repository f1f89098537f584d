#pragma once

#include "XmlBinding.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

namespace qor {

// A 32-bit colour, alpha in the high byte, then red, green, blue.
using TArgb = quint32;

// "$" and eight upper-case hexadecimal digits, alpha first.
QString ArgbToText(TArgb color);
// Characters 2-3, 4-5, 6-7, 8-9 as alpha, red, green, blue; the first is ignored. 0 for a text
// shorter than nine characters or with other than hexadecimal digits.
TArgb TextToArgb(const QString& text);

// The points as signed 16-bit little-endian x and y, Base64 with CR LF after every 76 characters.
QString EncodePointsB64(const QList<QPoint>& points);
// Line breaks ignored; 4-byte groups until fewer than 4 bytes remain.
QList<QPoint> DecodePointsB64(const QString& text);
// Three hexadecimal digits x, three y per point; nothing unless the length is a multiple of 6
// and every digit is hexadecimal.
QList<QPoint> DecodeHexPoints(const QString& text);
// Start and end point rounded, three upper-case digits each; empty when a value is outside 0..4095.
QString EncodeHexPoints(const QPointF& start, const QPointF& end);

// A real number in the workstation's decimal form without grouping; reading takes a point or a
// comma.
QString RealToText(double value);
double TextToReal(const QString& text, double fallback = 0);

// Typed attributes of the item's elements; a missing attribute or one that is no number reads
// as the fallback.
class TXMLDrawElement : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;

protected:
    int IntAttribute(const QString& name, int fallback = 0) const;
    void SetIntAttribute(const QString& name, int value) { SetAttribute(name, QString::number(value)); }
    bool BoolAttribute(const QString& name) const { return Attribute(name) == QStringLiteral("true"); }
    void SetBoolAttribute(const QString& name, bool value);
    double RealAttribute(const QString& name) const { return TextToReal(Attribute(name)); }
    void SetRealAttribute(const QString& name, double value) { SetAttribute(name, RealToText(value)); }
};

#define QOR_DRAW_INT(Name) \
    int Name() const \
    { \
        return IntAttribute(QStringLiteral(#Name)); \
    } \
    void Set##Name(int value) \
    { \
        SetIntAttribute(QStringLiteral(#Name), value); \
    }
#define QOR_DRAW_BOOL(Name) \
    bool Name() const \
    { \
        return BoolAttribute(QStringLiteral(#Name)); \
    } \
    void Set##Name(bool value) \
    { \
        SetBoolAttribute(QStringLiteral(#Name), value); \
    }
#define QOR_DRAW_REAL(Name) \
    double Name() const \
    { \
        return RealAttribute(QStringLiteral(#Name)); \
    } \
    void Set##Name(double value) \
    { \
        SetRealAttribute(QStringLiteral(#Name), value); \
    }
#define QOR_DRAW_TEXT(Name) \
    QString Name() const \
    { \
        return Attribute(QStringLiteral(#Name)); \
    } \
    void Set##Name(const QString& value) \
    { \
        SetAttribute(QStringLiteral(#Name), value); \
    }

class TXMLTextType : public TXMLDrawElement {
public:
    using TXMLDrawElement::TXMLDrawElement;
    QOR_DRAW_TEXT(FontName)
    QOR_DRAW_INT(FontSize)
    QOR_DRAW_INT(FontStyle)
    QOR_DRAW_BOOL(FontShadow)
    QOR_DRAW_TEXT(Text)
};

class TXMLPenType : public TXMLDrawElement {
public:
    using TXMLDrawElement::TXMLDrawElement;
    QOR_DRAW_INT(DrawType)
    QOR_DRAW_INT(Width)
    QOR_DRAW_INT(Style)
};

class TXMLAreaType : public TXMLDrawElement {
public:
    using TXMLDrawElement::TXMLDrawElement;
    QOR_DRAW_INT(DrawType)
    // -1 (solid) when missing.
    int Pattern() const { return IntAttribute(QStringLiteral("Pattern"), -1); }
    void SetPattern(int value) { SetIntAttribute(QStringLiteral("Pattern"), value); }
    // -1 (not given) when missing.
    int PainMax() const { return IntAttribute(QStringLiteral("PainMax"), -1); }
    void SetPainMax(int value) { SetIntAttribute(QStringLiteral("PainMax"), value); }
    int PainMin() const { return IntAttribute(QStringLiteral("PainMin"), -1); }
    void SetPainMin(int value) { SetIntAttribute(QStringLiteral("PainMin"), value); }
    QOR_DRAW_INT(PainKind)
};

class TXMLSymbolType : public TXMLDrawElement {
public:
    using TXMLDrawElement::TXMLDrawElement;
    QOR_DRAW_BOOL(Transparent)
    QOR_DRAW_INT(Rotate)
    QOR_DRAW_TEXT(Value)
    QOR_DRAW_BOOL(BW)
};

class TXMLTensType : public TXMLDrawElement {
public:
    using TXMLDrawElement::TXMLDrawElement;
    QOR_DRAW_REAL(Y2)
    QOR_DRAW_REAL(X2)
    QOR_DRAW_INT(Minutes)
    QOR_DRAW_REAL(StartPoint2)
    QOR_DRAW_INT(Frequency)
    QOR_DRAW_INT(Pulse)
    QOR_DRAW_INT(Intensity)
    QOR_DRAW_INT(Mode)
};

class TXMLUltraType : public TXMLDrawElement {
public:
    using TXMLDrawElement::TXMLDrawElement;
    QOR_DRAW_INT(Frequency)
    QOR_DRAW_INT(Pulse)
    QOR_DRAW_INT(Minutes)
};

class TXMLNeedleType : public TXMLDrawElement {
public:
    using TXMLDrawElement::TXMLDrawElement;
    QOR_DRAW_TEXT(Meridian)
    QOR_DRAW_INT(Point)
    QOR_DRAW_REAL(Cun)
    QOR_DRAW_INT(Placement)
    QOR_DRAW_INT(Stimuli)
    QOR_DRAW_INT(Minutes)
    QOR_DRAW_INT(ManualCount)
    QOR_DRAW_INT(HertzLow)
    QOR_DRAW_INT(HertzHigh)
    QOR_DRAW_BOOL(CombineHertz)
    QOR_DRAW_INT(MilliAmpere)
    QOR_DRAW_INT(ArrowDirection)
};

// The colour, the outline points and the element of the item's kind (added on first access).
class TXMLGraphic : public TXMLDrawElement {
public:
    using TXMLDrawElement::TXMLDrawElement;
    QOR_DRAW_TEXT(Color)
    QOR_DRAW_TEXT(Points)
    QOR_DRAW_TEXT(PointsB64)
    QOR_DRAW_REAL(Rotation)

    TXMLTextType Text() { return ChildAs<TXMLTextType>(QStringLiteral("Text")); }
    TXMLPenType Pen() { return ChildAs<TXMLPenType>(QStringLiteral("Pen")); }
    TXMLAreaType Area() { return ChildAs<TXMLAreaType>(QStringLiteral("Area")); }
    TXMLSymbolType Symbol() { return ChildAs<TXMLSymbolType>(QStringLiteral("Symbol")); }
    TXMLTensType Tens() { return ChildAs<TXMLTensType>(QStringLiteral("Tens")); }
    TXMLUltraType Ultra() { return ChildAs<TXMLUltraType>(QStringLiteral("Ultra")); }
    TXMLNeedleType Needle() { return ChildAs<TXMLNeedleType>(QStringLiteral("Needle")); }

    // The points of PointsB64, or of Points when that is empty.
    QList<QPoint> ReadPoints() const;
};

// The root "DrawItem".
class TXMLDrawItem : public TXMLDrawElement {
public:
    // XmlError when element is not a "DrawItem" element.
    explicit TXMLDrawItem(XmlNode element);
    QOR_DRAW_INT(DrawVersion)
    QOR_DRAW_INT(ItemType)
    QOR_DRAW_TEXT(Comment)
    TXMLGraphic Graphic() { return ChildAs<TXMLGraphic>(QStringLiteral("Graphic")); }
};

#undef QOR_DRAW_INT
#undef QOR_DRAW_BOOL
#undef QOR_DRAW_REAL
#undef QOR_DRAW_TEXT

using IXMLDrawItem = XmlDocumentBinding<TXMLDrawItem>;

// A new document: version "1.0", encoding UTF-8, an empty root.
IXMLDrawItem NewDrawItemDocument();
// The document of a text; XmlError for text that is not well-formed or not a "DrawItem".
IXMLDrawItem LoadDrawItem(const QString& text);

} // namespace qor
