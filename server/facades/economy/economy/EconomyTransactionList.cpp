/*
 * Lists receipts and their article lines as two data sets, picked either by article line ids or by
 * module, period and optional cash register session. Both ways run the same two SELECT texts,
 * whose WHERE is left as %1 and filled with a condition on the receipt m. The parameters named in
 * that condition must then be bound by the helper that runs it. Read checks the caller's right
 * before it queries, while ReadByArticles limits the rows through the cash register condition in
 * the SQL itself.
 */
#include "CallContext.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcClientFacade;

namespace {

// The transactions m of the request, by the session or by the module's cash registers the caller uses.
QString ListedTransactions(const CallContext& context, int trSessionId)
{
    // Both ends of the period count, so a receipt dated exactly :to is listed. The text names
    // either :session or :caller, and ReadListed chooses its binding by the same trSessionId > 0
    // test, so the two must change together.
    return QStringLiteral("m.ec_module_id = :module AND m.tr_date >= :from AND m.tr_date <= :to AND ") +
           (trSessionId > 0 ? QStringLiteral("m.tr_session_id = :session")
                            : EconomyRights::CallerUsesCashRegisterOfMain(context));
}

// Without a session the right to the module is enough, because the listing condition then narrows
// the rows to the caller's cash registers. With a session that narrowing is absent, so the right
// is checked here on the session's own cash register.
void RequireListReader(CallContext& context, int ecModuleId, int trSessionId)
{
    if (trSessionId <= 0) {
        EconomyRights::RequireEcModuleUser(context, ecModuleId);
        return;
    }
    const int ecCashRegId = CashSessions::Of(context, trSessionId).ecCashRegId;
    EconomyRights::RequireCashRegisterUser(context, ecCashRegId);
    const QVariant module = SqlQuery(context.Db(), QStringLiteral("SELECT ec_module_id FROM ec_cash_registers WHERE "
                                                                  "ec_cash_reg_id = :register"))
                                .Bind(QStringLiteral("register"), ecCashRegId)
                                .ExecScalar();
    // The request names session and module separately. A session on a register of module 2, asked
    // for with module 1, is refused here instead of reaching the query.
    if (module.toInt() != ecModuleId)
        throw FacadeError(kSessionOfAnotherModuleCode);
}

// The filters shared by the two reads of one request; a trSessionId of 0 or less means no session.
struct ListRequest {
    int ecModuleId;
    QDateTime fromDate;
    QDateTime toDate;
    int trSessionId;
};

// Keeps the field definitions, so that an answer without rows still has its columns.
FacadeDataSet NoRows(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : fields)
        rows->AddFieldDef(def);
    return rows;
}

// ":line0, :line1, ..." for the article lines of a request.
QString LinePlaceholders(qsizetype count)
{
    QStringList placeholders;
    for (qsizetype i = 0; i < count; ++i)
        placeholders << QStringLiteral(":line%1").arg(i);
    return placeholders.join(QStringLiteral(", "));
}

// The condition must name :caller and one :lineN for each id. Ids 31 and 40 are bound as :line0 =
// 31 and :line1 = 40, matching the numbering of LinePlaceholders.
FacadeDataSet ReadOfArticles(CallContext& context, const QString& select, const QString& condition, const QList<FieldDef>& fields,
                             const QList<int>& trArticleIds)
{
    SqlQuery query(context.Db(), select.arg(condition));
    for (qsizetype i = 0; i < trArticleIds.size(); ++i)
        query.Bind(QStringLiteral("line%1").arg(i), trArticleIds.at(i));
    query.Bind(QStringLiteral("caller"), context.CurrentSession().userId);
    return ExecToDataSet(query, fields);
}

FacadeDataSet ReadListed(CallContext& context, const QString& select, const QList<FieldDef>& fields, const ListRequest& request)
{
    SqlQuery query(context.Db(), select.arg(ListedTransactions(context, request.trSessionId)));
    query.Bind(QStringLiteral("module"), request.ecModuleId)
        .Bind(QStringLiteral("from"), request.fromDate)
        .Bind(QStringLiteral("to"), request.toDate);
    if (request.trSessionId > 0)
        query.Bind(QStringLiteral("session"), request.trSessionId);
    else
        query.Bind(QStringLiteral("caller"), context.CurrentSession().userId);
    return ExecToDataSet(query, fields);
}

