/*
 * Edits a patient's relatives as a list beside one detail form. The rows live in m_rows, fetched
 * through the facade; a list item carries the record number of its row, and selecting the item
 * moves the m_rows cursor there and shows the row. Accepted changes in the form are written into
 * that row, while the facade gets the rows when the modified page is saved. Code fills the same
 * controls the user types in, so filling is done inside a busy scope. Whoever adds or removes a
 * row must refill the list and select again, because the filling moves the cursor and a deletion
 * shifts record numbers.
 */
#include "frmRelatives.h"

#include "Attrib_Patient.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetContent.h"
#include "DataSetHelpers.h"
#include "DateUtils.h"
#include "EditPatientFacade.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageList.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PatTypes.h"
#include "PatientAddressFields.h"
#include "PatientFinder.h"
#include "PatientAttributesXML.h"
#include "Patientattributes2_Data.h"
#include "Timer.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace qor {

using PatientAttributes::TXMLAddressType;
using PatientAttributes::TXMLRelative;

const char kRelativeNameMissingMessage[] = "Relative name missing";
const char kInvalidRelativeIdMessage[] = "Invalid relative ID";
const char kFutureBirthDateMessage[] = "Cant add a future date as birthdate.";

namespace {

// Holds the 1-based RecNo of the item's row. A deletion shifts the rows behind it, so the number
// is good only until then and FillList has to build the items anew.
constexpr int kRecordRole = Qt::UserRole;
constexpr int kRelativeIdRole = Qt::UserRole + 1;
constexpr int kTypeColumnWidth = 100;
constexpr int kNameColumnMinWidth = 200;

const QString kTermID = QStringLiteral("TermID");
const QString kTermName = QStringLiteral("TermName");
const QString kRelativeTypeID = PatientRelativeFields::kRelativeTypeID;
// A relative's own fields, spelt as the patient row spells them.
namespace fields = EditPatientFacade::Fields;
using fields::kBirthDate;
using fields::kCodeNumber;
using fields::kDeceasedDate;
using fields::kLanguageID;
using fields::kName;

// The fields a document relative (and its address) overwrites when it gives them.
const QStringList kDocumentTextFields = {kCodeNumber,
                                         kName,
                                         PatientAddressFields::kPhoneNumber,
                                         fields::kMobilePhone,
                                         fields::kEmail,
                                         fields::kWorkPhone,
                                         PatientRelativeFields::kProfession,
                                         fields::kBirthPlace};
// Taken from a document relative's Address element in MergeDocument and from the found patient's
// first address row in FindRelative, so the names have to fit both sources as well as the
// relative's row.
const QStringList kAddressFields = {PatientAddressFields::kCareOf,   PatientAddressFields::kAddress1,
                                    PatientAddressFields::kAddress2, PatientAddressFields::kZipCode,
                                    PatientAddressFields::kCity,     PatientAddressFields::kCountry,
                                    PatientAddressFields::kState};
// What a found patient hands over.
const QStringList kPatientFields = {
    kName,          kDeceasedDate,      fields::kDeceased,   kBirthDate, PatientAddressFields::kPhoneNumber, fields::kMobilePhone,
    fields::kEmail, fields::kWorkPhone, fields::kBirthPlace, kLanguageID};
// A row whose fields are all empty is a relative added but not filled in.
const QStringList kFilledFields = {kName,
                                   PatientAddressFields::kAddress1,
                                   PatientAddressFields::kAddress2,
                                   PatientAddressFields::kZipCode,
                                   PatientAddressFields::kCity,
                                   PatientAddressFields::kPhoneNumber,
                                   fields::kMobilePhone,
                                   kCodeNumber};

// A list of terms that tells when its list drops down and closes up again; Qt also calls
// hidePopup when the box is hidden or disabled with no list shown, which is no close-up.
class TTermComboBox final : public QComboBox {
public:
    std::function<void(bool dropped)> onPopUp;

