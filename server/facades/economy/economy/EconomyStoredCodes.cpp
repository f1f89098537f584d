/*
 * Copies code values onto receipts and article lines and reads them back. FlagsOf folds a module's
 * rule rows into CodeRuleFlags; StoreReceiptCodes and StoreLineCodes take those flags and run
 * CopyCodes once for each kind asked for, moving rows from a source table into tr_main_codes or
 * tr_article_codes. Stored rows are copies, so later edits of a source leave them as they were.
 * The receipt or line has to exist before its codes, because the code tables reference it.
 * LineCodes, ItemCodes and ModuleItemCodes check the caller's access before they query.
 */
#include "EconomyStoredCodes.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "EcStoredCodeFacade.h"
#include "EconomyStore.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcStoredCodeFacade;
using namespace EcClientFacade::Fields;

namespace {

// The version that gets a new number at merge time is kept in one place.
constexpr int kStoredCodeValuesVersion = 20;

// The REFERENCES clauses need tr_mains and tr_articles to exist first, and each index follows its
// table. code_sys_id has no reference to terms, so LineCodes uses a LEFT JOIN and falls back to an
// empty name.
const QStringList kStoredCodeTables = {
    QStringLiteral("CREATE TABLE tr_main_codes (tr_main_code_id {id}, tr_main_id INTEGER NOT NULL REFERENCES tr_mains "
                   "(tr_main_id), information_level INTEGER NOT NULL, code_sys_id INTEGER NOT NULL, "
                   "code_value VARCHAR(50) NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX tr_main_codes_by_main ON tr_main_codes (tr_main_id)"),
    QStringLiteral("CREATE TABLE tr_article_codes (tr_article_code_id {id}, tr_article_id INTEGER NOT NULL REFERENCES "
                   "tr_articles (tr_article_id), information_level INTEGER NOT NULL, code_sys_id INTEGER NOT NULL, "
                   "code_value VARCHAR(50) NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX tr_article_codes_by_line ON tr_article_codes (tr_article_id)"),
};

// Both halves of the UNION ALL in ModuleCodeRules take this same list, since SQL matches their
// columns by position.
const QString kRuleColumns = QStringLiteral("ec_cash_reg_code, ec_payment_type_code, ec_article_code, ec_owner_code, "
                                            "ec_unit_code, ec_qor_unit_code");

// Where the code values of one kind of object are kept.
struct CodeSource {
    // Written to information_level with each copied value, so a reader can tell which kind of
    // object it came from.
    int level;
    // Table and column names are put into the SQL text, not bound, so they have to be fixed
    // identifiers and never input.
    QString table;
    QString objectColumn;
    // True when the source table splits its values by ec_module_id; CopyCodes then takes those of
    // one module alone.
    bool perModule;
};

const CodeSource kCashRegisterCodes{kCashRegisterLevel, QStringLiteral("ec_cash_register_codes"),
                                    QStringLiteral("ec_cash_reg_id"), false};
const CodeSource kPaymentTypeCodes{kPaymentTypeLevel, QStringLiteral("ec_payment_type_codes"),
                                   QStringLiteral("ec_payment_type_id"), false};
// Keyed by user_id, while a line names its care provider by user data id; UserOfDataId translates
// between the two.
const CodeSource kCareProviderCodes{kCareProviderLevel, QStringLiteral("ec_owner_codes"), QStringLiteral("user_id"), true};
const CodeSource kEcUnitCodes{kEcUnitLevel, QStringLiteral("ec_unit_codes"), QStringLiteral("ec_unit_id"), true};
const CodeSource kArticleCodes{kArticleLevel, QStringLiteral("ec_article_codes"), QStringLiteral("ec_article_id"), false};
const CodeSource kQorUnitCodes{kQorUnitLevel, QStringLiteral("ec_qor_unit_codes"), QStringLiteral("unit_id"), true};

// What the stored code values are kept with: a receipt or a line.
struct CodeOwner {
    QString table;
    QString column;
    int id;
};

// Works as a single INSERT ... SELECT, so an object without code values simply adds no rows.
// Earlier rows of the owner are not replaced: a second call for the same owner and object would
// add the values again.
void CopyCodes(Database& database, const CodeOwner& owner, const CodeSource& source, int objectId, int ecModuleId)
{
    // 0 stands for no object, such as a line without an economy unit.
    if (objectId <= 0)
        return;
    QString statement = QStringLiteral("INSERT INTO %1 (%2, information_level, code_sys_id, code_value) SELECT :owner, "
                                       ":level, code_sys_id, code_value FROM %3 WHERE %4 = :object")
                            .arg(owner.table, owner.column, source.table, source.objectColumn);
    if (source.perModule)
        statement += QStringLiteral(" AND ec_module_id = :module");
    // New ids follow the order of the source rows, and LineCodes sorts by those ids within a
    // level.
    SqlQuery insert(database, statement + QStringLiteral(" ORDER BY code_value_id"));
    insert.Bind(QStringLiteral("owner"), owner.id)
        .Bind(QStringLiteral("level"), source.level)
        .Bind(QStringLiteral("object"), objectId);
    // The statement names :module for a per-module source alone, so the bind depends on the same
    // test.
    if (source.perModule)
        insert.Bind(QStringLiteral("module"), ecModuleId);
    insert.Exec();
}

// An unknown id gives 0 too, as a null scalar converts to 0, and CopyCodes then skips the copy.
int UserOfDataId(Database& database, int userDataId)
{
    if (userDataId <= 0)
        return 0;
    return SqlQuery(database, QStringLiteral("SELECT user_id FROM user_data WHERE user_data_id = :data"))
        .Bind(QStringLiteral("data"), userDataId)
        .ExecScalar()
        .toInt();
}

// A line shows its own codes and those of its receipt, which is found through tr_main_id. seq
// holds ids from two different tables, so it can only order rows within a level and the level has
// to sort first.
FacadeDataSet LineCodes(CallContext& context, int trArticleId)
{
    ArticleLines::RequireLineUser(context, trArticleId);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT c.information_level AS InformationLevel, c.code_sys_id AS CodeSysID, "
                                  "COALESCE(t.term_name, '') AS CodeSysName, c.code_value AS CodeValue FROM (SELECT "
                                  "m.information_level, m.code_sys_id, m.code_value, m.tr_main_code_id AS seq FROM "
                                  "tr_main_codes m JOIN tr_articles a ON a.tr_main_id = m.tr_main_id WHERE "
                                  "a.tr_article_id = :line UNION ALL SELECT information_level, code_sys_id, code_value, "
                                  "tr_article_code_id FROM tr_article_codes WHERE tr_article_id = :sameLine) c LEFT "
                                  "JOIN terms t ON t.term_id = c.code_sys_id ORDER BY c.information_level, c.seq"));
    query.Bind(QStringLiteral("line"), trArticleId).Bind(QStringLiteral("sameLine"), trArticleId);
    return ExecToDataSet(query, StoredCodeFields());
}

