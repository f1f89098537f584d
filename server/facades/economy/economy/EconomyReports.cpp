/*
 * Builds the receipt reports, for a set of cash register sessions or for one module over a period,
 * as two data sets: article lines and the items of those lines. Both entry points keep one order:
 * check the arguments, check the caller's rights, refuse selections that cannot be answered, and
 * only then fill a filter and read. The filter gathers SQL conditions with their bound values once
 * and serves both queries, so lines and items are restricted alike.
 */
#include "CallContext.h"
#include "DataSetTypes.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

#include <QVariantHash>

namespace qor {

using namespace EcReportFacade;

namespace {

// The conditions and sort orders further down name the aliases m, a, d and i of these two selects,
// so an alias cannot change here alone. created_by holds a user_data_id; the join to user_data
// yields the user_id that the cashier condition compares.
const QString kArticleSelect = QStringLiteral(
    "SELECT a.tr_article_id AS TrArticleID, a.ec_article_id AS EcArticleID, m.ec_payment_type AS EcPaymentType, "
    "a.cancel_refund_status AS CancelRefundStatus, a.sub_fee AS SubFee, a.sub_comp AS SubComp, a.sub_tax AS SubTax "
    "FROM tr_mains m JOIN tr_articles a ON a.tr_main_id = m.tr_main_id "
    "JOIN user_data d ON d.user_data_id = m.created_by");
// tr_articles is joined although only item columns are returned, because the shared conditions
// name a.ec_unit_id and a.owned_by.
const QString kItemSelect = QStringLiteral(
    "SELECT i.tr_article_id AS TrArticleID, i.ec_item_id AS EcItemID, i.sub_fee AS SubFee, i.sub_comp AS SubComp, "
    "i.sub_tax AS SubTax FROM tr_mains m JOIN tr_articles a ON a.tr_main_id = m.tr_main_id "
    "JOIN tr_article_items i ON i.tr_article_id = a.tr_article_id "
    "JOIN user_data d ON d.user_data_id = m.created_by");

// The conditions on the receipts of one report, every value bound.
class ReceiptFilter {
public:
    // The name is passed without the colon that the condition writes before it. A name used twice
    // would overwrite the first value in the hash, so each call needs its own.
    void Require(const QString& condition, const QString& name, const QVariant& value)
    {
        m_conditions << condition;
        m_bindings.insert(name, value);
    }

    // No condition for an empty list.
    template <typename T>
    void RequireIn(const QString& column, const QString& name, const SelectionList<T>& list)
    {
        RequireInSet(column + QStringLiteral(" IN (%1)"), name, list);
    }

    // condition with its "%1" replaced by the list's bound values; none for an empty list.
    template <typename T>
    void RequireInSet(const QString& condition, const QString& name, const SelectionList<T>& list)
    {
        if (list.values.isEmpty())
            return;
        QStringList placeholders;
        for (qsizetype i = 0; i < list.values.size(); ++i) {
            // With the name "unit" and the values 4 and 7 this binds unit0 = 4 and unit1 = 7, and
            // the condition ends as "m.unit_id IN (:unit0, :unit1)".
            const QString placeholder = name + QString::number(i);
            placeholders << QLatin1Char(':') + placeholder;
            m_bindings.insert(placeholder, list.values.at(i));
        }
        m_conditions << condition.arg(placeholders.join(QStringLiteral(", ")));
    }

