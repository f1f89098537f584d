/*
 * Shows and edits a patient's personal data and domicile address. LoadFromServer reads both into
 * datasets and fills the controls inside a busy scope, so that the change handlers do not take the
 * filling for an edit. Patient fields stay in the controls until StoreControls gathers them into
 * the row, while address edits are written to the address dataset as they happen. ValidatePage
 * must come before SavePage, because it stores and checks the row whose pending changes SavePage
 * sends. The code number classifier belongs to the data module and keeps the last text given to
 * it.
 */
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
#include "GetPatientFacade.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PatTypes.h"
#include "PatientAddressFields.h"
#include "Patientattributes2_Data.h"
#include "SelectUnitAndUser.h"
#include "ZVAutoCorrection.h"
#include "ZVCanvasEdit.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVMonthCalendar.h"
#include "ZVParty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace fields = EditPatientFacade::Fields;

using PatientAttributes::TXMLAddressType;
using PatientAttributes::TXMLPatient;
using PatientAttributes::TXMLPatientAttributes;

const char kInvalidBirthDateMessage[] = "Invalide birthdate";
// The placeholder takes kEarliestDate in short form.
const char kEarlyDateMessage[] = "I\u00B4s not allow to save dates erlier then %s.";
const char kEmptyPatientNameMessage[] = "Patient name may not be empty.";
const char kPatientIdRequiredMessage[] = "Birthdate or patient id is required.";
const char kInvalidPatientIdMessage[] = "Invalid patient ID";
// CheckRow fills in the name of the patient holding the number first and the number second; the
// order of the placeholders must match.
const char kDuplicatePatientIdMessage[] =
    "There is already a patient named %s registered with patient ID %s, patient id\u00B4s must be unique.";
const char kBirthDateDiffersQuestion[] = "Registred birth date is different from code number. Shall birthdate change?";

namespace {

// The lower limit CheckRow sets for both the birth date and the deceased date; the day itself is
// still accepted.
const QDate kEarliestDate(1753, 1, 1);
// The first day the deceased date's calendar offers. It does not replace the check against
// kEarliestDate in CheckRow.
const QDate kEarliestDeceasedDate(1752, 9, 14);
// Counted from just after the comma and before trimming, so the space that follows the comma uses
// up one character.
constexpr int kMaxGivenNameLength = 250;
constexpr int kPrivateImage = 38;
// This is the name of the address type column, not a type. The domicile address is the row with 0
// in it.
const QString kDomicileType = PatientAddressFields::kAddressType;
const QString kTermID = QStringLiteral("TermID");

// The format with each "%s" replaced by the next argument.
QString Formatted(const char* format, const QStringList& arguments)
{
    QString text = QString::fromUtf8(format);
    for (const QString& argument : arguments) {
        // An argument for which no placeholder is left is dropped, and a placeholder without an
        // argument stays in the text.
        const qsizetype at = text.indexOf(QLatin1String("%s"));
        if (at >= 0)
            text.replace(at, 2, argument);
    }
    return text;
}

// An edit inside a panel whose colour tells whether the entry is valid.
QFrame* NewPanelAround(const QString& name, QWidget* edit)
{
    auto* panel = new QFrame;
    panel->setObjectName(name);
    // Without this the panel would not paint its Window colour, which is what SetPanelValid
    // changes.
    panel->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(panel);
    // The margin leaves a rim of the panel visible around the edit, where its colour shows.
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(edit);
    return panel;
}

// The text, null when it is empty.
void SetText(DataSet& row, const QString& field, const QString& text)
{
    SetFieldAsString(row.FieldByName(field), text, true);
}

// Ids below 1 store null.
void SetId(DataSet& row, const QString& field, int id)
{
    SetFieldValueOrNull(row.FieldByName(field), id, id <= 0);
}

// An invalid date stores null, a valid one the start of its day.
void SetDate(DataSet& row, const QString& field, const QDate& date)
{
    SetFieldValueOrNull(row.FieldByName(field), date.startOfDay(), !date.isValid());
}

// The counterpart of SetDate: a null field gives an invalid date, which ShortDate turns into an
// empty text.
QDate DateOf(const Field& field)
{
    return field.IsNull() ? QDate() : field.AsDateTime().date();
}

QString ShortDate(const QDate& date)
{
    return date.isValid() ? DateToShortStr(false, date.startOfDay()) : QString();
}

// A typed date: the flexible reading of the text; null when it does not read.
QDate TypedDate(const QString& text)
{
    QDate date;
    return TryStrToDateFlexible(text.trimmed(), date) ? date : QDate();
}

// The birth date the classification gives: the derived one of a valid code number, else typed.
QDate ClassifiedBirthDate(const TPatCodeNumber& codeNumbers, const QDate& typed)
{
    return codeNumbers.Valid() && codeNumbers.DerivedBirthDate().isValid() ? codeNumbers.DerivedBirthDate() : typed;
}

// An empty result means that the code number tells no sex, and StoreControls then falls back on
// the check boxes.
QString ClassifiedSex(const TPatCodeNumber& codeNumbers)
{
    return codeNumbers.Valid() ? codeNumbers.DerivedSex() : QString();
}

// Text that is no XML date gives an invalid date, so a control filled from it ends up empty.
QDate XmlDateOf(const QString& text)
{
    return PatientAttributes::IsXMLDate(text) ? PatientAttributes::XMLDateToDate(text).date() : QDate();
}

// The entry whose text equals text, ignoring case; -1 when none has it.
int EntryWithText(const QComboBox& combo, const QString& text)
{
    for (int index = 0; index < combo.count(); ++index)
        if (combo.itemText(index).compare(text, Qt::CaseInsensitive) == 0)
            return index;
    return -1;
}

QPixmap PrivateMarker()
{
    const QPixmap image = ImageModule2().Common_Images16().GetPixmap(kPrivateImage);
    QPixmap marker(image.size());
    marker.fill(QColor(Qt::magenta));
    // The temporary painter is destroyed at the end of this statement, so painting has ended
    // before the pixmap is returned.
    QPainter(&marker).drawPixmap(0, 0, image);
    return marker;
}

} // namespace

QString PatientFamilyName(const QString& name)
{
    return PatientAttributes::FamilyNameOf(name).trimmed();
}

// "Family, First Second" gives "First Second". A name without a comma, or with nothing before it,
// has no given names.
QString PatientGivenNames(const QString& name)
{
    const qsizetype comma = name.indexOf(u',');
    return comma > 0 ? name.mid(comma + 1, kMaxGivenNameLength).trimmed() : QString();
}

// The separator is put in only between two parts that both have text. With both empty the result
// is empty, which CheckRow refuses as a name.
QString JoinPatientName(const QString& family, const QString& given)
{
    if (!family.isEmpty() && !given.isEmpty())
        return family + QStringLiteral(", ") + given;
    return family + given;
}

// --- Construction ---

TAttrib_Patient::TAttrib_Patient(QWidget* owner)
    : TZVEditPropertyFrame(owner), m_patientData(std::make_unique<DataSet>()), m_addressData(std::make_unique<DataSet>())
{
    setObjectName(QStringLiteral("Attrib_Patient"));
    SetCaption(tr("Patient"));
    SetHelpContext(this, kHelpContext);
    // The controls must exist before they are connected, and what BuildControls sets on them does
    // not reach the handlers yet.
    BuildControls();
    ConnectHandlers();
}

TAttrib_Patient::~TAttrib_Patient() = default;

void TAttrib_Patient::BuildControls()
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(BuildCodeNumberGroup(), 0, 0);
    layout->addWidget(BuildAddressGroup(), 1, 0);
    layout->addWidget(BuildFamilyDoctorGroup(), 2, 0);
    layout->addWidget(BuildPhoneGroup(), 0, 1);
    layout->addWidget(BuildStatusGroup(), 1, 1);
    layout->addWidget(BuildDeceasedGroup(), 2, 1);
    layout->addWidget(BuildCommentGroup(), 3, 0, 1, 2);
    layout->addWidget(BuildCasebookGroup(), 4, 0, 1, 2);
    // The comment's row takes the height that is left over.
    layout->setRowStretch(3, 1);
}

