#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <QList>
#include <tuple>

// The economy's cash registers: the economy modules and their settings documents, the cash
// registers of a unit with their users, and the cash register sessions with their cash events
// (docs/protocol.md, EcClient).
namespace qor::EcClientFacade {

inline constexpr FacadeCoClass kCoClass{"EcClient"};
using enum FacadeAccess;

namespace Fields {
inline const QString kEcModuleID = QStringLiteral("EcModuleID");
inline const QString kEcModuleName = QStringLiteral("EcModuleName");
inline const QString kName = QStringLiteral("Name");
inline const QString kSettings = QStringLiteral("Settings");
inline const QString kEcCashRegID = QStringLiteral("EcCashRegID");
inline const QString kEcCashRegName = QStringLiteral("EcCashRegName");
inline const QString kEcCashRegCode = QStringLiteral("EcCashRegCode");
inline const QString kEcPaymentTypeCode = QStringLiteral("EcPaymentTypeCode");
inline const QString kEcArticleCode = QStringLiteral("EcArticleCode");
inline const QString kEcOwnerCode = QStringLiteral("EcOwnerCode");
inline const QString kEcUnitCode = QStringLiteral("EcUnitCode");
inline const QString kEcQorUnitCode = QStringLiteral("EcQorUnitCode");
inline const QString kTrSessionID = QStringLiteral("TrSessionID");
inline const QString kStart = QStringLiteral("Start");
inline const QString kClosed = QStringLiteral("Closed");
inline const QString kTrSessionEventID = QStringLiteral("TrSessionEventID");
inline const QString kEventDate = QStringLiteral("EventDate");
inline const QString kEventType = QStringLiteral("EventType");
inline const QString kUserID = QStringLiteral("UserID");
inline const QString kAmount = QStringLiteral("Amount");
inline const QString kPatientID = QStringLiteral("patientid");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kPhoneNumber = QStringLiteral("PhoneNumber");
inline const QString kRelativeID = QStringLiteral("RelativeID");
inline const QString kAddressID = QStringLiteral("AddressID");
inline const QString kAddress1 = QStringLiteral("Address1");
inline const QString kAddress2 = QStringLiteral("Address2");
inline const QString kZipCode = QStringLiteral("ZipCode");
inline const QString kCity = QStringLiteral("City");
inline const QString kState = QStringLiteral("State");
inline const QString kDistrict = QStringLiteral("District");
inline const QString kCityCode = QStringLiteral("CityCode");
inline const QString kStateCode = QStringLiteral("StateCode");
inline const QString kDistrictCode = QStringLiteral("DistrictCode");
inline const QString kCountry = QStringLiteral("Country");
inline const QString kCareOf = QStringLiteral("CareOf");
inline const QString kTrRebateStatusID = QStringLiteral("TrRebateStatusID");
inline const QString kEcItemID = QStringLiteral("EcItemID");
inline const QString kData = QStringLiteral("Data");
inline const QString kValidFrom = QStringLiteral("ValidFrom");
inline const QString kValidTo = QStringLiteral("ValidTo");
inline const QString kAlert = QStringLiteral("Alert");
inline const QString kCode = QStringLiteral("Code");
inline const QString kEcItemName = QStringLiteral("EcItemName");
inline const QString kTrMainID = QStringLiteral("TrMainID");
inline const QString kNumber = QStringLiteral("Number");
inline const QString kTrDate = QStringLiteral("TrDate");
inline const QString kMinNumber = QStringLiteral("MinNumber");
inline const QString kMaxNumber = QStringLiteral("MaxNumber");
inline const QString kMinTrDate = QStringLiteral("MinTrDate");
inline const QString kMaxTrDate = QStringLiteral("MaxTrDate");
inline const QString kCreatedBy = QStringLiteral("CreatedBy");
inline const QString kUnitID = QStringLiteral("UnitID");
inline const QString kEcPaymentType = QStringLiteral("EcPaymentType");
inline const QString kEcPaymentTypeID = QStringLiteral("EcPaymentTypeID");
inline const QString kSubFee = QStringLiteral("SubFee");
inline const QString kSubComp = QStringLiteral("SubComp");
inline const QString kSubTax = QStringLiteral("SubTax");
inline const QString kTrArticleID = QStringLiteral("TrArticleID");
inline const QString kEcArticleID = QStringLiteral("EcArticleID");
inline const QString kCancelRefundStatus = QStringLiteral("CancelRefundStatus");
inline const QString kTrArticleCount = QStringLiteral("TrArticleCount");
inline const QString kTrMainCount = QStringLiteral("TrMainCount");
inline const QString kArticleName = QStringLiteral("ArticleName");
inline const QString kArticleDate = QStringLiteral("ArticleDate");
inline const QString kCreated = QStringLiteral("Created");
inline const QString kOwnedBy = QStringLiteral("OwnedBy");
inline const QString kEcUnitID = QStringLiteral("EcUnitID");
inline const QString kEcUnitName = QStringLiteral("EcUnitName");
inline const QString kAccount = QStringLiteral("Account");
inline const QString kEditedArticleClaim = QStringLiteral("EditedArticleClaim");
inline const QString kDiagnoseCode = QStringLiteral("DiagnoseCode");
inline const QString kDiagnoseName = QStringLiteral("DiagnoseName");
inline const QString kTrArticleClaimID = QStringLiteral("TrArticleClaimID");
inline const QString kSortorder = QStringLiteral("Sortorder");
inline const QString kUnits = QStringLiteral("Units");
inline const QString kParentEcItemID = QStringLiteral("ParentEcItemID");
inline const QString kIsStatus = QStringLiteral("IsStatus");
inline const QString kEcItemTypeID = QStringLiteral("EcItemTypeID");
inline const QString kEcItemTypeName = QStringLiteral("EcItemTypeName");
inline const QString kCodeSysID = QStringLiteral("CodeSysID");
inline const QString kCodeValue = QStringLiteral("CodeValue");
inline const QString kFuncID = QStringLiteral("FuncID");
inline const QString kFuncValue = QStringLiteral("FuncValue");
inline const QString kEcContractID = QStringLiteral("EcContractID");
inline const QString kReimbursementLevel = QStringLiteral("ReimbursementLevel");
inline const QString kPreliminary = QStringLiteral("Preliminary");
inline const QString kAckumulate = QStringLiteral("Ackumulate");
inline const QString kNetCompensation = QStringLiteral("NetCompensation");
inline const QString kConfirmedBy = QStringLiteral("ConfirmedBy");
inline const QString kConfirmed = QStringLiteral("Confirmed");
inline const QString kTaxPercentage = QStringLiteral("TaxPercentage");
inline const QString kFee = QStringLiteral("Fee");
inline const QString kInvoiceStatus1 = QStringLiteral("InvoiceStatus1");
inline const QString kInvoiceStatus2 = QStringLiteral("InvoiceStatus2");
inline const QString kCompensation = QStringLiteral("Compensation");
inline const QString kEcContractName = QStringLiteral("EcContractName");
inline const QString kEcPriceLevelID = QStringLiteral("EcPriceLevelID");
inline const QString kCompUnitPrice = QStringLiteral("CompUnitPrice");
inline const QString kEcCategoryID = QStringLiteral("EcCategoryID");
inline const QString kExtFilterValue = QStringLiteral("ExtFilterValue");
inline const QString kReplaceFee = QStringLiteral("ReplaceFee");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kActive = QStringLiteral("Active");
inline const QString kType = QStringLiteral("Type");
inline const QString kReportDefID = QStringLiteral("ReportDefID");
inline const QString kShortName = QStringLiteral("ShortName");
inline const QString kPayingPart = QStringLiteral("PayingPart");
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kOrgTrMainID = QStringLiteral("OrgTrMainID");
inline const QString kRefundTypeID = QStringLiteral("RefundTypeID");
inline const QString kRefundTypeName = QStringLiteral("RefundTypeName");
inline const QString kCancellationTypeID = QStringLiteral("CancellationTypeID");
inline const QString kCancellationTypeName = QStringLiteral("CancellationTypeName");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kCurrentReimbLevel = QStringLiteral("CurrentReimbLevel");
inline const QString kCompLevel = QStringLiteral("CompLevel");
inline const QString kStatusEcItemTypeID = QStringLiteral("StatusEcItemTypeID");
inline const QString kCancelledInSession = QStringLiteral("CancelledInSession");
inline const QString kCancelledInOtherSession = QStringLiteral("CancelledInOtherSession");
inline const QString kCancelledByOtherSession = QStringLiteral("CancelledByOtherSession");
inline const QString kRefundCount = QStringLiteral("RefundCount");
inline const QString kRefundedAmount = QStringLiteral("RefundedAmount");
inline const QString kRefundedVAT = QStringLiteral("RefundedVAT");
inline const QString kRefundTypeIDRefunded = QStringLiteral("RefundTypeID_Refunded");
inline const QString kRefundTypeIDRefundedBy = QStringLiteral("RefundTypeID_RefundedBy");
inline const QString kCancellationTypeIDCanceled = QStringLiteral("CancellationTypeID_Canceled");
inline const QString kCancellationTypeIDCanceledBy = QStringLiteral("CancellationTypeID_CanceledBy");
inline const QString kArticleCount = QStringLiteral("ArticleCount");
inline const QString kPendingPatientID = QStringLiteral("PatientID");
inline const QString kOwnedByInit = QStringLiteral("OwnedByInit");
inline const QString kOwnedByName = QStringLiteral("OwnedByName");
inline const QString kItemPrimaryFunction = QStringLiteral("PrimaryFunction");
inline const QString kItemPrimFuncPara = QStringLiteral("PrimFuncPara");
inline const QString kItemSecondaryFunction = QStringLiteral("SecondaryFunction");
inline const QString kItemSecFuncPara = QStringLiteral("SecFuncPara");
inline const QString kItemSubEcItemTypeID = QStringLiteral("SubEcItemTypeID");
inline const QString kEcItemTag = QStringLiteral("EcItemTag");
// The tag by which an item's payment tag function names a payment type.
inline const QString kPaymentTypeTag = QStringLiteral("Tag");
inline const QString kNew = QStringLiteral("New");
inline const QString kCreatedByName = QStringLiteral("CreatedByName");
inline const QString kInitial = QStringLiteral("Initial");
inline const QString kPatientName = QStringLiteral("PatientName");
inline const QString kTransactionCodeNumber = QStringLiteral("CodeNUmber");
inline const QString kCashRegName = QStringLiteral("CashRegName");
inline const QString kRelativeName = QStringLiteral("RelativeName");
} // namespace Fields

// Server codes of the economy operations.
inline constexpr int kCashRegisterNotFoundCode = 1100;
inline constexpr int kNotEcModuleUserCode = 1101;
inline constexpr int kNotCashRegisterUserCode = 1102;
inline constexpr int kCashSessionOpenCode = 1103;
inline constexpr int kCashSessionNotFoundCode = 1104;
inline constexpr int kEventOfAnotherCashRegisterCode = 1105;
inline constexpr int kCashSessionClosedCode = 1106;
inline constexpr int kUnknownEventTypeCode = 1107;
inline constexpr int kCashSessionAlreadyClosedCode = 1260;
inline constexpr int kClaimNotFoundCode = 1261;
inline constexpr int kOnlyNewRowsCode = 1108;
inline constexpr int kOneSessionAtATimeCode = 1109;
inline constexpr int kUnknownPaymentTypeCode = 1110;
inline constexpr int kInvoiceWithoutPayerCode = 1111;
inline constexpr int kOneTransactionAtATimeCode = 1112;
inline constexpr int kReceiptWithoutLinesCode = 1113;
inline constexpr int kItemOfNoLineCode = 1114;
inline constexpr int kTransactionNotFoundCode = 1115;
inline constexpr int kDetailOfNoLineCode = 1140;
inline constexpr int kArticleLineNotFoundCode = 1141;
inline constexpr int kClaimOfNoAgreementCode = 1142;
inline constexpr int kNoPeriodSumsDatesCode = 1143;
inline constexpr int kUndoOfUndoCode = 1262;
inline constexpr int kReceiptCancelledCode = 1263;
inline constexpr int kLineOfAnotherReceiptCode = 1264;
inline constexpr int kLineRefundedCode = 1265;
inline constexpr int kRefundPaymentTypeCode = 1266;
inline constexpr int kReceiptRefundedCode = 1267;
inline constexpr int kUnknownRefundTypeCode = 1268;
inline constexpr int kUnknownCancellationTypeCode = 1269;
inline constexpr int kReceiptOfAnotherModuleCode = 1270;
inline constexpr int kCancellationInAnotherCashRegisterCode = 1271;
inline constexpr int kRebateItemOfAnotherModuleCode = 1543;
inline constexpr int kRebateNotFoundCode = 1544;
inline constexpr int kRebateNotDeletedCode = 1545;
inline constexpr int kSessionOfAnotherModuleCode = 1562;
inline constexpr int kDefaultPayerPatientNotFoundCode = 1700;
inline constexpr int kDefaultPayerRelativeOfAnotherPatientCode = 1701;
inline constexpr int kDefaultPayerNotDeletedCode = 1702;
inline constexpr int kPendingArticleWithoutPayerCode = 1900;
inline constexpr int kNotPendingArticleOfPayerCode = 1901;
inline constexpr int kNoPendingArticlesCode = 1902;
inline constexpr int kArticleCreationNotAllowedCode = 2330;
inline constexpr int kNewArticleIncompleteCode = 2331;
inline constexpr int kNewArticleItemOfAnotherModuleCode = 2332;
inline constexpr int kArticleListOfAnotherModuleCode = 2333;
inline constexpr int kOnlyPendingLineDateCode = 2350;

// The term lists of the refund and cancellation types.
inline constexpr int kRefundTypeTermList = 1262;
inline constexpr int kCancellationTypeTermList = 1263;

inline constexpr int kNameSize = 100;
inline constexpr int kPersonNameSize = 200;
inline constexpr int kCodeSize = 20;
inline constexpr int kExtFilterSize = 10;
inline constexpr int kShortNameSize = 10;

// EcCashRegID, EcModuleID, EcCashRegName, EcModuleName.
QList<FieldDef> UnitCashRegisterFields();
// EcModuleID, Name, Settings (Memo: the module's settings document, empty when none is stored),
// EcItemTypeID and StatusEcItemTypeID (the module's own and its status item type, null for none).
QList<FieldDef> EcModuleFields();
// EcCashRegCode, EcPaymentTypeCode, EcArticleCode, EcOwnerCode, EcUnitCode, EcQorUnitCode.
QList<FieldDef> CodeRuleFields();
// TrSessionID, EcCashRegID, Start, Closed (null while the session is open).
QList<FieldDef> CashSessionFields();
// TrSessionEventID, TrSessionID, EcCashRegID, EventDate, EventType, UserID, Amount (Currency).
QList<FieldDef> SessionEventFields();

// patientid, Name, CodeNumber, CodeNumberType, BirthDate, PhoneNumber.
QList<FieldDef> EcPatientFields();
// RelativeID, Name, Address1, Address2, ZipCode, City, State, Country, CareOf, PhoneNumber.
QList<FieldDef> RelativeFields();
// RelativeID, AddressID (0 for none).
QList<FieldDef> DefaultPayerFields();
// TrRebateStatusID, EcItemID, Data, ValidFrom, ValidTo, and who issued the card where: EcModuleID,
// EcCashRegID, Created, CreatedBy (user data id), patientid, FuncID, New (issued here).
QList<FieldDef> PatientRebateFields();
// Code, Alert, TermName.
QList<FieldDef> PatientCodeFields();
// EcModuleID, Name.
QList<FieldDef> EcModuleListFields();
// EcItemName, Data, ValidTo.
QList<FieldDef> PatientEcItemFields();
// CodeNumber, Name, ArticleCount, PatientID.
QList<FieldDef> PendingPatientFields();
QList<FieldDef> PatientPendingArticleFields();

// TrMainID, Number, EcModuleID, EcCashRegID, TrSessionID, UnitID, TrDate, CreatedBy (user data
// id), EcPaymentType, EcPaymentTypeID, patientid, AddressID, RelativeID, SubFee, SubComp, SubTax,
// InvoiceStatus1, InvoiceStatus2 ("N" for a new invoice, null otherwise).
QList<FieldDef> TransactionFields();
// TrArticleID, TrMainID, EcArticleID, CancelRefundStatus, SubFee, SubComp, SubTax, EcModuleID,
// EcArticleCode, ArticleName, ArticleDate, CreatedBy, Created, OwnedBy, UnitID, EcUnitID, EcUnitName,
// patientid, AddressID, Account, EditedArticleClaim, DiagnoseCode, DiagnoseName, TrArticleClaimID.
// Ids of 0 are stored as none.
QList<FieldDef> TransactionArticleFields();
// TrArticleID, EcItemID, SubFee, SubComp, SubTax, Name, Sortorder, Units, ParentEcItemID, IsStatus,
// EcItemTypeID and EcItemTypeName (the server's).
QList<FieldDef> TransactionItemFields();
// TrArticleID, EcItemID, CodeSysID, CodeValue.
QList<FieldDef> TransactionItemCodeFields();
// TrArticleID, EcItemID, FuncID, FuncValue.
QList<FieldDef> TransactionItemFuncFields();
// TrArticleID, TrArticleClaimID, EcContractID, ReimbursementLevel, Preliminary, Ackumulate,
// NetCompensation, ConfirmedBy and Confirmed (the server's: the caller and now, unless preliminary).
QList<FieldDef> TransactionClaimFields();
// EcContractID, EcModuleID, Name, AddressID (0 for none), CurrentReimbLevel.
QList<FieldDef> EcContractFields();
// TrArticleCount, TrMainCount, SubFee, SubTax.
QList<FieldDef> SessionSumFields();
// EcUnitID, EcUnitName, EcContractID, EcContractName (null without agreement), EcPriceLevelID,
// EcCategoryID (null without article list), ExtFilterValue.
QList<FieldDef> EcUnitFields();
// EcUnitID, UserID.
QList<FieldDef> EcUnitOwnerFields();
// EcUnitID, UnitID.
QList<FieldDef> EcUnitUnitFields();
QList<FieldDef> EcPriceLevelFields();
// EcArticleID, EcItemID, EcItemName, EcItemTypeID, Fee, ReplaceFee, Compensation, SortOrder, and
// the item's ExtFilterValue, CompLevel (its reimbursement level), Ackumulate and NetCompensation.
QList<FieldDef> EcArticleItemPriceFields();
// EcArticleID, EcArticleCode, Name, ShortName, TaxPercentage, Account, PayingPart (0 the patient,
// 1 another party).
QList<FieldDef> EcArticleFields();
// EcArticleID, EcModuleID, Name, ShortName (10), EcArticleCode, TaxPercentage, Account.
QList<FieldDef> NewEcArticleFields();
// EcItemID, SortOrder.
QList<FieldDef> NewEcArticleItemFields();
// EcCategoryID, Name, Active.
QList<FieldDef> EcCategoryFields();
// EcArticleID, EcCategoryID.
QList<FieldDef> EcCategoryArticleFields();
// EcItemID, EcItemName, EcItemTypeID, EcItemTypeName, Active, Fee, ReplaceFee, Compensation, Units,
// PrimaryFunction, PrimFuncPara, SecondaryFunction, SecFuncPara, SubEcItemTypeID (0 for none),
// EcItemTag, TaxPercentage (0 for none).
QList<FieldDef> EcItemFields();
// EcPaymentTypeID, Name, Type, ReportDefID, EcArticleID (null: adds no article), SortOrder.
QList<FieldDef> EcPaymentTypeFields();
// MinNumber, MaxNumber, MinTrDate, MaxTrDate.
QList<FieldDef> SessionTransactionRangeFields();
// TermID, TermName.
QList<FieldDef> UndoTypeFields();
// TrMainID, OrgTrMainID, RefundTypeID, RefundTypeName, Comment.
QList<FieldDef> TrRefundFields();
// TrMainID, OrgTrMainID, CancellationTypeID, CancellationTypeName, Comment.
QList<FieldDef> TrCancellationFields();
// EcContractID, CurrentReimbLevel.
QList<FieldDef> AgreementLevelFields();
// CancelledInSession, CancelledInOtherSession, CancelledByOtherSession, RefundCount, RefundedAmount,
// RefundedVAT (Currency, paid back: above 0).
QList<FieldDef> CancelRefundTotalFields();
// TrMainID, TrDate, EcCashRegID, SubFee, SubComp, SubTax, EcPaymentType, AddressID (0 for none),
// RefundTypeID_Refunded (the refund's type when it refunds a receipt), RefundTypeID_RefundedBy (a
// refund's type when refunded), CancellationTypeID_Canceled, CancellationTypeID_CanceledBy (0 for none).
QList<FieldDef> PatientTransactionFields();
// TrMainID, ArticleName, ArticleDate, AddressID (0 for none), SubFee.
QList<FieldDef> PatientTransactionArticleFields();
// The listed transactions: TrMainID, EcCashRegID, TrDate, patientid, CreatedBy, EcPaymentTypeID,
// EcPaymentType, AddressID, Number, TrSessionID, SubFee, SubComp, SubTax, CreatedByName, Initial,
// PatientName, CodeNUmber, BirthDate, PhoneNumber, CashRegName, RelativeName and the
// refund and cancellation links as PatientTransactionFields (0 for none).
QList<FieldDef> TransactionListFields();
// Their article lines: TrArticleID, TrMainID, Created, EcArticleID, ArticleDate, patientid, OwnedBy,
// CreatedBy, EcUnitID, UnitID, Account, AddressID, EcUnitName, ArticleName, SubFee, SubComp, SubTax,
// EcArticleCode.
QList<FieldDef> TransactionListArticleFields();
// Main, Articles, Items.
using TransactionRecordsets = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;
// ItemCodes, ItemFuncs, Claims.
using ArticleDetailRecordsets = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;

// The active cash registers at the unit of which the caller is a user, by name; 244 for a unit
// the caller is no member of.
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitCashRegisters{kCoClass, "GetUnitCashRegisters", Read};
// The module's row; 1101 unless the caller is a user of one of its cash registers.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcModuleCommonSettings{kCoClass, "GetEcModuleCommonSettings", Read};
// The code rules of the module's code systems; 1101 as above.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcModuleCodeRules{kCoClass, "GetEcModuleCodeRules", Read};

// The cash register's open session: its id and start, 0 and a null time when none is open.
// Every session operation answers 1100 for an unknown cash register, 244 when the caller is
// not a member of its unit and 1102 when not one of its users.
inline constexpr FacadeOp<std::tuple<int, QDateTime>(int ecCashRegId)> GetOpenCashSession{kCoClass, "GetOpenCashSession", Read};
// The newest closed session of the cash register, 0 for none.
inline constexpr FacadeOp<int(int ecCashRegId)> GetLastCashSessionID{kCoClass, "GetLastCashSessionID", Read};
// The session's events by EventDate; 1104 for no such session.
inline constexpr FacadeOp<FacadeDataSet(int trSessionId)> GetSessionEvents{kCoClass, "GetSessionEvents", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewCashSession{kCoClass, "NewCashSession", Read};
// Opens the session of the one new row (1109 otherwise, 1108 for a stored row) and answers its
// id; 1103 while the cash register has an open session. Start null: the server's now.
inline constexpr FacadeOp<int(FacadeDelta session)> SaveCashSession{kCoClass, "SaveCashSession", Write};
inline constexpr FacadeOp<FacadeDataSet()> NewSessionEvents{kCoClass, "NewSessionEvents", Read};
// Adds the new event rows (1108 for a stored row): each to an open session (1104, 1106) of its
// cash register (1105), of a known type (1107); UserID is the caller's.
inline constexpr FacadeOp<void(FacadeDelta events)> SaveSessionEvents{kCoClass, "SaveSessionEvents", Write};
// Closes the open session: adds the closing events 6 (the session's cash payments) and 7 (0) by the
// caller now and stops it; 1260 for a session already closed, 1104 and the rights as above.
inline constexpr FacadeOp<void(int trSessionId)> CloseCashSession{kCoClass, "CloseCashSession", Write};
// The first and last receipt numbers and dates of the session; no row without receipts.
inline constexpr FacadeOp<FacadeDataSet(int trSessionId)> GetSessionTransactionRange{kCoClass, "GetSessionTransactionRange",
                                                                                     Read};

// The patient as a payer; no row for an unknown patient.
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetEcPatient{kCoClass, "GetEcPatient", Read};
// The patient's relatives by name.
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPatientRelatives{kCoClass, "GetPatientRelatives", Read};
// The patient's default payer: one row at most.
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPatientDefaultPayer{kCoClass, "GetPatientDefaultPayer", Read};
// One blank default payer row to fill in.
inline constexpr FacadeOp<FacadeDataSet()> NewPatientDefaultPayer{kCoClass, "NewPatientDefaultPayer", Read};
// Stores each New or Modified row as its patient's default payer (1700 for an unknown patient,
// 1701 for a relative of another patient; an AddressID or RelativeID of 0 or null stores none);
// 1702 for a Deleted row. Stored whole or not at all.
inline constexpr FacadeOp<void(FacadeDelta payer)> SavePatientDefaultPayer{kCoClass, "SavePatientDefaultPayer", Write};
// Stores the patient's rebate cards: a new row is issued by the caller now at a cash register he
// uses (1100, 244, 1102) for an item of its module (1543), a changed one gets its Data, ValidFrom
// and ValidTo (1544 for no such row, 1101 unless the caller uses its module); 1545 for a deleted row.
inline constexpr FacadeOp<void(FacadeDelta rebates)> SavePatientEcItems{kCoClass, "SavePatientEcItems", Write};
// The patient's rebates in the module, and the patient's codes in the patient code systems the
// module links (with their Alert); 1101 unless the caller uses the module.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, int patientId)> GetPatientRebates{kCoClass, "GetPatientRebates", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, int patientId)> GetPatientModuleCodes{kCoClass, "GetPatientModuleCodes",
                                                                                              Read};

// The active economy modules of which the caller uses a cash register, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetEcModules{kCoClass, "GetEcModules", Read};
// The patient's statuses (rebates with their item names) in the module; 1101 as for rebates.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int ecModuleId)> GetPatientEcItems{kCoClass, "GetPatientEcItems", Read};

inline constexpr FacadeOp<TransactionRecordsets()> NewTransactionRecordsets{kCoClass, "NewTransactionRecordsets", Read};
inline constexpr FacadeOp<ArticleDetailRecordsets()> NewArticleDetailRecordsets{kCoClass, "NewArticleDetailRecordsets", Read};
// Stores a receipt whole in one transaction and answers its TrMainID: the one transaction row
// (1112 otherwise) of a cash register the caller uses, in its open session (1104, 1105, 1106),
// of payment type 1 to 4 (1110), an invoice or invoice basis with a payer (1111); its article
// lines (1113 without), each with the items of its TrArticleID (1114 for an item of no line)
// and the item codes, item functions and claims of its TrArticleID (1140 for one of no line; a
// claim names its agreement, 1142). Lines are stored in the order given.
// Number, TrDate, CreatedBy, UnitID and the sums are the server's: the sums of the lines; a
// line's CreatedBy is the caller's. An invoice gets the invoice states "N" and its first invoice
// event ("N", the fee sum) with it.
inline constexpr FacadeOp<int(FacadeDelta main, FacadeDelta articles, FacadeDelta items, FacadeDelta itemCodes,
                              FacadeDelta itemFuncs, FacadeDelta claims)>
    SaveTransaction{kCoClass, "SaveTransaction", Write};
// The stored transaction row with its cash register's EcCashRegName; 1115 for no such transaction,
// 1102 unless the caller uses its cash register.
inline constexpr FacadeOp<FacadeDataSet(int trMainId)> GetTrMain{kCoClass, "GetTrMain", Read};
// The article lines of the transaction in the order stored; 1115 and 1102 as GetTrMain.
inline constexpr FacadeOp<FacadeDataSet(int trMainId)> GetTrMainArticles{kCoClass, "GetTrMainArticles", Read};
// The stored line, and its items by Sortorder, its item codes and its item functions: 1141 for no
// such line, 1102 unless the caller uses the cash register of its transaction.
inline constexpr FacadeOp<FacadeDataSet(int trArticleId)> GetTrArticle{kCoClass, "GetTrArticle", Read};
inline constexpr FacadeOp<FacadeDataSet(int trArticleId)> GetTrArticleItems{kCoClass, "GetTrArticleItems", Read};
inline constexpr FacadeOp<FacadeDataSet(int trArticleId)> GetTrArticleItemCodes{kCoClass, "GetTrArticleItemCodes", Read};
inline constexpr FacadeOp<FacadeDataSet(int trArticleId)> GetTrArticleItemFuncs{kCoClass, "GetTrArticleItemFuncs", Read};
// The line's claim, no row when it has none; 1141 and 1102 as GetTrArticle.
inline constexpr FacadeOp<FacadeDataSet(int trArticleId)> GetTrArticleClaim{kCoClass, "GetTrArticleClaim", Read};
// The caller confirms the claim now (ConfirmedBy, Confirmed); 1261 for no such claim, 1102 unless
// the caller uses the cash register of its line's transaction.
inline constexpr FacadeOp<void(int trArticleClaimId)> ConfirmTrArticleClaim{kCoClass, "ConfirmTrArticleClaim", Write};
// Sets the line's DiagnoseCode, and its DiagnoseName unless that is empty; 1141 and 1102 as GetTrArticle.
inline constexpr FacadeOp<void(int trArticleId, QString diagnoseCode, QString diagnoseName)> SaveTrArticleDiagnosis{
    kCoClass, "SaveTrArticleDiagnosis", Write};
// The visit date (ArticleDate) and the paying company (AddressID, none for 0 or Null) of each
// changed row of GetTrArticle stored; the line's other fields stay as stored. 1141 for no such
// line, 1101 unless the caller uses its module, 2350 for a new or deleted row, a line that is not
// an open pending one (paid, refunded, cancelled or removed from its list) or one left without a
// payer.
inline constexpr FacadeOp<void(FacadeDelta article)> UpdateTrArticle{kCoClass, "UpdateTrArticle", Write};
// The module's active agreements by name: all of them, or those with the company of the address
// register; 1101 unless the caller uses the module.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetActiveEcContracts{kCoClass, "GetActiveEcContracts", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, int addressId)> GetEcContractsByAddress{kCoClass,
                                                                                                "GetEcContractsByAddress", Read};
