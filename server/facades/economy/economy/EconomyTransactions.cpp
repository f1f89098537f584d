/*
 * Stores new receipts with their lines and reads them back, singly or as sums over a session or a
 * period. Save is the centre: it validates the deltas, the session and the payment, adds up the
 * lines, inserts the tr_mains row, and then hands its new key to the helpers that store events,
 * codes, lines, items and details. The amounts on a receipt therefore come from its lines and not
 * from the row the caller sent. SessionSums and PeriodSums differ only in their rights check and
 * receipt condition, and share one aggregate query.
 */
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EconomyStore.h"
#include "EconomyStoredCodes.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

// The schema versions of DomicileMigration and DomicileCodesMigration, which both add columns to
// tr_mains that InsertRow fills and Get reads.
constexpr int kReceiptDomicileVersion = 22;
constexpr int kReceiptDomicileCodesVersion = 23;
constexpr int kInvoice = 2;
// Also the highest payment type RequirePayment accepts, so a type 5 would be refused until that
// check changes. It needs a payer as an invoice does, but IsInvoice is false for it, so it gets no
// invoice status and no invoice event.
constexpr int kInvoiceBasis = 4;
// Used both as the invoice status and as the event type of a new invoice.
const QString kNewInvoice = QStringLiteral("N");

// A text field of the row; empty when the row has no such field.
QString TextOrEmpty(const DataSet& row, const QString& name)
{
    const Field* field = row.FindField(name);
    return field ? field->AsString() : QString();
}

bool IsInvoice(const DataSet& main)
{
    return main.FieldByName(kEcPaymentType).AsInteger() == kInvoice;
}

using Sums = Transactions::Sums;

// Reads the current row, so the cursor must already stand on the receipt or line wanted.
Sums SumsOf(const DataSet& row)
{
    return {row.FieldByName(kSubFee).AsCurrencyRaw(), row.FieldByName(kSubComp).AsCurrencyRaw(),
            row.FieldByName(kSubTax).AsCurrencyRaw()};
}

// Turns an id of 0 or less into NULL, so that "no patient" or "no address" is not stored as a
// reference to row 0.
QVariant PositiveOrNull(const Field& field)
{
    return field.AsInteger() > 0 ? QVariant(field.AsInteger()) : QVariant();
}

} // namespace

// Checks the cash register session the receipt names and returns the module of its register, which
// Save uses from then on. The right is checked on the register stored with the session, before the
// register named in the row is compared with it.
int Transactions::RequireOpenSession(const CallContext& context, DataSet& main)
{
    const CashSessions::StoredSession session = CashSessions::Of(context, main.FieldByName(kTrSessionID).AsInteger());
    EconomyRights::RequireCashRegisterUser(context, session.ecCashRegId);
    // The row carries both a session and a register, and InsertRow stores both as given. A row
    // with a session of register 3 but register 4 is refused here, so the two cannot disagree in
    // tr_mains.
    if (session.ecCashRegId != main.FieldByName(kEcCashRegID).AsInteger())
        throw FacadeError(kEventOfAnotherCashRegisterCode);
    if (session.closed)
        throw FacadeError(kCashSessionClosedCode);
    return SqlQuery(context.Db(), QStringLiteral("SELECT ec_module_id FROM ec_cash_registers WHERE ec_cash_reg_id = :r"))
        .Bind(QStringLiteral("r"), session.ecCashRegId)
        .ExecScalar()
        .toInt();
}

namespace {

// Accepts types 1 to 4. Types 2 and 4 also need a patient, an address or a relative to pay; any
// one of the three is enough.
void RequirePayment(DataSet& main)
{
    const int paymentType = main.FieldByName(kEcPaymentType).AsInteger();
    if (paymentType < 1 || paymentType > kInvoiceBasis)
        throw FacadeError(kUnknownPaymentTypeCode);
    const bool payer = main.FieldByName(kPatientID).AsInteger() > 0 || main.FieldByName(kAddressID).AsInteger() > 0 ||
                       main.FieldByName(kRelativeID).AsInteger() > 0;
    if ((paymentType == kInvoice || paymentType == kInvoiceBasis) && !payer)
        throw FacadeError(kInvoiceWithoutPayerCode);
}

// Walks the whole set and leaves the cursor at its end, so a later reader has to call First again.
// Lines with fees 100 and 250 give a total fee of 350; comp and tax are added up in the same way.
Sums TotalOf(DataSet& articles)
{
    Sums total;
    for (articles.First(); !articles.Eof(); articles.Next()) {
        const Sums line = SumsOf(articles);
        total.fee += line.fee;
        total.comp += line.comp;
        total.tax += line.tax;
    }
    return total;
}

// The statement must name :fee, :comp and :tax. Returns the same query so that execution can be
// chained.
SqlQuery& BindSums(SqlQuery& query, const Sums& sums)
{
    return query.Bind(QStringLiteral("fee"), sums.fee)
        .Bind(QStringLiteral("comp"), sums.comp)
        .Bind(QStringLiteral("tax"), sums.tax);
}

} // namespace

