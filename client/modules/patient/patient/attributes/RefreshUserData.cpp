/*
 * Compares a patient as an outside document gives it with the patient as the server stores it, and
 * copies the values the user checks into an in-memory document handed back to the caller. Prepare
 * turns the server's rows into m_storedDocument, builds the menu of stored relatives from it, and
 * lets RowBuilder add a tree row per compared value. Hidden columns of a row carry its raw values
 * and element path, which Update uses to write checked rows into m_storedDocument. The outside
 * document, patient id and code number must be set before exec, because Prepare does its work
 * once.
 */
#include "RefreshUserData.h"

#include "Attrib_Patient.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "DateUtils.h"
#include "DialogService.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "ImageModules.h"
#include "PatTypes.h"
#include "PatientAddressFields.h"
#include "TreeListModel.h"
#include "ZVFrameData.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ZVCustomcxTreeList.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <functional>

namespace qor {

using PatientAttributes::TXMLAddressType;
using PatientAttributes::TXMLCode;
using PatientAttributes::TXMLCodeList;
using PatientAttributes::TXMLPatient;
using PatientAttributes::TXMLPatientAttributes;
using PatientAttributes::TXMLPatientAttributesNode;
using PatientAttributes::TXMLRelative;
using PatientAttributes::TXMLRelativeList;

namespace {

// What a row compares; the numbers are the texts of colDataType.
enum class TValueKind { Text = 0, YesNo = 2, Date = 3 };

const QSize kClientSize(692, 487);
// Serves as both the caption of the top group and the mark in colColType that RefreshRowState
// tests.
const QString kPatientData = QStringLiteral("Patient data");
const QString kPatientCodes = QStringLiteral("Patient codes:");
// Marks the top row of the relatives in colColType, while kRelativeData is that row's caption and
// the mark of the value rows below each relative. The two must stay different, since only value
// rows may be highlighted.
const QString kRelatives = QStringLiteral("Relatives");
const QString kRelativeData = QStringLiteral("Relative data");
// This and the next two marks stand in colColType of single rows and take the place of the group
// inherited from the parent. ValueToWrite picks its special cases by the name and comment marks.
const QString kNameType = QStringLiteral("Name");
const QString kNameMarkType = QStringLiteral("NameMark");
const QString kCommentType = QStringLiteral("Comment");
// Child element that holds a relative's id in the stored document; the same name is the key inside
// the brackets of a keyed path.
const QString kRelativeIDKey = QStringLiteral("InternalRelativeID");
// The closing slash keeps "RelativeType/" from being taken for the relative itself when a path is
// keyed.
const QString kRelativeSegment = QStringLiteral("Relative/");

// --- Cells ---

QString Cell(const TZVTreeListRow& row, int column)
{
    return row.GetCell(column)->GetText();
}

void SetCell(TZVTreeListRow& row, int column, const QString& text)
{
    row.GetCell(column)->SetText(text);
}

// A row whose colDataType was not filled, such as a group row, gives 0 here and so counts as Text.
TValueKind KindOf(const TZVTreeListRow& row)
{
    return static_cast<TValueKind>(Cell(row, TRefreshUserData::colDataType).toInt());
}

// An image marks a row whose term or code type the server lacks. Such a row cannot be checked, so
// its value is not taken over.
bool HasImage(const TZVTreeListRow& row)
{
    return row.GetCell(TRefreshUserData::colImage)->GetImageIndex() >= 0;
}

// The row's own group, else its parent's.
QString GroupOf(const TZVTreeListRow& row)
{
    const QString own = Cell(row, TRefreshUserData::colColType);
    // A row with a mark of its own, such as "Name" or "Comment", answers with that mark and not
    // with the group it stands under. A top row without a parent answers with whatever it has.
    if (!own.isEmpty() || !row.GetParent())
        return own;
    return Cell(*row.GetParent(), TRefreshUserData::colColType);
}

// --- Values ---

bool BooleanText(const QString& text)
{
    // Accepts both spellings of a true XML Boolean, in any case. Other text counts as false, so
    // callers must test for an empty value first when "not given" matters.
    const QString value = text.trimmed().toLower();
    return value == QLatin1String("true") || value == QLatin1String("1");
}

QString RawBoolean(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The value of a child as a row keeps it: yes/no as "True"/"False", empty when not a Boolean.
QString RawValue(const TXMLPatientAttributesNode& node, const QString& element, TValueKind kind)
{
    // Yes/no values are brought to one spelling, so "1" and "true" both become "True" and do not
    // show up as a difference. An element that holds no Boolean stays empty, which is not the same
    // as "False".
    if (kind != TValueKind::YesNo)
        return node.ChildText(element);
    return node.HasBoolean(element) ? RawBoolean(BooleanText(node.ChildText(element))) : QString();
}

// Gives the text the user sees, and RefreshRowState compares these shown texts rather than the raw
// ones. Two raw values that are shown alike therefore count as equal.
QString ShownValue(TValueKind kind, const QString& raw)
{
    switch (kind) {
    case TValueKind::YesNo:
        return raw.isEmpty() ? QString() : BooleanText(raw) ? QStringLiteral("Yes") : QStringLiteral("No");
    case TValueKind::Date: {
        // The whole text must be a date: "2024-05-03" is accepted, while "2024-02-30" or a date
        // followed by a time is invalid and shown as empty. The raw column still keeps the
        // original text.
        const QDate date = QDate::fromString(raw.trimmed(), QStringLiteral("yyyy-MM-dd"));
        return date.isValid() ? DateToShortStr(false, date.startOfDay()) : QString();
    }
    case TValueKind::Text:
        break;
    }
    return raw;
}

// The document form of a row's raw value.
QString DocumentValue(TValueKind kind, const QString& raw)
{
    // Rows hold "True" and "False", while the document gets "true" and "false". An empty yes/no
    // value stays empty.
    return kind == TValueKind::YesNo && !raw.isEmpty() ? raw.toLower() : raw;
}

// Codes other than "M" and "F" are shown as empty; the code itself stays in the raw column and is
// what gets written.
QString SexText(const QString& sex)
{
    if (sex == QLatin1String("M"))
        return QStringLiteral("Male");
    if (sex == QLatin1String("F"))
        return QStringLiteral("Female");
    return {};
}

// The stored comment with the outside one after a blank, unless it holds it already.
QString CombinedComment(const QString& stored, const QString& outside)
{
    // Stored "Asthma" and outside "Nut allergy" give "Asthma Nut allergy". Taking the same comment
    // again changes nothing, because the stored text then contains it, so repeated updates do not
    // pile up copies.
    if (outside.isEmpty() || stored.contains(outside))
        return stored;
    return stored.isEmpty() ? outside : stored + u' ' + outside;
}

// --- Paths ---

// "Patient/.../<element>/" of an element at or below "Patient".
QString ElementPath(XmlNode element)
{
    QStringList names;
    // Walks upward and puts each name in front, so the path reads from the top down. Stopping at
    // "Patient" leaves out the document's outer elements, and the path readers below rely on
    // "Patient" being the first segment.
    for (XmlNode node = element; !node.IsNull(); node = node.Parent()) {
        names.prepend(node.LocalName());
        if (node.LocalName() == QLatin1String("Patient"))
            break;
    }
    return names.join(u'/') + u'/';
}

// With id 17, "Patient/Relative/Address/City/" becomes
// "Patient/Relative[InternalRelativeID=17]/Address/City/". A path without a plain "Relative/"
// segment, which includes one that is already keyed, comes back unchanged; this is why callers
// start from the row's own path each time.
QString KeyedRelativePath(const QString& path, int relativeId)
{
    QString keyed = path;
    const qsizetype at = keyed.indexOf(kRelativeSegment);
    if (at >= 0)
        keyed.replace(at, kRelativeSegment.size(), QStringLiteral("Relative[%1=%2]/").arg(kRelativeIDKey).arg(relativeId));
    return keyed;
}

// The relative id a keyed path names; 0 when it names none.
int KeyedRelativeID(const QString& path)
{
    // For "Patient/Relative[InternalRelativeID=-4]/Name/" the text between the equals sign and the
    // bracket is "-4", so the result is negative: the row belongs to a relative that is still to
    // be created.
    const QString marker = kRelativeIDKey + u'=';
    const qsizetype at = path.indexOf(marker);
    if (at < 0)
        return 0;
    const qsizetype from = at + marker.size();
    return path.mid(from, path.indexOf(u']', from) - from).toInt();
}

// One step of a path. A plain step names an element; a keyed one, written "Code[Name=X]", also
// says which child element must hold which text, to pick one among several elements of the same
// name.
struct PathSegment {
    QString element;
    QString key;
    QString value;
    bool keyed = false;
};

// Every segment of the path, "Patient" first.
QList<PathSegment> SegmentsOf(const QString& path)
{
    QList<PathSegment> segments;
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        PathSegment segment;
        const qsizetype open = part.indexOf(u'[');
        const qsizetype equals = part.indexOf(u'=', open);
        // "Relative[InternalRelativeID=17]" has its bracket at 8 and its equals sign at 27, giving
        // the element "Relative", the 18 letters of the key and the value "17". The first equals
        // sign ends the key, so a value may contain further ones. Text that does not fit the
        // pattern is kept whole as a plain element name.
        if (open > 0 && equals > open && part.endsWith(u']')) {
            segment.element = part.left(open);
            segment.key = part.mid(open + 1, equals - open - 1);
            segment.value = part.mid(equals + 1, part.size() - equals - 2);
            segment.keyed = true;
        } else {
            segment.element = part;
        }
        segments.append(segment);
    }
    return segments;
}

// A plain segment leads to the first child of that name. A keyed one leads to the first child
// whose key element holds exactly the wanted text, and to null when none does.
XmlNode FindChild(const XmlNode& parent, const PathSegment& segment)
{
    if (!segment.keyed)
        return parent.FirstChildElement(segment.element);
    for (const XmlNode& child : parent.ChildElements(segment.element))
        if (child.FirstChildElement(segment.key).Text() == segment.value)
            return child;
    return {};
}

// The element the segments lead to from node; null when one is missing.
XmlNode FindElement(XmlNode node, const QList<PathSegment>& segments)
{
    // Stops at the first missing step, so the search does not go on below a null node. With no
    // segments the starting node itself is the result.
    for (const PathSegment& segment : segments) {
        node = FindChild(node, segment);
        if (node.IsNull())
            break;
    }
    return node;
}

// The element at a path from "Patient".
XmlNode FindPatientElement(const XmlNode& patient, const QString& path)
{
    // The first segment is "Patient", which is the node passed in, so the search starts with the
    // second one.
    return FindElement(patient, SegmentsOf(path).mid(1));
}

// The element a relative's row path ("Patient/Relative/Address/City/") names below that relative.
XmlNode FindRelativeElement(const XmlNode& relative, const QString& path)
{
    // What stands before "Relative" is dropped along with it, so "Patient/Relative/Address/City/"
    // is looked up as Address, then City, below the given relative. The segment is compared by its
    // element name, so a keyed path works as well as a plain one.
    const QList<PathSegment> segments = SegmentsOf(path);
    for (qsizetype index = 0; index < segments.size(); ++index)
        if (segments.at(index).element == QLatin1String("Relative"))
            return FindElement(relative, segments.mid(index + 1));
    return {};
}

// Creates what is missing on the way: plain elements, and a new relative for a negative
// relative id nobody has. Null when a keyed element is missing otherwise.
XmlNode ElementForWriting(const XmlNode& patient, const QString& path)
{
    XmlNode node = patient;
    // Every step is first looked up and created only when missing. The second value written for a
    // new relative thus finds the element that the first one created, and all its values end up
    // together.
    for (const PathSegment& segment : SegmentsOf(path).mid(1)) {
        XmlNode child = FindChild(node, segment);
        if (child.IsNull() && !segment.keyed) {
            // Plain elements can be absent simply because nothing was stored, such as the address
            // of a patient without a domiciled one or the value of an unused code.
            child = node.AppendElement(segment.element);
        } else if (child.IsNull() && segment.element == QLatin1String("Relative") && segment.key == kRelativeIDKey &&
                   segment.value.toInt() < 0) {
            child = node.AppendElement(segment.element);
            // The new relative gets its id at once, since later paths find it by this child alone.
            child.AppendElement(kRelativeIDKey).SetText(segment.value);
        }
        if (child.IsNull())
            return {};
        node = child;
    }
    return node;
}

// --- Server rows ---

QString TermName(TZVFrameData& frameData, const Field& termId)
{
    // A missing or non-positive id and an id unknown to the session all give an empty name, which
    // the comparison treats as "no value stored".
    if (termId.IsNull() || termId.AsInteger() <= 0)
        return {};
    const TzvTerm* term = frameData.GetTerm(termId.AsInteger());
    return term ? term->termName : QString();
}

QString Text(const DataSet& rows, QLatin1StringView field)
{
    return rows.FieldByName(field).AsString();
}

// A null field becomes an invalid date rather than some default day.
QDate Date(const DataSet& rows, QLatin1StringView field)
{
    const Field& value = rows.FieldByName(field);
    return value.IsNull() ? QDate() : value.AsDateTime().date();
}

// The current row's address; rows without the register's codes (a relative's) leave them out.
void StoreAddress(TXMLAddressType address, const DataSet& rows)
{
    address.SetCareOf(Text(rows, PatientAddressFields::kCareOf));
    address.SetAddress1(Text(rows, PatientAddressFields::kAddress1));
    address.SetAddress2(Text(rows, PatientAddressFields::kAddress2));
    address.SetZipCode(Text(rows, PatientAddressFields::kZipCode));
    address.SetCity(Text(rows, PatientAddressFields::kCity));
    address.SetCountry(Text(rows, PatientAddressFields::kCountry));
    address.SetState(Text(rows, PatientAddressFields::kState));
    // The district column stands for the whole set: rows without it are taken to lack the city,
    // state and district codes too, and reading those by name is avoided.
    if (!rows.FindField(PatientAddressFields::kDistrict))
        return;
    address.SetDistrict(Text(rows, PatientAddressFields::kDistrict));
    address.SetCityCode(Text(rows, PatientAddressFields::kCityCode));
    address.SetStateCode(Text(rows, PatientAddressFields::kStateCode));
    address.SetDistrictCode(Text(rows, PatientAddressFields::kDistrictCode));
}

// Scans from the first row and needs an exact match, including case. The cursor of the data set is
// moved, so callers pass a set they do not read from afterwards.
bool HasTermNamed(DataSet& terms, const QString& name)
{
    for (terms.First(); !terms.Eof(); terms.Next())
        if (terms.FieldByName(PatientCodeFields::kTermName).AsString() == name)
            return true;
    return false;
}

QList<QIcon> ActionImages()
{
    const ImageList& list = ImageModule2().PatientAttributes_Actions16();
    QList<QIcon> icons;
    for (int index = 0; index < list.Count(); ++index)
        icons.append(list.GetIcon(index));
    return icons;
}

QPushButton* AddButton(QBoxLayout& layout, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    // In a Qt dialog a push button is an automatic default that Enter can press; switching this
    // off keeps Enter from starting an update or closing the form by accident.
    button->setAutoDefault(false);
    layout.addWidget(button);
    return button;
}

} // namespace

// --- TRelativeMenuItem ---

TRelativeMenuItem::TRelativeMenuItem(const QString& caption, int relativeId, TXMLRelative relative, QObject* parent)
    : QAction(caption, parent), m_relativeId(relativeId), m_relative(std::move(relative))
{
}

// --- Rows ---

// Adds the comparison rows of an outside document: the patient's values, its codes and its
// relatives, each against the stored patient.
class TRefreshUserData::RowBuilder {
public:
    // Keeps references to the dialog, its tree and both patients, so a builder must not outlive
    // them. The stored relatives' menu items must exist already, since AddRelative matches against
    // them.
    RowBuilder(TRefreshUserData& dialog, TZVFrameData& frameData, const TXMLPatient& outside, const TXMLPatient& stored)
        : m_dialog(dialog), m_tree(*dialog.m_treeList), m_frameData(frameData), m_outside(outside), m_stored(stored)
    {
    }

