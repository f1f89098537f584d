/*
 * Edits one prescription line, from loading through checking to saving, printing and keeping it as
 * a template. The drug's values live twice, in the m_ members and in the boxes: edit handlers copy
 * typed text into the members, ShowDrug copies the members back, and the output methods read from
 * both. The line mode, item id, template, forms table and default start date must be in place
 * before LoadNew or LoadFromRow, which read them. AfterLoad follows, since its warning and
 * attention checks need the loaded ATC code and the event callbacks. Modifications are reported to
 * the owner while m_loaded is set.
 */
#include "PrescDrugLine.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "DropDownWidth.h"
#include "FrameManageTemplateInt.h"
#include "MessageDialogs.h"
#include "ModuleMessage.h"
#include "PrescDiagnosisList.h"
#include "PrescFacade.h"
#include "PrescLineRules.h"
#include "StrUtils.h"
#include "ZVDosCode.h"
#include "ZVFrameData.h"
#include "ZVdaModule.h"
#include "ZVDropDownMonthCalendar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace PrescFacade::Fields;

// These two field names exist in the print data alone; the prescription row keeps its ATC code
// under kATC and has no text for the treatment length.
const QString kPrintedAtc = QStringLiteral("ATCcode");
const QString kAmountTreatment = QStringLiteral("AmountTreatment");

// Room for three full ATC codes of 7 characters and the two commas between them: 3 * 7 + 2 = 23.
constexpr int kMaxAtcLength = 23;
constexpr int kMaxPackages = 10;
constexpr int kMaxPeriod = 100;

// Hands the widget back with its own type, so that it can be created, named and stored in one
// expression. The object names are what findChild looks widgets up by.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The image of the open data module with that id, from the first frameset container's modules;
// nothing when none is open.
void SetModuleGlyph(QAbstractButton& button, TModuleID moduleId)
{
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        return;
    for (const TZVdaModule* module : frameData->GetMainContainerModules()) {
        // The first module with the id wins. Without a match the button keeps the icon it had.
        if (module && module->ModuleID() == moduleId) {
            button.setIcon(QIcon(module->GetCommandBitmap(QString(), button.iconSize())));
            return;
        }
    }
}

// Shows a box's whole text as its hint while the text is wider than the box.
class TCutTextHint final : public QObject {
public:
    // The box becomes the parent and deletes the hint object with itself, so the caller need not
    // keep the pointer, and m_box stays valid as long as the filter is in use.
    explicit TCutTextHint(QLineEdit& box) : QObject(&box), m_box(box)
    {
        box.installEventFilter(this);
        connect(&box, &QLineEdit::textChanged, this, &TCutTextHint::Update);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A resize can cut or uncover the text without changing it, so textChanged alone would
        // leave a stale hint. The event itself is passed on.
        if (event->type() == QEvent::Resize)
            Update();
        return QObject::eventFilter(watched, event);
    }

private:
    void Update()
    {
        // Both sides are pixel widths, the text's in the box's own font. An empty tool tip removes
        // the hint once the text fits.
        const bool cut = m_box.fontMetrics().horizontalAdvance(m_box.text()) > m_box.contentsRect().width();
        m_box.setToolTip(cut ? m_box.text() : QString());
    }

    QLineEdit& m_box;
};

// Stores empty text as null, so a blank box and a value that was never given look the same in the
// row.
void SetOrClear(DataSet& row, const QString& field, const QString& value)
{
    if (value.isEmpty())
        row.FieldByName(field).Clear();
    else
        row.FieldByName(field).SetAsString(value);
}

} // namespace

QString WhenNecessaryWords()
{
    // The leading blank belongs to the words, because they are joined directly to the end of a
    // dosage text. The context is named since a free function has no tr() of its own.
    return u' ' + QCoreApplication::translate("TZVPrescDrug", "when necessary");
}

QString ExpandedDosage(const QString& formSingular, const QString& formPlural, DataSet& dosageCodes, const QString& shortDosage,
                       bool whenNecessary)
{
    // The patterns turn the short dosage into full text using the singular or plural form word;
    // the "when necessary" words are added last, to the finished text.
    const QString dosage = TZVDosCode::CreateFromPatterns(formSingular, dosageCodes, shortDosage, formPlural).GetDosageText();
    return whenNecessary ? DosageWhenNecessary(dosage, true, WhenNecessaryWords()) : dosage;
}

TZVPrescDrug::TZVPrescDrug(int adminLevel, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ZVPrescDrug"));
    setMinimumWidth(534);
    // The controls must exist before they are connected, since ConnectControls uses their pointers
    // without checking them.
    BuildControls(adminLevel);
    ConnectControls();
}

TZVPrescDrug::~TZVPrescDrug() = default;

