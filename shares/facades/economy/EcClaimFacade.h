#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <QList>
#include <tuple>

// The economy's claims to payers and their claim bases, operations of the "EcClient" co-class
// (docs/protocol.md, EcClient claims).
namespace qor::EcClaimFacade {

inline constexpr FacadeCoClass kCoClass{"EcClient"};
using enum FacadeAccess;

inline constexpr int kAgreementNotFoundCode = 1600;
inline constexpr int kClaimBasisNotFoundCode = 1601;
inline constexpr int kClaimOfAnotherBasisCode = 1602;
inline constexpr int kNewClaimRowCode = 1603;
// The new version of a claim (SaveTrArticleWithClaim).
inline constexpr int kClaimVersionOneLineCode = 2390;
inline constexpr int kClaimVersionOtherAgreementCode = 2392;
inline constexpr int kClaimVersionOtherFeeCode = 2393;
inline constexpr int kClaimVersionOtherModuleCode = 2394;
inline constexpr int kClaimVersionChangedMeanwhileCode = 2395;

// EcContractID, AgreementID (null for none), Name, AgreementCode, AddressID (0 for none), CurrentReimbLevel,
// AckReimbursement, InitialReimbursement (Currency), ManualLevelShift, ReimbursementLimit1,
// ReimbursementLimit2 (Currency).
QList<FieldDef> AgreementFields();
// One claim each: TrArticleClaimID, Version, Cancelled (1: the claimed line is cancelled),
// Preliminary, ConfirmedBy (user data id, 0 for none), OwnedBy, EcUnitID, EcUnitName, EcArticleID,
// EcArticleCode, ArticleName, ReimbursementLevel, Ackumulate, SubComp, SubFee, ClaimedComp
// (Currency), SubUnits (Float), NetCompensation, TrDate, Number, PatientID, PatientName,
// CodeNumber, Created, ArticleDate, TrArticleID, DiagnoseCode (null without diagnosis).
QList<FieldDef> ClaimFields();
// TrClaimBasisID, EcContractID, Created, CreatedBy (user data id), Comment.
QList<FieldDef> ClaimBasisFields();
// TrClaimBasisID, Created, Name (the agreement's), CreatedBy, Comment.
QList<FieldDef> ClaimBasisLogFields();
// TrArticleClaimID, LastVersion, EcContractID.
QList<FieldDef> ClaimHeadFields();
// TrArticleClaimID, Version, ConfirmedBy (null for none), Confirmed.
QList<FieldDef> UnconfirmedClaimFields();
// DiagnoseCode, DiagnoseName.
QList<FieldDef> ClaimArticleFields();
// PluginReportID.
QList<FieldDef> ModulePluginReportFields();
// TrArticleClaimID, Version, Created, CreatedBy (user data id).
QList<FieldDef> ClaimVersionListFields();
// TrArticleID, OriginalTrArticleID (the line of the original payment), Created, CreatedBy, ArticleDate,
// OwnedBy, PatientID, Preliminary, ConfirmedBy (0 for none), confirmed, ArticleName, EcArticleCode,
// EcArticleid, SubComp, SubUnits (Float), ClaimedComp, SubFee, ReimbursementLevel, EcUnitID, Version.
QList<FieldDef> ClaimVersionFields();
// EcCashRegID, Name.
QList<FieldDef> CashRegisterNameFields();

// Every operation on an agreement answers 1600 for no such agreement and 1101 unless the caller
// uses a cash register of its module.
inline constexpr FacadeOp<FacadeDataSet(int ecContractId)> GetEcContract{kCoClass, "GetEcContract", Read};
// The agreement's claims in no claim basis, paid on or before the day of toDate, by payment.
inline constexpr FacadeOp<FacadeDataSet(int ecContractId, QDateTime toDate)> GetNewClaims{kCoClass, "GetNewClaims", Read};
// The agreement's claims paid from the day of fromDate to the day of toDate, in a basis or not.
inline constexpr FacadeOp<FacadeDataSet(int ecContractId, QDateTime fromDate, QDateTime toDate)> GetClaims{kCoClass, "GetClaims",
                                                                                                           Read};
// The claims of GetNewClaims that nobody has confirmed, for SaveClaims.
inline constexpr FacadeOp<FacadeDataSet(int ecContractId, QDateTime toDate)> GetUnconfirmedClaims{kCoClass,
                                                                                                  "GetUnconfirmedClaims", Read};
// Confirms the modified rows' claims by the caller now (whatever ConfirmedBy and Confirmed the
// rows carry); 1261 for no such claim, 1602 for one in a claim basis already, 1603 for a new row.
inline constexpr FacadeOp<void(FacadeDelta claims)> SaveClaims{kCoClass, "SaveClaims", Write};
// Puts every claim of GetNewClaims into a new claim basis made by the caller now and answers its
// id; 0 and no basis when there is no such claim. The third argument is kept for the callers and
// must be 0.
inline constexpr FacadeOp<int(int ecContractId, QDateTime toDate, int reserved)> CreateClaimBasis{kCoClass, "CreateClaimBasis",
                                                                                                  Write};
// The basis row and its claims; 1601 for no such basis, 1101 as for its agreement.
inline constexpr FacadeOp<FacadeDataSet(int trClaimBasisId)> GetClaimBasis{kCoClass, "GetClaimBasis", Read};
inline constexpr FacadeOp<FacadeDataSet(int trClaimBasisId)> GetClaimBasisClaims{kCoClass, "GetClaimBasisClaims", Read};
// The module's claim bases created on or after the day of fromDate, newest first; 1101 unless
// the caller uses the module.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, QDateTime fromDate)> GetClaimBases{kCoClass, "GetClaimBases", Read};
// The claim's newest version and agreement; 1261 for no such claim, 1101 as for its agreement.
inline constexpr FacadeOp<FacadeDataSet(int trArticleClaimId)> GetClaim{kCoClass, "GetClaim", Read};
// The diagnosis of a claimed line; 1141 for no such line, 1102 unless the caller uses its cash register,
// 1961 for a line with a diagnosis whose responsible care provider is another user.
inline constexpr FacadeOp<FacadeDataSet(int trArticleId)> GetClaimArticle{kCoClass, "GetClaimArticle", Read};
inline constexpr int kClaimDiagnosisNotOwnCode = 1961;
// The plug-in reports the module runs for its claim bases and summations; 1101 unless the caller
// uses the module.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetPluginReports{kCoClass, "GetPluginReports", Read};

// The claim's versions by number, and one of them (no row for another number); 1261 and 1101 as GetClaim.
inline constexpr FacadeOp<FacadeDataSet(int trArticleClaimId)> GetClaimVersions{kCoClass, "GetClaimVersions", Read};
inline constexpr FacadeOp<FacadeDataSet(int trArticleClaimId, int version)> GetClaimVersion{kCoClass, "GetClaimVersion", Read};
// The cash register's name; 1100, 244 and 1102 as the cash register operations.
inline constexpr FacadeOp<FacadeDataSet(int ecCashRegId)> GetCashRegister{kCoClass, "GetCashRegister", Read};

// The economy units under the agreement by name: EcUnitID, Name; 1600 and 1101 as GetEcContract.
inline constexpr FacadeOp<FacadeDataSet(int ecContractId)> GetEcContractUnits{kCoClass, "GetEcContractUnits", Read};

// A new version of the existing claim trArticleClaimId: the one new line (Articles of
// NewTransactionRecordsets, stored without a receipt and marked as an edited claim) with its
// items, item codes and item functions, and the one claim row naming it, stored in one
// transaction; the claim's newest version then names that line and the claim row's level and
// flags (confirmed by the caller now unless preliminary). Answers the new line's TrArticleID and
// the claim's id. 1261 for no such claim, 1101 unless the caller uses the module of the claim's agreement, 244 and
// 1102 unless the caller uses the cash register of the claim's payment; 1108 for a stored row,
// 2390 unless one line and one claim come, 2392 for another
// agreement, 2393 for a fee other than the newest version's, 2394 for a line of another module,
// 2395 when the claim got a version meanwhile; the item codes as SaveTransaction.
inline constexpr FacadeOp<std::tuple<int, int>(FacadeDelta articles, FacadeDelta items, FacadeDelta itemCodes,
                                               FacadeDelta itemFuncs, FacadeDelta claims, int ecContractId, int trArticleClaimId)>
    SaveTrArticleWithClaim{kCoClass, "SaveTrArticleWithClaim", Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetEcContract,      GetNewClaims,           GetClaims,           GetUnconfirmedClaims, SaveClaims,
    CreateClaimBasis,   GetClaimBasis,          GetClaimBasisClaims, GetClaimBases,        GetClaim,
    GetClaimArticle,    GetPluginReports,       GetClaimVersions,    GetClaimVersion,      GetCashRegister,
    GetEcContractUnits, SaveTrArticleWithClaim,
};

} // namespace qor::EcClaimFacade
