/*
 * Stores the report and list definitions of economy modules and serves the choices a definition is
 * made from, such as items, articles, units, users and print definitions. The table description
 * kEcReports drives the whole path of a definition: the migration creates the table from it,
 * ReportRows selects with it and Save applies the client's changes through it. Rights differ by
 * request: module data needs a reader of that module, general choices a reader of the economy, and
 * changes by anyone but a system administrator need a user of each module named.
 */
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "EconomyAdmin.h"
#include "EconomyArticles.h"
#include "EconomyStore.h"
#include "EconomyUpdateTags.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace EcReportFacade;
using namespace EcReportFacade::Fields;

namespace {

// The migration's number, in this one place.
constexpr int kReportDefinitionsVersion = 11;

// Each entry ties a column to the field the client sees, so table, select list and data set cannot
// drift apart. The last list names the columns again except the one of TagColumn(), so a column
// added above needs a decision there too.
const EditableTable kEcReports = {QStringLiteral("ec_reports"),
                                  {
                                      {QStringLiteral("ec_report_id"), IntegerField(kEcReportID)},
                                      {QStringLiteral("ec_module_id"), IntegerField(kEcModuleID), {}, true},
                                      {QStringLiteral("name"), TextField(kName, 100), QString()},
                                      {QStringLiteral("report_def_id"), IntegerField(kReportDefID)},
                                      {QStringLiteral("type"), IntegerField(kType), {}, true},
                                      {QStringLiteral("active"), BooleanField(kActive), true},
                                      {QStringLiteral("report_def"), MemoField(kReportDef), QString()},
                                      TagColumn(),
                                  },
                                  QStringLiteral("ec_module_id"),
                                  QStringLiteral("ec_modules (ec_module_id)"),
                                  {},
                                  {},
                                  {QStringLiteral("ec_report_id"), QStringLiteral("ec_module_id"), QStringLiteral("name"),
                                   QStringLiteral("report_def_id"), QStringLiteral("type"), QStringLiteral("active"),
                                   QStringLiteral("report_def")}};

// The where text becomes part of the statement and may also carry the ORDER BY; only the value is
// bound, under the given name. Callers pass literals for the text.
FacadeDataSet ReportRows(CallContext& context, const QString& where, const QString& name, int value)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM ec_reports %2").arg(kEcReports.SelectList(), where));
    query.Bind(name, value);
    return ExecToDataSet(query, kEcReports.Fields());
}

// A module's definitions and what they name are read by its users and, in the console, by a
// system administrator; what the definitions choose from (states, care units and their users,
// print definitions) by the same readers, of any module.
using EconomyRights::RequireEcModuleReader;
using EconomyRights::RequireEconomyReader;

// The statement has to use :module. The check comes before the query, so handlers that go through
// here need none of their own.
FacadeDataSet ModuleRows(CallContext& context, int ecModuleId, const QString& statement, const QList<FieldDef>& fields)
{
    RequireEcModuleReader(context, ecModuleId);
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("module"), ecModuleId);
    return ExecToDataSet(query, fields);
}

FacadeDataSet DefinitionRecord(CallContext& context, int ecReportId)
{
    // The request carries only the definition's id, so the module whose readers may see it comes
    // from the stored row.
    const QVariant module = SqlQuery(context.Db(), QStringLiteral("SELECT ec_module_id FROM ec_reports WHERE "
                                                                  "ec_report_id = :report"))
                                .Bind(QStringLiteral("report"), ecReportId)
                                .ExecScalar();
    // An unknown id is no error: a caller who may read the economy gets a data set with the fields
    // and no rows.
    if (module.isNull()) {
        RequireEconomyReader(context);
        // The condition 1 = 0 matches nothing but still gives the fields. The statement has no
        // parameter, so the bound name and value have no effect.
        return ReportRows(context, QStringLiteral("WHERE 1 = 0"), QStringLiteral("unused"), 0);
    }
    RequireEcModuleReader(context, module.toInt());
    return ReportRows(context, QStringLiteral("WHERE ec_report_id = :report"), QStringLiteral("report"), ecReportId);
}