void TZVPrescDrug::BuildControls(int adminLevel)
{
    auto* drug = Named(new QGroupBox(tr("Prescription"), this), "GroupBoxDrug");
    auto* drugForm = new QFormLayout(drug);
    m_edtName = Named(new QLineEdit(drug), "edtName");
    m_edtStrength = Named(new QLineEdit(drug), "edtStrength");
    m_cbForm = Named(new QComboBox(drug), "cbForm");
    m_cbForm->setEditable(true);
    m_edtATCcode = Named(new QLineEdit(drug), "edtATCcode");
    m_edtATCcode->setMaxLength(kMaxAtcLength);
    m_edtATCcode->setToolTip(tr("Max 3 ATC-codes. Separate with comma. No blanks."));
    // Small letters are let through because the edit handler turns them into capitals, and blanks
    // because a pasted list may hold them. A typed blank is stopped earlier, in eventFilter.
    m_edtATCcode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9, ]*")), m_edtATCcode));
    m_edtDosage = Named(new QLineEdit(drug), "edtDosage");
    m_memDosage = Named(new QPlainTextEdit(drug), "memDosage");
    m_cbNecessary = Named(new QCheckBox(tr("&When necessary"), drug), "cbNecessary");
    m_checkSubstitute = Named(new QCheckBox(tr("Not interchangeable"), drug), "CheckSubstitute");
    m_checkExternal = Named(new QCheckBox(tr("External"), drug), "CheckExternal");
    m_sbWarning = Named(new QToolButton(drug), "sbWarning");
    m_sbAttention = Named(new QToolButton(drug), "sbAttention");
    // Both buttons stay hidden until RefreshWarnings and RefreshAttentions find something for the
    // ATC code.
    m_sbWarning->hide();
    m_sbAttention->hide();
    drugForm->addRow(tr("Name:"), m_edtName);
    drugForm->addRow(tr("Strength:"), m_edtStrength);
    drugForm->addRow(tr("Form:"), m_cbForm);
    drugForm->addRow(tr("ATC Code:"), m_edtATCcode);
    drugForm->addRow(tr("Dosage:"), m_edtDosage);
    drugForm->addRow(m_memDosage);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_cbNecessary, m_checkSubstitute, m_checkExternal, m_sbWarning, m_sbAttention})
        drugForm->addRow(widget);

    auto* package = Named(new QGroupBox(tr("Package"), this), "GroupBoxPackage");
    auto* packageForm = new QFormLayout(package);
    m_edtPackage = Named(new QLineEdit(package), "edtPackage");
    m_spinEditPackageNum = Named(new QSpinBox(package), "SpinEditPackageNum");
    m_spinEditPackageNum->setRange(0, kMaxPackages);
    m_lblDiffPackage = Named(new QLabel(tr("Package changed since last registration"), package), "lblDiffPackage");
    m_lblDiffPackage->hide();
    packageForm->addRow(m_edtPackage);
    packageForm->addRow(tr("Number of packages"), m_spinEditPackageNum);
    packageForm->addRow(m_lblDiffPackage);

    auto* reimbursement = Named(new QGroupBox(tr("Reimbursement"), this), "GroupBoxReimbursement");
    auto* reimbursementForm = new QFormLayout(reimbursement);
    m_comboReimbursment = Named(new QComboBox(reimbursement), "ComboReimbursment");
    m_comboReimbursment->setEditable(true);
    m_comboReimbursment->addItems(
        {QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("75"), QStringLiteral("90"), QStringLiteral("100")});
    // The whole text must match, so one or two digits or exactly 100 are accepted: 5 and 99 pass,
    // 101 does not.
    m_comboReimbursment->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,2}|100")), m_comboReimbursment));
    reimbursementForm->addRow(m_comboReimbursment, new QLabel(tr("percent"), reimbursement));

    auto* treatment = Named(new QGroupBox(tr("Treatment period"), this), "GroupBoxTreament");
    auto* treatmentForm = new QFormLayout(treatment);
    m_calendarFrom = Named(new TZVCustomDropDownMonthCalendar(treatment), "CalendarFrom");
    m_calendarFrom->SetAllowEmpty(true);
    m_spinEditPeriod = Named(new QSpinBox(treatment), "SpinEditPeriod");
    m_spinEditPeriod->setRange(0, kMaxPeriod);
    // The length, its unit and the calculation open up in turn: the length needs a start date, the
    // unit a length above 0, and the button a known daily dose and package size.
    m_spinEditPeriod->setEnabled(false);
    m_cmbPeriod = Named(new QComboBox(treatment), "cmbPeriod");
    m_cmbPeriod->setEnabled(false);
    m_btnDDDcalc = Named(new QPushButton(tr("Calculate"), treatment), "btnDDDcalc");
    m_btnDDDcalc->setEnabled(false);
    m_btnDDDcalc->setToolTip(
        tr("DDD, Defined Daily Dose - as defined by WHO Collaborating Centre for Drug Statistics Methodology"));
    treatmentForm->addRow(m_calendarFrom);
    treatmentForm->addRow(m_spinEditPeriod, m_cmbPeriod);
    treatmentForm->addRow(m_btnDDDcalc);

    auto* iterations = Named(new QGroupBox(tr("Iterations"), this), "GroupBoxIteration");
    auto* iterationsForm = new QFormLayout(iterations);
    m_spinIterations = Named(new QSpinBox(iterations), "SpinIterations");
    // This range holds until SetIterationLimits brings the configured maximum and default.
    m_spinIterations->setRange(0, 10);
    m_spinIterations->setValue(1);
    iterationsForm->addRow(m_spinIterations, new QLabel(tr("times"), iterations));

    auto* diagnosis = Named(new QGroupBox(tr("Diagnose"), this), "GroupBoxDiagnosis");
    auto* diagnosisForm = new QFormLayout(diagnosis);
    m_comboDiagnosis = Named(new QComboBox(diagnosis), "ComboDiagnosis");
    m_comboDiagnosis->setMaxVisibleItems(16);
    m_comboDiagnosis->setItemDelegate(new TPrescDiagnosisDelegate(m_comboDiagnosis));
    m_editDiagnosisCode = Named(new QLineEdit(diagnosis), "EditDiagnosisCode");
    m_editDiagnosisText = Named(new QLineEdit(diagnosis), "EditDiagnosisText");
    new TCutTextHint(*m_editDiagnosisText);
    diagnosisForm->addRow(m_comboDiagnosis);
    diagnosisForm->addRow(tr("Code"), m_editDiagnosisCode);
    diagnosisForm->addRow(tr("Text"), m_editDiagnosisText);

    m_memComment = Named(new QPlainTextEdit(this), "memComment");
    m_templateLinks = new TZVFrameManageTemplateInt(adminLevel, this);
    m_templateLinks->setObjectName(QStringLiteral("ZVFrameManageTemplateInt1"));

    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{drug, package, reimbursement, treatment, iterations, diagnosis})
        layout->addWidget(widget);
    layout->addWidget(new QLabel(tr("Comment:"), this));
    layout->addWidget(m_memComment);
    layout->addWidget(m_templateLinks);
}

