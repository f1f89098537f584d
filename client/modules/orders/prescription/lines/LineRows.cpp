/*
 * Moves a line's values between its controls and three kinds of dataset row: the medication row,
 * the form's drug row and the print row. The functions that write choices neither open nor post a
 * row, so it must already be in edit or insert, and the caller posts it afterwards;
 * EditFormDrugRow brings the drug row into that state. AppendDrugPrintRow is different, as it
 * appends and posts its own row. Dates pass through SetDateField and DateOf, where a null field
 * and an invalid date stand for each other.
 */
#include "LineRows.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DispenseControls.h"
#include "OptionalDateEdit.h"
#include "PrescSVFacade.h"
#include "PrescriptionSvCommon.h"

namespace qor {

namespace Fields = PrescSVFacade::Fields;

void AppendDrugPrintRow(DataSet& printRows, const TLineDrugIdentity& drug)
{
    printRows.Append();
    printRows.FieldByName(QStringLiteral("Name")).SetAsString(drug.name);
    printRows.FieldByName(QStringLiteral("Form")).SetAsString(drug.form);
    printRows.FieldByName(QStringLiteral("FormCode")).SetAsString(drug.formCode);
    // 0.5 with the unit mg gives "0.5 mg". QString::number writes a decimal point whatever the
    // locale and keeps six significant digits.
    printRows.FieldByName(QStringLiteral("Strength"))
        .SetAsString(!drug.strengthText.isEmpty() ? drug.strengthText
                                                  : QString::number(drug.strengthNumeric) + QLatin1Char(' ') + drug.strengthUnit);
    printRows.Post();
}

int EditFormDrugRow(DataSet& drugs)
{
    if (drugs.State() == DataSetState::Insert)
        drugs.Post();
    drugs.Edit();
    return drugs.RecNo();
}

void SetDateField(Field& field, const QDate& date)
{
    if (date.isValid())
        field.SetAsDateTime(date.startOfDay());
    else
        field.Clear();
}

QDate DateOf(const Field& field)
{
    return field.IsNull() ? QDate() : field.AsDateTime().date();
}

void WriteMedicationChoices(DataSet& medication, const TOptionalDateEdit& from, const TOptionalDateEdit& to, bool whenNecessary,
                            bool external)
{
    // Clearing first removes a period stored earlier. Without a valid start the end stays null
    // too, even if its box holds a date.
    medication.FieldByName(Fields::kStartDate).Clear();
    medication.FieldByName(Fields::kEndDate).Clear();
    if (from.Date().isValid()) {
        SetDateField(medication.FieldByName(Fields::kStartDate), from.Date());
        SetDateField(medication.FieldByName(Fields::kEndDate), to.Date());
    }
    medication.FieldByName(Fields::kWhenNecessary).SetAsBoolean(whenNecessary);
    medication.FieldByName(Fields::kExternalPrescription).SetAsBoolean(external);
}

void LoadTreatmentPeriod(DataSet& medication, TOptionalDateEdit& from, TOptionalDateEdit& to)
{
    // A null start is passed on as an invalid date, so an earlier start does not survive the load,
    // unlike an earlier end.
    from.SetDate(DateOf(medication.FieldByName(Fields::kStartDate)));
    if (!medication.FieldByName(Fields::kEndDate).IsNull())
        to.SetDate(DateOf(medication.FieldByName(Fields::kEndDate)));
}

void WriteFormLineChoices(DataSet& drugs, int sortOrder, int medicationRowId, bool renew, const TFormLineChoices& choices)
{
    drugs.FieldByName(Fields::kSortOrder).SetAsInteger(sortOrder);
    // With 0 or less the field is not touched and keeps what the row already held.
    if (medicationRowId > 0)
        drugs.FieldByName(Fields::kPrescDataRowID).SetAsInteger(medicationRowId);
    choices.dispensing.WriteTo(drugs);
    drugs.FieldByName(Fields::kSubstitute).SetAsBoolean(choices.substitute);
    drugs.FieldByName(Fields::kStartPackage).SetAsBoolean(choices.startPackage);
    SetDateField(drugs.FieldByName(Fields::kValidPeriod), choices.validTo);
    drugs.FieldByName(Fields::kFormRenew).SetAsBoolean(renew);
}

void WritePrintChoices(DataSet& printData, const QString& dosage, const QString& shortDosage, const TFormLineChoices& choices)
{
    printData.FieldByName(QStringLiteral("Dosage")).SetAsString(dosage);
    printData.FieldByName(QStringLiteral("ShortDosage")).SetAsString(shortDosage);
    printData.FieldByName(QStringLiteral("Iteration")).SetAsString(NumberWord(choices.dispensing.Dispenses()));
    // A single dispense has no interval to the next one, so the field is left alone.
    if (choices.dispensing.Dispenses() > 1)
        printData.FieldByName(QStringLiteral("IterationInterval")).SetAsString(choices.dispensing.IntervalText());
    printData.FieldByName(QStringLiteral("Substitute")).SetAsBoolean(choices.substitute);
    printData.FieldByName(QStringLiteral("StartPackage")).SetAsBoolean(choices.startPackage);
}

} // namespace qor
