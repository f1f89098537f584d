/*
 * Keeps article lines that wait for payment: rows of tr_articles whose tr_main_id is null because
 * no receipt has them yet. The migration makes that column nullable, which Save depends on.
 * Patients and OfPatient list what is still open, first per patient and then line by line. On
 * payment SumsOf checks the chosen lines against the payer and adds up their amounts, and TakeInto
 * then writes the receipt's id on the same lines. The selects share one notion of open: no
 * receipt, not an edited claim, cancel_refund_status 0 and no row in ec_deleted_pending_articles,
 * so a change to it has to be made in each of them.
 */
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Database.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

#include <QSet>

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

// The economy area's version that lets an article line be stored without its receipt and
// records who issued a patient's rebate card where.
constexpr int kPendingLinesVersion = 9;

// The first four columns are nullable, so cards stored earlier simply get null there. issued_here
// is NOT NULL and therefore needs its default, or it could not be added to a table that already
// has rows.
const QStringList kRebateIssueColumns = {
    QStringLiteral("ALTER TABLE ec_patient_rebates ADD COLUMN ec_cash_reg_id INTEGER REFERENCES ec_cash_registers "
                   "(ec_cash_reg_id)"),
    QStringLiteral("ALTER TABLE ec_patient_rebates ADD COLUMN created BIGINT"),
    QStringLiteral("ALTER TABLE ec_patient_rebates ADD COLUMN created_by INTEGER REFERENCES user_data (user_data_id)"),
    QStringLiteral("ALTER TABLE ec_patient_rebates ADD COLUMN func_id INTEGER"),
    QStringLiteral("ALTER TABLE ec_patient_rebates ADD COLUMN issued_here BOOLEAN NOT NULL DEFAULT FALSE"),
};

const QString kMainColumn = QStringLiteral("tr_main_id INTEGER NOT NULL");

void AllowLinesWithoutReceipt(Database& database)
{
    // SQLite has no ALTER COLUMN that drops NOT NULL, so there the column's definition is
    // rewritten from kMainColumn to the same one without the constraint.
    if (database.Kind() == DatabaseKind::PostgreSQL)
        SqlQuery(database, QStringLiteral("ALTER TABLE tr_articles ALTER COLUMN tr_main_id DROP NOT NULL")).Exec();
    else
        EconomySchema::RewriteColumnOnSqlite(database, QStringLiteral("tr_articles"), kMainColumn,
                                             QStringLiteral("tr_main_id INTEGER"));
}

} // namespace

// The added columns are plain statements shared by both databases. Dropping NOT NULL differs
// between them and is therefore passed as a function.
Migration PendingArticles::Migration()
{
    return {QString(kEconomySchemaArea), kPendingLinesVersion,
            QStringLiteral("article lines stored without a receipt (pending, paid later); the cash register, "
                           "time, user and function that issued a patient's rebate card"),
            kRebateIssueColumns, AllowLinesWithoutReceipt};
}

// Gives one row per patient with the number of open lines. The inner join leaves out lines that
// have no patient, and patient_id settles the order between patients of the same name.
FacadeDataSet PendingArticles::Patients(CallContext& context, int ecModuleId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(),
                   QStringLiteral(
                       "SELECT p.code_number AS CodeNumber, p.name AS Name, COUNT(*) AS ArticleCount, "
                       "p.patient_id AS PatientID FROM tr_articles a JOIN patients p ON p.patient_id = "
                       "a.patient_id WHERE a.tr_main_id IS NULL AND NOT a.edited_article_claim AND a.ec_module_id = :module AND "
                       "a.cancel_refund_status = 0 AND NOT EXISTS (SELECT 1 FROM ec_deleted_pending_articles "
                       "d WHERE d.tr_article_id = a.tr_article_id) GROUP BY p.patient_id, p.code_number, p.name "
                       "ORDER BY p.name, p.patient_id"));
    query.Bind(QStringLiteral("module"), ecModuleId);
    return ExecToDataSet(query, PendingPatientFields());
}

// Only lines without an address_id are listed, that is those the patient pays and no company. The
// left join keeps a line whose owner is not found in user_data, with empty initials and name
// instead of null.
FacadeDataSet PendingArticles::OfPatient(CallContext& context, int ecModuleId, int patientId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(
        context.Db(),
        QStringLiteral(
            "SELECT a.tr_article_id AS TrArticleID, a.article_date AS ArticleDate, a.ec_article_id "
            "AS EcArticleID, a.ec_article_code AS EcArticleCode, a.article_name AS ArticleName, "
            "a.sub_fee AS SubFee, a.sub_comp AS SubComp, a.owned_by AS OwnedBy, COALESCE(u.initial, "
            "'') AS OwnedByInit, COALESCE(u.name, '') AS OwnedByName, a.ec_unit_name AS EcUnitName "
            "FROM tr_articles a LEFT JOIN user_data u ON u.user_data_id = a.owned_by WHERE "
            "a.tr_main_id IS NULL AND NOT a.edited_article_claim AND a.ec_module_id = :module AND a.patient_id = :patient AND "
            "a.address_id IS NULL AND a.cancel_refund_status = 0 AND NOT EXISTS (SELECT 1 FROM "
            "ec_deleted_pending_articles d WHERE d.tr_article_id = a.tr_article_id) ORDER BY "
            "a.article_date, a.tr_article_id"));
    query.Bind(QStringLiteral("module"), ecModuleId).Bind(QStringLiteral("patient"), patientId);
    return ExecToDataSet(query, PatientPendingArticleFields());
}

