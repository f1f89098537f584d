/*
 * Edits one talon of the party's patient, new or stored, and saves it through the facade.
 * InitializeFrame registers the editor with the talon module, and InitFromCommand fills the pages
 * from the opening command, the patient's talon information and either a fresh or a fetched set of
 * tables. The widgets then hold the working state, while the tables wait in m_talon until a save.
 * Save runs in a fixed order: the input is validated, written from the widgets into the tables,
 * stored, and then announced to the other modules. The writing step relies on the validation
 * having left exactly one main diagnosis.
 */
#include "Talon_Edit.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ModuleMessage.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "PartyToolBars.h"
#include "TalonCodes.h"
#include "TalonReferrals.h"
#include "TalonSettings.h"
#include "TalonSelectManipulationForm.h"
#include "Talon_Data.h"
#include "XmlDocument.h"
#include "ZVAutoCorrection.h"
#include "frDiagnosis.h"
#include "frmGetPatDia.h"
#include "ZVApplicationEvents.h"
#include "ZVDateEdit.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "RegItem.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"

#include <QComboBox>
#include <QStyledItemDelegate>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcTalonEdit, "qor.talon.edit")

namespace qor {

namespace {

using namespace TalonLvFacade;
using namespace TalonLvFacade::Fields;

// The save button carries this number and UpdateButtons looks its state up by it, so both sides
// have to use the same value.
constexpr int kSaveButtonTag = 7;
// The patient's diagnoses the diagnoses dialog offers, per mode.
constexpr int kPatientDiagnosisRows = 100;
constexpr int kCounterWidth = 80;
// The most a contact or manipulation counter holds.
constexpr int kMaxCount = 999;
constexpr int kPatientGroupsHeight = 90;
// The date an empty end date edit holds.
const QDate kNoDate(1900, 1, 1);

enum DiagnosisColumn { colMain, colComplication, colCode, colName };
enum ManipulationColumn { colCount, colManipulationCode, colManipulationName };

// Property that holds a control's page for the validation message. The save button uses a property
// of the same name for its tool bar number, so the two meanings must not meet on one widget.
const char* const kTabTag = "tag";

// The visit counters of the contact types 0, 1 and 2.
const std::array<const QString*, 3> kTotalFields{&kVisitAll, &kVisitPatientAll, &kVisitDoctorAll};
// Indexed by contact type in step with kTotalFields, m_totals and m_emergencies. The arrays hold
// addresses and not copies, so the field names need not be constructed before them.
const std::array<const QString*, 3> kEmergencyFields{&kVisitPrimary, &kVisitPatientPrimary, &kVisitDoctorPrimary};

// The user gave no number to start the series at.
struct NumberRefused {};

// The combos hold display names only, so the code is looked up again from the chosen text. This is
// the way back from ChooseCode, and two entries with the same name could not be told apart here.
QString Code(const INameValuePtr& table, const QComboBox& combo)
{
    return table->GetValue(combo.currentText()).trimmed();
}

// The combo's item of the code's display text; the blank item for an unknown or blank code.
void ChooseCode(QComboBox& combo, const INameValuePtr& table, const QString& code)
{
    const QString text = code.trimmed().isEmpty() ? QString() : table->FindName(code.trimmed());
    // A text that is not in the combo gives -1 from findText, which max turns into index 0.
    // FirstFailingCheck counts index 0 as not filled in, so an unknown stored code makes the user
    // choose again.
    combo.setCurrentIndex(std::max(0, combo.findText(text)));
}

// Keeps an empty edit out of the row as an empty text: the field gets null instead.
QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The check boxes of a column are its only input: the column opens no text editor, whose
// closing would write an empty text into the cell and report the row changed.
class CheckColumnDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
};

// A manipulation's count is edited in a spin edit, so it stays a whole number.
class CountColumnDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* count = new QSpinBox(parent);
        count->setRange(0, kMaxCount);
        return count;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // A text that is no number reads as 0, and the spin box range cuts a larger one, so a cell
        // with 1200 opens as 999.
        static_cast<QSpinBox*>(editor)->setValue(index.data().toString().toInt());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Written in the edit role although it is read in the display role; a tree widget item
        // keeps both as one value.
        model->setData(index, QString::number(static_cast<QSpinBox*>(editor)->value()));
    }
};

QTreeWidget* NewList(QWidget* owner, const QString& name, const QStringList& headers)
{
    auto* list = Named(new QTreeWidget(owner), name);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    // Makes a cell open its editor on a plain click as well. This works only for rows that also
    // carry the editable flag, which the code adding a row has to set.
    list->setEditTriggers(QAbstractItemView::AllEditTriggers);
    return list;
}

QSpinBox* NewCounter(QWidget* owner, const QString& name)
{
    auto* counter = Named(new QSpinBox(owner), name);
    // The range also cuts values set by code: counting one more contact at 999 leaves 999.
    counter->setRange(0, kMaxCount);
    counter->setSpecialValueText(QStringLiteral("0"));
    counter->setMaximumWidth(kCounterWidth);
    return counter;
}

void SetTab(QWidget* control, int tab)
{
    // Stored one higher than the page index, because a missing property reads as 0.
    // FirstFailingCheck subtracts 1 again, so an untagged control gives -1 and is not mistaken for
    // page 0.
    control->setProperty(kTabTag, tab + 1);
}

} // namespace

// Listens to activated, which comes only from a choice by the user, so filling the payer from
// stored data opens no list. The combo reports its index change before activated, so
// UpdateInsuranceEnabled has already enabled or disabled the insurers for the new payer when this
// runs.
void OpenInsurersOnInsurerChoice(QComboBox& payer, QComboBox& insurer)
{
    QObject::connect(&payer, &QComboBox::activated, &insurer, [&insurer] {
        if (insurer.isEnabled())
            insurer.showPopup();
    });
}

// Builds empty controls only. The talon, the patient's data and the final caption come with
// InitializeFrame, once the frame has its command and party.
TfrmTalonEdit::TfrmTalonEdit(QWidget* owner, TZVBusDispatcher& bus) : TZVButtonsToolFrame(owner, bus)
{
    SetModuleId(TModuleID::miTalon);
    SetCaption(tr("New Talon"));
    BuildControls();
}

TfrmTalonEdit::~TfrmTalonEdit()
{
    // Takes back the flag that InitializeFrame sets; the check covers a frame destroyed before it
    // got that far.
    if (m_module)
        m_module->SetEditorOpen(false);
}

