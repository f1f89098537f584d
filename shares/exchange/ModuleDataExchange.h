#pragma once

#include "ModuleXmlNode.h"

#include <QString>

#include <utility>

namespace qor::ModuleDataExchange {

// The "QorModuleDataExchange" document that the client's modules hand one another (copied
// and cut rows, planner requests and answers). Every member is a child element; reading a
// member that is absent adds it, empty, as its parent's last child, so a writer fixes the
// element order by the order in which it first touches the members. Reading an absent or
// empty integer or Boolean throws XmlError; test with HasChild first where unsure.

// The repeating children of one name under a parent, in document order.
template <class Item>
class TXMLList {
public:
    TXMLList(ModuleXmlDocumentPtr owner, XmlNode parent, QString itemName)
        : m_owner(std::move(owner)), m_items(parent, std::move(itemName))
    {
    }

    int Count() const { return m_items.Count(); }
    Item Add() { return Item(m_owner, m_items.Add()); }
    // index counts all the parent's child elements, not only the items.
    Item Insert(int index) { return Item(m_owner, m_items.InsertAmongChildren(index)); }
    Item Items(int index) const { return Item(m_owner, m_items.Item(index)); }

private:
    ModuleXmlDocumentPtr m_owner;
    ModuleXmlItems m_items;
};

// ID, Name, Title.
class TXMLQorUserType : public ModuleXmlPersonNode {
public:
    using ModuleXmlPersonNode::ModuleXmlPersonNode;
};

// ID, Name.
class TXMLQorUnitType : public ModuleXmlIdNameNode {
public:
    using ModuleXmlIdNameNode::ModuleXmlIdNameNode;
};

// ID, CodeNumber, BirthDate (short-date text), Name, Title.
class TXMLQorPatientType : public ModuleXmlPatientNode {
public:
    using ModuleXmlPatientNode::ModuleXmlPatientNode;
};

// A patient of an appointment, with the appointment's SMS reminder.
class TXMLPatient : public TXMLQorPatientType {
public:
    using TXMLQorPatientType::TXMLQorPatientType;

    int SMSDeltaDays();
    QString CellPhoneNUmber();
    bool UseSMSNotify();
    QString SMSUniqueID();
    void SetSMSDeltaDays(int value);
    void SetCellPhoneNUmber(const QString& value);
    void SetUseSMSNotify(bool value);
    void SetSMSUniqueID(const QString& value);
};

// ID, Name.
class TXMLQorAppointmentResourceType : public ModuleXmlIdNameNode {
public:
    using ModuleXmlIdNameNode::ModuleXmlIdNameNode;
};

// One journal data row.
class TXMLQorDataRowType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    int RowID();
    int Version();
    int PatientID();
    QString Caption();
    bool Signed();
    int JournalID();
    int ModuleID();
    void SetRowID(int value);
    void SetVersion(int value);
    void SetPatientID(int value);
    void SetCaption(const QString& value);
    void SetSigned(bool value);
    void SetJournalID(int value);
    void SetModuleID(int value);
};

// Type "User" or "Resource" tells which list ID refers to.
class TXMLQorSelectedResource : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QString Type();
    int ID();
    void SetType(const QString& value);
    void SetID(int value);
};

using TXMLQorUserTypeList = TXMLList<TXMLQorUserType>;
using TXMLQorDataRowTypeList = TXMLList<TXMLQorDataRowType>;
using TXMLQorAppointmentResourceTypeList = TXMLList<TXMLQorAppointmentResourceType>;
using TXMLPatientList = TXMLList<TXMLPatient>;

// One appointment. Times and dates are XML date-time text.
class TXMLQorAppointmentDetailType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    TXMLQorSelectedResource SelectedResource();
    TXMLQorUserTypeList User() const;
    TXMLQorAppointmentResourceTypeList Resource() const;
    TXMLPatientList Patient() const;
    QString LinkID();
    QString ID();
    int TypeCode();
    QString StartTime();
    QString EndTime();
    QString PreferredDuration();
    bool AllDayEvent();
    QString DueAfterTime();
    QString DueBeforeTime();
    QString Cause();
    QString PlannedProcedures();
    bool Arrived();
    bool Notified();
    bool Private();
    // Items named "DataRow".
    TXMLQorDataRowTypeList DataRow() const;
    void SetLinkID(const QString& value);
    void SetID(const QString& value);
    void SetTypeCode(int value);
    void SetStartTime(const QString& value);
    void SetEndTime(const QString& value);
    void SetPreferredDuration(const QString& value);
    void SetAllDayEvent(bool value);
    void SetDueAfterTime(const QString& value);
    void SetDueBeforeTime(const QString& value);
    void SetCause(const QString& value);
    void SetPlannedProcedures(const QString& value);
    void SetArrived(bool value);
    void SetNotified(bool value);
    void SetPrivate(bool value);
};

using TXMLQorAppointmentDetailTypeList = TXMLList<TXMLQorAppointmentDetailType>;

// One booking: a single appointment, a series or appointments linked across resources.
class TXMLQorAppointmentType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    TXMLQorUnitType Unit();
    QString SequenceID();
    QString PrimaryAppointmentID();
    TXMLQorAppointmentDetailTypeList AppointmentDetail() const;
    void SetSequenceID(const QString& value);
    void SetPrimaryAppointmentID(const QString& value);
};

class TXMLQorMessageType : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QString Subject();
    QString Text();
    TXMLQorUserTypeList Receivers() const;
    void SetSubject(const QString& value);
    void SetText(const QString& value);
};

// The open party of the module that made the document.
class TXMLQorPartyExchange : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    TXMLQorUserType CareLiable();
    TXMLQorUserType User();
    TXMLQorUnitType Unit();
    TXMLQorPatientType Patient();
    // XML date-time text.
    QString DataDate();
    void SetDataDate(const QString& value);
};

// The root, "QorModuleDataExchange".
class TXMLQorModuleDataExchange : public ModuleXmlNode {
public:
    using ModuleXmlNode::ModuleXmlNode;

    QString RequestIdent();
    int RequestModuleID();
    int SourceModuleID();
    // "ClipBoardCopy", "ClipBoardCut", "Request" or "Response".
    QString Type();
    TXMLQorPartyExchange Party();
    TXMLQorUserTypeList Users() const;
    // Items named "Datarow".
    TXMLQorDataRowTypeList Datarow() const;
    TXMLQorAppointmentType Appointment();
    TXMLQorMessageType Message();
    void SetRequestIdent(const QString& value);
    void SetRequestModuleID(int value);
    void SetSourceModuleID(int value);
    void SetType(const QString& value);
};

// A new document (XML 1.0, no encoding declared) holding only its empty root.
TXMLQorModuleDataExchange NewQorModuleDataExchange();
// The root of a parsed document, which the nodes then keep alive. Throws XmlError when the
// root element is not "QorModuleDataExchange" without a namespace.
TXMLQorModuleDataExchange GetQorModuleDataExchange(XmlDocument document);

} // namespace qor::ModuleDataExchange
