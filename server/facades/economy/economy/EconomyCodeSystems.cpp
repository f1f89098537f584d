/*
 * Keeps track of which terms serve as code systems for economy modules and item types, and of the
 * code values that economy objects have in those systems. Whether a term is a code system is
 * decided by the term lists linked to a usage, and the write paths that add links or save rows
 * check this first. The seven kinds of code values share one table layout, one reader and one
 * writer, driven by a CodeValueKind. Links between a module or item type and a term are replaced
 * by a delete followed by an insert. The same table descriptions also give the migration its
 * CREATE TABLE statements.
 */
#include "EconomyCodeSystems.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "EcCodeSystemFacade.h"
#include "EconomyAdmin.h"
#include "EconomyStore.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <functional>

namespace qor {

using namespace EcCodeSystemFacade::Fields;
using namespace EcCodeSystemFacade;

namespace {

// The term usages whose terms serve as economy and as patient code systems.
constexpr int kEconomyCodeSystemUsage = 10;
constexpr int kPatientCodeSystemUsage = 6;

// The usage letter columns in the order AddEcModuleCodeSystem takes them.
const QStringList kLetterColumns = {QStringLiteral("ec_unit_code"),         QStringLiteral("ec_owner_code"),
                                    QStringLiteral("ec_cash_reg_code"),     QStringLiteral("ec_item_code"),
                                    QStringLiteral("ec_payment_type_code"), QStringLiteral("ec_qor_unit_code"),
                                    QStringLiteral("ec_article_code")};
// Runs parallel to kLetterColumns: ModuleCodeSystems pairs the two lists by index, so they need
// the same length and order.
const QStringList kLetterFields = {kEcUnitCode,        kEcOwnerCode,   kEcCashRegCode, kEcItemCode,
                                   kEcPaymentTypeCode, kEcQorUnitCode, kEcArticleCode};

// This one description gives the CREATE TABLE statement, the fields of the data set and the
// columns that ApplyEditedRows works on. The patient code system column names no referenced table,
// so SavePatientCodeSystems checks its terms itself. The UNIQUE rule lets a module have each
// patient code system once.
const EditableTable kPatientCodeSystems = {
    QStringLiteral("ec_module_pat_code_systems"),
    {
        {QStringLiteral("ec_module_pat_code_sys_id"), IntegerField(kEcModulePatCodeSysID)},
        {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true, QStringLiteral("ec_modules (ec_module_id)")},
        {QStringLiteral("patient_code_sys_id"), IntegerField(kPatientCodeSysID), {}, true},
        {QStringLiteral("alert"), BooleanField(kAlert), false},
    },
    {},
    {},
    {QStringLiteral("UNIQUE (ec_module_id, patient_code_sys_id)")}};

// The code values of one kind of economy object, keyed by the object and, for the objects that are
// not of one module, the module.
struct CodeValueKind {
    // Its column order matters: CodeValueRows finds the object column and the module column by
    // position.
    EditableTable table;
    // The save operation this kind is registered under. The matching read operation isn't held
    // here, because its signature differs between kinds with and without a module.
    FacadeOp<void(FacadeDelta values)> save;
};

// Builds the table of one kind with the columns in a fixed order: row id, object, the module if
// perModule is set, code system, value. CodeValueRows depends on the object being at index 1 and
// the module, if there is one, at index 2.
EditableTable CodeValueTable(const QString& table, const QString& objectColumn, const QString& objectField, bool perModule)
{
    QList<EditableColumn> columns = {{QStringLiteral("code_value_id"), IntegerField(kCodeValueID)},
                                     {objectColumn, IntegerField(objectField), {}, true}};
    // The unique key grows with the module. For economy units it becomes UNIQUE (ec_unit_id,
    // ec_module_id, code_sys_id), for items UNIQUE (ec_item_id, code_sys_id), so an object has one
    // value per code system, or one per module and code system.
    QString unique = objectColumn;
    if (perModule) {
        columns.append(
            {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true, QStringLiteral("ec_modules (ec_module_id)")});
        unique += QStringLiteral(", ec_module_id");
    }
    columns.append({QStringLiteral("code_sys_id"), IntegerField(kCodeSysID), {}, true});
    columns.append({QStringLiteral("code_value"), TextField(kCodeValue, kCodeValueSize), QString()});
    return {table, columns, {}, {}, {QStringLiteral("UNIQUE (%1, code_sys_id)").arg(unique)}};
}

// The kinds are constants at namespace level because the registered handlers keep references to
// them and use them long after registration is over.
const CodeValueKind kCashRegisterValues{CodeValueTable(QStringLiteral("ec_cash_register_codes"), QStringLiteral("ec_cash_reg_id"),
                                                       QStringLiteral("EcCashRegID"), false),
                                        SaveCashRegisterCodeValues};
const CodeValueKind kPaymentTypeValues{CodeValueTable(QStringLiteral("ec_payment_type_codes"),
                                                      QStringLiteral("ec_payment_type_id"), QStringLiteral("EcPaymentTypeID"),
                                                      false),
                                       SavePaymentTypeCodeValues};
// This kind is kept per module, so one user can have different values of the same code system in
// different modules.
const CodeValueKind kOwnerValues{CodeValueTable(QStringLiteral("ec_owner_codes"), QStringLiteral("user_id"),
                                                QStringLiteral("UserID"), true),
                                 SaveEcOwnerCodeValues};
const CodeValueKind kEcUnitValues{CodeValueTable(QStringLiteral("ec_unit_codes"), QStringLiteral("ec_unit_id"),
                                                 QStringLiteral("EcUnitID"), true),
                                  SaveEcUnitCodeValues};
const CodeValueKind kArticleValues{CodeValueTable(QStringLiteral("ec_article_codes"), QStringLiteral("ec_article_id"),
                                                  QStringLiteral("EcArticleID"), false),
                                   SaveEcArticleCodeValues};
const CodeValueKind kQorUnitValues{CodeValueTable(QStringLiteral("ec_qor_unit_codes"), QStringLiteral("unit_id"),
                                                  QStringLiteral("UnitID"), true),
                                   SaveQorUnitCodeValues};
const CodeValueKind kItemValues{CodeValueTable(QStringLiteral("ec_item_codes"), QStringLiteral("ec_item_id"),
                                               QStringLiteral("EcItemID"), false),
                                SaveEcItemCodeValues};

// The migration creates tables for the kinds listed here. A new kind needs an entry here as well
// as its registration, or its operations would work on a table this migration doesn't create.
const CodeValueKind* const kCodeValueKinds[] = {&kCashRegisterValues, &kPaymentTypeValues, &kOwnerValues, &kEcUnitValues,
                                                &kArticleValues,      &kQorUnitValues,     &kItemValues};

QStringList CodeSystemStatements()
{
    QString letters;
    // Each piece ends in a comma and a space, so the PRIMARY KEY clause can follow directly after
    // %1. The default 'N' fills a letter that an insert leaves out.
    for (const QString& column : kLetterColumns)
        letters += QStringLiteral("%1 VARCHAR(1) NOT NULL DEFAULT 'N', ").arg(column);
    QStringList statements = {
        QStringLiteral("CREATE TABLE ec_module_code_systems (ec_module_id INTEGER NOT NULL REFERENCES ec_modules "
                       "(ec_module_id), term_id INTEGER NOT NULL, %1PRIMARY KEY (ec_module_id, term_id))")
            .arg(letters),
        QStringLiteral("CREATE TABLE ec_item_type_code_systems (ec_item_type_id INTEGER NOT NULL REFERENCES "
                       "ec_item_types (ec_item_type_id), term_id INTEGER NOT NULL, mandatory BOOLEAN NOT NULL DEFAULT "
                       "FALSE, PRIMARY KEY (ec_item_type_id, term_id))"),
        kPatientCodeSystems.CreateTableStatement()};
    for (const CodeValueKind* kind : kCodeValueKinds)
        statements.append(kind->table.CreateTableStatement());
    return statements;
}

// The terms of the usage, with the condition's alias t for the term.
QString UsageTerms(const QString& alias)
{
    // The caller has to bind :usage. The alias goes into the SQL as text, so it must be a column
    // expression from the code, such as t.term_id, and not input. EXISTS gives a term once even if
    // it is in two lists of the same usage, where a join would repeat it.
    return QStringLiteral("EXISTS (SELECT 1 FROM term_list_entries e JOIN term_usage_lists l ON l.list_id = e.list_id "
                          "WHERE l.usage_id = :usage AND e.term_id = %1)")
        .arg(alias);
}

// The answer is whether a row came back: the query selects the constant 1, and the result is
// invalid if the term is unknown or in no list of the usage.
bool IsCodeSystemOf(CallContext& context, qint64 termId, int usage)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT 1 FROM terms t WHERE t.term_id = :term AND ") +
                                     UsageTerms(QStringLiteral("t.term_id")));
    query.Bind(QStringLiteral("term"), termId).Bind(QStringLiteral("usage"), usage);
    return query.ExecScalar().isValid();
}