// All checks come before the first insert, so a refused call stores nothing. The lines go in first
// because Insert returns the map that ties items and details to the stored lines.
void PendingArticles::Save(CallContext& context, int ecModuleId, DataSet& articles, DataSet& items, DataSet& itemCodes,
                           DataSet& itemFuncs)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    for (const DataSet* delta : {&articles, &items, &itemCodes, &itemFuncs})
        EconomyDeltas::RequireOnlyNewRows(*delta);
    if (articles.IsEmpty())
        throw FacadeError(kNoPendingArticlesCode);
    // A line nobody pays would show in no list of lines to pay.
    for (articles.First(); !articles.Eof(); articles.Next())
        if (articles.FieldByName(kPatientID).AsInteger() <= 0 && articles.FieldByName(kAddressID).AsInteger() <= 0)
            throw FacadeError(kPendingArticleWithoutPayerCode);
    const QHash<int, int> lines = ArticleLines::Insert(context, articles, QVariant(), ecModuleId);
    ArticleLines::InsertItems(context, items, lines);
    // Pending lines are stored without claims here, but InsertDetails takes a claims set as its
    // third part, so it gets one with the right fields and no rows.
    const FacadeDataSet noClaims = CashSessions::Empty(TransactionClaimFields());
    ArticleLines::InsertDetails(context, {itemCodes, itemFuncs, *noClaims}, lines, ecModuleId);
}

namespace {

// A pending line of the module that is still to be paid: neither refunded nor cancelled, nor
// removed from its company's list.
const QString kOpenPendingLine = QStringLiteral(
    "SELECT a.sub_fee, a.sub_comp, a.sub_tax FROM tr_articles a WHERE a.tr_article_id = :line AND a.tr_main_id IS "
    "NULL AND NOT a.edited_article_claim AND a.cancel_refund_status = 0 AND a.ec_module_id = :module AND NOT EXISTS (SELECT 1 FROM "
    "ec_deleted_pending_articles d WHERE d.tr_article_id = a.tr_article_id) AND ");
// The payer a receipt takes pending lines of: its company (also the lines its patient was to pay),
// else its patient paying for them.
const QString kOfCompany = QStringLiteral("(a.address_id = :payer OR (a.address_id IS NULL AND a.patient_id = :patient))");
// Here :payer is the patient and there is no :patient placeholder, unlike in kOfCompany.
const QString kOfPatient = QStringLiteral("a.address_id IS NULL AND a.patient_id = :payer");

} // namespace

// A positive address id makes the company the payer, otherwise the patient pays. With address 12
// and patient 5 the payer is 12, and lines of company 12 are accepted as well as patient 5's lines
// without a company. With address 0 and patient 5 only the latter are. The first line that does
// not qualify stops the whole sum, and nothing is written.
Transactions::Sums PendingArticles::SumsOf(CallContext& context, DataSet& main, int ecModuleId, const QList<int>& trArticleIds)
{
    const int addressId = main.FieldByName(kAddressID).AsInteger();
    const int patientId = main.FieldByName(kPatientID).AsInteger();
    const int payer = addressId > 0 ? addressId : patientId;
    Transactions::Sums sums;
    // An id given twice would be added twice although TakeInto can take the line only once. For 7,
    // 7 the second 7 throws.
    QSet<int> listed;
    for (const int trArticleId : trArticleIds) {
        if (listed.contains(trArticleId))
            throw FacadeError(kNotPendingArticleOfPayerCode);
        listed.insert(trArticleId);
        SqlQuery line(context.Db(), kOpenPendingLine + (addressId > 0 ? kOfCompany : kOfPatient));
        line.Bind(QStringLiteral("line"), trArticleId)
            .Bind(QStringLiteral("module"), ecModuleId)
            .Bind(QStringLiteral("payer"), payer);
        // Bound only for a company, since only that condition has the placeholder. Without a
        // patient it is bound as null, which equals nothing in SQL, so just the company's own
        // lines match.
        if (addressId > 0)
            line.Bind(QStringLiteral("patient"), patientId > 0 ? QVariant(patientId) : QVariant());
        line.Exec();
        // A receipt with neither company nor patient has no payer and can take no line.
        if (payer <= 0 || !line.Next())
            throw FacadeError(kNotPendingArticleOfPayerCode);
        sums.fee += line.Value(0).toLongLong();
        sums.comp += line.Value(1).toLongLong();
        sums.tax += line.Value(2).toLongLong();
    }
    return sums;
}

// Expects the list that SumsOf has accepted, as module and payer are not checked again. The
// condition on a null tr_main_id lets just one receipt take a line, and the affected row count
// tells whether it was this one. It opens no transaction of its own.
void PendingArticles::TakeInto(CallContext& context, int trMainId, const QList<int>& trArticleIds)
{
    for (const int trArticleId : trArticleIds) {
        SqlQuery take(context.Db(), QStringLiteral("UPDATE tr_articles SET tr_main_id = :main WHERE tr_article_id = "
                                                   ":line AND tr_main_id IS NULL"));
        take.Bind(QStringLiteral("main"), trMainId).Bind(QStringLiteral("line"), trArticleId).Exec();
        // Another receipt took it after it was checked.
        if (take.RowsAffected() != 1)
            throw FacadeError(kNotPendingArticleOfPayerCode);
    }
}

} // namespace qor