// The constant 0 fills InformationLevel so that the rows fit the same StoredCodeFields as
// LineCodes. Line and item are matched as a pair; an item that is not on the line gives an empty
// set.
FacadeDataSet ItemCodes(CallContext& context, int trArticleId, int ecItemId)
{
    ArticleLines::RequireLineUser(context, trArticleId);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT 0 AS InformationLevel, c.code_sys_id AS CodeSysID, COALESCE(t.term_name, '') "
                                  "AS CodeSysName, c.code_value AS CodeValue FROM tr_article_item_codes c LEFT JOIN "
                                  "terms t ON t.term_id = c.code_sys_id WHERE c.tr_article_id = :line AND c.ec_item_id "
                                  "= :item ORDER BY c.tr_article_item_code_id"));
    query.Bind(QStringLiteral("line"), trArticleId).Bind(QStringLiteral("item"), ecItemId);
    return ExecToDataSet(query, StoredCodeFields());
}

// The module is matched through ec_items, so each item's codes come back under the module that
// owns the item.
FacadeDataSet ModuleItemCodes(CallContext& context, int ecModuleId)
{
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT c.ec_item_id AS EcItemID, c.code_sys_id AS CodeSysID, c.code_value AS "
                                  "CodeValue FROM ec_item_codes c JOIN ec_items i ON i.ec_item_id = c.ec_item_id WHERE "
                                  "i.ec_module_id = :module ORDER BY c.ec_item_id, c.code_value_id"));
    query.Bind(QStringLiteral("module"), ecModuleId);
    return ExecToDataSet(query, ItemCodeFields());
}

} // namespace