    void showPopup() override
    {
        // Reported before the list opens, so that a selection made in it already meets
        // m_typeListDropped set and does not start the timer.
        m_dropped = true;
        if (onPopUp)
            onPopUp(true);
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        // The flag is cleared before the callback runs. The callback refills the relatives list,
        // which disables this box for a moment, and Qt then calls hidePopup again; with the flag
        // still set that call would commit a second time from within the first.
        if (std::exchange(m_dropped, false) && onPopUp)
            onPopUp(false);
    }

private:
    bool m_dropped = false;
};

QPushButton* NewButton(const char* name, const QString& text)
{
    auto* button = Named(new QPushButton(text), name);
    // In a dialog Qt lets an auto-default button react to Enter; switched off, Enter in one of the
    // edits cannot add, find or delete a relative.
    button->setAutoDefault(false);
    return button;
}

// Record numbers start at 1 and MoveBy counts from the first row: record 3 is reached by First and
// MoveBy(2), record 1 by MoveBy(0).
void GotoRecord(DataSet& rows, int recordNumber)
{
    rows.First();
    rows.MoveBy(recordNumber - 1);
}

// A NULL field gives a null date, which SetDate stores as NULL again, so an unknown date survives
// the way through the form.
QDate DateOf(const Field& field)
{
    return field.IsNull() ? QDate() : field.AsDateTime().date();
}

// The empty combo entry has id 0, and a box without a selection yields 0 from
// currentData().toInt(); both end up as NULL and not as a reference to a term 0.
void SetId(Field& field, int id)
{
    SetFieldValueOrNull(field, id, id <= 0);
}

void SetDate(Field& field, const QDate& date)
{
    SetFieldValueOrNull(field, date.startOfDay(), !date.isValid());
}

// Empty text and text that is no date both give a null date, so callers have to test isValid
// before they use the result.
QDate TypedDate(const QString& text)
{
    QDate date;
    return TryStrToDateFlexible(text.trimmed(), date) ? date : QDate();
}

// Compares the start of the day with the present moment, so today still counts as past: at 14:00
// today's 00:00 lies behind and gives false, tomorrow's 00:00 lies ahead and gives true. A null
// date is never after now.
bool IsAfterNow(const QDate& date)
{
    return date.isValid() && date.startOfDay() > Now();
}

// An empty first entry (id 0), then the active terms and the inactive one the row has.
void FillTermCombo(int currentId, DataSet& terms, QComboBox& combo)
{
    combo.clear();
    combo.addItem(QString(), 0);
    for (terms.First(); !terms.Eof(); terms.Next()) {
        const int id = terms.FieldByName(kTermID).AsInteger();
        // An inactive term is listed only for the row that already refers to it; otherwise showing
        // such a row and writing it back would lose the term.
        if (terms.FieldByName(QStringLiteral("Active")).AsBoolean() || id == currentId)
            combo.addItem(terms.FieldByName(kTermName).AsString(), id);
    }
    // An id of 0 leaves the box without a selection instead of on the empty entry, and
    // WriteRelative reads both as NULL. With id 7, findData gives the position of the entry that
    // carries 7.
    combo.setCurrentIndex(currentId > 0 ? combo.findData(currentId) : -1);
}

// Sets the field when the document's value differs; true then.
bool TakeText(DataSet& row, const QString& field, const QString& value)
{
    // The result tells the caller whether the row now differs from what was loaded, which is what
    // MergeDocument hands on to MarkModified.
    Field& target = row.FieldByName(field);
    if (target.AsString() == value)
        return false;
    SetFieldAsString(target, value, true);
    return true;
}

// The date of an XML date element; null when absent, empty or not a date.
QDate XmlDate(const PatientAttributes::TXMLPatientAttributesNode& node, const QString& name)
{
    const QString text = node.ChildText(name);
    return PatientAttributes::IsXMLDate(text) ? XMLDateTimeToDateTime(text).date() : QDate();
}

} // namespace

// Tries the loaded definitions in order and puts the normalized form of a matching code into
// formatted, which stays as it was when none matches. A match with an empty normalized form ends
// the search as invalid; a match that yields no birth date ends it as valid. Since formatted is
// also set when the result is false, callers should use it only after true.
bool CheckIdentityCode(TZVPatientattributes2Data& module, const QString& text, QString& formatted)
{
    bool result = false;
    for (const TCodeNumberDefinition& definition : module.CodeNumbers().LoadedDefinitions()) {
        QString normalized;
        if (!TPatCodeNumber::MatchDefinition(text, definition, normalized))
            continue;
        formatted = normalized;
        result = !formatted.isEmpty();
        if (!result)
            break;
        QDate birthDate;
        if (!TPatCodeNumber::BirthDate(definition, formatted, birthDate) || !birthDate.isValid())
            break;
        // A birth date in the code must not lie in the future. This match does not end the search,
        // so a later definition that matches too replaces both formatted and the result.
        result = !IsAfterNow(birthDate);
    }
    return result;
}

// --- Construction ---

TAttrib_Relatives::TAttrib_Relatives(QWidget* owner)
    : TZVEditPropertyFrame(owner), m_rows(std::make_unique<DataSet>()), m_relativeTypeTerms(std::make_unique<DataSet>()),
      m_languageTerms(std::make_unique<DataSet>())
{
    setObjectName(QStringLiteral("frmRelatives"));
    SetCaption(tr("Relatives"));
    SetHelpContext(this, kHelpContext);
    m_timer1 = new Timer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // The delay before a type chosen without the drop-down list is committed; CommitRelativeType
    // stops the timer, so one start leads to one commit.
    m_timer1->SetInterval(kTypeCommitDelay);
    // The order matters: ConnectHandlers, SetCodePanelValid and UpdateControls all use the
    // controls created here.
    BuildControls();
    ConnectHandlers();
    SetCodePanelValid(true);
    UpdateControls();
}

TAttrib_Relatives::~TAttrib_Relatives() = default;

void TAttrib_Relatives::BuildControls()
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(BuildListGroup(), 1);
    layout->addWidget(BuildDetailGroup(), 1);
}

QWidget* TAttrib_Relatives::BuildListGroup()
{
    auto* panel = new QWidget;
    m_listView1 = Named(new QTreeWidget, "ListView1");
    m_listView1->setColumnCount(2);
    m_listView1->setHeaderLabels({QString(), QStringLiteral("Name")});
    m_listView1->setRootIsDecorated(false);
    m_listView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listView1->setIconSize(QSize(16, 16));
    m_listView1->header()->setSectionsClickable(false);
    m_listView1->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_listView1->header()->resizeSection(0, kTypeColumnWidth);
    m_listView1->header()->setStretchLastSection(true);
    m_listView1->setMinimumWidth(kTypeColumnWidth + kNameColumnMinWidth);
    m_btnAdd = NewButton("btnAdd", QStringLiteral("&New"));
    m_btnFind = NewButton("btnFind", QStringLiteral("&Find"));
    m_btnDelete = NewButton("btnDelete", QStringLiteral("&Delete"));
    m_btnDelete->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnAdd);
    buttons->addWidget(m_btnFind);
    buttons->addWidget(m_btnDelete);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(m_listView1, 1);
    layout->addLayout(buttons);
    return panel;
}