void TZVPrescDrug::ConnectControls()
{
    // The dosage box is watched for gaining focus and the ATC box for the space key; both are
    // handled in eventFilter.
    m_edtDosage->installEventFilter(this);
    m_edtATCcode->installEventFilter(this);
    // textEdited is emitted for the user's typing but not for setText, so filling the boxes while
    // loading does not run this. The members are updated first, because the caption and the check
    // in NotifyModified use them.
    const auto nameChanged = [this] {
        m_drugName = m_edtName->text();
        m_strength = m_edtStrength->text();
        if (m_events.onNameChanged)
            m_events.onNameChanged(Caption());
        NotifyModified();
    };
    connect(m_edtName, &QLineEdit::textEdited, this, nameChanged);
    connect(m_edtStrength, &QLineEdit::textEdited, this, nameChanged);
    connect(m_edtPackage, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_package = text;
        // The calculation of treatment days uses this size, so it has to follow the typed package
        // text.
        m_packageSize = ExtractFirstInteger(text);
        NotifyModified();
    });
    connect(m_edtATCcode, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText moves the cursor to the end, so its place is kept and put back; otherwise typing
        // in the middle of a code would jump. setText does not emit textEdited, so the handler
        // does not call itself.
        const int cursor = m_edtATCcode->cursorPosition();
        m_edtATCcode->setText(text.toUpper());
        m_edtATCcode->setCursorPosition(cursor);
        m_atc = m_edtATCcode->text();
        RefreshWarnings();
        RefreshAttentions();
        NotifyModified();
    });
    connect(m_edtATCcode, &QLineEdit::editingFinished, this, [this] {
        // Leaving the box brings the codes into the form SaveToRow stores, so what is shown is
        // what will be saved.
        m_edtATCcode->setText(StoredAtc(m_edtATCcode->text()));
        m_atc = m_edtATCcode->text();
    });
    connect(m_edtDosage, &QLineEdit::textEdited, this, [this] {
        // Marks that the short dosage was really typed since the box got focus. ExpandDosage needs
        // this mark, so tabbing through the box does not overwrite a long dosage that was edited
        // by hand.
        m_dosageTyped = true;
        NotifyModified();
    });
    connect(m_edtDosage, &QLineEdit::editingFinished, this, &TZVPrescDrug::ExpandDosage);
    connect(m_cbNecessary, &QCheckBox::toggled, this, [this](bool checked) {
        // A load sets this box after putting in the stored dosage, and that text must stay as it
        // was saved.
        if (!m_loaded)
            return;
        m_memDosage->setPlainText(DosageWhenNecessary(m_memDosage->toPlainText(), checked, WhenNecessaryWords()));
        NotifyModified();
    });
    // Typing a form ends in editingFinished and picking one from the list in activated, so both
    // are needed to catch a change.
    connect(m_cbForm->lineEdit(), &QLineEdit::editingFinished, this, &TZVPrescDrug::TakeForm);
    connect(m_cbForm, &QComboBox::activated, this, &TZVPrescDrug::TakeForm);
    connect(m_spinEditPackageNum, &QSpinBox::valueChanged, this, [this](int count) {
        // A line with a package needs at least one. Setting 1 runs this handler again with the new
        // count, and that inner call does the reporting, so this one returns.
        if (!m_package.isEmpty() && count == 0) {
            m_spinEditPackageNum->setValue(1);
            return;
        }
        // A new count counts as an answer to the changed package, so the notice goes away.
        // LoadFromRow shows the label after setting the count for the same reason.
        m_lblDiffPackage->hide();
        if (m_events.onCostChanged)
            m_events.onCostChanged();
        NotifyModified();
    });
    connect(m_calendarFrom, &TZVCustomDropDownMonthCalendar::OnEditValueChanged, this, [this] {
        // A period needs a start. Clearing the date sets the length to 0, whose own handler then
        // disables the unit as well.
        const bool dated = !m_calendarFrom->IsDateEmpty();
        if (!dated)
            m_spinEditPeriod->setValue(0);
        m_spinEditPeriod->setEnabled(dated);
        NotifyModified();
    });
    connect(m_spinEditPeriod, &QSpinBox::valueChanged, this, [this](int period) {
        // The units are filled again for the new count because their wording depends on it.
        m_cmbPeriod->setEnabled(period > 0);
        FillPeriodUnits(period);
        NotifyModified();
    });
    connect(m_btnDDDcalc, &QPushButton::clicked, this, &TZVPrescDrug::CalculateDdd);
    connect(m_comboDiagnosis, &QComboBox::activated, this, &TZVPrescDrug::ChooseDiagnosis);
    for (QLineEdit* diagnosis : {m_editDiagnosisCode, m_editDiagnosisText})
        connect(diagnosis, &QLineEdit::textEdited, this, [this] { NotifyModified(); });
    connect(m_checkExternal, &QCheckBox::toggled, this, [this] {
        if (!m_loaded)
            return;
        NotifyModified();
        if (m_events.onExternalChanged)
            m_events.onExternalChanged();
    });
    for (QCheckBox* box : {m_checkSubstitute})
        connect(box, &QCheckBox::toggled, this, [this] { NotifyModified(); });
    // Unlike textEdited, the signals from here on also fire when code sets the value. Loading is
    // kept quiet by the m_loaded check in NotifyModified.
    connect(m_memDosage, &QPlainTextEdit::textChanged, this, [this] { NotifyModified(); });
    connect(m_memComment, &QPlainTextEdit::textChanged, this, [this] { NotifyModified(); });
    connect(m_spinIterations, &QSpinBox::valueChanged, this, [this] { NotifyModified(); });
    connect(m_cmbPeriod, &QComboBox::currentIndexChanged, this, [this] { NotifyModified(); });
    connect(m_comboReimbursment, &QComboBox::currentTextChanged, this, [this] { NotifyModified(); });
    connect(m_sbWarning, &QToolButton::clicked, this, [this] {
        if (m_events.onShowWarnings)
            m_events.onShowWarnings();
    });
    connect(m_sbAttention, &QToolButton::clicked, this, [this] {
        if (m_events.onShowAttentions)
            m_events.onShowAttentions();
    });
    connect(m_templateLinks, &TZVFrameManageTemplateInt::OnManageTemplate, this, [this](int itemId) {
        if (m_events.onManageTemplate)
            m_events.onManageTemplate(itemId);
    });
}

