#pragma once

#include "ModuleXmlNode.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <utility>

namespace qor::PatientAttributes {

// The "PatientAttributes" document: one person's personal data, main address, relatives and
// codes, as the outside register, external commands and the client's own builders hand it to the
// patient card. No namespace, no attributes.
//
// The classes are handles on one element: cheap to copy, and every handle keeps the whole
// document alive. A handle on an item removed from its list must not be used again.
//
// Accessor rule: each property works on the first child element of its name. Reading an absent
// element adds it, empty, as the node's last child (so a builder fixes the element order by the
// order in which it first touches the properties); readers that must leave the document as it
// is test with Has() first. Writing replaces the element's text and never adds a second one.
// Getters are const like a pointer's: a const handle reads (and may add what it reads) but
// cannot write.
//
// Values: text as written; dates "yyyy-mm-dd" (XMLDateToDate also takes a full dateTime);
// Booleans written as "true"/"false". A Boolean that is empty or not a Boolean (possible in
// documents from outside) reads as false, and HasBoolean() says it is not given.

// Base of the element handles: presence tests and the generic access to children the binding
// does not declare ("InternalFDUserID", "InternalFDUnitID", "InternalRelativeID").
class TXMLPatientAttributesNode {
public:
    XmlNode Node() const { return m_element; }

    bool Has(const QString& elementName) const;
    // Present and holding "true" or "false" (any letter case, blanks around ignored) or "1"/"0".
    bool HasBoolean(const QString& elementName) const;

    // The text of the first child of that name; "" when there is none. Adds nothing.
    QString ChildText(const QString& name) const;
    // Appends a new child of that name holding text (also when one exists: readers see the first).
    void AddChildText(const QString& name, const QString& text);

protected:
    TXMLPatientAttributesNode(ModuleXmlDocumentPtr owner, XmlNode element);

    const ModuleXmlDocumentPtr& Owner() const { return m_owner; }

    // The accessor rule: the first child of that name, added when absent.
    XmlNode Element(const QString& name) const;
    QString Text(const QString& name) const;
    void SetText(const QString& name, const QString& value);
    bool Boolean(const QString& name) const;
    void SetBoolean(const QString& name, bool value);
    // "" for a null date and for the empty date (0100-01-01).
    void SetDate(const QString& name, const QDate& value);

private:
    ModuleXmlDocumentPtr m_owner;
    XmlNode m_element;
};

// "Address" under "Patient" and under each "Relative".
class TXMLAddressType : public TXMLPatientAttributesNode {
public:
    TXMLAddressType(ModuleXmlDocumentPtr owner, XmlNode element);

    QString CareOf() const;
    QString Address1() const;
    QString Address2() const;
    QString ZipCode() const;
    QString City() const;
    QString Country() const;
    QString State() const;
    QString CityCode() const;
    QString DistrictCode() const;
    QString StateCode() const;
    QString District() const;
    void SetCareOf(const QString& value);
    void SetAddress1(const QString& value);
    void SetAddress2(const QString& value);
    void SetZipCode(const QString& value);
    void SetCity(const QString& value);
    void SetCountry(const QString& value);
    void SetState(const QString& value);
    void SetCityCode(const QString& value);
    void SetDistrictCode(const QString& value);
    void SetStateCode(const QString& value);
    void SetDistrict(const QString& value);
};

// One "Relative" of the patient. The client adds "InternalRelativeID" by AddChildText: the stored
// relative's id, negative for one not stored yet, kNoRelativeID for the choice "[none]".
class TXMLRelative : public TXMLPatientAttributesNode {
public:
    static constexpr int kNoRelativeID = -100;

    TXMLRelative(ModuleXmlDocumentPtr owner, XmlNode element);

    QString Name() const;
    QString BirthDate() const;
    QString CodeNumber() const;
    QString Profession() const;
    QString RelativeType() const;
    TXMLAddressType Address() const;
    QString PhoneNumber() const;
    QString MobilePhone() const;
    QString Email() const;
    QString WorkPhone() const;
    QString Language() const;
    QString DeceasedDate() const;
    bool Deceased() const;
    QString BirthPlace() const;
    void SetName(const QString& value);
    void SetBirthDate(const QString& value);
    void SetBirthDate(const QDate& value);
    void SetCodeNumber(const QString& value);
    void SetProfession(const QString& value);
    void SetRelativeType(const QString& value);
    void SetPhoneNumber(const QString& value);
    void SetMobilePhone(const QString& value);
    void SetEmail(const QString& value);
    void SetWorkPhone(const QString& value);
    void SetLanguage(const QString& value);
    void SetDeceasedDate(const QString& value);
    void SetDeceasedDate(const QDate& value);
    void SetDeceased(bool value);
    void SetBirthPlace(const QString& value);
};

// One "Code" of the patient: the code type's name and the person's code in it.
class TXMLCode : public TXMLPatientAttributesNode {
public:
    TXMLCode(ModuleXmlDocumentPtr owner, XmlNode element);

    QString Name() const;
    QString Value() const;
    void SetName(const QString& value);
    void SetValue(const QString& value);
};

// The patient's child elements of one item name, in document order, found afresh on every call.
// An index outside the items throws XmlError.
class TXMLPatientItems {
public:
    int Count() const;
    void Clear();
    void Delete(int index);

protected:
    TXMLPatientItems(ModuleXmlDocumentPtr owner, XmlNode patient, const QString& itemName);