// The widgets are created without a parent; the layouts make them children of the group, directly
// or through pnlIdCode. The group then owns them, and UpdateControls reaches them through
// findChildren.
QWidget* TAttrib_Relatives::BuildDetailGroup()
{
    auto* group = Named(new QGroupBox, "grpRelative");
    m_detailGroup = group;
    auto* types = new TTermComboBox;
    types->onPopUp = [this](bool dropped) { RelativeTypeDroppedDown(dropped); };
    m_cmbRelativeTypes = Named<QComboBox>(types, "cmbRelativeTypes");
    m_cmbRelativeTypes->setToolTip(QStringLiteral("Press [Delete] to clear"));
    m_chkCustodian = Named(new QCheckBox(QStringLiteral("In custody of")), "chkCustodian");
    m_edtCodenumber = Named(new QLineEdit, "edtCodenumber");
    m_pnlIdCode = Named(new QFrame, "pnlIdCode");
    m_pnlIdCode->setAutoFillBackground(true);
    auto* codePanel = new QHBoxLayout(m_pnlIdCode);
    codePanel->setContentsMargins(2, 2, 2, 2);
    codePanel->addWidget(m_edtCodenumber);
    m_edtName = Named(new QLineEdit, "edtName");
    m_dropBirthDate = Named(new TZVDropDownMonthCalendar, "dropBirthDate");
    m_dropBirthDate->SetAllowEmpty(true);
    m_edtBirthPlace = Named(new QLineEdit, "edtBirthPlace");
    m_edtCareOf = Named(new QLineEdit, "edtCareOf");
    m_edtAddress1 = Named(new QLineEdit, "edtAddress1");
    m_edtAddress2 = Named(new QLineEdit, "edtAddress2");
    m_edtZipCode = Named(new QLineEdit, "edtZipCode");
    m_edtZipCode->setMaxLength(kMaxZipCodeLength);
    m_edtCity = Named(new QLineEdit, "edtCity");
    m_EdtState = Named(new QLineEdit, "EdtState");
    m_edtCountry = Named(new QLineEdit, "edtCountry");
    m_edtPhoneNumber = Named(new QLineEdit, "edtPhoneNumber");
    m_edtMobilePhone = Named(new QLineEdit, "edtMobilePhone");
    m_edtEmail = Named(new QLineEdit, "edtEmail");
    m_edtWorkPhone = Named(new QLineEdit, "edtWorkPhone");
    m_edtProfession = Named(new QLineEdit, "edtProfession");
    m_cmbLanguage = Named(new QComboBox, "cmbLanguage");
    m_chkDeceased = Named(new QCheckBox(QStringLiteral("Deceased")), "chkDeceased");
    m_pkDeceasedDate = Named(new TZVDropDownMonthCalendar, "pkDeceasedDate");
    m_pkDeceasedDate->SetAllowEmpty(true);

    auto* form = new QFormLayout(group);
    auto* type = new QHBoxLayout;
    type->addWidget(m_cmbRelativeTypes, 1);
    type->addWidget(m_chkCustodian);
    auto* typeCaption = new QLabel(QStringLiteral("Type of relative:"));
    typeCaption->setBuddy(m_cmbRelativeTypes);
    form->addRow(typeCaption, type);
    AddLabelledRow(*form, QStringLiteral("Relative ID:"), m_pnlIdCode);
    AddLabelledRow(*form, QStringLiteral("Name:"), m_edtName);
    AddLabelledRow(*form, QStringLiteral("Birthdate:"), m_dropBirthDate);
    AddLabelledRow(*form, QStringLiteral("BirthPlace:"), m_edtBirthPlace);
    AddLabelledRow(*form, QStringLiteral("Care Of:"), m_edtCareOf);
    AddLabelledRow(*form, QStringLiteral("Address 1:"), m_edtAddress1);
    AddLabelledRow(*form, QStringLiteral("Address 2:"), m_edtAddress2);
    AddLabelledRow(*form, QStringLiteral("Zipcode:"), m_edtZipCode);
    AddLabelledRow(*form, QStringLiteral("City:"), m_edtCity);
    AddLabelledRow(*form, QStringLiteral("State/Province:"), m_EdtState);
    AddLabelledRow(*form, QStringLiteral("Country:"), m_edtCountry);
    AddLabelledRow(*form, QStringLiteral("Phone:"), m_edtPhoneNumber);
    AddLabelledRow(*form, QStringLiteral("Mobile phone:"), m_edtMobilePhone);
    AddLabelledRow(*form, QStringLiteral("eMail:"), m_edtEmail);
    AddLabelledRow(*form, QStringLiteral("Work phone:"), m_edtWorkPhone);
    AddLabelledRow(*form, QStringLiteral("Profession:"), m_edtProfession);
    AddLabelledRow(*form, QStringLiteral("Language:"), m_cmbLanguage);
    auto* deceased = new QHBoxLayout;
    deceased->addWidget(m_chkDeceased);
    auto* dateCaption = new QLabel(QStringLiteral("Date:"));
    dateCaption->setBuddy(m_pkDeceasedDate);
    deceased->addWidget(dateCaption);
    deceased->addWidget(m_pkDeceasedDate, 1);
    form->addRow(deceased);
    return group;
}

