#pragma once

#include <QDate>
#include <QString>

namespace qor {

class DataSet;
class Field;
class TDispenseControls;
class TOptionalDateEdit;

// What every form line chooses besides its drug and packages.
struct TFormLineChoices {
    const TDispenseControls& dispensing;
    bool substitute = false;
    bool startPackage = false;
    QDate validTo;
};

// The drug a line names, as its print row shows it.
struct TLineDrugIdentity {
    const QString& name;
    const QString& form;
    const QString& formCode;
    const QString& strengthText;
    double strengthNumeric;
    const QString& strengthUnit;
};
// Appends and posts a print row with Name, Form, FormCode and Strength: the strength text, else
// the number and the unit.
void AppendDrugPrintRow(DataSet& printRows, const TLineDrugIdentity& drug);

// Puts the current drug row of a form into edit and returns its record number; a row still
// being appended is posted first, so that it has one.
int EditFormDrugRow(DataSet& drugs);
// A date field: midnight of the date, or null for an invalid date.
void SetDateField(Field& field, const QDate& date);
// The date part, invalid for null.
QDate DateOf(const Field& field);
// StartDate and EndDate of a medication row (both cleared, then the start when it holds a date
// and, with it, the end when that holds one), WhenNecessary and ExternalPrescription.
void WriteMedicationChoices(DataSet& medication, const TOptionalDateEdit& from, const TOptionalDateEdit& to, bool whenNecessary,
                            bool external);
// The dates of an edited medication row; a null end leaves the box as it is.
void LoadTreatmentPeriod(DataSet& medication, TOptionalDateEdit& from, TOptionalDateEdit& to);

// SortOrder, PrescDataRowID (when above 0), the dispensing, Substitute, StartPackage,
// ValidPeriod and FormRenew of the form drug row being edited.
void WriteFormLineChoices(DataSet& drugs, int sortOrder, int medicationRowId, bool renew, const TFormLineChoices& choices);
// Dosage, ShortDosage, Iteration as a word, IterationInterval from two dispenses on, Substitute and
// StartPackage of the print row being edited.
void WritePrintChoices(DataSet& printData, const QString& dosage, const QString& shortDosage, const TFormLineChoices& choices);

} // namespace qor
