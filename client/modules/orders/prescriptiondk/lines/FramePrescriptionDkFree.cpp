/*
 * Implements the prescription line whose drug is typed in as free text instead of being picked
 * from the database. Edits flow from the name, form, strength and ATC fields into members of the
 * line, while dosage, indication and quantity stay in their widgets until a save or print reads
 * them. Loading fills members and widgets from a stored row and then adapts the visible controls
 * to Mode. Saving goes either to one prescription row or to a drug row with a package row tied to
 * it by sort order. The prescription form choice is shared by the check box, OnPrescriptionForm
 * and the group box, which SetPrescriptionForm changes together.
 */
#include "FramePrescriptionDkFree.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "PrescDkFacade.h"
#include "DispenseControls.h"
#include "DkLineChecks.h"
#include "DkLineRows.h"
#include "LineRows.h"
#include "OptionalDateEdit.h"
#include "ZVAutoCorrection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qor {

namespace Fields = PrescDkFacade::Fields;

namespace {

// An empty text leaves the field untouched instead of storing an empty string in it.
void SetIfNotEmpty(DataSet& row, const QString& field, const QString& text)
{
    if (!text.isEmpty())
        row.FieldByName(field).SetAsString(text);
}

} // namespace

// The order matters: ConnectRules and SetPrescriptionForm dereference widgets that BuildForm
// creates. A new line starts on the prescription form.
TZVPrescriptionDkFree::TZVPrescriptionDkFree(QWidget* parent) : TZVPrescriptionDkBase(dlkFree, parent)
{
    BuildForm();
    ConnectRules();
    SetPrescriptionForm(true);
}

void TZVPrescriptionDkFree::BuildForm()
{
    auto* layout = new QVBoxLayout(this);
    auto* drugLayout = new QFormLayout;
    layout->addLayout(drugLayout);
    // The table holds the addresses of the member pointers, so the loop can create each edit and
    // store it in its member. QT_TR_NOOP marks the captions for translation, and tr() looks them
    // up when the row is added.
    for (auto [edit, caption] :
         std::initializer_list<std::pair<QLineEdit**, const char*>>{{&edtName, QT_TR_NOOP("Name:")},
                                                                    {&edtForm, QT_TR_NOOP("Form:")},
                                                                    {&edtStrength, QT_TR_NOOP("Strength:")},
                                                                    {&edtAtc, QT_TR_NOOP("Atc code:")},
                                                                    {&edtDosage, QT_TR_NOOP("Dosage:")},
                                                                    {&edtIndication, QT_TR_NOOP("Indication:")}}) {
        *edit = new QLineEdit(this);
        drugLayout->addRow(tr(caption), *edit);
    }
    // The limits come from the size constants of the data facade; QLineEdit applies them to text
    // set by code as well as to typed text.
    edtName->setMaxLength(PrescDkFacade::kNameSize);
    edtForm->setMaxLength(PrescDkFacade::kFormSize);
    edtStrength->setMaxLength(PrescDkFacade::kStrengthSize);
    edtAtc->setMaxLength(PrescDkFacade::kATCCodeSize);
    edtIndication->setMaxLength(PrescDkFacade::kIndicationSize);

    Common.AddTreatmentRows(this, *drugLayout);
    Common.AddCommentRow(this, *drugLayout);

    GroupBox2 = new QGroupBox(this);
    auto* formLayout = new QFormLayout(GroupBox2);
    edtQuantity = new QLineEdit(GroupBox2);
    formLayout->addRow(tr("Quantity / Treatment period:"), edtQuantity);
    // These controls get GroupBox2 as parent, so they are hidden and shown together with the
    // quantity.
    Common.AddFormRows(GroupBox2, *formLayout);
    layout->addWidget(GroupBox2);

    cbForm = new QCheckBox(tr("Prescription form"), this);
    layout->addWidget(cbForm);
    Common.AddExternalBox(this, *layout);
    layout->addStretch();

    for (auto [widget, name] : std::initializer_list<std::pair<QWidget*, const char*>>{{edtName, "edtName"},
                                                                                       {edtForm, "edtForm"},
                                                                                       {edtStrength, "edtStrength"},
                                                                                       {edtAtc, "edtAtc"},
                                                                                       {edtDosage, "edtDosage"},
                                                                                       {edtIndication, "edtIndication"},
                                                                                       {GroupBox2, "GroupBox2"},
                                                                                       {edtQuantity, "edtQuantity"},
                                                                                       {cbForm, "cbForm"}})
        widget->setObjectName(QLatin1String(name));
}

