/*
 * Serves the read-only article, unit, price and payment type lists of the economy modules, and
 * supplies the table definitions behind them. The operations are bound to their handlers in one
 * registration function, and a handler then gets the call context plus a module or cash register
 * id. Most handlers only choose SQL text and a field list and pass them to one of two helpers,
 * which check the caller's rights, bind the id and run the query. The payment type list does these
 * steps itself because it takes a second filter. Nothing is kept between calls, as the shared
 * state here is constant SQL text.
 */
#include "EconomyArticles.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "EconomyStore.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcClientFacade;

// An SQL expression to be spliced into a select list, not a query of its own. The surrounding
// query must give the users table the alias u. The user_data row with the highest id supplies the
// name: with rows 4 and 9 for a user, the name in row 9 is taken. COALESCE falls back to
// login_name when the user has no such row or its name is null, but an empty name is kept as it
// is.
const QString kEconomyUserName = QStringLiteral(
    "COALESCE((SELECT d.name FROM user_data d WHERE d.user_data_id = (SELECT MAX(n.user_data_id) FROM "
    "user_data n WHERE n.user_id = u.user_id)), u.login_name)");

namespace {

// Order matters: ec_units and ec_categories come before the link tables whose foreign keys refer
// to them. The modules, contracts, articles, items, cash registers, users and units tables must
// exist already. The link tables use both ids as primary key, so a pair can be stored once only
// and the joins below don't repeat rows because of duplicate links. The added columns are NOT NULL
// and therefore carry defaults, which give existing rows a value. The {id} marker is not SQL and
// has to be replaced before a statement can run.
const QStringList kArticleListTables = {
    QStringLiteral("CREATE TABLE ec_units (ec_unit_id {id}, "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), name VARCHAR(100) NOT NULL, "
                   "ec_contract_id INTEGER REFERENCES ec_contracts (ec_contract_id), ec_category_id INTEGER, "
                   "ext_filter_value VARCHAR(10) NOT NULL DEFAULT '', active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE ec_cash_register_units (ec_cash_reg_id INTEGER NOT NULL REFERENCES ec_cash_registers "
                   "(ec_cash_reg_id), ec_unit_id INTEGER NOT NULL REFERENCES ec_units (ec_unit_id), "
                   "PRIMARY KEY (ec_cash_reg_id, ec_unit_id))"),
    QStringLiteral("CREATE TABLE ec_unit_owners (ec_unit_id INTEGER NOT NULL REFERENCES ec_units (ec_unit_id), "
                   "user_id INTEGER NOT NULL REFERENCES users (user_id), PRIMARY KEY (ec_unit_id, user_id))"),
    QStringLiteral("CREATE TABLE ec_unit_units (ec_unit_id INTEGER NOT NULL REFERENCES ec_units (ec_unit_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), PRIMARY KEY (ec_unit_id, unit_id))"),
    QStringLiteral("CREATE TABLE ec_categories (ec_category_id {id}, "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), name VARCHAR(100) NOT NULL, "
                   "active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE ec_category_articles (ec_category_id INTEGER NOT NULL REFERENCES ec_categories "
                   "(ec_category_id), ec_article_id INTEGER NOT NULL REFERENCES ec_articles (ec_article_id), "
                   "sort_order INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (ec_category_id, ec_article_id))"),
    QStringLiteral("CREATE TABLE ec_cash_register_categories (ec_cash_reg_id INTEGER NOT NULL REFERENCES "
                   "ec_cash_registers (ec_cash_reg_id), ec_category_id INTEGER NOT NULL REFERENCES ec_categories "
                   "(ec_category_id), PRIMARY KEY (ec_cash_reg_id, ec_category_id))"),
    QStringLiteral("CREATE TABLE ec_cash_register_excluded_articles (ec_cash_reg_id INTEGER NOT NULL REFERENCES "
                   "ec_cash_registers (ec_cash_reg_id), ec_article_id INTEGER NOT NULL REFERENCES ec_articles "
                   "(ec_article_id), PRIMARY KEY (ec_cash_reg_id, ec_article_id))"),
    QStringLiteral("CREATE TABLE ec_payment_types (ec_payment_type_id {id}, "
                   "ec_module_id INTEGER NOT NULL REFERENCES ec_modules (ec_module_id), name VARCHAR(100) NOT NULL, "
                   "type INTEGER NOT NULL, report_def_id INTEGER, ec_article_id INTEGER REFERENCES ec_articles "
                   "(ec_article_id), sort_order INTEGER NOT NULL DEFAULT 0, active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("ALTER TABLE ec_article_items ADD COLUMN replace_fee BOOLEAN NOT NULL DEFAULT FALSE"),
    QStringLiteral("ALTER TABLE ec_articles ADD COLUMN short_name VARCHAR(10) NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE ec_articles ADD COLUMN paying_part INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE ec_items ADD COLUMN fee BIGINT NOT NULL DEFAULT 0"),
};