// The module's active articles by code, with their short names and paying parts; 1101 unless the
// caller uses the module.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcArticles{kCoClass, "GetEcArticles", Read};

// An article made at the cash register from the items the cashier chose. Made, stored and put
// into an article list only where the module lets its cashiers add articles
// (AddingArtDuringRegistration) or lets the caller's administrator level work in configure mode
// (AdminLevelForConfigureMode): 2330 otherwise; 1101 unless the caller uses the module.
// The empty article (NewEcArticleFields) and its empty item rows (NewEcArticleItemFields); 1101
// unless the caller uses a cash register.
inline constexpr FacadeOp<std::tuple<FacadeDataSet, FacadeDataSet>()> NewEcArticle{kCoClass, "NewEcArticle", Read};
// Stores the one new article row with its items in the order given, priced as the items are now,
// and answers its EcArticleID; an empty article number becomes the id. 2331 for not one new row,
// an empty name or no item, 2332 for an item of another module, 1515 for a number another article
// of the module has.
inline constexpr FacadeOp<int(FacadeDelta article, FacadeDelta items)> SaveEcArticle{kCoClass, "SaveEcArticle", Write};
// Puts the article into the article list at the sort order (an article listed already keeps its
// place); 2333 for a list or article that does not exist or is of another module.
inline constexpr FacadeOp<void(int ecCategoryId, int ecArticleId, int sortOrder)> AddEcArticleToCategory{kCoClass,
                                                                                                         "AddEcArticleToCategory",
                                                                                                         Write};

