#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

// The code values stored with receipts and their article lines, operations of the "EcClient"
// co-class (docs/protocol.md, EcClient stored code values).
namespace qor::EcStoredCodeFacade {

inline constexpr FacadeCoClass kCoClass{"EcClient"};
using enum FacadeAccess;

namespace Fields {
inline const QString kInformationLevel = QStringLiteral("InformationLevel");
inline const QString kCodeSysID = QStringLiteral("CodeSysID");
inline const QString kCodeSysName = QStringLiteral("CodeSysName");
inline const QString kCodeValue = QStringLiteral("CodeValue");
inline const QString kEcItemID = QStringLiteral("EcItemID");
} // namespace Fields

// What a stored code value belongs to (InformationLevel).
inline constexpr int kCashRegisterLevel = 1;
inline constexpr int kPaymentTypeLevel = 2;
inline constexpr int kCareProviderLevel = 3;
inline constexpr int kEcUnitLevel = 4;
inline constexpr int kArticleLevel = 5;
inline constexpr int kQorUnitLevel = 6;

// InformationLevel, CodeSysID, CodeSysName (the code system's term), CodeValue.
QList<FieldDef> StoredCodeFields();

// The code values stored with the line (care provider, economy unit, article, care unit) and with
// its receipt (cash register, payment type), by InformationLevel; 1141 for no such line, 1102
// unless the caller uses the cash register of its receipt (1101: the module of a pending line).
inline constexpr FacadeOp<FacadeDataSet(int trArticleId)> GetTrArticleCodeValues{kCoClass, "GetTrArticleCodeValues", Read};
// The code values stored with one item of the line, InformationLevel 0; rights as above.
inline constexpr FacadeOp<FacadeDataSet(int trArticleId, int ecItemId)> GetTrArticleItemCodeValues{kCoClass,
                                                                                                   "GetTrArticleItemCodeValues",
                                                                                                   Read};

// EcItemID, CodeSysID, CodeValue: the code values of the module's items, one item's rows together
// by EcItemID, that the cash register view hands to the new lines (sent with their items as
// ItemCodes); 1101 unless the caller uses the module.
QList<FieldDef> ItemCodeFields();
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcItemCodes{kCoClass, "GetEcItemCodes", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetTrArticleCodeValues, GetTrArticleItemCodeValues, GetEcItemCodes};

} // namespace qor::EcStoredCodeFacade
