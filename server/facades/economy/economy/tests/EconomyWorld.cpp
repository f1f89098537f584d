/*
 * Builds the database content that economy tests start from, mostly by plain SQL inserts that
 * bypass the economy facade. EconomyServer supplies the schema migrations and registers the
 * facade, while EconomyWorld adds modules, registers, patients, catalogue rows and stored
 * receipts. SetUp lays a common base, and a test then adds what it needs, passing the ids returned
 * by one helper to the next. Rows must therefore be made from the outside in: module before
 * register, register before session, session before receipt. The helpers don't check their
 * arguments, so a test can store whatever combination it wants to examine.
 */
#include "EconomyWorld.h"

#include "CoreSchema.h"
#include "DataSetField.h"
#include "EconomyStore.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "ReportPluginSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"

namespace qor::test {

QList<Migration> EconomyServer::Migrations() const
{
    // Lists are joined in this order, so the economy steps come after those of the areas before
    // them.
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + ReportPluginMigrations() +
           EconomyMigrations();
}

// Gives a schema that lacks one step. A migration is matched on area and version together, since a
// version number alone could also hit another area. The list is taken by value, so the caller's
// own list stays whole, and it comes back unchanged when nothing matches.
QList<Migration> EconomyServer::MigrationsWithout(QList<Migration> migrations, const Migration& left)
{
    migrations.removeIf([&](const Migration& m) { return m.area == left.area && m.version == left.version; });
    return migrations;
}

void EconomyServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterEconomyFacade(dispatcher);
}

// The base SetUp must run first, because the units and users used below belong to it. It leaves
// one module with three registers, two at one unit for the first user and one at another unit for
// the second, so tests can tell apart register, unit and user.
void EconomyWorld::SetUp()
{
    CasebookWorld::SetUp();
    if (IsSkipped())
        return;
    m_clinic = AddEcModule(QStringLiteral("Clinic"));
    m_desk1 = AddCashRegister(m_clinic, m_norrby, QStringLiteral("Desk 1"), {m_annaUserId});
    m_desk2 = AddCashRegister(m_clinic, m_norrby, QStringLiteral("Desk 2"), {m_annaUserId});
    m_deskS = AddCashRegister(m_clinic, m_soderby, QStringLiteral("Desk S"), {m_boUserId});
    // The two patients differ on purpose in what they carry: this one has a code number that
    // starts with the birth date, 19480312, and a phone number. The other has a code of another
    // type without a date in it, and no phone.
    m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta"),
                                    .codeNumber = QStringLiteral("194803122383"),
                                    .codeNumberType = QStringLiteral("C"),
                                    .birthDate = QDate(1948, 3, 12),
                                    .homePhone = QStringLiteral("08-123 45")});
    m_karl = AddTestPatient(Db(), {.name = QStringLiteral("Ek, Karl"),
                                   .codeNumber = QStringLiteral("X-17"),
                                   .codeNumberType = QStringLiteral("R"),
                                   .birthDate = QDate(2008, 10, 2)});
}

// Inserts the user and opens a session straight from its id, so the placeholder password hash
// plays no part here. Each call inserts another row with the login name 'admin'; keep the returned
// ticket rather than calling again.
QString EconomyWorld::OpenSystemAdminSession()
{
    const int admin = SqlQuery(Db(), QStringLiteral("INSERT INTO users (login_name, password_hash, system_admin) VALUES "
                                                    "('admin', 'x', TRUE) RETURNING user_id"))
                          .ExecScalar()
                          .toInt();
    return OpenSession(admin, m_norrby, kSystemAdminLevel);
}

// As in the other helpers that return an id, RETURNING hands back the key from the insert itself,
// so no second query has to find the row.
int EconomyWorld::AddEcUnit(int ecModuleId, const QString& name)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_units (ec_module_id, name) VALUES (:module, :name) "
                                         "RETURNING ec_unit_id"))
        .Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("name"), name)
        .ExecScalar()
        .toInt();
}

// The row goes into ec_contracts, and the returned id is an ec_contract_id.
int EconomyWorld::AddAgreement(int ecModuleId, const QString& name)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name) VALUES (:module, :name) "
                                         "RETURNING ec_contract_id"))
        .Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("name"), name)
        .ExecScalar()
        .toInt();
}

// The type is a QVariant, so a caller can pass an empty one as well as a number.
int EconomyWorld::AddItemType(int ecModuleId, const QString& name, const QVariant& type, bool active)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_item_types (ec_module_id, name, type, active) VALUES (:module, "
                                         ":name, :type, :active) RETURNING ec_item_type_id"))
        .Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("type"), type)
        .Bind(QStringLiteral("active"), active)
        .ExecScalar()
        .toInt();
}

