/*
 * Defines the economy tables and puts the economy migrations into one ordered list. The first two
 * steps are written out here as SQL: one creates the base tables, the other extends the receipt
 * tables and adds claims, contracts, invoice events and priced articles. The later steps come from
 * the functions of other economy classes. Beside the list stands a helper that changes a column's
 * definition on SQLite by editing the stored text of the table, without copying its rows.
 */
#include "EconomyAdmin.h"
#include "EconomyArticles.h"
#include "EconomyClaimBases.h"
#include "EconomyClaimVersions.h"
#include "EconomyCodeSystems.h"
#include "EconomyCompanies.h"
#include "EconomyAgreements.h"
#include "EconomyProfiles.h"
#include "EconomyFileExports.h"
#include "EconomyStore.h"
#include "EconomyStoredCodes.h"
#include "EconomySummations.h"
#include "EconomyUpdateTags.h"

#include "Database.h"
#include "Error.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// The order matters: a table comes before the tables and indexes that refer to it, as ec_modules
// before ec_cash_registers and both before tr_mains. Tables such as units, users, user_data and
// patients are referred to but not created here, so they must come from elsewhere. {id} is no SQL
// and has to be replaced before a statement runs. Sums are whole numbers of ten-thousandths:
// 125.50 is stored as 1255000. Receipt numbers are unique within a module only, so modules 1 and 2
// may both have a receipt 17.
const QStringList kEconomyTables = {
    QStringLiteral("CREATE TABLE ec_modules (ec_module_id {id}, name VARCHAR(100) NOT NULL, "
                   "settings TEXT NOT NULL DEFAULT '', active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE ec_module_code_rules (code_rule_id {id}, "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), "
                   "ec_cash_reg_code VARCHAR(20) NOT NULL DEFAULT '', ec_payment_type_code VARCHAR(20) NOT NULL DEFAULT '', "
                   "ec_article_code VARCHAR(20) NOT NULL DEFAULT '', ec_owner_code VARCHAR(20) NOT NULL DEFAULT '', "
                   "ec_unit_code VARCHAR(20) NOT NULL DEFAULT '', ec_qor_unit_code VARCHAR(20) NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX ec_module_code_rules_by_module ON ec_module_code_rules (ec_module_id)"),
    QStringLiteral("CREATE TABLE ec_cash_registers (ec_cash_reg_id {id}, "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), name VARCHAR(100) NOT NULL, "
                   "active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE INDEX ec_cash_registers_by_unit ON ec_cash_registers (unit_id)"),
    QStringLiteral("CREATE TABLE ec_cash_register_users (ec_cash_reg_id INTEGER NOT NULL REFERENCES ec_cash_registers "
                   "(ec_cash_reg_id), user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "PRIMARY KEY (ec_cash_reg_id, user_id))"),
    QStringLiteral("CREATE TABLE ec_cash_sessions (tr_session_id {id}, "
                   "ec_cash_reg_id INTEGER NOT NULL REFERENCES ec_cash_registers (ec_cash_reg_id), "
                   "start_time BIGINT NOT NULL, closed_time BIGINT)"),
    // A cash register has at most one open session, also when two clients open it at once.
    QStringLiteral("CREATE UNIQUE INDEX ec_cash_sessions_one_open ON ec_cash_sessions (ec_cash_reg_id) "
                   "WHERE closed_time IS NULL"),
    QStringLiteral("CREATE TABLE ec_session_events (tr_session_event_id {id}, "
                   "tr_session_id INTEGER NOT NULL REFERENCES ec_cash_sessions (tr_session_id), "
                   "ec_cash_reg_id INTEGER NOT NULL REFERENCES ec_cash_registers (ec_cash_reg_id), "
                   "event_date BIGINT NOT NULL, event_type INTEGER NOT NULL, "
                   "user_id INTEGER NOT NULL REFERENCES users (user_id), amount BIGINT NOT NULL)"),
    QStringLiteral("CREATE INDEX ec_session_events_by_session ON ec_session_events (tr_session_id)"),
    QStringLiteral("CREATE TABLE ec_patient_default_payers (patient_id INTEGER PRIMARY KEY REFERENCES patients "
                   "(patient_id), relative_id INTEGER REFERENCES patient_relatives (relative_id), address_id INTEGER)"),
    QStringLiteral("CREATE TABLE ec_item_types (ec_item_type_id {id}, "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), name VARCHAR(100) NOT NULL, "
                   "type INTEGER, active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE ec_items (ec_item_id {id}, "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), "
                   "ec_item_type_id INTEGER NOT NULL REFERENCES ec_item_types (ec_item_type_id), "
                   "name VARCHAR(100) NOT NULL, active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE ec_patient_rebates (tr_rebate_status_id {id}, "
                   "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), "
                   "ec_item_id INTEGER NOT NULL REFERENCES ec_items (ec_item_id), "
                   "data VARCHAR(50) NOT NULL DEFAULT '', valid_from BIGINT, valid_to BIGINT)"),
    QStringLiteral("CREATE INDEX ec_patient_rebates_by_patient ON ec_patient_rebates (patient_id, ec_module_id)"),
    // Receipts: a transaction with its article lines and their items, sums in ten-thousandths.
    QStringLiteral("CREATE TABLE tr_mains (tr_main_id {id}, "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), number INTEGER NOT NULL, "
                   "ec_cash_reg_id INTEGER NOT NULL REFERENCES ec_cash_registers (ec_cash_reg_id), "
                   "tr_session_id INTEGER NOT NULL REFERENCES ec_cash_sessions (tr_session_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), tr_date BIGINT NOT NULL, "
                   "created_by INTEGER NOT NULL REFERENCES user_data (user_data_id), ec_payment_type INTEGER NOT NULL, "
                   "ec_payment_type_id INTEGER, patient_id INTEGER REFERENCES patients (patient_id), address_id INTEGER, "
                   "relative_id INTEGER REFERENCES patient_relatives (relative_id), sub_fee BIGINT NOT NULL, "
                   "sub_comp BIGINT NOT NULL, sub_tax BIGINT NOT NULL, UNIQUE (ec_module_id, number))"),
    QStringLiteral("CREATE INDEX tr_mains_by_session ON tr_mains (tr_session_id)"),
    QStringLiteral("CREATE INDEX tr_mains_by_date ON tr_mains (ec_module_id, tr_date)"),
    QStringLiteral("CREATE TABLE tr_articles (tr_article_id {id}, "
                   "tr_main_id INTEGER NOT NULL REFERENCES tr_mains (tr_main_id), ec_article_id INTEGER NOT NULL, "
                   "cancel_refund_status INTEGER NOT NULL DEFAULT 0, sub_fee BIGINT NOT NULL, sub_comp BIGINT NOT NULL, "
                   "sub_tax BIGINT NOT NULL)"),
    QStringLiteral("CREATE INDEX tr_articles_by_main ON tr_articles (tr_main_id)"),
    QStringLiteral("CREATE TABLE tr_article_items (tr_article_item_id {id}, "
                   "tr_article_id INTEGER NOT NULL REFERENCES tr_articles (tr_article_id), "
                   "ec_item_id INTEGER NOT NULL REFERENCES ec_items (ec_item_id), sub_fee BIGINT NOT NULL, "
                   "sub_comp BIGINT NOT NULL, sub_tax BIGINT NOT NULL)"),
    QStringLiteral("CREATE INDEX tr_article_items_by_article ON tr_article_items (tr_article_id)"),
    QStringLiteral("CREATE TABLE ec_patient_module_codes (patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), code_type VARCHAR(20) NOT NULL, "
                   "code VARCHAR(20) NOT NULL, PRIMARY KEY (patient_id, ec_module_id, code_type))"),
};