// Inserts the receipt and returns its new key. Unit and creator come from the caller's session and
// the date from the clock, not from the row; the sums are the total given.
int Transactions::InsertRow(CallContext& context, DataSet& main, int ecModuleId, const Sums& total)
{
    // Receipts are numbered per module. If the highest number in the module is 41 the new one is
    // 42; in a module without receipts MAX is NULL, COALESCE makes it 0 and the first number is 1.
    const int number = SqlQuery(context.Db(), QStringLiteral("SELECT COALESCE(MAX(number), 0) + 1 FROM tr_mains "
                                                             "WHERE ec_module_id = :module"))
                           .Bind(QStringLiteral("module"), ecModuleId)
                           .ExecScalar()
                           .toInt();
    SqlQuery insert(context.Db(),
                    QStringLiteral(
                        "INSERT INTO tr_mains (ec_module_id, number, ec_cash_reg_id, tr_session_id, unit_id, "
                        "tr_date, created_by, ec_payment_type, ec_payment_type_id, patient_id, address_id, "
                        "relative_id, sub_fee, sub_comp, sub_tax, invoice_status1, invoice_status2, zip_code, city, state, "
                        "district, city_code, state_code, district_code) "
                        "VALUES (:module, :number, :register, :session, :unit, :date, :user, :type, :typeId, "
                        ":patient, :address, :relative, :fee, :comp, :tax, :status1, :status2, :zip, :city, "
                        ":state, :district, :cityCode, :stateCode, :districtCode) RETURNING tr_main_id"));
    // created_by takes userDataId, not userId: it is joined to user_data.user_data_id wherever
    // receipts are read.
    insert.Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("number"), number)
        .Bind(QStringLiteral("register"), main.FieldByName(kEcCashRegID).AsInteger())
        .Bind(QStringLiteral("session"), main.FieldByName(kTrSessionID).AsInteger())
        .Bind(QStringLiteral("unit"), context.CurrentSession().unitId)
        .Bind(QStringLiteral("date"), CurrentClock().Now())
        .Bind(QStringLiteral("user"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("type"), main.FieldByName(kEcPaymentType).AsInteger())
        .Bind(QStringLiteral("typeId"), PositiveOrNull(main.FieldByName(kEcPaymentTypeID)))
        .Bind(QStringLiteral("patient"), PositiveOrNull(main.FieldByName(kPatientID)))
        .Bind(QStringLiteral("address"), PositiveOrNull(main.FieldByName(kAddressID)))
        .Bind(QStringLiteral("relative"), PositiveOrNull(main.FieldByName(kRelativeID)))
        .Bind(QStringLiteral("status1"), IsInvoice(main) ? QVariant(kNewInvoice) : QVariant())
        .Bind(QStringLiteral("status2"), IsInvoice(main) ? QVariant(kNewInvoice) : QVariant())
        .Bind(QStringLiteral("zip"), TextOrEmpty(main, kZipCode))
        .Bind(QStringLiteral("city"), TextOrEmpty(main, kCity))
        .Bind(QStringLiteral("state"), TextOrEmpty(main, kState))
        .Bind(QStringLiteral("district"), TextOrEmpty(main, kDistrict))
        .Bind(QStringLiteral("cityCode"), TextOrEmpty(main, kCityCode))
        .Bind(QStringLiteral("stateCode"), TextOrEmpty(main, kStateCode))
        .Bind(QStringLiteral("districtCode"), TextOrEmpty(main, kDistrictCode));
    // The remaining three placeholders are bound here, and RETURNING makes the new tr_main_id the
    // scalar result.
    return BindSums(insert, total).ExecScalar().toInt();
}