// 1661 unless every term an integer field of the delta holds is a code system of the usage.
void RequireCodeSystems(CallContext& context, const DataSet& delta, const QString& field, int usage)
{
    // The first value that fails ends the whole save. The callers run this before ApplyEditedRows,
    // so no row has been written by then.
    for (const qint64 termId : DeltaValuesOf(delta, field)) {
        if (!IsCodeSystemOf(context, termId, usage))
            throw FacadeError(kNotACodeSystemCode);
    }
}

// The statement must have an :id placeholder and give a row exactly when the record exists.
void RequireExists(CallContext& context, const QString& statement, int id)
{
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("id"), id);
    if (!query.ExecScalar().isValid())
        throw FacadeError(EcAdminFacade::kEcRecordNotFoundCode);
}

// Serves both the economy and the patient code systems, which differ in the usage number alone.
// The fields passed in have to match the aliases TermID, TermName and Description.
FacadeDataSet UsageTermRows(CallContext& context, int usage, const QList<FieldDef>& fields)
{
    RequireSystemAdmin(context);
    SqlQuery query(context.Db(),
                   QStringLiteral(
                       "SELECT t.term_id AS TermID, t.term_name AS TermName, t.description AS Description FROM terms t WHERE ") +
                       UsageTerms(QStringLiteral("t.term_id")) + QStringLiteral(" ORDER BY t.term_name, t.term_id"));
    query.Bind(QStringLiteral("usage"), usage);
    return ExecToDataSet(query, fields);
}