void TZVPrescDrug::SetIterationLimits(int defaultIterations, int maxIterations, bool selTodayDiagnose, bool remindNoDiagnosis)
{
    // The maximum goes first, because a spin box clamps a value to its range: a default of 12 set
    // under the initial limit of 10 would become 10. The diagnosis flags must be set before
    // FillDiagnoses, which reads m_selTodayDiagnose.
    m_spinIterations->setMaximum(maxIterations);
    m_spinIterations->setValue(defaultIterations);
    m_selTodayDiagnose = selTodayDiagnose;
    m_remindNoDiagnosis = remindNoDiagnosis;
}

void TZVPrescDrug::FillDiagnoses(const QList<TPrescDiagnosisEntry>& entries, const QDate& dataDate)
{
    // The list is kept in the order of the combo box, so that ChooseDiagnosis can use the chosen
    // row as an index into it.
    m_diagnoses = entries;
    m_comboDiagnosis->clear();
    // The kind goes along as user data, where the delegate reads it to pick the layout.
    for (const TPrescDiagnosisEntry& entry : entries)
        m_comboDiagnosis->addItem(entry.text, entry.kind);
    m_comboDiagnosis->setCurrentIndex(entries.isEmpty() ? -1 : 0);
    FitDropDownToEntries(*m_comboDiagnosis);
    if (!m_selTodayDiagnose)
        return;
    // A diagnosis is filled in on the user's behalf when exactly one of kind 0 carries the date of
    // dataDate. With none or two there is no clear choice, and both boxes are left alone. The
    // pointers refer to the caller's list and are not kept after the call.
    QList<const TPrescDiagnosisEntry*> today;
    for (const TPrescDiagnosisEntry& entry : entries)
        if (entry.kind == 0 && StrToDateFlexible(DiagnosisField(entry.text, 1)) == dataDate)
            today << &entry;
    if (today.size() != 1)
        return;
    m_editDiagnosisCode->setText(DiagnosisField(today.first()->text, 2));
    m_editDiagnosisText->setText(DiagnosisField(today.first()->text, 3));
    // The highlight colour marks the text as filled in automatically; choosing from the list
    // restores the normal colours.
    for (QLineEdit* box : {m_editDiagnosisCode, m_editDiagnosisText}) {
        QPalette colors = box->palette();
        colors.setColor(QPalette::Text, colors.color(QPalette::Highlight));
        box->setPalette(colors);
    }
}

void TZVPrescDrug::ChooseDiagnosis(int index)
{
    if (index < 0 || index >= m_diagnoses.size())
        return;
    const TPrescDiagnosisEntry& entry = m_diagnoses[index];
    // Diagnoses (0) and further codes (-1) can be chosen. A heading changes nothing.
    if (entry.kind != 0 && entry.kind != -1)
        return;
    m_editDiagnosisCode->setText(DiagnosisField(entry.text, 2));
    m_editDiagnosisText->setText(DiagnosisField(entry.text, 3));
    for (QLineEdit* box : {m_editDiagnosisCode, m_editDiagnosisText})
        box->setPalette(palette());
    // The list goes back to its first row, leaving the choice in the two boxes. activated is
    // emitted for user actions alone, so this does not start another choice.
    m_comboDiagnosis->setCurrentIndex(0);
    m_memComment->setFocus();
    NotifyModified();
}

void TZVPrescDrug::FillFormList()
{
    m_cbForm->clear();
    // The blank row takes index 0, so a form from the table has an index of 1 or more. TakeForm
    // relies on that to tell a listed form from none.
    m_cbForm->addItem(QString());
    if (!m_forms)
        return;
    for (m_forms->First(); !m_forms->Eof(); m_forms->Next())
        m_cbForm->addItem(m_forms->FieldByName(kFormSingular).AsString());
}

void TZVPrescDrug::SelectForm(const QString& formSingular)
{
    const int index = m_cbForm->findText(formSingular);
    // For a form that is not in the list the index is -1, which clears the edit text. The form's
    // own word must therefore be put in afterwards.
    m_cbForm->setCurrentIndex(index);
    if (index < 0)
        m_cbForm->setEditText(formSingular);
}

void TZVPrescDrug::ShowDrug()
{
    m_edtName->setText(m_drugName);
    m_edtStrength->setText(m_strength);
    m_edtATCcode->setText(m_atc);
    m_edtPackage->setText(m_package);
    // The calculation needs both numbers; without a daily dose or a package size the button stays
    // off.
    m_btnDDDcalc->setEnabled(m_ddd > 0 && m_packageSize != 0);
}

// Fills a new line from the register item first and then from the template, so the template wins
// where both give a value. Cost, package id, daily dose and drug id are not read from the template
// and stay as the register item left them.
void TZVPrescDrug::LoadNew(const DataSet* registerItem)
{
    FillFormList();
    if (registerItem && m_itemId > 0) {
        const auto text = [registerItem](const QString& field) { return registerItem->FieldByName(field).AsString(); };
        m_drugName = text(kName);
        m_strength = text(kStrength);
        m_shortForm = text(kForm);
        m_formSingular = text(kFormSingular);
        m_formPlural = text(kFormPlural);
        m_atc = text(kATC);
        m_cost = registerItem->FieldByName(kCost).AsFloat();
        m_package = text(kPackage);
        m_packageId = text(kPackageID);
        m_ddd = registerItem->FieldByName(kDDD).AsFloat();
        m_drugId = text(kDrugID);
        m_packageSize = ExtractFirstInteger(m_package);
        // A drug with a package starts at one, a drug without at none.
        m_spinEditPackageNum->setValue(m_package.isEmpty() ? 0 : 1);
        SelectForm(m_formSingular);
    }
    m_calendarFrom->SetDate(m_defaultStartDate);
    if (m_template) {
        m_templateLinks->SetTemplate(m_template);
        m_drugName = m_template->GetDrugName();
        m_strength = m_template->GetStrength();
        m_shortForm = m_template->GetShortForm();
        m_formSingular = m_template->GetForm();
        // The singular stands in for the plural until the forms table gives a better one, so the
        // plural is not left empty when the form is unknown there.
        m_formPlural = m_formSingular;
        if (m_forms && m_forms->Locate(QStringList{kFormSingular}, {m_formSingular}, LocateOption::CaseInsensitive))
            m_formPlural = m_forms->FieldByName(kFormPlural).AsString();
        SelectForm(m_formSingular);
        m_atc = m_template->GetATC();
        m_package = m_template->GetPackage();
        m_packageSize = ExtractFirstInteger(m_package);
        // m_package is already set here because the count's handler consults it and does not let a
        // count fall to 0 while there is a package.
        m_spinEditPackageNum->setValue(m_template->GetPackageNum());
        // The template keeps its period in days, which is what StartPeriod expects; FillTemplate
        // converts to days on the way out.
        StartPeriod(m_defaultStartDate, m_template->GetTreatmentPeriod());
        m_edtDosage->setText(m_template->GetShortDosage());
        m_memDosage->setPlainText(m_template->GetDosage());
        m_cbNecessary->setChecked(m_template->GetWhenNecessary());
        m_checkSubstitute->setChecked(m_template->GetSubstitute());
        // A template saved with 0 iterations is shown as 1.
        m_spinIterations->setValue(std::max(1, m_template->GetIteration()));
        m_comboReimbursment->setEditText(QString::number(m_template->GetReimbursment()));
    }
    ShowDrug();
}