Migration Transactions::DomicileMigration()
{
    // The columns are NOT NULL with a default, so receipts already stored get an empty text and
    // the statements work on a filled table.
    return {QString(kEconomySchemaArea),
            kReceiptDomicileVersion,
            QStringLiteral("the paying patient's zip code, city and state on each receipt"),
            {QStringLiteral("ALTER TABLE tr_mains ADD COLUMN zip_code VARCHAR(30) NOT NULL DEFAULT ''"),
             QStringLiteral("ALTER TABLE tr_mains ADD COLUMN city VARCHAR(50) NOT NULL DEFAULT ''"),
             QStringLiteral("ALTER TABLE tr_mains ADD COLUMN state VARCHAR(50) NOT NULL DEFAULT ''")},
            {}};
}

Migration Transactions::DomicileCodesMigration()
{
    return {QString(kEconomySchemaArea),
            kReceiptDomicileCodesVersion,
            QStringLiteral("the paying patient's district and the codes of city, state and district on each receipt"),
            {QStringLiteral("ALTER TABLE tr_mains ADD COLUMN district VARCHAR(100) NOT NULL DEFAULT ''"),
             QStringLiteral("ALTER TABLE tr_mains ADD COLUMN city_code VARCHAR(20) NOT NULL DEFAULT ''"),
             QStringLiteral("ALTER TABLE tr_mains ADD COLUMN state_code VARCHAR(20) NOT NULL DEFAULT ''"),
             QStringLiteral("ALTER TABLE tr_mains ADD COLUMN district_code VARCHAR(20) NOT NULL DEFAULT ''")},
            {}};
}

namespace {

// The new invoice's first event: new, of the fee of its lines.
void InsertInvoiceEvent(CallContext& context, int trMainId, qint64 fee)
{
    // Taken once, so that created and event_date of the event are the same moment.
    const QDateTime now = CurrentClock().Now();
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO tr_invoice_events (tr_main_id, created, created_by, event_type, "
                                          "event_date, invoice_status, amount) VALUES (:main, :created, :user, :type, :date, "
                                          ":status, :amount)"))
        .Bind(QStringLiteral("main"), trMainId)
        .Bind(QStringLiteral("created"), now)
        .Bind(QStringLiteral("user"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("type"), kNewInvoice)
        .Bind(QStringLiteral("date"), now)
        .Bind(QStringLiteral("status"), kNewInvoice)
        .Bind(QStringLiteral("amount"), fee)
        .Exec();
}

// Which receipts a sum counts: a condition on tr_mains m and its bindings.
struct ReceiptCondition {
    // Text that follows WHERE in LineSums. Its parameters must not be called kind, user or
    // articleN, as LineSums adds those itself; this is why the period condition says :caller for
    // the user asking.
    QString where;
    QList<std::pair<QString, QVariant>> bindings;
};

// One row of the sums of the article lines of the receipts, of one payment type (0 every type),
// made by one user (user id, 0 every user), of the articles listed (empty: every article).
FacadeDataSet LineSums(CallContext& context, const ReceiptCondition& receipts, int paymentKind, int userId,
                       const QList<int>& ecArticleIds)
{
    // An aggregate without GROUP BY gives one row even when nothing matches, and COALESCE makes
    // its sums 0 instead of NULL. Lines and receipts are counted apart: one receipt with three
    // lines gives TrArticleCount 3 and TrMainCount 1. user_data is joined because created_by holds
    // a user_data_id while the filter is a user id.
    QString select = QStringLiteral("SELECT COUNT(a.tr_article_id) AS TrArticleCount, COUNT(DISTINCT m.tr_main_id) AS "
                                    "TrMainCount, COALESCE(SUM(a.sub_fee), 0) AS SubFee, COALESCE(SUM(a.sub_tax), 0) AS "
                                    "SubTax FROM tr_articles a JOIN tr_mains m ON m.tr_main_id = a.tr_main_id "
                                    "JOIN user_data d ON d.user_data_id = m.created_by WHERE ") +
                     receipts.where;
    // Each optional filter is added to the text here and bound further down under the same test; a
    // placeholder without its binding, or the reverse, would break the query.
    if (paymentKind != 0)
        select += QStringLiteral(" AND m.ec_payment_type = :kind");
    if (userId != 0)
        select += QStringLiteral(" AND d.user_id = :user");
    // Articles 7 and 9 give "IN (:article0, :article1)". With no articles the condition is left
    // out altogether, so every article counts.
    QStringList articles;
    for (int i = 0; i < ecArticleIds.size(); ++i)
        articles << QStringLiteral(":article%1").arg(i);
    if (!articles.isEmpty())
        select += QStringLiteral(" AND a.ec_article_id IN (%1)").arg(articles.join(QStringLiteral(", ")));
    SqlQuery query(context.Db(), select);
    for (const auto& [name, value] : receipts.bindings)
        query.Bind(name, value);
    if (paymentKind != 0)
        query.Bind(QStringLiteral("kind"), paymentKind);
    if (userId != 0)
        query.Bind(QStringLiteral("user"), userId);
    for (int i = 0; i < ecArticleIds.size(); ++i)
        query.Bind(QStringLiteral("article%1").arg(i), ecArticleIds.at(i));
    return ExecToDataSet(query, SessionSumFields());
}

} // namespace

