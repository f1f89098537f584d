#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QString>

// What the cash register view reads of a module besides its articles, on the co-class EcClient
// (docs/protocol.md, EcClient: fee calculations and combined articles): the fee calculations of
// its fee calculation mode and the parts of its combined articles. Every operation: 1101 unless
// the caller uses a cash register of the module.
namespace qor::EcRegistrationFacade {

inline constexpr FacadeCoClass kCoClass{"EcClient"};
using enum FacadeAccess;

inline constexpr int kFeeCalculationNotFoundCode = 2100;

namespace Fields {
inline const QString kEcFeeCalculateID = QStringLiteral("EcFeeCalculateID");
inline const QString kName = QStringLiteral("Name");
inline const QString kExpr = QStringLiteral("Expr");
inline const QString kExprVar = QStringLiteral("ExprVar");
inline const QString kVAT = QStringLiteral("VAT");
inline const QString kFeeIncludesVat = QStringLiteral("FeeIncludesVat");
inline const QString kEcStructureArticleID = QStringLiteral("EcStructureArticleID");
inline const QString kEcArticleID = QStringLiteral("EcArticleID");
inline const QString kPayingPart = QStringLiteral("PayingPart");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kEcCategoryID = QStringLiteral("EcCategoryID");
} // namespace Fields

// The module's fee calculations by sort order and name: EcFeeCalculateID, Name.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcFeeCalculations{kCoClass, "GetEcFeeCalculations", Read};
// One fee calculation: EcFeeCalculateID, Name, Expr, ExprVar (lines Name=Value), VAT (the rate in
// percent, 0 for none), FeeIncludesVat; 2100 for no such fee calculation, 1101 as for its module.
inline constexpr FacadeOp<FacadeDataSet(int ecFeeCalculateId)> GetEcFeeCalculation{kCoClass, "GetEcFeeCalculation", Read};
// The parts of the module's active combined articles by combined article and sort order:
// EcStructureArticleID, EcArticleID, PayingPart, SortOrder.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcStructureArticleParts{kCoClass, "GetEcStructureArticleParts", Read};

// The module's active combined articles by name: EcStructureArticleID, Name.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcStructureArticles{kCoClass, "GetEcStructureArticles", Read};
// The module's active combined articles in its article lists, by article list and sort order:
// EcStructureArticleID, EcCategoryID.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetCategoryStructureArticles{kCoClass, "GetCategoryStructureArticles",
                                                                                      Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetEcFeeCalculations, GetEcFeeCalculation, GetEcStructureArticleParts,
                                                      GetEcStructureArticles, GetCategoryStructureArticles};

} // namespace qor::EcRegistrationFacade
