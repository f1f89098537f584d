/*
 * Builds the column layouts of the lab recordsets and describes the tables behind order and result
 * rows. Each call puts together a new list from the field builders, so callers share no state.
 * Local helpers supply the runs of columns that several layouts repeat, and joined layouts spell
 * out QList<FieldDef> because a bare braced list cannot be an operand of +. Sizes come partly from
 * the header and partly from the constants below, and some serve several columns.
 */
#include "LabFacade.h"

#include "FieldDefBuilders.h"

namespace qor::LabFacade {

namespace {

using namespace Fields;
using namespace FieldDefBuilders;

constexpr int kAddressSize = 100;
constexpr int kZipCodeSize = 20;
constexpr int kEIDSize = 50;
constexpr int kLIDSize = 50;
// Fits a GUID in braces: 32 hex digits, 4 hyphens and 2 braces make 38.
constexpr int kTagSize = 38;
constexpr int kLimitSize = 25;
// One letter, for InfoType but also for a result line's Status and an attention signal's Category,
// so a change here resizes all three.
constexpr int kInfoTypeSize = 1;
constexpr int kValueSize = 100;
constexpr int kResultSize = 50;
constexpr int kDosageSize = 100;
constexpr int kURLSize = 255;
constexpr int kCodeNumberSize = 20;

// Gives a Float column, unlike the Price of the radiology catalogue, which is FieldType::Currency.
FieldDef Money(const QString& name)
{
    return {name, FieldType::Float};
}

// Leads the line layouts, tying a line to one version of its data row rather than to the row as a
// whole.
QList<FieldDef> RowKey()
{
    return {Integer(kDataRowID), Integer(kVersion)};
}

// A column added here appears in LabAddressFields, CopyToFields and LabFields alike.
QList<FieldDef> AddressFields()
{
    return {Text(kAddress1, kAddressSize), Text(kAddress2, kAddressSize), Text(kZipCode, kZipCodeSize), Text(kCity, kNameSize)};
}

} // namespace

// The designated initialisers have to follow the order in which DataRowModule declares its
// members, or this does not compile.
DataRowModule OrderModule()
{
    return {.coClass = kCoClass,
            .table = QStringLiteral("lab_orders"),
            .fields = {Integer(kReferredBy), Integer(kReplyTo), Text(kPriority, kPrioritySize), Memo(kComment),
                       Memo(kReferralComment), Memo(kAnamnesis), Moment(kRequestedSampleTime), Text(kTag, kTagSize)},
            .moduleId = kLabModuleID};
}

// Status takes 3 characters here, enough for a reply code such as "ACO", while the Status of a
// result line takes 1.
DataRowModule ResultModule()
{
    return {.coClass = kCoClass,
            .table = QStringLiteral("lab_results"),
            .fields = {Integer(kOrderDataRowID), Text(kLID, kLIDSize), Text(kPriority, kPrioritySize), Text(kStatus, kStatusSize),
                       Memo(kComment), Memo(kObserversComment), Memo(kAnamnesis), Integer(kReferredBy)},
            .moduleId = kLabModuleID};
}

// ExternalCode has the same size as in ResultLineFields, so a code that fits an order line also
// fits a result line.
QList<FieldDef> OrderItemFields()
{
    return RowKey() + QList<FieldDef>{Text(kAnalysis, kAnalysisSize),
                                      Text(kSpecimen, kAnalysisSize),
                                      Text(kSpecimenCode, kCodeSize),
                                      Text(kLocation, kAnalysisSize),
                                      Text(kLocationCode, kCodeSize),
                                      Money(kCost),
                                      Text(kExternalCode, kCodeSize),
                                      Moment(kSampleTime),
                                      Integer(kSortOrder)};
}

QList<FieldDef> AddInfoFields()
{
    return RowKey() + QList<FieldDef>{Text(kName, kInfoTypeNameSize), Text(kCode, kCodeSize),
                                      Text(kInfoType, kInfoTypeSize), Text(kLimitLow, kLimitSize),
                                      Text(kLimitHigh, kLimitSize),   Text(kLimitUnit, kLimitSize),
                                      Text(kValue, kValueSize)};
}

// Has no RowKey: 2 own columns and 4 address columns make 6, none of them naming a data row or
// version.
QList<FieldDef> LabAddressFields()
{
    return QList<FieldDef>{Integer(kAddressID), Text(kName, kNameSize)} + AddressFields();
}

QList<FieldDef> MedicationFields()
{
    return RowKey() + QList<FieldDef>{Text(kMedication, kNameSize), Text(kDosage, kDosageSize), Moment(kStartDate),
                                      Moment(kEndDate), Integer(kSortOrder)};
}

// Four pieces give 2 + 2 + 4 + 2 = 10 columns; AddressId follows the address here instead of
// leading as in LabAddressFields.
QList<FieldDef> CopyToFields()
{
    return RowKey() + QList<FieldDef>{Text(kName, kNameSize), Text(kReceiver, kNameSize)} + AddressFields() +
           QList<FieldDef>{Integer(kAddressID), Integer(kSortOrder)};
}

QList<FieldDef> ResultGroupFields()
{
    return RowKey() +
           QList<FieldDef>{
               Integer(kGroupID),   Text(kSpecimen, kAnalysisSize), Text(kLocation, kAnalysisSize), Memo(kGroupComment),
               Moment(kSampleTime), Moment(kReportedTime)};
}

// GroupId matches a line to its row in ResultGroupFields, so both layouts must keep it the same
// type.
QList<FieldDef> ResultLineFields()
{
    return RowKey() + QList<FieldDef>{Integer(kGroupID),
                                      Text(kAnalysis, kAnalysisSize),
                                      Text(kExternalCode, kCodeSize),
                                      Text(kResult, kResultSize),
                                      Text(kUnit, kCodeSize),
                                      Text(kRange, kCodeSize),
                                      Flag(kPathological),
                                      Text(kStatus, kInfoTypeSize),
                                      Memo(kAnalysisComment),
                                      Integer(kResultExtID),
                                      Memo(kResultText),
                                      Bytes(kResultImage)};
}

QList<FieldDef> LabFields()
{
    return QList<FieldDef>{Integer(kAddressID), Text(kName, kNameSize), Text(kEID, kEIDSize), Flag(kSendEnabled)} +
           AddressFields();
}

QList<FieldDef> CatalogFields()
{
    return {Integer(kCatID), Text(kName, kNameSize)};
}

QList<FieldDef> ReferringUserFields()
{
    return {Integer(kUserID), Text(kName, kNameSize), Flag(kActive)};
}

// Text borrows kURLSize, so changing that constant resizes the signal's text.
QList<FieldDef> AttentionFields()
{
    return {Text(kCategory, kInfoTypeSize), Text(kText, kURLSize), Memo(kComment)};
}

// DataDate is written as a literal because Fields has no constant for it.
QList<FieldDef> RecentEventFields()
{
    return {Integer(kDataRowID), Moment(QStringLiteral("DataDate")), Text(kPriority, kPrioritySize),
            Integer(kIsResult),  Text(kAddressName, kNameSize),      Text(kAddress1, kAddressSize)};
}

QList<FieldDef> RecentResultFields()
{
    return {Integer(kDataRowID),        Moment(kSampleTime),    Integer(kResultExtID), Text(kAnalysis, kAnalysisSize),
            Text(kResult, kResultSize), Text(kUnit, kCodeSize), Flag(kPathological)};
}

// Rows carry no DataRowID; GetSentMessages takes it as its argument, so one answer concerns one
// data row.
QList<FieldDef> SentMessageFields()
{
    return {Integer(kVersion), Moment(kMsgCreated)};
}

} // namespace qor::LabFacade