void TAttrib_Relatives::ConnectHandlers()
{
    // These three controls need events that their change signals do not give: the text before a
    // key press, leaving the zip code box, and the Delete and Enter keys. The code number and zip
    // code edits have no textChanged handler; CodeNumberKeyUp and LookupZip take their changes.
    for (QObject* watched :
         {static_cast<QObject*>(m_edtCodenumber), static_cast<QObject*>(m_edtZipCode), static_cast<QObject*>(m_cmbRelativeTypes)})
        watched->installEventFilter(this);
    connect(m_listView1, &QTreeWidget::currentItemChanged, this, &TAttrib_Relatives::ItemSelected);
    connect(m_edtName, &QLineEdit::textChanged, this, &TAttrib_Relatives::NameChanged);
    for (QLineEdit* edit : {m_edtPhoneNumber, m_edtMobilePhone, m_edtEmail, m_edtWorkPhone, m_EdtState, m_edtCountry, m_edtCity,
                            m_edtCareOf, m_edtAddress2, m_edtAddress1, m_edtProfession, m_edtBirthPlace})
        connect(edit, &QLineEdit::textChanged, this, &TAttrib_Relatives::AttributeChanged);
    connect(m_cmbLanguage, &QComboBox::currentIndexChanged, this, &TAttrib_Relatives::AttributeChanged);
    connect(m_chkDeceased, &QCheckBox::toggled, this, &TAttrib_Relatives::AttributeChanged);
    connect(m_pkDeceasedDate, &TZVCustomDropDownMonthCalendar::OnEditValueChanged, this, &TAttrib_Relatives::AttributeChanged);
    // Uses clicked, which Qt emits for a user's click but not for setChecked. With toggled,
    // ShowRelative setting the box would lead into the handler that refills the list.
    connect(m_chkCustodian, &QCheckBox::clicked, this, &TAttrib_Relatives::CustodianClicked);
    connect(m_dropBirthDate, &TZVCustomDropDownMonthCalendar::OnChange, this, &TAttrib_Relatives::BirthDateChanged);
    connect(m_dropBirthDate, &TZVCustomDropDownMonthCalendar::OnCloseUp, this, &TAttrib_Relatives::BirthDateClosedUp);
    // A typed future date is reported and the shown text emptied; a date picked from the calendar
    // is checked in BirthDateClosedUp.
    m_dropBirthDate->SetOnValidate([this](QString& displayValue, bool&) {
        if (IsBirthDateInFuture(TypedDate(displayValue)))
            displayValue.clear();
    });
    connect(m_cmbRelativeTypes, &QComboBox::currentIndexChanged, this, &TAttrib_Relatives::RelativeTypeChanged);
    connect(m_timer1, &Timer::timeout, this, &TAttrib_Relatives::CommitRelativeType);
    connect(m_btnAdd, &QPushButton::clicked, this, &TAttrib_Relatives::AddRelative);
    connect(m_btnFind, &QPushButton::clicked, this, &TAttrib_Relatives::FindRelative);
    connect(m_btnDelete, &QPushButton::clicked, this, &TAttrib_Relatives::DeleteRelative);
}

// The object names of these edits are data: ShowRelative and WriteRelative cut off the first three
// characters to get the field name, so edtCity stands for City and EdtState for State. Renaming an
// edit cuts it off from its field. The code number edit is left out because its name would give
// Codenumber, and it is handled through kCodeNumber instead.
QList<QLineEdit*> TAttrib_Relatives::TextEdits() const
{
    return {m_edtName,  m_edtBirthPlace, m_edtCareOf,      m_edtAddress1,    m_edtAddress2, m_edtZipCode,   m_edtCity,
            m_EdtState, m_edtCountry,    m_edtPhoneNumber, m_edtMobilePhone, m_edtEmail,    m_edtWorkPhone, m_edtProfession};
}

// Looked up and cast anew at each call; a page attached to another kind of data module gets an
// exception here instead of a null reference further on.
TZVPatientattributes2Data& TAttrib_Relatives::Module() const
{
    auto* module = qobject_cast<TZVPatientattributes2Data*>(DataModule());
    if (!module)
        throw Exception(QStringLiteral("The relatives page needs the patient attributes module"));
    return *module;
}

// --- Loading and showing ---

void TAttrib_Relatives::ActivatePage()
{
    // Fetching again on a later activation would replace m_rows and drop edits that are not saved
    // yet.
    if (!Loaded())
        LoadRelatives();
    if (PatientID() > 0)
        m_listView1->setFocus();
    TZVEditPropertyFrame::ActivatePage();
}

void TAttrib_Relatives::RefreshPage()
{
    LoadRelatives();
}

// Replaces m_rows with the rows the facade returns, so unsaved edits are gone afterwards and the
// modified mark is cleared to match. The terms must be there before FillList and SelectItem, which
// look up type names and fill the two combo boxes. Without any relative nothing is selected, and
// UpdateControls leaves the form disabled.
void TAttrib_Relatives::LoadRelatives()
{
    ClearModified();
    TZVFrameData& session = SessionFrameData();
    CallInto(*m_rows, session.Facade(), EditPatientFacade::GetRelatives, PatientID());
    CallInto(*m_relativeTypeTerms, session.Facade(), EditPatientFacade::GetRelativeTypes);
    CallInto(*m_languageTerms, session.Facade(), EditPatientFacade::GetLanguages);
    FillList();
    if (m_listView1->topLevelItemCount() > 0)
        SelectItem(0);
    UpdateControls();
}

void TAttrib_Relatives::FillList()
{
    // Walks all rows and leaves the m_rows cursor behind the last one, with no item selected.
    // Callers go on with SelectItem, or GotoSelectedRow sets the cursor before the next use of a
    // row.
    const TZVFrameBusyScope busy(*this);
    m_listView1->setUpdatesEnabled(false);
    m_listView1->clear();
    const QIcon custodianIcon = ImageModule2().PatientAttributes_Actions16().GetIcon(kCustodianImage);
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        const int typeId = m_rows->FieldByName(kRelativeTypeID).AsInteger();
        // A relative without a type, or with a type the term list does not know, gets an empty
        // first column but is still listed.
        const QString typeName = typeId > 0 && m_relativeTypeTerms->Locate(kTermID, typeId)
                                     ? m_relativeTypeTerms->FieldByName(kTermName).AsString()
                                     : QString();
        auto* item = new QTreeWidgetItem(m_listView1, {typeName, m_rows->FieldByName(kName).AsString()});
        item->setData(0, kRecordRole, m_rows->RecNo());
        item->setData(0, kRelativeIdRole, m_rows->FieldByName(PatientRelativeFields::kRelativeID).Value());
        if (m_rows->FieldByName(PatientRelativeFields::kCustodian).AsBoolean())
            item->setIcon(0, custodianIcon);
    }
    m_listView1->setUpdatesEnabled(true);
}