// Creates a combo that lists the table's names. The hint has a second use: FirstFailingCheck puts
// the tool tip into its message about a missing mandatory field, so changing a hint changes that
// message too.
QComboBox* TfrmTalonEdit::AddCombo(const QString& name, const QString& hint, int tab, const INameValuePtr& table)
{
    auto* combo = Named(new QComboBox(this), name);
    combo->setToolTip(hint);
    SetTab(combo, tab);
    QStringList names;
    table->AddNamesTo(names);
    combo->addItems(names);
    // Connected after the items are added, since the first item added to an empty combo changes
    // its current index and would be reported as an edit.
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { SomethingChanged(); });
    return combo;
}

void TfrmTalonEdit::BuildControls()
{
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    m_btnSave->setProperty("tag", kSaveButtonTag);
    m_btnSave->setEnabled(false);
    auto* patientInfo = AddTextToolButton(*ToolBar(), QStringLiteral("btnPatInfo"), tr("Patient info..."));
    connect(patientInfo, &QToolButton::clicked, this, [this] { TalonModuleOf(*this).OpenTalonPatientInfo(); });
    connect(m_btnSave, &QToolButton::clicked, this, &TfrmTalonEdit::SaveClicked);

    // The combos are made before the pages because BuildGeneralPage and BuildAdditionalPage put
    // them into their forms. The layouts there take them over from this frame as their parent.
    m_comboAssistance = AddCombo(QStringLiteral("ComboKPV_KODS"), tr("KPV_KODS"), kGeneralTab, TalonAssistanceTypes);
    m_comboEpisode = AddCombo(QStringLiteral("ComboEpisode"), tr("Episode code"), kGeneralTab, TalonEpisodeTypes);
    m_comboPayer = AddCombo(QStringLiteral("ComboPayer"), tr("Paying party"), kAdditionalTab, TalonPayers);
    m_comboInsurance = AddCombo(QStringLiteral("ComboInsurance"), tr("Insurance"), kAdditionalTab, TalonInsurers);
    m_comboTerritory = AddCombo(QStringLiteral("ComboTerritory"), tr("Territory code"), kAdditionalTab, TalonTerritories);
    m_comboSpeciality = AddCombo(QStringLiteral("ComboSpecialityCode"), tr("Speciality code"), kAdditionalTab, TalonSpecialities);
    m_comboUnitType = AddCombo(QStringLiteral("ComboUnitType"), tr("Unit type"), kAdditionalTab, TalonUnitTypes);
    // Unlike the combos from AddCombo this one lists the codes themselves, not names. Presets and
    // stored rows are therefore matched against its texts directly, and WriteTalon stores the text
    // as it stands.
    m_comboSenderSpeciality = Named(new QComboBox(this), QStringLiteral("ComboSpecialityCodeSender"));
    QStringList codes;
    TalonSpecialities->AddValuesTo(codes);
    m_comboSenderSpeciality->addItems(codes);
    connect(m_comboSenderSpeciality, &QComboBox::currentIndexChanged, this, [this] { SomethingChanged(); });
    connect(m_comboPayer, &QComboBox::currentIndexChanged, this, [this] { UpdateInsuranceEnabled(); });
    OpenInsurersOnInsurerChoice(*m_comboPayer, *m_comboInsurance);

    m_pages = Named(new QTabWidget(BackPanel()), QStringLiteral("PageControl"));
    m_pages->addTab(BuildGeneralPage(), tr("General info"));
    m_pages->addTab(BuildAdditionalPage(), tr("Additional info"));
    m_versionInfo = Named(new TfrmVersionInfo(BackPanel()), QStringLiteral("VersionInfo"));
    m_versionInfo->SetFieldNames(kVersion, kCreatedBy, kCreated);
    m_versionInfo->SetDropButtonVisible(false);
    auto* back = new QVBoxLayout(BackPanel());
    back->addWidget(m_pages);
    back->addWidget(m_versionInfo);
}

