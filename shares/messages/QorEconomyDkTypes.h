#pragma once

#include "QorMessageTypes.h"

namespace qor::QorMessage {

// The bill, article, patient and agreement types of the Danish economy bodies. Dates are XML
// dates, DateTime an XML date-time with zone (ZonedDateTimeToXml), amounts and the tax
// percentage two-decimal text (AmountToXml), codes one character.

class TXMLDkArticle : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(ArticleGroup, ArticleNo, InconvenienceCode)
    QOR_XML_BOOLEAN(MainArticle)
    QOR_XML_TEXT(Text, DateTime)
    QOR_XML_SINGLE(Quantity)
    QOR_XML_TEXT(Reimbursement, Fee, TaxPercentage, FeeIncludingTax, SpecialityType, SpecialityNo)
};

class TXMLArticleCategory : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Category)
    QOR_XML_INTEGER(Count)
};

class TXMLReferral : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Date, Type, AgreementNo)
};

class TXMLBillPatient : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(CodeNumber, Sex, BirthDate, FirstName, SurName, PatientGroup, HealthInsuranceGroup)
};

using TXMLDkArticleList = ModuleXmlList<TXMLDkArticle>;
using TXMLArticleCategoryList = ModuleXmlList<TXMLArticleCategory>;

class TXMLDkBillType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_LIST(TXMLDkArticleList, DkArticle)
    QOR_XML_LIST(TXMLArticleCategoryList, ArticleCategory)
    QOR_XML_TEXT(BillNo, BillDate, InconvenienceCode, SpecialityType, SpecialityNo, StatisticValue)
    QOR_XML_ELEMENT(TXMLReferral, Referral)
    QOR_XML_ELEMENT(TXMLBillPatient, BillPatient)
};

using TXMLDkBillTypeList = ModuleXmlList<TXMLDkBillType>;

class TXMLDkAgreementType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(AgreementName, AgreementShortName, AgreementNo, PaymentNo, AccountNo, OrganizationType, OrganizationNo)
};

} // namespace qor::QorMessage