    // Codes and relatives get their group only when the outside document has at least one; the
    // patient group is added in any case.
    void Build()
    {
        AddPatientRows();
        if (m_outside.Has(QStringLiteral("Code")))
            AddCodeRows();
        if (m_outside.Has(QStringLiteral("Relative")))
            AddRelativeRows();
    }

private:
    // Group rows get no path. RefreshRowState relies on this to leave them unmarked, even where
    // their cells differ.
    TZVTreeListRow& AddGroup(int level, const QString& caption, const QString& group)
    {
        TZVTreeListRow& row = *m_tree.AddRow(level, level == 0, QString());
        row.SetIsGroup(true);
        SetCell(row, colType, caption);
        SetCell(row, colColType, group);
        return row;
    }

    // Nothing when outside has no such child, unless the row is always shown.
    TZVTreeListRow* AddRow(const QString& caption, const QString& element, TValueKind kind,
                           const TXMLPatientAttributesNode& outside, const TXMLPatientAttributesNode* stored, int level,
                           bool alwaysShown = false)
    {
        // A yes/no element must hold a Boolean to count as given, so an empty or malformed one
        // adds no row unless the row is always shown.
        const bool given = kind == TValueKind::YesNo ? outside.HasBoolean(element) : outside.Has(element);
        if (!given && !alwaysShown)
            return nullptr;
        TZVTreeListRow& row = *m_tree.AddRow(level, false, QString());
        // The path is built from where the outside value stands, so the city of the patient's
        // address gives "Patient/Address/City/". It says where to write in the stored document as
        // well, because both documents use the same structure.
        row.SetData(ElementPath(outside.Node()) + element + u'/');
        SetCell(row, colDataType, QString::number(int(kind)));
        SetCell(row, colType, caption);
        // No stored counterpart, such as an unmatched relative or a missing address, leaves the
        // stored columns empty, so a non-empty outside value shows up as a difference.
        const QString storedValue = stored ? RawValue(*stored, element, kind) : QString();
        const QString outsideValue = RawValue(outside, element, kind);
        SetCell(row, colRealValuePatient, storedValue);
        SetCell(row, colPatientValue, ShownValue(kind, storedValue));
        SetCell(row, colRealValueBefReg, outsideValue);
        SetCell(row, colRegisterValue, ShownValue(kind, outsideValue));
        return &row;
    }