// Lays out the dates, diagnoses, manipulations, contact counters and patient groups. The start
// date begins as today, which a stored talon replaces in LoadTalon.
QWidget* TfrmTalonEdit::BuildGeneralPage()
{
    auto* page = Named(new QWidget(m_pages), QStringLiteral("TabGeneral"));
    m_dateStart = Named(new TZVDateEdit(Now().date(), page), QStringLiteral("DateTalonStart"));
    m_dateEnd = Named(new TZVDateEdit(page), QStringLiteral("DateTalonEnd"));
    for (QDateEdit* date : {m_dateStart, m_dateEnd}) {
        date->setCalendarPopup(true);
        SetTab(date, kGeneralTab);
    }
    // The special value text appears while the date equals the minimum, so an edit at kNoDate
    // looks blank. Minimum and date have to stay the same value, or the placeholder date would be
    // shown to the user.
    m_dateEnd->setMinimumDate(kNoDate);
    m_dateEnd->setSpecialValueText(QStringLiteral(" "));
    m_dateEnd->setDate(kNoDate);

    auto* diagnosisGroup = Named(new QGroupBox(tr("Diagnosis"), page), QStringLiteral("GroupDiagnosis"));
    m_diagnoses = NewList(diagnosisGroup, QStringLiteral("cxTLDia"), {tr("Main"), tr("Complication"), tr("Code"), tr("Name")});
    auto* checkColumns = new CheckColumnDelegate(m_diagnoses);
    for (int column : {colMain, colComplication})
        m_diagnoses->setItemDelegateForColumn(column, checkColumns);
    connect(m_diagnoses, &QTreeWidget::itemChanged, this, [this] { SomethingChanged(); });
    auto* diagnosisBar = new QToolBar(diagnosisGroup);
    m_buttonNewDiagnose = AddTextToolButton(*diagnosisBar, QStringLiteral("ButtonNewDiagnose"), tr("New"));
    auto* addDiagnosis = AddTextToolButton(*diagnosisBar, QStringLiteral("ButtonAddDiagnose"), tr("Add"));
    auto* removeDiagnosis = AddTextToolButton(*diagnosisBar, QStringLiteral("ButtonDelDiagnose"), tr("Remove"));
    auto* findDiagnosis = AddTextToolButton(*diagnosisBar, QStringLiteral("ButtonFindDiagnose"), tr("Find"));
    connect(findDiagnosis, &QToolButton::clicked, this, &TfrmTalonEdit::FindPatientDiagnosis);
    // The diagnosis module's editor; its saved diagnoses come back as a notice (ReceiveNewWithData).
    connect(m_buttonNewDiagnose, &QToolButton::clicked, this, [this] {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miDiagnose));
        command.SetCommand(TModuleCommand::mcNew);
        command.ParamCommand().SetViewState(TViewState::vsNew);
        ExecuteCommand(this, command.ToString());
    });
    // The user types the new row's code and name.
    connect(addDiagnosis, &QToolButton::clicked, this, [this] {
        AddDiagnosis(QString(), QString(), false, false);
        m_diagnoses->setFocus();
    });
    connect(removeDiagnosis, &QToolButton::clicked, this, [this] {
        // Deleting the item takes it out of the list, and with no current row the delete does
        // nothing. The list sends no itemChanged for a removed row, hence the explicit
        // SomethingChanged.
        delete m_diagnoses->currentItem();
        SomethingChanged();
    });
    auto* diagnosisLayout = new QVBoxLayout(diagnosisGroup);
    diagnosisLayout->addWidget(m_diagnoses);
    diagnosisLayout->addWidget(diagnosisBar);

    auto* manipulationGroup = Named(new QGroupBox(tr("Manipulations"), page), QStringLiteral("GroupManipulations"));
    m_manipulations = NewList(manipulationGroup, QStringLiteral("cxTLMani"), {tr("Count"), tr("Code"), tr("Name")});
    m_manipulations->setItemDelegateForColumn(colCount, new CountColumnDelegate(m_manipulations));
    connect(m_manipulations, &QTreeWidget::itemChanged, this, [this] { SomethingChanged(); });
    auto* manipulationBar = new QToolBar(manipulationGroup);
    auto* addManipulations = AddTextToolButton(*manipulationBar, QStringLiteral("ButtonAddManiList"), tr("Add"));
    connect(addManipulations, &QToolButton::clicked, this, &TfrmTalonEdit::PickManipulations);
    auto* removeManipulation = AddTextToolButton(*manipulationBar, QStringLiteral("ButtonDelMani"), tr("Remove"));
    connect(removeManipulation, &QToolButton::clicked, this, [this] {
        delete m_manipulations->currentItem();
        SomethingChanged();
    });
    auto* manipulationLayout = new QVBoxLayout(manipulationGroup);
    manipulationLayout->addWidget(m_manipulations);
    manipulationLayout->addWidget(manipulationBar);

    auto* contacts = Named(new QGroupBox(tr("Contacts"), page), QStringLiteral("GroupContacts"));
    auto* contactGrid = new QGridLayout(contacts);
    contactGrid->addWidget(new QLabel(tr("Total"), contacts), 0, 1);
    contactGrid->addWidget(new QLabel(tr("Emergency"), contacts), 0, 2);
    const QStringList rows{tr("in health care institution"), tr("home call"), tr("home call/done by medical reasons")};
    // The row number is the contact type: m_totals[1] belongs to home calls, and kTotalFields[1]
    // is the field it is loaded from and saved to. The texts in rows must keep that order.
    for (int row = 0; row < 3; ++row) {
        m_totals[row] = NewCounter(contacts, QStringLiteral("cxSpinContactType%1").arg(row));
        m_emergencies[row] = NewCounter(contacts, QStringLiteral("cxSpinEmergency%1").arg(row));
        for (QSpinBox* counter : {m_totals[row], m_emergencies[row]})
            connect(counter, &QSpinBox::valueChanged, this, [this] { SomethingChanged(); });
        contactGrid->addWidget(new QLabel(rows[row], contacts), row + 1, 0);
        contactGrid->addWidget(m_totals[row], row + 1, 1);
        contactGrid->addWidget(m_emergencies[row], row + 1, 2);
    }
    m_patientGroups = Named(new QTreeWidget(page), QStringLiteral("cxTreeList1"));
    m_patientGroups->setHeaderHidden(true);
    m_patientGroups->setRootIsDecorated(false);
    m_patientGroups->setMaximumHeight(kPatientGroupsHeight);

    m_labelSerie = Named(new QLabel(QStringLiteral("00"), page), QStringLiteral("LabelUserSerie"));
    m_labelNumber = Named(new QLabel(QStringLiteral("000000"), page), QStringLiteral("LabelUserNumber"));
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(m_labelSerie);
    numberRow->addWidget(m_labelNumber);
    numberRow->addStretch();

    auto* form = new QFormLayout;
    form->addRow(numberRow);
    form->addRow(tr("Episode start date:"), m_dateStart);
    form->addRow(tr("Episode end date:"), m_dateEnd);
    form->addRow(tr("KPV_KODS:"), m_comboAssistance);
    form->addRow(tr("Episode code:"), m_comboEpisode);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(diagnosisGroup);
    layout->addWidget(manipulationGroup);
    layout->addWidget(contacts);
    layout->addWidget(new QLabel(tr("Patient groups:"), page));
    layout->addWidget(m_patientGroups);
    return page;
}