FacadeDataSet ModuleCodeSystems(CallContext& context, int ecModuleId)
{
    RequireSystemAdmin(context);
    QString letters;
    QList<FieldDef> fields = {IntegerField(kTermID), TextField(kTermName, 200), MemoField(kDescription)};
    // The SELECT list and the field list grow in the same loop, so their order stays in step. Each
    // piece starts with a comma because it is added after Description; the first one begins with
    // ", c.ec_unit_code AS".
    for (int i = 0; i < kLetterColumns.size(); ++i) {
        letters += QStringLiteral(", c.%1 AS %2").arg(kLetterColumns.at(i), kLetterFields.at(i));
        fields.append(TextField(kLetterFields.at(i), 1));
    }
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT c.term_id AS TermID, t.term_name AS TermName, t.description AS Description%1 "
                                  "FROM ec_module_code_systems c JOIN terms t ON t.term_id = c.term_id WHERE "
                                  "c.ec_module_id = :module ORDER BY t.term_name, c.term_id")
                       .arg(letters));
    query.Bind(QStringLiteral("module"), ecModuleId);
    return ExecToDataSet(query, fields);
}

// A table of the code systems of an owner (a module or an item type).
struct TermLinks {
    // Table and column names can't be bound as parameters, so both strings are put into the SQL as
    // text and must come from constants such as the two below.
    QString table;
    QString ownerColumn;
};

const TermLinks kModuleCodeSystems{QStringLiteral("ec_module_code_systems"), QStringLiteral("ec_module_id")};
const TermLinks kItemTypeCodeSystems{QStringLiteral("ec_item_type_code_systems"), QStringLiteral("ec_item_type_id")};