// Three sets without rows, for the receipt, its article lines and their items.
TransactionRecordsets Transactions::Empty()
{
    return {CashSessions::Empty(TransactionFields()), CashSessions::Empty(TransactionArticleFields()),
            CashSessions::Empty(TransactionItemFields())};
}

// Stores one new receipt and returns its key. Its lines come from two sources: new ones in
// articles, and pending ones already stored, given by id. All checks made here come before the
// first insert, and the receipt row comes before everything that refers to its key.
int Transactions::Save(CallContext& context, DataSet& main, DataSet& articles, DataSet& items,
                       const ArticleLines::Details& details, const QList<int>& pendingTrArticleIds)
{
    // Exactly one receipt row is expected; none is refused just as two are.
    if (main.DeltaRows().size() != 1)
        throw FacadeError(kOneTransactionAtATimeCode);
    for (const DataSet* delta : {&main, &articles, &items})
        EconomyDeltas::RequireOnlyNewRows(*delta);
    // A receipt may consist of pending lines alone, so an empty articles set is refused only when
    // no pending ids are given either.
    if (articles.IsEmpty() && pendingTrArticleIds.isEmpty())
        throw FacadeError(kReceiptWithoutLinesCode);
    // The checks and InsertRow read the current row of main, so the cursor is put on its single
    // row first.
    main.First();
    const int ecModuleId = RequireOpenSession(context, main);
    RequirePayment(main);
    // The total has to be complete before InsertRow, which writes it into the receipt. New lines
    // with a fee of 300 and pending ones with 200 give 500, both on the receipt and in the invoice
    // event.
    Sums total = TotalOf(articles);
    if (!pendingTrArticleIds.isEmpty()) {
        const Sums pending = PendingArticles::SumsOf(context, main, ecModuleId, pendingTrArticleIds);
        total.fee += pending.fee;
        total.comp += pending.comp;
        total.tax += pending.tax;
    }
    const int trMainId = InsertRow(context, main, ecModuleId, total);
    if (IsInvoice(main))
        InsertInvoiceEvent(context, trMainId, total.fee);
    // Hands the pending lines over to the new receipt, which is possible only now that its key is
    // known.
    PendingArticles::TakeInto(context, trMainId, pendingTrArticleIds);
    StoredCodes::StoreReceiptCodes(context.Db(), StoredCodes::FlagsOf(context.Db(), ecModuleId), trMainId,
                                   main.FieldByName(kEcCashRegID).AsInteger(), main.FieldByName(kEcPaymentTypeID).AsInteger());
    // Items and details belong to article lines, so the lines are inserted first and the map
    // returned is passed on to both.
    const QHash<int, int> lines = ArticleLines::Insert(context, articles, trMainId, ecModuleId);
    ArticleLines::InsertItems(context, items, lines);
    ArticleLines::InsertDetails(context, details, lines, ecModuleId, pendingTrArticleIds);
    return trMainId;
}

// A contract is listed once however many claims of the receipt name it. The level is read from the
// contract itself, so it is the one in force when asked, not one kept with the receipt.
FacadeDataSet Transactions::AgreementLevels(CallContext& context, int trMainId)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT DISTINCT k.ec_contract_id AS EcContractID, k.current_reimb_level AS CurrentReimbLevel "
                                  "FROM tr_articles a JOIN tr_article_claims c ON c.tr_article_id = a.tr_article_id "
                                  "JOIN ec_contracts k ON k.ec_contract_id = c.ec_contract_id WHERE a.tr_main_id = :main "
                                  "ORDER BY k.ec_contract_id"));
    query.Bind(QStringLiteral("main"), trMainId);
    return ExecToDataSet(query, AgreementLevelFields());
}

