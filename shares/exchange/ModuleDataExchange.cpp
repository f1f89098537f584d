/*
 * Maps the child elements of the exchange document to typed accessors. A getter and its setter
 * name the same element and leave the conversion to shared helpers: ChildText, ChildInteger and
 * ChildBoolean for values, ChildNode for one nested element and ChildItems for repeated ones. Work
 * starts at NewQorModuleDataExchange or GetQorModuleDataExchange, and the other nodes are reached
 * from the root they return. The element names are the format that modules share, so renaming one
 * affects both accessors and the documents other modules read or write.
 */
#include "ModuleDataExchange.h"

namespace qor::ModuleDataExchange {

namespace {

// New documents are created with this name and parsed ones are checked against it, so both
// functions at the end must use the same constant.
const QString kRootName = QStringLiteral("QorModuleDataExchange");

} // namespace

// A result of 0 means a written 0, not a missing element, because an absent or empty one throws
// XmlError.
int TXMLPatient::SMSDeltaDays()
{
    return ChildInteger(QStringLiteral("SMSDeltaDays"));
}
void TXMLPatient::SetSMSDeltaDays(int value)
{
    SetChildInteger(QStringLiteral("SMSDeltaDays"), value);
}
// The capital U inside the element name belongs to the format. XML names are case-sensitive, so an
// element spelled differently would not be found.
QString TXMLPatient::CellPhoneNUmber()
{
    return ChildText(QStringLiteral("CellPhoneNUmber"));
}
void TXMLPatient::SetCellPhoneNUmber(const QString& value)
{
    SetChildText(QStringLiteral("CellPhoneNUmber"), value);
}
// A missing flag is an error here and does not read as false, so a writer should set it even when
// no reminder is wanted.
bool TXMLPatient::UseSMSNotify()
{
    return ChildBoolean(QStringLiteral("UseSMSNotify"));
}
void TXMLPatient::SetUseSMSNotify(bool value)
{
    SetChildBoolean(QStringLiteral("UseSMSNotify"), value);
}
QString TXMLPatient::SMSUniqueID()
{
    return ChildText(QStringLiteral("SMSUniqueID"));
}
void TXMLPatient::SetSMSUniqueID(const QString& value)
{
    SetChildText(QStringLiteral("SMSUniqueID"), value);
}

// The numbers and the flag of a row throw when they are missing, while Caption just reads as empty
// text. Code that reads a partly filled row has to test the numbers first.
int TXMLQorDataRowType::RowID()
{
    return ChildInteger(QStringLiteral("RowID"));
}
void TXMLQorDataRowType::SetRowID(int value)
{
    SetChildInteger(QStringLiteral("RowID"), value);
}
int TXMLQorDataRowType::Version()
{
    return ChildInteger(QStringLiteral("Version"));
}
void TXMLQorDataRowType::SetVersion(int value)
{
    SetChildInteger(QStringLiteral("Version"), value);
}
int TXMLQorDataRowType::PatientID()
{
    return ChildInteger(QStringLiteral("PatientID"));
}
void TXMLQorDataRowType::SetPatientID(int value)
{
    SetChildInteger(QStringLiteral("PatientID"), value);
}
QString TXMLQorDataRowType::Caption()
{
    return ChildText(QStringLiteral("Caption"));
}
void TXMLQorDataRowType::SetCaption(const QString& value)
{
    SetChildText(QStringLiteral("Caption"), value);
}
bool TXMLQorDataRowType::Signed()
{
    return ChildBoolean(QStringLiteral("Signed"));
}
void TXMLQorDataRowType::SetSigned(bool value)
{
    SetChildBoolean(QStringLiteral("Signed"), value);
}
int TXMLQorDataRowType::JournalID()
{
    return ChildInteger(QStringLiteral("JournalID"));
}
void TXMLQorDataRowType::SetJournalID(int value)
{
    SetChildInteger(QStringLiteral("JournalID"), value);
}
int TXMLQorDataRowType::ModuleID()
{
    return ChildInteger(QStringLiteral("ModuleID"));
}
void TXMLQorDataRowType::SetModuleID(int value)
{
    SetChildInteger(QStringLiteral("ModuleID"), value);
}

// Type and ID are stored apart, so a writer has to set both. The type text is not checked here.
QString TXMLQorSelectedResource::Type()
{
    return ChildText(QStringLiteral("Type"));
}
void TXMLQorSelectedResource::SetType(const QString& value)
{
    SetChildText(QStringLiteral("Type"), value);
}
int TXMLQorSelectedResource::ID()
{
    return ChildInteger(QStringLiteral("ID"));
}
void TXMLQorSelectedResource::SetID(int value)
{
    SetChildInteger(QStringLiteral("ID"), value);
}

// This is not const because reaching an absent element creates it. A mere check for a selected
// resource goes through HasChild instead.
TXMLQorSelectedResource TXMLQorAppointmentDetailType::SelectedResource()
{
    return ChildNode<TXMLQorSelectedResource>(QStringLiteral("SelectedResource"));
}
// The list covers the User children of this one detail. LinkIdOfCopiedDetail adds its count to
// that of Resource to tell whether a copy needs a link.
TXMLQorUserTypeList TXMLQorAppointmentDetailType::User() const
{
    return ChildItems<TXMLQorUserTypeList>(QStringLiteral("User"));
}
TXMLQorAppointmentResourceTypeList TXMLQorAppointmentDetailType::Resource() const
{
    return ChildItems<TXMLQorAppointmentResourceTypeList>(QStringLiteral("Resource"));
}
// The order of the items matters: CardReadPatientOf reads the first patient and CardReadBookingOf
// the last, so reordering them changes who is found.
TXMLPatientList TXMLQorAppointmentDetailType::Patient() const
{
    return ChildItems<TXMLPatientList>(QStringLiteral("Patient"));
}
// For a copied detail the value comes from LinkIdOfCopiedDetail, which gives empty text when there
// are fewer than two users and resources together.
QString TXMLQorAppointmentDetailType::LinkID()
{
    return ChildText(QStringLiteral("LinkID"));
}
void TXMLQorAppointmentDetailType::SetLinkID(const QString& value)
{
    SetChildText(QStringLiteral("LinkID"), value);
}
// This ID is text, unlike the integer ID of a selected resource, so an absent one reads as empty
// instead of throwing.
QString TXMLQorAppointmentDetailType::ID()
{
    return ChildText(QStringLiteral("ID"));
}
void TXMLQorAppointmentDetailType::SetID(const QString& value)
{
    SetChildText(QStringLiteral("ID"), value);
}
int TXMLQorAppointmentDetailType::TypeCode()
{
    return ChildInteger(QStringLiteral("TypeCode"));
}
void TXMLQorAppointmentDetailType::SetTypeCode(int value)
{
    SetChildInteger(QStringLiteral("TypeCode"), value);
}
// Times pass through as text in both directions. A malformed value is not noticed here but only
// where a reader converts it.
QString TXMLQorAppointmentDetailType::StartTime()
{
    return ChildText(QStringLiteral("StartTime"));
}
void TXMLQorAppointmentDetailType::SetStartTime(const QString& value)
{
    SetChildText(QStringLiteral("StartTime"), value);
}
QString TXMLQorAppointmentDetailType::EndTime()
{
    return ChildText(QStringLiteral("EndTime"));
}
void TXMLQorAppointmentDetailType::SetEndTime(const QString& value)
{
    SetChildText(QStringLiteral("EndTime"), value);
}
// Kept as text although it holds minutes. NewAppointmentEnd parses it and can fall back to the end
// time when it is empty or not positive, where an integer read would throw.
QString TXMLQorAppointmentDetailType::PreferredDuration()
{
    return ChildText(QStringLiteral("PreferredDuration"));
}
void TXMLQorAppointmentDetailType::SetPreferredDuration(const QString& value)
{
    SetChildText(QStringLiteral("PreferredDuration"), value);
}
bool TXMLQorAppointmentDetailType::AllDayEvent()
{
    return ChildBoolean(QStringLiteral("AllDayEvent"));
}
void TXMLQorAppointmentDetailType::SetAllDayEvent(bool value)
{
    SetChildBoolean(QStringLiteral("AllDayEvent"), value);
}
// The two due bounds are independent texts, and nothing here checks that one lies before the
// other.
QString TXMLQorAppointmentDetailType::DueAfterTime()
{
    return ChildText(QStringLiteral("DueAfterTime"));
}
void TXMLQorAppointmentDetailType::SetDueAfterTime(const QString& value)
{
    SetChildText(QStringLiteral("DueAfterTime"), value);
}
QString TXMLQorAppointmentDetailType::DueBeforeTime()
{
    return ChildText(QStringLiteral("DueBeforeTime"));
}
void TXMLQorAppointmentDetailType::SetDueBeforeTime(const QString& value)
{
    SetChildText(QStringLiteral("DueBeforeTime"), value);
}
QString TXMLQorAppointmentDetailType::Cause()
{
    return ChildText(QStringLiteral("Cause"));
}
void TXMLQorAppointmentDetailType::SetCause(const QString& value)
{
    SetChildText(QStringLiteral("Cause"), value);
}
QString TXMLQorAppointmentDetailType::PlannedProcedures()
{
    return ChildText(QStringLiteral("PlannedProcedures"));
}
void TXMLQorAppointmentDetailType::SetPlannedProcedures(const QString& value)
{
    SetChildText(QStringLiteral("PlannedProcedures"), value);
}
// Arrived, Notified and Private are separate elements, so setting one does not supply the others.
// Each needs a value before it can be read.
bool TXMLQorAppointmentDetailType::Arrived()
{
    return ChildBoolean(QStringLiteral("Arrived"));
}
void TXMLQorAppointmentDetailType::SetArrived(bool value)
{
    SetChildBoolean(QStringLiteral("Arrived"), value);
}
bool TXMLQorAppointmentDetailType::Notified()
{
    return ChildBoolean(QStringLiteral("Notified"));
}
void TXMLQorAppointmentDetailType::SetNotified(bool value)
{
    SetChildBoolean(QStringLiteral("Notified"), value);
}
bool TXMLQorAppointmentDetailType::Private()
{
    return ChildBoolean(QStringLiteral("Private"));
}
void TXMLQorAppointmentDetailType::SetPrivate(bool value)
{
    SetChildBoolean(QStringLiteral("Private"), value);
}
// The element is "DataRow" here but "Datarow" under the root. The two spellings are not
// interchangeable, although both lists hold the same item type.
TXMLQorDataRowTypeList TXMLQorAppointmentDetailType::DataRow() const
{
    return ChildItems<TXMLQorDataRowTypeList>(QStringLiteral("DataRow"));
}

TXMLQorUnitType TXMLQorAppointmentType::Unit()
{
    return ChildNode<TXMLQorUnitType>(QStringLiteral("Unit"));
}
// SequenceID and PrimaryAppointmentID stand beside the details, not inside them, so one value
// serves the whole booking.
QString TXMLQorAppointmentType::SequenceID()
{
    return ChildText(QStringLiteral("SequenceID"));
}
void TXMLQorAppointmentType::SetSequenceID(const QString& value)
{
    SetChildText(QStringLiteral("SequenceID"), value);
}
QString TXMLQorAppointmentType::PrimaryAppointmentID()
{
    return ChildText(QStringLiteral("PrimaryAppointmentID"));
}
void TXMLQorAppointmentType::SetPrimaryAppointmentID(const QString& value)
{
    SetChildText(QStringLiteral("PrimaryAppointmentID"), value);
}
// The list may be empty, which is why FirstDetail checks the count before it takes item 0.
TXMLQorAppointmentDetailTypeList TXMLQorAppointmentType::AppointmentDetail() const
{
    return ChildItems<TXMLQorAppointmentDetailTypeList>(QStringLiteral("AppointmentDetail"));
}

QString TXMLQorMessageType::Subject()
{
    return ChildText(QStringLiteral("Subject"));
}
void TXMLQorMessageType::SetSubject(const QString& value)
{
    SetChildText(QStringLiteral("Subject"), value);
}
QString TXMLQorMessageType::Text()
{
    return ChildText(QStringLiteral("Text"));
}
void TXMLQorMessageType::SetText(const QString& value)
{
    SetChildText(QStringLiteral("Text"), value);
}
// Despite the plural name, each receiver is a Receivers element of its own with the fields of a
// user.
TXMLQorUserTypeList TXMLQorMessageType::Receivers() const
{
    return ChildItems<TXMLQorUserTypeList>(QStringLiteral("Receivers"));
}

// CareLiable and User share one type, so only the element name keeps the two persons apart.
TXMLQorUserType TXMLQorPartyExchange::CareLiable()
{
    return ChildNode<TXMLQorUserType>(QStringLiteral("CareLiable"));
}
TXMLQorUserType TXMLQorPartyExchange::User()
{
    return ChildNode<TXMLQorUserType>(QStringLiteral("User"));
}
TXMLQorUnitType TXMLQorPartyExchange::Unit()
{
    return ChildNode<TXMLQorUnitType>(QStringLiteral("Unit"));
}
TXMLQorPatientType TXMLQorPartyExchange::Patient()
{
    return ChildNode<TXMLQorPatientType>(QStringLiteral("Patient"));
}
QString TXMLQorPartyExchange::DataDate()
{
    return ChildText(QStringLiteral("DataDate"));
}
void TXMLQorPartyExchange::SetDataDate(const QString& value)
{
    SetChildText(QStringLiteral("DataDate"), value);
}

// The format allows any text here, but CardReadBookingOf accepts only a decimal number in the
// range of int.
QString TXMLQorModuleDataExchange::RequestIdent()
{
    return ChildText(QStringLiteral("RequestIdent"));
}
void TXMLQorModuleDataExchange::SetRequestIdent(const QString& value)
{
    SetChildText(QStringLiteral("RequestIdent"), value);
}
// CardReadBookingOf compares this with kCardReaderModuleId, after HasChild because an absent
// number would throw.
int TXMLQorModuleDataExchange::RequestModuleID()
{
    return ChildInteger(QStringLiteral("RequestModuleID"));
}
void TXMLQorModuleDataExchange::SetRequestModuleID(int value)
{
    SetChildInteger(QStringLiteral("RequestModuleID"), value);
}
int TXMLQorModuleDataExchange::SourceModuleID()
{
    return ChildInteger(QStringLiteral("SourceModuleID"));
}
void TXMLQorModuleDataExchange::SetSourceModuleID(int value)
{
    SetChildInteger(QStringLiteral("SourceModuleID"), value);
}
// PlannerTakesAnnouncement compares this text exactly, case included, so "response" would not
// count as "Response".
QString TXMLQorModuleDataExchange::Type()
{
    return ChildText(QStringLiteral("Type"));
}
void TXMLQorModuleDataExchange::SetType(const QString& value)
{
    SetChildText(QStringLiteral("Type"), value);
}
TXMLQorPartyExchange TXMLQorModuleDataExchange::Party()
{
    return ChildNode<TXMLQorPartyExchange>(QStringLiteral("Party"));
}
// The root uses "Users" for its repeated element, while an appointment detail uses "User" for the
// same item type.
TXMLQorUserTypeList TXMLQorModuleDataExchange::Users() const
{
    return ChildItems<TXMLQorUserTypeList>(QStringLiteral("Users"));
}
TXMLQorDataRowTypeList TXMLQorModuleDataExchange::Datarow() const
{
    return ChildItems<TXMLQorDataRowTypeList>(QStringLiteral("Datarow"));
}
// Calling this on a document without an appointment adds an empty one, after which HasChild
// reports it and PlannerTakesAnnouncement may accept the document. Test with HasChild before
// looking.
TXMLQorAppointmentType TXMLQorModuleDataExchange::Appointment()
{
    return ChildNode<TXMLQorAppointmentType>(QStringLiteral("Appointment"));
}
TXMLQorMessageType TXMLQorModuleDataExchange::Message()
{
    return ChildNode<TXMLQorMessageType>(QStringLiteral("Message"));
}

TXMLQorModuleDataExchange NewQorModuleDataExchange()
{
    return ModuleRoot<TXMLQorModuleDataExchange>(NewModuleDocument(kRootName));
}

// The document is taken by value and moved on, so a caller gives it up. ExchangeDocumentFromText
// relies on the XmlError for a wrong root to reject other documents.
TXMLQorModuleDataExchange GetQorModuleDataExchange(XmlDocument document)
{
    return ModuleRoot<TXMLQorModuleDataExchange>(AdoptModuleDocument(std::move(document), kRootName));
}

} // namespace qor::ModuleDataExchange