    void AddTextRows(const QList<std::pair<const char*, const char*>>& rows, const TXMLPatientAttributesNode& outside,
                     const TXMLPatientAttributesNode* stored, int level)
    {
        for (const auto& [caption, element] : rows)
            AddRow(QString::fromUtf8(caption), QString::fromLatin1(element), TValueKind::Text, outside, stored, level);
    }

    void AddPatientRows()
    {
        AddGroup(0, kPatientData, kPatientData);
        AddTextRows({{"Title: ", "Title"}}, m_outside, &m_stored, 1);
        // The given and family names are two rows over the single element Name, each showing its
        // own part. Both are always shown because RebuiltName needs the two parts to put the whole
        // name together.
        AddNameRow(QStringLiteral("Name:"), PatientGivenNames);
        // The row is asked for with alwaysShown, so AddRow returns a row and its result can be
        // used without a test. The mark keeps it apart from the two name rows, and its value is
        // written as it stands.
        SetCell(*AddRow(QStringLiteral("Name mark:"), QStringLiteral("NameMark"), TValueKind::Text, m_outside, &m_stored, 1,
                        true),
                colColType, kNameMarkType);
        AddNameRow(QStringLiteral("Family name:"), PatientFamilyName);
        if (TZVTreeListRow* sex = AddRow(QStringLiteral("Gender:"), QStringLiteral("Sex"), TValueKind::Text, m_outside, &m_stored,
                                         1)) {
            // The raw columns keep "M" or "F" for writing; only the two shown columns are replaced
            // with words.
            SetCell(*sex, colPatientValue, SexText(Cell(*sex, colRealValuePatient)));
            SetCell(*sex, colRegisterValue, SexText(Cell(*sex, colRealValueBefReg)));
        }
        AddAddressRows();
        AddTextRows({{"BirthPlace:", "BirthPlace"},
                     {"Phone number:", "PhoneNumber"},
                     {"Mobile phone:", "MobilePhone"},
                     {"Work phone:", "WorkPhone"},
                     {"Email:", "Email"}},
                    m_outside, &m_stored, 1);
        AddRow(QStringLiteral("Deceased"), QStringLiteral("Deceased"), TValueKind::YesNo, m_outside, &m_stored, 1);
        AddRow(QStringLiteral("DeceasedDate"), QStringLiteral("DeceasedDate"), TValueKind::Date, m_outside, &m_stored, 1);
        // The document holds ids for the doctor and the unit, so these two rows look up names for
        // display. The lookups run while the row is built and are not kept.
        AddFamilyDoctorRow(QStringLiteral("Family doctor:"), QStringLiteral("InternalFDUserID"),
                           [this](int id) { return m_frameData.GetUserByUserID(id).Name(); });
        AddFamilyDoctorRow(QStringLiteral("Unit:"), QStringLiteral("InternalFDUnitID"),
                           [this](int id) { return m_frameData.GetUnit(id).name; });
        AddTermRow(QStringLiteral("Status:"), QStringLiteral("FamilyDoctorStatus"),
                   [this] { return FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetFamilyDoctorStatuses); });
        AddRow(QStringLiteral("Date:"), QStringLiteral("FamilyDoctorChanged"), TValueKind::Date, m_outside, &m_stored, 1);
        AddTermRow(QStringLiteral("Nationality:"), QStringLiteral("Nationality"), [this] {
            auto terms = std::make_unique<DataSet>();
            CallInto(*terms, m_frameData.Facade(), EditPatientFacade::GetNationalities);
            return terms;
        });
        AddTermRow(QStringLiteral("Language:"), QStringLiteral("Language"), [this] {
            auto terms = std::make_unique<DataSet>();
            CallInto(*terms, m_frameData.Facade(), EditPatientFacade::GetLanguages);
            return terms;
        });
        AddTermRow(QStringLiteral("Marital status:"), QStringLiteral("MartialStatus"),
                   [this] { return FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetMaritalStatuses); });
        AddRow(QStringLiteral("Interpreter needed:"), QStringLiteral("InterpreterNeeded"), TValueKind::YesNo, m_outside,
               &m_stored, 1);
        if (TZVTreeListRow* comment = AddRow(QStringLiteral("Comment:"), QStringLiteral("Comment"), TValueKind::Text, m_outside,
                                             &m_stored, 1))
            SetCell(*comment, colColType, kCommentType);
    }

    // The whole names stay in the raw columns; the shown ones are the part.
    void AddNameRow(const QString& caption, QString (*part)(const QString&))
    {
        // Since the raw columns hold the whole name, they must not be compared or shown for these
        // rows. Update takes the shown part, and RebuiltName joins it with that of the other row.
        TZVTreeListRow& row = *AddRow(caption, QStringLiteral("Name"), TValueKind::Text, m_outside, &m_stored, 1, true);
        SetCell(row, colPatientValue, part(Cell(row, colRealValuePatient)));
        SetCell(row, colRegisterValue, part(Cell(row, colRealValueBefReg)));
        SetCell(row, colColType, kNameType);
    }

    void AddAddressRows()
    {
        if (!m_outside.Has(QStringLiteral("Address")))
            return;
        const TXMLAddressType outside = m_outside.Address();
        // Without a stored address the rows are still added, with empty stored values. Taking one
        // over then makes ElementForWriting create the address.
        const std::optional<TXMLAddressType> stored = m_stored.Has(QStringLiteral("Address")) ? std::optional(m_stored.Address())
                                                                                              : std::nullopt;
        AddTextRows({{"Care of:", "CareOf"},
                     {"Address 1:", "Address1"},
                     {"Address 2:", "Address2"},
                     {"Zipcode:", "ZipCode"},
                     {"City:", "City"},
                     {"Citycode:", "CityCode"},
                     {"District:", "District"},
                     {"Districtcode:", "DistrictCode"},
                     {"State:", "State"},
                     {"Statecode:", "StateCode"},
                     {"Country:", "Country"}},
                    outside, stored ? &*stored : nullptr, 1);
    }

    // The ids stay in the raw columns; the shown values are the names.
    void AddFamilyDoctorRow(const QString& caption, const QString& element, const std::function<QString(int)>& nameOf)
    {
        TZVTreeListRow& row = *AddRow(caption, element, TValueKind::Text, m_outside, &m_stored, 1, true);
        // A blank or non-numeric id reads as 0 and is shown as empty instead of being looked up.
        // The rows are compared by these names, so two different ids with the same name are not
        // seen as a difference.
        const auto shown = [&](int rawColumn) {
            const int id = Cell(row, rawColumn).toInt();
            return id >= 1 ? nameOf(id) : QString();
        };
        SetCell(row, colPatientValue, shown(colRealValuePatient));
        SetCell(row, colRegisterValue, shown(colRealValueBefReg));
    }

    void AddTermRow(const QString& caption, const QString& element, const std::function<std::unique_ptr<DataSet>()>& readTerms)
    {
        TZVTreeListRow* row = AddRow(caption, element, TValueKind::Text, m_outside, &m_stored, 1);
        // The terms are read from the server only when the row exists. If the outside document
        // says "Swedish" and no term has that name, the row gets the image and cannot be taken
        // over, as there is no term to store it under.
        if (row && !HasTermNamed(*readTerms(), Cell(*row, colRealValueBefReg)))
            row->GetCell(colImage)->SetImageIndex(kNotTakenImage);
    }

    void AddCodeRows()
    {
        AddGroup(0, kPatientCodes, kPatientCodes);
        const TXMLCodeList outsideCodes = m_outside.Code();
        for (int index = 0; index < outsideCodes.Count(); ++index) {
            const TXMLCode outside = outsideCodes.Items(index);
            const QString name = outside.ChildText(QStringLiteral("Name"));
            // The stored document has a code for each code type on the server, filled or not. A
            // name without a stored code therefore means that the code type itself is missing, not
            // just the patient's value.
            const std::optional<TXMLCode> stored = StoredCode(name);
            TZVTreeListRow* row = AddRow(name, QStringLiteral("Value"), TValueKind::Text, outside, stored ? &*stored : nullptr,
                                         1);
            // A code that has a name but no Value element adds no row.
            if (!row)
                continue;
            // All codes share the path "Patient/Code/Value/", so the name is needed as a key to
            // write to the right one.
            SetCell(*row, colXMLID, QStringLiteral("Patient/Code[Name=%1]/Value/").arg(name));
            if (!stored)
                row->GetCell(colImage)->SetImageIndex(kNotTakenImage);
        }
    }

    std::optional<TXMLCode> StoredCode(const QString& name) const
    {
        const TXMLCodeList codes = m_stored.Code();
        for (int index = 0; index < codes.Count(); ++index)
            if (codes.Items(index).ChildText(QStringLiteral("Name")) == name)
                return codes.Items(index);
        return std::nullopt;
    }

    void AddRelativeRows()
    {
        AddGroup(0, kRelativeData, kRelatives);
        const TXMLRelativeList outsideRelatives = m_outside.Relative();
        for (int index = 0; index < outsideRelatives.Count(); ++index)
            AddRelative(outsideRelatives.Items(index));
    }

    void AddRelative(const TXMLRelative& outside)
    {
        // Each outside relative uses up a number of its own, even if a match replaces it just
        // below. Gaps do not matter; what counts is that two unmatched relatives never share an
        // id, or their values would land in one element.
        int relativeId = --m_dialog.m_nextNewRelativeID;
        std::optional<TXMLRelative> match;
        const QString codeNumber = outside.ChildText(QStringLiteral("CodeNumber"));
        for (TRelativeMenuItem* item : std::as_const(m_dialog.m_relativeItems)) {
            const QString storedNumber = item->Relatives().ChildText(QStringLiteral("CodeNumber"));
            // A stored relative without a code number, the "[none]" entry among them, is not
            // matched, so two blank numbers do not count as the same person.
            if (storedNumber.isEmpty() || storedNumber != codeNumber)
                continue;
            relativeId = item->RelativeID();
            // A matched relative is greyed out in the menu so that the user cannot choose it for a
            // second outside relative as well.
            item->setEnabled(false);
            match = item->Relatives();
        }
        TZVTreeListRow& group = AddGroup(1, QString(), QString());
        // MatchRelative reads this tag to find out which stored relative the group held before and
        // make it selectable again.
        group.SetTag(relativeId);
        const QString matchText = match ? QStringLiteral("Match with: ") + match->ChildText(QStringLiteral("Name"))
                                        : QStringLiteral("No match");
        // Gives a caption such as "Mother - Match with: Anna". MatchRelative later cuts it at the
        // first " -" to replace the second half, so the separator here and the cut there must
        // agree.
        SetCell(group, colType, outside.ChildText(QStringLiteral("RelativeType")) + QStringLiteral(" - ") + matchText);

        const TXMLPatientAttributesNode* stored = match ? &*match : nullptr;
        AddTextRows({{"Relative type:", "RelativeType"}, {"Name:", "Name"}}, outside, stored, 2);
        AddRow(QStringLiteral("BirthDate:"), QStringLiteral("BirthDate"), TValueKind::Date, outside, stored, 2);
        AddTextRows({{"Relative ID:", "CodeNumber"},
                     {"Profession:", "Profession"},
                     {"Phone number:", "PhoneNumber"},
                     {"Mobile phone:", "MobilePhone"},
                     {"Email:", "Email"},
                     {"Work phone:", "WorkPhone"},
                     {"Language", "Language"}},
                    outside, stored, 2);
        AddRow(QStringLiteral("Deceased"), QStringLiteral("Deceased"), TValueKind::YesNo, outside, stored, 2);
        AddRow(QStringLiteral("DeceasedDate"), QStringLiteral("DeceasedDate"), TValueKind::Date, outside, stored, 2);
        if (outside.Has(QStringLiteral("Address"))) {
            const std::optional<TXMLAddressType> storedAddress = match && match->Has(QStringLiteral("Address"))
                                                                     ? std::optional(match->Address())
                                                                     : std::nullopt;
            AddTextRows({{"CareOf:", "CareOf"},
                         {"Address 1:", "Address1"},
                         {"Address 2:", "Address2"},
                         {"ZipCode:", "ZipCode"},
                         {"City:", "City"},
                         {"Country:", "Country"},
                         {"State:", "State"}},
                        outside.Address(), storedAddress ? &*storedAddress : nullptr, 2);
        }
        // The value rows are marked and keyed in one pass after all of them are added. The plain
        // path stays in the row's data, so that a later change of match can key it afresh with
        // another id.
        for (int child = 0; child < group.GetChildCount(); ++child) {
            TZVTreeListRow& row = *group.GetChild(child);
            SetCell(row, colColType, kRelativeData);
            SetCell(row, colXMLID, KeyedRelativePath(RowPath(row), relativeId));
        }
    }

    TRefreshUserData& m_dialog;
    TZVTreeList& m_tree;
    TZVFrameData& m_frameData;
    const TXMLPatient& m_outside;
    const TXMLPatient& m_stored;
};

