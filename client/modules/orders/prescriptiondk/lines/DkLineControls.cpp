/*
 * Builds the controls that the drug lines share and moves their values to and from the
 * prescription, form and print rows. The Add methods create the controls and put them in the
 * caller's layouts, so they must run before connecting, loading or writing, which use the pointers
 * unchecked. Qt's parent widgets own the controls. The field formats come from the row helpers;
 * the write methods only set fields and leave opening and posting the row to the caller.
 */
#include "DkLineControls.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DispenseControls.h"
#include "DkLineRows.h"
#include "OptionalDateEdit.h"
#include "PrescDkFacade.h"
#include "ZVAutoCorrection.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace qor {

namespace Fields = PrescDkFacade::Fields;

namespace {

constexpr int kIntervalSpinMaximum = 100;

// The controls class has no translation function of its own, so the context is named here. Every
// text in it must use this same context to be found in the translations.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TDkLineControls", text);
}

} // namespace

void TDkLineControls::AddTreatmentRows(QWidget* parent, QFormLayout& layout)
{
    Label4 = new QLabel(Tr("Treatement period:"), parent);
    CalendarFrom = new TOptionalDateEdit(parent);
    CalendarTo = new TOptionalDateEdit(parent);
    auto* period = new QHBoxLayout;
    period->addWidget(CalendarFrom);
    period->addWidget(CalendarTo);
    layout.addRow(Label4, period);
    rbnContinuous = new QRadioButton(Tr("Continuous"), parent);
    rbnTemporary = new QRadioButton(Tr("Temporary"), parent);
    // Both buttons have the same parent, so Qt makes them exclusive: checking one clears the
    // other. This default also stands when a stored row gives no usable status.
    rbnContinuous->setChecked(true);
    auto* status = new QHBoxLayout;
    status->addWidget(rbnContinuous);
    status->addWidget(rbnTemporary);
    layout.addRow(status);
    Label4->setObjectName(QStringLiteral("Label4"));
    CalendarFrom->setObjectName(QStringLiteral("CalendarFrom"));
    CalendarTo->setObjectName(QStringLiteral("CalendarTo"));
    rbnContinuous->setObjectName(QStringLiteral("rbnContinuous"));
    rbnTemporary->setObjectName(QStringLiteral("rbnTemporary"));
}

void TDkLineControls::AddCommentRow(QWidget* parent, QFormLayout& layout)
{
    memComment = new QPlainTextEdit(parent);
    memComment->setObjectName(QStringLiteral("memComment"));
    layout.addRow(Tr("Comment:"), memComment);
    // Needs the edit box to exist already, so it comes after its creation above.
    AutoCorrection().Attach(memComment);
}

void TDkLineControls::AddFormRows(QWidget* parent, QFormLayout& layout)
{
    // The dispensing object brings its own labels and boxes; the rows below only place them in
    // this form's layout.
    Dispensing = new TDispenseControls(parent, kIntervalSpinMaximum, Tr("Max 99 dispenses."));
    layout.addRow(Dispensing->lblRepeat, Dispensing->SpinEditRepeat);
    auto* interval = new QHBoxLayout;
    interval->addWidget(Dispensing->SpinEditRepeatInter);
    interval->addWidget(Dispensing->cmbInterval);
    layout.addRow(Dispensing->lblRepeatInter, interval);
    cbxDosdispense = new QCheckBox(Tr("Dosdispense"), parent);
    cbxExchange = new QCheckBox(Tr("Not interchangeable"), parent);
    cbxBenefit = new QCheckBox(Tr("Benefit"), parent);
    for (QCheckBox* box : {cbxDosdispense, cbxExchange, cbxBenefit})
        layout.addRow(box);
    Dispensing->lblRepeat->setObjectName(QStringLiteral("lblDispenses"));
    Dispensing->SpinEditRepeat->setObjectName(QStringLiteral("SpinEditRepeat"));
    Dispensing->lblRepeatInter->setObjectName(QStringLiteral("lblRepeatInter"));
    Dispensing->SpinEditRepeatInter->setObjectName(QStringLiteral("SpinEditRepeatInter"));
    Dispensing->cmbInterval->setObjectName(QStringLiteral("cmbInterval"));
    cbxDosdispense->setObjectName(QStringLiteral("cbxDosdispense"));
    cbxExchange->setObjectName(QStringLiteral("cbxExchange"));
    cbxBenefit->setObjectName(QStringLiteral("cbxBenefit"));
}

void TDkLineControls::AddExternalBox(QWidget* parent, QBoxLayout& layout)
{
    cbExternal = new QCheckBox(Tr("External prescription"), parent);
    cbExternal->setObjectName(QStringLiteral("cbExternal"));
    layout.addWidget(cbExternal);
}