// Every module a row names, now or before, must be one the caller uses, unless the caller is a
// system administrator (the console's register import fills a new module); a type is a report or
// a list.
int Save(CallContext& context, DataSet& reports)
{
    // Comes first because the code below looks up both fields in the delta.
    EconomyDeltas::RequireFields(reports, {kEcModuleID, kType});
    RequireEconomyReader(context);
    // A user who moves a definition from module 3 to module 4 has to be a user of both, else a
    // definition could be taken from or put into a foreign module.
    if (context.CurrentSession().adminLevel < kSystemAdminLevel) {
        for (const qint64 module : DeltaValuesOf(reports, kEcModuleID))
            EconomyRights::RequireEcModuleUser(context, int(module));
    }
    const int typeIndex = reports.FieldByName(kType).Index();
    for (const DeltaRow& row : reports.DeltaRows()) {
        // A deleted row stores no type, so there is none to check; its module was covered above.
        if (row.status == RowStatus::Deleted)
            continue;
        // The delta holds values in the data set's own form, so the type is converted before it is
        // compared. The whole delta is checked before the first row is applied.
        const int type = ToPublic(FieldType::Integer, row.values[typeIndex]).toInt();
        if (type != kReportKind && type != kListKind)
            throw FacadeError(EconomyReportDefinitions::kReportKindCode);
    }
    // The rows are applied first and the result is turned into the id that the client gets back.
    const int id = EconomyAdmin::SavedId(reports, kEcReportID, ApplyEditedRows(context.Db(), kEcReports, reports));
    // Runs after the rows are stored, because it works on the table and not on the delta.
    NumberEmptyTags(context, kEcReports);
    return id;
}

} // namespace

Migration EconomyReportDefinitions::Migration()
{
    // The table statement is generated from kEcReports, so the created columns match what
    // ReportRows selects. The index serves the list of one module's definitions.
    return {QString(kEconomySchemaArea),
            kReportDefinitionsVersion,
            QStringLiteral("the stored report and list definitions of the economy modules"),
            {kEcReports.CreateTableStatement(), QStringLiteral("CREATE INDEX ec_reports_by_module ON ec_reports (ec_module_id)")},
            {}};
}