// Fills the line from a stored prescription. Renewing takes the ATC code, form, package, cost,
// drug id and daily dose from the current register item, while name, strength, diagnosis, dosage
// and the remaining choices come from the row. Without a register item, or in another mode, the
// row supplies the drug data too.
void TZVPrescDrug::LoadFromRow(const DataSet& row, const DataSet* registerItem)
{
    m_templateLinks->hide();
    FillFormList();
    const auto text = [&row](const QString& field) { return row.FieldByName(field).AsString(); };
    bool packageChanged = false;
    m_formSingular = text(kForm);
    m_shortForm = text(kShortForm);
    // An unknown form leaves the plural empty, and ExpandDosage then does nothing.
    m_formPlural.clear();
    if (m_lineMode == TPrescLineMode::Renew && registerItem) {
        m_atc = registerItem->FieldByName(kATC).AsString();
        // The form is looked up by id here, so a form word that has changed since the row was
        // written is replaced by the current one. If the lookup fails, the row's words remain.
        const QVariant formId = registerItem->FieldByName(kPrescFormID).Value();
        if (m_forms && !formId.isNull() && m_forms->Locate(QStringList{kPrescFormID}, {formId})) {
            m_shortForm = m_forms->FieldByName(kForm).AsString();
            m_formSingular = m_forms->FieldByName(kFormSingular).AsString();
            m_formPlural = m_forms->FieldByName(kFormPlural).AsString();
        }
        m_package = registerItem->FieldByName(kPackage).AsString();
        m_packageId = registerItem->FieldByName(kPackageID).AsString();
        m_cost = registerItem->FieldByName(kCost).AsFloat();
        m_drugId = registerItem->FieldByName(kDrugID).AsString();
        m_ddd = registerItem->FieldByName(kDDD).AsFloat();
        // The old count may not suit a different package, so the difference is remembered for the
        // count and the notice below.
        packageChanged = m_package != text(kPackage);
    } else {
        m_atc = text(kATC);
        m_package = text(kPackage);
        m_packageId = text(kPackageID);
        m_drugId = text(kDrugID);
        if (m_forms && m_forms->Locate(QStringList{kFormSingular}, {m_formSingular}))
            m_formPlural = m_forms->FieldByName(kFormPlural).AsString();
    }
    m_drugName = text(kName);
    m_strength = text(kStrength);
    m_registerId = row.FieldByName(kPrescRegID).AsInteger();
    m_editDiagnosisCode->setText(text(kDiagnoseCode));
    m_editDiagnosisText->setText(text(kDiagnose));
    m_checkSubstitute->setChecked(row.FieldByName(kSubstitute).AsBoolean());
    m_spinIterations->setValue(row.FieldByName(kIteration).AsInteger());
    m_comboReimbursment->setEditText(QString::number(row.FieldByName(kReimbursment).AsInteger()));
    m_checkExternal->setChecked(row.FieldByName(kExternalPrescription).AsBoolean());
    m_packageSize = ExtractFirstInteger(m_package);
    // A count stored for another package is dropped. With 3 stored, an unchanged package keeps 3,
    // a changed one gives 0 and then 1, and a package that is now empty gives 0.
    const int packageNum = packageChanged ? 0 : row.FieldByName(kPackageNum).AsInteger();
    m_spinEditPackageNum->setValue(!m_package.isEmpty() && packageNum == 0 ? 1 : packageNum);
    // This must follow the count, whose handler hides the label.
    m_lblDiffPackage->setVisible(packageChanged);
    // The row's form may be missing from the table. Placed just after the blank row it can be
    // selected, and TakeForm sees it as listed.
    if (!m_formSingular.isEmpty())
        m_cbForm->insertItem(1, m_formSingular);
    SelectForm(m_formSingular);
    m_edtDosage->setText(text(kShortDosage));
    m_memDosage->setPlainText(text(kDosage));
    m_cbNecessary->setChecked(row.FieldByName(kWhenNecessary).AsBoolean());
    // A renewal starts on the default date with no period. Any other mode keeps the stored dates,
    // and a row without a start leaves the calendar untouched.
    if (m_lineMode == TPrescLineMode::Renew) {
        m_calendarFrom->SetDate(m_defaultStartDate);
    } else if (!row.FieldByName(kStartDate).IsNull()) {
        const QDate start = row.FieldByName(kStartDate).AsDateTime().date();
        const bool ends = !row.FieldByName(kEndDate).IsNull();
        // The stored end date is turned back into a number of days, whatever unit was used when it
        // was saved; 0 stands for no end.
        StartPeriod(start, ends ? PeriodDays(start, row.FieldByName(kEndDate).AsDateTime().date()) : 0);
    }
    // A comment belongs to the prescription it was written for, so it is carried into the box when
    // editing but not when renewing.
    if (m_lineMode == TPrescLineMode::Edit)
        m_memComment->setPlainText(text(kComment));
    ShowDrug();
}