// Removing a link that isn't there deletes nothing and is no error. The add operations rely on
// this when they clear a possible old link before inserting.
void RemoveTermLink(CallContext& context, const TermLinks& links, int ownerId, int termId)
{
    SqlQuery(context.Db(),
             QStringLiteral("DELETE FROM %1 WHERE %2 = :owner AND term_id = :term").arg(links.table, links.ownerColumn))
        .Bind(QStringLiteral("owner"), ownerId)
        .Bind(QStringLiteral("term"), termId)
        .Exec();
}

// The letters must come in the order of kLetterColumns, one for each of the seven columns, since
// they are bound by index. Everything is checked before the old link is removed, so a refused call
// leaves that link as it was.
void AddModuleCodeSystem(CallContext& context, int ecModuleId, int termId, const QStringList& letters)
{
    RequireSystemAdmin(context);
    // An empty letter passes as well as N, O and M. The comparison is case-sensitive, so a small m
    // is refused.
    for (const QString& letter : letters) {
        if (!letter.isEmpty() && letter != QLatin1String("N") && letter != QLatin1String("O") && letter != QLatin1String("M"))
            throw FacadeError(kUsageLetterCode);
    }
    RequireExists(context, QStringLiteral("SELECT 1 FROM ec_modules WHERE ec_module_id = :id"), ecModuleId);
    if (!IsCodeSystemOf(context, termId, kEconomyCodeSystemUsage))
        throw FacadeError(kNotACodeSystemCode);
    // Without this delete, adding a linked term again would break the primary key of module and
    // term. With it, the second call replaces the letters of the first.
    RemoveTermLink(context, kModuleCodeSystems, ecModuleId, termId);
    // The column names come from kLetterColumns but the placeholders :l0 to :l6 are written out,
    // so a change in the number of letter columns has to be made in both places.
    SqlQuery insert(context.Db(),
                    QStringLiteral("INSERT INTO ec_module_code_systems (ec_module_id, term_id, %1) VALUES (:module, "
                                   ":term, :l0, :l1, :l2, :l3, :l4, :l5, :l6)")
                        .arg(kLetterColumns.join(QStringLiteral(", "))));
    insert.Bind(QStringLiteral("module"), ecModuleId).Bind(QStringLiteral("term"), termId);
    // Letter 0 goes to :l0 and so to ec_unit_code, and letter 6 to :l6 and ec_article_code.
    for (int i = 0; i < letters.size(); ++i)
        insert.Bind(QStringLiteral("l%1").arg(i), letters.at(i));
    insert.Exec();
}

void RemoveModuleCodeSystem(CallContext& context, int ecModuleId, int termId)
{
    RequireSystemAdmin(context);
    RemoveTermLink(context, kModuleCodeSystems, ecModuleId, termId);
}

// One reader for the three patient code system queries, which differ in the WHERE text alone. That
// text must use the alias c and can contain :module and :term; an id whose placeholder is missing
// is ignored.
FacadeDataSet PatientCodeSystemRows(CallContext& context, const QString& where, int ecModuleId, int patientCodeSysId)
{
    RequireSystemAdmin(context);
    QList<FieldDef> fields = kPatientCodeSystems.Fields();
    // The term's name isn't a column of the table but is joined in for display, so it is added
    // after the table's own fields, just as it comes last in the SELECT.
    fields.append(TextField(kTermName, 200));
    // The LEFT JOIN keeps a row whose term no longer exists and gives it a NULL name; an inner
    // join would hide it from the list.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT c.ec_module_pat_code_sys_id AS EcModulePatCodeSysID, c.ec_module_id AS "
                                  "EcModuleID, c.patient_code_sys_id AS PatientCodeSysID, c.alert AS Alert, "
                                  "t.term_name AS TermName FROM ec_module_pat_code_systems c LEFT JOIN terms t ON "
                                  "t.term_id = c.patient_code_sys_id %1 ORDER BY t.term_name, c.patient_code_sys_id")
                       .arg(where));
    // Binding follows the placeholders that are present. The text WHERE 1 = 0 has neither, so
    // nothing is bound for it.
    if (where.contains(QLatin1String(":module")))
        query.Bind(QStringLiteral("module"), ecModuleId);
    if (where.contains(QLatin1String(":term")))
        query.Bind(QStringLiteral("term"), patientCodeSysId);
    return ExecToDataSet(query, fields);
}