// Shows the item's row also when the item was selected already; -1 selects none.
void TAttrib_Relatives::SelectItem(int index)
{
    // The current item is dropped first because Qt emits currentItemChanged only for a real
    // change; that signal is what runs ItemSelected and shows the row. A too large index falls
    // back to the last item: 4 in a list of four selects item 3, and in an empty list nothing is
    // selected.
    m_listView1->setCurrentItem(nullptr);
    if (index >= 0)
        m_listView1->setCurrentItem(m_listView1->topLevelItem(std::min(index, m_listView1->topLevelItemCount() - 1)));
}

int TAttrib_Relatives::ItemIndex() const
{
    return m_listView1->currentItem() ? m_listView1->indexOfTopLevelItem(m_listView1->currentItem()) : -1;
}

// Has to precede any read or write of the selected relative, since filling the list or merging
// moves the m_rows cursor elsewhere. False means nothing is selected and the cursor has not been
// moved.
bool TAttrib_Relatives::GotoSelectedRow()
{
    const QTreeWidgetItem* item = m_listView1->currentItem();
    if (!item)
        return false;
    GotoRecord(*m_rows, item->data(0, kRecordRole).toInt());
    return true;
}

void TAttrib_Relatives::ItemSelected()
{
    // A type commit still waiting belongs to the relative selected before; run later, it would
    // work on the newly selected one.
    m_timer1->Stop();
    if (GotoSelectedRow()) {
        ShowRelative();
        // The validity flag is kept once for the page, not per row, so showing another relative
        // starts it afresh.
        SetCodePanelValid(true);
    }
    UpdateControls();
}

void TAttrib_Relatives::ShowRelative()
{
    // Setting the controls emits the same signals as typing. Without the busy scope the handlers
    // could write a half-filled form, with values of the previous relative, into this row.
    const TZVFrameBusyScope busy(*this);
    DataSet& row = *m_rows;
    SetControlMaxLengths(row, this);
    // Set after SetControlMaxLengths, so that the fixed zip code limit holds whatever length that
    // call gave the box.
    m_edtZipCode->setMaxLength(kMaxZipCodeLength);
    FillTermCombo(row.FieldByName(kLanguageID).AsInteger(), *m_languageTerms, *m_cmbLanguage);
    FillTermCombo(row.FieldByName(kRelativeTypeID).AsInteger(), *m_relativeTypeTerms, *m_cmbRelativeTypes);
    for (QLineEdit* edit : TextEdits())
        edit->setText(row.FieldByName(edit->objectName().mid(3)).AsString());
    m_edtCodenumber->setText(row.FieldByName(kCodeNumber).AsString());
    m_dropBirthDate->SetDate(DateOf(row.FieldByName(kBirthDate)));
    m_chkCustodian->setChecked(row.FieldByName(PatientRelativeFields::kCustodian).AsBoolean());
    m_chkDeceased->setChecked(row.FieldByName(fields::kDeceased).AsBoolean());
    m_pkDeceasedDate->SetDate(DateOf(row.FieldByName(kDeceasedDate)));
}

void TAttrib_Relatives::UpdateControls()
{
    const bool selected = m_listView1->currentItem() != nullptr;
    m_btnDelete->setEnabled(selected);
    // findChildren descends through all levels, so the code number edit inside its panel is
    // covered as well.
    for (QWidget* control : m_detailGroup->findChildren<QWidget*>())
        control->setEnabled(selected);
    // Must follow the loop, which would otherwise enable the date again for a relative not marked
    // as deceased.
    m_pkDeceasedDate->setEnabled(selected && m_chkDeceased->isChecked());
}

// Sets the flag that ValidatePage tests together with the colour that shows it; changing one
// without the other would refuse a save with nothing marked on the form.
void TAttrib_Relatives::SetCodePanelValid(bool valid)
{
    m_idCodeValid = valid;
    QPalette colors = m_pnlIdCode->palette();
    colors.setColor(QPalette::Window, valid ? palette().color(QPalette::Button)
                                            : SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
    m_pnlIdCode->setPalette(colors);
}

// --- Storing ---

void TAttrib_Relatives::WriteRelative()
{
    // Writes the whole form, not just the control that changed, so it may run only while the form
    // shows the selected row. Without a selection nothing is written.
    if (!GotoSelectedRow())
        return;
    DataSet& row = *m_rows;
    row.Edit();
    SetId(row.FieldByName(kRelativeTypeID), m_cmbRelativeTypes->currentData().toInt());
    for (QLineEdit* edit : TextEdits())
        row.FieldByName(edit->objectName().mid(3)).SetAsString(edit->text());
    row.FieldByName(PatientRelativeFields::kCustodian).SetAsBoolean(m_chkCustodian->isChecked());
    SetFieldAsString(row.FieldByName(kCodeNumber), m_edtCodenumber->text(), true);
    const QDate birthDate = TypedDate(m_dropBirthDate->text());
    // An empty, unreadable or future entry leaves the birth date in the row as it was. IsAfterNow
    // is used here because IsBirthDateInFuture would show its message on each write.
    if (birthDate.isValid() && !IsAfterNow(birthDate))
        SetDate(row.FieldByName(kBirthDate), birthDate);
    const bool deceased = m_chkDeceased->isChecked();
    row.FieldByName(fields::kDeceased).SetAsBoolean(deceased);
    // The date is kept only together with the mark: clearing Deceased stores NULL even though the
    // disabled date box still shows a date.
    SetDate(row.FieldByName(kDeceasedDate), deceased ? TypedDate(m_pkDeceasedDate->text()) : QDate());
    SetId(row.FieldByName(kLanguageID), m_cmbLanguage->currentData().toInt());
    row.Post();
}

// Leaves the cursor behind the last row; the next access to the selected relative goes through
// GotoSelectedRow.
void TAttrib_Relatives::SetRowsPatientID()
{
    for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
        m_rows->Edit();
        m_rows->FieldByName(fields::kPatientID).SetAsInteger(PatientID());
        m_rows->Post();
    }
}