QWidget* TAttrib_Patient::BuildCodeNumberGroup()
{
    QGroupBox* group = Named(new QGroupBox(QStringLiteral("Codenumber")), QStringLiteral("gbCodeNumber"));
    m_edtCodeNumber = Named(new QLineEdit, QStringLiteral("edtCodeNumber"));
    m_edtBirthDate = Named(new QLineEdit, QStringLiteral("edtBirthDate"));
    m_edtPatLastName = Named(new QLineEdit, QStringLiteral("edtPatLastName"));
    m_edtPatFirstName = new TzvCanvasEdit;
    m_edtPatFirstName->setObjectName(QStringLiteral("edtPatFirstName"));
    m_edtPatFirstName->SetMarking(true);
    m_edPatNmark = Named(new QLineEdit, QStringLiteral("edPatNmark"));
    // This hidden edit keeps the name mark as MarkText last gave it. StoreControls writes its text
    // to the row, and GivenNameChanged compares with it to notice a new mark.
    m_edPatNmark->setVisible(false);
    m_edPatNmark->setFocusPolicy(Qt::NoFocus);
    m_cmbTitle = Named(new QComboBox, QStringLiteral("cmbTitle"));
    // The title may be free text, so it is stored as text, while the other lists store a term id.
    m_cmbTitle->setEditable(true);
    m_chkMale = Named(new QCheckBox(QStringLiteral("Male")), QStringLiteral("chkMale"));
    m_chkFemale = Named(new QCheckBox(QStringLiteral("Female")), QStringLiteral("chkFemale"));
    m_pnlIdCode = NewPanelAround(QStringLiteral("pnlIdCode"), m_edtCodeNumber);
    m_pnlBirthDate = NewPanelAround(QStringLiteral("pnlBirthDate"), m_edtBirthDate);

    auto* form = new QFormLayout(group);
    AddLabelledRow(*form, QStringLiteral("Patient &ID:"), m_pnlIdCode, m_edtCodeNumber);
    AddLabelledRow(*form, QStringLiteral("Date of &birth:"), m_pnlBirthDate, m_edtBirthDate);
    AddLabelledRow(*form, QStringLiteral("&Family name:"), m_edtPatLastName);
    AddLabelledRow(*form, QStringLiteral("&Given name:"), m_edtPatFirstName);
    AddLabelledRow(*form, QStringLiteral("Title:"), m_cmbTitle);
    auto* sex = new QHBoxLayout;
    sex->addWidget(m_chkMale);
    sex->addWidget(m_chkFemale);
    sex->addWidget(m_edPatNmark);
    form->addRow(sex);
    return group;
}

QWidget* TAttrib_Patient::BuildAddressGroup()
{
    QGroupBox* group = Named(new QGroupBox(QStringLiteral("Domicile address")), QStringLiteral("gbDomicileAddress"));
    // The object names matter here: what follows "edt" is the column of the address dataset, so
    // edtZipCode shows and stores ZipCode. Renaming an edit breaks its loading and storing.
    m_edtCareOf = Named(new QLineEdit, QStringLiteral("edtCareOf"));
    m_edtAddress1 = Named(new QLineEdit, QStringLiteral("edtAddress1"));
    m_edtAddress2 = Named(new QLineEdit, QStringLiteral("edtAddress2"));
    m_edtZipCode = Named(new QLineEdit, QStringLiteral("edtZipCode"));
    m_edtCity = Named(new QLineEdit, QStringLiteral("edtCity"));
    m_edtState = Named(new QLineEdit, QStringLiteral("edtState"));
    m_edtCountry = Named(new QLineEdit, QStringLiteral("edtCountry"));
    m_edtDistrict = Named(new QLineEdit, QStringLiteral("edtDistrict"));
    m_edtCityCode = Named(new QLineEdit, QStringLiteral("edtCityCode"));
    m_edtStateCode = Named(new QLineEdit, QStringLiteral("edtStateCode"));
    m_edtDistrictCode = Named(new QLineEdit, QStringLiteral("edtDistrictCode"));
    m_chkActiveAddress = Named(new QCheckBox(QStringLiteral("Active address")), QStringLiteral("chkActiveAddress"));

    auto* form = new QFormLayout(group);
    AddLabelledRow(*form, QStringLiteral("&Care of:"), m_edtCareOf);
    AddLabelledRow(*form, QStringLiteral("&Address:"), m_edtAddress1);
    form->addRow(QString(), m_edtAddress2);
    auto* zipCity = new QHBoxLayout;
    zipCity->addWidget(m_edtZipCode, 1);
    zipCity->addWidget(m_edtCity, 3);
    AddLabelledRow(*form, QStringLiteral("&Zip/City:"), zipCity, m_edtZipCode);
    AddLabelledRow(*form, QStringLiteral("State:"), m_edtState);
    AddLabelledRow(*form, QStringLiteral("Country:"), m_edtCountry);
    AddLabelledRow(*form, QStringLiteral("District:"), m_edtDistrict);
    auto* codes = new QHBoxLayout;
    codes->addWidget(m_edtCityCode);
    codes->addWidget(m_edtStateCode);
    codes->addWidget(m_edtDistrictCode);
    AddLabelledRow(*form, QStringLiteral("Codes:"), codes, m_edtCityCode);
    form->addRow(m_chkActiveAddress);
    return group;
}

QWidget* TAttrib_Patient::BuildFamilyDoctorGroup()
{
    QGroupBox* group = Named(new QGroupBox(QStringLiteral("Family doctor")), QStringLiteral("gbFamilyDoctor"));
    m_edtFamilyDoctor = Named(new QLineEdit, QStringLiteral("edtFamilyDoctor"));
    // The name is only shown; SelectFamilyDoctor or a document sets it together with the user and
    // unit ids, which are what gets stored.
    m_edtFamilyDoctor->setReadOnly(true);
    m_edtFamilyDoctor->setFocusPolicy(Qt::NoFocus);
    auto* select = new QPushButton(QStringLiteral("..."));
    select->setObjectName(QStringLiteral("btnSelectDoctor"));
    // Keeps Enter in a surrounding dialog from pressing this button.
    select->setAutoDefault(false);
    connect(select, &QPushButton::clicked, this, &TAttrib_Patient::SelectFamilyDoctor);
    m_cmbDocStatus = Named(new QComboBox, QStringLiteral("cmbDocStatus"));
    // The label also carries the value: StoreControls parses its text back into the date of the
    // last change.
    m_lblDocTheDate = new QLabel;
    m_lblDocTheDate->setObjectName(QStringLiteral("lblDocTheDate"));

    auto* form = new QFormLayout(group);
    auto* doctor = new QHBoxLayout;
    doctor->addWidget(m_edtFamilyDoctor, 1);
    doctor->addWidget(select);
    AddLabelledRow(*form, QStringLiteral("&Doctor:"), doctor, select);
    AddLabelledRow(*form, QStringLiteral("Status:"), m_cmbDocStatus);
    form->addRow(QStringLiteral("Date:"), m_lblDocTheDate);
    return group;
}

QWidget* TAttrib_Patient::BuildPhoneGroup()
{
    QGroupBox* group = Named(new QGroupBox(QStringLiteral("Phone")), QStringLiteral("gbPhone"));
    m_edtPhoneNumber = Named(new QLineEdit, QStringLiteral("edtPhoneNumber"));
    m_edtMobilePhone = Named(new QLineEdit, QStringLiteral("edtMobilePhone"));
    m_edtEmail = Named(new QLineEdit, QStringLiteral("edtEmail"));
    m_edtWorkPhone = Named(new QLineEdit, QStringLiteral("edtWorkPhone"));
    auto* form = new QFormLayout(group);
    AddLabelledRow(*form, QStringLiteral("&Homephone:"), m_edtPhoneNumber);
    AddLabelledRow(*form, QStringLiteral("Mo&bile:"), m_edtMobilePhone);
    AddLabelledRow(*form, QStringLiteral("eMail:"), m_edtEmail);
    AddLabelledRow(*form, QStringLiteral("Work:"), m_edtWorkPhone);
    return group;
}

QWidget* TAttrib_Patient::BuildStatusGroup()
{
    QGroupBox* group = Named(new QGroupBox(QStringLiteral("Status")), QStringLiteral("gbStatus"));
    m_cmbMaritalStatus = Named(new QComboBox, QStringLiteral("cmbMaritalStatus"));
    m_cmbNationality = Named(new QComboBox, QStringLiteral("cmbNationality"));
    m_cmbLanguage = Named(new QComboBox, QStringLiteral("cmbLanguage"));
    m_edtBirthPlace = Named(new QLineEdit, QStringLiteral("edtBirthPlace"));
    m_chkInterPreter = Named(new QCheckBox(QStringLiteral("In need of interpreter")), QStringLiteral("chkInterPreter"));
    auto* form = new QFormLayout(group);
    AddLabelledRow(*form, QStringLiteral("&Maritalstatus:"), m_cmbMaritalStatus);
    AddLabelledRow(*form, QStringLiteral("Nationality:"), m_cmbNationality);
    AddLabelledRow(*form, QStringLiteral("Language:"), m_cmbLanguage);
    AddLabelledRow(*form, QStringLiteral("BirthPlace:"), m_edtBirthPlace);
    form->addRow(m_chkInterPreter);
    return group;
}