// Every call also creates an item type of its own, so two items made here never share one. An item
// named "Visit" gets the type "Visit type". Use AddTypedItem to put several items under the same
// type.
int EconomyWorld::AddItem(int ecModuleId, const QString& name)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name) VALUES (:module, "
                                         ":type, :name) RETURNING ec_item_id"))
        .Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("type"), AddItemType(ecModuleId, name + QStringLiteral(" type")))
        .Bind(QStringLiteral("name"), name)
        .ExecScalar()
        .toInt();
}

// The module is copied from the item type in the same statement, so item and type can't end up in
// different modules. An unknown type id selects nothing, and then no item is inserted.
int EconomyWorld::AddTypedItem(int ecItemTypeId, const QString& name)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name) SELECT ec_module_id, "
                                         "ec_item_type_id, :name FROM ec_item_types WHERE ec_item_type_id = :type "
                                         "RETURNING ec_item_id"))
        .Bind(QStringLiteral("type"), ecItemTypeId)
        .Bind(QStringLiteral("name"), name)
        .ExecScalar()
        .toInt();
}

// Creates the article first, since the link rows need its key. An empty item list leaves an
// article without items.
int EconomyWorld::AddArticle(int ecModuleId, const QString& code, const QString& name, const QList<int>& ecItemIds)
{
    const int article = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, name) VALUES (:module, "
                                                      ":code, :name) RETURNING ec_article_id"))
                            .Bind(QStringLiteral("module"), ecModuleId)
                            .Bind(QStringLiteral("code"), code)
                            .Bind(QStringLiteral("name"), name)
                            .ExecScalar()
                            .toInt();
    // The position in the list becomes the sort order, counted from 0: items {7, 4} store item 7
    // with order 0 and item 4 with order 1. The fee on each link is 0.
    for (int order = 0; order < ecItemIds.size(); ++order)
        SqlQuery(Db(), QStringLiteral("INSERT INTO ec_article_items (ec_article_id, ec_item_id, fee, sort_order) VALUES "
                                      "(:article, :item, 0, :order)"))
            .Bind(QStringLiteral("article"), article)
            .Bind(QStringLiteral("item"), ecItemIds.at(order))
            .Bind(QStringLiteral("order"), order)
            .Exec();
    return article;
}

// The data text is stored exactly as given and isn't parsed here, so the test is responsible for
// its form.
void EconomyWorld::AddRebate(int patientId, int ecModuleId, int ecItemId, const QString& data, const QDateTime& validTo)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO ec_patient_rebates (patient_id, ec_module_id, ec_item_id, data, valid_to) "
                                  "VALUES (:patient, :module, :item, :data, :to)"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("item"), ecItemId)
        .Bind(QStringLiteral("data"), data)
        .Bind(QStringLiteral("to"), validTo)
        .Exec();
}

// Only name and city vary; the street address is the same for every relative, so tests can expect
// it as a constant.
int EconomyWorld::AddRelative(int patientId, const QString& name, const QString& city)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO patient_relatives (patient_id, name, city, address1) VALUES "
                                         "(:patient, :name, :city, 'Storgatan 1') RETURNING relative_id"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("city"), city)
        .ExecScalar()
        .toInt();
}

// Relative and address are each optional, and an id of 0 or less means none. This is a plain
// insert, so a second call for the same patient adds a row instead of replacing the first.
void EconomyWorld::SetDefaultPayer(int patientId, int relativeId, int addressId)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO ec_patient_default_payers (patient_id, relative_id, address_id) VALUES "
                                  "(:patient, :relative, :address)"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("relative"), relativeId > 0 ? QVariant(relativeId) : QVariant())
        .Bind(QStringLiteral("address"), addressId > 0 ? QVariant(addressId) : QVariant())
        .Exec();
}

// The returned key is what the other helpers take as ecModuleId, so a module has to be added
// before anything that belongs to it.
int EconomyWorld::AddEcModule(const QString& name, const QString& settings)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_modules (name, settings) VALUES (:name, :settings) "
                                         "RETURNING ec_module_id"))
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("settings"), settings)
        .ExecScalar()
        .toInt();
}

// The register row comes first because the user links refer to its key. An empty user list gives a
// register that no user is linked to.
int EconomyWorld::AddCashRegister(int ecModuleId, int unitId, const QString& name, const QList<int>& userIds)
{
    const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_cash_registers (ec_module_id, unit_id, name) VALUES "
                                                 "(:module, :unit, :name) RETURNING ec_cash_reg_id"))
                       .Bind(QStringLiteral("module"), ecModuleId)
                       .Bind(QStringLiteral("unit"), unitId)
                       .Bind(QStringLiteral("name"), name)
                       .ExecScalar()
                       .toInt();
    for (const int user : userIds)
        SqlQuery(Db(), QStringLiteral("INSERT INTO ec_cash_register_users (ec_cash_reg_id, user_id) VALUES (:id, :user)"))
            .Bind(QStringLiteral("id"), id)
            .Bind(QStringLiteral("user"), user)
            .Exec();
    return id;
}

