/*
 * Keeps the register of external modules and the list of units that offer them. The register in
 * ext_modules is edited by system administrators through a delta, while unit administrators add a
 * module to their unit or remove it, which changes ext_module_units. The register decides where a
 * module is offered, and its four flags are copied to the unit rows whenever a module is changed
 * or added to a unit. A module cannot be deleted while a unit still offers it.
 */
#include "AdminExtModuleOperations.h"

#include "AdminExtModuleFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <optional>

namespace qor {

namespace {

namespace facade = AdminExtModuleFacade;

// Select list, result fields, saving and the migration below all use this table. The four flags
// default to false, so a module is offered nowhere until someone sets them.
const EditableTable kExtModules = {QStringLiteral("ext_modules"),
                                   {
                                       {QStringLiteral("ext_module_id"), IntegerField("ExtModuleID")},
                                       {QStringLiteral("name"), TextField("Name", 200), {}, true},
                                       {QStringLiteral("class_id"), TextField("ClassID", 100), QString()},
                                       {QStringLiteral("template"), MemoField("Template"), QString()},
                                       {QStringLiteral("casebook"), BooleanField("Casebook"), false},
                                       {QStringLiteral("mywork"), BooleanField("Mywork"), false},
                                       {QStringLiteral("minimodule"), BooleanField("Minimodule"), false},
                                       {QStringLiteral("send_to"), BooleanField("SendTo"), false},
                                   }};

// The where text is pasted into the SQL and may hold a filter or an ORDER BY; the registrations
// below pass fixed text only.
QCborArray Modules(CallContext& context, const QString& where, int id)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM ext_modules %2").arg(kExtModules.SelectList(), where));
    if (id != 0)
        query.Bind(QStringLiteral("id"), id);
    return RowsResult(query, kExtModules.Fields());
}

// Gives only id and name, sorted by name. A unit that offers nothing, or does not exist, yields an
// empty result.
QCborArray UnitModules(CallContext& context, int unitId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT m.ext_module_id AS ExtModuleID, m.name AS Name FROM ext_modules m "
                                                "JOIN ext_module_units u ON u.ext_module_id = m.ext_module_id "
                                                "WHERE u.unit_id = :unit ORDER BY m.name"));
    query.Bind(QStringLiteral("unit"), unitId);
    return RowsResult(query, {IntegerField("ExtModuleID"), TextField("Name", 200)});
}

// The units that offer the module (or the one unit) offer it where the register does.
void OfferAsTheRegister(CallContext& context, qint64 moduleId, std::optional<int> unitId)
{
    // Each subquery looks up the module of the row being updated, so the flags are read from the
    // register as it is stored at that moment. Changes to the register must be written before this
    // runs.
    const QString statement = QStringLiteral(
        "UPDATE ext_module_units SET "
        "casebook = (SELECT m.casebook FROM ext_modules m WHERE m.ext_module_id = ext_module_units.ext_module_id), "
        "mywork = (SELECT m.mywork FROM ext_modules m WHERE m.ext_module_id = ext_module_units.ext_module_id), "
        "minimodule = (SELECT m.minimodule FROM ext_modules m WHERE m.ext_module_id = ext_module_units.ext_module_id), "
        "send_to = (SELECT m.send_to FROM ext_modules m WHERE m.ext_module_id = ext_module_units.ext_module_id) "
        "WHERE ext_module_id = :module");
    // Without a unit the update reaches every unit that offers the module; with one it is limited
    // to that unit's row.
    SqlQuery update(context.Db(), unitId ? statement + QStringLiteral(" AND unit_id = :unit") : statement);
    update.Bind(QStringLiteral("module"), moduleId);
    if (unitId)
        update.Bind(QStringLiteral("unit"), *unitId);
    update.Exec();
}

// A module still offered by a unit stays; the units offering a changed module follow it.
void SaveModules(CallContext& context, const DataSet& modules)
{
    // The cells of a delta row are found by position, so the position of the id is looked up once
    // by its name.
    const int key = modules.FieldByName(QStringLiteral("ExtModuleID")).Index();
    // All deletions are checked before anything is written. With one unused and one offered module
    // deleted in the same delta, the call fails and neither is removed.
    for (const DeltaRow& row : modules.DeltaRows()) {
        if (row.status != RowStatus::Deleted)
            continue;
        SqlQuery used(context.Db(), QStringLiteral("SELECT 1 FROM ext_module_units WHERE ext_module_id = :id"));
        // The id is taken from the original values, as the row is being deleted. One unit row is
        // enough to make the result valid and refuse the deletion.
        if (used.Bind(QStringLiteral("id"), ToPublic(FieldType::Integer, row.originals[key])).ExecScalar().isValid())
            throw FacadeError(facade::kExtModuleInUseCode);
    }
    // Has to come between the two loops: after the check on deletions, and before the flags are
    // copied from the register.
    ApplyEditedRows(context.Db(), kExtModules, modules);
    for (const DeltaRow& row : modules.DeltaRows()) {
        // Any change counts, even of the name alone, and overwrites all four flags in the units.
        // New modules need no copy, as no unit offers them yet.
        if (row.status == RowStatus::Modified)
            OfferAsTheRegister(context, ToPublic(FieldType::Integer, row.values[key]).toLongLong(), std::nullopt);
    }
}