// --- TRefreshUserData ---

TRefreshUserData::TRefreshUserData(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("RefreshUserData")), m_storedDocument(PatientAttributes::NewPatientAttributes()),
      m_treeList(new TZVTreeList), m_popupMenu(new QMenu(this))
{
    setWindowTitle(QStringLiteral("Update Patient data"));
    resize(kClientSize);
    m_treeList->setObjectName(QStringLiteral("TreeList"));
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu1"));

    // The buttons and the tree are created without a parent; Qt makes them children of this form
    // once their layouts are added to the form's own layout further down.
    auto* right = new QVBoxLayout;
    QPushButton* update = AddButton(*right, QStringLiteral("btnUpdate"), QStringLiteral("Update"));
    QPushButton* uncheckAll = AddButton(*right, QStringLiteral("btnUncheckAll"), QStringLiteral("Uncheck all"));
    QPushButton* checkAll = AddButton(*right, QStringLiteral("btnCheckAll"), QStringLiteral("Check all"));
    right->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_treeList, 1);
    middle->addLayout(right);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    m_btnOK = AddButton(*bottom, QStringLiteral("btnOK"), QStringLiteral("OK"));
    QPushButton* cancel = AddButton(*bottom, QStringLiteral("btnCancel"), QStringLiteral("Cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);

    connect(update, &QPushButton::clicked, this, &TRefreshUserData::Update);
    connect(uncheckAll, &QPushButton::clicked, this, [this] { CheckAll(false); });
    connect(checkAll, &QPushButton::clicked, this, [this] { CheckAll(true); });
    connect(m_btnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

    // A row with an image can be unchecked but not checked. SetRowChecked keeps the same rule for
    // double clicks and for the two check buttons, which set the mark directly.
    m_treeList->SetOnCanCheck([](TZVTreeListRow& row, bool& allow) { allow = row.GetChecked() || !HasImage(row); });
    m_treeList->SetOnDblClick([this] {
        if (TZVTreeListRow* row = m_treeList->GetRow(m_treeList->GetSelectedIndex()))
            SetRowChecked(*row, !row->GetChecked());
    });
    QTreeView& grid = m_treeList->GetGrid();
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&grid, &QWidget::customContextMenuRequested, this, &TRefreshUserData::ShowPopupMenu);
    // Tooltip events of a Qt item view arrive at its viewport, so the filter has to sit there and
    // not on the grid.
    grid.viewport()->installEventFilter(this);
}

TRefreshUserData::~TRefreshUserData() = default;

// Has to be called before exec: Prepare reads the document once, and rows already built are not
// rebuilt from a new one.
void TRefreshUserData::SetRegisterDocument(std::optional<TXMLPatientAttributes> document)
{
    m_registerDocument = std::move(document);
}

QString TRefreshUserData::RowPath(const TZVTreeListRow& row)
{
    return row.GetData().toString();
}

// Runs once, however often the form is executed. The order matters: cells need the columns, the
// menu is made from the stored document's relatives, and building the rows matches against the
// menu items.
void TRefreshUserData::Prepare()
{
    if (m_prepared)
        return;
    m_prepared = true;
    SetUpColumns();
    BuildStoredDocument();
    BuildRelativesMenu();
    // A code number takes precedence: the register's answer replaces a document that was set
    // before, even if that answer is empty.
    if (!m_registerCodeNumber.isEmpty())
        m_registerDocument = GetRegisterPatientDocument(m_registerCodeNumber);
    // With nothing to compare, the list stays empty and OK keeps its enabled state.
    if (!m_registerDocument)
        return;
    BuildRows(*m_registerDocument);
    RefreshRowStates();
    // OK becomes available after the first Update, so accepting a comparison means that an update
    // was run.
    m_btnOK->setEnabled(false);
}

// Everything is filled before the form opens, so the server calls are made while it is not yet
// visible.
int TRefreshUserData::exec()
{
    Prepare();
    return TZVStoredPosForm::exec();
}

// The table's order must follow the column constants, because cells are addressed by index
// throughout. The hidden columns are the rows' storage for raw values, value kind, mark and keyed
// path, and cannot be dropped as unused.
void TRefreshUserData::SetUpColumns()
{
    struct ColumnSpec {
        const char* caption;
        int width;
        bool visible;
    };
    // The check and tree column, then the nine data columns.
    const ColumnSpec columns[kColumnCount] = {
        {"", 80, true},
        {"COL_RealValuePatient", 100, false},
        {"COL_DataType", 100, false},
        {"Type", 180, true},
        {"", 20, true},
        {"Current patient value", 200, true},
        {"COL_ColType", 100, false},
        {"Values from online register", 200, true},
        {"COL_RealValueBefReg", 100, false},
        {"COL_XMLID", 100, false},
    };
    m_treeList->SetColCount(kColumnCount);
    for (int index = 0; index < kColumnCount; ++index) {
        TZVTreeListColumn& column = *m_treeList->GetColumn(index);
        column.SetCaption(QString::fromLatin1(columns[index].caption));
        column.SetWidth(columns[index].width);
        column.SetVisible(columns[index].visible);
    }
    m_treeList->SetOptions(tgoChecked);
    m_treeList->SetImages(ActionImages());
    TZVTreeListColors colors = m_treeList->GetColors();
    // Without frame data the tree keeps its own grid line colour. The server reads below use the
    // session's frame data without such a test.
    if (TZVFrameData* frameData = FrameData())
        colors.gridLine = frameData->FramesetColor().GetDivWorkSpaceColor().GetGridLineColor();
    m_treeList->SetColors(colors);
    m_treeList->FitColumns();
}

// Rebuilds the stored patient in the same structure as the outside document, so that one path
// addresses the same value in both. Ids of terms are turned into names on the way, since the
// outside document names its terms too.
void TRefreshUserData::BuildStoredDocument()
{
    TZVFrameData& frameData = SessionFrameData();
    const FacadeSession session = frameData.Facade();
    m_storedDocument = PatientAttributes::NewPatientAttributes();
    TXMLPatient patient = m_storedDocument.Patient();

    const std::unique_ptr<DataSet> row = FacadeProxy::Call(session, EditPatientFacade::GetPatientData, m_patientId);
    row->First();
    patient.SetTitle(Text(*row, EditPatientFacade::Fields::kTitle));
    patient.SetName(Text(*row, EditPatientFacade::Fields::kName));
    patient.SetNameMark(Text(*row, EditPatientFacade::Fields::kNMark));
    patient.SetCodeNumber(Text(*row, EditPatientFacade::Fields::kCodeNumber));
    patient.SetBirthDate(Date(*row, EditPatientFacade::Fields::kBirthDate));
    patient.SetSex(Text(*row, EditPatientFacade::Fields::kSex));
    patient.SetPhoneNumber(Text(*row, EditPatientFacade::Fields::kPhoneNumber));
    patient.SetMobilePhone(Text(*row, EditPatientFacade::Fields::kMobilePhone));
    patient.SetEmail(Text(*row, EditPatientFacade::Fields::kEmail));
    patient.SetWorkPhone(Text(*row, EditPatientFacade::Fields::kWorkPhone));
    patient.SetBirthPlace(Text(*row, EditPatientFacade::Fields::kBirthPlace));
    patient.SetDeceased(row->FieldByName(EditPatientFacade::Fields::kDeceased).AsBoolean());
    patient.SetDeceasedDate(Date(*row, EditPatientFacade::Fields::kDeceasedDate));
    patient.SetComment(Text(*row, EditPatientFacade::Fields::kComment));
    patient.SetInterpreterNeeded(row->FieldByName(EditPatientFacade::Fields::kInterpreterNeeded).AsBoolean());
    patient.SetMartialStatus(TermName(frameData, row->FieldByName(EditPatientFacade::Fields::kMartialStatusID)));
    patient.SetLanguage(TermName(frameData, row->FieldByName(EditPatientFacade::Fields::kLanguageID)));
    patient.SetNationality(TermName(frameData, row->FieldByName(EditPatientFacade::Fields::kNationalityID)));
    patient.SetFamilyDoctorCodeSystem(QString());
    patient.SetFamilyDoctorCode(QString());
    patient.SetFamilyDoctorUnitCodeSystem(QString());
    patient.SetFamilyDoctorUnitCode(QString());
    patient.SetFamilyDoctorChanged(Date(*row, EditPatientFacade::Fields::kFDChanged));
    patient.SetFamilyDoctorStatus(TermName(frameData, row->FieldByName(EditPatientFacade::Fields::kFDStatus)));
    // Kept as ids, not names: the family doctor and unit rows read these two elements from both
    // documents and look up the names for display.
    patient.AddChildText(QStringLiteral("InternalFDUserID"), Text(*row, EditPatientFacade::Fields::kFDUserID));
    patient.AddChildText(QStringLiteral("InternalFDUnitID"), Text(*row, EditPatientFacade::Fields::kFDUnitID));

    DataSet addresses;
    CallInto(addresses, session, EditPatientFacade::GetAddresses, m_patientId);
    // Only the address flagged as domiciled is compared. If there is none, no address is stored
    // here and its rows start with empty stored values.
    if (addresses.Locate(PatientAddressFields::kDomiciled, true)) {
        StoreAddress(patient.Address(), addresses);
    }

    TXMLRelativeList relatives = patient.Relative();
    // An otherwise blank relative that BuildRelativesMenu turns into the "[none]" entry. Choosing
    // it empties the stored columns of a group, since none of its other values are set.
    TXMLRelative none = relatives.Add();
    none.AddChildText(kRelativeIDKey, QString::number(TXMLRelative::kNoRelativeID));
    DataSet relativeRows;
    CallInto(relativeRows, session, EditPatientFacade::GetRelatives, m_patientId);
    for (relativeRows.First(); !relativeRows.Eof(); relativeRows.Next()) {
        TXMLRelative relative = relatives.Add();
        relative.AddChildText(kRelativeIDKey, Text(relativeRows, PatientRelativeFields::kRelativeID));
        relative.SetName(Text(relativeRows, EditPatientFacade::Fields::kName));
        relative.SetBirthDate(Date(relativeRows, EditPatientFacade::Fields::kBirthDate));
        relative.SetCodeNumber(Text(relativeRows, EditPatientFacade::Fields::kCodeNumber));
        relative.SetProfession(Text(relativeRows, PatientRelativeFields::kProfession));
        relative.SetRelativeType(TermName(frameData, relativeRows.FieldByName(PatientRelativeFields::kRelativeTypeID)));
        relative.SetPhoneNumber(Text(relativeRows, PatientAddressFields::kPhoneNumber));
        relative.SetMobilePhone(Text(relativeRows, EditPatientFacade::Fields::kMobilePhone));
        relative.SetEmail(Text(relativeRows, EditPatientFacade::Fields::kEmail));
        relative.SetWorkPhone(Text(relativeRows, EditPatientFacade::Fields::kWorkPhone));
        relative.SetLanguage(TermName(frameData, relativeRows.FieldByName(EditPatientFacade::Fields::kLanguageID)));
        relative.SetDeceased(relativeRows.FieldByName(EditPatientFacade::Fields::kDeceased).AsBoolean());
        relative.SetDeceasedDate(Date(relativeRows, EditPatientFacade::Fields::kDeceasedDate));
        relative.SetBirthPlace(Text(relativeRows, EditPatientFacade::Fields::kBirthPlace));
        StoreAddress(relative.Address(), relativeRows);
    }

    const std::unique_ptr<DataSet> codeTypes = FacadeProxy::Call(session, EditPatientFacade::GetCodeTerms);
    const std::unique_ptr<DataSet> codes = FacadeProxy::Call(session, EditPatientFacade::GetPatientCodes, m_patientId);
    TXMLCodeList codeList = patient.Code();
    // Adds a code for every type, even where the patient has no value. An existing code without a
    // value can be filled by an update, while a code that is missing altogether marks an unknown
    // type.
    for (codeTypes->First(); !codeTypes->Eof(); codeTypes->Next()) {
        TXMLCode code = codeList.Add();
        code.SetName(Text(*codeTypes, PatientCodeFields::kTermName));
        if (codes->Locate(PatientCodeFields::kTermID, codeTypes->FieldByName(PatientCodeFields::kTermID).Value()))
            code.SetValue(Text(*codes, PatientCodeFields::kCode));
    }
}

// Makes an entry per stored relative, captioned like "Mother:Anna". Each entry carries its
// relative, so a match can be changed without searching the document again.
void TRefreshUserData::BuildRelativesMenu()
{
    m_popupMenu->clear();
    qDeleteAll(m_relativeItems);
    m_relativeItems.clear();
    const TXMLRelativeList relatives = m_storedDocument.Patient().Relative();
    for (int index = 0; index < relatives.Count(); ++index) {
        const TXMLRelative relative = relatives.Items(index);
        const int id = relative.ChildText(kRelativeIDKey).toInt();
        const bool none = id == TXMLRelative::kNoRelativeID;
        const QString caption = none ? QStringLiteral("[none]")
                                     : relative.ChildText(QStringLiteral("RelativeType")) + u':' +
                                           relative.ChildText(QStringLiteral("Name"));
        // The blank relative is entered as -1 instead of its stored id, so that tests on the sign
        // tell "no stored relative" from a real one.
        auto* item = new TRelativeMenuItem(caption, none ? -1 : id, relative, m_popupMenu);
        connect(item, &QAction::triggered, this, [this, item] { MatchRelative(*item); });
        m_popupMenu->addAction(item);
        m_relativeItems.append(item);
    }
}

void TRefreshUserData::BuildRows(const TXMLPatientAttributes& outside)
{
    TZVFrameData& frameData = SessionFrameData();
    // Comes before the rows are built, because the family doctor and unit rows read their ids from
    // the outside patient.
    AddFamilyDoctorIds(outside, frameData.Facade());
    const TZVTreeListUpdate update(*m_treeList);
    // The builder holds references to the two patients passed here. Creating and running it in a
    // single statement keeps any temporaries alive until Build is done; a named builder used in a
    // later statement would not.
    RowBuilder(*this, frameData, outside.Patient(), m_storedDocument.Patient()).Build();
    m_treeList->ExpandMarkedRows();
}

// Sets the check marks anew from the comparison, which overrides what the user had checked or
// unchecked before.
void TRefreshUserData::RefreshRowStates()
{
    for (int index = 0; index < m_treeList->GetRowCount(); ++index)
        RefreshRowState(*m_treeList->GetRow(index));
}

// Checks a row when its shown values differ and it can be taken over, and unchecks it otherwise.
// It must run again after the shown values or the keyed path change, as both decide the result.
void TRefreshUserData::RefreshRowState(TZVTreeListRow& row)
{
    const QString group = GroupOf(row);
    // Highlighting is for differences against something that exists in the database: the patient's
    // own data, a known code type, or a relative matched to a stored one. A relative to be created
    // has a negative id in its path and stays in the normal text colour, though it is checked as
    // well.
    const bool highlight = group == kPatientData || (group == kPatientCodes && !HasImage(row)) ||
                           (group == kRelativeData && KeyedRelativeID(Cell(row, colXMLID)) > 0);
    const QColor windowText = palette().color(QPalette::WindowText);
    // The path test excludes group rows, whose cells do not stand for a value.
    const bool differs = Cell(row, colPatientValue) != Cell(row, colRegisterValue) && !RowPath(row).isEmpty();
    const QColor storedColor = row.GetCell(colPatientValue)->GetColor();
    // The value differs but has no term or code type to go to, so the row is left unchecked in
    // plain text.
    if (differs && HasImage(row)) {
        row.SetChecked(false);
        row.SetFontColor(windowText);
    } else if (differs) {
        row.SetChecked(true);
        TZVFrameData* frameData = FrameData();
        row.SetFontColor(highlight && frameData ? frameData->FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor()
                                                : windowText);
        if (highlight)
            row.GetCell(colRegisterValue)->SetColor(storedColor);
    } else {
        row.SetChecked(false);
        row.SetFontColor(windowText);
        row.GetCell(colRegisterValue)->SetColor(storedColor);
    }
}

// Refuses to check a row with an image, so "Check all" and a double click leave such rows
// unchecked. Unchecking works for any row.
void TRefreshUserData::SetRowChecked(TZVTreeListRow& row, bool checked)
{
    row.SetChecked(checked && !HasImage(row));
}

void TRefreshUserData::CheckAll(bool checked)
{
    for (int index = 0; index < m_treeList->GetRowCount(); ++index)
        SetRowChecked(*m_treeList->GetRow(index), checked);
}

// Changes the tree and m_storedDocument, not the database; saving the result is up to the caller.
// It can be run more than once before the form is closed.
void TRefreshUserData::Update()
{
    for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
        TZVTreeListRow& row = *m_treeList->GetRow(index);
        if (!row.GetChecked())
            continue;
        // Must come before WriteValue, which for names and comments reads back the stored columns
        // that TakeValue has just filled.
        TakeValue(row);
        WriteValue(row);
    }
    // Rows that now agree lose their check mark. A combined comment still differs from the outside
    // one and is checked again, but taking it a second time leaves it as it is.
    RefreshRowStates();
    // From here on relatives can no longer be matched differently, because values may already have
    // been written under the ids in the current paths.
    m_updated = true;
    m_btnOK->setEnabled(true);
}