// One row of the sums of the session's article lines: of one payment type (0 every type), of the
// receipts of one user (user id; 0 every user), of the articles listed (empty: every article).
// 1104 for no such session, 244 or 1102 unless the caller uses its cash register.
inline constexpr FacadeOp<FacadeDataSet(int trSessionId, int paymentKind, int userId, QList<int> ecArticleIds)> GetSessionSums{
    kCoClass, "GetSessionSums", Read};

// The same over the receipts dated from fromDate to toDate (both included) of the cash registers
// the caller uses; 1143 for an invalid date, 1101 unless the caller uses a cash register.
inline constexpr FacadeOp<FacadeDataSet(QDateTime fromDate, QDateTime toDate, int paymentKind, int userId,
                                        QList<int> ecArticleIds)>
    GetPeriodSums{kCoClass, "GetPeriodSums", Read};

// The units of the cash register by name; every operation on a cash register answers 1100, 244
// and 1102 as the session operations.
inline constexpr FacadeOp<FacadeDataSet(int ecCashRegId)> GetCashRegisterEcUnits{kCoClass, "GetCashRegisterEcUnits", Read};
// The module's active units by name, their care providers and their organisational units; 1101
// unless the caller uses the module.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcUnits{kCoClass, "GetEcUnits", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcUnitOwners{kCoClass, "GetEcUnitOwners", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcUnitUnits{kCoClass, "GetEcUnitUnits", Read};
// The module's price levels (EcPriceLevelID, Name, CompUnitPrice) by name; 1101 as GetEcUnits.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcPriceLevels{kCoClass, "GetEcPriceLevels", Read};
// The priced items of the module's active articles by article and SortOrder; 1101 as GetEcUnits.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcArticleItemPrices{kCoClass, "GetEcArticleItemPrices", Read};
// The articles the cash register may sell (its module's active articles less those excluded), by
// code, fields as GetEcArticles; its active article lists by name and their articles by list
// and sort order.
inline constexpr FacadeOp<FacadeDataSet(int ecCashRegId)> GetCashRegisterArticles{kCoClass, "GetCashRegisterArticles", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecCashRegId)> GetCashRegisterCategories{kCoClass, "GetCashRegisterCategories", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecCashRegId)> GetCashRegisterCategoryArticles{kCoClass,
                                                                                          "GetCashRegisterCategoryArticles",
                                                                                          Read};