// The start of a statement that the unit lists complete with their own JOIN or WHERE, so the
// trailing space must stay and the aliases e and c are taken. The LEFT JOIN keeps units that have
// no contract; their contract name is null.
const QString kUnitColumns = QStringLiteral(
    "SELECT e.ec_unit_id AS EcUnitID, e.name AS EcUnitName, e.ec_contract_id AS EcContractID, "
    "c.name AS EcContractName, e.ec_price_level_id AS EcPriceLevelID, e.ec_category_id AS EcCategoryID, "
    "e.ext_filter_value AS ExtFilterValue FROM ec_units e "
    "LEFT JOIN ec_contracts c ON c.ec_contract_id = e.ec_contract_id ");

// Shared start of the two article lists, so both return the same columns for EcArticleFields.
// Appended text relies on the alias a and on the trailing space.
const QString kArticleColumns = QStringLiteral(
    "SELECT a.ec_article_id AS EcArticleID, a.code AS EcArticleCode, a.name AS Name, a.short_name AS "
    "ShortName, a.tax_percentage AS TaxPercentage, a.account AS Account, a.paying_part AS PayingPart "
    "FROM ec_articles a ");

// A module's catalogue is read by its users and by the console's system administrators.
FacadeDataSet ModuleQuery(CallContext& context, int ecModuleId, const QString& sql, const QList<FieldDef>& fields)
{
    // The rights check must stay ahead of the query. Its outcome is not tested here, so a refusal
    // has to leave the function as an exception.
    EconomyRights::RequireEcModuleReader(context, ecModuleId);
    SqlQuery query(context.Db(), sql);
    // The id is bound as a value and never joined into the text. SQL passed in must name :module
    // and no other placeholder, since nothing else is bound.
    query.Bind(QStringLiteral("module"), ecModuleId);
    return ExecToDataSet(query, fields);
}

// Counterpart of ModuleQuery for lists that belong to one cash register. The right is checked
// against the register instead of the module, and the SQL must use :register as its only
// placeholder.
FacadeDataSet CashRegisterQuery(CallContext& context, int ecCashRegId, const QString& sql, const QList<FieldDef>& fields)
{
    EconomyRights::RequireCashRegisterUser(context, ecCashRegId);
    SqlQuery query(context.Db(), sql);
    query.Bind(QStringLiteral("register"), ecCashRegId);
    return ExecToDataSet(query, fields);
}

} // namespace

// Only builds and returns the description of the schema change; no statement is executed here.
Migration EconomyArticleMigration()
{
    return {QString(kEconomySchemaArea),
            3,
            QStringLiteral(
                "cash register units with their care providers and units, article lists, the articles a cash "
                "register may not sell, payment types; items that replace the article's fee, short names and paying parts of "
                "articles, fees of items"),
            kArticleListTables,
            {}};
}