QWidget* TAttrib_Patient::BuildDeceasedGroup()
{
    QGroupBox* group = Named(new QGroupBox(QStringLiteral("Deceased status")), QStringLiteral("gbDeceased"));
    m_chkDeceased = Named(new QCheckBox(QStringLiteral("Deceased")), QStringLiteral("chkDeceased"));
    m_pkDeceasedDate = new TZVDropDownMonthCalendar;
    m_pkDeceasedDate->setObjectName(QStringLiteral("pkDeceasedDate"));
    // A patient may be marked as deceased without a known date.
    m_pkDeceasedDate->SetAllowEmpty(true);
    m_pkDeceasedDate->Calendar()->SetWeekNumbers(true);
    m_pkDeceasedDate->Calendar()->setMinimumDate(kEarliestDeceasedDate);
    // The date can be entered only while Deceased is checked; LoadFromServer and DeceasedToggled
    // keep the two in step.
    m_pkDeceasedDate->setEnabled(false);
    auto* form = new QFormLayout(group);
    form->addRow(m_chkDeceased);
    AddLabelledRow(*form, QStringLiteral("Date:"), m_pkDeceasedDate);
    return group;
}

QWidget* TAttrib_Patient::BuildCommentGroup()
{
    QGroupBox* group = Named(new QGroupBox(QStringLiteral("Comment (This will be visible for all users!)")),
                             QStringLiteral("gbComment"));
    m_memComment = new QPlainTextEdit;
    m_memComment->setObjectName(QStringLiteral("memComment"));
    m_memComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_memComment);
    return group;
}

QWidget* TAttrib_Patient::BuildCasebookGroup()
{
    QGroupBox* group = Named(new QGroupBox(QStringLiteral("Casebook entries")), QStringLiteral("gbCasebookEntries"));
    auto* image = new QLabel;
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(PrivateMarker());
    m_chkPrivate = Named(new QCheckBox(QStringLiteral("Private as default")), QStringLiteral("chkPrivate"));
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(image);
    layout->addWidget(m_chkPrivate, 1);
    return group;
}

// The one list that clearing, showing, storing and the content check of the address go by. An edit
// added here must be named "edt" plus its column and be part of the address dataset.
QList<QLineEdit*> TAttrib_Patient::AddressEdits() const
{
    return {m_edtCareOf, m_edtAddress1, m_edtAddress2,     m_edtZipCode,   m_edtCity,   m_edtDistrict,
            m_edtState,  m_edtCityCode, m_edtDistrictCode, m_edtStateCode, m_edtCountry};
}

void TAttrib_Patient::ConnectHandlers()
{
    // The event filter remembers the text before a key, checks the entries after it and looks the
    // zip code up on leaving.
    for (QLineEdit* edit : {m_edtCodeNumber, m_edtBirthDate, m_edtZipCode})
        edit->installEventFilter(this);
    m_edtPatFirstName->installEventFilter(this);
    m_memComment->installEventFilter(this);
    AutoCorrection().Attach(m_memComment);

    // Text and mark change independently of each other, so both signals lead to the one handler,
    // which finds out what differs.
    connect(m_edtPatFirstName, &QLineEdit::textChanged, this, &TAttrib_Patient::GivenNameChanged);
    connect(m_edtPatFirstName, &TzvCanvasEdit::Change, this, &TAttrib_Patient::GivenNameChanged);
    connect(m_chkMale, &QCheckBox::toggled, this, [this](bool checked) { SexToggled(m_chkMale, checked); });
    connect(m_chkFemale, &QCheckBox::toggled, this, [this](bool checked) { SexToggled(m_chkFemale, checked); });
    connect(m_chkDeceased, &QCheckBox::toggled, this, &TAttrib_Patient::DeceasedToggled);
    // It is clicked and not toggled, so that setChecked calls, such as the one in
    // StoreDomicileAddress, do not come back here as a user's choice.
    connect(m_chkActiveAddress, &QCheckBox::clicked, this, &TAttrib_Patient::ActiveAddressClicked);
    connect(m_edtFamilyDoctor, &QLineEdit::textChanged, this, &TAttrib_Patient::FamilyDoctorEdited);
    connect(m_cmbDocStatus, &QComboBox::currentIndexChanged, this, &TAttrib_Patient::FamilyDoctorEdited);
    connect(m_memComment, &QPlainTextEdit::textChanged, this, &TAttrib_Patient::CommentEdited);
    // The zip code is kept apart: AddressFieldChanged would store it while it is typed, and
    // LookUpZipCode would then find no difference to the stored code when the edit is left.
    for (QLineEdit* edit : AddressEdits()) {
        if (edit == m_edtZipCode)
            connect(edit, &QLineEdit::textChanged, this, &TAttrib_Patient::ChangeMade);
        else
            connect(edit, &QLineEdit::textChanged, this, &TAttrib_Patient::AddressFieldChanged);
    }
    for (QLineEdit* edit : {m_edtPatLastName, m_edtPhoneNumber, m_edtMobilePhone, m_edtEmail, m_edtWorkPhone, m_edtBirthPlace})
        connect(edit, &QLineEdit::textChanged, this, &TAttrib_Patient::ChangeMade);
    connect(m_cmbTitle, &QComboBox::currentTextChanged, this, &TAttrib_Patient::ChangeMade);
    for (QComboBox* list : {m_cmbMaritalStatus, m_cmbNationality, m_cmbLanguage})
        connect(list, &QComboBox::currentIndexChanged, this, &TAttrib_Patient::ChangeMade);
    connect(m_chkInterPreter, &QCheckBox::toggled, this, &TAttrib_Patient::ChangeMade);
    connect(m_chkPrivate, &QCheckBox::toggled, this, &TAttrib_Patient::ChangeMade);
    connect(m_pkDeceasedDate, &TZVCustomDropDownMonthCalendar::OnChange, this, &TAttrib_Patient::ChangeMade);
}

// The title list stands first and has no id field, so callers that work with ids skip it with
// mid(1). Nothing is read here; each entry's read function calls the facade when FillLookupLists
// runs it, which makes the list cheap to build for ShowPatient and StoreControls.
QList<TAttrib_Patient::LookupList> TAttrib_Patient::LookupLists()
{
    const FacadeSession facade = SessionFrameData().Facade();
    using Lookup = FacadeOp<FacadeDataSet()>;
    // The returned function refers to the operation instead of copying it, so the operation passed
    // must outlive the list and cannot be a temporary.
    const auto answered = [facade](const Lookup& read) { return [facade, &read] { return FacadeProxy::Call(facade, read); }; };
    // Loaded into a dataset of their own (ReplaceDataSetContent's empty dates).
    const auto loaded = [facade](const Lookup& read) {
        return [facade, &read] {
            auto rows = std::make_unique<DataSet>();
            CallInto(*rows, facade, read);
            return rows;
        };
    };
    return {
        {m_cmbTitle, answered(EditPatientFacade::GetTitles), QString()},
        {m_cmbMaritalStatus, answered(EditPatientFacade::GetMaritalStatuses), QString(fields::kMartialStatusID)},
        {m_cmbNationality, loaded(EditPatientFacade::GetNationalities), QString(fields::kNationalityID)},
        {m_cmbLanguage, loaded(EditPatientFacade::GetLanguages), QString(fields::kLanguageID)},
        {m_cmbDocStatus, answered(EditPatientFacade::GetFamilyDoctorStatuses), QString(fields::kFDStatus)},
    };
}

TZVPatientattributes2Data& TAttrib_Patient::Module() const
{
    // The cast gives null for a missing module as well as for one of another type.
    auto* module = qobject_cast<TZVPatientattributes2Data*>(DataModule());
    if (!module)
        throw Exception(QStringLiteral("The personal data page needs the patient attributes module"));
    return *module;
}

// The one classifier is shared by typing, loading and storing. Call SetText and then Validate
// before reading its results, unless the text of the preceding step is the one wanted, as for the
// sex in StoreControls.
TPatCodeNumber& TAttrib_Patient::CodeNumbers() const
{
    return Module().CodeNumbers();
}

// --- Loading and showing ---