// The terms are checked for the whole delta before the rows are applied. A patient code system
// belongs to another usage than an economy one, so a term known only as an economy code system is
// refused with 1661.
void SavePatientCodeSystems(CallContext& context, const DataSet& delta)
{
    RequireSystemAdmin(context);
    RequireCodeSystems(context, delta, kPatientCodeSysID, kPatientCodeSystemUsage);
    ApplyEditedRows(context.Db(), kPatientCodeSystems, delta);
}

// An empty filter value lists the items of the module's main item type, whatever their value.
FacadeDataSet ItemsByExtFilter(CallContext& context, int ecModuleId, const QString& extFilterValue)
{
    RequireSystemAdmin(context);
    // The columns and fields come from the admin module's description of the items, so the rows
    // have the same shape as there.
    const EditableTable& items = EconomyAdmin::kMainItems;
    // In the first case :module is used twice, in the subquery and in the outer condition, with a
    // single named bind. A module without a main item type gives an empty list, since a comparison
    // with NULL matches no row.
    const QString which = extFilterValue.isEmpty()
                              ? QStringLiteral("ec_item_type_id = (SELECT ec_item_type_id FROM ec_modules WHERE "
                                               "ec_module_id = :module)")
                              : QStringLiteral("ext_filter_value = :filter");
    // COALESCE sorts items without an external code together with those whose code is empty, and
    // the item id settles the order between equal codes.
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM ec_items WHERE ec_module_id = :module AND %2 ORDER BY "
                                                "COALESCE(external_code, ''), ec_item_id")
                                     .arg(items.SelectList(), which));
    query.Bind(QStringLiteral("module"), ecModuleId);
    if (!extFilterValue.isEmpty())
        query.Bind(QStringLiteral("filter"), extFilterValue);
    return ExecToDataSet(query, items.Fields());
}

// Reads the values of one object for each of the seven kinds. The module id is used only when the
// kind's table has a module column and is ignored otherwise.
FacadeDataSet CodeValueRows(CallContext& context, const CodeValueKind& kind, int objectId, int ecModuleId)
{
    RequireSystemAdmin(context);
    const EditableTable& table = kind.table;
    QString where = QStringLiteral("WHERE %1 = :object").arg(table.columns.at(1).column);
    // Index 2 exists in both layouts: it is ec_module_id for a kind kept per module and
    // code_sys_id for the others. For ec_item_codes it is code_sys_id, so no module condition is
    // added.
    const bool perModule = table.columns.at(2).column == QLatin1String("ec_module_id");
    if (perModule)
        where += QStringLiteral(" AND ec_module_id = :module");
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 FROM %2 %3 ORDER BY code_value_id").arg(table.SelectList(), table.table, where));
    query.Bind(QStringLiteral("object"), objectId);
    if (perModule)
        query.Bind(QStringLiteral("module"), ecModuleId);
    return ExecToDataSet(query, table.Fields());
}

// One writer for all kinds. The object and the module, where there is one, come from the rows of
// the delta, so no ids are passed in. The code systems are checked before the first row is
// applied.
void SaveCodeValues(CallContext& context, const CodeValueKind& kind, const DataSet& delta)
{
    RequireSystemAdmin(context);
    RequireCodeSystems(context, delta, kCodeSysID, kEconomyCodeSystemUsage);
    ApplyEditedRows(context.Db(), kind.table, delta);
}