// Ties each operation to the handler that answers it. All are registered for the same kind of
// caller, but that does not decide access to a particular module or register: each handler checks
// this again with the id it is given.
void RegisterEconomyArticleOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetCashRegisterEcUnits, FacadeCaller::UnitData, EconomyArticles::CashRegisterUnits);
    dispatcher.Register(GetEcUnits, FacadeCaller::UnitData, EconomyArticles::ModuleUnits);
    dispatcher.Register(GetEcUnitOwners, FacadeCaller::UnitData, EconomyArticles::UnitOwners);
    dispatcher.Register(GetEcUnitUnits, FacadeCaller::UnitData, EconomyArticles::UnitUnits);
    dispatcher.Register(GetEcPriceLevels, FacadeCaller::UnitData, EconomyArticles::PriceLevels);
    dispatcher.Register(GetEcArticleItemPrices, FacadeCaller::UnitData, EconomyArticles::ItemPrices);
    dispatcher.Register(GetEcArticles, FacadeCaller::UnitData, EconomyArticles::ModuleArticles);
    dispatcher.Register(GetCashRegisterArticles, FacadeCaller::UnitData, EconomyArticles::CashRegisterArticles);
    dispatcher.Register(GetCashRegisterCategories, FacadeCaller::UnitData, EconomyArticles::CashRegisterCategories);
    dispatcher.Register(GetCashRegisterCategoryArticles, FacadeCaller::UnitData, EconomyArticles::CashRegisterCategoryArticles);
    dispatcher.Register(GetEcPaymentTypes, FacadeCaller::UnitData, EconomyArticles::PaymentTypes);
    dispatcher.Register(GetEcItems, FacadeCaller::UnitData, EconomyArticles::Items);
}

// Lists the active units linked to the register. Names need not be unique, so the id as second
// sort key keeps the order stable between calls.
FacadeDataSet EconomyArticles::CashRegisterUnits(CallContext& context, int ecCashRegId)
{
    return CashRegisterQuery(context, ecCashRegId,
                             kUnitColumns + QStringLiteral("JOIN ec_cash_register_units r ON r.ec_unit_id = e.ec_unit_id "
                                                           "WHERE r.ec_cash_reg_id = :register AND e.active = TRUE "
                                                           "ORDER BY e.name, e.ec_unit_id"),
                             EcUnitFields());
}

// Covers the whole module, including units that are not linked to a cash register.
FacadeDataSet EconomyArticles::ModuleUnits(CallContext& context, int ecModuleId)
{
    return ModuleQuery(context, ecModuleId,
                       kUnitColumns + QStringLiteral("WHERE e.ec_module_id = :module AND e.active = TRUE "
                                                     "ORDER BY e.name, e.ec_unit_id"),
                       EcUnitFields());
}

// The link table has no module column, so the module is reached through ec_units. The alias u is
// required by the name expression that arg() puts in place of %1. ORDER BY 1, 3, 2 counts result
// columns: unit, then name, then user id, so reordering the select list changes the sorting.
// Owners of inactive units are included, although ModuleUnits omits those units.
FacadeDataSet EconomyArticles::UnitOwners(CallContext& context, int ecModuleId)
{
    return ModuleQuery(context, ecModuleId,
                       QStringLiteral("SELECT o.ec_unit_id AS EcUnitID, o.user_id AS UserID, %1 AS Name FROM "
                                      "ec_unit_owners o JOIN ec_units e ON e.ec_unit_id = o.ec_unit_id JOIN users u ON "
                                      "u.user_id = o.user_id WHERE e.ec_module_id = :module ORDER BY 1, 3, 2")
                           .arg(kEconomyUserName),
                       EcUnitOwnerFields());
}

// Returns a row for each link, so a unit linked to three organisational units appears three times
// and one without links not at all. The sort numbers are column positions here too: unit, name,
// unit id.
FacadeDataSet EconomyArticles::UnitUnits(CallContext& context, int ecModuleId)
{
    return ModuleQuery(context, ecModuleId,
                       QStringLiteral("SELECT t.ec_unit_id AS EcUnitID, t.unit_id AS UnitID, n.name AS Name FROM "
                                      "ec_unit_units t JOIN ec_units e ON e.ec_unit_id = t.ec_unit_id JOIN units n ON "
                                      "n.unit_id = t.unit_id WHERE e.ec_module_id = :module ORDER BY 1, 3, 2"),
                       EcUnitUnitFields());
}

