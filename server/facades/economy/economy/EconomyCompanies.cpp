/*
 * Lists the companies an economy module deals with: those with pending lines up to a day, or those
 * with pending lines or receipts within a period. Both operations pick an inner query of address
 * ids and a date range, and Companies checks the caller, wraps that query and fetches the names.
 */
#include "EconomyCompanies.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "EcCompanyFacade.h"
#include "EconomyStore.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcCompanyFacade;

namespace {

// The module's pending company articles dated from :from and before :until.
const QString kPendingCompanyLines = QStringLiteral(
    "SELECT a.address_id FROM tr_articles a WHERE a.ec_module_id = :module AND a.tr_main_id IS NULL AND "
    "a.address_id > 0 AND a.cancel_refund_status = 0 AND a.article_date >= :from AND a.article_date < :until");

// The module's receipts paid by a company, dated from :from and before :until.
const QString kCompanyReceipts = QStringLiteral(
    "SELECT m.address_id FROM tr_mains m WHERE m.ec_module_id = :module AND m.address_id > 0 AND m.tr_date >= :from AND "
    "m.tr_date < :until");

QDateTime DayStart(const QDateTime& date)
{
    return QDateTime(date.date(), QTime(0, 0));
}

// Gives the exclusive upper bound that keeps the whole last day in: 5 March 14:30 becomes 6 March
// 00:00, so a line dated 5 March 23:59 still counts.
QDateTime DayAfter(const QDateTime& date)
{
    return DayStart(date).addDays(1);
}

// The companies of the address ids the inner query lists, by name.
FacadeDataSet Companies(CallContext& context, int ecModuleId, const QString& addressIds, const QDateTime& from,
                        const QDateTime& until)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    // DISTINCT gives a company one row however many lines it has, and the LEFT JOIN keeps an
    // address id without an addresses row, with an empty name.
    SqlQuery query(context.Db(), QStringLiteral("SELECT COALESCE(ad.name, '') AS Name, c.address_id AS AddressID FROM "
                                                "(SELECT DISTINCT address_id FROM (%1) x) c LEFT JOIN addresses ad ON "
                                                "ad.address_id = c.address_id ORDER BY Name, AddressID")
                                     .arg(addressIds));
    // Both inner queries use these same three placeholder names, so one set of bindings also
    // serves their union.
    query.Bind(QStringLiteral("module"), ecModuleId).Bind(QStringLiteral("from"), from).Bind(QStringLiteral("until"), until);
    return ExecToDataSet(query, CompanyFields());
}

// Year 1 as the lower bound leaves the past open, so old unpaid lines still show.
FacadeDataSet WithPendingArticles(CallContext& context, int ecModuleId, const QDateTime& upToDate)
{
    return Companies(context, ecModuleId, kPendingCompanyLines, QDateTime(QDate(1, 1, 1), QTime(0, 0)), DayAfter(upToDate));
}

FacadeDataSet WithinPeriod(CallContext& context, int ecModuleId, const QDateTime& fromDate, const QDateTime& toDate)
{
    return Companies(context, ecModuleId, kPendingCompanyLines + QStringLiteral(" UNION ") + kCompanyReceipts, DayStart(fromDate),
                     DayAfter(toDate));
}

} // namespace

void RegisterEconomyCompanyOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetCompaniesWithPendingArticles, FacadeCaller::UnitData, WithPendingArticles);
    dispatcher.Register(GetInvoicedCompanies, FacadeCaller::UnitData, WithinPeriod);
    RegisterEconomyCompanyInvoiceOperations(dispatcher);
}

} // namespace qor