// 1189 unless both exist; 197 unless the caller administers the unit.
void RequireUnitChange(CallContext& context, int moduleId, int unitId)
{
    // Rights are checked before existence, so a caller without rights on the unit gets 197 whether
    // or not the module exists.
    if (AdminLevelOf(context.Db(), context.CurrentSession().userId, unitId) == kNoAdminLevel)
        throw FacadeError(kAdminRightsRequiredCode);
    // The two tables are joined without a condition between them, so a row comes back only if both
    // the module and the unit are found. One code covers either one missing.
    SqlQuery found(context.Db(), QStringLiteral("SELECT 1 FROM ext_modules m, units u WHERE m.ext_module_id = :module "
                                                "AND u.unit_id = :unit"));
    if (!found.Bind(QStringLiteral("module"), moduleId).Bind(QStringLiteral("unit"), unitId).ExecScalar().isValid())
        throw FacadeError(facade::kExtModuleOrUnitNotFoundCode);
    // Reached only when both checks have passed; the rights depend on the unit in the arguments,
    // so they are settled here and not by the registration alone.
    context.NoteRightsChecked();
}

void AddToUnit(CallContext& context, int moduleId, int unitId)
{
    RequireUnitChange(context, moduleId, unitId);
    // Deleting first makes the call repeatable: adding module 7 to unit 3 twice leaves one row,
    // not two, and no error.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM ext_module_units WHERE ext_module_id = :module AND unit_id = :unit"))
        .Bind(QStringLiteral("module"), moduleId)
        .Bind(QStringLiteral("unit"), unitId)
        .Exec();
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO ext_module_units (ext_module_id, unit_id) VALUES (:module, :unit)"))
        .Bind(QStringLiteral("module"), moduleId)
        .Bind(QStringLiteral("unit"), unitId)
        .Exec();
    // The insert sets only the two ids; this fills in the flags from the register for this one
    // row.
    OfferAsTheRegister(context, moduleId, unitId);
}

// Removing a module the unit does not offer deletes nothing and raises no error. Once the last
// unit has dropped a module, SaveModules lets it be deleted.
void RemoveFromUnit(CallContext& context, int moduleId, int unitId)
{
    RequireUnitChange(context, moduleId, unitId);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM ext_module_units WHERE ext_module_id = :module AND unit_id = :unit"))
        .Bind(QStringLiteral("module"), moduleId)
        .Bind(QStringLiteral("unit"), unitId)
        .Exec();
}

} // namespace

// Adds the four flags to ext_modules, which must already exist. The statements are built from
// kExtModules, so changing one of these columns there changes this migration too.
QList<Migration> AdminExtModuleMigrations()
{
    return {
        {QString(kAdminExtModuleSchemaArea),
         1,
         QStringLiteral("where the register offers its external modules"),
         {kExtModules.AddColumnStatement(QStringLiteral("casebook")), kExtModules.AddColumnStatement(QStringLiteral("mywork")),
          kExtModules.AddColumnStatement(QStringLiteral("minimodule")),
          kExtModules.AddColumnStatement(QStringLiteral("send_to"))},
         {}}};
}

// Administrators of any level may read the register. Saving it takes a system administrator, while
// the two unit operations are open to unit administrators and check the unit themselves.
void RegisterAdminExtModuleFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetExtModule, FacadeCaller::Administrator, [](CallContext& context, int id) {
        return Modules(context, QStringLiteral("WHERE ext_module_id = :id"), id);
    });
    // The condition is never true, so the client receives the fields without rows and can append
    // new modules.
    dispatcher.Register(facade::GetNewExtModules, FacadeCaller::Administrator,
                        [](CallContext& context) { return Modules(context, QStringLiteral("WHERE 1 = 0"), 0); });
    dispatcher.Register(facade::GetExtModules, FacadeCaller::Administrator,
                        [](CallContext& context) { return Modules(context, QStringLiteral("ORDER BY name"), 0); });
    dispatcher.Register(facade::SaveExtModules, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { SaveModules(context, *rows); });
    dispatcher.Register(facade::GetUnitExtModules, FacadeCaller::Administrator, UnitModules);
    dispatcher.Register(facade::AddUnitExtModule, FacadeCaller::UnitAdministrator, AddToUnit);
    dispatcher.Register(facade::RemoveUnitExtModule, FacadeCaller::UnitAdministrator, RemoveFromUnit);
}

} // namespace qor