// The key returned is a tr_session_id, the one that AddCashEvent and a StoredReceipt's trSessionId
// refer to. The two times are stored as given and aren't compared.
int EconomyWorld::AddCashSession(int ecCashRegId, const QDateTime& start, const QDateTime& closed)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_cash_sessions (ec_cash_reg_id, start_time, closed_time) VALUES "
                                         "(:register, :start, :closed) RETURNING tr_session_id"))
        .Bind(QStringLiteral("register"), ecCashRegId)
        .Bind(QStringLiteral("start"), start)
        .Bind(QStringLiteral("closed"), closed)
        .ExecScalar()
        .toInt();
}

int EconomyWorld::AddSummationType(int ecModuleId, const QString& name, int mode, bool active)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_summation_types (ec_module_id, name, mode, active) VALUES "
                                         "(:module, :name, :mode, :active) RETURNING ec_summation_type_id"))
        .Bind(QStringLiteral("module"), ecModuleId)
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("mode"), mode)
        .Bind(QStringLiteral("active"), active)
        .ExecScalar()
        .toInt();
}

// The author is stored as m_annaDataId, not the m_annaUserId that cash events use. The two ids
// aren't interchangeable, so keep them apart when adding columns that name a person.
int EconomyWorld::AddFileExportLog(int trSummationId, const QString& description, const QString& exportFile,
                                   const QDateTime& created)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO tr_file_export_logs (tr_summation_id, description, created, "
                                         "created_by, export_file) VALUES (:summation, :description, :created, :by, "
                                         ":file) RETURNING tr_file_export_log_id"))
        .Bind(QStringLiteral("summation"), trSummationId)
        .Bind(QStringLiteral("description"), description)
        .Bind(QStringLiteral("created"), created)
        .Bind(QStringLiteral("by"), m_annaDataId)
        .Bind(QStringLiteral("file"), exportFile)
        .ExecScalar()
        .toInt();
}

// The register is read from the session row, so an event can't name another register than its
// session. If the session doesn't exist, the SELECT is empty and no event is stored, which a test
// would notice only by the missing row.
void EconomyWorld::AddCashEvent(int trSessionId, int eventType, qint64 amount, const QDateTime& at)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO ec_session_events (tr_session_id, ec_cash_reg_id, event_date, event_type, "
                                  "user_id, amount) SELECT :session, ec_cash_reg_id, :at, :type, :user, :amount FROM "
                                  "ec_cash_sessions WHERE tr_session_id = :session"))
        .Bind(QStringLiteral("session"), trSessionId)
        .Bind(QStringLiteral("at"), at)
        .Bind(QStringLiteral("type"), eventType)
        .Bind(QStringLiteral("user"), m_annaUserId)
        .Bind(QStringLiteral("amount"), amount)
        .Exec();
}

// Writes a receipt at three levels: the receipt, its lines, and the items of each line, where each
// level needs the key of the one above. It returns the line ids in the order of receipt.lines, not
// the receipt's id; MarkRefund and MarkCancellation find the receipt from a line id. No lines give
// a receipt alone and an empty list.
QList<int> EconomyWorld::AddStoredReceipt(const StoredReceipt& receipt)
{
    // The receipt's own sums are stored as 0 and don't follow the lines, so a test that needs
    // totals has to take them from the line or item rows.
    const int trMainId = SqlQuery(Db(), QStringLiteral(
                                            "INSERT INTO tr_mains (ec_module_id, number, ec_cash_reg_id, tr_session_id, unit_id, "
                                            "tr_date, created_by, ec_payment_type, sub_fee, sub_comp, sub_tax) VALUES (:module, "
                                            ":number, :register, :session, :unit, :date, :user, :type, 0, 0, 0) "
                                            "RETURNING tr_main_id"))
                             .Bind(QStringLiteral("module"), receipt.ecModuleId)
                             .Bind(QStringLiteral("number"), ++m_receiptNumber)
                             .Bind(QStringLiteral("register"), receipt.ecCashRegId)
                             .Bind(QStringLiteral("session"), receipt.trSessionId)
                             .Bind(QStringLiteral("unit"), receipt.unitId)
                             .Bind(QStringLiteral("date"), receipt.at)
                             .Bind(QStringLiteral("user"), receipt.createdBy)
                             .Bind(QStringLiteral("type"), receipt.paymentType)
                             .ExecScalar()
                             .toInt();
    QList<int> trArticleIds;
    for (const StoredLine& line : receipt.lines) {
        // Fee, comp and tax on the line come from the caller and aren't compared with the sum of
        // its items, so the test must keep them consistent where that matters.
        const int trArticleId = SqlQuery(Db(), QStringLiteral(
                                                   "INSERT INTO tr_articles (tr_main_id, ec_article_id, cancel_refund_status, "
                                                   "sub_fee, sub_comp, sub_tax) VALUES (:main, :article, :status, :fee, :comp, "
                                                   ":tax) RETURNING tr_article_id"))
                                    .Bind(QStringLiteral("main"), trMainId)
                                    .Bind(QStringLiteral("article"), line.ecArticleId)
                                    .Bind(QStringLiteral("status"), line.cancelRefundStatus)
                                    .Bind(QStringLiteral("fee"), line.fee)
                                    .Bind(QStringLiteral("comp"), line.comp)
                                    .Bind(QStringLiteral("tax"), line.tax)
                                    .ExecScalar()
                                    .toInt();
        trArticleIds << trArticleId;
        // An item carries only a fee, and the other two amounts are derived from it: a fee of 1000
        // stores 500 as comp and 200 as tax.
        for (const StoredItem& item : line.items)
            SqlQuery(Db(), QStringLiteral("INSERT INTO tr_article_items (tr_article_id, ec_item_id, sub_fee, sub_comp, "
                                          "sub_tax) VALUES (:article, :item, :fee, :comp, :tax)"))
                .Bind(QStringLiteral("article"), trArticleId)
                .Bind(QStringLiteral("item"), item.ecItemId)
                .Bind(QStringLiteral("fee"), item.fee)
                .Bind(QStringLiteral("comp"), item.fee / 2)
                .Bind(QStringLiteral("tax"), item.fee / 5)
                .Exec();
    }
    return trArticleIds;
}

