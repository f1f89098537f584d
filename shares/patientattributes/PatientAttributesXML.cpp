/*
 * Gives typed access to a PatientAttributes XML document: a patient with address, relatives and
 * codes. The objects hold no values of their own; each is a light handle on one element plus a
 * shared owner of the document, so every getter and setter works directly on the XML. Documents
 * enter through NewPatientAttributes or LoadPatientAttributes, are reached from the root by way of
 * Patient(), and leave as text or bytes. Getters add the element they look for when it is missing,
 * so reading can change the document. The functions at the end interpret dates, names and name
 * marks taken from it.
 */
#include "PatientAttributesXML.h"

#include "DateUtils.h"
#include "XmlError.h"

#include <algorithm>
#include <optional>

namespace qor::PatientAttributes {

namespace {

// New and loaded documents are both tied to this name, so it must stay the same in both places.
const QString kRootName = QStringLiteral("PatientAttributes");

// Three outcomes: true, false, or no value for anything else. " TRUE " and "1" give true, while
// "yes" and an empty text give no value. HasBoolean needs that third outcome; Boolean folds it
// into false.
std::optional<bool> ParseBoolean(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0 || trimmed == u"1")
        return true;
    if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0 || trimmed == u"0")
        return false;
    return std::nullopt;
}

// Both a null date and one that IsEmptyDate treats as empty become an empty text, so a placeholder
// date is not written as if it were real. Other dates are written as, for example, 2026-03-05.
QString DateText(const QDate& value)
{
    return value.isNull() || IsEmptyDate(QDateTime(value, QTime(0, 0))) ? QString() : value.toString(Qt::ISODate);
}

// Limited to 0 to 9 on purpose. QChar::isDigit also accepts digits of other scripts, for which the
// subtraction in Digit would give wrong numbers.
bool IsAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

// The character must have passed IsAsciiDigit; '7' is 55 - 48 = 7.
int Digit(QChar character)
{
    return character.unicode() - u'0';
}

} // namespace

// Refusing anything but an element here, a null node included, lets the other methods use
// m_element without checking it again.
TXMLPatientAttributesNode::TXMLPatientAttributesNode(ModuleXmlDocumentPtr owner, XmlNode element)
    : m_owner(std::move(owner)), m_element(element)
{
    if (!m_element.IsElement())
        throw XmlError(QStringLiteral("A patient attributes node needs an XML element"));
}

// Looks without adding anything. Ask this before calling a getter when it matters whether the
// element was there, since the getter creates it.
bool TXMLPatientAttributesNode::Has(const QString& elementName) const
{
    return !m_element.FirstChildElement(elementName).IsNull();
}

// True when the child holds a readable boolean, including a readable false. It goes through
// ChildText and not Text, so the question leaves the document unchanged.
bool TXMLPatientAttributesNode::HasBoolean(const QString& elementName) const
{
    return ParseBoolean(ChildText(elementName)).has_value();
}

QString TXMLPatientAttributesNode::ChildText(const QString& name) const
{
    return m_element.FirstChildElement(name).Text();
}

// Appends a new child on every call, even when one of that name exists. Calling it twice gives two
// elements, of which Element and ChildText see the first; use SetText to replace a value.
void TXMLPatientAttributesNode::AddChildText(const QString& name, const QString& text)
{
    XmlNode element = m_element;
    element.AppendElement(name).SetText(text);
}

// Finds the first child of this name or appends an empty one, so the result is an element in
// either case. New children go last, which means that element order follows the order of first
// access: on an empty address, City() followed by SetCareOf() puts City before CareOf.
XmlNode TXMLPatientAttributesNode::Element(const QString& name) const
{
    const XmlNode child = m_element.FirstChildElement(name);
    if (!child.IsNull())
        return child;
    // The method is const but appending is not, so a copy of the handle is used. The copy refers
    // to the same node, and the new child ends up in the document itself.
    XmlNode element = m_element;
    return element.AppendElement(name);
}

// Const for the caller, yet it leaves an empty element behind if there was none. ChildText is the
// variant without that effect.
QString TXMLPatientAttributesNode::Text(const QString& name) const
{
    return Element(name).Text();
}

void TXMLPatientAttributesNode::SetText(const QString& name, const QString& value)
{
    Element(name).SetText(value);
}

