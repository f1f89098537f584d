/*
 * Adds to the ordinary drug line what the special prescription form needs: strength and amount as
 * text, an addictive-drug mark and tighter dispense limits. Most overrides run the base drug line
 * first and then add or overwrite their own part, so the base call must stay first. The class
 * codes taken when a drug is set or loaded later decide which rules validation applies.
 */
#include "FramePrescriptionDrugX.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DispenseControls.h"
#include "ImageModules.h"
#include "LineChecks.h"
#include "PrescSVFacade.h"
#include "PrescriptionSvCommon.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qor {

namespace Fields = PrescSVFacade::Fields;

namespace {

// Drug classes whose printed prescription spells out strength and amount.
const QStringList kClassesWithTexts{"1", "2", "3", "4", "12", "13"};
// Control classes that allow a single dispense.
const QStringList kControlClassesOfOneDispense{"1", "2"};
// Compared with DrugClassificationCode, while the list above is compared with ControlClassCode;
// the two kinds of code must not be mixed.
const QString kClassOfOneDispense = QStringLiteral("9");

} // namespace

TZVPrescriptionDrugX::TZVPrescriptionDrugX(QWidget* parent) : TZVPrescriptionDrug(parent)
{
    ImageNarcotica = new QLabel(this);
    ImageNarcotica->setFixedSize(16, 16);
    m_marksLayout->insertWidget(1, ImageNarcotica);
    // The cast is unchecked, so the base constructor must keep giving GroupBoxForm a QFormLayout.
    auto* formLayout = static_cast<QFormLayout*>(GroupBoxForm->layout());
    edtStrengthStr = new QLineEdit(GroupBoxForm);
    edtAntStr = new QLineEdit(GroupBoxForm);
    formLayout->addRow(tr("Strength:"), edtStrengthStr);
    formLayout->addRow(tr("Amount:"), edtAntStr);
    cbStartPackage->hide();
}

void TZVPrescriptionDrugX::ShowFassMarks(const sil::FassTextHead& head)
{
    TZVPrescriptionDrug::ShowFassMarks(head);
    // Classification 1 shows pixmap 0 and 2 shows pixmap 1; other values leave the mark as it is.
    if (head.narcoticClassification != 1 && head.narcoticClassification != 2)
        return;
    ClearImage(*ImageNarcotica);
    ImageNarcotica->setPixmap(ImageModule2().Prescription_EditImages16().GetPixmap(head.narcoticClassification - 1));
    ImageNarcotica->setToolTip(tr("Addictive drug"));
}

void TZVPrescriptionDrugX::TakeClasses(const sil::Drug& drug)
{
    ControlClassCode = drug.controlClassCode;
    DrugClassificationCode = drug.drugClassificationCode;
    // Runs after the base has filled the line, so a start package tick set there does not survive.
    cbStartPackage->setChecked(false);
}

void TZVPrescriptionDrugX::InitNewLine(const sil::Drug* drug)
{
    TZVPrescriptionDrug::InitNewLine(drug);
    // The drug is dereferenced, so a new line of this kind must be given one.
    TakeClasses(*drug);
    if (Template) {
        edtAntStr->setText(Template->QuantityText);
        edtStrengthStr->setText(Template->StrengthText);
    }
}

void TZVPrescriptionDrugX::LoadDrugLine(const sil::Drug& drug, DataSet& drugs, DataSet& articles)
{
    TZVPrescriptionDrug::LoadDrugLine(drug, drugs, articles);
    TakeClasses(drug);
    // A form line keeps its written-out texts, so they need not be typed again.
    if (LineState == lsEditedFormLine || LineState == lsCopyOfFormLine) {
        edtStrengthStr->setText(drugs.FieldByName(Fields::kStrengthText).AsString());
        edtAntStr->setText(drugs.FieldByName(Fields::kQuantityText).AsString());
    }
}

bool TZVPrescriptionDrugX::Validate()
{
    // The base Validate is not called; its shared checks are combined here with the class rules.
    // Without the prescription form, just packages and period count.
    TLineChecks checks(PrescriptionDay());
    CheckPackagesAndPeriod(checks);
    if (!cbPrescForm->isChecked())
        return checks.Passed();
    // A class "3" drug with no amount text fails on the printer; as an e-prescription it skips
    // this test and has its instruction checked instead.
    if (OutputType() == otPrinter && kClassesWithTexts.contains(DrugClassificationCode)) {
        if (edtAntStr->text().isEmpty())
            checks.Fail(tr("Amount not specified."));
        if (edtStrengthStr->text().isEmpty())
            checks.Fail(tr("Strength not specified."));
    }
    if (OutputType() == otEPrescription)
        checks.CheckInstruction(memDosage->toPlainText());
    // One dispense passes for all classes; two fail for classification "9" or control class "1" or
    // "2".
    const bool severalDispenses = Dispensing->Dispenses() > 1;
    if (severalDispenses && DrugClassificationCode == kClassOfOneDispense)
        checks.Fail(tr("Max one iteration allowed."));
    if (severalDispenses && kControlClassesOfOneDispense.contains(ControlClassCode))
        checks.Fail(tr("Max one iteration allowed."));
    CheckFormDates(checks);
    return checks.Passed();
}

void TZVPrescriptionDrugX::WriteSpecialTexts(DataSet& row)
{
    // Leaves the row in edit state, so the caller has to post it; it writes to whichever row is
    // current.
    row.Edit();
    row.FieldByName(Fields::kStartPackage).SetAsBoolean(false);
    row.FieldByName(Fields::kStrengthText).SetAsString(edtStrengthStr->text());
    row.FieldByName(Fields::kQuantityText).SetAsString(edtAntStr->text());
}

void TZVPrescriptionDrugX::WriteFormLine(DataSet& drugs, DataSet& articles)
{
    TZVPrescriptionDrug::WriteFormLine(drugs, articles);
    WriteSpecialTexts(drugs);
    drugs.Post();
}

void TZVPrescriptionDrugX::AddToPrintData(DataSet& printData)
{
    TZVPrescriptionDrug::AddToPrintData(printData);
    WriteSpecialTexts(printData);
    // The free line writes the same value for a special drug.
    printData.FieldByName(QStringLiteral("PrescriptionType")).SetAsInteger(1);
    printData.Post();
}

IZVPrescTemplate TZVPrescriptionDrugX::FillTemplate()
{
    IZVPrescTemplate filled = TZVPrescriptionDrug::FillTemplate();
    filled->StartPackage = false;
    // InitNewLine reads both texts back when a line is started from this template.
    filled->StrengthText = edtStrengthStr->text();
    filled->QuantityText = edtAntStr->text();
    return filled;
}

} // namespace qor
