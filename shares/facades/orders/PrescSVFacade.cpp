/*
 * Builds the recordset layouts of the prescription co-class: field names from the header joined
 * with types and maximum sizes. Private helpers supply the blocks that several layouts share, and
 * the public functions append their own fields to them. Two functions wrap such a layout in a
 * module description that also names the table and module id; the others return a bare field list.
 * Nothing is cached here, so each call builds a new list and the functions can be called in any
 * order.
 */
#include "PrescSVFacade.h"

#include "FieldDefBuilders.h"

namespace qor::PrescSVFacade {

namespace {

using namespace Fields;
using namespace FieldDefBuilders;

constexpr int kLetterSize = 1;
// Fits a GUID in braces: 32 hex digits, 4 hyphens and 2 braces make 38 characters.
constexpr int kTagSize = 38;
constexpr int kCodeSize = 20;
constexpr int kArticleNoSize = 20;
constexpr int kPackageSize = 100;
constexpr int kTextSize = 200;
constexpr int kLanguageSize = 10;

// The drug fields medication rows and drug rows share.
QList<FieldDef> DrugFields()
{
    // A field added or resized here changes the medication rows, the prescription's drug rows and,
    // through DrugRowFields, the line lists at once. NplID takes its limit from kDrugIDSize, so
    // both ids hold up to 40.
    return {Text(kName, kNameSize),
            Decimal(kStrengthNum),
            Text(kStrengthUnit, kStrengthUnitSize),
            Text(kStrength, kStrengthSize),
            Text(kForm, kFormSize),
            Text(kFormCode, kFormCodeSize),
            Memo(kDosage),
            Text(kShortDosage, kShortDosageSize),
            Text(kATCCode, kATCCodeSize),
            Memo(kComment),
            Text(kDrugID, kDrugIDSize),
            Text(kNplID, kDrugIDSize)};
}

// Leads the drug, article and medication-prescription layouts. Articles carry the SortOrder of
// their drug row, so the three values together tell which drug row of which version an article
// belongs to.
QList<FieldDef> RowKey()
{
    return {Integer(kDataRowID), Integer(kVersion), Integer(kSortOrder)};
}

// Warnings and attentions differ only in the name of their id field, which the caller passes in; a
// change here reaches both.
QList<FieldDef> SignalFields(const QString& idField)
{
    return {Integer(idField), Text(kText, kTextSize),       Text(kATCCode, kATCCodeSize), Text(kATCCodeDesc, kTextSize),
            Memo(kComment),   Text(kCategory, kLetterSize), Integer(kCancelDataRowID)};
}

} // namespace

DataRowModule MedicationModule()
{
    // The common data row fields are not listed here. The appended part is spelt out as
    // QList<FieldDef> because a bare braced list cannot be an operand of +.
    return {.coClass = kCoClass,
            .table = QStringLiteral("presc_medications"),
            .fields = DrugFields() + QList<FieldDef>{Moment(kStartDate), Moment(kEndDate), Flag(kWhenNecessary),
                                                     Flag(kExternalPrescription), Integer(kOriginDataRowID),
                                                     Moment(kDoseChangedDate), Integer(kDoseChangedBy),
                                                     Integer(kDoseChangedDataRowID), Moment(kCanceledDate), Integer(kCanceledBy)},
            .moduleId = kPrescriptionModuleID};
}

DataRowModule PrescriptionModule()
{
    // Shares the co-class and module id with the medication rows, so the table is what tells the
    // two modules apart. Drug and article rows have layouts of their own below.
    return {.coClass = kCoClass,
            .table = QStringLiteral("presc_prescriptions"),
            .fields = {Flag(kDone), Text(kDeliveryType, kLetterSize), Integer(kFee), Memo(kPrescribersComment),
                       Integer(kAddressID), Text(kDeliveryLocation, kDeliveryLocationSize), Text(kTag, kTagSize)},
            .moduleId = kPrescriptionModuleID};
}

QList<FieldDef> DrugRowFields()
{
    // Gives 27 fields: 3 of the key, 12 drug fields and 12 that belong to the prescribed row.
    return RowKey() + DrugFields() +
           QList<FieldDef>{Integer(kPrescDataRowID),
                           Integer(kIteration),
                           Integer(kIterationInterval),
                           Text(kIterationIntervalPeriod, kLetterSize),
                           Flag(kSubstitute),
                           Flag(kStartPackage),
                           Moment(kValidPeriod),
                           Moment(kDispenseBefore),
                           Text(kFormType, kLetterSize),
                           Flag(kFormRenew),
                           Text(kStrengthText, kTextSize),
                           Text(kQuantityText, kTextSize)};
}

QList<FieldDef> ArticleRowFields()
{
    return RowKey() + QList<FieldDef>{Text(kArticleNo, kArticleNoSize), Text(kNplPackID, kDrugIDSize),
                                      Text(kPackage, kPackageSize), Integer(kQuantity), Flag(kBenefit)};
}

QList<FieldDef> PrescriptionLineFields()
{
    // Extends the 27 drug row fields by 6 journal fields to 33, so a line can be read like a drug
    // row.
    return DrugRowFields() +
           QList<FieldDef>{
               Moment(kDataDate), Integer(kOwnedBy), Integer(kJournalTypeID), Integer(kSignedBy), Integer(kFirstSignedVersion),
               Flag(kDraft)};
}

QList<FieldDef> WarningFields()
{
    return SignalFields(kWarningID);
}

QList<FieldDef> AttentionFields()
{
    return SignalFields(kAttentionID);
}

QList<FieldDef> DosageCodeFields()
{
    // ShortDosage has the same limit as in the drug fields, so a code from this list fits there.
    return {Text(kShortDosage, kShortDosageSize), Text(kMaskText, kTextSize)};
}

QList<FieldDef> ReceiverFields()
{
    // Name may hold 200 characters here, while the drug layouts limit the field of the same name
    // to 150.
    return {Integer(kAddressID), Text(kName, kTextSize), Text(kEID, kTextSize)};
}

QList<FieldDef> PatientSettingsFields()
{
    return {Integer(kPatientID),
            Flag(kApoDos),
            Text(kDeliveryLocation, kDeliveryLocationSize),
            Text(kInformation, kInformationSize),
            Integer(kPharmacyID),
            Text(kLanguage, kLanguageSize)};
}

QList<FieldDef> PrescriberSettingsFields()
{
    // The two pharmacy lists are memos because they hold one address id per line and have no fixed
    // length.
    return {Integer(kUserID),
            Integer(kUnitID),
            Text(kPrescriberCode, kCodeSize),
            Text(kWorkPlaceCode, kCodeSize),
            Text(kBankGiroCode, kCodeSize),
            Text(kPlusGiroCode, kCodeSize),
            Memo(kDelegatePharmacyList),
            Memo(kCentralPharmacyList),
            Flag(kPasswordRequired)};
}

QList<FieldDef> DoseHistoryFields()
{
    // DoseChangedDataRowID names the row that replaced this one, which lets a reader follow the
    // chain of dose changes from row to row.
    return {
        Integer(kDataRowID),           Moment(kDataDate), Integer(kOwnedBy), Memo(kDosage), Text(kShortDosage, kShortDosageSize),
        Integer(kDoseChangedDataRowID)};
}

QList<FieldDef> MedicationPrescriptionFields()
{
    // Picks only Name and Dosage from the drug fields instead of taking the whole shared block.
    return RowKey() + QList<FieldDef>{Moment(kDataDate),
                                      Integer(kOwnedBy),
                                      Text(kName, kNameSize),
                                      Memo(kDosage),
                                      Integer(kIteration),
                                      Integer(kIterationInterval),
                                      Text(kIterationIntervalPeriod, kLetterSize)};
}

QList<FieldDef> ServerListFields()
{
    return {Memo(kURLList), Flag(kRandomize)};
}

QList<FieldDef> SentVersionFields()
{
    return {Integer(kVersion)};
}

} // namespace qor::PrescSVFacade