// Meant for kinds without a module. The 0 passed as module id is then never bound; a kind kept per
// module would be searched for module 0 instead.
void RegisterCodeValues(Dispatcher& dispatcher, const CodeValueKind& kind, const FacadeOp<FacadeDataSet(int objectId)>& read)
{
    // The lambda holds a reference to the kind, so callers have to pass an object that lives as
    // long as the dispatcher, as the namespace constants do.
    dispatcher.Register(read, FacadeCaller::SystemAdministrator,
                        [&kind](CallContext& context, int objectId) { return CodeValueRows(context, kind, objectId, 0); });
    dispatcher.Register(kind.save, FacadeCaller::SystemAdministrator,
                        [&kind](CallContext& context, const FacadeDataSet& rows) { SaveCodeValues(context, kind, *rows); });
}

// The counterpart for kinds kept per module. Only the read differs, as it needs the module id; a
// save finds the module in each row.
void RegisterModuleCodeValues(Dispatcher& dispatcher, const CodeValueKind& kind,
                              const FacadeOp<FacadeDataSet(int objectId, int ecModuleId)>& read)
{
    dispatcher.Register(read, FacadeCaller::SystemAdministrator, [&kind](CallContext& context, int objectId, int ecModuleId) {
        return CodeValueRows(context, kind, objectId, ecModuleId);
    });
    dispatcher.Register(kind.save, FacadeCaller::SystemAdministrator,
                        [&kind](CallContext& context, const FacadeDataSet& rows) { SaveCodeValues(context, kind, *rows); });
}

// The inner join leaves out a link whose term is gone. The field list follows the SELECT order,
// with Mandatory before Description.
FacadeDataSet ItemTypeCodeSystems(CallContext& context, int ecItemTypeId)
{
    RequireSystemAdmin(context);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT c.term_id AS TermID, t.term_name AS TermName, c.mandatory AS Mandatory, t.description "
                                  "AS Description FROM ec_item_type_code_systems c JOIN terms t ON t.term_id = c.term_id WHERE "
                                  "c.ec_item_type_id = :type ORDER BY t.term_name, c.term_id"));
    query.Bind(QStringLiteral("type"), ecItemTypeId);
    return ExecToDataSet(query,
                         {IntegerField(kTermID), TextField(kTermName, 200), BooleanField(kMandatory), MemoField(kDescription)});
}

void RemoveItemTypeCodeSystem(CallContext& context, int ecItemTypeId, int termId)
{
    RequireSystemAdmin(context);
    RemoveTermLink(context, kItemTypeCodeSystems, ecItemTypeId, termId);
}

// Works in the same order as AddModuleCodeSystem: checks first, then delete, then insert. Adding a
// linked term again is therefore the way to change its mandatory flag.
void AddItemTypeCodeSystem(CallContext& context, int ecItemTypeId, int termId, bool mandatory)
{
    RequireSystemAdmin(context);
    RequireExists(context, QStringLiteral("SELECT 1 FROM ec_item_types WHERE ec_item_type_id = :id"), ecItemTypeId);
    if (!IsCodeSystemOf(context, termId, kEconomyCodeSystemUsage))
        throw FacadeError(kNotACodeSystemCode);
    RemoveTermLink(context, kItemTypeCodeSystems, ecItemTypeId, termId);
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO ec_item_type_code_systems (ec_item_type_id, term_id, mandatory) VALUES "
                                          "(:type, :term, :mandatory)"))
        .Bind(QStringLiteral("type"), ecItemTypeId)
        .Bind(QStringLiteral("term"), termId)
        .Bind(QStringLiteral("mandatory"), mandatory)
        .Exec();
}

} // namespace

// The statements are built from the same descriptions that the operations use. A column added to
// one of those descriptions thus also changes what this migration creates, while a database that
// has already run it keeps its old table.
Migration EconomyCodeSystemMigration()
{
    return {QString(kEconomySchemaArea),
            kEconomyCodeSystemVersion,
            QStringLiteral("the code systems and patient code systems of modules and item types, and the code values of "
                           "cash registers, payment items, care providers, economy units, articles, care units and items"),
            CodeSystemStatements(),
            {}};
}