// Moves the outside value into the row's stored columns, both shown and raw, so the list shows the
// result of the update. A comment is added to the stored one instead of replacing it.
void TRefreshUserData::TakeValue(TZVTreeListRow& row)
{
    if (Cell(row, colColType) == kCommentType) {
        const QString comment = CombinedComment(Cell(row, colRealValuePatient), Cell(row, colRealValueBefReg));
        SetCell(row, colPatientValue, comment);
        SetCell(row, colRealValuePatient, comment);
        return;
    }
    SetCell(row, colPatientValue, Cell(row, colRegisterValue));
    SetCell(row, colRealValuePatient, Cell(row, colRealValueBefReg));
}

// Needs the outside document to be set; Prepare builds rows only when it is. A keyed path wins
// over the row's own, since the plain one would lead to the first code or relative instead of the
// right one.
void TRefreshUserData::WriteValue(TZVTreeListRow& row)
{
    const QString keyed = Cell(row, colXMLID);
    const QString path = keyed.isEmpty() ? RowPath(row) : keyed;
    const bool outsideHasElement = !FindPatientElement(m_registerDocument->Patient().Node(), path).IsNull();
    XmlNode stored = ElementForWriting(m_storedDocument.Patient().Node(), path);
    // Happens when a keyed element is missing and may not be created, such as a code type the
    // stored document lacks. The row shows a mark that tells whether the outside document has the
    // element at this path, and Update goes on with the next row.
    if (stored.IsNull()) {
        SetCell(row, colPatientValue, outsideHasElement ? QStringLiteral("ERR1") : QStringLiteral("ERR2"));
        return;
    }
    stored.SetText(ValueToWrite(row));
}