// Refunds are read both ways: r is the refund this receipt makes, the subselect finds refunds made
// of it. MAX keeps a receipt refunded several times on one row, where a join would repeat it.
// Patient and relative are left joined, so receipts without them stay in the list.
const QString kTransactions = QStringLiteral(
    "SELECT m.tr_main_id AS TrMainID, m.ec_cash_reg_id AS EcCashRegID, m.tr_date AS TrDate, m.patient_id AS patientid, "
    "m.created_by AS CreatedBy, m.ec_payment_type_id AS EcPaymentTypeID, m.ec_payment_type AS EcPaymentType, "
    "COALESCE(m.address_id, 0) AS AddressID, m.number AS Number, m.tr_session_id AS TrSessionID, m.sub_fee AS SubFee, "
    "m.sub_comp AS SubComp, m.sub_tax AS SubTax, d.name AS CreatedByName, d.initial AS Initial, "
    "p.name AS PatientName, p.code_number AS CodeNUmber, p.birth_date AS BirthDate, p.home_phone AS PhoneNumber, "
    "cr.name AS CashRegName, rel.name AS RelativeName, COALESCE(r.refund_type_id, 0) AS RefundTypeID_Refunded, "
    "COALESCE((SELECT MAX(b.refund_type_id) FROM tr_refunds b WHERE b.org_tr_main_id = m.tr_main_id), 0) AS "
    "RefundTypeID_RefundedBy, COALESCE(c.cancellation_type_id, 0) AS CancellationTypeID_Canceled, "
    "COALESCE(cb.cancellation_type_id, 0) AS CancellationTypeID_CanceledBy FROM tr_mains m "
    "JOIN user_data d ON d.user_data_id = m.created_by JOIN ec_cash_registers cr ON cr.ec_cash_reg_id = "
    "m.ec_cash_reg_id LEFT JOIN patients p ON p.patient_id = "
    "m.patient_id LEFT JOIN patient_relatives rel ON rel.relative_id = m.relative_id LEFT JOIN tr_refunds r ON "
    "r.tr_main_id = m.tr_main_id LEFT JOIN tr_cancellations c ON c.tr_main_id = m.tr_main_id LEFT JOIN "
    "tr_cancellations cb ON cb.org_tr_main_id = m.tr_main_id WHERE %1 ORDER BY m.tr_date, m.tr_main_id");

// No column comes from tr_mains; it is joined because the condition put in %1 speaks of m.
const QString kArticleLines = QStringLiteral(
    "SELECT a.tr_article_id AS TrArticleID, a.tr_main_id AS TrMainID, a.created AS Created, a.ec_article_id AS "
    "EcArticleID, a.article_date AS ArticleDate, a.patient_id AS patientid, a.owned_by AS OwnedBy, a.created_by AS "
    "CreatedBy, a.ec_unit_id AS EcUnitID, a.unit_id AS UnitID, a.account AS Account, COALESCE(a.address_id, 0) AS "
    "AddressID, a.ec_unit_name AS EcUnitName, a.article_name AS ArticleName, a.sub_fee AS SubFee, a.sub_comp AS "
    "SubComp, a.sub_tax AS SubTax, a.ec_article_code AS EcArticleCode FROM tr_articles a JOIN tr_mains m ON "
    "m.tr_main_id = a.tr_main_id WHERE %1 ORDER BY a.tr_main_id, a.tr_article_id");

} // namespace

std::tuple<FacadeDataSet, FacadeDataSet> TransactionList::ReadByArticles(CallContext& context, const QList<int>& trArticleIds)
{
    const QString callers = EconomyRights::CallerUsesCashRegisterOfMain(context);
    // No ids would give IN (), which is not valid SQL, so the empty answer is made without a
    // query.
    if (trArticleIds.isEmpty())
        return {NoRows(TransactionListFields()), NoRows(TransactionListArticleFields())};
    const QString lines = LinePlaceholders(trArticleIds.size());
    const QString transactions =
        QStringLiteral("m.tr_main_id IN (SELECT l.tr_main_id FROM tr_articles l WHERE l.tr_article_id IN (%1)) AND ").arg(lines) +
        callers;
    return {ReadOfArticles(context, kTransactions, transactions, TransactionListFields(), trArticleIds),
            ReadOfArticles(context, kArticleLines, transactions + QStringLiteral(" AND a.tr_article_id IN (%1)").arg(lines),
                           TransactionListArticleFields(), trArticleIds)};
}

std::tuple<FacadeDataSet, FacadeDataSet> TransactionList::Read(CallContext& context, int ecModuleId, const QDateTime& fromDate,
                                                               const QDateTime& toDate, int trSessionId)
{
    RequireListReader(context, ecModuleId, trSessionId);
    const ListRequest request{ecModuleId, fromDate, toDate, trSessionId};
    return {ReadListed(context, kTransactions, TransactionListFields(), request),
            ReadListed(context, kArticleLines, TransactionListArticleFields(), request)};
}

} // namespace qor
