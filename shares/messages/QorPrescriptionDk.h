#pragma once

#include "QorMessageTypes.h"

#include <QList>
#include <optional>

namespace qor::QorMessage {

// The prescriber: workplace code, authorisation id and the "PrescriberType" setting.
class TXMLPrescriberDk : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(ID, AuthorizationID, Type)
};

// Where the drugs are delivered; no Address for location type "P".
class TXMLDeliveryLocation : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Type, Address)
};

class TXMLPackageDk : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(ProductID)
    QOR_XML_INTEGER(Quantity)
    QOR_XML_TEXT(Description)
};

class TXMLIterationDk : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_INTEGER(DispensingRepeat, TimeInterval)
    QOR_XML_TEXT(TimeUnit)
};

using TXMLPackageDkList = ModuleXmlList<TXMLPackageDk>;

// One prescribed drug; the dates are the text of the item's date fields.
class TXMLItemDk : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Name, Form, Strength)
    QOR_XML_LIST(TXMLPackageDkList, PackageDk)
    QOR_XML_TEXT(Indication)
    QOR_XML_INTEGER(IndicationCode)
    QOR_XML_TEXT(Dosage)
    QOR_XML_INTEGER(DosageCode)
    QOR_XML_ELEMENT(TXMLIterationDk, IterationDk)
    QOR_XML_BOOLEAN(Substitution)
    QOR_XML_TEXT(ImportCompany)
    QOR_XML_BOOLEAN(Benefit)
    QOR_XML_TEXT(StartDate, EndDate)
    QOR_XML_BOOLEAN(Dosdispense, Expired)
};

using TXMLItemDkList = ModuleXmlList<TXMLItemDk>;

// "QorPrescriptionDk": one prescription of the Danish edition to a pharmacy.
class TXMLQorPrescriptionDk : public TXMLRefType {
public:
    using TXMLRefType::TXMLRefType;

    QOR_XML_TEXT(PrescribersComment, LmsDbVersion)
    QOR_XML_BOOLEAN(DoseSchemeCopy)
    QOR_XML_TEXT(DeliveryType)
    QOR_XML_ELEMENT(TXMLPrescriberDk, PrescriberDk)
    QOR_XML_ELEMENT(TXMLDeliveryLocation, DeliveryLocation)
    QOR_XML_LIST(TXMLItemDkList, ItemDk)
};

// A Danish prescription record as the prescription sender holds it.
struct PrescriptionDkPackage {
    QString productId;
    int quantity = 0;
    QString description;
};

struct PrescriptionDkItem {
    QString name;
    QString form;
    QString strength;
    QList<PrescriptionDkPackage> packages;
    QString indication;
    std::optional<int> indicationCode;
    QString dosage;
    std::optional<int> dosageCode;
    int iterations = 0;
    int iterationInterval = 0;
    QString iterationUnit;
    // 2 means no substitution.
    int substitutionCode = 0;
    QString importCompany;
    bool benefit = false;
    bool doseDispensing = false;
    // The text of the date fields; an empty date is left out.
    QString startDate;
    QString endDate;
};

struct PrescriptionDkPrescriber {
    QString workplaceCode;
    QString authorizationId;
};

struct PrescriptionDkMessage {
    int dataRowId = 0;
    int version = 0;
    // The sender's prescriber record, when it has one.
    std::optional<PrescriptionDkPrescriber> prescriber;
    // The "PrescriberType" setting.
    QString prescriberType;
    QString comment;
    bool doseSchemeCopy = false;
    QString lmsDbVersion;
    // "C": no delivery location.
    QString deliveryType;
    // "P": a location without an address.
    QString deliveryLocationType;
    QString deliveryAddress;
    QList<PrescriptionDkItem> items;
};

// Fills the body in the prescription sender's order (the prescriber record first, then the
// references and flags, the delivery location, the prescriber type, the items).
void FillQorPrescriptionDk(TXMLQorPrescriptionDk body, const PrescriptionDkMessage& prescription);

} // namespace qor::QorMessage