QStringList EconomyWorld::Rows(const QString& select)
{
    return test::QueryRows(Db(), select);
}

// Prepares the main row for a call that undoes a transaction, with just the session, register and
// payment type filled in. The row exists only in the returned data set; storing it is up to the
// caller.
FacadeDataSet EconomyWorld::UndoingRow(const FacadeSession& caller, int trSessionId, int ecCashRegId, int paymentType)
{
    using namespace EcClientFacade::Fields;
    // The facade hands out three data sets together, but only the main one is used; the other two
    // are dropped on return.
    auto [main, articles, items] = FacadeProxy::Call(caller, EcClientFacade::NewTransactionRecordsets);
    main->Append();
    main->FieldByName(kTrSessionID).SetAsInteger(trSessionId);
    main->FieldByName(kEcCashRegID).SetAsInteger(ecCashRegId);
    main->FieldByName(kEcPaymentType).SetAsInteger(paymentType);
    // Post completes the appended row, so it must come after the last field is set.
    main->Post();
    // A structured binding isn't a local variable that a plain return would move from, so the move
    // is spelled out.
    return std::move(main);
}

// Adds a term and places it in the given term list, returning the term id and not the id of the
// list entry. The sort order is 1 each time, so two types in the same list tie and their order
// shouldn't be relied on.
int EconomyWorld::AddUndoType(int termList, const QString& name)
{
    const int termId = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                           .Bind(QStringLiteral("name"), name)
                           .ExecScalar()
                           .toInt();
    SqlQuery(Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, 1)"))
        .Bind(QStringLiteral("list"), termList)
        .Bind(QStringLiteral("term"), termId)
        .Exec();
    return termId;
}

// Takes a line id but records the refund on the whole receipt, which stands as both the refunding
// and the original one. The line's cancel_refund_status isn't touched; set it in the StoredLine if
// the test needs it. Two lines of one receipt give two rows, and an unknown line gives none.
void EconomyWorld::MarkRefund(int trArticleId, int refundTypeId)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO tr_refunds (tr_main_id, org_tr_main_id, refund_type_id) SELECT tr_main_id, "
                                  "tr_main_id, :type FROM tr_articles WHERE tr_article_id = :line"))
        .Bind(QStringLiteral("type"), refundTypeId)
        .Bind(QStringLiteral("line"), trArticleId)
        .Exec();
}

// Works as MarkRefund does, with the receipt of the line in both columns, but writes to
// tr_cancellations.
void EconomyWorld::MarkCancellation(int trArticleId, int cancellationTypeId)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO tr_cancellations (tr_main_id, org_tr_main_id, cancellation_type_id) SELECT "
                                  "tr_main_id, tr_main_id, :type FROM tr_articles WHERE tr_article_id = :line"))
        .Bind(QStringLiteral("type"), cancellationTypeId)
        .Bind(QStringLiteral("line"), trArticleId)
        .Exec();
}

// Starts from the first row wherever the cursor stood and leaves it at the end, so call First
// again before reading fields from the same data set. Values keep row order and duplicates, and an
// empty set gives an empty list.
QStringList EconomyWorld::Column(DataSet& rows, const QString& field)
{
    QStringList values;
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(field).AsString();
    return values;
}

} // namespace qor::test
