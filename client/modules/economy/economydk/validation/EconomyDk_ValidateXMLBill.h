#pragma once

#include "XmlBinding.h"
#include "XmlDocument.h"

#include <memory>

namespace qor::economydk {

class TBillSet;
class TEconomyDk;
class TPatientArticleSet;

class TXMLDkVal_Article : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    void SetArticleGroup(const QString& value) { SetChildText(QStringLiteral("ArticleGroup"), value); }
    void SetArticleNr(const QString& value) { SetChildText(QStringLiteral("ArticleNr"), value); }
    void SetInconvenienceCode(const QString& value) { SetChildText(QStringLiteral("InconvenienceCode"), value); }
    void SetMainArticle(bool value) { SetChildBool(QStringLiteral("MainArticle"), value); }
    void SetText(const QString& value) { SetChildText(QStringLiteral("Text"), value); }
    void SetDateTime(const QString& value) { SetChildText(QStringLiteral("DateTime"), value); }
    void SetQuantity(const QString& value) { SetChildText(QStringLiteral("Quantity"), value); }
};

class TXMLDkVal_ArticleCategory : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    void SetCategory(const QString& value) { SetChildText(QStringLiteral("Category"), value); }
    void SetCount(int value) { SetChildInt(QStringLiteral("Count"), value); }
};

// The request "DkVal_Bill": the bill's inconvenience code and speciality, its articles and the
// article category counts, in the order written.
class TXMLDkVal_Bill : public XmlBindingNode {
public:
    using XmlBindingNode::XmlBindingNode;
    void SetInconvenienceCode(const QString& value) { SetChildText(QStringLiteral("InconvenienceCode"), value); }
    void SetSpecialityType(const QString& value) { SetChildText(QStringLiteral("SpecialityType"), value); }
    void SetSpecialityNr(const QString& value) { SetChildText(QStringLiteral("SpecialityNr"), value); }
    TXMLDkVal_Article AddArticle() { return TXMLDkVal_Article(ChildList(QStringLiteral("DkVal_Article")).Add()); }
    TXMLDkVal_ArticleCategory AddArticleCategory()
    {
        return TXMLDkVal_ArticleCategory(ChildList(QStringLiteral("DkVal_ArticleCategory")).Add());
    }
};

using TXMLDkValBillDocument = XmlDocumentBinding<TXMLDkVal_Bill>;

// A new request document of XML version "1.0", written in UTF-8.
std::unique_ptr<TXMLDkValBillDocument> NewDkValBill();
// Throws XmlError when the request breaks its schema.
void ValidateDkValBill(const XmlDocument& document);

// The request of the bill's current row and those of its lines that belong to it, with the
// category counts of the bills sharing its referral: the root element's markup, checked against
// the request's schema first.
QString BuildValidationRequest(const TEconomyDk& economy, TBillSet& bill, TPatientArticleSet& patientArticles);

// "yyyy-MM-ddThh:mm:ss.zzz" in local time with the UTC offset of that moment ("Z" for none).
QString ValidationDateTimeText(const QDateTime& moment);

} // namespace qor::economydk