void TAttrib_Relatives::SetPatientID(int patientId)
{
    // Decided before the base call, after which PatientID() already equals patientId. For a loaded
    // page with patient id 0, SetPatientID(57) gives true and the rows are moved to 57; the same
    // id again, 0, or a page not loaded yet changes no row.
    const bool handOver = patientId != PatientID() && patientId != 0 && Loaded();
    TZVEditPropertyFrame::SetPatientID(patientId);
    if (handOver)
        SetRowsPatientID();
}

bool TAttrib_Relatives::ValidatePage()
{
    if (!Modified())
        return true;
    const auto refuse = [](const char* message) {
        MessageDlgDefault(QString::fromUtf8(message), MsgDlgType::mtInformation, mbOK, mbOK, 0);
        return false;
    };
    // A clone is walked so that the m_rows cursor stays on the selected relative. One row whose
    // name is empty or only blanks refuses the page, also when it is not the row shown.
    const std::unique_ptr<DataSet> rows = m_rows->Clone();
    for (rows->First(); !rows->Eof(); rows->Next())
        if (rows->FieldByName(kName).AsString().trimmed().isEmpty())
            return refuse(kRelativeNameMissingMessage);
    if (!m_idCodeValid)
        return refuse(kInvalidRelativeIdMessage);
    return true;
}

void TAttrib_Relatives::SavePage()
{
    if (!Modified())
        return;
    TZVFrameData& session = SessionFrameData();
    // Sends the whole row set, so added, changed and deleted relatives go out in one call.
    // LoadRelatives must come after it, as it replaces m_rows and clears the modified mark.
    FacadeProxy::Call(session.Facade(), EditPatientFacade::SaveRelatives, *m_rows);
    if (!NewPatient())
        Module().PostModuleNotify(PatientAttributesNotify::kRelatives);
    // The rows as stored, so that saving the card once more sends nothing twice.
    LoadRelatives();
}

// The edits are already in m_rows and stay there with the modified mark; it is RefreshPage that
// fetches the rows anew and drops them.
void TAttrib_Relatives::CancelPage() {}

// Lets FindRelative fill the blank row left by AddRelative instead of appending another. Only the
// fields in kFilledFields count: a row with just a type chosen is still empty, and the found
// patient is put into it with the type kept. A page without rows gives false, so a row is
// appended.
bool TAttrib_Relatives::IsLastRowEmpty() const
{
    if (m_rows->IsEmpty())
        return false;
    const std::unique_ptr<DataSet> rows = m_rows->Clone();
    rows->Last();
    QString joined;
    for (const QString& field : kFilledFields)
        joined += rows->FieldByName(field).AsString();
    return joined.isEmpty();
}

// --- Merging the document ---

void TAttrib_Relatives::LoadPage()
{
    TZVEditPropertyFrame::LoadPage();
    if (!PatientDocument())
        return;
    // The merge needs the stored rows and the terms to compare with, and LoadRelatives clears the
    // modified mark, so it has to run before MergeDocument sets it. The list is filled a second
    // time because merging adds and changes rows.
    LoadRelatives();
    MergeDocument();
    FillList();
    if (m_listView1->topLevelItemCount() > 0)
        SelectItem(0);
    UpdateControls();
    // Keeps ActivatePage from loading again, which would throw the merged rows away.
    SetLoaded();
}