// Ties each operation to its handler. The handlers also call RequireSystemAdmin themselves, on top
// of the caller kind given here.
void RegisterEconomyCodeSystemOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetCodeSystems, FacadeCaller::SystemAdministrator, [](CallContext& context) {
        return UsageTermRows(context, kEconomyCodeSystemUsage,
                             {IntegerField(kTermID), TextField(kTermName, 200), MemoField(kDescription)});
    });
    dispatcher.Register(GetEcModuleCodeSystems, FacadeCaller::SystemAdministrator, ModuleCodeSystems);
    dispatcher.Register(
        AddEcModuleCodeSystem, FacadeCaller::SystemAdministrator,
        [](CallContext& context, int ecModuleId, int termId, const QString& ecUnit, const QString& owner,
           const QString& cashRegister, const QString& item, const QString& paymentType, const QString& qorUnit,
           const QString& article) {
            // All seven letters are strings, so a swapped pair would compile and end up in the
            // wrong columns; the order here has to match kLetterColumns.
            AddModuleCodeSystem(context, ecModuleId, termId, {ecUnit, owner, cashRegister, item, paymentType, qorUnit, article});
        });
    dispatcher.Register(RemoveEcModuleCodeSystem, FacadeCaller::SystemAdministrator, RemoveModuleCodeSystem);
    dispatcher.Register(GetPatientCodeSystems, FacadeCaller::SystemAdministrator, [](CallContext& context) {
        return UsageTermRows(context, kPatientCodeSystemUsage,
                             {IntegerField(kTermID), TextField(kTermName, 200), MemoField(kDescription)});
    });
    dispatcher.Register(
        GetEcModulePatientCodeSystems, FacadeCaller::SystemAdministrator, [](CallContext& context, int ecModuleId) {
            return PatientCodeSystemRows(context, QStringLiteral("WHERE c.ec_module_id = :module"), ecModuleId, 0);
        });
    dispatcher.Register(GetEcModulePatientCodeSystem, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, int ecModuleId, int patientCodeSysId) {
                            return PatientCodeSystemRows(
                                context, QStringLiteral("WHERE c.ec_module_id = :module AND c.patient_code_sys_id = :term"),
                                ecModuleId, patientCodeSysId);
                        });
    // Gives an empty data set that still has all the fields, including TermName, so that a new row
    // can be filled in. The condition 1 = 0 matches nothing, and the two zero ids are not bound.
    dispatcher.Register(GetNewEcModulePatientCodeSystem, FacadeCaller::SystemAdministrator,
                        [](CallContext& context) { return PatientCodeSystemRows(context, QStringLiteral("WHERE 1 = 0"), 0, 0); });
    dispatcher.Register(SaveEcModulePatientCodeSystems, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { SavePatientCodeSystems(context, *rows); });
    dispatcher.Register(GetEcItemsByExtFilter, FacadeCaller::SystemAdministrator, ItemsByExtFilter);
    // The choice between the two register functions has to agree with the perModule flag of the
    // kind: owners, economy units and care units take a module id, the other four don't.
    RegisterCodeValues(dispatcher, kCashRegisterValues, GetCashRegisterCodeValues);
    RegisterCodeValues(dispatcher, kPaymentTypeValues, GetPaymentTypeCodeValues);
    RegisterModuleCodeValues(dispatcher, kOwnerValues, GetEcOwnerCodeValues);
    RegisterModuleCodeValues(dispatcher, kEcUnitValues, GetEcUnitCodeValues);
    RegisterCodeValues(dispatcher, kArticleValues, GetEcArticleCodeValues);
    RegisterModuleCodeValues(dispatcher, kQorUnitValues, GetQorUnitCodeValues);
    RegisterCodeValues(dispatcher, kItemValues, GetEcItemCodeValues);
    dispatcher.Register(GetEcItemTypeCodeSystems, FacadeCaller::SystemAdministrator, ItemTypeCodeSystems);
    dispatcher.Register(AddEcItemTypeCodeSystem, FacadeCaller::SystemAdministrator, AddItemTypeCodeSystem);
    dispatcher.Register(RemoveEcItemTypeCodeSystem, FacadeCaller::SystemAdministrator, RemoveItemTypeCodeSystem);
}

} // namespace qor