void TAttrib_Patient::ActivatePage()
{
    if (!Loaded())
        LoadFromServer();
    TZVEditPropertyFrame::ActivatePage();
}

void TAttrib_Patient::RefreshPage()
{
    // The owner is told only if the reload turned the active flag over, and inside a busy scope,
    // so that its reaction does not count as an edit of this page.
    const bool activeBefore = m_chkActiveAddress->isChecked();
    LoadFromServer();
    if (m_chkActiveAddress->isChecked() != activeBefore && m_onAddressChanged) {
        const TZVFrameBusyScope busy(*this);
        m_onAddressChanged(*this);
    }
}

void TAttrib_Patient::LoadFromServer()
{
    ClearModified();
    const TZVFrameBusyScope busy(*this);
    // The lists come before ShowPatient, which selects their entries by id.
    FillLookupLists();
    TZVFrameData& session = SessionFrameData();
    CallInto(*m_patientData, session.Facade(), EditPatientFacade::GetPatientData, PatientID());
    CallInto(*m_addressData, session.Facade(), EditPatientFacade::GetAddresses, PatientID());
    ShowPatient();
    ShowDomicileAddress();
    // DeceasedToggled leaves the date alone while the page is busy, so the loaded state is applied
    // here.
    m_pkDeceasedDate->setEnabled(m_chkDeceased->isChecked());
}

void TAttrib_Patient::FillLookupLists()
{
    for (const LookupList& list : LookupLists()) {
        const std::unique_ptr<DataSet> terms = list.read();
        list.combo->clear();
        // The empty entry has no data. Read as a number that is 0, which SetId stores as null, so
        // choosing it clears the field.
        list.combo->addItem(QString());
        // Inactive terms are not offered; ShowListEntry adds the patient's own again if it is one
        // of them.
        for (terms->First(); !terms->Eof(); terms->Next())
            if (terms->FieldByName(QStringLiteral("Active")).AsBoolean())
                list.combo->addItem(terms->FieldByName(QStringLiteral("TermName")).AsString(),
                                    terms->FieldByName(kTermID).AsInteger());
    }
}

void TAttrib_Patient::ShowPatient()
{
    DataSet& row = *m_patientData;
    const QList<LookupList> lists = LookupLists();
    // The controls are emptied first because some are set only when the row has a value: ShowNames
    // skips an empty name, and the deceased date is set only when valid.
    m_edtCodeNumber->clear();
    m_edtBirthDate->clear();
    m_edtPatFirstName->clear();
    for (const LookupList& list : lists.mid(1))
        list.combo->setCurrentIndex(-1);
    m_pkDeceasedDate->Clear();
    m_chkMale->setChecked(false);
    m_chkFemale->setChecked(false);

    SetControlMaxLengths(row, this);
    const int nameSize = row.FieldByName(fields::kName).Size();
    // Both edits end up in the one Name column, whose size therefore limits each of them.
    m_edtPatLastName->setMaxLength(nameSize);
    m_edtPatFirstName->setMaxLength(nameSize);

    m_cmbTitle->setCurrentText(row.FieldByName(fields::kTitle).AsString());
    m_edtCodeNumber->setText(ShownCodeNumber());
    m_edtBirthDate->setText(ShortDate(DateOf(row.FieldByName(fields::kBirthDate))));
    TPatCodeNumber& codeNumbers = CodeNumbers();
    // The classifier gets the stored number itself, also where ShownCodeNumber leaves the edit
    // empty.
    codeNumbers.SetText(row.FieldByName(fields::kCodeNumber).AsString());
    codeNumbers.Validate();

    ShowNames(row.FieldByName(fields::kName).AsString(), row.FieldByName(fields::kNMark).AsString());
    // Read back after ShowNames has set the mark, so that the hidden edit agrees with it and
    // GivenNameChanged sees no new mark.
    m_edPatNmark->setText(MarkText());
    const QString sex = row.FieldByName(fields::kSex).AsString();
    // A stored sex other than F or M leaves both boxes empty.
    m_chkFemale->setChecked(sex == QLatin1String("F"));
    m_chkMale->setChecked(sex == QLatin1String("M"));

    m_edtPhoneNumber->setText(row.FieldByName(fields::kPhoneNumber).AsString());
    m_edtMobilePhone->setText(row.FieldByName(fields::kMobilePhone).AsString());
    m_edtEmail->setText(row.FieldByName(fields::kEmail).AsString());
    m_edtWorkPhone->setText(row.FieldByName(fields::kWorkPhone).AsString());
    m_edtBirthPlace->setText(row.FieldByName(fields::kBirthPlace).AsString());
    const QDate deceasedDate = DateOf(row.FieldByName(fields::kDeceasedDate));
    if (deceasedDate.isValid())
        m_pkDeceasedDate->SetDate(deceasedDate);
    m_chkDeceased->setChecked(row.FieldByName(fields::kDeceased).AsBoolean());
    m_chkPrivate->setChecked(row.FieldByName(fields::kPrivate).AsBoolean());
    // The state at loading, which ApplyPrivateDefault compares with to see whether the party's
    // casebooks must follow.
    m_privateAtLoad = m_chkPrivate->isChecked();

    const Field& userId = row.FieldByName(fields::kFDUserID);
    const Field& unitId = row.FieldByName(fields::kFDUnitID);
    // -1 stands for no doctor or unit; SetId turns it back into null when the row is stored.
    m_familyDoctorUserId = userId.IsNull() ? -1 : userId.AsInteger();
    m_familyDoctorUnitId = unitId.IsNull() ? -1 : unitId.AsInteger();
    m_lblDocTheDate->setText(ShortDate(DateOf(row.FieldByName(fields::kFDChanged))));

    for (const LookupList& list : lists.mid(1))
        ShowListEntry(list, row.FieldByName(list.idField));
    m_chkInterPreter->setChecked(row.FieldByName(fields::kInterpreterNeeded).AsBoolean());
    m_memComment->setPlainText(row.FieldByName(fields::kComment).AsString());
    ShowFamilyDoctorName();
}

// An empty name leaves both edits and the mark as they are. Otherwise the name is split at the
// comma and the mark set to the first marked word and the number of words.
void TAttrib_Patient::ShowNames(const QString& name, const QString& nameMark)
{
    if (name.isEmpty())
        return;
    m_edtPatLastName->setText(PatientFamilyName(name));
    m_edtPatFirstName->setText(PatientGivenNames(name));
    const PatientAttributes::TNameMark mark = PatientAttributes::NameMarkOf(nameMark);
    m_edtPatFirstName->SetMarkWordStart(mark.first);
    m_edtPatFirstName->SetMarkWordCount(mark.count);
}

// A stored term that is no longer active is added from the term cache, so that it still shows.
void TAttrib_Patient::ShowListEntry(const LookupList& list, const Field& termId)
{
    const int id = termId.AsInteger();
    if (!NewPatient() && id > 0 && list.combo->findData(id) < 0)
        if (const TzvTerm* term = SessionFrameData().GetTerm(id))
            list.combo->addItem(term->termName, id);
    // Index -1 selects nothing. That also happens for an id which neither the list nor the term
    // cache knows, since findData then gives -1.
    list.combo->setCurrentIndex(id > 0 ? list.combo->findData(id) : -1);
}

void TAttrib_Patient::ShowFamilyDoctorName()
{
    TZVFrameData& session = SessionFrameData();
    QString name;
    // The user goes before the unit: with both ids set the doctor's own name is shown. With
    // neither, or with a unit that is not found, the edit is emptied.
    if (m_familyDoctorUserId >= 1) {
        const std::unique_ptr<DataSet> user = FacadeProxy::Call(session.Facade(), EditPatientFacade::GetUser,
                                                                m_familyDoctorUserId);
        name = user->FieldByName(QStringLiteral("Name")).AsString();
    } else if (m_familyDoctorUnitId >= 1) {
        const std::unique_ptr<DataSet> units = FacadeProxy::Call(session.Facade(), EditPatientFacade::GetUnits);
        if (units->Locate(QStringLiteral("UnitID"), m_familyDoctorUnitId))
            name = units->FieldByName(QStringLiteral("Name")).AsString();
    }
    m_edtFamilyDoctor->setText(name);
}

// Callers hold a busy scope, because clearing and filling the edits fires AddressFieldChanged,
// which would otherwise store the half-filled address.
void TAttrib_Patient::ShowDomicileAddress()
{
    for (QLineEdit* edit : AddressEdits())
        edit->clear();
    m_chkActiveAddress->setChecked(false);
    SetControlMaxLengths(*m_addressData, this);
    // Without a domicile row the address stays cleared and inactive.
    if (!LocateDomicile())
        return;
    m_chkActiveAddress->setChecked(m_addressData->FieldByName(PatientAddressFields::kActive).AsBoolean());
    for (QLineEdit* edit : AddressEdits())
        edit->setText(m_addressData->FieldByName(edit->objectName().mid(3)).AsString());
}