// The article lines as the cash registers make them: the line's article, unit, people, diagnosis
// and claim; its items' names, order and units, their codes and functions; the priced articles.
const QStringList kArticleLineTables = {
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN ec_module_id INTEGER REFERENCES ec_modules (ec_module_id)"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN ec_article_code VARCHAR(20) NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN article_name VARCHAR(100) NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN article_date BIGINT"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN created_by INTEGER REFERENCES user_data (user_data_id)"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN created BIGINT"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN owned_by INTEGER REFERENCES user_data (user_data_id)"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN unit_id INTEGER REFERENCES units (unit_id)"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN ec_unit_id INTEGER"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN ec_unit_name VARCHAR(100) NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN patient_id INTEGER REFERENCES patients (patient_id)"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN address_id INTEGER"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN account VARCHAR(20)"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN edited_article_claim BOOLEAN NOT NULL DEFAULT FALSE"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN diagnose_code VARCHAR(20)"),
    QStringLiteral("ALTER TABLE tr_articles ADD COLUMN diagnose_name VARCHAR(100)"),
    QStringLiteral("ALTER TABLE tr_article_items ADD COLUMN name VARCHAR(100) NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE tr_article_items ADD COLUMN sort_order INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE tr_article_items ADD COLUMN units DOUBLE PRECISION NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE tr_article_items ADD COLUMN parent_ec_item_id INTEGER"),
    QStringLiteral("ALTER TABLE tr_article_items ADD COLUMN is_status BOOLEAN NOT NULL DEFAULT FALSE"),
    QStringLiteral("CREATE TABLE tr_article_item_codes (tr_article_item_code_id {id}, "
                   "tr_article_id INTEGER NOT NULL REFERENCES tr_articles (tr_article_id), ec_item_id INTEGER NOT NULL, "
                   "code_sys_id INTEGER NOT NULL, code_value VARCHAR(20) NOT NULL)"),
    QStringLiteral("CREATE INDEX tr_article_item_codes_by_article ON tr_article_item_codes (tr_article_id)"),
    QStringLiteral("CREATE TABLE tr_article_item_funcs (tr_article_item_func_id {id}, "
                   "tr_article_id INTEGER NOT NULL REFERENCES tr_articles (tr_article_id), ec_item_id INTEGER NOT NULL, "
                   "func_id INTEGER NOT NULL, func_value VARCHAR(100) NOT NULL)"),
    QStringLiteral("CREATE INDEX tr_article_item_funcs_by_article ON tr_article_item_funcs (tr_article_id)"),
    QStringLiteral("CREATE TABLE ec_contracts (ec_contract_id {id}, "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), name VARCHAR(100) NOT NULL, "
                   "address_id INTEGER, active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE tr_article_claims (tr_article_claim_id {id}, "
                   "tr_article_id INTEGER NOT NULL UNIQUE REFERENCES tr_articles (tr_article_id), "
                   "ec_contract_id INTEGER NOT NULL REFERENCES ec_contracts (ec_contract_id), "
                   "reimbursement_level INTEGER NOT NULL, preliminary BOOLEAN NOT NULL, ackumulate BOOLEAN NOT NULL, "
                   "net_compensation BOOLEAN NOT NULL, confirmed_by INTEGER REFERENCES user_data (user_data_id), "
                   "confirmed BIGINT)"),
    QStringLiteral("ALTER TABLE tr_mains ADD COLUMN invoice_status1 VARCHAR(1)"),
    QStringLiteral("ALTER TABLE tr_mains ADD COLUMN invoice_status2 VARCHAR(1)"),
    QStringLiteral("CREATE TABLE tr_invoice_events (tr_invoice_event_id {id}, "
                   "tr_main_id INTEGER NOT NULL REFERENCES tr_mains (tr_main_id), created BIGINT NOT NULL, "
                   "created_by INTEGER NOT NULL REFERENCES user_data (user_data_id), event_type VARCHAR(1) NOT NULL, "
                   "event_date BIGINT NOT NULL, invoice_status VARCHAR(1) NOT NULL, amount BIGINT NOT NULL)"),
    QStringLiteral("CREATE INDEX tr_invoice_events_by_main ON tr_invoice_events (tr_main_id)"),
    QStringLiteral("CREATE TABLE ec_articles (ec_article_id {id}, "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), code VARCHAR(20) NOT NULL, "
                   "name VARCHAR(100) NOT NULL, tax_percentage DOUBLE PRECISION NOT NULL DEFAULT 0, "
                   "account VARCHAR(20) NOT NULL DEFAULT '', active BOOLEAN NOT NULL DEFAULT TRUE, "
                   "UNIQUE (ec_module_id, code))"),
    QStringLiteral("CREATE TABLE ec_article_items (ec_article_id INTEGER NOT NULL REFERENCES ec_articles (ec_article_id), "
                   "ec_item_id INTEGER NOT NULL REFERENCES ec_items (ec_item_id), fee BIGINT NOT NULL, "
                   "compensation BIGINT NOT NULL DEFAULT 0, sort_order INTEGER NOT NULL, "
                   "PRIMARY KEY (ec_article_id, ec_item_id))"),
};

