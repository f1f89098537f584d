#pragma once

#include "QorMessageTypes.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace qor::QorMessage {

// Type "BGI" (bank giro) or "PGI" (plus giro) and the account number.
class TXMLPaymentAccount : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Type, Value)
};

// The fee to be paid: Amount in AmountUnit "SEK", Type "ARV".
class TXMLFee : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_ELEMENT(TXMLPaymentAccount, PaymentAccount)
    QOR_XML_INTEGER(Amount)
    QOR_XML_TEXT(AmountUnit, Type)
};

class TXMLPrescriber : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(WorkPlaceCode, Code, Type)
};

// Benefit "R" or "U", the article number with ProductIdType "NVN", the number of packages.
class TXMLPackage : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Benefit, ProductID, ProductIdType)
    QOR_XML_INTEGER(Quantity)
};

// Repeat dispensing; TimeUnit "Dg" days, "V" weeks, "Mn" months.
class TXMLIteration : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_INTEGER(DispensingRepeat, TimeInterval)
    QOR_XML_TEXT(TimeUnit)
};

using TXMLPackageList = ModuleXmlList<TXMLPackage>;

// One prescribed drug or article; the dates are XML dates.
class TXMLItem : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(LanguageOfLabel, InstructionForUse)
    QOR_XML_LIST(TXMLPackageList, Package)
    QOR_XML_ELEMENT(TXMLIteration, Iteration)
    QOR_XML_LIST(TXMLSubstitutionTypeList, SubstitutionType)
    QOR_XML_TEXT(DispenseBefore, ValidPeriod)
};

using TXMLItemList = ModuleXmlList<TXMLItem>;

// "QorPrescriptionSv": one prescription set of the Swedish edition to a pharmacy.
class TXMLQorPrescriptionSv : public TXMLRefType {
public:
    using TXMLRefType::TXMLRefType;

    QOR_XML_TEXT(PrescriptionSetID, PrescribersComment, DeliveryLocation, DeliveryLocationType)
    QOR_XML_ELEMENT(TXMLFee, Fee)
    QOR_XML_ELEMENT(TXMLPrescriber, Prescriber)
    QOR_XML_LIST(TXMLItemList, Item)
};

// The most characters a prescriber's comment may have.
inline constexpr int kPrescribersCommentMaxLength = 35;

// An article (package) row of a prescription or aid form.
struct PrescriptionSvArticle {
    // Ties the article to the drug row of the same sort order.
    int sortOrder = 0;
    bool benefit = false;
    QString articleNumber;
    int quantity = 0;
    // Aid and provision forms only.
    QString dosageText;
    bool classifiedAs26 = false;
    int dispenses = 0;
    int interval = 0;
    QString intervalPeriod;
    bool substitute = false;
    QDate dispenseBefore;
    QDate validPeriod;
};

// A drug row of a prescription.
struct PrescriptionSvDrug {
    int sortOrder = 0;
    QString dosageText;
    int dispensingRepeat = 0;
    int interval = 0;
    // "D", "W" or "M".
    QString intervalPeriod;
    bool substitute = false;
    bool startPackage = false;
    QDate dispenseBefore;
    QDate validPeriod;
};

// What the prescription facade answers for the owner and unit, and the owner's settings.
struct PrescriptionSvUnitData {
    // Address ids of the unit's delegate pharmacies.
    QList<int> delegatePharmacies;
    QString bankGiro;
    QString plusGiro;
    QString workPlaceCode;
    QString prescriberCode;
    // Setting "AccountType": 1 bank giro, 2 plus giro, any other value none.
    int accountType = 0;
    // Setting "PrescriberType".
    QString prescriberType;
};

struct PrescriptionSvMessage {
    int dataRowId = 0;
    int version = 0;
    QString tag;
    QString comment;
    QString deliveryLocation;
    int fee = 0;
    int receiverAddressId = 0;
    PrescriptionSvUnitData unit;
    // The languages the facade answers for the patient; used only when it answers exactly one.
    QStringList patientLanguages;
    // Prescriptions only; an aid or provision form has one item per article.
    QList<PrescriptionSvDrug> drugs;
    QList<PrescriptionSvArticle> articles;
};

// Fills the body of a prescription: one Item per drug row with the packages of its sort order.
// A comment longer than 35 characters or a package quantity below 1 is refused with
// MessageContentError (the body would otherwise carry another comment or quantity than the
// prescription); a prescription without articles too ("No article found").
void FillQorPrescriptionSv(TXMLQorPrescriptionSv body, const PrescriptionSvMessage& prescription);
// Fills the body of an aid or provision form: one Item per article, InstructionForUse "."
// unless the article is classified "26", only "EBY" as substitution. Refuses as above.
void FillQorPrescriptionSvAidForm(TXMLQorPrescriptionSv body, const PrescriptionSvMessage& form);

} // namespace qor::QorMessage