void TAttrib_Patient::LoadPage()
{
    TZVEditPropertyFrame::LoadPage();
    if (!PatientDocument())
        return;
    // The server's data come first and the document is laid over them, so that what the document
    // does not name keeps its stored value.
    LoadFromServer();
    ApplyDocument(*PatientDocument());
    // Marks the page as loaded, so that ActivatePage does not read the server's data over the
    // document's values.
    SetLoaded();
    StoreControls();
    const TZVFrameBusyScope busy(*this);
    // Shows the row as StoreControls left it, for example with the birth date that a new patient's
    // code number gave.
    ShowPatient();
}

// Outside a busy bracket: every value that differs from what the page showed is a change.
void TAttrib_Patient::ApplyDocument(const TXMLPatientAttributes& document)
{
    const TXMLPatient patient = document.Patient();
    // An element that is missing leaves its control alone, while one that is present but empty
    // clears it.
    const auto given = [&patient](const char* name) { return patient.Has(QLatin1String(name)); };
    const auto text = [&patient](const char* name) { return patient.ChildText(QLatin1String(name)); };
    if (given("Name")) {
        const QString markBefore = MarkText();
        ShowNames(text("Name"), text("NameMark"));
        // A new text counted already; a new mark alone counts here.
        if (MarkText() != markBefore)
            GivenNameChanged();
    }
    if (given("CodeNumber"))
        m_edtCodeNumber->setText(text("CodeNumber"));
    if (given("BirthDate"))
        m_edtBirthDate->setText(ShortDate(XmlDateOf(text("BirthDate"))));
    if (given("Title"))
        m_cmbTitle->setCurrentText(text("Title"));
    // The document's sex is taken only where none is known yet; a box checked from the stored row
    // stays.
    if (given("Sex") && !m_chkMale->isChecked() && !m_chkFemale->isChecked()) {
        m_chkMale->setChecked(text("Sex") == QLatin1String("M"));
        m_chkFemale->setChecked(text("Sex") == QLatin1String("F"));
    }
    if (given("DeceasedDate"))
        m_pkDeceasedDate->SetDate(XmlDateOf(text("DeceasedDate")));
    if (patient.HasBoolean(QStringLiteral("Deceased")))
        m_chkDeceased->setChecked(patient.Deceased());
    if (given("Comment"))
        m_memComment->setPlainText(text("Comment"));
    if (patient.HasBoolean(QStringLiteral("InterpreterNeeded")))
        m_chkInterPreter->setChecked(patient.InterpreterNeeded());
    const std::pair<const char*, QLineEdit*> edits[] = {{"PhoneNumber", m_edtPhoneNumber},
                                                        {"MobilePhone", m_edtMobilePhone},
                                                        {"Email", m_edtEmail},
                                                        {"WorkPhone", m_edtWorkPhone},
                                                        {"BirthPlace", m_edtBirthPlace}};
    for (const auto& [name, edit] : edits)
        if (given(name))
            edit->setText(text(name));
    // The document names terms by their text, not by id. A text the list does not have selects
    // nothing, and StoreControls then writes null.
    const std::pair<const char*, QComboBox*> lists[] = {{"MartialStatus", m_cmbMaritalStatus},
                                                        {"Nationality", m_cmbNationality},
                                                        {"Language", m_cmbLanguage},
                                                        {"FamilyDoctorStatus", m_cmbDocStatus}};
    for (const auto& [name, list] : lists)
        if (given(name))
            list->setCurrentIndex(EntryWithText(*list, text(name)));
    if (given("FamilyDoctorChanged"))
        m_lblDocTheDate->setText(ShortDate(XmlDateOf(text("FamilyDoctorChanged"))));
    ApplyFamilyDoctor(patient);
    if (given("Address")) {
        const TXMLAddressType address = patient.Address();
        // Setting a text here runs AddressFieldChanged, since the page is not busy, and so writes
        // the address to its dataset at once.
        for (QLineEdit* edit : AddressEdits())
            if (address.Has(edit->objectName().mid(3)))
                edit->setText(address.ChildText(edit->objectName().mid(3)));
    }
}

// A document naming neither id leaves the family doctor as it is.
void TAttrib_Patient::ApplyFamilyDoctor(const TXMLPatient& patient)
{
    if (!patient.Has(QStringLiteral("InternalFDUserID")) && !patient.Has(QStringLiteral("InternalFDUnitID")))
        return;
    const auto idOf = [&patient](const char* name) {
        const QString text = patient.ChildText(QLatin1String(name)).trimmed();
        // Text that is no number reads as 0, which counts as no id just like -1.
        return text.isEmpty() ? -1 : text.toInt();
    };
    // Both ids are replaced even if the document names one: a unit id 12 on its own gives unit 12
    // and no user, so a doctor set before does not outlive it.
    m_familyDoctorUserId = idOf("InternalFDUserID");
    m_familyDoctorUnitId = idOf("InternalFDUnitID");
    TZVFrameData& session = SessionFrameData();
    if (m_familyDoctorUserId >= 1)
        m_edtFamilyDoctor->setText(session.GetUserByUserID(m_familyDoctorUserId).Name());
    else if (m_familyDoctorUnitId >= 1)
        m_edtFamilyDoctor->setText(session.GetUnit(m_familyDoctorUnitId).name);
    else
        m_edtFamilyDoctor->clear();
}

// --- Storing and checking ---

QString TAttrib_Patient::ShownCodeNumber() const
{
    // Only a number of type C that is not the placeholder is shown. StoreControls and ValidatePage
    // compare the edit with this result to find out whether the number was changed.
    const QString type = m_patientData->FieldByName(fields::kCodeNumberType).AsString();
    const QString number = m_patientData->FieldByName(fields::kCodeNumber).AsString();
    return type == QLatin1String("C") && number != kPlaceholderCodeNumber ? number : QString();
}

// Two digits, the first marked word and the number of marked words, each held between 0 and 9:
// start 2 and count 1 give "21", and a count of 12 becomes 9.
QString TAttrib_Patient::MarkText() const
{
    const auto digit = [](int value) { return QString::number(std::clamp(value, 0, 9)); };
    return digit(m_edtPatFirstName->MarkWordStart()) + digit(m_edtPatFirstName->MarkWordCount());
}

// Writes the controls into the patient row and posts it, which makes it a pending change for
// SavePage. It stores without checking, so CheckRow must follow before the row is saved.
void TAttrib_Patient::StoreControls()
{
    DataSet& row = *m_patientData;
    // An empty dataset has no row to edit, so one is appended.
    if (row.IsEmpty())
        row.Append();
    else
        row.Edit();
    SetText(row, fields::kTitle, m_cmbTitle->currentText());
    SetText(row, fields::kNMark, m_edPatNmark->text());
    row.FieldByName(fields::kName).SetAsString(JoinPatientName(m_edtPatLastName->text(), m_edtPatFirstName->text()));
    if (NewPatient()) {
        StoreNewCodeNumber();
    } else {
        // An existing patient's number is classified again only if it was edited; otherwise just
        // the birth date's text is taken.
        if (ShownCodeNumber() != m_edtCodeNumber->text())
            StoreChangedCodeNumber();
        else
            StoreBirthDateText();
    }
    // Must follow StoreNewCodeNumber, which leaves the classifier with the number just typed. For
    // a new patient the sex it derives goes before the check boxes.
    const QString derivedSex = NewPatient() ? ClassifiedSex(CodeNumbers()) : QString();
    const QString boxSex = m_chkMale->isChecked()     ? QStringLiteral("M")
                           : m_chkFemale->isChecked() ? QStringLiteral("F")
                                                      : QString();
    SetText(row, fields::kSex, derivedSex.isEmpty() ? boxSex : derivedSex);

    SetText(row, fields::kPhoneNumber, m_edtPhoneNumber->text());
    SetText(row, fields::kMobilePhone, m_edtMobilePhone->text());
    SetText(row, fields::kEmail, m_edtEmail->text());
    SetText(row, fields::kWorkPhone, m_edtWorkPhone->text());
    SetText(row, fields::kBirthPlace, m_edtBirthPlace->text());
    row.FieldByName(fields::kDeceased).SetAsBoolean(m_chkDeceased->isChecked());
    row.FieldByName(fields::kPrivate).SetAsBoolean(m_chkPrivate->isChecked());
    // Unchecking Deceased drops the date, even if the calendar still shows one.
    SetDate(row, fields::kDeceasedDate, m_chkDeceased->isChecked() ? m_pkDeceasedDate->GetDate() : QDate());
    // Left untouched unless SetDoubleRegistered was called, so that the stored value is not
    // overwritten with a default.
    if (m_doubleRegistrationSet)
        row.FieldByName(fields::kDoubleReg).SetAsBoolean(m_doubleRegistered);
    SetDate(row, fields::kFDChanged, TypedDate(m_lblDocTheDate->text()));
    SetId(row, fields::kFDUserID, m_familyDoctorUserId);
    SetId(row, fields::kFDUnitID, m_familyDoctorUnitId);
    for (const LookupList& list : LookupLists().mid(1))
        SetId(row, list.idField, list.combo->currentData().toInt());
    row.FieldByName(fields::kInterpreterNeeded).SetAsBoolean(m_chkInterPreter->isChecked());
    SetText(row, fields::kComment, m_memComment->toPlainText());
    row.Post();
}