// The lambdas below make their own check of the caller before they query, and a handler added here
// needs one as well. The checks differ on purpose: a module id calls for a reader of that module,
// a general choice for a reader of the economy.
void EconomyReportDefinitions::Register(Dispatcher& dispatcher)
{
    dispatcher.Register(GetEcReportList, FacadeCaller::UnitData, [](CallContext& context, int ecModuleId) {
        RequireEcModuleReader(context, ecModuleId);
        // Sorting by type first keeps reports and lists in separate groups; the id settles the
        // order of equal names.
        return ReportRows(context, QStringLiteral("WHERE ec_module_id = :module ORDER BY type, name, ec_report_id"),
                          QStringLiteral("module"), ecModuleId);
    });
    dispatcher.Register(GetEcReportRecord, FacadeCaller::UnitData, DefinitionRecord);
    // Inserts nothing. The client gets the empty structure, adds its row and sends it back through
    // SaveEcReports.
    dispatcher.Register(NewEcReportRecord, FacadeCaller::UnitData, [](CallContext& context) {
        RequireEconomyReader(context);
        return ReportRows(context, QStringLiteral("WHERE 1 = 0"), QStringLiteral("unused"), 0);
    });
    dispatcher.Register(SaveEcReports, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& reports) { return Save(context, *reports); });
    // Inactive items are returned too, with Active to tell them apart, so a definition that names
    // one can still show it. Articles and item types below are handled the same way.
    dispatcher.Register(GetReportItems, FacadeCaller::UnitData, [](CallContext& context, int ecModuleId) {
        return ModuleRows(context, ecModuleId,
                          QStringLiteral("SELECT i.ec_item_id AS EcItemID, i.name AS EcItemName, i.ec_item_type_id AS "
                                         "EcItemTypeID, t.name AS EcItemTypeName, i.active AS Active FROM ec_items i "
                                         "JOIN ec_item_types t ON t.ec_item_type_id = i.ec_item_type_id WHERE "
                                         "i.ec_module_id = :module ORDER BY t.sort_order, i.sort_order, i.name, "
                                         "i.ec_item_id"),
                          {IntegerField(kEcItemID), TextField(kEcItemName, 100), IntegerField(kEcItemTypeID),
                           TextField(kEcItemTypeName, 100), BooleanField(kActive)});
    });
    dispatcher.Register(GetReportArticles, FacadeCaller::UnitData, [](CallContext& context, int ecModuleId) {
        return ModuleRows(context, ecModuleId,
                          QStringLiteral("SELECT ec_article_id AS EcArticleID, short_name AS ShortName, name AS Name, "
                                         "active AS Active FROM ec_articles WHERE ec_module_id = :module ORDER BY name, "
                                         "ec_article_id"),
                          {IntegerField(kEcArticleID), TextField(kShortName, 10), TextField(kName, 100), BooleanField(kActive)});
    });
    dispatcher.Register(GetReportItemTypes, FacadeCaller::UnitData, [](CallContext& context, int ecModuleId) {
        return ModuleRows(context, ecModuleId,
                          QStringLiteral("SELECT ec_item_type_id AS EcItemTypeID, name AS Name, active AS Active FROM "
                                         "ec_item_types WHERE ec_module_id = :module ORDER BY sort_order, name, "
                                         "ec_item_type_id"),
                          {IntegerField(kEcItemTypeID), TextField(kName, 100), BooleanField(kActive)});
    });
    // The receipts record no transaction states yet, so there is none to choose.
    dispatcher.Register(GetReportStates, FacadeCaller::UnitData, [](CallContext& context) {
        RequireEconomyReader(context);
        // Built without a query: one field and no rows, so the client can bind its list as it does
        // with the other choices.
        auto states = std::make_unique<DataSet>();
        states->AddFieldDef(TextField(kState, 50));
        return states;
    });
    dispatcher.Register(GetReportCashRegisters, FacadeCaller::UnitData, [](CallContext& context, int userId) {
        // The id is sent by the client but may only be the caller's own. This comparison takes the
        // place of the reader check.
        if (userId != context.CurrentSession().userId)
            throw FacadeError(EconomyReportDefinitions::kOtherUsersCashRegistersCode);
        // Two conditions meet here: the user is linked to the register, and the register belongs
        // to the unit the call is made for. A user without such a register gets no rows.
        SqlQuery query(context.Db(), QStringLiteral("SELECT r.ec_cash_reg_id AS EcCashRegID, r.name AS EcCashRegName, "
                                                    "r.ec_module_id AS EcModuleID FROM ec_cash_registers r JOIN "
                                                    "ec_cash_register_users u ON u.ec_cash_reg_id = r.ec_cash_reg_id "
                                                    "WHERE u.user_id = :user AND r.unit_id = :unit ORDER BY r.name, "
                                                    "r.ec_cash_reg_id"));
        query.Bind(QStringLiteral("user"), userId).Bind(QStringLiteral("unit"), context.ScopeUnitId());
        return ExecToDataSet(query, {IntegerField(kEcCashRegID), TextField(kEcCashRegName, 100), IntegerField(kEcModuleID)});
    });
    dispatcher.Register(GetReportUnits, FacadeCaller::UnitData, [](CallContext& context) {
        RequireEconomyReader(context);
        SqlQuery query(context.Db(), QStringLiteral("SELECT unit_id AS UnitID, name AS Name FROM units WHERE active "
                                                    "ORDER BY name, unit_id"));
        return ExecToDataSet(query, {IntegerField(kUnitID), TextField(kName, 200)});
    });
    dispatcher.Register(GetUnitUsers, FacadeCaller::UnitData, [](CallContext& context, int unitId) {
        RequireEconomyReader(context);
        // A user can have several user_data rows, and a plain join would list the user once for
        // each. The subselect takes the one with the highest id: of rows 4 and 9 the name in 9 is
        // shown. A user without a row stays in the list with a null name.
        SqlQuery query(context.Db(), QStringLiteral("SELECT u.user_id AS UserID, (SELECT d.name FROM user_data d WHERE "
                                                    "d.user_id = u.user_id ORDER BY d.user_data_id DESC LIMIT 1) AS Name "
                                                    "FROM user_units m JOIN users u ON u.user_id = m.user_id WHERE "
                                                    "m.unit_id = :unit AND u.active ORDER BY Name, u.user_id"));
        query.Bind(QStringLiteral("unit"), unitId);
        return ExecToDataSet(query, {IntegerField(kUserID), TextField(kName, 200)});
    });
    dispatcher.Register(GetCashRegisterUnits, FacadeCaller::UnitData, EconomyArticles::ModuleUnits);
    dispatcher.Register(GetPrintDefinitions, FacadeCaller::UnitData, [](CallContext& context, const QString& reportItem) {
        RequireEconomyReader(context);
        // The item is compared with ReportName as a whole, and only active definitions are
        // offered; an item without any gives an empty list.
        SqlQuery query(context.Db(), QStringLiteral("SELECT ReportDefId AS ReportDefID, Name FROM report_definitions "
                                                    "WHERE ReportName = :item AND Active ORDER BY Name, ReportDefId"));
        query.Bind(QStringLiteral("item"), reportItem);
        return ExecToDataSet(query, {IntegerField(kReportDefID), TextField(kName, 100)});
    });
}

} // namespace qor