// Names and comments depend on more than the outside value, so they are read from what TakeValue
// left in the rows. Other rows write the outside value itself; if it is empty, the stored value is
// cleared.
QString TRefreshUserData::ValueToWrite(const TZVTreeListRow& row) const
{
    const QString group = Cell(row, colColType);
    if (group == kNameType)
        return RebuiltName();
    if (group == kCommentType)
        return Cell(row, colRealValuePatient);
    return DocumentValue(KindOf(row), Cell(row, colRealValueBefReg));
}

// Joins the shown parts of the two name rows, each either taken over or still the stored one. If
// just the given name is checked, the outside given name is joined with the stored family name. If
// both are checked, the element is written twice and the second time has both new parts.
QString TRefreshUserData::RebuiltName() const
{
    QString given;
    QString family;
    for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
        const TZVTreeListRow& row = *m_treeList->GetRow(index);
        if (Cell(row, colColType) != kNameType)
            continue;
        (Cell(row, colType) == QLatin1String("Name:") ? given : family) = Cell(row, colPatientValue);
    }
    return JoinPatientName(family, given);
}

// Gives null for the id of a relative that is still to be created, unless a menu entry has that
// same number, so callers holding a group's tag must test the result.
TRelativeMenuItem* TRefreshUserData::ItemOfRelative(int relativeId) const
{
    for (TRelativeMenuItem* item : m_relativeItems)
        if (item->RelativeID() == relativeId)
            return item;
    return nullptr;
}