// Gives the first column of every row as text, in the order the database returns the rows. The
// select is run as it stands, with nothing bound, so values have to be part of its text already.
// No rows give an empty list and no error, which leaves it to the caller to supply a default.
QStringList Column(Database& database, const QString& select)
{
    SqlQuery query(database, select);
    query.Exec();
    QStringList values;
    // Next has to succeed before a value is read, for the first row as well; the loop therefore
    // also covers a result without rows.
    while (query.Next())
        values << query.Value(0).toString();
    return values;
}

} // namespace

void EconomySchema::RewriteColumnOnSqlite(Database& database, const QString& table, const QString& from, const QString& to)
{
    // SQLite keeps the text of each CREATE TABLE in sqlite_master. The comparison of names is
    // case-sensitive, so the table has to be spelled as it was created.
    SqlQuery definition(database, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = :table"));
    definition.Bind(QStringLiteral("table"), table).Exec();
    // A table that does not exist leaves the text empty, and the count below then refuses it like
    // any other unexpected definition.
    const QString sql = definition.Next() ? definition.Value(0).toString() : QString();
    // The piece must occur exactly once, compared case-sensitively. None means that the table
    // differs from what the caller assumes; several would make replace change other columns too.
    // In ec_cash_sessions, for example, "BIGINT" occurs in both start_time and closed_time and is
    // refused, while "closed_time BIGINT" occurs once and passes. Since this comes before the
    // first write, a refusal leaves the schema untouched.
    if (sql.count(from) != 1)
        throw Exception(QStringLiteral("The table %1 is not as expected").arg(table));
    // SQLite raises this number itself on ordinary schema changes, but not for a direct edit of
    // sqlite_master, so it is read here to be raised by hand below.
    const int schemaVersion = Column(database, QStringLiteral("PRAGMA schema_version")).value(0).toInt();
    // Without this setting SQLite rejects an UPDATE of sqlite_master.
    SqlQuery(database, QStringLiteral("PRAGMA writable_schema = ON")).Exec();
    // The replacement works on a copy, because replace changes the string it is called on and sql
    // is const. The new text is bound as a value, so quotes inside it, such as those of DEFAULT
    // '', need no escaping. SQLite does not parse the text while storing it: a mistake in the new
    // piece shows only when the schema is next loaded, and can then make the database unreadable.
    SqlQuery(database, QStringLiteral("UPDATE sqlite_master SET sql = :sql WHERE type = 'table' AND name = :table"))
        .Bind(QStringLiteral("sql"), QString(sql).replace(from, to))
        .Bind(QStringLiteral("table"), table)
        .Exec();
    SqlQuery(database, QStringLiteral("PRAGMA schema_version = %1").arg(schemaVersion + 1)).Exec();
    // The setting belongs to the connection and would otherwise outlast this call, leaving
    // sqlite_master open to later statements on it.
    SqlQuery(database, QStringLiteral("PRAGMA writable_schema = OFF")).Exec();
}

// The list is built anew on each call from the string lists above. Those are filled during static
// initialisation, so a call from another file's static initialiser could still find them empty.
QList<Migration> EconomyMigrations()
{
    // The second step cannot move before the first, because it alters tr_articles,
    // tr_article_items and tr_mains, which the first creates. Each NOT NULL column it adds to them
    // has a default, since rows already present need a value. The added columns with a REFERENCES
    // clause are nullable instead, as SQLite demands when foreign keys are enforced. Older lines
    // thus have NULL in owned_by and ec_unit_id, and a report restricted by care provider or
    // economy unit leaves them out until those columns are filled.
    return {{QString(kEconomySchemaArea),
             1,
             QStringLiteral("economy modules, cash registers and their users, cash register sessions and cash events, "
                            "item types and items, the patients' default payers, rebates and codes, receipts"),
             kEconomyTables,
             {}},
            {QString(kEconomySchemaArea),
             2,
             QStringLiteral("article lines with their items' codes and functions and their claims; agreements; "
                            "invoice states and events; priced articles"),
             kArticleLineTables,
             {}},
            EconomyArticleMigration(),
            EconomyAdminMigration(),
            Refunds::Migration(),
            EconomyItemTypeMigration(),
            EconomyCatalogueMigration(),
            PendingArticles::Migration(),
            EconomyClaimBasisMigration(),
            EconomyReportDefinitions::Migration(),
            EconomyCodeSystemMigration(),
            EconomyProfileMigration(),
            EconomyAgreementMigration(),
            EconomySummationMigration(),
            EconomyDeletedPendingArticleMigration(),
            EconomyFileExportMigration(),
            EconomyUpdateTagMigration(),
            EconomyClaimVersionMigration(),
            StoredCodes::CodeValueMigration(),
            EconomyPatients::CodesFromCardMigration(),
            Transactions::DomicileMigration(),
            Transactions::DomicileCodesMigration(),
            EconomyClaimVersionBasisMigration(),
            EconomyAgreementSettingsMigration(),
            EconomyAgreementWithoutIdMigration(),
            EconomyArticleNumberMigration()};
}

} // namespace qor
