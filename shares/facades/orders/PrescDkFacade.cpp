/*
 * Builds the column layouts of the prescription recordsets and describes the tables behind
 * prescriptions and forms. The layouts nest: the drug columns go into both the prescription table
 * and the drug records, and the drug records go whole into the form lines. A change to an inner
 * list therefore moves through every layout built on it. Each call returns a new list, so callers
 * share no state.
 */
#include "PrescDkFacade.h"

#include "FieldDefBuilders.h"

namespace qor::PrescDkFacade {

namespace {

using namespace Fields;
using namespace FieldDefBuilders;

// Sizes the one-letter columns: DeliveryType, DeliveryLocationType and IterationIntervalPeriod.
constexpr int kLetterSize = 1;
// Local to this namespace and separate from LabFacade::kCodeSize, which is 25.
constexpr int kCodeSize = 20;
constexpr int kArticleNoSize = 20;
constexpr int kPackageSize = 100;
constexpr int kTextSize = 200;

// Gives a Float column; StrengthNum uses it to hold as a number what Strength holds as text.
FieldDef Decimal(const QString& name)
{
    return {name, FieldType::Float};
}

// The drug fields prescription rows and drug records share.
QList<FieldDef> DrugFields()
{
    // These 14 columns reach the table prescdk_prescriptions as well as two recordset layouts, so
    // adding or resizing one here touches stored rows too.
    return {Text(kName, kNameSize),
            Text(kStrength, kStrengthSize),
            Decimal(kStrengthNum),
            Text(kStrengthUnit, kStrengthUnitSize),
            Text(kForm, kFormSize),
            Text(kFormCode, kFormCodeSize),
            Text(kATCCode, kATCCodeSize),
            Text(kDrugID, kDrugIDSize),
            Memo(kDosage),
            Integer(kDosageCode),
            Text(kIndication, kIndicationSize),
            Integer(kIndicationCode),
            Memo(kComment),
            Flag(kDosdispense)};
}

// Unlike the helper of the same name for lab lines, this one includes SortOrder, so layouts built
// on it must not add that column again.
QList<FieldDef> RowKey()
{
    return {Integer(kDataRowID), Integer(kVersion), Integer(kSortOrder)};
}

} // namespace

// The 14 drug columns come first, then 11 for the course of the prescription, 25 in all.
DataRowModule PrescriptionDkModule()
{
    return {.coClass = kCoClass,
            .table = QStringLiteral("prescdk_prescriptions"),
            .fields = DrugFields() + QList<FieldDef>{Moment(kStartDate), Moment(kEndDate), Integer(kPrescStatus),
                                                     Flag(kExternalPrescription), Integer(kOriginDataRowID),
                                                     Moment(kDoseChangedDate), Integer(kDoseChangedBy),
                                                     Integer(kDoseChangedDataRowID), Moment(kCanceledDate), Integer(kCanceledBy),
                                                     Integer(kCancelDataRowID)},
            .moduleId = kPrescriptionDkModuleID};
}

// DeliveryType is declared here and again in FormLineFields; both use kLetterSize and should
// change together.
DataRowModule PrescriptionDkFormModule()
{
    return {.coClass = kCoClass,
            .table = QStringLiteral("prescdk_forms"),
            .fields = {Text(kDeliveryType, kLetterSize), Text(kPrescribersComment, kPrescribersCommentSize), Integer(kAddressID),
                       Text(kDeliveryLocation, kDeliveryLocationSize), Text(kDeliveryLocationType, kLetterSize),
                       Text(kLmsDbVersion, kCodeSize), Flag(kDoseSchemeCopy)},
            .moduleId = kPrescriptionDkModuleID};
}

// Carries two row ids, DataRowID from RowKey and PrescDataRowID, which must not be confused. The
// pieces add up to 3 + 1 + 14 + 8 = 26 columns.
QList<FieldDef> DrugRecordFields()
{
    return RowKey() + QList<FieldDef>{Integer(kPrescDataRowID)} + DrugFields() +
           QList<FieldDef>{Integer(kIteration),
                           Integer(kIterationInterval),
                           Text(kIterationIntervalPeriod, kLetterSize),
                           Integer(kSubstitute),
                           Flag(kBenefit),
                           Flag(kFormRenew),
                           Flag(kNarcotic),
                           Text(kDistributor, kTextSize)};
}

QList<FieldDef> PackageLineFields()
{
    return RowKey() + QList<FieldDef>{Text(kArticleNo, kArticleNoSize), Integer(kQuantity), Text(kPackage, kPackageSize)};
}

// Appends 7 columns to the 26 of a drug record, 33 in all, so the leading positions stay the same
// in both layouts.
QList<FieldDef> FormLineFields()
{
    return DrugRecordFields() + QList<FieldDef>{Moment(kDataDate),
                                                Integer(kOwnedBy),
                                                Integer(kJournalTypeID),
                                                Integer(kSignedBy),
                                                Integer(kFirstSignedVersion),
                                                Flag(kDraft),
                                                Text(kDeliveryType, kLetterSize)};
}

QList<FieldDef> PatientInfoFields()
{
    return {Integer(kPatientID), Text(kInformation, kInformationSize), Integer(kAddressID)};
}

// The two pharmacy lists are memos and so take no size here, while both codes are limited by
// kCodeSize.
QList<FieldDef> PrescriberFields()
{
    return {Integer(kUserID),
            Integer(kUnitID),
            Text(kAuthorizationID, kCodeSize),
            Text(kWorkplaceCode, kCodeSize),
            Memo(kCentralPharmacyList),
            Memo(kDelegatePharmacyList)};
}

} // namespace qor::PrescDkFacade