namespace StoredCodes {

// QString::contains finds an empty text in any string, so without the first test a blank rule
// would ask for codes. "M" and "O" ask; "X" and a lower-case "m" do not.
bool RuleAsksForCodes(const QString& ruleText)
{
    return !ruleText.isEmpty() && QStringLiteral("M:O").contains(ruleText);
}

// source, 0 for rules and 1 for code systems, has to sort first because seq is a code_rule_id in
// one half and a term_id in the other. The single arg call fills both %1 marks.
FacadeDataSet ModuleCodeRules(Database& database, int ecModuleId)
{
    SqlQuery query(database,
                   QStringLiteral("SELECT ec_cash_reg_code AS EcCashRegCode, ec_payment_type_code AS EcPaymentTypeCode, "
                                  "ec_article_code AS EcArticleCode, ec_owner_code AS EcOwnerCode, ec_unit_code AS "
                                  "EcUnitCode, ec_qor_unit_code AS EcQorUnitCode FROM (SELECT 0 AS source, code_rule_id "
                                  "AS seq, %1 FROM ec_module_code_rules WHERE ec_module_id = :module UNION ALL SELECT 1, "
                                  "term_id, %1 FROM ec_module_code_systems WHERE ec_module_id = :sameModule) r ORDER "
                                  "BY source, seq")
                       .arg(kRuleColumns));
    query.Bind(QStringLiteral("module"), ecModuleId).Bind(QStringLiteral("sameModule"), ecModuleId);
    return ExecToDataSet(query, EcClientFacade::CodeRuleFields());
}

CodeRuleFlags FlagsOf(Database& database, int ecModuleId)
{
    const FacadeDataSet rules = ModuleCodeRules(database, ecModuleId);
    CodeRuleFlags flags;
    // Reads whichever row rules stands on, so the answer changes as the loop moves.
    const auto asks = [&rules](const QString& field) { return RuleAsksForCodes(rules->FieldByName(field).AsString()); };
    // One asking row is enough and a later row can't clear a flag. With EcOwnerCode "M" then "",
    // and EcUnitCode "" then "O", both careProvider and ecUnit end up true. No rows leave every
    // flag false.
    for (rules->First(); !rules->Eof(); rules->Next()) {
        flags.cashRegister = flags.cashRegister || asks(kEcCashRegCode);
        flags.paymentType = flags.paymentType || asks(kEcPaymentTypeCode);
        flags.careProvider = flags.careProvider || asks(kEcOwnerCode);
        flags.ecUnit = flags.ecUnit || asks(kEcUnitCode);
        flags.article = flags.article || asks(kEcArticleCode);
        flags.qorUnit = flags.qorUnit || asks(kEcQorUnitCode);
    }
    return flags;
}

// Neither source used here is per module, so the 0 passed as module id is never bound.
void StoreReceiptCodes(Database& database, const CodeRuleFlags& flags, int trMainId, int ecCashRegId, int ecPaymentTypeId)
{
    const CodeOwner receipt{QStringLiteral("tr_main_codes"), QStringLiteral("tr_main_id"), trMainId};
    if (flags.cashRegister)
        CopyCodes(database, receipt, kCashRegisterCodes, ecCashRegId, 0);
    if (flags.paymentType)
        CopyCodes(database, receipt, kPaymentTypeCodes, ecPaymentTypeId, 0);
}

void StoreLineCodes(Database& database, const CodeRuleFlags& flags, int trArticleId, int ecModuleId, const LineObjects& objects)
{
    const CodeOwner line{QStringLiteral("tr_article_codes"), QStringLiteral("tr_article_id"), trArticleId};
    if (flags.careProvider)
        CopyCodes(database, line, kCareProviderCodes, UserOfDataId(database, objects.ownedBy), ecModuleId);
    if (flags.ecUnit)
        CopyCodes(database, line, kEcUnitCodes, objects.ecUnitId, ecModuleId);
    // Article codes are not per module, so CopyCodes ignores the module id here.
    if (flags.article)
        CopyCodes(database, line, kArticleCodes, objects.ecArticleId, ecModuleId);
    if (flags.qorUnit)
        CopyCodes(database, line, kQorUnitCodes, objects.unitId, ecModuleId);
}

Migration CodeValueMigration()
{
    return {QString(kEconomySchemaArea),
            kStoredCodeValuesVersion,
            QStringLiteral("the code values stored with receipts and with article lines"),
            kStoredCodeTables,
            {}};
}

// The handlers make their own check of the line or module, on top of the caller kind given here.
void RegisterOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetTrArticleCodeValues, FacadeCaller::UnitData, LineCodes);
    dispatcher.Register(GetTrArticleItemCodeValues, FacadeCaller::UnitData, ItemCodes);
    dispatcher.Register(GetEcItemCodes, FacadeCaller::UnitData, ModuleItemCodes);
}

} // namespace StoredCodes

} // namespace qor
