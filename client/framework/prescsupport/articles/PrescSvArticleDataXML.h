#pragma once

#include "XmlBinding.h"
#include "XmlDocument.h"

#include <QString>

namespace qor {

// One chosen package of a drug line. A child element is written the first time its value is
// set, after the children already there; reading never adds one, so readers test Has... first.
class TXMLArticle : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;

    bool HasNplPackID() const { return HasChild(QStringLiteral("NplPackID")); }
    bool HasQuantity() const { return HasChild(QStringLiteral("Quantity")); }
    bool HasPackage() const { return HasChild(QStringLiteral("Package")); }
    bool HasArticleNo() const { return HasChild(QStringLiteral("ArticleNo")); }

    QString NplPackID() const { return Text(QStringLiteral("NplPackID")); }
    // 0 for an absent or empty element; XmlError for text that is no integer.
    int Quantity() const;
    QString Package() const { return Text(QStringLiteral("Package")); }
    QString ArticleNo() const { return Text(QStringLiteral("ArticleNo")); }

    void SetNplPackID(const QString& value) { SetChildText(QStringLiteral("NplPackID"), value); }
    void SetQuantity(int value) { SetChildInt(QStringLiteral("Quantity"), value); }
    void SetPackage(const QString& value) { SetChildText(QStringLiteral("Package"), value); }
    void SetArticleNo(const QString& value) { SetChildText(QStringLiteral("ArticleNo"), value); }

private:
    QString Text(const QString& name) const;
};

// The root "PrescSvArticleData": the Article elements in order.
class TXMLPrescSvArticleData : public XmlBindingNode {
public:
    // XmlError when element is not a "PrescSvArticleData" element.
    explicit TXMLPrescSvArticleData(XmlNode element);

    int Count() const { return int(Node().ChildElements(QStringLiteral("Article")).size()); }
    // XmlError for an index outside 0..Count()-1.
    TXMLArticle Article(int index) { return TXMLArticle(Articles().Item(index)); }
    TXMLArticle Add() { return TXMLArticle(Articles().Add()); }
    TXMLArticle Insert(int index) { return TXMLArticle(Articles().Insert(index)); }
    void Delete(int index) { Articles().Remove(index); }
    void Clear() { Articles().Clear(); }

private:
    XmlChildList Articles() { return ChildList(QStringLiteral("Article")); }
};

using IXMLPrescSvArticleData = XmlDocumentBinding<TXMLPrescSvArticleData>;

// A new document: version "1.0" and an empty root.
IXMLPrescSvArticleData NewPrescSvArticleData();
// The document's root bound; XmlError when it is not "PrescSvArticleData".
TXMLPrescSvArticleData GetPrescSvArticleData(const XmlDocument& document);
// The document of a stored text (declaration included); XmlError for text that is not one.
IXMLPrescSvArticleData LoadPrescSvArticleData(const QString& text);

} // namespace qor