void TAttrib_Relatives::MergeDocument()
{
    // Updates or appends one row for each document relative that has a name; stored relatives the
    // document does not mention stay untouched. What the document leaves out keeps the row's
    // value, while a text element that is present but empty empties the field.
    const auto relatives = PatientDocument()->Patient().Relative();
    DataSet& row = *m_rows;
    const auto take = [this](bool changed) {
        if (changed)
            MarkModified();
    };
    for (int index = 0; index < relatives.Count(); ++index) {
        const TXMLRelative relative = relatives.Items(index);
        if (relative.ChildText(kName).isEmpty())
            continue;
        const QString internalId = QStringLiteral("InternalRelativeID");
        // The internal id takes precedence: when it is given but not found, the code number is not
        // tried and a new row is appended. Without an internal id the code number decides, and a
        // relative with neither is appended.
        const bool found = relative.Has(internalId)
                               ? row.Locate(PatientRelativeFields::kRelativeID, relative.ChildText(internalId).toInt())
                           : relative.Has(kCodeNumber) ? row.Locate(kCodeNumber, relative.ChildText(kCodeNumber))
                                                       : false;
        if (found)
            row.Edit();
        else
            row.Append();
        row.FieldByName(fields::kPatientID).SetAsInteger(PatientID());
        for (const QString& field : kDocumentTextFields)
            if (relative.Has(field))
                take(TakeText(row, field, relative.ChildText(field)));
        if (relative.Has(QStringLiteral("RelativeType"))) {
            const QString type = relative.ChildText(QStringLiteral("RelativeType"));
            // Only an active type with exactly this name is taken; for any other the row keeps the
            // type it has.
            if (m_relativeTypeTerms->Locate(QStringList{kTermName, QStringLiteral("Active")}, QVariantList{type, true}))
                row.FieldByName(kRelativeTypeID).SetAsInteger(m_relativeTypeTerms->FieldByName(kTermID).AsInteger());
        }
        if (relative.Has(QStringLiteral("Language"))) {
            const QString language = relative.ChildText(QStringLiteral("Language"));
            // Unlike the type, an unknown language name becomes 0 and clears a language the row
            // had. If the row has none either, 0 equals 0 and nothing is changed or marked.
            const int languageId = m_languageTerms->Locate(kTermName, language)
                                       ? m_languageTerms->FieldByName(kTermID).AsInteger()
                                       : 0;
            if (languageId != row.FieldByName(kLanguageID).AsInteger()) {
                SetId(row.FieldByName(kLanguageID), languageId);
                take(true);
            }
        }
        const QDate deceasedDate = XmlDate(relative, kDeceasedDate);
        // The Deceased mark is taken only along with a new valid date; a document relative without
        // one leaves both fields alone.
        if (deceasedDate.isValid() && deceasedDate != DateOf(row.FieldByName(kDeceasedDate))) {
            SetDate(row.FieldByName(kDeceasedDate), deceasedDate);
            row.FieldByName(fields::kDeceased).SetAsBoolean(relative.Deceased());
            take(true);
        }
        const QDate birthDate = XmlDate(relative, kBirthDate);
        if (birthDate.isValid() && birthDate != DateOf(row.FieldByName(kBirthDate))) {
            SetDate(row.FieldByName(kBirthDate), birthDate);
            take(true);
        }
        if (relative.Has(QStringLiteral("Address"))) {
            const TXMLAddressType address = relative.Address();
            for (const QString& field : kAddressFields)
                if (address.Has(field))
                    take(TakeText(row, field, address.ChildText(field)));
        }
        row.Post();
    }
}

// --- Change handlers ---

void TAttrib_Relatives::NameChanged()
{
    // Whether a change counts is left to MarkModified: when it returns false, neither the row nor
    // the list is touched.
    if (!MarkModified())
        return;
    WriteRelative();
    // Only the text of this item is replaced. Refilling the list at each typed letter would drop
    // the selection and take the focus out of the name box.
    if (QTreeWidgetItem* item = m_listView1->currentItem())
        item->setText(1, m_rows->FieldByName(kName).AsString());
}

void TAttrib_Relatives::AttributeChanged()
{
    if (MarkModified())
        WriteRelative();
    // Runs even when nothing was written, because the Deceased check box also decides whether its
    // date can be edited.
    UpdateControls();
}

void TAttrib_Relatives::CustodianClicked()
{
    WriteListedRelative(*m_chkCustodian);
}

// For changes visible in the list's type column, its text or the custodian icon. The index is
// taken before FillList, which leaves nothing selected. While nothing is selected the detail
// controls are disabled and lose the focus, so the control the user was in gets it back at the
// end.
void TAttrib_Relatives::WriteListedRelative(QWidget& focus)
{
    if (!MarkModified())
        return;
    const int index = ItemIndex();
    WriteRelative();
    FillList();
    SelectItem(index);
    focus.setFocus();
}

void TAttrib_Relatives::BirthDateChanged()
{
    // While a date is being typed the text is often not a date yet; such steps are passed over and
    // neither mark the page nor write the row.
    if (TypedDate(m_dropBirthDate->text()).isValid() && MarkModified())
        WriteRelative();
}

void TAttrib_Relatives::BirthDateClosedUp()
{
    if (IsBirthDateInFuture(m_dropBirthDate->GetDate()))
        m_dropBirthDate->Clear();
}

// Shows the message itself when the date is in the future, so it is meant for checks of what the
// user just entered; IsAfterNow is the silent test.
bool TAttrib_Relatives::IsBirthDateInFuture(const QDate& date) const
{
    if (!IsAfterNow(date))
        return false;
    MessageDlgDefault(QString::fromUtf8(kFutureBirthDateMessage), MsgDlgType::mtInformation, mbOK, mbOK, 0);
    return true;
}

void TAttrib_Relatives::RelativeTypeChanged()
{
    // Without the open list, keys can step through several types; waiting on the timer saves
    // refilling the list for each step. While the list is open, the commit is left to its closing,
    // and changes made by ShowRelative are kept out by IsIdle.
    if (!m_typeListDropped && IsIdle())
        m_timer1->Start();
}

void TAttrib_Relatives::RelativeTypeDroppedDown(bool dropped)
{
    // Reset before the commit, so that a selection change arriving after the list has closed goes
    // through the timer.
    m_typeListDropped = dropped;
    if (!dropped)
        CommitRelativeType();
}

void TAttrib_Relatives::CommitRelativeType()
{
    // Stopped first, since closing the list can commit while a wait is still running, and the same
    // choice would then be written twice.
    m_timer1->Stop();
    WriteListedRelative(*m_cmbRelativeTypes);
}

