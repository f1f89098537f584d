#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>
#include <type_traits>

// The economy reports: the registered transaction articles of a cash register session or of a
// period, with their items, as the report runs count them (docs/protocol.md, EcReport).
namespace qor::EcReportFacade {

inline constexpr FacadeCoClass kCoClass{"EcReport"};
using enum FacadeAccess;

namespace Fields {
inline const QString kTrArticleID = QStringLiteral("TrArticleID");
inline const QString kEcArticleID = QStringLiteral("EcArticleID");
inline const QString kEcPaymentType = QStringLiteral("EcPaymentType");
inline const QString kCancelRefundStatus = QStringLiteral("CancelRefundStatus");
inline const QString kEcItemID = QStringLiteral("EcItemID");
inline const QString kSubFee = QStringLiteral("SubFee");
inline const QString kSubComp = QStringLiteral("SubComp");
inline const QString kSubTax = QStringLiteral("SubTax");
} // namespace Fields

// Bits of CancelRefundStatus; 0 is neither.
inline constexpr int kRefundedPayment = 1;
inline constexpr int kRefundingTransaction = 2;
inline constexpr int kCancelledPayment = 4;
inline constexpr int kCancellingTransaction = 8;

// A selection list argument: null on the wire when empty (no restriction), else the array of
// its values.
template <typename T>
struct SelectionList {
    QList<T> values;
};
using IdSelection = SelectionList<int>;
using TextSelection = SelectionList<QString>;

// One row per registered transaction article: TrArticleID, EcArticleID, EcPaymentType,
// CancelRefundStatus, SubFee, SubComp, SubTax (fee, reimbursement and VAT).
inline QList<FieldDef> TransactionArticleFields()
{
    return {{Fields::kTrArticleID, FieldType::Integer},   {Fields::kEcArticleID, FieldType::Integer},
            {Fields::kEcPaymentType, FieldType::Integer}, {Fields::kCancelRefundStatus, FieldType::Integer},
            {Fields::kSubFee, FieldType::Currency},       {Fields::kSubComp, FieldType::Currency},
            {Fields::kSubTax, FieldType::Currency}};
}

// One row per item of a transaction article: TrArticleID, EcItemID, SubFee, SubComp, SubTax.
inline QList<FieldDef> ArticleItemFields()
{
    return {{Fields::kTrArticleID, FieldType::Integer},
            {Fields::kEcItemID, FieldType::Integer},
            {Fields::kSubFee, FieldType::Currency},
            {Fields::kSubComp, FieldType::Currency},
            {Fields::kSubTax, FieldType::Currency}};
}

// TransactionArticles, ArticleItems.
using ReportData = std::tuple<FacadeDataSet, FacadeDataSet>;

// The transaction articles of the cash register sessions, restricted by cash registers, cash
// register units, cashiers, responsible care providers, transaction states to include or to
// exclude, companies and care units (each null: no restriction).
inline constexpr FacadeOp<ReportData(IdSelection sessionIDs, IdSelection cashRegisterIDs, IdSelection ecUnitIDs,
                                     IdSelection cashierIDs, IdSelection careProviderIDs, TextSelection includeStates,
                                     TextSelection excludeStates, IdSelection companyIDs, IdSelection qorUnitIDs)>
    GetSessionReportData{kCoClass, "GetSessionReportData", Read};
// The transaction articles of the economy module registered from fromDate to toDate, with the
// same restrictions.
inline constexpr FacadeOp<ReportData(int ecModuleID, QDateTime fromDate, QDateTime toDate, IdSelection cashRegisterIDs,
                                     IdSelection ecUnitIDs, IdSelection cashierIDs, IdSelection careProviderIDs,
                                     TextSelection includeStates, TextSelection excludeStates, IdSelection companyIDs,
                                     IdSelection qorUnitIDs)>
    GetPeriodReportData{kCoClass, "GetPeriodReportData", Read};

// The stored report and list definitions of an economy module, one row each: EcReportID,
// EcModuleID, Name, ReportDefID (the print definition; null for none), Type (kReportKind or
// kListKind), Active and ReportDef (the definition document's text).
namespace Fields {
inline const QString kEcReportID = QStringLiteral("EcReportID");
inline const QString kEcModuleID = QStringLiteral("EcModuleID");
inline const QString kName = QStringLiteral("Name");
inline const QString kReportDefID = QStringLiteral("ReportDefID");
inline const QString kType = QStringLiteral("Type");
inline const QString kActive = QStringLiteral("Active");
inline const QString kReportDef = QStringLiteral("ReportDef");
inline const QString kEcItemName = QStringLiteral("EcItemName");
inline const QString kEcItemTypeID = QStringLiteral("EcItemTypeID");
inline const QString kEcItemTypeName = QStringLiteral("EcItemTypeName");
inline const QString kShortName = QStringLiteral("ShortName");
inline const QString kState = QStringLiteral("State");
} // namespace Fields

inline constexpr int kReportKind = 1;
inline constexpr int kListKind = 2;

// The transactions holding the article lines and those lines, as EcClient.GetTransactionList
// gives them; only transactions at cash registers the caller uses, none for an empty list.
inline constexpr FacadeOp<std::tuple<FacadeDataSet, FacadeDataSet>(IdSelection trArticleIDs)> GetTransactionsByArticles{
    kCoClass, "GetTransactionsByArticles", Read};

inline constexpr FacadeOp<FacadeDataSet(int ecModuleID)> GetEcReportList{kCoClass, "GetEcReportList", Read};
inline constexpr FacadeOp<FacadeDataSet(int ecReportID)> GetEcReportRecord{kCoClass, "GetEcReportRecord", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewEcReportRecord{kCoClass, "NewEcReportRecord", Read};
// The id of the first new row, else of the first row sent.
inline constexpr FacadeOp<int(FacadeDelta reports)> SaveEcReports{kCoClass, "SaveEcReports", Write};
// EcItemID, EcItemName, EcItemTypeID, EcItemTypeName, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleID)> GetReportItems{kCoClass, "GetReportItems", Read};
// EcArticleID, ShortName, Name, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleID)> GetReportArticles{kCoClass, "GetReportArticles", Read};
// EcItemTypeID, Name, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleID)> GetReportItemTypes{kCoClass, "GetReportItemTypes", Read};
// State: the transaction states a definition can choose from.
inline constexpr FacadeOp<FacadeDataSet()> GetReportStates{kCoClass, "GetReportStates", Read};
// ReportDefID, Name: the active print definitions of a report item.
inline constexpr FacadeOp<FacadeDataSet(QString reportItem)> GetPrintDefinitions{kCoClass, "GetPrintDefinitions", Read};
// The report items that economy reports and the transaction list per article print through.
inline constexpr char kReportItem[] = "Economy_Report";
inline constexpr char kTransListPerArticleItem[] = "Economy_TransListPerArticle";

namespace Fields {
inline const QString kEcCashRegID = QStringLiteral("EcCashRegID");
inline const QString kEcCashRegName = QStringLiteral("EcCashRegName");
} // namespace Fields
// EcCashRegID, EcCashRegName, EcModuleID: the cash registers the user uses; the caller's own only.
inline constexpr FacadeOp<FacadeDataSet(int userID)> GetReportCashRegisters{kCoClass, "GetReportCashRegisters", Read};

namespace Fields {
inline const QString kUnitID = QStringLiteral("UnitID");
inline const QString kUserID = QStringLiteral("UserID");
} // namespace Fields
// UnitID, Name: the active care units of the organisation.
inline constexpr FacadeOp<FacadeDataSet()> GetReportUnits{kCoClass, "GetReportUnits", Read};
// UserID, Name: the active users who are members of the unit.
inline constexpr FacadeOp<FacadeDataSet(int unitID)> GetUnitUsers{kCoClass, "GetUnitUsers", Read};
// EcUnitID, EcUnitName (and the unit's agreement and price level): the module's active cash
// register units.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleID)> GetCashRegisterUnits{kCoClass, "GetCashRegisterUnits", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetSessionReportData, GetPeriodReportData, GetEcReportList,
                                                      GetEcReportRecord,    NewEcReportRecord,   SaveEcReports,
                                                      GetReportItems,       GetReportArticles,   GetReportItemTypes,
                                                      GetReportStates,      GetPrintDefinitions, GetReportCashRegisters,
                                                      GetReportUnits,       GetUnitUsers,        GetTransactionsByArticles,
                                                      GetCashRegisterUnits};

} // namespace qor::EcReportFacade

namespace qor {

template <typename T>
struct FacadeCodec<EcReportFacade::SelectionList<T>> {
    static QCborValue Encode(const EcReportFacade::SelectionList<T>& list)
    {
        if (list.values.isEmpty())
            return QCborValue(nullptr);
        QCborArray items;
        for (const T& value : list.values)
            items.append(value);
        return items;
    }
    // Null and an empty array both read as no restriction.
    static EcReportFacade::SelectionList<T> Decode(const QCborArray& items, qsizetype index, FacadeItem role)
    {
        EcReportFacade::SelectionList<T> list;
        if (index < items.size() && items.at(index).isNull())
            return list;
        const QCborArray array = ArgArray(items, index, role);
        for (qsizetype i = 0; i < array.size(); ++i) {
            if constexpr (std::is_same_v<T, int>)
                list.values.append(ArgInt(array, i, role));
            else
                list.values.append(ArgString(array, i, role));
        }
        return list;
    }
};

} // namespace qor