// The module's active payment types of that type (-1 every type) by SortOrder; 1101 as GetEcUnits.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, int type)> GetEcPaymentTypes{kCoClass, "GetEcPaymentTypes", Read};
// The module's items, active or not, by item type and name; 1101 as GetEcUnits.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcItems{kCoClass, "GetEcItems", Read};

// The refund and cancellation types by name; 1101 unless the caller uses a cash register.
inline constexpr FacadeOp<FacadeDataSet()> GetRefundTypes{kCoClass, "GetRefundTypes", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetCancellationTypes{kCoClass, "GetCancellationTypes", Read};
// Refunds lines of a stored receipt in one transaction and answers the refund's TrMainID: the
// one transaction row names the open session of a cash register the caller uses (as
// SaveTransaction) and pays back in cash (1) or by card (3) (1266); each listed line of the
// receipt (1264 for another's, 1113 for none) is copied with negated fee and tax, compensation
// and units 0, once (1265); the payer is the receipt's. 1115 for no such receipt, 1262 for a
// refund or cancellation, 1263 for a cancelled one, 1270 for one of another module, 1268 for an
// unknown refund type; 244 or 1102 unless the caller uses the receipt's cash register.
inline constexpr FacadeOp<int(FacadeDelta main, int orgTrMainId, int refundTypeId, QList<int> trArticleIds, QString comment)>
    SaveTrRefund{kCoClass, "SaveTrRefund", Write};
// Cancels a stored receipt whole in one transaction, in a session of its cash register (1271),
// open (1104, 1106): its lines are copied negated; answers the agreements whose level changed
// (none: the agreements keep no accumulated level) and the cancellation's TrMainID. 1263 for a
// receipt cancelled already, 1267 for one with refunded lines, 1269 for an unknown type; the
// other codes as SaveTrRefund.
inline constexpr FacadeOp<std::tuple<FacadeDataSet, int>(FacadeDelta main, int orgTrMainId, int cancellationTypeId,
                                                         QString comment)>
    SaveTrCancellation{kCoClass, "SaveTrCancellation", Write};
// The refund row of the transaction, the cancellation row; no row when it is none. 1115 and 1102
// as GetTrMain.
inline constexpr FacadeOp<FacadeDataSet(int trMainId)> GetTrRefund{kCoClass, "GetTrRefund", Read};
inline constexpr FacadeOp<FacadeDataSet(int trMainId)> GetTrCancellation{kCoClass, "GetTrCancellation", Read};
// One row of the session's cancellations and refunds; 1104, 244 and 1102 as GetSessionSums.
inline constexpr FacadeOp<FacadeDataSet(int trSessionId)> GetSessionCancelRefundTotals{kCoClass, "GetSessionCancelRefundTotals",
                                                                                       Read};

// The patient's transactions in the module at the cash registers the caller uses, by TrDate and
// TrMainID, and their article lines by TrMainID and TrArticleID; no rows for patient 0. 1101
// unless the caller uses the module.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, int patientId)> GetPatientTransactions{kCoClass, "GetPatientTransactions",
                                                                                               Read};
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, int patientId)> GetPatientTransactionArticles{
    kCoClass, "GetPatientTransactionArticles", Read};