// The patient id typed now is classified, also when it was erased.
void TAttrib_Patient::StoreNewCodeNumber()
{
    DataSet& row = *m_patientData;
    const QString idText = m_edtCodeNumber->text();
    const QDate typed = TypedDate(m_edtBirthDate->text());
    QString codeNumber;
    // A readable birth date is enough to have the entry classified, even with no id typed. With
    // neither, the type is not written, and CheckRow refuses a row whose type is null.
    if (!idText.isEmpty() || typed.isValid()) {
        TPatCodeNumber& codeNumbers = CodeNumbers();
        codeNumbers.SetText(idText);
        codeNumbers.Validate();
        row.FieldByName(fields::kCodeNumberType).SetAsString(codeNumbers.Kind());
        codeNumber = codeNumbers.Text();
        // The date a valid code number gives wins over the typed one.
        SetDate(row, fields::kBirthDate, ClassifiedBirthDate(codeNumbers, typed));
    }
    row.FieldByName(fields::kCodeNumber).SetAsString(codeNumber.isEmpty() ? QString(kPlaceholderCodeNumber) : codeNumber);
}

void TAttrib_Patient::StoreChangedCodeNumber()
{
    DataSet& row = *m_patientData;
    TPatCodeNumber& codeNumbers = CodeNumbers();
    codeNumbers.SetText(m_edtCodeNumber->text());
    codeNumbers.Validate();
    row.FieldByName(fields::kCodeNumberType).SetAsString(codeNumbers.Kind());
    row.FieldByName(fields::kCodeNumber)
        .SetAsString(codeNumbers.Text().isEmpty() ? QString(kPlaceholderCodeNumber) : codeNumbers.Text());
    // With an invalid date as the fallback, the result is valid only if the number itself gives a
    // birth date.
    const QDate derived = ClassifiedBirthDate(codeNumbers, QDate());
    const QDate stored = DateOf(row.FieldByName(fields::kBirthDate));
    // The question is asked also when no date is stored, since an invalid date differs from any
    // valid one. After a No the text of the birth date edit is stored as usual.
    if (derived.isValid() && derived != stored &&
        MessageDlgDefault(QString::fromUtf8(kBirthDateDiffersQuestion), MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) == mrYes)
        SetDate(row, fields::kBirthDate, derived);
    else
        StoreBirthDateText();
}

void TAttrib_Patient::StoreBirthDateText()
{
    const QString text = m_edtBirthDate->text().trimmed();
    const QDate date = TypedDate(text);
    // Empty text clears the stored date. Text that does not read leaves it as it is;
    // CheckBirthDate judges the text itself and reports it.
    if (date.isValid() || text.isEmpty())
        SetDate(*m_patientData, fields::kBirthDate, date);
}

bool TAttrib_Patient::ValidatePage()
{
    // An existing patient's page without changes passes unchecked, so older data that would fail
    // today's rules do not block the user.
    if (!NewPatient() && !Modified() && !m_addressModified && !m_doubleRegistrationSet)
        return true;
    // Must be worked out before StoreControls, which writes the new number into the row; after
    // that ShownCodeNumber would match the edit and the checks for a changed number would be
    // skipped.
    const bool codeNumberChanged = NewPatient() || ShownCodeNumber() != m_edtCodeNumber->text();
    StoreControls();
    return CheckRow(codeNumberChanged);
}

// Checks the row that StoreControls has just written, in a fixed order, and stops at the first
// failure with one message. The flag limits the checks of the number's form and uniqueness to
// numbers entered now.
bool TAttrib_Patient::CheckRow(bool codeNumberChanged)
{
    const auto fail = [](const QString& message, MsgDlgType type) {
        MessageDlgDefault(message, type, mbOK, mbOK, 0);
        return false;
    };
    const DataSet& row = *m_patientData;
    // This check reads the edit and not the row, because a text that does not read never gets into
    // the row.
    if (!CheckBirthDate())
        return fail(QString::fromUtf8(kInvalidBirthDateMessage), MsgDlgType::mtError);
    const QDate birthDate = DateOf(row.FieldByName(fields::kBirthDate));
    const QDate deceasedDate = DateOf(row.FieldByName(fields::kDeceasedDate));
    if ((birthDate.isValid() && birthDate < kEarliestDate) || (deceasedDate.isValid() && deceasedDate < kEarliestDate))
        return fail(Formatted(kEarlyDateMessage, {ShortDate(kEarliestDate)}), MsgDlgType::mtInformation);
    const QString name = row.FieldByName(fields::kName).AsString();
    if (name.isEmpty() || name == QLatin1String(", "))
        return fail(QString::fromUtf8(kEmptyPatientNameMessage), MsgDlgType::mtError);
    const Field& typeField = row.FieldByName(fields::kCodeNumberType);
    if (typeField.IsNull())
        return fail(QString::fromUtf8(kPatientIdRequiredMessage), MsgDlgType::mtInformation);
    const QString type = typeField.AsString();
    if (!type.startsWith(u'B') && !type.startsWith(u'C'))
        return fail(QString::fromUtf8(kInvalidPatientIdMessage), MsgDlgType::mtError);
    // For type B the birth date takes the place of a patient id, so it cannot be missing.
    if (type == QLatin1String("B") && !birthDate.isValid())
        return fail(QString::fromUtf8(kPatientIdRequiredMessage), MsgDlgType::mtError);
    const QString codeNumber = row.FieldByName(fields::kCodeNumber).AsString();
    // The number must match at least one loaded definition that is not for searching only. A
    // stored number that was not touched is not tested again.
    if (type == QLatin1String("C") && codeNumberChanged) {
        const QList<TCodeNumberDefinition>& definitions = CodeNumbers().LoadedDefinitions();
        const bool matched = std::any_of(definitions.begin(), definitions.end(), [&](const TCodeNumberDefinition& definition) {
            QString normalized;
            return !definition.SearchOnly() && TPatCodeNumber::MatchDefinition(codeNumber, definition, normalized);
        });
        if (!matched)
            return fail(QString::fromUtf8(kInvalidPatientIdMessage), MsgDlgType::mtError);
    }
    QString holder;
    // The comparisons stand first so that the server is asked only about a new or changed number.
    if (codeNumberChanged && type.startsWith(u'C') && IsDuplicateCodeNumber(codeNumber, holder))
        return fail(Formatted(kDuplicatePatientIdMessage, {holder, codeNumber}), MsgDlgType::mtError);
    return true;
}

// Any other patient holding the code number makes it a duplicate; holder is the first one's name.
bool TAttrib_Patient::IsDuplicateCodeNumber(const QString& codeNumber, QString& holder) const
{
    TZVFrameData& session = SessionFrameData();
    const std::unique_ptr<DataSet> patients = FacadeProxy::Call(session.Facade(), GetPatientFacade::FindByCodeNumber, codeNumber);
    for (patients->First(); !patients->Eof(); patients->Next()) {
        // The patient's own record does not count, or keeping the same number would be refused.
        if (patients->FieldByName(GetPatientFacade::Fields::kPatientID).AsInteger() == PatientID())
            continue;
        holder = patients->FieldByName(GetPatientFacade::Fields::kName).AsString();
        return true;
    }
    return false;
}