// Call this after all the rows have been added, since each connection needs its control. The
// context object ends the connections when it is destroyed. Dose dispensing and the external box
// are left out because the owner handles their clicks and reports the change itself.
void TDkLineControls::ConnectModified(QObject* context, const std::function<void()>& modified)
{
    QObject::connect(CalendarFrom, &QDateEdit::dateChanged, context, modified);
    QObject::connect(CalendarTo, &QDateEdit::dateChanged, context, modified);
    QObject::connect(memComment, &QPlainTextEdit::textChanged, context, modified);
    // One radio button is enough: choosing the other one toggles this one too, so listening to
    // both would report each change twice.
    for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{rbnContinuous, cbxExchange, cbxBenefit})
        QObject::connect(box, &QAbstractButton::toggled, context, modified);
    // This replaces any callback set earlier; the dispensing controls hold just one.
    Dispensing->OnChanged = modified;
}

void TDkLineControls::HideTreatment()
{
    // The external box belongs with the treatment here, as both are fields of the prescription row
    // and not of a form drug.
    for (QWidget* control : std::initializer_list<QWidget*>{Label4, CalendarFrom, CalendarTo, cbExternal})
        control->hide();
}

void TDkLineControls::LoadPrescStatus(DataSet* prescriptions)
{
    switch (DkPrescStatusOf(prescriptions)) {
    case TDkPrescStatus::Continuous:
        rbnContinuous->setChecked(true);
        break;
    case TDkPrescStatus::Temporary:
        rbnTemporary->setChecked(true);
        break;
    // Leaves the buttons as they are, so a missing row or an unfamiliar value keeps the earlier
    // choice.
    case TDkPrescStatus::Unknown:
        break;
    }
}

void TDkLineControls::LoadTreatment(DataSet& prescription)
{
    LoadDkTreatment(prescription, *CalendarFrom, *CalendarTo);
    cbExternal->setChecked(prescription.FieldByName(Fields::kExternalPrescription).AsBoolean());
}

// Setting a box from code emits toggled but not clicked. The modified callback may therefore run
// during a load, while handlers tied to clicks do not.
void TDkLineControls::LoadFormChoices(DataSet& drugs)
{
    Dispensing->LoadFrom(drugs);
    // The field is a number, not a flag: 2 ticks the box, while 0 or any other value clears it.
    cbxExchange->setChecked(drugs.FieldByName(Fields::kSubstitute).AsInteger() == kSubstituteNotAllowed);
    cbxBenefit->setChecked(drugs.FieldByName(Fields::kBenefit).AsBoolean());
    cbxDosdispense->setChecked(drugs.FieldByName(Fields::kDosdispense).AsBoolean());
}

void TDkLineControls::WriteTreatment(DataSet& prescription) const
{
    WriteDkTreatment(prescription, *CalendarFrom, *CalendarTo, rbnContinuous->isChecked(), cbExternal->isChecked());
}

// The row must already be open for editing, and the caller posts it. The choices come from the
// caller because a ticked box may not count while it is disabled.
void TDkLineControls::WriteFormChoices(DataSet& drugs, const TFormChoices& choices) const
{
    drugs.FieldByName(Fields::kSortOrder).SetAsInteger(choices.sortOrder);
    // An id of 0 means that the line has no prescription row to point to, so the field is left
    // untouched instead of being set to 0.
    if (choices.prescDataRowId > 0)
        drugs.FieldByName(Fields::kPrescDataRowID).SetAsInteger(choices.prescDataRowId);
    WriteDkIteration(drugs, *Dispensing, choices.singleDispense);
    drugs.FieldByName(Fields::kSubstitute).SetAsInteger(choices.substitute);
    drugs.FieldByName(Fields::kBenefit).SetAsBoolean(choices.benefit);
    drugs.FieldByName(Fields::kFormRenew).SetAsBoolean(choices.renew);
}

void TDkLineControls::WritePrintChoices(DataSet& printRow, int substitute, bool benefit) const
{
    printRow.FieldByName(Fields::kIteration).SetAsInteger(Dispensing->Dispenses());
    // Empty text for a single dispense, so an interval left in the boxes is not printed.
    printRow.FieldByName(Fields::kIterationInterval).SetAsString(DkIntervalPrintText(*Dispensing));
    printRow.FieldByName(Fields::kSubstitute).SetAsInteger(substitute);
    printRow.FieldByName(Fields::kBenefit).SetAsBoolean(benefit);
    printRow.FieldByName(DkPrintFields::kPrescriptionType).SetAsInteger(0);
}

} // namespace qor