// Name, form, strength and ATC code are copied to members on each change because WriteDrugFields
// reads the members, not the edits. An edit added to that group needs the same copying, or its
// text will not be saved.
void TZVPrescriptionDkFree::ConnectRules()
{
    const auto modified = [this] { DoModified(); };
    for (QLineEdit* edit : {edtDosage, edtIndication, edtQuantity})
        connect(edit, &QLineEdit::textChanged, this, modified);
    connect(edtName, &QLineEdit::textChanged, this, [this](const QString& text) {
        Name = text;
        DisplayName = text;
        // The callback is optional and runs after Name and DisplayName are set, so a listener sees
        // the new name.
        if (OnNameChanged)
            OnNameChanged();
        DoModified();
    });
    connect(edtForm, &QLineEdit::textChanged, this, [this](const QString& text) {
        Form = text;
        DoModified();
    });
    connect(edtStrength, &QLineEdit::textChanged, this, [this](const QString& text) {
        StrengthText = text;
        DoModified();
    });
    connect(edtAtc, &QLineEdit::textChanged, this, [this](const QString& text) {
        AtcCode = text;
        DoModified();
    });
    Common.ConnectModified(this, modified);
    connect(Common.cbxDosdispense, &QAbstractButton::toggled, this, modified);
    // clicked is emitted for user actions but not for setChecked, so SetPrescriptionForm can set
    // the box without calling itself again.
    connect(cbForm, &QCheckBox::clicked, this, [this](bool checked) { SetPrescriptionForm(checked); });
    connect(Common.cbExternal, &QCheckBox::clicked, this, [this] { ExternalClicked(); });
}

// Use this instead of ticking cbForm directly; otherwise OnPrescriptionForm and the group box no
// longer match the box.
void TZVPrescriptionDkFree::SetPrescriptionForm(bool checked)
{
    cbForm->setChecked(checked);
    OnPrescriptionForm = checked;
    GroupBox2->setVisible(checked);
    DoModified();
}

// An external line cannot be on the prescription form. Ticking external clears and disables
// cbForm; unticking it enables cbForm again but leaves it unticked, so the user has to choose the
// form anew.
void TZVPrescriptionDkFree::ExternalClicked()
{
    if (Common.cbExternal->isChecked())
        SetPrescriptionForm(false);
    cbForm->setEnabled(!Common.cbExternal->isChecked());
    DoModified();
}

void TZVPrescriptionDkFree::showEvent(QShowEvent* event)
{
    TZVPrescriptionDkBase::showEvent(event);
    if (!Loaded)
        edtName->setFocus();
}

// Members are filled before the edits, whose textChanged handlers then write the same members
// again and report a modification. StrengthNumeric, StrengthUnit and FormCode have no edit here
// and come from the row alone.
void TZVPrescriptionDkFree::LoadStoredFreeLine(DataSet& drugs, DataSet* prescriptions, DataSet& packages)
{
    Name = drugs.FieldByName(Fields::kName).AsString();
    StrengthNumeric = drugs.FieldByName(Fields::kStrengthNum).AsFloat();
    StrengthUnit = drugs.FieldByName(Fields::kStrengthUnit).AsString();
    StrengthText = drugs.FieldByName(Fields::kStrength).AsString();
    Form = drugs.FieldByName(Fields::kForm).AsString();
    FormCode = drugs.FieldByName(Fields::kFormCode).AsString();
    AtcCode = drugs.FieldByName(Fields::kATCCode).AsString();
    Common.LoadPrescStatus(prescriptions);
    edtName->setText(Name);
    edtForm->setText(Form);
    edtStrength->setText(StrengthText);
    edtAtc->setText(AtcCode);
    edtDosage->setText(drugs.FieldByName(Fields::kDosage).AsString());
    Common.memComment->setPlainText(drugs.FieldByName(Fields::kComment).AsString());
    edtIndication->setText(drugs.FieldByName(Fields::kIndication).AsString());
    // Set explicitly because textChanged is not emitted when the stored name equals the text
    // already in the edit.
    DisplayName = Name;

    switch (Mode) {
    case dlmCopyOfCurrentPrescription:
        Common.HideTreatment();
        SetPrescriptionForm(true);
        // The source here is the prescription row, so its own row id becomes the reference; an
        // edited form drug already carries that reference in a separate field, read below.
        PrescDataRowID = drugs.FieldByName(Fields::kDataRowID).AsInteger();
        return;
    case dlmEditedPrescription:
        Common.LoadTreatment(drugs);
        SetPrescriptionForm(false);
        // With the box hidden, the user cannot move an edited prescription onto the form.
        cbForm->hide();
        return;
    case dlmEditedFormDrug:
        Common.HideTreatment();
        cbForm->hide();
        PrescDataRowID = drugs.FieldByName(Fields::kPrescDataRowID).AsInteger();
        break;
    default:
        break;
    }
    // This range test relies on the order of the mode enumerators; a mode inserted between the two
    // bounds would pass it.
    if (Mode < dlmEditedFormDrug || Mode > dlmCopyOfEndedPrescription)
        return;
    // Both modes start from a form drug row, which is where SaveToFormRows stores these choices.
    if (Mode == dlmEditedFormDrug || Mode == dlmCopyOfFormDrug) {
        Common.LoadFormChoices(drugs);
        LoadStoredQuantity(drugs, packages);
    }
    GroupBox2->setVisible(cbForm->isChecked());
    if (Mode == dlmCopyOfFormDrug)
        DoPriceChanged();
}

