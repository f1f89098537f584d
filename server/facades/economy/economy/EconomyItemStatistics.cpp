/*
 * Answers which articles, article items and item types belong to a set of receipts, chosen either
 * by cash session or by module and period. SessionReceipts and PeriodReceipts check the caller's
 * rights and describe the set as a piece of SQL with its bindings. Articles, ArticleItems and
 * ItemTypes then put that piece into their own select, and Answer binds the values and runs it.
 * The three selects therefore do not know which kind of set they serve, and the six operations are
 * the combinations of the two.
 */
#include "EconomyItemStatistics.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "EcClientFacade.h"
#include "EcItemStatisticsFacade.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcItemStatisticsFacade;

namespace {

// The receipts m a statistics answer counts, as a condition with its bindings.
struct CountedReceipts {
    // The condition is pasted into a larger select, so it has to call tr_mains m. Values never go
    // into the text: they are named in it as placeholders and handed over in bindings.
    QString where;
    QList<std::pair<QString, QVariant>> bindings;
    // The module whose item types the answer lists: a value or a subquery.
    QString module;
};

// The right hangs on the cash register, so the session is first looked up to find its register.
// The module is written as a subquery from session to register to module and uses the same
// :session value, so no second binding is needed.
CountedReceipts SessionReceipts(const CallContext& context, int trSessionId)
{
    EconomyRights::RequireCashRegisterUser(context, CashSessions::Of(context, trSessionId).ecCashRegId);
    return {QStringLiteral("m.tr_session_id = :session"),
            {{QStringLiteral("session"), trSessionId}},
            QStringLiteral("(SELECT r.ec_module_id FROM ec_cash_sessions s JOIN ec_cash_registers r ON "
                           "r.ec_cash_reg_id = s.ec_cash_reg_id WHERE s.tr_session_id = :session)")};
}

CountedReceipts PeriodReceipts(const CallContext& context, int ecModuleId, const QDateTime& fromDate, const QDateTime& toDate)
{
    // The rights come before the dates, so a caller without access to the module gets the rights
    // error even when a date is missing as well.
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    if (!fromDate.isValid() || !toDate.isValid())
        throw FacadeError(EcClientFacade::kNoPeriodSumsDatesCode);
    // The period condition is shared with Transactions. The bindings from, to and caller are there
    // for its placeholders, so their names have to follow that text.
    return {QStringLiteral("m.ec_module_id = :module AND ") + Transactions::CallersPeriodReceipts(),
            {{QStringLiteral("module"), ecModuleId},
             {QStringLiteral("from"), fromDate},
             {QStringLiteral("to"), toDate},
             {QStringLiteral("caller"), context.CurrentSession().userId}},
            QStringLiteral(":module")};
}

// The articles of the counted receipts' lines.
QString CountedArticles(const CountedReceipts& receipts)
{
    return QStringLiteral("SELECT DISTINCT a.ec_article_id FROM tr_articles a JOIN tr_mains m ON m.tr_main_id = "
                          "a.tr_main_id WHERE ") +
           receipts.where;
}

FacadeDataSet Answer(CallContext& context, const CountedReceipts& receipts, const QString& select, const QList<FieldDef>& fields)
{
    SqlQuery query(context.Db(), select);
    // The values are bound by name, so the order in which the bindings are listed does not matter.
    for (const auto& [name, value] : receipts.bindings)
        query.Bind(name, value);
    return ExecToDataSet(query, fields);
}

FacadeDataSet Articles(CallContext& context, const CountedReceipts& receipts)
{
    // The name comes from ec_articles as it is now, not from the receipt line. The order is by
    // code, though the code itself is not part of the answer.
    return Answer(context, receipts,
                  QStringLiteral("SELECT e.ec_article_id AS EcArticleId, e.name AS Name FROM ec_articles e WHERE "
                                 "e.ec_article_id IN (%1) ORDER BY e.code, e.ec_article_id")
                      .arg(CountedArticles(receipts)),
                  ReportArticleFields());
}

// The items are those linked to the article in ec_article_items, not something read from the
// receipt lines. An item linked to two counted articles gives two rows, one under each
// EcArticleId.
FacadeDataSet ArticleItems(CallContext& context, const CountedReceipts& receipts)
{
    return Answer(context, receipts,
                  QStringLiteral("SELECT l.ec_article_id AS EcArticleId, i.ec_item_id AS EcItemId, i.ec_item_type_id AS "
                                 "EcItemTypeId, i.name AS Name FROM ec_article_items l JOIN ec_items i ON i.ec_item_id = "
                                 "l.ec_item_id WHERE l.ec_article_id IN (%1) ORDER BY l.ec_article_id, l.sort_order, "
                                 "i.ec_item_id")
                      .arg(CountedArticles(receipts)),
                  ArticleItemFields());
}

// Only the module of the set is used here, not its condition: the module's item types are listed
// whether or not a counted receipt has an article of that type.
FacadeDataSet ItemTypes(CallContext& context, const CountedReceipts& receipts)
{
    return Answer(context, receipts,
                  QStringLiteral("SELECT ec_item_type_id AS EcItemTypeId, name AS Name, type AS Type FROM ec_item_types "
                                 "WHERE ec_module_id = %1 ORDER BY ec_item_type_id")
                      .arg(receipts.module),
                  ItemTypeFields());
}

} // namespace

void RegisterEconomyItemStatisticsOperations(Dispatcher& dispatcher)
{
    // SessionReceipts is evaluated as an argument, so its rights check has passed before Articles
    // runs its select. The other five operations rely on the same order.
    dispatcher.Register(GetSessionArticles, FacadeCaller::UnitData, [](CallContext& context, int trSessionId) {
        return Articles(context, SessionReceipts(context, trSessionId));
    });
    dispatcher.Register(GetSessionArticleItems, FacadeCaller::UnitData, [](CallContext& context, int trSessionId) {
        return ArticleItems(context, SessionReceipts(context, trSessionId));
    });
    dispatcher.Register(GetSessionItemTypes, FacadeCaller::UnitData, [](CallContext& context, int trSessionId) {
        return ItemTypes(context, SessionReceipts(context, trSessionId));
    });
    dispatcher.Register(GetPeriodArticles, FacadeCaller::UnitData,
                        [](CallContext& context, int ecModuleId, const QDateTime& fromDate, const QDateTime& toDate) {
                            return Articles(context, PeriodReceipts(context, ecModuleId, fromDate, toDate));
                        });
    dispatcher.Register(GetPeriodArticleItems, FacadeCaller::UnitData,
                        [](CallContext& context, int ecModuleId, const QDateTime& fromDate, const QDateTime& toDate) {
                            return ArticleItems(context, PeriodReceipts(context, ecModuleId, fromDate, toDate));
                        });
    dispatcher.Register(GetPeriodItemTypes, FacadeCaller::UnitData,
                        [](CallContext& context, int ecModuleId, const QDateTime& fromDate, const QDateTime& toDate) {
                            return ItemTypes(context, PeriodReceipts(context, ecModuleId, fromDate, toDate));
                        });
}

} // namespace qor