// Reads the receipt before checking the right, because only the stored row tells which cash
// register the caller must have. An unknown id ends with kTransactionNotFoundCode before that
// check.
FacadeDataSet Transactions::Get(CallContext& context, int trMainId)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT tr_main_id AS TrMainID, number AS Number, ec_module_id AS EcModuleID, "
                                  "ec_cash_reg_id AS EcCashRegID, tr_session_id AS TrSessionID, unit_id AS UnitID, "
                                  "tr_date AS TrDate, created_by AS CreatedBy, ec_payment_type AS EcPaymentType, "
                                  "ec_payment_type_id AS EcPaymentTypeID, patient_id AS patientid, address_id AS AddressID, "
                                  "relative_id AS RelativeID, sub_fee AS SubFee, sub_comp AS SubComp, sub_tax AS SubTax, "
                                  "invoice_status1 AS InvoiceStatus1, invoice_status2 AS InvoiceStatus2, "
                                  "zip_code AS ZipCode, city AS City, state AS State, district AS District, "
                                  "city_code AS CityCode, state_code AS StateCode, district_code AS DistrictCode, "
                                  "(SELECT r.name FROM ec_cash_registers r WHERE r.ec_cash_reg_id = tr_mains.ec_cash_reg_id) "
                                  "AS EcCashRegName FROM tr_mains WHERE tr_main_id = :main"));
    query.Bind(QStringLiteral("main"), trMainId);
    // The register's name is not a field of TransactionFields, so its definition is added to match
    // the extra column of the SELECT.
    FacadeDataSet row = ExecToDataSet(query, TransactionFields() + QList<FieldDef>{{kEcCashRegName, FieldType::String, 50}});
    if (row->IsEmpty())
        throw FacadeError(kTransactionNotFoundCode);
    row->First();
    EconomyRights::RequireCashRegisterUser(context, row->FieldByName(kEcCashRegID).AsInteger());
    return row;
}

FacadeDataSet Transactions::SessionSums(CallContext& context, int trSessionId, int paymentKind, int userId,
                                        const QList<int>& ecArticleIds)
{
    // The right follows from the session's cash register, so the condition below needs only the
    // session id.
    EconomyRights::RequireCashRegisterUser(context, CashSessions::Of(context, trSessionId).ecCashRegId);
    return LineSums(context, {QStringLiteral("m.tr_session_id = :session"), {{QStringLiteral("session"), trSessionId}}},
                    paymentKind, userId, ecArticleIds);
}

// Sums over all cash registers the caller uses, whatever their module. A valid period that ends
// before it starts matches no receipt and gives one row of zeros.
FacadeDataSet Transactions::PeriodSums(CallContext& context, const QDateTime& fromDate, const QDateTime& toDate, int paymentKind,
                                       int userId, const QList<int>& ecArticleIds)
{
    EconomyRights::RequireEconomyUser(context);
    if (!fromDate.isValid() || !toDate.isValid())
        throw FacadeError(kNoPeriodSumsDatesCode);
    return LineSums(context,
                    {CallersPeriodReceipts(),
                     {{QStringLiteral("from"), fromDate},
                      {QStringLiteral("to"), toDate},
                      {QStringLiteral("caller"), context.CurrentSession().userId}}},
                    paymentKind, userId, ecArticleIds);
}

// Limits receipts to registers the caller is assigned to and whose unit the caller also belongs
// to; either link alone is not enough. EXISTS is used so that several matching rows cannot
// multiply the article lines and inflate the sums. Whoever uses this text must call the receipt
// table m and bind :from, :to and :caller.
QString Transactions::CallersPeriodReceipts()
{
    return QStringLiteral("m.tr_date >= :from AND m.tr_date <= :to AND EXISTS (SELECT 1 FROM ec_cash_register_users u "
                          "JOIN ec_cash_registers r ON r.ec_cash_reg_id = u.ec_cash_reg_id JOIN user_units um ON "
                          "um.unit_id = r.unit_id AND um.user_id = u.user_id WHERE u.ec_cash_reg_id = m.ec_cash_reg_id "
                          "AND u.user_id = :caller)");
}

} // namespace qor