FacadeDataSet EconomyArticles::PriceLevels(CallContext& context, int ecModuleId)
{
    return ModuleQuery(context, ecModuleId,
                       QStringLiteral("SELECT ec_price_level_id AS EcPriceLevelID, name AS Name, comp_unit_price AS "
                                      "CompUnitPrice FROM ec_price_levels WHERE ec_module_id = :module ORDER BY name, "
                                      "ec_price_level_id"),
                       EcPriceLevelFields());
}

// Fee, ReplaceFee, Compensation and SortOrder come from the link between article and item, while
// the name and the other properties come from the item. If an item has fee 100 and its link to an
// article has fee 80, this list gives 80 and Items gives 100. Only the article must be active; an
// inactive item still appears under an active article.
FacadeDataSet EconomyArticles::ItemPrices(CallContext& context, int ecModuleId)
{
    return ModuleQuery(context, ecModuleId,
                       QStringLiteral("SELECT p.ec_article_id AS EcArticleID, p.ec_item_id AS EcItemID, i.name AS "
                                      "EcItemName, i.ec_item_type_id AS EcItemTypeID, p.fee AS Fee, p.replace_fee AS "
                                      "ReplaceFee, p.compensation AS Compensation, p.sort_order AS SortOrder, "
                                      "i.ext_filter_value AS ExtFilterValue, i.comp_level AS CompLevel, i.ackumulate "
                                      "AS Ackumulate, i.net_compensation AS NetCompensation "
                                      "FROM ec_article_items p JOIN ec_articles a ON a.ec_article_id = p.ec_article_id "
                                      "JOIN ec_items i ON i.ec_item_id = p.ec_item_id WHERE a.ec_module_id = :module "
                                      "AND a.active = TRUE ORDER BY p.ec_article_id, p.sort_order, p.ec_item_id"),
                       EcArticleItemPriceFields());
}

// Register exclusions play no part here, so the list can hold articles that a given cash register
// may not sell.
FacadeDataSet EconomyArticles::ModuleArticles(CallContext& context, int ecModuleId)
{
    return ModuleQuery(context, ecModuleId,
                       kArticleColumns + QStringLiteral("WHERE a.ec_module_id = :module AND a.active = TRUE ORDER BY a.code"),
                       EcArticleFields());
}

// A register offers every active article of its module except those listed as excluded for it, so
// a new article shows up without any link being added. With active articles 1, 2 and 3 and article
// 2 excluded for register 5, register 5 gets 1 and 3, while another register of the module without
// exclusions gets all three.
FacadeDataSet EconomyArticles::CashRegisterArticles(CallContext& context, int ecCashRegId)
{
    return CashRegisterQuery(context, ecCashRegId,
                             kArticleColumns +
                                 QStringLiteral("JOIN ec_cash_registers r ON r.ec_module_id = a.ec_module_id "
                                                "WHERE r.ec_cash_reg_id = :register AND a.active = TRUE AND NOT EXISTS (SELECT "
                                                "1 FROM ec_cash_register_excluded_articles x WHERE x.ec_cash_reg_id = "
                                                "r.ec_cash_reg_id AND x.ec_article_id = a.ec_article_id) ORDER BY a.code"),
                             EcArticleFields());
}

// Inactive categories are returned as well, with the Active column telling them apart, unlike the
// article and unit lists, which drop inactive rows.
FacadeDataSet EconomyArticles::CashRegisterCategories(CallContext& context, int ecCashRegId)
{
    return CashRegisterQuery(context, ecCashRegId,
                             QStringLiteral("SELECT c.ec_category_id AS EcCategoryID, c.name AS Name, c.active AS Active "
                                            "FROM ec_categories c JOIN ec_cash_register_categories r ON "
                                            "r.ec_category_id = c.ec_category_id WHERE r.ec_cash_reg_id = :register "
                                            "ORDER BY c.name, c.ec_category_id"),
                             EcCategoryFields());
}

