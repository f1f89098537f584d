#pragma once

#include "ModuleXmlNode.h"

#include <QString>

#include <utility>

namespace qor::ModuleMessage {

// The "QorModuleMessage" document with which a module announces the rows it has just saved:
// a header with the party context and, under Module, one item per saved row. Every member is
// a child element; reading a member that is absent adds it, empty, as its parent's last
// child. Reading an absent or empty integer or Boolean throws XmlError.

// The repeating children of one name under a parent, in document order.
template <class ItemType>
class TXMLList {
public:
    TXMLList(ModuleXmlDocumentPtr owner, XmlNode parent, QString itemName)
        : m_owner(std::move(owner)), m_items(parent, std::move(itemName))
    {
    }

    int Count() const { return m_items.Count(); }
    ItemType Add() { return ItemType(m_owner, m_items.Add()); }
    // Before the item at index (0..Count()).
    ItemType Insert(int index) { return ItemType(m_owner, m_items.InsertAmongItems(index)); }
    ItemType Item(int index) const { return ItemType(m_owner, m_items.Item(index)); }

private:
    ModuleXmlDocumentPtr m_owner;
    ModuleXmlItems m_items;
};

// ID, Name, Title of a user.
class TXMLCreatedBy : public ModuleXmlPersonNode {
public:
    using ModuleXmlPersonNode::ModuleXmlPersonNode;
};

class TXMLOwnedBy : public ModuleXmlPersonNode {
public:
    using ModuleXmlPersonNode::ModuleXmlPersonNode;
};

// ID, CodeNumber, BirthDate, Name, Title.
class TXMLPatientType : public ModuleXmlPatientNode {
public:
    using ModuleXmlPatientNode::ModuleXmlPatientNode;
};

// ID (casebook type id), Name.
class TXMLJournalType : public ModuleXmlIdNameNode {
public:
    using ModuleXmlIdNameNode::ModuleXmlIdNameNode;
};

// ID, Name.
class TXMLUnitType : public ModuleXmlIdNameNode {
public:
    using ModuleXmlIdNameNode::ModuleXmlIdNameNode;
};

class TXMLHeader : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QString Created();
    QString DataDate();
    TXMLCreatedBy CreatedBy();
    TXMLOwnedBy OwnedBy();
    TXMLPatientType Patient();
    TXMLJournalType JournalType();
    TXMLUnitType Unit();
    bool Signed();
    void SetCreated(const QString& value);
    void SetDataDate(const QString& value);
    void SetSigned(bool value);
};

class TXMLDiagnose : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QString Name();
    QString Code();
    bool ChronicDiagnose();
    QString ChronicYear();
    // "M" main, "S" secondary.
    QString DiagnoseType();
    bool ContactDiagnose();
    QString Comment();
    void SetName(const QString& value);
    void SetCode(const QString& value);
    void SetChronicDiagnose(bool value);
    void SetChronicYear(const QString& value);
    void SetDiagnoseType(const QString& value);
    void SetContactDiagnose(bool value);
    void SetComment(const QString& value);
};

class TXMLPrescription : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QString Name();
    QString Strength();
    QString Form();
    QString AtcCode();
    QString Dosage();
    QString StartDate();
    QString EndDate();
    // Number of packages.
    int Quantity();
    QString Package();
    QString Comment();
    QString DiagnoseCode();
    QString DrugID();
    QString PackageID();
    bool External();
    void SetName(const QString& value);
    void SetStrength(const QString& value);
    void SetForm(const QString& value);
    void SetAtcCode(const QString& value);
    void SetDosage(const QString& value);
    void SetStartDate(const QString& value);
    void SetEndDate(const QString& value);
    void SetQuantity(int value);
    void SetPackage(const QString& value);
    void SetComment(const QString& value);
    void SetDiagnoseCode(const QString& value);
    void SetDrugID(const QString& value);
    void SetPackageID(const QString& value);
    void SetExternal(bool value);
};

// ID, Version.
class TXMLDataRow : public ModuleXmlIdNode {
public:
    using ModuleXmlIdNode::ModuleXmlIdNode;

    int Version();
    void SetVersion(int value);
};

class TXMLParticipant : public ModuleXmlIdNode {
public:
    using ModuleXmlIdNode::ModuleXmlIdNode;
};

class TXMLResource : public ModuleXmlIdNode {
public:
    using ModuleXmlIdNode::ModuleXmlIdNode;
};

class TXMLContact : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QString Name();
    QString Comment();
    void SetName(const QString& value);
    void SetComment(const QString& value);
};

using TXMLPatientTypeList = TXMLList<TXMLPatientType>;
using TXMLDataRowList = TXMLList<TXMLDataRow>;
using TXMLParticipantList = TXMLList<TXMLParticipant>;
using TXMLResourceList = TXMLList<TXMLResource>;

class TXMLPlanner : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    TXMLPatientTypeList Patient() const;
    TXMLDataRowList DataRow() const;
    TXMLParticipantList Participant() const;
    TXMLResourceList Resource() const;
    QString OriginID();
    QString StartDateTime();
    QString EndDateTime();
    TXMLUnitType Unit();
    void SetOriginID(const QString& value);
    void SetStartDateTime(const QString& value);
    void SetEndDateTime(const QString& value);
};

using TXMLDiagnoseList = TXMLList<TXMLDiagnose>;
using TXMLPrescriptionList = TXMLList<TXMLPrescription>;
using TXMLContactList = TXMLList<TXMLContact>;

class TXMLModule : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    TXMLDiagnoseList Diagnose() const;
    TXMLPrescriptionList Prescription() const;
    TXMLPlanner Planner();
    TXMLContactList Contact() const;
};

// The root, "QorModuleMessage".
class TXMLQorModuleMessage : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    TXMLHeader Header();
    TXMLModule Module();
};

// A new document (XML 1.0, no encoding declared) holding only its empty root.
TXMLQorModuleMessage NewQorModuleMessage();
// The root of a parsed document, which the nodes then keep alive. Throws XmlError when the
// root element is not "QorModuleMessage" without a namespace.
TXMLQorModuleMessage GetQorModuleMessage(XmlDocument document);

} // namespace qor::ModuleMessage