// Judges the birth date edit and colours its panel, so it serves the checks before saving as well
// as each key release. Without a birth date and a patient id both panels are marked and the result
// is false, as one of the two is needed.
bool TAttrib_Patient::CheckBirthDate()
{
    const QString text = m_edtBirthDate->text();
    QDate date;
    // A text needs six characters and a date no later than tomorrow. At 15:00 on 1 March, 2 March
    // still passes, while 3 March starts after 15:00 on 2 March and fails.
    const bool valid = text.isEmpty() ||
                       (text.size() >= 6 && TryStrToDateFlexible(text, date) && date.startOfDay() <= Now().addDays(1));
    SetPanelValid(m_pnlBirthDate, valid);
    if (text.isEmpty() && m_edtCodeNumber->text().isEmpty()) {
        SetPanelValid(m_pnlIdCode, false);
        SetPanelValid(m_pnlBirthDate, false);
        return false;
    }
    return valid;
}

void TAttrib_Patient::SetPanelValid(QFrame* panel, bool valid)
{
    QPalette colors = panel->palette();
    // A valid panel takes the page's own button colour, so the marking disappears instead of
    // turning into another colour.
    colors.setColor(QPalette::Window, valid ? palette().color(QPalette::Button) : MarkingColor());
    panel->setPalette(colors);
}

void TAttrib_Patient::SavePage()
{
    TZVFrameData& session = SessionFrameData();
    // The dataset must hold a pending change as well; the modified flag alone sends nothing.
    if ((Modified() || m_doubleRegistrationSet) && !m_patientData->DeltaRows().isEmpty()) {
        const int patientId = FacadeProxy::Call(session.Facade(), EditPatientFacade::SavePatientData, *m_patientData);
        // The id returned is taken over at once, because reading the row again and saving a new
        // patient's addresses both need it.
        SetPatientID(patientId);
        ApplyPrivateDefault();
        // The row as stored, so that saving the card again edits the patient.
        CallInto(*m_patientData, session.Facade(), EditPatientFacade::GetPatientData, patientId);
    }
    // The addresses follow the patient, since a new patient has no id to put into their rows
    // before the first save.
    if (m_addressModified && !m_addressData->DeltaRows().isEmpty()) {
        if (NewPatient()) {
            for (m_addressData->First(); !m_addressData->Eof(); m_addressData->Next()) {
                m_addressData->Edit();
                m_addressData->FieldByName(fields::kPatientID).SetAsInteger(PatientID());
                m_addressData->Post();
            }
        }
        FacadeProxy::Call(session.Facade(), EditPatientFacade::SaveAddresses, *m_addressData);
        CallInto(*m_addressData, session.Facade(), EditPatientFacade::GetAddresses, PatientID());
    }
    if (!NewPatient())
        PostNotifications();
}

// The party's casebooks take the patient's private default once it is stored.
void TAttrib_Patient::ApplyPrivateDefault()
{
    const bool isPrivate = m_chkPrivate->isChecked();
    // Comparing with the state at loading keeps the casebooks untouched when the box ends up as it
    // was.
    if (NewPatient() || isPrivate == m_privateAtLoad)
        return;
    if (TZVParty* party = DataModule() ? DataModule()->Party() : nullptr)
        party->SetNewRowsPrivate(isPrivate);
    // The new state becomes the one to compare with, so that saving again does not set the default
    // a second time.
    m_privateAtLoad = isPrivate;
}

// The messages add up: an edited comment also marks the page as modified, so it sends both the
// personal data and the comment message.
void TAttrib_Patient::PostNotifications()
{
    TZVdaModule& module = Module();
    if (Modified() || m_addressModified)
        module.PostModuleNotify(PatientAttributesNotify::kPersonalData);
    if (m_familyDoctorChanged)
        module.PostModuleNotify(PatientAttributesNotify::kFamilyDoctor);
    if (m_commentChanged)
        module.PostModuleNotify(PatientAttributesNotify::kComment);
}

// Edits stay in the page's own datasets until SavePage, so there is nothing to take back on the
// server.
void TAttrib_Patient::CancelPage() {}

// --- Change handlers ---

bool TAttrib_Patient::eventFilter(QObject* watched, QEvent* event)
{
    const bool entryEdit = watched == m_edtCodeNumber || watched == m_edtBirthDate || watched == m_edtPatFirstName;
    switch (event->type()) {
    case QEvent::FocusIn:
        // One text is remembered for all three edits; it belongs to the one that has the focus.
        if (entryEdit)
            m_textOnEnter = static_cast<QLineEdit*>(watched)->text();
        break;
    case QEvent::FocusOut:
        // Leaving the edit looks the place up only for a changed zip code, whereas Enter asks for
        // it in any case.
        if (watched == m_edtZipCode)
            LookUpZipCode(true);
        break;
    case QEvent::KeyPress: {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Taken again before each key, so that the key release can tell whether this very key
        // changed the text. An arrow key leaves it equal and is then ignored.
        if (entryEdit)
            m_textOnEnter = static_cast<QLineEdit*>(watched)->text();
        // Enter looks the place up; it does not reach the dialog's buttons.
        if (watched == m_edtZipCode && (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter)) {
            LookUpZipCode(false);
            return true;
        }
        if (watched == m_memComment && keyEvent->key() == Qt::Key_Escape) {
            int key = keyEvent->key();
            DoPageKeyDown(watched, key);
            // DoPageKeyDown sets the key to 0 when it has used it, and the comment edit then does
            // not get the event.
            return key == 0;
        }
        break;
    }
    case QEvent::KeyRelease:
        // Checked on release, when the edit already holds the text with the new character.
        if (watched == m_edtCodeNumber)
            CodeNumberKeyUp(static_cast<QKeyEvent*>(event)->key());
        else if (watched == m_edtBirthDate)
            BirthDateKeyUp(static_cast<QKeyEvent*>(event)->key());
        break;
    default:
        break;
    }
    return TZVEditPropertyFrame::eventFilter(watched, event);
}

void TAttrib_Patient::CodeNumberKeyUp(int key)
{
    const QString text = m_edtCodeNumber->text();
    if (text == m_textOnEnter)
        return;
    if (text.isEmpty()) {
        SetPanelValid(m_pnlIdCode, true);
        MarkModified();
    } else if (!m_edtCodeNumber->hasFocus()) {
        // The focus has moved on before the key was released, so the text is not judged here and
        // the panel loses its marking.
        SetPanelValid(m_pnlIdCode, true);
    } else {
        TPatCodeNumber& codeNumbers = CodeNumbers();
        codeNumbers.SetText(text);
        codeNumbers.Validate();
        SetPanelValid(m_pnlIdCode, codeNumbers.Valid());
        if (codeNumbers.Valid()) {
            // The classifier's spelling of the number replaces the typed one, except after Delete,
            // where it could put back what was just removed.
            if (key != Qt::Key_Delete)
                m_edtCodeNumber->setText(codeNumbers.Text());
            MarkModified();
            // The birth date and the sex are filled in only where nothing has been entered; they
            // do not overwrite the user's own values.
            if (m_edtBirthDate->text().isEmpty() && codeNumbers.DerivedBirthDate().isValid())
                m_edtBirthDate->setText(ShortDate(codeNumbers.DerivedBirthDate()));
            if (!codeNumbers.DerivedSex().isEmpty() && !m_chkMale->isChecked() && !m_chkFemale->isChecked()) {
                m_chkMale->setChecked(codeNumbers.DerivedSex() == QLatin1String("M"));
                m_chkFemale->setChecked(codeNumbers.DerivedSex() == QLatin1String("F"));
            }
        }
    }
    // Whether an empty birth date is acceptable depends on the patient id, so its panel is judged
    // again after a change of the id.
    CheckBirthDate();
}

void TAttrib_Patient::BirthDateKeyUp(int key)
{
    const QString text = m_edtBirthDate->text();
    if (text != m_textOnEnter && MarkModified()) {
        QDate date;
        // Emptying the edit with Delete stores the missing date at once. A date is completed only
        // from six characters on and not after Backspace, Delete or the left and right keys, so
        // that the user can correct the text without it being filled in again.
        if (key == Qt::Key_Delete && text.isEmpty()) {
            StoreControls();
        } else if (key != Qt::Key_Backspace && key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Delete &&
                   text.size() > 5 && TryStrToDateWhileTyping(text, date)) {
            m_edtBirthDate->setText(ShortDate(date));
            SetPanelValid(m_pnlBirthDate, true);
            StoreControls();
        }
    }
    CheckBirthDate();
}

