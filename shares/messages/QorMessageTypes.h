#pragma once

#include "ModuleXmlMembers.h"
#include "QorMessageValues.h"

#include "Error.h"

#include <QDateTime>

namespace qor::QorMessage {

// The element types that the envelope and several body documents share. Every member is a
// child element unless it is declared as an attribute; reading a child that is absent adds it,
// empty, as its parent's last child. Reading an absent or empty integer, Boolean or single
// throws XmlError; a reader tests with HasChild first where a sender may leave one out.

// The reference part of most body documents: the receiver's reference (set only by a sender
// that holds one) and the sending data row's DataRowID and Version in decimal.
class TXMLRefType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(YourRef, YourRefVer, OurRef, OurRefVer)
};

// A sending or receiving system.
class TXMLSystemType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT_ATTRIBUTE(ID)
    QOR_XML_TEXT(Name, Address1, Address2, ZipCode, City, Country, State, PhoneNumber, FaxNumber, Email, Homepage)
};

// A person with postal and contact data.
class TXMLPersonType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Name, CareOf, Address1, Address2, ZipCode, City, CityCode, Country, State, StateCode, District, DistrictCode,
                 PhoneNumber, MobilePhone, Email, WorkPhone, BirthDate, CodeNumber)
};

// A communicating party, sender or receiver.
class TXMLCommunicationPartType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(ID, Name, Title, PhoneNumber, MobilePhone, Email, Pager)
};

// One drug of a patient's medication; the dates are XML dateTime text.
class TXMLLabMedicationType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Medication, Dosage, StartDate, EndDate)
};

// One receiver of a copy of a laboratory answer ("Zipcode" with a lower-case "c").
class TXMLLabCopyToType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Name, Address1, Address2, Zipcode, City, Receiver)
};

// A diagnosis: its code and text.
class TXMLDiagnosisType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QOR_XML_TEXT(Code, Name)
};

using TXMLLabMedicationTypeList = ModuleXmlList<TXMLLabMedicationType>;
using TXMLLabCopyToTypeList = ModuleXmlList<TXMLLabCopyToType>;
using TXMLDiagnosisTypeList = ModuleXmlList<TXMLDiagnosisType>;
// The "SubstitutionType" codes of a prescription item, as text items.
using TXMLSubstitutionTypeList = ModuleXmlTextList;

// A medication row and a copy receiver, as the laboratory and radiology bodies carry them.
struct LabMedication {
    QString medication;
    QString dosage;
    QDateTime startDate;
    QDateTime endDate;

    bool operator==(const LabMedication&) const = default;
};

struct LabCopyReceiver {
    QString name;
    QString address1;
    QString address2;
    QString zipCode;
    QString city;
    QString receiver;

    bool operator==(const LabCopyReceiver&) const = default;
};

// A data row that cannot be sent as it stands (a value the body cannot carry unchanged); the
// message says what to correct. Nothing is written to the body before it is thrown.
class MessageContentError : public Exception {
public:
    using Exception::Exception;
};

// Fill routines write many members only when the source holds a value:
// SetWhenGiven(item, &TXMLAnalysis::SetLocation, row.location).
template <class Node, class Member>
void SetWhenGiven(Node& node, void (Member::*set)(const QString&), const QString& value)
{
    if (!value.isEmpty())
        (node.*set)(value);
}

} // namespace qor::QorMessage