// Shows a period of that many days from the start. The order matters: a change of the length
// refills the unit list, so the unit is chosen last. Its first entry is the one for days; a length
// of 0 leaves no unit chosen.
void TZVPrescDrug::StartPeriod(const QDate& start, int days)
{
    m_calendarFrom->SetDate(start);
    m_spinEditPeriod->setEnabled(start.isValid());
    m_spinEditPeriod->setValue(days);
    m_cmbPeriod->setCurrentIndex(days > 0 ? 0 : -1);
}

void TZVPrescDrug::FillPeriodUnits(int count)
{
    // clear() loses the selection, so it is remembered by position. Going from 1 to 2 changes the
    // wording of the units but keeps the chosen one; with nothing chosen the first is taken.
    const int chosen = m_cmbPeriod->currentIndex();
    m_cmbPeriod->clear();
    const QStringList texts = PeriodUnitTexts(count);
    // The data is the unit's number, counted from 1, so the first row carries 1 and the third 3.
    // That leaves 0 free for "no unit" in PeriodUnitOf.
    for (int i = 0; i < int(texts.size()); ++i)
        m_cmbPeriod->addItem(tr(texts[i].toUtf8().constData()), i + 1);
    if (!texts.isEmpty())
        m_cmbPeriod->setCurrentIndex(chosen >= 0 ? chosen : 0);
}

int TZVPrescDrug::PeriodUnitOf() const
{
    return m_cmbPeriod->currentIndex() < 0 ? 0 : m_cmbPeriod->currentData().toInt();
}

// Works out how many days the packages last and shows that as the period. It starts from the
// default start date, so a date chosen by hand is replaced. A result of 0 or less changes nothing.
void TZVPrescDrug::CalculateDdd()
{
    const int days = DddDays(m_spinEditPackageNum->value(), m_packageSize, m_ddd);
    if (days > 0)
        StartPeriod(m_defaultStartDate, days);
}

// Replaces the long dosage with the expansion of the short one. Both form words, the patterns and
// a really typed short dosage are required; if one is missing, the long text stays as it is.
void TZVPrescDrug::ExpandDosage()
{
    if (m_formSingular.isEmpty() || m_formPlural.isEmpty() || !m_dosageTyped || !m_dosagePatterns)
        return;
    m_memDosage->setPlainText(
        ExpandedDosage(m_formSingular, m_formPlural, *m_dosagePatterns, m_edtDosage->text(), m_cbNecessary->isChecked()));
    m_memDosage->moveCursor(QTextCursor::End);
}

QString TZVPrescDrug::FormBoxText() const
{
    // Typing into an editable combo box can leave currentIndex on the earlier row, so the row is
    // trusted when its text equals what is shown. Otherwise the typed text counts.
    return m_cbForm->currentIndex() >= 0 && m_cbForm->currentText() == m_cbForm->itemText(m_cbForm->currentIndex())
               ? m_cbForm->itemText(m_cbForm->currentIndex())
               : m_cbForm->currentText();
}

// Takes over the chosen or typed form and rewrites the form words in the dosage to match. The old
// words are saved before the members change, because DosageWithForm has to find them in the text.
void TZVPrescDrug::TakeForm()
{
    const QString oldSingular = m_formSingular;
    const QString oldPlural = m_formPlural;
    m_formSingular = FormBoxText();
    // Index 0 is the blank row and -1 means not found, so neither counts as listed.
    const bool listed = m_cbForm->findText(m_formSingular) > 0;
    // A form of the user's own has no known plural or short form: the same word serves for both
    // numbers, and the old short form must not linger.
    if (!listed) {
        m_formPlural = m_formSingular;
        m_shortForm.clear();
    } else if (m_forms && m_forms->Locate(QStringList{kFormSingular}, {m_formSingular}, LocateOption::CaseInsensitive)) {
        m_shortForm = m_forms->FieldByName(kForm).AsString();
        m_formPlural = m_forms->FieldByName(kFormPlural).AsString();
    }
    if (!m_memDosage->toPlainText().isEmpty())
        m_memDosage->setPlainText(
            DosageWithForm(m_memDosage->toPlainText(), oldSingular, oldPlural, m_formSingular, m_formPlural));
    NotifyModified();
}

void TZVPrescDrug::RefreshWarnings()
{
    // Without a callback the answer is no and the button stays hidden. The attention check below
    // works the same way.
    m_warning = m_events.onCheckWarnings && m_events.onCheckWarnings(m_atc);
    m_sbWarning->setVisible(m_warning);
}

void TZVPrescDrug::RefreshAttentions()
{
    m_attention = m_events.onCheckAttentions && m_events.onCheckAttentions(m_atc);
    m_sbAttention->setVisible(m_attention);
}

// Belongs after LoadNew or LoadFromRow, as the checks use the ATC code these put in m_atc.
void TZVPrescDrug::AfterLoad()
{
    SetModuleGlyph(*m_sbWarning, TModuleID::miWarning);
    SetModuleGlyph(*m_sbAttention, TModuleID::miAttention);
    RefreshWarnings();
    RefreshAttentions();
    FocusFirst();
}

// A free line has no drug yet and starts at its name; otherwise the drug is known and the dosage
// is the first thing to type.
void TZVPrescDrug::FocusFirst()
{
    (m_isFreeLine ? static_cast<QWidget*>(m_edtName) : m_edtDosage)->setFocus();
}

void TZVPrescDrug::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Focus is placed while the line is not yet loaded, so showing it again later leaves the
    // cursor where the user had it.
    if (!m_loaded)
        FocusFirst();
}

