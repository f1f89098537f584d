/*
 * Builds the column layouts of the international prescription recordsets, pairing each field name
 * with a type and, for sized texts, a maximum length. Every function returns a newly built list
 * and keeps no state, so calls may come in any order. Prescription rows and template items both
 * splice in the block from DrugTexts, so a change there alters both layouts at once.
 */
#include "PrescFacade.h"

#include "FieldDefBuilders.h"

namespace qor::PrescFacade {

namespace {

using namespace Fields;
using namespace FieldDefBuilders;

constexpr int kRegisterNameSize = 100;
constexpr int kTextSize = 200;

// The drug and dosage texts templates and rows share.
QList<FieldDef> DrugTexts()
{
    // These six fields land as one unbroken run right after the drug's name in both callers, so
    // inserting or reordering here shifts every later column of both.
    return {Text(kStrength, kStrengthSize), Text(kForm, kFormSize), Text(kShortForm, kShortFormSize),
            Text(kATC, kATCSize),           Memo(kDosage),          Text(kShortDosage, kShortDosageSize)};
}

} // namespace

DataRowModule PrescriptionModule()
{
    // Only the module's own fields are listed, not the common data row fields: 1 name + 6 drug
    // texts + 21 others = 28. The explicit QList<FieldDef> is needed because a bare braced list
    // cannot be an operand of +.
    return {.coClass = kCoClass,
            .table = QStringLiteral("presc_int_rows"),
            .fields = QList<FieldDef>{Text(kName, kNameSize)} + DrugTexts() +
                      QList<FieldDef>{Moment(kStartDate),
                                      Moment(kEndDate),
                                      Flag(kWhenNecessary),
                                      Memo(kComment),
                                      Text(kPackage, kPackageSize),
                                      Integer(kPackageNum),
                                      Text(kPackageID, kIdentifierSize),
                                      Text(kDrugID, kIdentifierSize),
                                      Integer(kPrescRegID),
                                      Text(kDiagnoseCode, kDiagnoseCodeSize),
                                      Text(kDiagnose, kDiagnoseSize),
                                      Integer(kIteration),
                                      Flag(kSubstitute),
                                      Integer(kReimbursment),
                                      Flag(kExternalPrescription),
                                      Integer(kAddressID),
                                      Moment(kCanceledDate),
                                      Integer(kCanceledBy),
                                      Moment(kDoseChangedDate),
                                      Integer(kDoseChangedBy),
                                      Integer(kCancelDataRowID)},
            .moduleId = kPrescModuleID};
}

QList<FieldDef> RegisterFields()
{
    return {Integer(kRegisterID), Text(kRegisterName, kRegisterNameSize)};
}

QList<FieldDef> RegisterItemFields()
{
    // Form holds the short form here and takes its limit of 20, whereas Form in a prescription row
    // is the long text of up to 80; the counterpart there is ShortForm.
    return {Integer(kPrescItemID),
            Integer(kPrescRegID),
            Text(kName, kNameSize),
            Text(kStrength, kStrengthSize),
            Text(kForm, kShortFormSize),
            Integer(kPrescFormID),
            Text(kFormSingular, kFormSize),
            Text(kFormPlural, kFormSize),
            Text(kATC, kATCSize),
            Text(kPackage, kPackageSize),
            Text(kPackageID, kIdentifierSize),
            Text(kDrugID, kIdentifierSize),
            Decimal(kDDD),
            Decimal(kCost),
            Memo(kDescription),
            Text(kInfoURL, kTextSize),
            Text(kManufacturer, kRegisterNameSize)};
}

QList<FieldDef> FormFields()
{
    // The same four definitions stand in RegisterItemFields, so a size changed here must change
    // there too.
    return {Integer(kPrescFormID), Text(kForm, kShortFormSize), Text(kFormSingular, kFormSize), Text(kFormPlural, kFormSize)};
}

QList<FieldDef> TemplateListFields()
{
    return {Integer(kListID), Text(kName, kTemplateNameSize), Integer(kUserID)};
}

QList<FieldDef> TemplateItemFields()
{
    // Name is the template's own title, up to 150 characters, while DrugName keeps the limit of 50
    // that Name has in a prescription row.
    return QList<FieldDef>{Integer(kItemID), Integer(kListID),          Integer(kParentItemID), Text(kName, kTemplateNameSize),
                           Flag(kFolder),    Text(kDrugName, kNameSize)} +
           DrugTexts() + QList<FieldDef>{Flag(kWhenNecessary),   Flag(kSubstitute),   Text(kPackage, kPackageSize),
                                         Integer(kPackageNum),   Integer(kIteration), Integer(kTreatmentPeriod),
                                         Integer(kReimbursment), Memo(kDescription),  Integer(kPrescRegID)};
}

QList<FieldDef> DiagnosisFields()
{
    // Code and Name use the sizes of DiagnoseCode and Diagnose in the prescription row, so a
    // diagnosis fits there uncut.
    return {Integer(kDataRowID), Moment(kDataDate), Text(kCode, kDiagnoseCodeSize), Text(kName, kDiagnoseSize)};
}

QList<FieldDef> DiagnosisCodeFields()
{
    // DataRowID ties each further code to its diagnosis row, so it can repeat within this
    // recordset.
    return {Integer(kDataRowID), Text(kCode, kDiagnoseCodeSize), Text(kName, kDiagnoseSize)};
}

} // namespace qor::PrescFacade