// Ties the outside relative of the selected row to the chosen stored one, or to none. The group's
// tag and caption, and the stored values and keyed paths of its rows, must change together, or an
// update would write to a relative other than the one shown.
void TRefreshUserData::MatchRelative(const TRelativeMenuItem& item)
{
    TZVTreeListRow* focused = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    // Value rows of a relative are the ones at level 2, so the parent fetched below is the
    // relative's own group.
    if (m_updated || !focused || focused->GetLevel() < 2)
        return;
    TZVTreeListRow& group = *focused->GetParent();
    // The relative matched so far becomes available to other groups again.
    if (TRelativeMenuItem* previous = ItemOfRelative(group.GetTag()))
        previous->setEnabled(true);
    // "[none]" stays enabled because several outside relatives may be new. The lookup finds the
    // item itself, as every menu item is in the list, and gives access that allows it to be
    // changed.
    if (item.RelativeID() > 0)
        ItemOfRelative(item.RelativeID())->setEnabled(false);
    group.SetTag(item.RelativeID());
    const QString name = item.Relatives().ChildText(QStringLiteral("Name"));
    const QString caption = Cell(group, colType);
    // Keeps the relative type and replaces the rest: "Mother - No match" becomes "Mother - Match
    // with: Anna". The name decides the wording, so a stored relative without a name also reads
    // "No match".
    SetCell(group, colType,
            caption.left(caption.indexOf(QStringLiteral(" -"))) + QStringLiteral(" - ") +
                (name.isEmpty() ? QStringLiteral("No match") : QStringLiteral("Match with: ") + name));
    // Each choice of "[none]" takes a fresh negative id instead of the entry's -1, so that two new
    // relatives do not share an element. With the counter at -3 the rows are keyed with -4.
    const int keyId = item.RelativeID() < 0 ? --m_nextNewRelativeID : item.RelativeID();
    for (int child = 0; child < group.GetChildCount(); ++child) {
        TZVTreeListRow& row = *group.GetChild(child);
        const QString path = RowPath(row);
        QString stored = FindRelativeElement(item.Relatives().Node(), path).Text();
        // Brings the document's spelling to the "True" or "False" that rows hold, as RawValue does
        // when the rows are first built.
        if (KindOf(row) == TValueKind::YesNo && !stored.isEmpty())
            stored = RawBoolean(BooleanText(stored));
        SetCell(row, colRealValuePatient, stored);
        SetCell(row, colPatientValue, ShownValue(KindOf(row), stored));
        SetCell(row, colXMLID, KeyedRelativePath(path, keyId));
        // Comes last, because the check mark and colour depend on the shown values and on the id
        // in the path just set.
        RefreshRowState(row);
    }
}