void TZVPrescriptionDkFree::LoadStoredQuantity(DataSet& drugs, DataSet& packages)
{
    // The package row is found by the sort order it shares with the drug row. Without a match the
    // quantity edit keeps its content.
    if (packages.Locate(Fields::kSortOrder, drugs.FieldByName(Fields::kSortOrder).AsInteger()))
        edtQuantity->setText(packages.FieldByName(Fields::kPackage).AsString());
}

// A missing name does not end the validation; the remaining checks still run, and Passed gives the
// result. Dispenses are checked just for a line on the prescription form.
bool TZVPrescriptionDkFree::Validate()
{
    TDkLineChecks checks;
    if (edtName->text().isEmpty())
        checks.Fail(tr("Name required."));
    checks.CheckTreatmentPeriod(*Common.CalendarFrom, *Common.CalendarTo);
    if (OnPrescriptionForm)
        checks.CheckDispenses(Common.Dispensing->Dispenses());
    return checks.Passed();
}

bool TZVPrescriptionDkFree::IsDoseDispensed() const
{
    // A ticked but disabled box counts as no dose dispensing.
    return Common.cbxDosdispense->isEnabled() && Common.cbxDosdispense->isChecked();
}

int TZVPrescriptionDkFree::Substitute() const
{
    // The box states the exception: ticked gives the code for substitution not allowed, unticked
    // gives 0.
    return Common.cbxExchange->isChecked() ? kSubstituteNotAllowed : 0;
}

// The caller must have the row in edit state and must post it afterwards; both save methods do so
// around this call.
void TZVPrescriptionDkFree::WriteDrugFields(DataSet& row) const
{
    row.FieldByName(Fields::kName).SetAsString(Name);
    SetIfNotEmpty(row, Fields::kStrength, StrengthText);
    SetIfNotEmpty(row, Fields::kForm, Form);
    row.FieldByName(Fields::kDosage).SetAsString(edtDosage->text());
    row.FieldByName(Fields::kComment).SetAsString(Common.memComment->toPlainText());
    SetIfNotEmpty(row, Fields::kATCCode, AtcCode);
    row.FieldByName(Fields::kIndication).SetAsString(edtIndication->text());
    row.FieldByName(Fields::kDosdispense).SetAsBoolean(IsDoseDispensed());
}

void TZVPrescriptionDkFree::SaveToPrescriptionRow(DataSet& prescription)
{
    prescription.Edit();
    WriteDrugFields(prescription);
    Common.WriteTreatment(prescription);
    prescription.Post();
}

void TZVPrescriptionDkFree::SaveToFormRows(DataSet& drugs, DataSet& packages)
{
    // The returned sort order ties the drug row to the package row appended below, and
    // LoadStoredQuantity later searches by it.
    const int sortOrder = EditFormDrugRow(drugs);
    WriteDrugFields(drugs);
    Common.WriteFormChoices(drugs, {.sortOrder = sortOrder,
                                    .prescDataRowId = PrescDataRowID,
                                    .singleDispense = Common.Dispensing->Dispenses() <= 0,
                                    .substitute = Substitute(),
                                    .benefit = Common.cbxBenefit->isChecked(),
                                    .renew = Mode == dlmCopyOfCurrentPrescription});
    drugs.Post();
    packages.Append();
    packages.FieldByName(Fields::kSortOrder).SetAsInteger(sortOrder);
    // A free line has no article from the database, so the sort order serves as article number;
    // sort order 2 is stored as "2".
    packages.FieldByName(Fields::kArticleNo).SetAsString(QString::number(sortOrder));
    // The package row is appended even without a quantity; its package field is then left unset.
    SetIfNotEmpty(packages, Fields::kPackage, edtQuantity->text());
    packages.Post();
}

void TZVPrescriptionDkFree::AppendPrintRows(DataSet& printRows)
{
    // The base call must come first, because the fields below are written to the row that is
    // current after it.
    TZVPrescriptionDkBase::AppendPrintRows(printRows);
    printRows.Edit();
    printRows.FieldByName(Fields::kDosage).SetAsString(edtDosage->text());
    printRows.FieldByName(Fields::kIndication).SetAsString(edtIndication->text());
    printRows.FieldByName(DkPrintFields::kAmountTreatment).SetAsString(edtQuantity->text());
    Common.WritePrintChoices(printRows, Substitute(), Common.cbxBenefit->isChecked());
    printRows.Post();
}

} // namespace qor
