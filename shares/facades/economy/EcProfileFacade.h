#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QString>

// The reimbursement side of an economy module on the co-class EcAdmin (docs/protocol.md, EcAdmin
// profiles): application profiles with the articles and article lists they include,
// reimbursement unit prices, fee calculations and summation types. Every operation: 197 unless
// the caller is a system administrator.
namespace qor::EcProfileFacade {

inline constexpr FacadeCoClass kCoClass{"EcAdmin"};
using enum FacadeAccess;

// Deleting a reimbursement unit price an economy unit uses.
inline constexpr int kPriceLevelInUseCode = 1662;

namespace Fields {
inline const QString kEcModuleID = QStringLiteral("EcModuleID");
inline const QString kName = QStringLiteral("Name");
inline const QString kActive = QStringLiteral("Active");
inline const QString kEcModuleProfileID = QStringLiteral("EcModuleProfileID");
inline const QString kEcArticleID = QStringLiteral("EcArticleID");
inline const QString kEcArticleCode = QStringLiteral("EcArticleCode");
inline const QString kEcCategoryID = QStringLiteral("EcCategoryID");
inline const QString kEcPriceLevelID = QStringLiteral("EcPriceLevelID");
inline const QString kCompUnitPrice = QStringLiteral("CompUnitPrice");
inline const QString kEcFeeCalculateID = QStringLiteral("EcFeeCalculateID");
inline const QString kExpr = QStringLiteral("Expr");
inline const QString kExprVar = QStringLiteral("ExprVar");
inline const QString kVAT = QStringLiteral("VAT");
inline const QString kFeeIncludesVat = QStringLiteral("FeeIncludesVat");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kEcSummationTypeID = QStringLiteral("EcSummationTypeID");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kMode = QStringLiteral("Mode");
inline const QString kIndicator = QStringLiteral("Indicator");
inline const QString kTag = QStringLiteral("Tag");
} // namespace Fields

// The modes of a summation type.
inline constexpr int kAllCashRegisters = 0;
inline constexpr int kOneCashRegister = 1;

// One profile: EcModuleProfileID, EcModuleID, Name, Active; none for id 0.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleProfileId)> GetEcModuleProfile{kCoClass, "GetEcModuleProfile", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewEcModuleProfile{kCoClass, "GetNewEcModuleProfile", Read};
// The id of the saved row.
inline constexpr FacadeOp<int(FacadeDelta profiles)> SaveEcModuleProfile{kCoClass, "SaveEcModuleProfile", Write};
// The articles the profile includes by article number: EcArticleID, EcArticleCode, Name, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleProfileId)> GetEcModuleProfileArticles{kCoClass, "GetEcModuleProfileArticles",
                                                                                           Read};
// 1383 for no such profile or article, 1382 for an article of another module; adding twice is one.
inline constexpr FacadeOp<void(int ecModuleProfileId, int ecArticleId)> AddEcModuleProfileArticle{kCoClass,
                                                                                                  "AddEcModuleProfileArticle",
                                                                                                  Write};
inline constexpr FacadeOp<void(int ecModuleProfileId, int ecArticleId)> RemoveEcModuleProfileArticle{
    kCoClass, "RemoveEcModuleProfileArticle", Write};
// The article lists the profile includes by name: EcCategoryID, Name, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleProfileId)> GetEcModuleProfileCategories{kCoClass,
                                                                                             "GetEcModuleProfileCategories",
                                                                                             Read};
// 1383, 1382 as for the articles.
inline constexpr FacadeOp<void(int ecModuleProfileId, int ecCategoryId)> AddEcModuleProfileCategory{kCoClass,
                                                                                                    "AddEcModuleProfileCategory",
                                                                                                    Write};
inline constexpr FacadeOp<void(int ecModuleProfileId, int ecCategoryId)> RemoveEcModuleProfileCategory{
    kCoClass, "RemoveEcModuleProfileCategory", Write};

// One reimbursement unit price: EcPriceLevelID, EcModuleID, Name, CompUnitPrice (ten-thousandths),
// Active.
inline constexpr FacadeOp<FacadeDataSet(int ecPriceLevelId)> GetEcPriceLevel{kCoClass, "GetEcPriceLevel", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewEcPriceLevel{kCoClass, "GetNewEcPriceLevel", Read};
// The id of the saved row; 1662 for deleting one that an economy unit uses.
inline constexpr FacadeOp<int(FacadeDelta priceLevels)> SaveEcPriceLevel{kCoClass, "SaveEcPriceLevel", Write};

// Fee calculations by order and name: EcFeeCalculateID, EcModuleID, Name, Expr, ExprVar (a
// variable "name=value" a line), VAT (percent, null for none), FeeIncludesVat, SortOrder,
// Indicator (null for none), Active, Tag.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcFeeCalculates{kCoClass, "GetEcFeeCalculates", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecFeeCalculateId)> GetEcFeeCalculate{kCoClass, "GetEcFeeCalculate", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewEcFeeCalculate{kCoClass, "GetNewEcFeeCalculate", Read};
inline constexpr FacadeOp<int(FacadeDelta feeCalculates)> SaveEcFeeCalculate{kCoClass, "SaveEcFeeCalculate", Write};

// Summation types by name: EcSummationTypeID, EcModuleID, Name, Description, Mode (0 all cash
// registers, 1 one selected), Active.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcSummationTypes{kCoClass, "GetEcSummationTypes", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecSummationTypeId)> GetEcSummationType{kCoClass, "GetEcSummationType", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewEcSummationType{kCoClass, "GetNewEcSummationType", Read};
// The id of the first saved row.
inline constexpr FacadeOp<int(FacadeDelta summationTypes)> SaveEcSummationTypes{kCoClass, "SaveEcSummationTypes", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetEcModuleProfile,
                                                      GetNewEcModuleProfile,
                                                      SaveEcModuleProfile,
                                                      GetEcModuleProfileArticles,
                                                      AddEcModuleProfileArticle,
                                                      RemoveEcModuleProfileArticle,
                                                      GetEcModuleProfileCategories,
                                                      AddEcModuleProfileCategory,
                                                      RemoveEcModuleProfileCategory,
                                                      GetEcPriceLevel,
                                                      GetNewEcPriceLevel,
                                                      SaveEcPriceLevel,
                                                      GetEcFeeCalculates,
                                                      GetEcFeeCalculate,
                                                      GetNewEcFeeCalculate,
                                                      SaveEcFeeCalculate,
                                                      GetEcSummationTypes,
                                                      GetEcSummationType,
                                                      GetNewEcSummationType,
                                                      SaveEcSummationTypes};

} // namespace qor::EcProfileFacade
