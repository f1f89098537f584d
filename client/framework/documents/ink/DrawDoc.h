#pragma once

#include "XmlBinding.h"

#include <QDate>
#include <QList>
#include <QString>

namespace qor {

// One ink layer of a DrawDoc: who drew which strokes when.
class TXMLDrawReg : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;

    // Written "yyyy-mm-dd"; an XML date or date-time is read.
    QDate Date();
    void SetDate(const QDate& value);
    QString Unit() { return ChildText(QStringLiteral("Unit")); }
    void SetUnit(const QString& value) { SetChildText(QStringLiteral("Unit"), value); }
    QString User() { return ChildText(QStringLiteral("User")); }
    void SetUser(const QString& value) { SetChildText(QStringLiteral("User"), value); }
    // Decimal numbers separated by commas, without blanks.
    QList<qint32> StrokeIDs();
    void SetStrokeIDs(const QList<qint32>& ids);
};

// The ink layers document "DrawDoc" stored with an image attachment: the view the ink was
// drawn in, the ink itself as text and its layers.
class TXMLDrawDoc : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;

    // Written with "."; read with "." or ",".
    double Scale();
    void SetScale(double value);
    int Rotate() { return ChildInt(QStringLiteral("Rotate")); }
    void SetRotate(int value) { SetChildInt(QStringLiteral("Rotate"), value); }
    bool HasFlip() const { return HasChild(QStringLiteral("Flip")); }
    bool Flip() { return ChildBool(QStringLiteral("Flip")); }
    void SetFlip(bool value) { SetChildBool(QStringLiteral("Flip"), value); }
    int ScrollX() { return ChildInt(QStringLiteral("ScrollX")); }
    void SetScrollX(int value) { SetChildInt(QStringLiteral("ScrollX"), value); }
    int ScrollY() { return ChildInt(QStringLiteral("ScrollY")); }
    void SetScrollY(int value) { SetChildInt(QStringLiteral("ScrollY"), value); }
    QString Ink() { return ChildText(QStringLiteral("Ink")); }
    void SetInk(const QString& value) { SetChildText(QStringLiteral("Ink"), value); }
    XmlChildList DrawRegs() { return ChildList(QStringLiteral("DrawReg")); }
};

using TDrawDocument = XmlDocumentBinding<TXMLDrawDoc>;

// An empty DrawDoc, version "1.0", encoding "UTF-8".
TDrawDocument NewDrawDoc();
// XmlError for text that is no DrawDoc.
TDrawDocument ParseDrawDoc(const QString& text);

} // namespace qor