// Missing, empty and unreadable texts all read as false. Call HasBoolean first where "not stated"
// must be kept apart from "no", as this call may also add the empty element.
bool TXMLPatientAttributesNode::Boolean(const QString& name) const
{
    return ParseBoolean(Text(name)).value_or(false);
}

// Writes the words, although 1 and 0 are accepted when reading.
void TXMLPatientAttributesNode::SetBoolean(const QString& name, bool value)
{
    SetText(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

// An empty date clears the text but keeps the element, so Has still answers true afterwards.
void TXMLPatientAttributesNode::SetDate(const QString& name, const QDate& value)
{
    SetText(name, DateText(value));
}

// Address

TXMLAddressType::TXMLAddressType(ModuleXmlDocumentPtr owner, XmlNode element)
    : TXMLPatientAttributesNode(std::move(owner), element)
{
}

// The getter and setter of a field meet only in the element name they both spell out. A name
// changed in one of them would make the setter write to an element that the getter never reads.
QString TXMLAddressType::CareOf() const
{
    return Text(QStringLiteral("CareOf"));
}
QString TXMLAddressType::Address1() const
{
    return Text(QStringLiteral("Address1"));
}
QString TXMLAddressType::Address2() const
{
    return Text(QStringLiteral("Address2"));
}
QString TXMLAddressType::ZipCode() const
{
    return Text(QStringLiteral("ZipCode"));
}
QString TXMLAddressType::City() const
{
    return Text(QStringLiteral("City"));
}
QString TXMLAddressType::Country() const
{
    return Text(QStringLiteral("Country"));
}
QString TXMLAddressType::State() const
{
    return Text(QStringLiteral("State"));
}
QString TXMLAddressType::CityCode() const
{
    return Text(QStringLiteral("CityCode"));
}
QString TXMLAddressType::DistrictCode() const
{
    return Text(QStringLiteral("DistrictCode"));
}
QString TXMLAddressType::StateCode() const
{
    return Text(QStringLiteral("StateCode"));
}
QString TXMLAddressType::District() const
{
    return Text(QStringLiteral("District"));
}
// Overwrites the text of the first CareOf and adds the element if needed, like the other setters
// of this class. An empty value does not remove the element.
void TXMLAddressType::SetCareOf(const QString& value)
{
    SetText(QStringLiteral("CareOf"), value);
}
void TXMLAddressType::SetAddress1(const QString& value)
{
    SetText(QStringLiteral("Address1"), value);
}
void TXMLAddressType::SetAddress2(const QString& value)
{
    SetText(QStringLiteral("Address2"), value);
}
void TXMLAddressType::SetZipCode(const QString& value)
{
    SetText(QStringLiteral("ZipCode"), value);
}
void TXMLAddressType::SetCity(const QString& value)
{
    SetText(QStringLiteral("City"), value);
}
void TXMLAddressType::SetCountry(const QString& value)
{
    SetText(QStringLiteral("Country"), value);
}
void TXMLAddressType::SetState(const QString& value)
{
    SetText(QStringLiteral("State"), value);
}
void TXMLAddressType::SetCityCode(const QString& value)
{
    SetText(QStringLiteral("CityCode"), value);
}
void TXMLAddressType::SetDistrictCode(const QString& value)
{
    SetText(QStringLiteral("DistrictCode"), value);
}
void TXMLAddressType::SetStateCode(const QString& value)
{
    SetText(QStringLiteral("StateCode"), value);
}
void TXMLAddressType::SetDistrict(const QString& value)
{
    SetText(QStringLiteral("District"), value);
}

// Relative

TXMLRelative::TXMLRelative(ModuleXmlDocumentPtr owner, XmlNode element) : TXMLPatientAttributesNode(std::move(owner), element) {}

QString TXMLRelative::Name() const
{
    return Text(QStringLiteral("Name"));
}
// Returned as the text stands in the document, which need not be a date. XMLDateToDate converts it
// and IsXMLDate tests it.
QString TXMLRelative::BirthDate() const
{
    return Text(QStringLiteral("BirthDate"));
}
QString TXMLRelative::CodeNumber() const
{
    return Text(QStringLiteral("CodeNumber"));
}
QString TXMLRelative::Profession() const
{
    return Text(QStringLiteral("Profession"));
}
QString TXMLRelative::RelativeType() const
{
    return Text(QStringLiteral("RelativeType"));
}
// Adds an empty Address when there is none. The returned handle shares the document's owner and
// may be used after this relative is gone.
TXMLAddressType TXMLRelative::Address() const
{
    return TXMLAddressType(Owner(), Element(QStringLiteral("Address")));
}
QString TXMLRelative::PhoneNumber() const
{
    return Text(QStringLiteral("PhoneNumber"));
}
QString TXMLRelative::MobilePhone() const
{
    return Text(QStringLiteral("MobilePhone"));
}
QString TXMLRelative::Email() const
{
    return Text(QStringLiteral("Email"));
}
QString TXMLRelative::WorkPhone() const
{
    return Text(QStringLiteral("WorkPhone"));
}
QString TXMLRelative::Language() const
{
    return Text(QStringLiteral("Language"));
}
QString TXMLRelative::DeceasedDate() const
{
    return Text(QStringLiteral("DeceasedDate"));
}
// Read from its own element, not derived from DeceasedDate. A relative with a date but no Deceased
// element reads as false.
bool TXMLRelative::Deceased() const
{
    return Boolean(QStringLiteral("Deceased"));
}
QString TXMLRelative::BirthPlace() const
{
    return Text(QStringLiteral("BirthPlace"));
}
void TXMLRelative::SetName(const QString& value)
{
    SetText(QStringLiteral("Name"), value);
}
// Stores the text without checking it; the overload for QDate produces the ISO form.
void TXMLRelative::SetBirthDate(const QString& value)
{
    SetText(QStringLiteral("BirthDate"), value);
}
// A null date empties the element, which XMLDateToDate later turns back into a null value.
void TXMLRelative::SetBirthDate(const QDate& value)
{
    SetDate(QStringLiteral("BirthDate"), value);
}
void TXMLRelative::SetCodeNumber(const QString& value)
{
    SetText(QStringLiteral("CodeNumber"), value);
}
void TXMLRelative::SetProfession(const QString& value)
{
    SetText(QStringLiteral("Profession"), value);
}
void TXMLRelative::SetRelativeType(const QString& value)
{
    SetText(QStringLiteral("RelativeType"), value);
}
void TXMLRelative::SetPhoneNumber(const QString& value)
{
    SetText(QStringLiteral("PhoneNumber"), value);
}
void TXMLRelative::SetMobilePhone(const QString& value)
{
    SetText(QStringLiteral("MobilePhone"), value);
}
void TXMLRelative::SetEmail(const QString& value)
{
    SetText(QStringLiteral("Email"), value);
}
void TXMLRelative::SetWorkPhone(const QString& value)
{
    SetText(QStringLiteral("WorkPhone"), value);
}
void TXMLRelative::SetLanguage(const QString& value)
{
    SetText(QStringLiteral("Language"), value);
}
void TXMLRelative::SetDeceasedDate(const QString& value)
{
    SetText(QStringLiteral("DeceasedDate"), value);
}
// Sets the date alone. Deceased has to be set separately if both are to agree.
void TXMLRelative::SetDeceasedDate(const QDate& value)
{
    SetDate(QStringLiteral("DeceasedDate"), value);
}
void TXMLRelative::SetDeceased(bool value)
{
    SetBoolean(QStringLiteral("Deceased"), value);
}
void TXMLRelative::SetBirthPlace(const QString& value)
{
    SetText(QStringLiteral("BirthPlace"), value);
}

// Code

TXMLCode::TXMLCode(ModuleXmlDocumentPtr owner, XmlNode element) : TXMLPatientAttributesNode(std::move(owner), element) {}

QString TXMLCode::Name() const
{
    return Text(QStringLiteral("Name"));
}
QString TXMLCode::Value() const
{
    return Text(QStringLiteral("Value"));
}
void TXMLCode::SetName(const QString& value)
{
    SetText(QStringLiteral("Name"), value);
}
void TXMLCode::SetValue(const QString& value)
{
    SetText(QStringLiteral("Value"), value);
}

// Lists

TXMLPatientItems::TXMLPatientItems(ModuleXmlDocumentPtr owner, XmlNode patient, const QString& itemName)
    : m_owner(std::move(owner)), m_patient(patient), m_items(patient, itemName)
{
}

// Asked anew on every use, so loops that delete items see the current number.
int TXMLPatientItems::Count() const
{
    return m_items.Count();
}

// Removes from the end, so no remaining item changes its index. The loop relies on each Delete
// lowering Count by one.
void TXMLPatientItems::Clear()
{
    while (Count() > 0)
        Delete(Count() - 1);
}

// The index must lie between 0 and Count() - 1; it is not checked here. The node is removed from
// the patient element, the parent of all items in the list.
void TXMLPatientItems::Delete(int index)
{
    m_patient.RemoveChild(m_items.Item(index));
}

XmlNode TXMLPatientItems::ItemNode(int index) const
{
    return m_items.Item(index);
}

// Adds an item without content; its fields come into being as they are set or read.
XmlNode TXMLPatientItems::AddNode()
{
    return m_items.Add();
}

// The index counts the items of this list, not all children of the patient, so elements such as
// Name do not shift it.
XmlNode TXMLPatientItems::InsertNode(int index)
{
    return m_items.InsertAmongItems(index);
}

// Returns the index the item had before removal, or -1 if it is not in this list, in which case
// nothing changes. The search ends right after the deletion, because the later items have then
// moved down by one.
int TXMLPatientItems::RemoveNode(const XmlNode& item)
{
    for (int index = 0; index < Count(); ++index) {
        if (m_items.Item(index) == item) {
            Delete(index);
            return index;
        }
    }
    return -1;
}

// Patient

TXMLPatient::TXMLPatient(ModuleXmlDocumentPtr owner, XmlNode element) : TXMLPatientAttributesNode(std::move(owner), element) {}

QString TXMLPatient::Name() const
{
    return Text(QStringLiteral("Name"));
}
QString TXMLPatient::Title() const
{
    return Text(QStringLiteral("Title"));
}
QString TXMLPatient::CodeNumber() const
{
    return Text(QStringLiteral("CodeNumber"));
}
QString TXMLPatient::BirthDate() const
{
    return Text(QStringLiteral("BirthDate"));
}
QString TXMLPatient::NameMark() const
{
    return Text(QStringLiteral("NameMark"));
}
QString TXMLPatient::Sex() const
{
    return Text(QStringLiteral("Sex"));
}
QString TXMLPatient::PhoneNumber() const
{
    return Text(QStringLiteral("PhoneNumber"));
}
QString TXMLPatient::MobilePhone() const
{
    return Text(QStringLiteral("MobilePhone"));
}
QString TXMLPatient::Email() const
{
    return Text(QStringLiteral("Email"));
}
QString TXMLPatient::WorkPhone() const
{
    return Text(QStringLiteral("WorkPhone"));
}
// Like the relative's address, this adds the element on first use. Check Has("Address") first when
// an absent address must stay absent.
TXMLAddressType TXMLPatient::Address() const
{
    return TXMLAddressType(Owner(), Element(QStringLiteral("Address")));
}
QString TXMLPatient::Nationality() const
{
    return Text(QStringLiteral("Nationality"));
}
QString TXMLPatient::Language() const
{
    return Text(QStringLiteral("Language"));
}
QString TXMLPatient::FamilyDoctorCodeSystem() const
{
    return Text(QStringLiteral("FamilyDoctorCodeSystem"));
}
QString TXMLPatient::FamilyDoctorCode() const
{
    return Text(QStringLiteral("FamilyDoctorCode"));
}
QString TXMLPatient::FamilyDoctorUnitCodeSystem() const
{
    return Text(QStringLiteral("FamilyDoctorUnitCodeSystem"));
}
QString TXMLPatient::FamilyDoctorUnitCode() const
{
    return Text(QStringLiteral("FamilyDoctorUnitCode"));
}
QString TXMLPatient::FamilyDoctorChanged() const
{
    return Text(QStringLiteral("FamilyDoctorChanged"));
}
QString TXMLPatient::FamilyDoctorStatus() const
{
    return Text(QStringLiteral("FamilyDoctorStatus"));
}
// The spelling is the element's name in the XML. Correcting it here would make values in existing
// documents unreachable.
QString TXMLPatient::MartialStatus() const
{
    return Text(QStringLiteral("MartialStatus"));
}
// False may also mean that nothing was recorded; HasBoolean with this element name tells the two
// apart.
bool TXMLPatient::InterpreterNeeded() const
{
    return Boolean(QStringLiteral("InterpreterNeeded"));
}
QString TXMLPatient::Comment() const
{
    return Text(QStringLiteral("Comment"));
}
QString TXMLPatient::DeceasedDate() const
{
    return Text(QStringLiteral("DeceasedDate"));
}
bool TXMLPatient::Deceased() const
{
    return Boolean(QStringLiteral("Deceased"));
}
// Handed out as the element's text; no decoding into image data takes place here.
QString TXMLPatient::Photo() const
{
    return Text(QStringLiteral("Photo"));
}
QString TXMLPatient::BirthPlace() const
{
    return Text(QStringLiteral("BirthPlace"));
}
// Makes a new list object on each call, over the children of this patient that are named Relative.
// Unlike Address, it does not go through Element, so asking for the list adds no empty relative.
TXMLRelativeList TXMLPatient::Relative() const
{
    return TXMLRelativeList(Owner(), Node(), QStringLiteral("Relative"));
}
TXMLCodeList TXMLPatient::Code() const
{
    return TXMLCodeList(Owner(), Node(), QStringLiteral("Code"));
}

void TXMLPatient::SetName(const QString& value)
{
    SetText(QStringLiteral("Name"), value);
}
void TXMLPatient::SetTitle(const QString& value)
{
    SetText(QStringLiteral("Title"), value);
}
void TXMLPatient::SetCodeNumber(const QString& value)
{
    SetText(QStringLiteral("CodeNumber"), value);
}
void TXMLPatient::SetBirthDate(const QString& value)
{
    SetText(QStringLiteral("BirthDate"), value);
}
// Goes through DateText, so the result is either an ISO date or an empty text.
void TXMLPatient::SetBirthDate(const QDate& value)
{
    SetDate(QStringLiteral("BirthDate"), value);
}
void TXMLPatient::SetNameMark(const QString& value)
{
    SetText(QStringLiteral("NameMark"), value);
}
void TXMLPatient::SetSex(const QString& value)
{
    SetText(QStringLiteral("Sex"), value);
}
void TXMLPatient::SetPhoneNumber(const QString& value)
{
    SetText(QStringLiteral("PhoneNumber"), value);
}
void TXMLPatient::SetMobilePhone(const QString& value)
{
    SetText(QStringLiteral("MobilePhone"), value);
}
void TXMLPatient::SetEmail(const QString& value)
{
    SetText(QStringLiteral("Email"), value);
}
void TXMLPatient::SetWorkPhone(const QString& value)
{
    SetText(QStringLiteral("WorkPhone"), value);
}
void TXMLPatient::SetNationality(const QString& value)
{
    SetText(QStringLiteral("Nationality"), value);
}
void TXMLPatient::SetLanguage(const QString& value)
{
    SetText(QStringLiteral("Language"), value);
}
void TXMLPatient::SetFamilyDoctorCodeSystem(const QString& value)
{
    SetText(QStringLiteral("FamilyDoctorCodeSystem"), value);
}
void TXMLPatient::SetFamilyDoctorCode(const QString& value)
{
    SetText(QStringLiteral("FamilyDoctorCode"), value);
}
void TXMLPatient::SetFamilyDoctorUnitCodeSystem(const QString& value)
{
    SetText(QStringLiteral("FamilyDoctorUnitCodeSystem"), value);
}
void TXMLPatient::SetFamilyDoctorUnitCode(const QString& value)
{
    SetText(QStringLiteral("FamilyDoctorUnitCode"), value);
}
void TXMLPatient::SetFamilyDoctorChanged(const QString& value)
{
    SetText(QStringLiteral("FamilyDoctorChanged"), value);
}
// Preferred where a real date is at hand, as the text overload stores whatever it is given.
void TXMLPatient::SetFamilyDoctorChanged(const QDate& value)
{
    SetDate(QStringLiteral("FamilyDoctorChanged"), value);
}
void TXMLPatient::SetFamilyDoctorStatus(const QString& value)
{
    SetText(QStringLiteral("FamilyDoctorStatus"), value);
}
void TXMLPatient::SetMartialStatus(const QString& value)
{
    SetText(QStringLiteral("MartialStatus"), value);
}
void TXMLPatient::SetInterpreterNeeded(bool value)
{
    SetBoolean(QStringLiteral("InterpreterNeeded"), value);
}
void TXMLPatient::SetComment(const QString& value)
{
    SetText(QStringLiteral("Comment"), value);
}
void TXMLPatient::SetDeceasedDate(const QString& value)
{
    SetText(QStringLiteral("DeceasedDate"), value);
}
// Leaves the Deceased flag as it is; the two elements are independent.
void TXMLPatient::SetDeceasedDate(const QDate& value)
{
    SetDate(QStringLiteral("DeceasedDate"), value);
}
void TXMLPatient::SetDeceased(bool value)
{
    SetBoolean(QStringLiteral("Deceased"), value);
}
void TXMLPatient::SetPhoto(const QString& value)
{
    SetText(QStringLiteral("Photo"), value);
}
void TXMLPatient::SetBirthPlace(const QString& value)
{
    SetText(QStringLiteral("BirthPlace"), value);
}

// Document

TXMLPatientAttributes::TXMLPatientAttributes(ModuleXmlDocumentPtr owner)
    : TXMLPatientAttributesNode(owner, owner->Document().Root())
{
}

// Works on a new document too: the first call creates the Patient element under the root. If there
// are several, the first is used.
TXMLPatient TXMLPatientAttributes::Patient() const
{
    return TXMLPatient(Owner(), Element(QStringLiteral("Patient")));
}

// Writes the whole document, including the empty elements that earlier getter calls have added.
QString TXMLPatientAttributes::Xml() const
{
    return Owner()->ToString();
}

QByteArray TXMLPatientAttributes::XmlBytes() const
{
    return Owner()->ToBytes();
}

TXMLPatientAttributes NewPatientAttributes()
{
    return TXMLPatientAttributes(NewModuleDocument(kRootName));
}

// The text is parsed first, and the resulting document is then adopted together with the root name
// this module works with. The returned object shares ownership, so the caller has no document to
// release.
TXMLPatientAttributes LoadPatientAttributes(const QString& xml)
{
    return TXMLPatientAttributes(AdoptModuleDocument(XmlDocument::ParseText(xml), kRootName));
}

// Blank text means "no date" and gives a null value, not an error. Text that fails to convert
// raises XmlError.
QDateTime XMLDateToDate(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    try {
        return XMLDateTimeToDateTime(text);
    } catch (const Exception& error) {
        // Conversion failures are turned into the XML error type with their message kept.
        // IsXMLDate catches only XmlError and would let the failure through without this step.
        throw XmlError(error.Message());
    }
}

// Blank text is not a date: the null value returned for it is invalid, so the answer is false
// without any exception.
bool IsXMLDate(const QString& text)
{
    try {
        return XMLDateToDate(text).isValid();
    } catch (const XmlError&) {
        return false;
    }
}

// Takes what stands before the first comma, untrimmed: "Family, Given" gives "Family". Without a
// comma, or with one at the very start, the whole text is returned, so a non-empty name never
// yields an empty result.
QString FamilyNameOf(const QString& name)
{
    const qsizetype comma = name.indexOf(u',');
    return comma > 0 ? name.left(comma) : name;
}

// Counterpart of FamilyNameOf with the same comma > 0 test, so both always agree on whether the
// name is split. Only the first comma splits: "Family, Given, Other" gives "Given, Other". An
// unsplit name has no given names.
QString GivenNamesOf(const QString& name)
{
    const qsizetype comma = name.indexOf(u',');
    return comma > 0 ? name.mid(comma + 1).trimmed() : QString();
}

// Reads up to two digits: "12" gives first 1 and count 2, and "7" sets first alone. Longer texts
// or ones with another character, such as "123" or "1a", give a default mark and not a partly
// filled one.
TNameMark NameMarkOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    // An empty text passes this test, as all_of is true for an empty range, so the size is checked
    // again before each character is taken.
    if (trimmed.size() > 2 || !std::all_of(trimmed.begin(), trimmed.end(), IsAsciiDigit))
        return {};
    TNameMark mark;
    if (!trimmed.isEmpty())
        mark.first = Digit(trimmed.at(0));
    if (trimmed.size() == 2)
        mark.count = Digit(trimmed.at(1));
    return mark;
}

} // namespace qor::PatientAttributes