    // Needs at least one condition, since WHERE is written in any case; both reports add their own
    // before the optional ones. Reading leaves the filter unchanged, so it can run against several
    // selects.
    FacadeDataSet Read(CallContext& context, const QString& select, const QString& order, const QList<FieldDef>& fields) const
    {
        // One arg call with three texts replaces the markers in a single pass, so a percent sign
        // inside an inserted text is not taken for a marker.
        SqlQuery query(context.Db(),
                       QStringLiteral("%1 WHERE %2 ORDER BY %3").arg(select, m_conditions.join(QStringLiteral(" AND ")), order));
        for (auto binding = m_bindings.cbegin(); binding != m_bindings.cend(); ++binding)
            query.Bind(binding.key(), binding.value());
        return ExecToDataSet(query, fields);
    }

private:
    QStringList m_conditions;
    QVariantHash m_bindings;
};

// The receipts record no states yet: a list that would restrict by them is refused (1116).
void RequireRecordedSelections(const EconomyReports::Selection& selection)
{
    if (!selection.includeStates.values.isEmpty() || !selection.excludeStates.values.isEmpty())
        throw FacadeError(EconomyReports::kUnrecordedSelectionCode);
}

// The restrictions are joined with AND to those the caller has already set. A list on a nullable
// column also drops the rows that have NULL there: once care providers are named, lines without an
// owned_by disappear.
ReportData ReadSelected(CallContext& context, ReceiptFilter& filter, const EconomyReports::Selection& selection)
{
    filter.RequireIn(QStringLiteral("m.ec_cash_reg_id"), QStringLiteral("register"), selection.cashRegisterIDs);
    filter.RequireIn(QStringLiteral("d.user_id"), QStringLiteral("cashier"), selection.cashierIDs);
    filter.RequireIn(QStringLiteral("m.unit_id"), QStringLiteral("unit"), selection.qorUnitIDs);
    filter.RequireIn(QStringLiteral("a.ec_unit_id"), QStringLiteral("ecUnit"), selection.ecUnitIDs);
    // A line's care provider is a version of a user; the list names users.
    filter.RequireInSet(QStringLiteral("a.owned_by IN (SELECT o.user_data_id FROM user_data o WHERE o.user_id IN (%1))"),
                        QStringLiteral("careProvider"), selection.careProviderIDs);
    filter.RequireIn(QStringLiteral("m.address_id"), QStringLiteral("company"), selection.companyIDs);
    return {filter.Read(context, kArticleSelect, QStringLiteral("a.tr_article_id"), TransactionArticleFields()),
            filter.Read(context, kItemSelect, QStringLiteral("i.tr_article_item_id"), ArticleItemFields())};
}

} // namespace

// The rights are checked for every session named, so one session at a register the caller may not
// use refuses the whole report before any receipt is read.
ReportData EconomyReports::SessionData(CallContext& context, const IdSelection& sessionIDs, const Selection& selection)
{
    if (sessionIDs.values.isEmpty())
        throw FacadeError(kNoSessionCode);
    for (const int session : sessionIDs.values)
        EconomyRights::RequireCashRegisterUser(context, CashSessions::Of(context, session).ecCashRegId);
    RequireRecordedSelections(selection);
    ReceiptFilter filter;
    filter.RequireIn(QStringLiteral("m.tr_session_id"), QStringLiteral("session"), sessionIDs);
    return ReadSelected(context, filter, selection);
}

ReportData EconomyReports::PeriodData(CallContext& context, int ecModuleId, const QDateTime& fromDate, const QDateTime& toDate,
                                      const Selection& selection)
{
    if (!fromDate.isValid() || !toDate.isValid())
        throw FacadeError(kNoPeriodCode);
    // The console's administrators run the module's reports as its users do.
    EconomyRights::RequireEcModuleReader(context, ecModuleId);
    RequireRecordedSelections(selection);
    ReceiptFilter filter;
    filter.Require(QStringLiteral("m.ec_module_id = :module"), QStringLiteral("module"), ecModuleId);
    // Both ends of the period are included. A toDate before fromDate is no error; it matches no
    // receipt.
    filter.Require(QStringLiteral("m.tr_date >= :fromDate"), QStringLiteral("fromDate"), fromDate);
    filter.Require(QStringLiteral("m.tr_date <= :toDate"), QStringLiteral("toDate"), toDate);
    return ReadSelected(context, filter, selection);
}

} // namespace qor
