/*
 * Builds the column definitions of the cash register's data sets: registers and sessions, patients
 * and payers, receipts with their lines, and the catalogue that prices them. The functions take
 * their column names from the shared Fields constants and return a new list on each call, with no
 * state between them. The sets fit together by id columns: TrMainID leads from a receipt to its
 * lines, TrArticleID from a line to its items and claim, and EcItemID from an item to its codes
 * and functions. Some columns have different sizes in different sets, so a size must be checked in
 * the list at hand.
 */
#include "EcClientFacade.h"

#include "FieldDefBuilders.h"

namespace qor::EcClientFacade {

using namespace FieldDefBuilders;
using namespace Fields;

namespace {

// FieldType::Currency marks amounts apart from the Decimal columns used for units and tax
// percentages; no size is given.
FieldDef Money(const QString& name)
{
    return {name, FieldType::Currency};
}

} // namespace

QList<FieldDef> UnitCashRegisterFields()
{
    // The row holds two names, so each has a constant of its own in place of the plain kName that
    // lists with a single name use.
    return {Integer(kEcCashRegID), Integer(kEcModuleID), Text(kEcCashRegName, kNameSize), Text(kEcModuleName, kNameSize)};
}

QList<FieldDef> EcModuleFields()
{
    return {Integer(kEcModuleID), Text(kName, kNameSize), Memo(kSettings), Integer(kEcItemTypeID), Integer(kStatusEcItemTypeID)};
}

QList<FieldDef> CodeRuleFields()
{
    // All columns are codes of the same size and the row has no id, so nothing in it tells which
    // register or module it was fetched for.
    return {Text(kEcCashRegCode, kCodeSize), Text(kEcPaymentTypeCode, kCodeSize), Text(kEcArticleCode, kCodeSize),
            Text(kEcOwnerCode, kCodeSize),   Text(kEcUnitCode, kCodeSize),        Text(kEcQorUnitCode, kCodeSize)};
}

QList<FieldDef> CashSessionFields()
{
    return {Integer(kTrSessionID), Integer(kEcCashRegID), Moment(kStart), Moment(kClosed)};
}

QList<FieldDef> SessionEventFields()
{
    // The event carries EcCashRegID as well as TrSessionID, so it can be tied to its register
    // without the session row.
    return {Integer(kTrSessionEventID), Integer(kTrSessionID), Integer(kEcCashRegID), Moment(kEventDate),
            Integer(kEventType),        Integer(kUserID),      Money(kAmount)};
}

QList<FieldDef> EcPatientFields()
{
    return {Integer(kPatientID),       Text(kName, kPersonNameSize), Text(kCodeNumber, 40),
            Text(kCodeNumberType, 10), Moment(kBirthDate),           Text(kPhoneNumber, 40)};
}

QList<FieldDef> RelativeFields()
{
    return {Integer(kRelativeID),  Text(kName, kPersonNameSize), Text(kAddress1, 200),
            Text(kAddress2, 200),  Text(kZipCode, 20),           Text(kCity, 100),
            Text(kState, 100),     Text(kCountry, 100),          Text(kCareOf, 200),
            Text(kPhoneNumber, 40)};
}

QList<FieldDef> DefaultPayerFields()
{
    // The relative comes before the address here, at indexes 1 and 2, but after it in
    // TransactionFields, at 12 and 11. Copy these ids by name, not by position.
    return {Integer(kPatientID), Integer(kRelativeID), Integer(kAddressID)};
}

QList<FieldDef> PatientRebateFields()
{
    // CreatedBy is an id here, while PatientEcItemFields gives CreatedByName for display. Data has
    // size 50 in both sets and has to be changed in both.
    return {Integer(kTrRebateStatusID), Integer(kEcItemID),   Text(kData, 50),       Moment(kValidFrom),
            Moment(kValidTo),           Integer(kEcModuleID), Integer(kEcCashRegID), Moment(kCreated),
            Integer(kCreatedBy),        Integer(kPatientID),  Integer(kFuncID),      Flag(kNew)};
}

QList<FieldDef> PatientCodeFields()
{
    // TermName is 200 long here but kPersonNameSize in UndoTypeFields; the shared constant fixes
    // the name alone.
    return {Text(kCode, 50), Flag(kAlert), Text(kTermName, 200)};
}

QList<FieldDef> EcModuleListFields()
{
    // The same first two columns as EcModuleFields, without the settings and item types, for lists
    // that need just an id and a name.
    return {Integer(kEcModuleID), Text(kName, kNameSize)};
}

QList<FieldDef> PatientEcItemFields()
{
    return {Text(kEcItemName, kNameSize),
            Text(kData, 50),
            Moment(kValidTo),
            Integer(kTrRebateStatusID),
            Integer(kEcItemID),
            Moment(kValidFrom),
            Flag(kNew),
            Text(kCreatedByName, kNameSize),
            Moment(kCreated)};
}

QList<FieldDef> PendingPatientFields()
{
    // The id comes last, at index 3, unlike the lists that open with theirs.
    return {Text(kCodeNumber, 40), Text(kName, kPersonNameSize), Integer(kArticleCount), Integer(kPendingPatientID)};
}

QList<FieldDef> PatientPendingArticleFields()
{
    // The article code is 15 long and the article and economy unit names 50, stated as literals,
    // so changing kCodeSize or kNameSize does not reach this list.
    return {Integer(kTrArticleID),  Moment(kArticleDate),
            Integer(kEcArticleID),  Text(kEcArticleCode, 15),
            Text(kArticleName, 50), Money(kSubFee),
            Money(kSubComp),        Integer(kOwnedBy),
            Text(kOwnedByInit, 20), Text(kOwnedByName, kPersonNameSize),
            Text(kEcUnitName, 50)};
}

QList<FieldDef> TransactionFields()
{
    // EcPaymentType and EcPaymentTypeID are separate columns and both must be filled. The place is
    // held as text and again as codes, City beside CityCode for one. ZipCode and City are 30 and
    // 50 here, against 20 and 100 in RelativeFields.
    return {Integer(kTrMainID),       Integer(kNumber),
            Integer(kEcModuleID),     Integer(kEcCashRegID),
            Integer(kTrSessionID),    Integer(kUnitID),
            Moment(kTrDate),          Integer(kCreatedBy),
            Integer(kEcPaymentType),  Integer(kEcPaymentTypeID),
            Integer(kPatientID),      Integer(kAddressID),
            Integer(kRelativeID),     Money(kSubFee),
            Money(kSubComp),          Money(kSubTax),
            Text(kInvoiceStatus1, 1), Text(kInvoiceStatus2, 1),
            Text(kZipCode, 30),       Text(kCity, 50),
            Text(kState, 50),         Text(kDistrict, 100),
            Text(kCityCode, 20),      Text(kStateCode, 20),
            Text(kDistrictCode, 20)};
}

QList<FieldDef> TransactionArticleFields()
{
    // TrMainID points to the receipt and TrArticleID is what the item, code, function and claim
    // rows refer to. The line carries its own article code, names and account as well as
    // EcArticleID, so it can be read without the catalogue.
    return {Integer(kTrArticleID),
            Integer(kTrMainID),
            Integer(kEcArticleID),
            Integer(kCancelRefundStatus),
            Money(kSubFee),
            Money(kSubComp),
            Money(kSubTax),
            Integer(kEcModuleID),
            Text(kEcArticleCode, kCodeSize),
            Text(kArticleName, kNameSize),
            Moment(kArticleDate),
            Integer(kCreatedBy),
            Moment(kCreated),
            Integer(kOwnedBy),
            Integer(kUnitID),
            Integer(kEcUnitID),
            Text(kEcUnitName, kNameSize),
            Integer(kPatientID),
            Integer(kAddressID),
            Text(kAccount, kCodeSize),
            Flag(kEditedArticleClaim),
            Text(kDiagnoseCode, kCodeSize),
            Text(kDiagnoseName, kNameSize),
            Integer(kTrArticleClaimID)};
}

QList<FieldDef> TransactionItemFields()
{
    // An item row is found by TrArticleID and EcItemID together, since the same catalogue item can
    // occur on many lines. Units is a decimal, so parts of a unit can be stored.
    return {Integer(kTrArticleID),    Integer(kEcItemID),     Money(kSubFee),         Money(kSubComp),
            Money(kSubTax),           Text(kName, kNameSize), Integer(kSortorder),    Decimal(kUnits),
            Integer(kParentEcItemID), Flag(kIsStatus),        Integer(kEcItemTypeID), Text(kEcItemTypeName, kNameSize)};
}

QList<FieldDef> TransactionItemCodeFields()
{
    // TrArticleID and EcItemID repeat the key of the item row, and CodeSysID tells apart several
    // codes of one item.
    return {Integer(kTrArticleID), Integer(kEcItemID), Integer(kCodeSysID), Text(kCodeValue, kCodeSize)};
}

QList<FieldDef> TransactionItemFuncFields()
{
    // Has the shape of the item code row, with FuncID in place of CodeSysID, but its value is
    // sized kNameSize, not kCodeSize.
    return {Integer(kTrArticleID), Integer(kEcItemID), Integer(kFuncID), Text(kFuncValue, kNameSize)};
}

QList<FieldDef> TransactionClaimFields()
{
    // TrArticleID names the line being claimed and TrArticleClaimID the claim, which can take
    // further lines as new versions. The flags and the level belong to this version of the claim.
    return {Integer(kTrArticleID),        Integer(kTrArticleClaimID), Integer(kEcContractID),
            Integer(kReimbursementLevel), Flag(kPreliminary),         Flag(kAckumulate),
            Flag(kNetCompensation),       Integer(kConfirmedBy),      Moment(kConfirmed)};
}

QList<FieldDef> EcContractFields()
{
    return {Integer(kEcContractID), Integer(kEcModuleID), Text(kName, kNameSize), Integer(kAddressID),
            Integer(kCurrentReimbLevel)};
}

QList<FieldDef> SessionSumFields()
{
    // Fee and tax are summed but there is no SubComp column, so the compensation has to come from
    // the transaction rows.
    return {Integer(kTrArticleCount), Integer(kTrMainCount), Money(kSubFee), Money(kSubTax)};
}

QList<FieldDef> EcUnitFields()
{
    // ExtFilterValue shares kExtFilterSize with EcArticleItemPriceFields; keep one constant for
    // both so that a value fitting one set also fits the other.
    return {Integer(kEcUnitID),
            Text(kEcUnitName, kNameSize),
            Integer(kEcContractID),
            Text(kEcContractName, kNameSize),
            Integer(kEcPriceLevelID),
            Integer(kEcCategoryID),
            Text(kExtFilterValue, kExtFilterSize)};
}

// Users' and care units' names.
constexpr int kLinkedNameSize = 200;

QList<FieldDef> EcUnitOwnerFields()
{
    return {Integer(kEcUnitID), Integer(kUserID), Text(kName, kLinkedNameSize)};
}

QList<FieldDef> EcUnitUnitFields()
{
    // Two different units meet in this row: EcUnitID is the economy unit and UnitID the care unit,
    // whose name follows.
    return {Integer(kEcUnitID), Integer(kUnitID), Text(kName, kLinkedNameSize)};
}

QList<FieldDef> EcPriceLevelFields()
{
    return {Integer(kEcPriceLevelID), Text(kName, kLinkedNameSize), Money(kCompUnitPrice)};
}

QList<FieldDef> EcArticleItemPriceFields()
{
    // A price belongs to an article and an item together, so neither id alone identifies a row.
    // ReplaceFee qualifies the Fee just before it, and the two have to be read as a pair.
    return {Integer(kEcArticleID),  Integer(kEcItemID),  Text(kEcItemName, kNameSize),
            Integer(kEcItemTypeID), Money(kFee),         Flag(kReplaceFee),
            Money(kCompensation),   Integer(kSortOrder), Text(kExtFilterValue, kExtFilterSize),
            Integer(kCompLevel),    Flag(kAckumulate),   Flag(kNetCompensation)};
}

QList<FieldDef> EcArticleFields()
{
    return {Integer(kEcArticleID),   Text(kEcArticleCode, kCodeSize), Text(kName, kNameSize), Text(kShortName, kShortNameSize),
            Decimal(kTaxPercentage), Text(kAccount, kCodeSize),       Integer(kPayingPart)};
}

QList<FieldDef> NewEcArticleFields()
{
    // EcArticleCode is at index 4 here but at index 1 in EcArticleFields, and EcModuleID replaces
    // PayingPart. A row of one set can not be copied into the other by position.
    return {Integer(kEcArticleID),           Integer(kEcModuleID),    Text(kName, kNameSize),   Text(kShortName, kShortNameSize),
            Text(kEcArticleCode, kCodeSize), Decimal(kTaxPercentage), Text(kAccount, kCodeSize)};
}

QList<FieldDef> NewEcArticleItemFields()
{
    return {Integer(kEcItemID), Integer(kSortOrder)};
}

QList<FieldDef> EcCategoryFields()
{
    return {Integer(kEcCategoryID), Text(kName, kNameSize), Flag(kActive)};
}

QList<FieldDef> EcCategoryArticleFields()
{
    // A bare link row: an article in several categories takes one row for each.
    return {Integer(kEcArticleID), Integer(kEcCategoryID)};
}

QList<FieldDef> EcItemFields()
{
    // Units is spelled out as a Float column with no builder. The two function parameters differ
    // in size, 500 for the primary and 50 for the secondary, so a text that fits the first may not
    // fit the second.
    return {Integer(kEcItemID),
            Text(kEcItemName, kNameSize),
            Integer(kEcItemTypeID),
            Text(kEcItemTypeName, kNameSize),
            Flag(kActive),
            Money(kFee),
            Flag(kReplaceFee),
            Money(kCompensation),
            {kUnits, FieldType::Float},
            Integer(kItemPrimaryFunction),
            Text(kItemPrimFuncPara, 500),
            Integer(kItemSecondaryFunction),
            Text(kItemSecFuncPara, 50),
            Integer(kItemSubEcItemTypeID),
            Text(kEcItemTag, 50),
            Decimal(kTaxPercentage)};
}

QList<FieldDef> EcPaymentTypeFields()
{
    return {Integer(kEcPaymentTypeID), Text(kName, kNameSize), Integer(kType),           Integer(kReportDefID),
            Integer(kEcArticleID),     Integer(kSortOrder),    Text(kPaymentTypeTag, 50)};
}

QList<FieldDef> SessionTransactionRangeFields()
{
    // The row has no session id, so the caller must keep the one it asked with. Numbers and dates
    // each come as a lowest and highest pair.
    return {Integer(kMinNumber), Integer(kMaxNumber), Moment(kMinTrDate), Moment(kMaxTrDate)};
}

QList<FieldDef> UndoTypeFields()
{
    return {Integer(kTermID), Text(kTermName, kPersonNameSize)};
}

QList<FieldDef> TrRefundFields()
{
    // TrMainID is the refunding receipt and OrgTrMainID the one it refers back to.
    // TrCancellationFields has the same shape but names its type columns differently, so code
    // reading both by name needs both sets of names.
    return {Integer(kTrMainID), Integer(kOrgTrMainID), Integer(kRefundTypeID), Text(kRefundTypeName, kPersonNameSize),
            Memo(kComment)};
}

QList<FieldDef> TrCancellationFields()
{
    return {Integer(kTrMainID), Integer(kOrgTrMainID), Integer(kCancellationTypeID), Text(kCancellationTypeName, kPersonNameSize),
            Memo(kComment)};
}

QList<FieldDef> AgreementLevelFields()
{
    return {Integer(kEcContractID), Integer(kCurrentReimbLevel)};
}

QList<FieldDef> CancelRefundTotalFields()
{
    // The first four columns are counts and the last two are amounts, with the tax kept apart from
    // the refunded sum.
    return {Integer(kCancelledInSession),
            Integer(kCancelledInOtherSession),
            Integer(kCancelledByOtherSession),
            Integer(kRefundCount),
            Money(kRefundedAmount),
            Money(kRefundedVAT)};
}

QList<FieldDef> PatientTransactionFields()
{
    // The last four columns keep the two directions of a refund and of a cancellation apart;
    // TransactionListFields ends with the same four in the same order.
    return {Integer(kTrMainID),
            Moment(kTrDate),
            Integer(kEcCashRegID),
            Money(kSubFee),
            Money(kSubComp),
            Money(kSubTax),
            Integer(kEcPaymentType),
            Integer(kAddressID),
            Integer(kRefundTypeIDRefunded),
            Integer(kRefundTypeIDRefundedBy),
            Integer(kCancellationTypeIDCanceled),
            Integer(kCancellationTypeIDCanceledBy)};
}

QList<FieldDef> PatientTransactionArticleFields()
{
    // TrMainID ties the line to its row in PatientTransactionFields. There is no TrArticleID, so a
    // line can not be addressed on its own from this set.
    return {Integer(kTrMainID), Text(kArticleName, kNameSize), Moment(kArticleDate), Integer(kAddressID), Money(kSubFee)};
}

QList<FieldDef> TransactionListFields()
{
    // Names stand beside the ids they belong to, such as PatientName for PatientID, so a list can
    // be shown without further lookups. The text sizes are literals: Initial holds 3 characters,
    // while OwnedByInit in PatientPendingArticleFields holds 20.
    return {Integer(kTrMainID),
            Integer(kEcCashRegID),
            Moment(kTrDate),
            Integer(kPatientID),
            Integer(kCreatedBy),
            Integer(kEcPaymentTypeID),
            Integer(kEcPaymentType),
            Integer(kAddressID),
            Integer(kNumber),
            Integer(kTrSessionID),
            Money(kSubFee),
            Money(kSubComp),
            Money(kSubTax),
            Text(kCreatedByName, 100),
            Text(kInitial, 3),
            Text(kPatientName, 100),
            Text(kTransactionCodeNumber, 38),
            Moment(kBirthDate),
            Text(kPhoneNumber, 100),
            Text(kCashRegName, 50),
            Text(kRelativeName, 50),
            Integer(kRefundTypeIDRefunded),
            Integer(kRefundTypeIDRefundedBy),
            Integer(kCancellationTypeIDCanceled),
            Integer(kCancellationTypeIDCanceledBy)};
}

QList<FieldDef> TransactionListArticleFields()
{
    // TrMainID joins these lines to TransactionListFields. Unlike TransactionArticleFields the set
    // has no cancel or refund status and no claim columns, and its article code is 15 long.
    return {Integer(kTrArticleID),  Integer(kTrMainID),
            Moment(kCreated),       Integer(kEcArticleID),
            Moment(kArticleDate),   Integer(kPatientID),
            Integer(kOwnedBy),      Integer(kCreatedBy),
            Integer(kEcUnitID),     Integer(kUnitID),
            Text(kAccount, 20),     Integer(kAddressID),
            Text(kEcUnitName, 100), Text(kArticleName, kNameSize),
            Money(kSubFee),         Money(kSubComp),
            Money(kSubTax),         Text(kEcArticleCode, 15)};
}

} // namespace qor::EcClientFacade