// The patients with pending article lines in the module (stored without a receipt, neither
// refunded, cancelled nor removed), by name, with the number of their lines; 1101 unless the caller uses
// the module.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetPatientsWithPendingArticles{kCoClass,
                                                                                        "GetPatientsWithPendingArticles", Read};
// The patient's pending article lines in the module that a receipt of hers can take over (no
// company as payer, neither refunded, cancelled nor removed), by ArticleDate and TrArticleID, with
// the initials and name of their care provider; 1101 unless the caller uses the module.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, int patientId)> GetPendingArticles{kCoClass, "GetPendingArticles", Read};

// The transactions of one cash session (trSessionId above 0; 1104 for none, 1562 for one of another
// module, 244 or 1102 unless the caller uses its cash register), else the module's transactions at
// the cash registers the caller uses (1101 unless the caller uses the module); either within
// fromDate..toDate, by TrDate and TrMainID, and their article lines by TrMainID and TrArticleID.
inline constexpr FacadeOp<std::tuple<FacadeDataSet, FacadeDataSet>(int ecModuleId, QDateTime fromDate, QDateTime toDate,
                                                                   int trSessionId)>
    GetTransactionList{kCoClass, "GetTransactionList", Read};

// Article lines saved without payment (pending, paid later) in the module (1101 unless the caller
// uses it), in one transaction: New rows of the NewTransactionRecordsets layouts, items and the
// NewArticleDetailRecordsets' item codes and item functions naming their line by the TrArticleID
// the client numbered it (1114, 1140); no claims. At least one line (1902), each with a patient
// or a company as payer (1900); CreatedBy of each line is the caller's.
inline constexpr FacadeOp<void(int ecModuleId, FacadeDelta articles, FacadeDelta items, FacadeDelta itemCodes,
                               FacadeDelta itemFuncs)>
    SavePendingArticles{kCoClass, "SavePendingArticles", Write};