void TAttrib_Relatives::CodeNumberKeyUp(int key)
{
    const QString text = m_edtCodenumber->text();
    // eventFilter noted the text before the key took effect, so arrow keys and others that change
    // nothing end here.
    if (text == m_codeOnKeyDown)
        return;
    // An empty code is allowed: it is written without a check and clears an earlier invalid mark.
    // The same holds when the focus has already left the box by the time the key is released.
    if (text.isEmpty() || !m_edtCodenumber->hasFocus()) {
        if (MarkModified())
            WriteRelative();
        SetCodePanelValid(true);
        return;
    }
    QString formatted;
    if (!CheckIdentityCode(Module(), text, formatted)) {
        // The refused text stays in the box for correction and is not written from here; until a
        // valid or empty code follows, or another relative is shown, ValidatePage refuses the
        // page.
        SetCodePanelValid(false);
        return;
    }
    // After Delete the text stays as the user left it; putting the formatted form back could
    // restore the very character just removed.
    if (key != Qt::Key_Delete)
        m_edtCodenumber->setText(formatted);
    SetCodePanelValid(true);
    if (MarkModified())
        WriteRelative();
}

void TAttrib_Relatives::LookupZip()
{
    // The lookup gets m_rows itself, so the cursor has to be on the selected relative first.
    if (!GotoSelectedRow() || !MarkModified())
        return;
    const TZVFrameBusyScope busy(*this);
    if (Module().LookupZipCode(*m_rows, m_edtZipCode->text().trimmed(), false)) {
        // ShowRelative has to run before the focus moves. Leaving the zip code box makes
        // eventFilter compare its text with the row, and with the row's value already in the box
        // this does not start another lookup.
        ShowRelative();
        m_edtCity->setFocus();
    }
}

void TAttrib_Relatives::AddRelative()
{
    // Posts a blank row so that the list has an item to select and the form a row to write to.
    // MarkModified is not called here: a blank row alone does not make the page one to save, but
    // once something else does, ValidatePage insists on a name.
    m_rows->Append();
    m_rows->FieldByName(fields::kPatientID).SetAsInteger(PatientID());
    m_rows->Post();
    FillList();
    SelectItem(m_listView1->topLevelItemCount() - 1);
    m_cmbRelativeTypes->setFocus();
}

void TAttrib_Relatives::FindRelative()
{
    const int foundId = ChooseOnePatientID(false);
    // An id of 0 means that no patient was chosen; the rows and the modified mark stay as they
    // are.
    if (!foundId)
        return;
    TZVFrameData& session = SessionFrameData();
    const std::unique_ptr<DataSet> patient = FacadeProxy::Call(session.Facade(), EditPatientFacade::GetPatientData, foundId);
    DataSet addresses;
    CallInto(addresses, session.Facade(), EditPatientFacade::GetAddresses, foundId);
    patient->First();
    addresses.First();
    MarkModified();
    {
        const TZVFrameBusyScope busy(*this);
        DataSet& row = *m_rows;
        // The row filled is the last one in either case, reused or appended, and the SelectItem
        // call at the end relies on that.
        if (IsLastRowEmpty()) {
            row.Last();
            row.Edit();
        } else {
            row.Append();
        }
        row.FieldByName(fields::kPatientID).SetAsInteger(PatientID());
        CopyFieldValues(row, *patient, kPatientFields);
        if (!addresses.IsEmpty())
            CopyFieldValues(row, addresses, kAddressFields);
        // The code number is carried over only for this type; for others a reused row keeps the
        // code field it had, and an appended one gets none from here.
        if (patient->FieldByName(fields::kCodeNumberType).AsString() == QLatin1String("C")) {
            const QString codeNumber = patient->FieldByName(kCodeNumber).AsString();
            row.FieldByName(kCodeNumber).SetAsString(codeNumber);
            m_edtCodenumber->setText(codeNumber);
        }
        row.Post();
    }
    FillList();
    SelectItem(m_listView1->topLevelItemCount() - 1);
}

void TAttrib_Relatives::DeleteRelative()
{
    if (!GotoSelectedRow())
        return;
    // Removes the row from m_rows only; the facade learns of it when the page is saved.
    m_rows->Delete();
    MarkModified();
    // Needed because the record numbers move up: after deleting record 2 of 4, the former record 3
    // is record 2, and an old item would lead to the wrong relative. Nothing is selected
    // afterwards, so the form is disabled.
    FillList();
    UpdateControls();
}

bool TAttrib_Relatives::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        // Leaving the box looks the place up only if the text differs from the row's zip code, so
        // merely passing through does not mark the page modified.
        if (watched == m_edtZipCode && GotoSelectedRow() &&
            m_edtZipCode->text() != m_rows->FieldByName(PatientAddressFields::kZipCode).AsString())
            LookupZip();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The filter sees the key before the edit does, so this is the text without the key's
        // effect, which CodeNumberKeyUp compares with on release.
        if (watched == m_edtCodenumber)
            m_codeOnKeyDown = m_edtCodenumber->text();
        if (watched == m_cmbRelativeTypes) {
            // Each further key in the type box calls off the waiting commit; a selection change
            // that follows starts the wait again.
            m_timer1->Stop();
            if (key == Qt::Key_Delete) {
                // Entry 0 is the empty one. The change runs through RelativeTypeChanged and the
                // timer like any other choice and ends as a NULL type; returning true keeps the
                // key from the box.
                m_cmbRelativeTypes->setCurrentIndex(0);
                return true;
            }
        }
        // Enter looks the place up; it does not reach the dialog's buttons.
        if (watched == m_edtZipCode && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            LookupZip();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        // Checked on release, when the edit has already taken in the key that was pressed.
        if (watched == m_edtCodenumber)
            CodeNumberKeyUp(static_cast<QKeyEvent*>(event)->key());
        break;
    default:
        break;
    }
    return TZVEditPropertyFrame::eventFilter(watched, event);
}

} // namespace qor
