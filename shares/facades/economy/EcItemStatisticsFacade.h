#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <QList>

// The articles an economy report counts, the items each article has and the module's item types,
// of a cash register session or of a module's period: operations of the "EcClient" co-class
// (docs/protocol.md, EcClient item statistics).
namespace qor::EcItemStatisticsFacade {

inline constexpr FacadeCoClass kCoClass{"EcClient"};
using enum FacadeAccess;

// EcArticleId, Name.
QList<FieldDef> ReportArticleFields();
// EcArticleId, EcItemId, EcItemTypeId, Name (of the item).
QList<FieldDef> ArticleItemFields();
// EcItemTypeId, Name, Type.
QList<FieldDef> ItemTypeFields();

// The articles of the session's receipt lines by code; 1104 for no such session, 244 or 1102
// unless the caller uses its cash register, as every session operation here.
inline constexpr FacadeOp<FacadeDataSet(int trSessionId)> GetSessionArticles{kCoClass, "GetSessionArticles", Read};
// The items of those articles, by article and the article's item order.
inline constexpr FacadeOp<FacadeDataSet(int trSessionId)> GetSessionArticleItems{kCoClass, "GetSessionArticleItems", Read};
// The item types of the session's module by id.
inline constexpr FacadeOp<FacadeDataSet(int trSessionId)> GetSessionItemTypes{kCoClass, "GetSessionItemTypes", Read};
// The same for the module's receipts dated from fromDate to toDate at the cash registers the caller
// uses (those GetPeriodSums counts); 1101 unless the caller uses the module, 1143 for an invalid
// date, as every period operation here.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, QDateTime fromDate, QDateTime toDate)> GetPeriodArticles{
    kCoClass, "GetPeriodArticles", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, QDateTime fromDate, QDateTime toDate)> GetPeriodArticleItems{
    kCoClass, "GetPeriodArticleItems", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, QDateTime fromDate, QDateTime toDate)> GetPeriodItemTypes{
    kCoClass, "GetPeriodItemTypes", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetSessionArticles, GetSessionArticleItems, GetSessionItemTypes,
                                                      GetPeriodArticles,  GetPeriodArticleItems,  GetPeriodItemTypes};

} // namespace qor::EcItemStatisticsFacade
