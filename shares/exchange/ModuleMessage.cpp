/*
 * Gives typed access to a "QorModuleMessage" document, whose root leads to a Header and a Module
 * part. The header tells who made and owns the message and which patient, unit and journal type it
 * concerns; the module part leads to a planner entry and to lists of diagnoses, prescriptions and
 * contacts. The accessors pass an element name to the same kinds of child helpers as the exchange
 * document uses and keep no values themselves. A message starts at NewQorModuleMessage or
 * GetQorModuleMessage and is then filled or read through Header() and Module().
 */
#include "ModuleMessage.h"

namespace qor::ModuleMessage {

namespace {

// Both functions at the end use this name, so a message made by one has the root that the other
// expects.
const QString kRootName = QStringLiteral("QorModuleMessage");

} // namespace

// Creator and owner have separate elements and separate types, so a node of one cannot be passed
// by mistake for the other.
TXMLCreatedBy TXMLHeader::CreatedBy()
{
    return ChildNode<TXMLCreatedBy>(QStringLiteral("CreatedBy"));
}
TXMLOwnedBy TXMLHeader::OwnedBy()
{
    return ChildNode<TXMLOwnedBy>(QStringLiteral("OwnedBy"));
}
// The header has a single Patient node, whereas a planner entry holds a list of them under the
// same element name.
TXMLPatientType TXMLHeader::Patient()
{
    return ChildNode<TXMLPatientType>(QStringLiteral("Patient"));
}
TXMLJournalType TXMLHeader::JournalType()
{
    return ChildNode<TXMLJournalType>(QStringLiteral("JournalType"));
}
TXMLUnitType TXMLHeader::Unit()
{
    return ChildNode<TXMLUnitType>(QStringLiteral("Unit"));
}
// Created and DataDate are separate texts, and setting one does not touch the other. No date is
// parsed here, so the format is up to writer and reader.
QString TXMLHeader::Created()
{
    return ChildText(QStringLiteral("Created"));
}
void TXMLHeader::SetCreated(const QString& value)
{
    SetChildText(QStringLiteral("Created"), value);
}
QString TXMLHeader::DataDate()
{
    return ChildText(QStringLiteral("DataDate"));
}
void TXMLHeader::SetDataDate(const QString& value)
{
    SetChildText(QStringLiteral("DataDate"), value);
}
// The flag goes through the Boolean helper, so its spelling in the document is decided there and
// not by callers.
bool TXMLHeader::Signed()
{
    return ChildBoolean(QStringLiteral("Signed"));
}
void TXMLHeader::SetSigned(bool value)
{
    SetChildBoolean(QStringLiteral("Signed"), value);
}

QString TXMLDiagnose::Name()
{
    return ChildText(QStringLiteral("Name"));
}
void TXMLDiagnose::SetName(const QString& value)
{
    SetChildText(QStringLiteral("Name"), value);
}
QString TXMLDiagnose::Code()
{
    return ChildText(QStringLiteral("Code"));
}
void TXMLDiagnose::SetCode(const QString& value)
{
    SetChildText(QStringLiteral("Code"), value);
}
// ChronicDiagnose and ChronicYear are not tied together: setting the flag writes no year, and a
// year does not set the flag.
bool TXMLDiagnose::ChronicDiagnose()
{
    return ChildBoolean(QStringLiteral("ChronicDiagnose"));
}
void TXMLDiagnose::SetChronicDiagnose(bool value)
{
    SetChildBoolean(QStringLiteral("ChronicDiagnose"), value);
}
// The year is text, not a number, so it can be left empty or hold something other than digits.
QString TXMLDiagnose::ChronicYear()
{
    return ChildText(QStringLiteral("ChronicYear"));
}
void TXMLDiagnose::SetChronicYear(const QString& value)
{
    SetChildText(QStringLiteral("ChronicYear"), value);
}
QString TXMLDiagnose::DiagnoseType()
{
    return ChildText(QStringLiteral("DiagnoseType"));
}
void TXMLDiagnose::SetDiagnoseType(const QString& value)
{
    SetChildText(QStringLiteral("DiagnoseType"), value);
}
// This flag is independent of ChronicDiagnose; both can be set on the same diagnosis.
bool TXMLDiagnose::ContactDiagnose()
{
    return ChildBoolean(QStringLiteral("ContactDiagnose"));
}
void TXMLDiagnose::SetContactDiagnose(bool value)
{
    SetChildBoolean(QStringLiteral("ContactDiagnose"), value);
}
QString TXMLDiagnose::Comment()
{
    return ChildText(QStringLiteral("Comment"));
}
void TXMLDiagnose::SetComment(const QString& value)
{
    SetChildText(QStringLiteral("Comment"), value);
}

QString TXMLPrescription::Name()
{
    return ChildText(QStringLiteral("Name"));
}
void TXMLPrescription::SetName(const QString& value)
{
    SetChildText(QStringLiteral("Name"), value);
}
// Strength is text and can therefore carry a unit along with the number; nothing splits the two
// here.
QString TXMLPrescription::Strength()
{
    return ChildText(QStringLiteral("Strength"));
}
void TXMLPrescription::SetStrength(const QString& value)
{
    SetChildText(QStringLiteral("Strength"), value);
}
QString TXMLPrescription::Form()
{
    return ChildText(QStringLiteral("Form"));
}
void TXMLPrescription::SetForm(const QString& value)
{
    SetChildText(QStringLiteral("Form"), value);
}
QString TXMLPrescription::AtcCode()
{
    return ChildText(QStringLiteral("AtcCode"));
}
void TXMLPrescription::SetAtcCode(const QString& value)
{
    SetChildText(QStringLiteral("AtcCode"), value);
}
QString TXMLPrescription::Dosage()
{
    return ChildText(QStringLiteral("Dosage"));
}
void TXMLPrescription::SetDosage(const QString& value)
{
    SetChildText(QStringLiteral("Dosage"), value);
}
// Start and end are plain texts that are neither parsed nor compared, so a reader has to check
// their order itself.
QString TXMLPrescription::StartDate()
{
    return ChildText(QStringLiteral("StartDate"));
}
void TXMLPrescription::SetStartDate(const QString& value)
{
    SetChildText(QStringLiteral("StartDate"), value);
}
QString TXMLPrescription::EndDate()
{
    return ChildText(QStringLiteral("EndDate"));
}
void TXMLPrescription::SetEndDate(const QString& value)
{
    SetChildText(QStringLiteral("EndDate"), value);
}
// Quantity is the one integer among the prescription's values. The others are text, apart from the
// Boolean External.
int TXMLPrescription::Quantity()
{
    return ChildInteger(QStringLiteral("Quantity"));
}
void TXMLPrescription::SetQuantity(int value)
{
    SetChildInteger(QStringLiteral("Quantity"), value);
}
QString TXMLPrescription::Package()
{
    return ChildText(QStringLiteral("Package"));
}
void TXMLPrescription::SetPackage(const QString& value)
{
    SetChildText(QStringLiteral("Package"), value);
}
QString TXMLPrescription::Comment()
{
    return ChildText(QStringLiteral("Comment"));
}
void TXMLPrescription::SetComment(const QString& value)
{
    SetChildText(QStringLiteral("Comment"), value);
}
// The code is a bare text, not a reference to a Diagnose item. Changing the code of a diagnosis
// leaves prescriptions that name it unchanged.
QString TXMLPrescription::DiagnoseCode()
{
    return ChildText(QStringLiteral("DiagnoseCode"));
}
void TXMLPrescription::SetDiagnoseCode(const QString& value)
{
    SetChildText(QStringLiteral("DiagnoseCode"), value);
}
// DrugID and PackageID are text although they are ids, so leading zeros and letters survive a
// round trip.
QString TXMLPrescription::DrugID()
{
    return ChildText(QStringLiteral("DrugID"));
}
void TXMLPrescription::SetDrugID(const QString& value)
{
    SetChildText(QStringLiteral("DrugID"), value);
}
QString TXMLPrescription::PackageID()
{
    return ChildText(QStringLiteral("PackageID"));
}
void TXMLPrescription::SetPackageID(const QString& value)
{
    SetChildText(QStringLiteral("PackageID"), value);
}
bool TXMLPrescription::External()
{
    return ChildBoolean(QStringLiteral("External"));
}
void TXMLPrescription::SetExternal(bool value)
{
    SetChildBoolean(QStringLiteral("External"), value);
}

// Only Version is handled here as an integer of its own; code that fills a row must not pass it as
// text.
int TXMLDataRow::Version()
{
    return ChildInteger(QStringLiteral("Version"));
}
void TXMLDataRow::SetVersion(int value)
{
    SetChildInteger(QStringLiteral("Version"), value);
}

QString TXMLContact::Name()
{
    return ChildText(QStringLiteral("Name"));
}
void TXMLContact::SetName(const QString& value)
{
    SetChildText(QStringLiteral("Name"), value);
}
QString TXMLContact::Comment()
{
    return ChildText(QStringLiteral("Comment"));
}
void TXMLContact::SetComment(const QString& value)
{
    SetChildText(QStringLiteral("Comment"), value);
}

// Unit is a single node, in contrast to the four lists that follow.
TXMLUnitType TXMLPlanner::Unit()
{
    return ChildNode<TXMLUnitType>(QStringLiteral("Unit"));
}
TXMLPatientTypeList TXMLPlanner::Patient() const
{
    return ChildItems<TXMLPatientTypeList>(QStringLiteral("Patient"));
}
// The element name is "DataRow", spelled as in an appointment detail of the exchange document and
// not as the "Datarow" under that document's root.
TXMLDataRowList TXMLPlanner::DataRow() const
{
    return ChildItems<TXMLDataRowList>(QStringLiteral("DataRow"));
}
// Participants and resources are held in two lists with different item types, so code that wants
// everyone and everything booked has to walk both.
TXMLParticipantList TXMLPlanner::Participant() const
{
    return ChildItems<TXMLParticipantList>(QStringLiteral("Participant"));
}
TXMLResourceList TXMLPlanner::Resource() const
{
    return ChildItems<TXMLResourceList>(QStringLiteral("Resource"));
}
QString TXMLPlanner::OriginID()
{
    return ChildText(QStringLiteral("OriginID"));
}
void TXMLPlanner::SetOriginID(const QString& value)
{
    SetChildText(QStringLiteral("OriginID"), value);
}
// The planner's times are "StartDateTime" and "EndDateTime", whereas an appointment detail uses
// "StartTime" and "EndTime". Code that copies between the two has to map the names.
QString TXMLPlanner::StartDateTime()
{
    return ChildText(QStringLiteral("StartDateTime"));
}
void TXMLPlanner::SetStartDateTime(const QString& value)
{
    SetChildText(QStringLiteral("StartDateTime"), value);
}
QString TXMLPlanner::EndDateTime()
{
    return ChildText(QStringLiteral("EndDateTime"));
}
void TXMLPlanner::SetEndDateTime(const QString& value)
{
    SetChildText(QStringLiteral("EndDateTime"), value);
}

// A module part has one Planner node but may hold several diagnoses, prescriptions and contacts,
// which is why those three come back as lists.
TXMLPlanner TXMLModule::Planner()
{
    return ChildNode<TXMLPlanner>(QStringLiteral("Planner"));
}
TXMLDiagnoseList TXMLModule::Diagnose() const
{
    return ChildItems<TXMLDiagnoseList>(QStringLiteral("Diagnose"));
}
TXMLPrescriptionList TXMLModule::Prescription() const
{
    return ChildItems<TXMLPrescriptionList>(QStringLiteral("Prescription"));
}
TXMLContactList TXMLModule::Contact() const
{
    return ChildItems<TXMLContactList>(QStringLiteral("Contact"));
}

// Header and Module are the two elements reached directly from the root; the rest of the message
// hangs below them.
TXMLHeader TXMLQorModuleMessage::Header()
{
    return ChildNode<TXMLHeader>(QStringLiteral("Header"));
}
TXMLModule TXMLQorModuleMessage::Module()
{
    return ChildNode<TXMLModule>(QStringLiteral("Module"));
}

TXMLQorModuleMessage NewQorModuleMessage()
{
    return ModuleRoot<TXMLQorModuleMessage>(NewModuleDocument(kRootName));
}

// The document is moved into the node structure together with the expected root name. The caller
// gives it up and goes on with the returned root.
TXMLQorModuleMessage GetQorModuleMessage(XmlDocument document)
{
    return ModuleRoot<TXMLQorModuleMessage>(AdoptModuleDocument(std::move(document), kRootName));
}

} // namespace qor::ModuleMessage