// Returns id pairs only; names and prices come from the other lists. An article placed in two of
// the register's categories gives two rows, one for each. Rows follow the sort order within a
// category, with the article id settling ties. The exclusion table is not consulted, so a pair can
// name an article that CashRegisterArticles leaves out.
FacadeDataSet EconomyArticles::CashRegisterCategoryArticles(CallContext& context, int ecCashRegId)
{
    return CashRegisterQuery(context, ecCashRegId,
                             QStringLiteral("SELECT ca.ec_article_id AS EcArticleID, ca.ec_category_id AS EcCategoryID "
                                            "FROM ec_category_articles ca JOIN ec_cash_register_categories r ON "
                                            "r.ec_category_id = ca.ec_category_id JOIN ec_articles a ON "
                                            "a.ec_article_id = ca.ec_article_id WHERE r.ec_cash_reg_id = :register "
                                            "AND a.active = TRUE ORDER BY ca.ec_category_id, ca.sort_order, "
                                            "ca.ec_article_id"),
                             EcCategoryArticleFields());
}

// Inactive items are included and marked by the Active column. Fee, ReplaceFee and Compensation
// are the item's own values, not those set for an article. COALESCE turns a missing sub item type
// or tax percentage into 0, so a reader of the result can't tell missing from a stored 0.
FacadeDataSet EconomyArticles::Items(CallContext& context, int ecModuleId)
{
    return ModuleQuery(context, ecModuleId,
                       QStringLiteral("SELECT i.ec_item_id AS EcItemID, i.name AS EcItemName, i.ec_item_type_id AS "
                                      "EcItemTypeID, t.name AS EcItemTypeName, i.active AS Active, i.fee AS Fee, "
                                      "i.replace_fee AS ReplaceFee, i.compensation AS Compensation, i.units AS Units, "
                                      "i.primary_function AS PrimaryFunction, i.prim_func_para AS PrimFuncPara, "
                                      "i.secondary_function AS SecondaryFunction, i.sec_func_para AS SecFuncPara, "
                                      "COALESCE(i.sub_ec_item_type_id, 0) AS SubEcItemTypeID, i.tag AS EcItemTag, "
                                      "COALESCE(i.tax_percentage, 0) AS TaxPercentage "
                                      "FROM ec_items i JOIN ec_item_types t ON t.ec_item_type_id = i.ec_item_type_id "
                                      "WHERE i.ec_module_id = :module ORDER BY i.ec_item_type_id, i.name, i.ec_item_id"),
                       EcItemFields());
}

// A type of -1 asks for all active payment types of the module; any other value is matched
// exactly, so type 2 returns only rows with type 2 and an unused number gives an empty list.
FacadeDataSet EconomyArticles::PaymentTypes(CallContext& context, int ecModuleId, int type)
{
    // Uses the module user check, not the reader check that ModuleQuery makes, so moving this
    // query into that helper would change who may call it.
    EconomyRights::RequireEcModuleUser(context, ecModuleId);
    SqlQuery query(context.Db(),
                   QStringLiteral(
                       "SELECT ec_payment_type_id AS EcPaymentTypeID, name AS Name, type AS Type, "
                       "report_def_id AS ReportDefID, ec_article_id AS EcArticleID, sort_order AS SortOrder, tag AS Tag "
                       "FROM ec_payment_types WHERE ec_module_id = :module AND active = TRUE AND "
                       "(:every = TRUE OR type = :type) ORDER BY sort_order, ec_payment_type_id"));
    // With type -1, :every is true and the type comparison no longer matters; with type 2 it is
    // false and the comparison decides. The type is bound in both cases because the statement
    // always contains :type.
    query.Bind(QStringLiteral("module"), ecModuleId).Bind(QStringLiteral("every"), type == -1).Bind(QStringLiteral("type"), type);
    return ExecToDataSet(query, EcPaymentTypeFields());
}

} // namespace qor