// Lays out payer, resource, referral and comment. The length limits on the sender's codes stop
// input that is too long; input that is too short is caught by FirstFailingCheck, which wants
// exactly 11 and 9 characters after trimming.
QWidget* TfrmTalonEdit::BuildAdditionalPage()
{
    auto* page = Named(new QWidget(m_pages), QStringLiteral("TabAdditional"));
    auto* general = Named(new QGroupBox(tr("General information"), page), QStringLiteral("GroupGeneral"));
    auto* generalForm = new QFormLayout(general);
    generalForm->addRow(tr("Paying party:"), m_comboPayer);
    generalForm->addRow(tr("Insurance coding:"), m_comboInsurance);
    generalForm->addRow(tr("Territory code:"), m_comboTerritory);
    auto* resource = Named(new QGroupBox(tr("Health care resource"), page), QStringLiteral("GroupResource"));
    auto* resourceForm = new QFormLayout(resource);
    resourceForm->addRow(tr("Speciality code:"), m_comboSpeciality);
    resourceForm->addRow(tr("Unit type:"), m_comboUnitType);

    auto* referral = Named(new QGroupBox(tr("Referral"), page), QStringLiteral("GroupReferral"));
    m_editSenderCode = Named(new QLineEdit(referral), QStringLiteral("EditCodeSender"));
    m_editSenderCode->setMaxLength(11);
    m_editSenderUnit = Named(new QLineEdit(referral), QStringLiteral("EditUnitCodeSender"));
    m_editSenderUnit->setMaxLength(9);
    for (QWidget* control : {static_cast<QWidget*>(m_editSenderCode), static_cast<QWidget*>(m_editSenderUnit),
                             static_cast<QWidget*>(m_comboSenderSpeciality)})
        SetTab(control, kAdditionalTab);
    for (QLineEdit* edit : {m_editSenderCode, m_editSenderUnit})
        connect(edit, &QLineEdit::textChanged, this, [this] { SomethingChanged(); });
    const QStringList kinds{tr("None"), tr("Other examination"), tr("Specialist"), tr("Hospital")};
    auto* kindRow = new QHBoxLayout;
    // The position of a button is the stored referral kind, 0 to 3, so reordering these texts
    // would change the meaning of saved talons.
    for (int kind = 0; kind < 4; ++kind) {
        m_referral[kind] = Named(new QRadioButton(kinds[kind], referral), QStringLiteral("RadioReferr%1").arg(kind));
        kindRow->addWidget(m_referral[kind]);
    }
    m_referral[0]->setChecked(true);
    m_comboSender = Named(new QComboBox(referral), QStringLiteral("ComboSender"));
    SetTab(m_comboSender, kAdditionalTab);
    // Reacts to a choice by the user only, so filling the combo in LoadUserSettings applies no
    // preset over what the referral fields hold.
    connect(m_comboSender, &QComboBox::activated, this, [this](int index) {
        ApplyReferralPreset(index);
        SomethingChanged();
    });
    auto* referralForm = new QFormLayout(referral);
    referralForm->addRow(m_comboSender);
    referralForm->addRow(tr("Physician code:"), m_editSenderCode);
    referralForm->addRow(tr("Speciality code:"), m_comboSenderSpeciality);
    referralForm->addRow(tr("Unit code:"), m_editSenderUnit);
    referralForm->addRow(tr("Referred to:"), kindRow);

    m_memoComment = Named(new QPlainTextEdit(page), QStringLiteral("MemoComment"));
    AutoCorrection().Attach(m_memoComment);
    connect(m_memoComment, &QPlainTextEdit::textChanged, this, [this] { SomethingChanged(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(general);
    layout->addWidget(resource);
    layout->addWidget(referral);
    layout->addWidget(new QLabel(tr("Comment:"), page));
    layout->addWidget(m_memoComment);
    return page;
}

// Reads the defaults for new talons and the referral presets of the care liable user at the
// session's unit. Without a party there is no such user, and the members keep the values they had.
// ApplyNewTalonDefaults and DefaultSpecialityCode use the result, so it must be read before a new
// talon is filled.
void TfrmTalonEdit::LoadUserSettings(TRegItem& item)
{
    TZVToolFrame::LoadUserSettings(item);
    if (!Party())
        return;
    const std::unique_ptr<TRegItem> talonItem = GetTalonSettingsItem(SessionFrameData(), Party()->CareLiable().DataID(),
                                                                     SessionFrameData().UnitID());
    const TZVTalonSettings settings(talonItem.get());
    m_serie = settings.UserSerie();
    m_careType = settings.CareType();
    m_careReason = settings.CareReason();
    m_specCode = settings.SpecCode();
    m_unitType = settings.UnitType();
    m_referralPresets = ReadTalonReferrals(
        SessionFrameData().Settings() ? SessionFrameData().Settings()->Find(TalonSettingsPath()) : nullptr);
    // Emptied first so that a repeated load does not list presets twice. The items follow the
    // order of m_referralPresets, because ApplyReferralPreset uses the combo index as the index
    // into that list.
    m_comboSender->clear();
    for (const TTalonReferral& preset : std::as_const(m_referralPresets))
        m_comboSender->addItem(preset.alias);
}

void TfrmTalonEdit::ApplyReferralPreset(int index)
{
    // An index of -1 or one past the presets changes nothing. A preset whose speciality is not in
    // the list still fills both code edits and sets the speciality to the first item.
    if (index < 0 || index >= m_referralPresets.size())
        return;
    const TTalonReferral& preset = m_referralPresets[index];
    m_editSenderCode->setText(preset.code);
    m_editSenderUnit->setText(preset.unitCode);
    m_comboSenderSpeciality->setCurrentIndex(std::max(0, m_comboSenderSpeciality->findText(preset.specCode)));
}

// The module pointer and the notice handler are set before the data is loaded. SetEditorOpen(true)
// is paired with the destructor, which clears the flag again.
void TfrmTalonEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_module = &TalonModuleOf(*this);
    m_module->SetEditorOpen(true);
    // The diagnosis module's notices arrive while its editor stands in front of this one.
    SetMessageFlags(TZVTalonData::kBusFlags);
    Events().SetOnNewWithData([this](TModuleID sender, const QString& text) { ReceiveNewWithData(sender, text); });
    InitFromCommand();
    m_pages->setCurrentIndex(kGeneralTab);
}

// Fills the editor for the command it was opened with. The patient's information comes first, so
// that a stored talon can then replace the payer and insurer taken from it; the territory is not
// read from the talon and stays the patient's. The busy scope covers the whole method, and
// SomethingChanged ignores changes meanwhile.
void TfrmTalonEdit::InitFromCommand()
{
    const TZVFrameBusyScope busy(*this);
    // LoadTalon looks up manipulation names by code, so the table has to be prepared before it
    // runs.
    EnsureTalonManipulations();
    LoadPatientTalonInfo();
    TZVModuleParamCommand command(Params());
    const TZVParamList& params = command.ParamList();
    m_talonId = params.GetParam(QStringLiteral("TALONGUID")).trimmed();
    m_dataRowId = command.DataRowID();
    // A text that is no number reads as 0, which is itself a valid contact type and is counted as
    // such.
    const int contactType = params.GetParam(QStringLiteral("ContactType")).toInt();
    const bool emergency = params.GetParam(QStringLiteral("Emergency")) == QStringLiteral("-1");
    const QDate startDate = QDate::fromString(params.GetParam(QStringLiteral("StartDate")), Qt::ISODate);
    // Continuing counts a new contact only when the party's date is another day than the talon's
    // start. A talon started on the 4th and continued on the 4th keeps its counters; continued on
    // the 5th it gains one. A start date that cannot be read differs from any real date, so the
    // contact is counted.
    const bool continued = params.GetParam(QStringLiteral("Continue")).trimmed() == QStringLiteral("Continue") &&
                           startDate != Party()->GetDataDate().date();
    m_versionInfo->SetParty(Party());
    if (ViewState() == TViewState::vsEdit) {
        LoadTalon();
        SetCaption(tr("Edit Talon"));
    } else {
        NewTalon();
        ApplyNewTalonDefaults();
    }
    ShowStoredTalonInfo(ViewState() == TViewState::vsEdit);
    UpdateButtons();
    // Called even though the payer's index change also triggers it. No signal comes when the
    // payer's index stays the same, and an insurer chosen after the payer was set would otherwise
    // remain selected for a payer that takes none.
    UpdateInsuranceEnabled();
    // Comes after the talon is loaded, so the new contact is added to the stored counters and is
    // not overwritten by them.
    if (ViewState() == TViewState::vsNew || continued)
        CountContact(contactType, emergency);
}

// Fetches the tables for a new talon and proposes the diagnoses of the current contact. The tables
// go to m_talon and are written only on saving; the proposals go straight into the list.
void TfrmTalonEdit::NewTalon()
{
    const FacadeSession session = TalonModuleOf(*this).Session();
    // Qualified because the plain name would find this method and not the facade's function.
    m_talon = FacadeProxy::Call(session, TalonLvFacade::NewTalon);
    const FacadeDataSet contact = FacadeProxy::Call(session, GetContactDiagnoses, PartyPatientID(), Party()->JournalTypeID(),
                                                    Party()->GetDataDate());
    // The order decides which row survives: when a code occurs twice, the first is listed and the
    // later one is dropped together with its name and main mark.
    contact->SetSort(QStringLiteral("MainDia DESC, Created DESC"));
    for (contact->First(); !contact->Eof(); contact->Next()) {
        const QString code = contact->FieldByName(kCode).AsString();
        if (!HasDiagnosisCode(code))
            AddDiagnosis(code, contact->FieldByName(kName).AsString(), contact->FieldByName(kMainDia).AsBoolean(), false);
    }
    m_referral[0]->setChecked(true);
}

// Lets the user pick one of the patient's earlier diagnoses and adds it as a plain row, neither
// main nor complication. Cancelling the dialog changes nothing.
void TfrmTalonEdit::FindPatientDiagnosis()
{
    const FacadeSession session = TalonModuleOf(*this).Session();
    const int patientId = PartyPatientID();
    const int journalTypeId = Party()->JournalTypeID();
    auto [contact, contactCodes] = FacadeProxy::Call(session, GetPatientDiagnoses, patientId, journalTypeId,
                                                     kPatientDiagnosisRows, 0);
    auto [chronic, chronicCodes] = FacadeProxy::Call(session, GetPatientDiagnoses, patientId, journalTypeId,
                                                     kPatientDiagnosisRows, -1);
    // The dialog is handed plain pointers to the four tables, which stay owned here. It is
    // declared after them and so is destroyed before them; keep that order.
    TFormGetPatDia dialog(this);
    dialog.SetDiagnosisData(contact.get(), contactCodes.get(), chronicCodes.get(), chronic.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    AddDiagnosis(dialog.Frame()->Code(), dialog.Frame()->Name(), false, false);
    m_diagnoses->setFocus();
    SomethingChanged();
}

// Takes territory, payer, insurer and groups from the patient's talon information. Runs when the
// editor opens and again when that information is saved, so the group list is emptied first. With
// no information the combos stay as they are and the user is offered the patient card, whose
// saving comes back through DoModuleNotify.
void TfrmTalonEdit::LoadPatientTalonInfo()
{
    m_patientGroups->clear();
    const FacadeDataSet info = FacadeProxy::Call(TalonModuleOf(*this).Session(), GetPatientTalonInfo, PartyPatientID());
    if (info->IsEmpty()) {
        if (Dialogs().ShowMessage({.caption = QString(),
                                   .text = tr("Patientinfo missing. Do you want to enter patient information now?"),
                                   .type = MsgDlgType::mtConfirmation,
                                   .buttons = mbYes | mbNo,
                                   .defaultButton = mbYes}) == mrYes)
            TalonModuleOf(*this).OpenTalonPatientInfo();
        return;
    }
    info->First();
    ChooseCode(*m_comboTerritory, TalonTerritories, info->FieldByName(kDistrictCode).AsString());
    ChooseCode(*m_comboPayer, TalonPayers, info->FieldByName(kPayerCode).AsString());
    ChooseCode(*m_comboInsurance, TalonInsurers, info->FieldByName(kInsurerCode).AsString());
    // The groups come as one text: "1, 3" gives the codes 1 and 3. The space belongs to the
    // separator, so "1,3" would be one entry and match no group.
    const QStringList groups = info->FieldByName(kPatientGroup).AsString().split(QStringLiteral(", "), Qt::SkipEmptyParts);
    QStringList names;
    TalonPatientGroups->AddNamesTo(names);
    QStringList codes;
    TalonPatientGroups->AddValuesTo(codes);
    // Names and codes are paired by position, so both lists must come from the table in the same
    // order. A code without a name gives an item with an empty text.
    for (int index = 0; index < codes.size(); ++index)
        if (groups.contains(codes[index].trimmed()))
            new QTreeWidgetItem(m_patientGroups, {names.value(index)});
}

// Refreshes the patient's part after the patient card was saved, for example when it was opened
// from this editor. The busy scope keeps the refill from counting as an edit of the talon.
void TfrmTalonEdit::DoModuleNotify(int value)
{
    TZVToolFrame::DoModuleNotify(value);
    if (value == TZVTalonData::kPatientInfoSavedNotify) {
        const TZVFrameBusyScope busy(*this);
        LoadPatientTalonInfo();
        UpdateInsuranceEnabled();
    }
}

void TfrmTalonEdit::ShowStoredTalonInfo(bool stored)
{
    for (QWidget* info : std::initializer_list<QWidget*>{m_labelSerie, m_labelNumber, m_versionInfo})
        info->setVisible(stored);
}

// The four settings are positions in the combos, not codes, and are used as indexes without a
// lookup. Changing the order of a code table therefore changes which item a saved default selects.
void TfrmTalonEdit::ApplyNewTalonDefaults()
{
    m_labelSerie->setText(m_serie);
    m_comboAssistance->setCurrentIndex(m_careType);
    m_comboEpisode->setCurrentIndex(m_careReason);
    m_comboSpeciality->setCurrentIndex(m_specCode);
    m_comboUnitType->setCurrentIndex(m_unitType);
}

// Fetches the talon and spreads its tables over the controls. The main diagnosis is kept in the
// talon row and the others in a table of their own, so the row's diagnosis is added first with the
// main mark and the rest without it; WriteTalon splits them again in the same way.
void TfrmTalonEdit::LoadTalon()
{
    m_talon = FacadeProxy::Call(TalonModuleOf(*this).Session(), GetTalon, m_talonId, SessionFrameData().UnitID());
    auto& [row, manipulations, groups, diagnoses] = m_talon;
    row->First();
    m_versionInfo->LoadFromRow(*row);
    m_labelSerie->setText(row->FieldByName(kSerie).AsString());
    m_labelNumber->setText(row->FieldByName(kNumber).AsString());
    m_dateStart->setDate(row->FieldByName(kStartDate).AsDateTime().date());
    // Without an end date the edit keeps kNoDate from BuildGeneralPage and so stays blank.
    if (!row->FieldByName(kEndDate).IsNull())
        m_dateEnd->setDate(row->FieldByName(kEndDate).AsDateTime().date());
    ChooseCode(*m_comboPayer, TalonPayers, row->FieldByName(kPayerCode).AsString());
    ChooseCode(*m_comboInsurance, TalonInsurers, row->FieldByName(kInsurerCode).AsString());
    ChooseCode(*m_comboSpeciality, TalonSpecialities, row->FieldByName(kSpecialityCode).AsString());
    ChooseCode(*m_comboAssistance, TalonAssistanceTypes, row->FieldByName(kAssistanceType).AsString());
    ChooseCode(*m_comboEpisode, TalonEpisodeTypes, row->FieldByName(kEpisodeType).AsString());
    ChooseCode(*m_comboUnitType, TalonUnitTypes, row->FieldByName(kUnitType).AsString());
    AddDiagnosis(row->FieldByName(kDiagnoseCode).AsString(), row->FieldByName(kDiagnose).AsString(), true,
                 row->FieldByName(kComplication).AsBoolean());
    for (diagnoses->First(); !diagnoses->Eof(); diagnoses->Next())
        AddDiagnosis(diagnoses->FieldByName(kCode).AsString(), diagnoses->FieldByName(kName).AsString(), false,
                     diagnoses->FieldByName(kComplication).AsBoolean());
    for (manipulations->First(); !manipulations->Eof(); manipulations->Next()) {
        // The stored row is read for code and count only; the name shown is looked up in the
        // manipulation table.
        const QString code = manipulations->FieldByName(kCode).AsString();
        auto* item = new QTreeWidgetItem(m_manipulations, {manipulations->FieldByName(kCount).AsString(), code,
                                                           TalonManipulations->FindName(code)});
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    for (int type = 0; type < 3; ++type) {
        m_totals[type]->setValue(row->FieldByName(*kTotalFields[type]).AsInteger());
        m_emergencies[type]->setValue(row->FieldByName(*kEmergencyFields[type]).AsInteger());
    }
    // A null or unreadable kind reads as 0, and clamp keeps the rest within the four buttons: 7
    // would select the last one.
    m_referral[std::clamp(row->FieldByName(kForwardType).AsString().toInt(), 0, 3)]->setChecked(true);
    m_editSenderCode->setText(row->FieldByName(kSubstituteCode).AsString());
    m_comboSenderSpeciality->setCurrentIndex(
        std::max(0, m_comboSenderSpeciality->findText(row->FieldByName(kSubstituteSpecialityCode).AsString().trimmed())));
    m_editSenderUnit->setText(row->FieldByName(kSubstituteUnitCode).AsString());
    m_memoComment->setPlainText(row->FieldByName(kComment).AsString());
}

// Adds one contact of the type, and for an emergency raises both counters: an emergency home call
// takes type 1 from 0 and 0 to 1 and 1. Emergencies are thus part of the total, which is why
// FirstFailingCheck adds up the totals alone. Types outside 0 to 2 are ignored.
void TfrmTalonEdit::CountContact(int contactType, bool emergency)
{
    if (contactType < 0 || contactType > 2)
        return;
    m_totals[contactType]->setValue(m_totals[contactType]->value() + 1);
    if (emergency)
        m_emergencies[contactType]->setValue(m_emergencies[contactType]->value() + 1);
}

// Adds a row without looking for duplicates; callers that want none ask HasDiagnosisCode first.
// Setting the check states and texts reports itemChanged, so outside a busy scope the talon
// becomes modified by this alone. The new row also becomes the current one, which is the row the
// Remove button deletes.
void TfrmTalonEdit::AddDiagnosis(const QString& code, const QString& name, bool main, bool complication)
{
    auto* item = new QTreeWidgetItem(m_diagnoses);
    item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    item->setCheckState(colMain, main ? Qt::Checked : Qt::Unchecked);
    item->setCheckState(colComplication, complication ? Qt::Checked : Qt::Unchecked);
    item->setText(colCode, code);
    item->setText(colName, name);
    m_diagnoses->setCurrentItem(item);
}

bool TfrmTalonEdit::HasDiagnosisCode(const QString& code) const
{
    // The comparison is exact and case sensitive, so "a1" does not count as a duplicate of "A1".
    return !m_diagnoses->findItems(code, Qt::MatchExactly | Qt::MatchCaseSensitive, colCode).isEmpty();
}

// Adds the diagnoses that the diagnosis module reports as saved, and ignores notices from other
// modules. If reading fails partway through, the diagnoses added before the failure stay in the
// list.
void TfrmTalonEdit::ReceiveNewWithData(TModuleID sender, const QString& text)
{
    if (sender != TModuleID::miDiagnose)
        return;
    try {
        ModuleMessage::TXMLQorModuleMessage message = ModuleMessage::GetQorModuleMessage(XmlDocument::ParseText(text));
        ModuleMessage::TXMLDiagnoseList diagnoses = message.Module().Diagnose();
        for (int index = 0; index < diagnoses.Count(); ++index) {
            ModuleMessage::TXMLDiagnose diagnosis = diagnoses.Item(index);
            // Asks for the element before reading it, so a notice that leaves out a flag counts as
            // having it off.
            const auto flag = [&diagnosis](const char* name, bool (ModuleMessage::TXMLDiagnose::*read)()) {
                return diagnosis.HasChild(QString::fromLatin1(name)) && (diagnosis.*read)();
            };
            const bool chronicContact = flag("ChronicDiagnose", &ModuleMessage::TXMLDiagnose::ChronicDiagnose) &&
                                        flag("ContactDiagnose", &ModuleMessage::TXMLDiagnose::ContactDiagnose);
            // Only a diagnosis marked both chronic and contact is passed over; one that is just
            // chronic, or just contact, is added unless its code is already listed.
            if (chronicContact || HasDiagnosisCode(diagnosis.Code()))
                continue;
            AddDiagnosis(diagnosis.Code(), diagnosis.Name(), diagnosis.DiagnoseType() == u"M", false);
        }
    } catch (const std::exception& error) {
        // A notice comes from the message loop: a text that cannot be read is left, not raised.
        qCWarning(lcTalonEdit).noquote() << "diagnosis notice not read:" << error.what();
    }
}

// Picking a listed code again raises its count, so "2" becomes "3" and no second row appears. A
// count that is no number is read as 0 and becomes 1.
void TfrmTalonEdit::AddManipulation(const QString& code, const QString& name)
{
    const QList<QTreeWidgetItem*> listed = m_manipulations->findItems(code, Qt::MatchExactly, colManipulationCode);
    if (!listed.isEmpty()) {
        listed.first()->setText(colCount, QString::number(listed.first()->text(colCount).toInt() + 1));
        return;
    }
    auto* item = new QTreeWidgetItem(m_manipulations, {QStringLiteral("1"), code, name});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
}

// The setting is a position in the speciality table, the same one ApplyNewTalonDefaults uses as
// combo index, so names and values must share one order. A position outside the table gives an
// empty code.
QString TfrmTalonEdit::DefaultSpecialityCode() const
{
    QStringList codes;
    TalonSpecialities->AddValuesTo(codes);
    return codes.value(m_specCode).trimmed();
}

// Passes the picker the default speciality and the listed diagnosis codes as one text, such as
// "A1, B2", and adds each manipulation ticked there. The speciality comes from the settings, not
// from what the combo currently shows.
void TfrmTalonEdit::PickManipulations()
{
    QStringList diagnosisCodes;
    for (int row = 0; row < m_diagnoses->topLevelItemCount(); ++row)
        diagnosisCodes << m_diagnoses->topLevelItem(row)->text(colCode);
    TFormSelectManipulations picker(this);
    picker.Prepare(DefaultSpecialityCode(), diagnosisCodes.join(QStringLiteral(", ")));
    if (picker.exec() != QDialog::Accepted)
        return;
    for (const TFormSelectManipulations::Choice& choice : picker.Checked())
        AddManipulation(choice.code, choice.name);
    SomethingChanged();
}

// An insurer applies only to one payer choice. For the others the combo is disabled and set back
// to its first item, the mandatory check skips it because it is disabled, and WriteTalon stores
// null.
void TfrmTalonEdit::UpdateInsuranceEnabled()
{
    const bool insurer = m_comboPayer->currentIndex() == kTalonInsurerPayerIndex;
    m_comboInsurance->setEnabled(insurer);
    if (!insurer)
        m_comboInsurance->setCurrentIndex(0);
}

// Common target of the input controls' change signals. Changes made while a busy scope is open
// come from loading data and are not recorded.
void TfrmTalonEdit::SomethingChanged()
{
    if (IsIdle())
        MarkModified();
}

int TfrmTalonEdit::ForwardType() const
{
    for (int kind = 0; kind < 4; ++kind)
        if (m_referral[kind]->isChecked())
            return kind;
    return 0;
}

// Turns the placeholder date back into no date; both the day count and the saved row go through
// here so that 1900 is never taken for a real end.
std::optional<QDate> TfrmTalonEdit::EndDate() const
{
    if (m_dateEnd->date() == kNoDate)
        return std::nullopt;
    return m_dateEnd->date();
}

// Counts both the first and the last day: from the 1st to the 3rd is 2 days apart and gives 3. An
// open episode is counted up to today. An end one day before the start gives 0, so a single
// contact is then already too many.
int TfrmTalonEdit::EpisodeDays() const
{
    return int(m_dateStart->date().daysTo(EndDate().value_or(Now().date()))) + 1;
}

// Returns the first problem found, with the control and page to show for it, and changes nothing
// itself. The order of the checks is the order in which the user is told of problems. The sender's
// fields are checked only when a referral kind other than None is chosen.
TfrmTalonEdit::Check TfrmTalonEdit::FirstFailingCheck() const
{
    const auto tabOf = [](const QWidget* control) { return control->property(kTabTag).toInt() - 1; };
    if (ForwardType() != 0) {
        if (m_editSenderCode->text().trimmed().size() != 11)
            return {false, tr("Senders person code not valid. Must be 11 characters."), m_editSenderCode, kAdditionalTab};
        if (m_editSenderUnit->text().trimmed().size() != 9)
            return {false, tr("Senders unit code not valid. Must be 9 characters."), m_editSenderUnit, kAdditionalTab};
        if (m_comboSenderSpeciality->currentText().trimmed().isEmpty())
            return {false, tr("Senders speciality code not selected"), m_comboSenderSpeciality, kAdditionalTab};
    }
    for (QComboBox* combo : {m_comboPayer, m_comboInsurance, m_comboTerritory, m_comboSpeciality, m_comboUnitType, m_comboEpisode,
                             m_comboAssistance}) {
        // Index 0 counts as empty, in line with ChooseCode, and -1 means a combo without items.
        // Disabled combos are skipped, so the insurer is demanded only for the payer that needs
        // one.
        if (combo->isEnabled() && combo->currentIndex() <= 0)
            return {false, tr("Mandatory field %1 is missing").arg(combo->toolTip()), combo, tabOf(combo)};
    }
    if (m_diagnoses->topLevelItemCount() == 0)
        return {false, tr("Mandatory field Diagnois is missing"), m_buttonNewDiagnose, kGeneralTab};
    // WriteTalon puts the main diagnosis into the single talon row, so there must be exactly one:
    // with none the row would keep its old diagnosis, with two the later would replace the
    // earlier.
    int mains = 0;
    for (int row = 0; row < m_diagnoses->topLevelItemCount(); ++row)
        mains += m_diagnoses->topLevelItem(row)->checkState(colMain) == Qt::Checked ? 1 : 0;
    if (mains == 0)
        return {false, tr("Main Diagnois is missing"), m_buttonNewDiagnose, kGeneralTab};
    if (mains > 1)
        return {false, tr("Only one Main Diagnois allowed"), m_diagnoses, kGeneralTab};
    int contacts = 0;
    for (const QSpinBox* total : m_totals)
        contacts += total->value();
    // Compares the sum of all three types with the days: an episode from the 1st to the 3rd allows
    // 3 contacts in total, not 3 of each type.
    if (contacts > EpisodeDays())
        return {false, tr("Too many contacts. Only one per day allowed"), m_totals[0], kGeneralTab};
    return {true, QString(), nullptr, kGeneralTab};
}

bool TfrmTalonEdit::ValidateTalon()
{
    const Check check = FirstFailingCheck();
    if (check.passed)
        return true;
    Dialogs().ShowMessage({.caption = QString(), .text = check.message, .type = MsgDlgType::mtWarning, .buttons = mbOK});
    // The page has to change before the focus is set, since a control on a hidden page cannot show
    // it.
    m_pages->setCurrentIndex(check.tab);
    if (check.focus->isEnabled())
        check.focus->setFocus();
    return false;
}

// Copies the controls into the tables held in m_talon, without calling the facade. Needs a talon
// that passed ValidateTalon. The three detail tables are emptied and built anew from the lists, so
// removed rows need no tracking.
void TfrmTalonEdit::WriteTalon()
{
    auto& [row, manipulations, groups, diagnoses] = m_talon;
    // A save that was given up at the serial number leaves the row appended, so the next attempt
    // finds it and edits it instead of adding a second one.
    if (row->IsEmpty())
        row->Append();
    else {
        row->First();
        row->Edit();
    }
    const auto set = [&row](const QString& field, const QVariant& value) { row->FieldByName(field).SetValue(value); };
    // Patient, journal type, unit and owner are set once, at creation; saving a stored talon
    // leaves them as they were, whoever edits it.
    if (ViewState() == TViewState::vsNew) {
        set(kPatientId, PartyPatientID());
        set(kJournalTypeId, Party()->JournalTypeID());
        set(kUnitId, SessionFrameData().UnitID());
        set(kOwnedBy, Party()->CareLiable().DataID());
    }
    set(kSerie, m_serie);
    set(kStartDate, m_dateStart->date().startOfDay());
    // No end date is stored as null, which LoadTalon reads back as the blank edit.
    const std::optional<QDate> end = EndDate();
    set(kEndDate, end ? QVariant(end->startOfDay()) : QVariant());
    set(kPayerCode, Code(TalonPayers, *m_comboPayer));
    set(kInsurerCode, m_comboInsurance->isEnabled() ? QVariant(Code(TalonInsurers, *m_comboInsurance)) : QVariant());
    set(kTerritoryCode, Code(TalonTerritories, *m_comboTerritory));
    set(kSpecialityCode, Code(TalonSpecialities, *m_comboSpeciality));
    set(kUnitType, Code(TalonUnitTypes, *m_comboUnitType));
    set(kAssistanceType, Code(TalonAssistanceTypes, *m_comboAssistance));
    set(kEpisodeType, Code(TalonEpisodeTypes, *m_comboEpisode));
    for (int type = 0; type < 3; ++type) {
        set(*kTotalFields[type], m_totals[type]->value());
        set(*kEmergencyFields[type], m_emergencies[type]->value());
    }
    // Without a referral the sender's fields are stored as null even if their edits still hold
    // text, so codes that were never checked do not reach the row.
    const int forward = ForwardType();
    set(kForwardType, QString::number(forward));
    set(kSubstituteCode, forward ? TextOrNull(m_editSenderCode->text()) : QVariant());
    set(kSubstituteSpecialityCode, forward ? TextOrNull(m_comboSenderSpeciality->currentText().trimmed()) : QVariant());
    set(kSubstituteUnitCode, forward ? TextOrNull(m_editSenderUnit->text()) : QVariant());
    set(kComment, m_memoComment->toPlainText());

    // Delete leaves the cursor on the following row, so the loop has no Next; one would skip every
    // second row.
    for (DataSet* rows : {manipulations.get(), groups.get(), diagnoses.get()}) {
        rows->First();
        while (!rows->Eof())
            rows->Delete();
    }
    for (int at = 0; at < m_manipulations->topLevelItemCount(); ++at) {
        const QTreeWidgetItem* item = m_manipulations->topLevelItem(at);
        manipulations->Append();
        manipulations->FieldByName(kCode).SetAsString(item->text(colManipulationCode));
        manipulations->FieldByName(kCount).SetAsInteger(item->text(colCount).toInt());
        manipulations->Post();
    }
    for (int at = 0; at < m_diagnoses->topLevelItemCount(); ++at) {
        const QTreeWidgetItem* item = m_diagnoses->topLevelItem(at);
        const bool complication = item->checkState(colComplication) == Qt::Checked;
        if (item->checkState(colMain) == Qt::Checked) {
            set(kDiagnoseCode, item->text(colCode));
            set(kDiagnose, item->text(colName));
            set(kComplication, complication);
            // The main diagnosis belongs to the talon row and must not appear in the table of
            // further diagnoses as well, or it would be listed twice after loading.
            continue;
        }
        diagnoses->Append();
        diagnoses->FieldByName(kCode).SetAsString(item->text(colCode));
        diagnoses->FieldByName(kName).SetAsString(item->text(colName));
        diagnoses->FieldByName(kComplication).SetAsBoolean(complication);
        diagnoses->Post();
    }
    for (int at = 0; at < m_patientGroups->topLevelItemCount(); ++at) {
        groups->Append();
        // The group items hold only the name, so the code is looked up from it again.
        groups->FieldByName(kCode).SetAsString(TalonPatientGroups->GetValue(m_patientGroups->topLevelItem(at)->text(0)));
        groups->Post();
    }
    // Posted last because the diagnosis loop above still writes the main diagnosis into this row.
    row->Post();
}

// Saves first with number 0. When the facade answers that no number is stated, the user is asked
// for one and the same tables are sent again with it; other errors go on to the caller. The second
// call stands outside the try block, so its errors are passed on too and the question is not
// repeated.
void TfrmTalonEdit::StoreTalon()
{
    auto& [row, manipulations, groups, diagnoses] = m_talon;
    const FacadeSession session = TalonModuleOf(*this).Session();
    try {
        FacadeProxy::Call(session, SaveTalon, *row, *manipulations, *groups, *diagnoses, 0);
        return;
    } catch (const EOleException& error) {
        if (FacadeErrorCode(error.ErrorCode()) != kNumberNotStatedCode)
            throw;
    }
    const QString preset = QStringLiteral("0");
    const QString answer =
        Dialogs()
            .AskText({.caption = tr("Serial Number"), .prompt = tr("Enter your new serial number."), .defaultValue = preset})
            .value_or(preset);
    // Cancelling gives the preset "0", which is a number and is refused below without a message. A
    // text like "abc", and also 3000000000, which does not fit an int, fails the conversion and
    // brings the warning.
    bool isNumber = false;
    const int number = answer.trimmed().toInt(&isNumber);
    if (!isNumber) {
        Dialogs().ShowMessage(
            {.caption = QString(), .text = tr("Only numbers allowed."), .type = MsgDlgType::mtWarning, .buttons = mbOK});
        throw NumberRefused();
    }
    if (number <= 0)
        throw NumberRefused();
    FacadeProxy::Call(session, SaveTalon, *row, *manipulations, *groups, *diagnoses, number);
}

// Returns whether the talon was stored. A failed check or a refused number gives false with the
// input and the modified state kept, so the user can correct it and try again. Other modules are
// told only after the facade has accepted the talon, and an error raised while storing skips both
// the notices and the clearing.
bool TfrmTalonEdit::Save()
{
    TZVToolFrame::Save();
    if (!ValidateTalon())
        return false;
    WriteTalon();
    try {
        StoreTalon();
    } catch (const NumberRefused&) {
        return false;
    }
    if (ViewState() == TViewState::vsEdit)
        PostDataRowChanged(m_dataRowId);
    else
        PostDataRowAdded();
    PostModuleNotify(TZVTalonData::kTalonSavedNotify);
    ClearModified();
    return true;
}

void TfrmTalonEdit::SaveClicked()
{
    // The frame stays open after an unsuccessful save, since closing it would lose the input.
    if (Save())
        CloseFrame();
}

// Derives the save button's state from the party, the view state and whether there are changes to
// a version that may be edited. When the result says nothing about this button, it keeps its
// present state.
void TfrmTalonEdit::UpdateButtons()
{
    const FrameToolBarState states = EditFrameToolBarButtons(Party(), IsModified() && m_versionInfo->CanEdit(), ViewState(),
                                                             ModuleId());
    if (const std::optional<bool> enabled = states.Enabled(kSaveButtonTag))
        m_btnSave->setEnabled(*enabled);
}

} // namespace qor
