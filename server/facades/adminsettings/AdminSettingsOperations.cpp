/*
 * Serves the administration console's settings and its maintenance calls. Two facades each read
 * and write one named row of system_settings through shared functions, with the name bound at
 * registration. The maintenance facades of the three tiers share their handlers too, as a single
 * process plays all the tiers. Every handler first demands a system administrator, before it looks
 * at its arguments or the database.
 */
#include "AdminSettingsOperations.h"

#include "AdminSettingFacades.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Database.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "ServerVersion.h"
#include "SqlQuery.h"

#include <QSysInfo>

namespace qor {

namespace {

// The client sends the setting's name, so it is compared with the one name the facade keeps.
// Otherwise a caller could reach any row of system_settings through either facade.
void RequireOwnSetting(const QString& name, QLatin1StringView ownName)
{
    if (name != ownName)
        throw FacadeError(kSettingNotOfFacadeCode, QStringLiteral("The setting %1 is not kept by this facade").arg(name));
}

QCborArray SettingRecord(CallContext& context, const QString& name, QLatin1StringView ownName)
{
    RequireSystemAdmin(context);
    RequireOwnSetting(name, ownName);
    // The aliases name the columns like the fields of the result. A setting that has not been
    // stored yet gives no row rather than an error.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT name AS SettingName, setting AS Setting FROM system_settings WHERE name = :name"));
    query.Bind(QStringLiteral("name"), name);
    return RowsResult(query, {TextField(QString(kSettingNameField), 100), BlobField(QString(kSettingField))});
}

// Every record of the set names the facade's own setting; each replaces the stored one.
void StoreSettingRecords(CallContext& context, DataSet& records, QLatin1StringView ownName)
{
    RequireSystemAdmin(context);
    // The fields are looked up once and then give the values of whichever record the loop stands
    // on.
    Field& name = records.FieldByName(QString(kSettingNameField));
    Field& setting = records.FieldByName(QString(kSettingField));
    for (records.First(); !records.Eof(); records.Next()) {
        RequireOwnSetting(name.AsString(), ownName);
        SqlQuery update(context.Db(), QStringLiteral("UPDATE system_settings SET setting = :setting WHERE name = :name"));
        update.Bind(QStringLiteral("setting"), setting.AsBytes()).Bind(QStringLiteral("name"), name.AsString()).Exec();
        // No row touched means the setting is not stored yet, so it is inserted. The first save of
        // a setting takes this path, later ones end with the update.
        if (update.RowsAffected() == 0) {
            SqlQuery(context.Db(), QStringLiteral("INSERT INTO system_settings (name, setting) VALUES (:name, :setting)"))
                .Bind(QStringLiteral("name"), name.AsString())
                .Bind(QStringLiteral("setting"), setting.AsBytes())
                .Exec();
        }
    }
}

// A template because the operations of the two facades are separate objects whose types may
// differ.
template <typename GetOp, typename SaveOp>
void RegisterSystemSetting(Dispatcher& dispatcher, const GetOp& get, const SaveOp& save, QLatin1StringView settingName)
{
    // The capture copies the view, not its characters, so the name must outlive the dispatcher;
    // the constants passed below do.
    dispatcher.Register(get, [settingName](CallContext& context, const QString& name) {
        return SettingRecord(context, name, settingName);
    });
    dispatcher.Register(save, [settingName](CallContext& context, const FacadeDataSet& records) {
        StoreSettingRecords(context, *records, settingName);
    });
}

// Answers for all three tiers, which therefore report the same version.
QString Version(CallContext& context)
{
    RequireSystemAdmin(context);
    return ServerVersion();
}

// Every tier runs in this server's process.
QString TierName(CallContext& context)
{
    RequireSystemAdmin(context);
    return QSysInfo::machineHostName();
}

// The new name is ignored. The rights check still comes first, so a caller without them gets the
// rights error and a system administrator learns that the tier is fixed.
void RefuseChange(CallContext& context, const QString&)
{
    RequireSystemAdmin(context);
    throw FacadeError(kTierFixedAtStartCode);
}

// The call reached the tier.
void TestTier(CallContext& context)
{
    RequireSystemAdmin(context);
}

QString ConnectionString(CallContext& context)
{
    RequireSystemAdmin(context);
    return context.Db().DisplayUrl();
}

void TestDatabase(CallContext& context)
{
    RequireSystemAdmin(context);
    // The value is dropped; the point is that a statement makes the trip to the database and back.
    SqlQuery(context.Db(), QStringLiteral("SELECT 1")).ExecScalar();
}

} // namespace

void RegisterAdminSettingsFacades(Dispatcher& dispatcher)
{
    // Each facade is tied to its own name, so asking the document facade for the frameset setting
    // is refused with kSettingNotOfFacadeCode.
    RegisterSystemSetting(dispatcher, AdminDocSettingFacade::GetSetting, AdminDocSettingFacade::SaveSetting,
                          AdminDocSettingFacade::kSettingName);
    RegisterSystemSetting(dispatcher, AdminFramesetSettingFacade::GetSetting, AdminFramesetSettingFacade::SaveSetting,
                          AdminFramesetSettingFacade::kSettingName);

    // The setters stay registered although they always refuse, so the console gets a clear error
    // code. The data access tier differs in two ways: it reports a connection string instead of a
    // host name, and its test queries the database.
    dispatcher.Register(FacadeMaintFacade::GetVersion, Version);
    dispatcher.Register(FacadeMaintFacade::GetManagerServerName, TierName);
    dispatcher.Register(FacadeMaintFacade::SetManagerServerName, RefuseChange);
    dispatcher.Register(FacadeMaintFacade::Test, TestTier);
    dispatcher.Register(ManagerMaintFacade::GetVersion, Version);
    dispatcher.Register(ManagerMaintFacade::GetDataAccessServerName, TierName);
    dispatcher.Register(ManagerMaintFacade::SetDataAccessServerName, RefuseChange);
    dispatcher.Register(ManagerMaintFacade::Test, TestTier);
    dispatcher.Register(DataAccessMaintFacade::GetVersion, Version);
    dispatcher.Register(DataAccessMaintFacade::GetConnectionString, ConnectionString);
    dispatcher.Register(DataAccessMaintFacade::SetConnectionString, RefuseChange);
    dispatcher.Register(DataAccessMaintFacade::Test, TestDatabase);
}

} // namespace qor