void TAttrib_Patient::GivenNameChanged()
{
    const QString mark = MarkText();
    // Nothing happened if the text is the remembered one and the mark equals the hidden edit's; a
    // mark can change while the text stays the same.
    if (m_edtPatFirstName->text() == m_textOnEnter && mark == m_edPatNmark->text())
        return;
    // The hidden edit follows only when the change counts. While the page is being filled,
    // ShowPatient sets it.
    if (MarkModified() && mark != m_edPatNmark->text())
        m_edPatNmark->setText(mark);
}

void TAttrib_Patient::SexToggled(QCheckBox* box, bool checked)
{
    if (checked) {
        QCheckBox* other = box == m_chkMale ? m_chkFemale : m_chkMale;
        // The other box is cleared silently, so one click runs this handler once. Both boxes may
        // be off, which means that no sex is given.
        const QSignalBlocker quiet(other);
        other->setChecked(false);
    }
    MarkModified();
}

void TAttrib_Patient::DeceasedToggled(bool checked)
{
    // While the page is busy the date is left alone; LoadFromServer sets its state after filling.
    if (MarkModified())
        m_pkDeceasedDate->setEnabled(checked);
}

// Serves signals with different arguments, as Qt lets a slot take fewer arguments than its signal
// sends.
void TAttrib_Patient::ChangeMade()
{
    MarkModified();
}

void TAttrib_Patient::CommentEdited()
{
    // The flag below is set by hand, so the busy state must be asked for first; otherwise loading
    // a comment would announce a changed one on the next save.
    if (!IsIdle())
        return;
    m_commentChanged = true;
    MarkModified();
}

void TAttrib_Patient::FamilyDoctorEdited()
{
    // Filling the doctor's name or status while loading must not count as a new family doctor.
    if (!IsIdle())
        return;
    m_familyDoctorChanged = true;
    MarkModified();
}

void TAttrib_Patient::SelectFamilyDoctor()
{
    TSelectUnitAndUser dialog(this);
    dialog.SetSession(SessionFrameData().Facade());
    dialog.SetUserID(m_familyDoctorUserId);
    dialog.SetUnitID(m_familyDoctorUnitId);
    const int result = dialog.exec();
    if (result == mrOk) {
        m_lblDocTheDate->setText(ShortDate(Today()));
        m_familyDoctorUnitId = dialog.UnitID();
        m_familyDoctorUserId = dialog.UserID();
        // The unit's name is shown only when no user was chosen. The ids are set before the text,
        // whose change already calls FamilyDoctorEdited.
        m_edtFamilyDoctor->setText(m_familyDoctorUserId == -1 ? dialog.ComboBoxUnit().currentText()
                                                              : dialog.ComboBoxUser().currentText());
    } else if (result == TSelectUnitAndUser::kEraseResult) {
        m_lblDocTheDate->clear();
        m_familyDoctorUnitId = -1;
        m_familyDoctorUserId = -1;
        m_edtFamilyDoctor->clear();
    } else {
        return;
    }
    // Called also after the text was set, because choosing the same doctor in another unit may
    // leave the text equal, and then textChanged is not sent.
    FamilyDoctorEdited();
}

// --- The domicile address ---

bool TAttrib_Patient::LocateDomicile() const
{
    // Besides answering, this moves the dataset to the domicile row; callers read or edit the
    // current row right after it.
    return m_addressData->Locate(kDomicileType, 0);
}

// Looks at the stored row and not at the edits. Empty texts are stored as null, so a field with a
// value is one with text.
bool TAttrib_Patient::DomicileHasContent() const
{
    if (!LocateDomicile())
        return false;
    const QList<QLineEdit*> edits = AddressEdits();
    return std::any_of(edits.begin(), edits.end(),
                       [this](QLineEdit* edit) { return !m_addressData->FieldByName(edit->objectName().mid(3)).IsNull(); });
}

bool TAttrib_Patient::OtherAddressActive()
{
    bool result = false;
    // Without a handler the answer stays false, so the domicile address may become the active one.
    if (m_onQueryOtherActiveAddress)
        m_onQueryOtherActiveAddress(*this, result);
    return result;
}

// Makes sure that there is a domicile row, and stores the active flag and, if asked, the edits
// into it. The zip code lookup leaves the fields out, as it needs just the row to fill.
void TAttrib_Patient::StoreDomicileAddress(bool withFields, bool active)
{
    DataSet& rows = *m_addressData;
    m_chkActiveAddress->setChecked(active);
    if (LocateDomicile()) {
        rows.Edit();
    } else {
        rows.Append();
        // For a patient not saved yet this is not the final id; SavePage puts the real one into
        // the rows.
        rows.FieldByName(fields::kPatientID).SetAsInteger(PatientID());
        rows.FieldByName(kDomicileType).SetAsInteger(0);
        rows.FieldByName(PatientAddressFields::kDomiciled).SetAsBoolean(true);
    }
    rows.FieldByName(PatientAddressFields::kActive).SetAsBoolean(active);
    if (withFields) {
        for (QLineEdit* edit : AddressEdits())
            SetFieldAsString(rows.FieldByName(edit->objectName().mid(3)), edit->text(), true);
        rows.FieldByName(PatientAddressFields::kDomiciled).SetAsBoolean(true);
    }
    rows.Post();
    if (!withFields)
        return;
    // An address without any content cannot be the active one. After the last field is cleared,
    // the row has just been posted as active, so the box is unchecked and the flag written a
    // second time. The first Post must come before, since the check reads the stored row.
    if (!DomicileHasContent())
        m_chkActiveAddress->setChecked(false);
    rows.Edit();
    rows.FieldByName(PatientAddressFields::kActive).SetAsBoolean(m_chkActiveAddress->isChecked());
    rows.Post();
}

void TAttrib_Patient::AddressFieldChanged()
{
    // Asked before the edit is stored, since afterwards the new text itself would count as
    // content.
    const bool hadContent = DomicileHasContent();
    if (!MarkModified())
        return;
    m_addressModified = true;
    bool active = m_chkActiveAddress->isChecked();
    // An address getting its first content, or one of a new patient, becomes active by itself,
    // provided no other address is. In the other cases the box keeps its state.
    if (!OtherAddressActive() && (NewPatient() || !hadContent)) {
        if (m_onAddressChanged)
            m_onAddressChanged(*this);
        active = true;
    }
    StoreDomicileAddress(true, active);
}

void TAttrib_Patient::ActiveAddressClicked()
{
    if (!MarkModified())
        return;
    m_addressModified = true;
    if (m_onAddressChanged) {
        // The owner's handler may change other addresses or this page; inside the busy scope that
        // is not taken for an edit.
        const TZVFrameBusyScope busy(*this);
        m_onAddressChanged(*this);
    }
    StoreDomicileAddress(true, m_chkActiveAddress->isChecked());
}

void TAttrib_Patient::ClearActiveAddress()
{
    if (!m_chkActiveAddress->isChecked())
        return;
    m_addressModified = true;
    // The change is marked before the busy scope opens, because within it no change would count.
    MarkModified();
    const TZVFrameBusyScope busy(*this);
    m_chkActiveAddress->setChecked(false);
    StoreDomicileAddress(true, false);
}

void TAttrib_Patient::LookUpZipCode(bool onlyWhenChanged)
{
    if (!IsIdle())
        return;
    const QString zip = m_edtZipCode->text().trimmed();
    bool filled = false;
    {
        // Busy while the row is prepared and filled; the scope ends before MarkModified below,
        // which has to count.
        const TZVFrameBusyScope busy(*this);
        const QString storedZip = LocateDomicile() ? m_addressData->FieldByName(PatientAddressFields::kZipCode).AsString()
                                                   : QString();
        const bool differs = zip != storedZip;
        // On leaving the edit an unchanged code needs no lookup, and the city the user may have
        // typed stays.
        if (onlyWhenChanged && !differs)
            return;
        // The lookup needs a row to write the place into. A new zip code makes the address active,
        // while an unchanged one keeps the state of the box.
        StoreDomicileAddress(false, differs || m_chkActiveAddress->isChecked());
        filled = Module().LookupZipCode(*m_addressData, zip, onlyWhenChanged);
    }
    if (!filled)
        return;
    m_addressModified = true;
    MarkModified();
    {
        const TZVFrameBusyScope busy(*this);
        // Brings the place found from the row into the edits, again without counting as typing.
        ShowDomicileAddress();
    }
    m_edtCity->setFocus();
}

void TAttrib_Patient::SetDoubleRegistered(QObject* sender, bool value)
{
    m_doubleRegistered = value;
    // Kept apart from the value, since false is also something to store. Once set, it makes
    // ValidatePage and SavePage handle the patient row even if nothing else was changed.
    m_doubleRegistrationSet = true;
}

} // namespace qor