// As SaveTransaction, the receipt also taking over the stored pending lines listed: each a line
// of the receipt's module without receipt, neither refunded, cancelled nor removed from its
// company's list, of the receipt's company (or of its patient with no company to pay it) or, without
// a company, of its patient paying for it (1901,
// also for one listed twice or taken meanwhile). Their stored sums count into the receipt's;
// new lines may be left out when pending ones are listed. A claim names a listed pending line by
// its TrArticleID negated (1140 for none listed). Answers the agreements the receipt's lines are
// claimed under with their current reimbursement level (EcContractID, CurrentReimbLevel; none
// without claims) and the TrMainID.
inline constexpr FacadeOp<std::tuple<FacadeDataSet, int>(FacadeDelta main, FacadeDelta articles, FacadeDelta items,
                                                         FacadeDelta itemCodes, FacadeDelta itemFuncs, FacadeDelta claims,
                                                         QList<int> pendingTrArticleIds)>
    SaveTransactionWithPendingArticles{kCoClass, "SaveTransactionWithPendingArticles", Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetUnitCashRegisters,
    GetEcModuleCommonSettings,
    GetEcModuleCodeRules,
    GetOpenCashSession,
    GetLastCashSessionID,
    GetSessionEvents,
    NewCashSession,
    SaveCashSession,
    NewSessionEvents,
    SaveSessionEvents,
    GetEcPatient,
    GetPatientRelatives,
    GetPatientDefaultPayer,
    NewPatientDefaultPayer,
    SavePatientDefaultPayer,
    GetPatientRebates,
    GetPatientModuleCodes,
    GetEcModules,
    GetPatientEcItems,
    NewTransactionRecordsets,
    NewArticleDetailRecordsets,
    SaveTransaction,
    GetTrMain,
    GetTrMainArticles,
    GetTrArticle,
    GetTrArticleItems,
    GetTrArticleItemCodes,
    GetTrArticleItemFuncs,
    GetTrArticleClaim,
    GetEcArticles,
    GetActiveEcContracts,
    GetEcContractsByAddress,
    GetSessionSums,
    GetPeriodSums,
    GetCashRegisterEcUnits,
    GetEcUnits,
    GetEcUnitOwners,
    GetEcUnitUnits,
    GetEcArticleItemPrices,
    GetCashRegisterArticles,
    GetCashRegisterCategories,
    GetCashRegisterCategoryArticles,
    GetEcPaymentTypes,
    GetEcItems,
    GetEcPriceLevels,
    CloseCashSession,
    GetSessionTransactionRange,
    ConfirmTrArticleClaim,
    SaveTrArticleDiagnosis,
    GetRefundTypes,
    GetCancellationTypes,
    SaveTrRefund,
    SaveTrCancellation,
    GetTrRefund,
    GetTrCancellation,
    GetSessionCancelRefundTotals,
    GetPatientTransactions,
    GetPatientTransactionArticles,
    GetPatientsWithPendingArticles,
    SavePatientEcItems,
    GetTransactionList,
    SavePendingArticles,
    SaveTransactionWithPendingArticles,
    GetPendingArticles,
    UpdateTrArticle,
    NewEcArticle,
    SaveEcArticle,
    AddEcArticleToCategory,
};

} // namespace qor::EcClientFacade