void TRefreshUserData::ShowPopupMenu(const QPoint& position)
{
    // The same conditions as in MatchRelative, so the menu does not open where a choice would have
    // no effect. The entry applies to the selected row, not to the point clicked.
    const TZVTreeListRow* focused = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    if (m_updated || !focused || focused->GetLevel() < 2)
        return;
    // A Qt scroll area reports the position relative to its viewport, so that is the widget to map
    // it from.
    m_popupMenu->popup(m_treeList->GetGrid().viewport()->mapToGlobal(position));
}

// Explains the image: under the codes the missing thing is the code type named in the caption
// column, elsewhere it is the term named by the outside value. Empty for a row that does not exist
// or has no image.
QString TRefreshUserData::ImageHint(int rowIndex) const
{
    const TZVTreeListRow* row = m_treeList->GetRow(rowIndex);
    if (!row || !HasImage(*row))
        return {};
    if (GroupOf(*row) == kPatientCodes)
        return QStringLiteral("The codesystem \"%1\" des not exist. Add it to Qoradmin.").arg(Cell(*row, colType));
    return QStringLiteral("The term \"%1\" does not exist. Add it to Qoradmin.").arg(Cell(*row, colRegisterValue));
}

bool TRefreshUserData::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return TZVStoredPosForm::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    // The position in the event belongs to the viewport the filter is installed on, which is what
    // indexAt expects.
    const QModelIndex index = m_treeList->GetGrid().indexAt(help->pos());
    // The hint belongs to the image cell; over another column or empty space there is no row and a
    // tooltip still showing is hidden.
    const TZVTreeListRow* row = index.isValid() && index.column() == colImage ? m_treeList->GetModel().RowOf(index) : nullptr;
    const QString hint = row ? ImageHint(row->GetAbsoluteIndex()) : QString();
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), hint, m_treeList);
    // Reports the event as handled, so the view does not show a tooltip of its own in addition.
    return true;
}

// Compares with a document the caller already has. No code number is set, so Prepare keeps this
// document and asks no register.
std::optional<PatientAttributes::TXMLPatientAttributes>
TRefreshUserDataDialog::TakeOverValues(const PatientAttributes::TXMLPatientAttributes& document, int patientId)
{
    TRefreshUserData update(QApplication::activeWindow());
    update.SetRegisterDocument(document);
    update.SetPatientID(patientId);
    return Run(update);
}

std::optional<PatientAttributes::TXMLPatientAttributes> TRefreshUserDataDialog::TakeOverRegisterValues(int patientId,
                                                                                                       const QString& codeNumber)
{
    TRefreshUserData update(QApplication::activeWindow());
    // Starts without a document: Prepare fetches one by the code number when the form is executed.
    update.SetRegisterDocument(std::nullopt);
    update.SetPatientID(patientId);
    update.SetRegisterCodeNumber(codeNumber);
    return Run(update);
}

std::optional<PatientAttributes::TXMLPatientAttributes> TRefreshUserDataDialog::Run(TRefreshUserData& update)
{
    // Cancel gives no document, even after an update, so the values already taken over in the form
    // are dropped. The caller can thus tell "cancelled" from "accepted" by the result alone.
    if (update.exec() != mrOk)
        return std::nullopt;
    return update.StoredDocument();
}

} // namespace qor