    const ModuleXmlDocumentPtr& Owner() const { return m_owner; }
    XmlNode ItemNode(int index) const;
    // A new item after the patient's last child.
    XmlNode AddNode();
    // A new item before the item at index; at Count() the same as AddNode.
    XmlNode InsertNode(int index);
    // The item's index before it was removed; -1 (nothing removed) when it is not one of the items.
    int RemoveNode(const XmlNode& item);

private:
    ModuleXmlDocumentPtr m_owner;
    XmlNode m_patient;
    ModuleXmlItems m_items;
};

template <class Item>
class TXMLPatientItemList : public TXMLPatientItems {
public:
    TXMLPatientItemList(ModuleXmlDocumentPtr owner, XmlNode patient, const QString& itemName)
        : TXMLPatientItems(std::move(owner), patient, itemName)
    {
    }

    Item Items(int index) const { return Item(Owner(), ItemNode(index)); }
    Item Add() { return Item(Owner(), AddNode()); }
    Item Insert(int index) { return Item(Owner(), InsertNode(index)); }
    int Remove(const Item& item) { return RemoveNode(item.Node()); }
};

using TXMLRelativeList = TXMLPatientItemList<TXMLRelative>;
using TXMLCodeList = TXMLPatientItemList<TXMLCode>;

// "Patient". The client adds "InternalFDUserID" and "InternalFDUnitID" by AddChildText.
class TXMLPatient : public TXMLPatientAttributesNode {
public:
    TXMLPatient(ModuleXmlDocumentPtr owner, XmlNode element);

    // Family name first, then a comma and the given names (FamilyNameOf, GivenNamesOf).
    QString Name() const;
    QString Title() const;
    QString CodeNumber() const;
    QString BirthDate() const;
    // Read with NameMarkOf.
    QString NameMark() const;
    // "M", "F"; anything else is not stated.
    QString Sex() const;
    QString PhoneNumber() const;
    QString MobilePhone() const;
    QString Email() const;
    QString WorkPhone() const;
    TXMLAddressType Address() const;
    QString Nationality() const;
    QString Language() const;
    QString FamilyDoctorCodeSystem() const;
    QString FamilyDoctorCode() const;
    QString FamilyDoctorUnitCodeSystem() const;
    QString FamilyDoctorUnitCode() const;
    QString FamilyDoctorChanged() const;
    QString FamilyDoctorStatus() const;
    QString MartialStatus() const;
    bool InterpreterNeeded() const;
    QString Comment() const;
    QString DeceasedDate() const;
    bool Deceased() const;
    QString Photo() const;
    QString BirthPlace() const;
    TXMLRelativeList Relative() const;
    TXMLCodeList Code() const;

    void SetName(const QString& value);
    void SetTitle(const QString& value);
    void SetCodeNumber(const QString& value);
    void SetBirthDate(const QString& value);
    void SetBirthDate(const QDate& value);
    void SetNameMark(const QString& value);
    void SetSex(const QString& value);
    void SetPhoneNumber(const QString& value);
    void SetMobilePhone(const QString& value);
    void SetEmail(const QString& value);
    void SetWorkPhone(const QString& value);
    void SetNationality(const QString& value);
    void SetLanguage(const QString& value);
    void SetFamilyDoctorCodeSystem(const QString& value);
    void SetFamilyDoctorCode(const QString& value);
    void SetFamilyDoctorUnitCodeSystem(const QString& value);
    void SetFamilyDoctorUnitCode(const QString& value);
    void SetFamilyDoctorChanged(const QString& value);
    void SetFamilyDoctorChanged(const QDate& value);
    void SetFamilyDoctorStatus(const QString& value);
    void SetMartialStatus(const QString& value);
    void SetInterpreterNeeded(bool value);
    void SetComment(const QString& value);
    void SetDeceasedDate(const QString& value);
    void SetDeceasedDate(const QDate& value);
    void SetDeceased(bool value);
    void SetPhoto(const QString& value);
    void SetBirthPlace(const QString& value);
};

// The document element "PatientAttributes".
class TXMLPatientAttributes : public TXMLPatientAttributesNode {
public:
    explicit TXMLPatientAttributes(ModuleXmlDocumentPtr owner);

    TXMLPatient Patient() const;

    // The whole document, starting with the declaration <?xml version="1.0"?>; as bytes it is UTF-8.
    QString Xml() const;
    QByteArray XmlBytes() const;
};

// A new document holding only an empty "PatientAttributes" element.
TXMLPatientAttributes NewPatientAttributes();
// Parses the text (an encoding in its declaration is ignored); throws XmlError for text that is
// not well-formed XML and for a root element other than "PatientAttributes" without namespace.
TXMLPatientAttributes LoadPatientAttributes(const QString& xml);

// The date, with the clock time when the text holds one, of a "yyyy-mm-dd" or full XML dateTime
// text; a zone suffix is cut off and the time taken as written. An invalid QDateTime for the
// empty text; XmlError for any other text.
QDateTime XMLDateToDate(const QString& text);
// Whether the text is a date XMLDateToDate reads (the empty text is not).
bool IsXMLDate(const QString& text);

// The parts of a "Name": the family name is the part before the first comma, the given names
// the trimmed part after it. Without a comma, or with the comma as first character, the whole
// name is the family name and there are no given names.
QString FamilyNameOf(const QString& name);
QString GivenNamesOf(const QString& name);

// A "NameMark": first digit the position (from 1; 0 none) of the first marked given name, second
// digit the number of marked names; a missing digit counts 0. Text that is not one or two digits
// (blanks around ignored) marks nothing.
struct TNameMark {
    int first = 0;
    int count = 0;
    bool operator==(const TNameMark&) const = default;
};
TNameMark NameMarkOf(const QString& text);

} // namespace qor::PatientAttributes
