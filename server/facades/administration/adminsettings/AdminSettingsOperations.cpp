/*
 * Registers the operations with which a system administrator reads and replaces named system
 * settings and queries or tests the server's tiers, and with which an administrator reads the
 * module list. RegisterAdminSettingsFacades is the entry point; its two templates give several
 * facades the same handlers, varied by a setting name or by a pair of functions. The handlers keep
 * no state between calls and reach the database through the call's context.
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
#include "ServerSettings.h"
#include "ServerVersion.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QStringList>
#include <QSysInfo>

namespace qor {

namespace {

// The name comes from the caller, while all settings share one table. Without this check a facade
// could read or overwrite a setting that belongs to another. The comparison is exact, including
// case.
void RequireOwnSetting(const QString& name, QLatin1StringView ownName)
{
    if (name != ownName)
        throw FacadeError(kSettingNotOfFacadeCode, QStringLiteral("The setting %1 is not kept by this facade").arg(name));
}

QCborArray SettingRecord(CallContext& context, const QString& name, QLatin1StringView ownName)
{
    RequireOwnSetting(name, ownName);
    // A setting that was never stored yields a set without rows and not an error.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT name AS SettingName, setting AS Setting FROM system_settings WHERE name = :name"));
    query.Bind(QStringLiteral("name"), name);
    return RowsResult(query, {TextField(QString(kSettingNameField), 100), BlobField(QString(kSettingField))});
}

// Every record of the set names the facade's own setting; each replaces the stored one.
void StoreSettingRecords(CallContext& context, DataSet& records, QLatin1StringView ownName)
{
    // Both fields are looked up once and follow the set's current record, so the two loops below
    // read new values after each Next.
    Field& name = records.FieldByName(QString(kSettingNameField));
    Field& setting = records.FieldByName(QString(kSettingField));
    // All records are checked for name and size before the first is written, so a bad one further
    // down cannot leave the earlier ones stored.
    for (records.First(); !records.Eof(); records.Next()) {
        RequireOwnSetting(name.AsString(), ownName);
        RequireStoredWithinLimits({setting.AsBytes()});
    }
    for (records.First(); !records.Eof(); records.Next()) {
        SqlQuery update(context.Db(), QStringLiteral("UPDATE system_settings SET setting = :setting WHERE name = :name"));
        update.Bind(QStringLiteral("setting"), setting.AsBytes()).Bind(QStringLiteral("name"), name.AsString()).Exec();
        // No row was updated, so the setting is not stored yet and is inserted. If a set names the
        // setting twice, the second record updates what the first inserted, and the last one wins.
        if (update.RowsAffected() == 0) {
            SqlQuery(context.Db(), QStringLiteral("INSERT INTO system_settings (name, setting) VALUES (:name, :setting)"))
                .Bind(QStringLiteral("name"), name.AsString())
                .Bind(QStringLiteral("setting"), setting.AsBytes())
                .Exec();
        }
    }
}

// The handlers outlive this call and capture the setting's name as a view, not a copy. The name
// passed in must therefore point to text that lasts as long as the dispatcher, such as a constant.
template <typename GetOp, typename SaveOp>
void RegisterSystemSetting(Dispatcher& dispatcher, const GetOp& get, const SaveOp& save, QLatin1StringView settingName)
{
    dispatcher.Register(get, FacadeCaller::SystemAdministrator, [settingName](CallContext& context, const QString& name) {
        return SettingRecord(context, name, settingName);
    });
    dispatcher.Register(save, FacadeCaller::SystemAdministrator,
                        [settingName](CallContext& context, const FacadeDataSet& records) {
                            StoreSettingRecords(context, *records, settingName);
                        });
}

// Every tier runs in this server's process: the facade and manager tiers work with this host,
// the data-access tier with the server's database.
QString HostName(CallContext&)
{
    return QSysInfo::machineHostName();
}

QString DisplayedDatabaseUrl(CallContext& context)
{
    return context.Db().DisplayUrl();
}

// The call reached the tier.
void ReachTier(CallContext&) {}

void RunQuery(CallContext& context)
{
    // The value is dropped, as the statement only serves to make the database answer.
    SqlQuery(context.Db(), QStringLiteral("SELECT 1")).ExecScalar();
}

// The type parameter supplies the four operations of a tier, and the two function pointers supply
// what differs between tiers: the text shown as its connection and the way it is tested.
template <typename Tier>
void RegisterTierMaint(Dispatcher& dispatcher, QString (*connection)(CallContext&), void (*test)(CallContext&))
{
    dispatcher.Register(Tier::GetVersion, FacadeCaller::SystemAdministrator, [](CallContext&) { return ServerVersion(); });
    dispatcher.Register(Tier::GetConnection, FacadeCaller::SystemAdministrator,
                        [connection](CallContext& context) { return connection(context); });
    // The operation is registered so that callers get a definite error code, but it refuses every
    // value.
    dispatcher.Register(Tier::SetConnection, FacadeCaller::SystemAdministrator,
                        [](CallContext&, const QString&) { throw FacadeError(kTierFixedAtStartCode); });
    dispatcher.Register(Tier::Test, FacadeCaller::SystemAdministrator, [test](CallContext& context) { test(context); });
}

// The ids of the setting "Modules", each a positive whole number, in its order; other entries
// are left out.
QString ModuleList(CallContext& context)
{
    // Works through the setting entry by entry: "3, x,-1,007,3" gives "3,7,3". Spaces around a
    // number are ignored, leading zeros vanish because the number is written out anew, and
    // duplicates stay. A number too large for an int fails the conversion and is left out, and an
    // empty setting gives an empty list.
    QStringList ids;
    for (const QString& entry : ServerSetting(context.Db(), QString(kModulesSetting)).split(QLatin1Char(','))) {
        bool isNumber = false;
        const int id = entry.trimmed().toInt(&isNumber);
        if (isNumber && id > 0)
            ids.append(QString::number(id));
    }
    return ids.join(QLatin1Char(','));
}

} // namespace

void RegisterAdminSettingsFacades(Dispatcher& dispatcher)
{
    RegisterSystemSetting(dispatcher, AdminDocSettingFacade::GetSetting, AdminDocSettingFacade::SaveSetting,
                          AdminDocSettingFacade::kSettingName);
    RegisterSystemSetting(dispatcher, AdminFramesetSettingFacade::GetSetting, AdminFramesetSettingFacade::SaveSetting,
                          AdminFramesetSettingFacade::kSettingName);

    RegisterTierMaint<FacadeMaintFacade>(dispatcher, HostName, ReachTier);
    RegisterTierMaint<ManagerMaintFacade>(dispatcher, HostName, ReachTier);
    RegisterTierMaint<DataAccessMaintFacade>(dispatcher, DisplayedDatabaseUrl, RunQuery);

    // The one operation here open to administrators below the system administrator.
    dispatcher.Register(AdminModulesFacade::GetModuleList, FacadeCaller::Administrator, ModuleList);
}

} // namespace qor
