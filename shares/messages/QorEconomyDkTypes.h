#pragma once

#include "QorMessageTypes.h"

#include <QDate>
#include <QDateTime>
#include <QList>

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

// The billing data as the Danish economy module holds it.
struct DkAgreement {
    QString agreementName;
    QString agreementShortName;
    QString agreementNo;
    QString paymentNo;
    QString accountNo;
    QString organizationType;
    QString organizationNo;
};

struct DkArticleLine {
    QString articleGroup;
    int articleNo = 0;
    QString inconvenienceCode;
    bool mainArticle = false;
    QString text;
    QDateTime dateTime;
    float quantity = 0;
    // Money in ten-thousandths.
    qint64 reimbursement = 0;
    qint64 fee = 0;
    double taxPercentage = 0;
    qint64 feeIncludingTax = 0;
    // Written only when set.
    QString specialityType;
    QString specialityNo;
};

struct DkArticleCount {
    QString category;
    int count = 0;
};

struct DkBill {
    int billNo = 0;
    QDate billDate;
    QString inconvenienceCode;
    QString specialityType;
    QString specialityNo;
    QString statisticValue;
    // The referral is written only when its agreement number is not blank.
    QDate referralDate;
    QString referralType;
    QString referralAgreementNo;
    QString codeNumber;
    QString sex;
    QDate birthDate;
    QString firstName;
    QString surName;
    // Collective bills only.
    QString patientGroup;
    QString healthInsuranceGroup;
    QList<DkArticleLine> articles;
    // Collective bills only; categories with a blank code are left out.
    QList<DkArticleCount> categories;
};

enum class DkBillKind { CollectiveBill, Invoice };

// Agreement in the economy module's order (AccountNo before PaymentNo).
void FillDkAgreement(TXMLDkAgreementType node, const DkAgreement& agreement);
// A bill in the economy module's order: its own members, the referral, the patient, the
// article lines, then (collective bills) the category counts. Dates are XML dates, the line's
// DateTime carries the zone, amounts have two decimals and a point.
void FillDkBill(TXMLDkBillType node, const DkBill& bill, DkBillKind kind);

} // namespace qor::QorMessage