bool TZVPrescDrug::eventFilter(QObject* watched, QEvent* event)
{
    // Each visit to the box starts as "not typed". The event is passed on, so the box still gets
    // its focus.
    if (watched == m_edtDosage && event->type() == QEvent::FocusIn)
        m_dosageTyped = false;
    // Returning true swallows the key, so a space typed between the codes does not reach the box.
    if (watched == m_edtATCcode && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
        return true;
    return QWidget::eventFilter(watched, event);
}

void TZVPrescDrug::NotifyModified() const
{
    // Reports a change when the line is loaded and has a real name. "[New]" is the name of a line
    // not yet filled in, and Validate refuses it as well.
    if (m_loaded && !m_drugName.isEmpty() && m_drugName != QLatin1String("[New]") && m_events.onModified)
        m_events.onModified();
}

// Decides whether the line may be saved. A missing name stops it at once; a missing diagnosis code
// is put to the user if the reminder is on.
bool TZVPrescDrug::Validate()
{
    if (m_drugName.isEmpty() || m_drugName == QLatin1String("[New]")) {
        ShowMessageDlg(tr("Required field \"Name\" not specified"), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    // The question is whether to abort, so Yes gives false and stops the save, while No gives true
    // and lets it go on.
    if (m_remindNoDiagnosis && m_editDiagnosisCode->text().isEmpty())
        return ShowMessageDlg(tr("Diagnosis code not specified. Abort saving data?"), MsgDlgType::mtConfirmation, mbYesNo) !=
               mrYes;
    return true;
}

double TZVPrescDrug::GetCost() const
{
    return LineCost(m_cost, m_spinEditPackageNum->value());
}

// Writes the line into the row in one edit and posts it. The message item is added after the post,
// since it reads the ATC code and the dates back from the row.
void TZVPrescDrug::SaveToRow(DataSet& row, ModuleMessage::TXMLPrescriptionList* messageItems) const
{
    row.Edit();
    SetOrClear(row, kName, m_drugName);
    SetOrClear(row, kStrength, m_strength);
    SetOrClear(row, kATC, StoredAtc(m_atc));
    SetOrClear(row, kShortForm, m_shortForm);
    SetOrClear(row, kForm, m_formSingular);
    SetOrClear(row, kDosage, m_memDosage->toPlainText());
    SetOrClear(row, kShortDosage, m_edtDosage->text());
    SetOrClear(row, kPackage, m_edtPackage->text());
    // No packages is stored as null, not as 0. The register id below follows the same idea, with a
    // negative id meaning none.
    if (m_spinEditPackageNum->value() == 0)
        row.FieldByName(kPackageNum).Clear();
    else
        row.FieldByName(kPackageNum).SetAsInteger(m_spinEditPackageNum->value());
    if (m_registerId < 0)
        row.FieldByName(kPrescRegID).Clear();
    else
        row.FieldByName(kPrescRegID).SetAsInteger(m_registerId);
    SetOrClear(row, kDrugID, m_drugId);
    SetOrClear(row, kPackageID, m_packageId);
    // Without a start there can be no end, so both dates are cleared and nothing from an earlier
    // save remains.
    if (m_calendarFrom->IsDateEmpty()) {
        row.FieldByName(kStartDate).Clear();
        row.FieldByName(kEndDate).Clear();
    } else {
        const QDate start = m_calendarFrom->GetDate();
        row.FieldByName(kStartDate).SetAsDateTime(start.startOfDay());
        // The row stores an end date, not a length, so it is worked out from the number, the unit
        // and the start. A length of 0 means an open prescription and clears an earlier end.
        if (m_spinEditPeriod->value() > 0)
            row.FieldByName(kEndDate).SetAsDateTime(EndDateFor(m_spinEditPeriod->value(), PeriodUnitOf(), start).startOfDay());
        else
            row.FieldByName(kEndDate).Clear();
    }
    row.FieldByName(kWhenNecessary).SetAsBoolean(m_cbNecessary->isChecked());
    SetOrClear(row, kComment, m_memComment->toPlainText());
    SetOrClear(row, kDiagnoseCode, m_editDiagnosisCode->text());
    SetOrClear(row, kDiagnose, m_editDiagnosisText->text());
    // No reimbursement is stored as null; other percentages go in as whole numbers.
    if (m_comboReimbursment->currentText() == QLatin1String("0"))
        row.FieldByName(kReimbursment).Clear();
    else
        row.FieldByName(kReimbursment).SetAsInteger(m_comboReimbursment->currentText().toInt());
    row.FieldByName(kSubstitute).SetAsBoolean(m_checkSubstitute->isChecked());
    row.FieldByName(kExternalPrescription).SetAsBoolean(m_checkExternal->isChecked());
    row.FieldByName(kIteration).SetAsInteger(m_spinIterations->value());
    row.Post();
    if (messageItems)
        AddMessageItem(row, *messageItems);
}

void TZVPrescDrug::AddMessageItem(const DataSet& row, ModuleMessage::TXMLPrescriptionList& items) const
{
    // A null date becomes empty text in the message.
    const auto dateText = [&row](const QString& field) {
        return row.FieldByName(field).IsNull() ? QString() : row.FieldByName(field).AsString();
    };
    ModuleMessage::TXMLPrescription item = items.Add();
    item.SetName(m_drugName);
    item.SetStrength(m_strength);
    item.SetForm(m_formSingular);
    item.SetAtcCode(row.FieldByName(kATC).AsString());
    item.SetDosage(m_memDosage->toPlainText());
    item.SetStartDate(dateText(kStartDate));
    item.SetEndDate(dateText(kEndDate));
    item.SetQuantity(m_spinEditPackageNum->value());
    item.SetPackage(m_edtPackage->text());
    item.SetComment(m_memComment->toPlainText());
    item.SetDiagnoseCode(m_editDiagnosisCode->text());
    item.SetExternal(m_checkExternal->isChecked());
    // The ids are set only when known, so a drug typed by hand does not send empty ones.
    if (!m_drugId.isEmpty())
        item.SetDrugID(m_drugId);
    if (!m_packageId.isEmpty())
        item.SetPackageID(m_packageId);
}

// Appends the line as one record to data made by NewDrugPrintData, whose fields match those
// written here. It reads the controls and members directly, so the printout shows the line as it
// stands on screen, saved or not.
void TZVPrescDrug::AddToPrintData(DataSet& printData) const
{
    printData.Append();
    printData.FieldByName(kForm).SetAsString(m_formSingular);
    printData.FieldByName(kShortForm).SetAsString(m_shortForm);
    printData.FieldByName(kStrength).SetAsString(m_strength);
    printData.FieldByName(kName).SetAsString(m_drugName);
    printData.FieldByName(kDosage).SetAsString(m_memDosage->toPlainText());
    printData.FieldByName(kShortDosage).SetAsString(m_edtDosage->text());
    printData.FieldByName(kPrintedAtc).SetAsString(m_edtATCcode->text());
    printData.FieldByName(kDrugID).SetAsString(m_drugId);
    printData.FieldByName(kPackageID).SetAsString(m_packageId);
    printData.FieldByName(kPackage).SetAsString(m_edtPackage->text());
    printData.FieldByName(kPackageNum).SetAsInteger(m_spinEditPackageNum->value());
    if (!m_calendarFrom->IsDateEmpty())
        printData.FieldByName(kStartDate).SetAsDateTime(m_calendarFrom->GetDate().startOfDay());
    printData.FieldByName(kWhenNecessary).SetAsBoolean(m_cbNecessary->isChecked());
    printData.FieldByName(kComment).SetAsString(m_memComment->toPlainText());
    printData.FieldByName(kDiagnoseCode).SetAsString(m_editDiagnosisCode->text());
    printData.FieldByName(kDiagnose).SetAsString(m_editDiagnosisText->text());
    printData.FieldByName(kIteration).SetAsInteger(m_spinIterations->value());
    printData.FieldByName(kSubstitute).SetAsBoolean(m_checkSubstitute->isChecked());
    printData.FieldByName(kReimbursment).SetAsInteger(m_comboReimbursment->currentText().toInt());
    // The length is printed as the number, a blank and the unit's text. That needs no start date,
    // but the end date does.
    if (m_spinEditPeriod->value() > 0) {
        printData.FieldByName(kAmountTreatment)
            .SetAsString(QString::number(m_spinEditPeriod->value()) + u' ' + m_cmbPeriod->currentText());
        if (!m_calendarFrom->IsDateEmpty())
            printData.FieldByName(kEndDate).SetAsDateTime(
                EndDateFor(m_spinEditPeriod->value(), PeriodUnitOf(), m_calendarFrom->GetDate()).startOfDay());
    }
    printData.Post();
}

bool TZVPrescDrug::IsExternal() const
{
    return m_checkExternal->isChecked();
}

// The printout's text fields are as wide as the row's, so no stored text is refused.
std::unique_ptr<DataSet> NewDrugPrintData()
{
    auto data = std::make_unique<DataSet>();
    // Each field that AddToPrintData writes must be listed here, so the two have to be changed
    // together.
    for (const FieldDef& field : QList<FieldDef>{{kName, FieldType::String, PrescFacade::kNameSize},
                                                 {kStrength, FieldType::String, PrescFacade::kStrengthSize},
                                                 {kForm, FieldType::String, PrescFacade::kFormSize},
                                                 {kShortForm, FieldType::String, PrescFacade::kShortFormSize},
                                                 {kPrintedAtc, FieldType::String, PrescFacade::kATCSize},
                                                 {kDrugID, FieldType::String, PrescFacade::kIdentifierSize},
                                                 {kDosage, FieldType::Memo},
                                                 {kShortDosage, FieldType::String, PrescFacade::kShortDosageSize},
                                                 {kPackageID, FieldType::String, PrescFacade::kIdentifierSize},
                                                 {kPackage, FieldType::String, PrescFacade::kPackageSize},
                                                 {kPackageNum, FieldType::Integer},
                                                 {kStartDate, FieldType::DateTime},
                                                 {kEndDate, FieldType::DateTime},
                                                 {kAmountTreatment, FieldType::String, 50},
                                                 {kWhenNecessary, FieldType::Boolean},
                                                 {kComment, FieldType::Memo},
                                                 {kDiagnoseCode, FieldType::String, PrescFacade::kDiagnoseCodeSize},
                                                 {kDiagnose, FieldType::String, PrescFacade::kDiagnoseSize},
                                                 {kIteration, FieldType::Integer},
                                                 {kSubstitute, FieldType::Boolean},
                                                 {kReimbursment, FieldType::Integer}})
        data->AddFieldDef(field);
    return data;
}

// Makes a template from the line as it stands. When the line came from a template, the new item
// takes over its id, parent and name, so it still refers to the same entry; otherwise the ids are
// left unset and a name is put together.
IZVPrescTemplateInt TZVPrescDrug::FillTemplate() const
{
    IZVPrescTemplateInt item = NewPrescTemplate();
    if (m_template) {
        item->SetItemID(m_template->GetItemID());
        item->SetParentItemID(m_template->GetParentItemID());
    }
    const QString form = FormBoxText();
    // A new name joins drug, strength and form with blanks, as in "Alvedon 500 mg Tablet".
    item->SetName(m_template ? m_template->GetName() : m_drugName + u' ' + m_strength + u' ' + form);
    item->SetDrugID(m_drugId);
    item->SetDrugName(m_edtName->text());
    item->SetDosage(m_memDosage->toPlainText());
    item->SetShortDosage(m_edtDosage->text());
    // A template keeps the form word as Form and the forms table's short form as ShortForm,
    // in both directions.
    item->SetForm(form);
    // The short form is looked up for the form now in the box, since m_shortForm may belong to an
    // earlier one. A form not in the table gets an empty short form.
    item->SetShortForm(m_forms && m_forms->Locate(QStringList{kFormSingular}, {form}) ? m_forms->FieldByName(kForm).AsString()
                                                                                      : QString());
    item->SetStrength(m_strength);
    item->SetATC(m_atc);
    item->SetPackage(m_edtPackage->text());
    item->SetPackageNum(m_spinEditPackageNum->value());
    // At least one iteration is stored, the same lower limit LoadNew applies when it reads a
    // template.
    item->SetIteration(std::max(1, m_spinIterations->value()));
    item->SetSubstitute(m_checkSubstitute->isChecked());
    item->SetWhenNecessary(m_cbNecessary->isChecked());
    item->SetReimbursment(m_comboReimbursment->currentText().toInt());
    item->SetPrescRegID(m_registerId);
    // With no unit chosen the number counts as days. The period is stored in days because LoadNew
    // hands it to StartPeriod unconverted.
    const int unit = m_cmbPeriod->currentIndex() < 0 ? int(TPeriodUnit::Days) : PeriodUnitOf();
    item->SetTreatmentPeriod(TreatmentPeriodDays(m_spinEditPeriod->value(), TPeriodUnit(unit)));
    return item;
}

} // namespace qor
