/*
 * Loads and saves settings branches as compressed blobs, one row per scope, owner and branch. Both
 * operations first pass their arguments through AuthorizedKey, which checks the branch name,
 * resolves the owner and checks the caller's rights; the SQL then uses only the resulting
 * BranchKey. A save also checks the blob, tries an update and falls back to an insert.
 */
#include "SettingsFacadeOperations.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataError.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeWire.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "Zlib.h"

#include <QRegularExpression>

#include "SettingsFacade.h"

namespace qor {

namespace {

// A settings tree is small; far larger output means a corrupt or hostile blob.
constexpr qint64 kMaxSettingsXmlSize = qint64(64) * 1024 * 1024;

// Which stored branch a call names.
struct BranchKey {
    SettingsScope scope = SettingsScope::User;
    // A user id in User scope, otherwise a unit id; AuthorizedKey replaces 0 with the caller's own
    // id.
    int ownerId = 0;
    QString branch;
};

// This text is also stored in the scope column, so a changed name would no longer match existing
// rows, nor the literal 'User' in AddDemoUserSetting.
QString ScopeName(SettingsScope scope)
{
    return FacadeCodec<SettingsScope>::Name(scope);
}

// The branch argument (argument 2), in lower case.
QString CheckedBranch(const QString& branch, SettingsScope scope)
{
    static const QRegularExpression userBranch(QStringLiteral("^dbUser[A-Za-z0-9_]{0,90}$"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression commonBranch(QStringLiteral("^dbCommon[A-Za-z0-9_]{0,90}$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // The prefix must fit the scope, so a User call can't name a dbCommon branch. The suffix limit
    // keeps names within the VARCHAR(100) column: dbCommon plus 90 characters makes 98.
    if (!(scope == SettingsScope::User ? userBranch : commonBranch).match(branch).hasMatch())
        throw FacadeProtocolError(
            QStringLiteral("Facade argument 2 must name a top-level %1 settings branch").arg(ScopeName(scope)));
    // Spellings that differ only in case share one row: dbUserGrid and DBUSERGRID both become
    // dbusergrid.
    return branch.toLower();
}

// A system administrator passes without a database query. A unit administrator passes only if the
// target user is a member of the unit of the current session.
bool MayUseOtherUser(const CallContext& context, int userId)
{
    const Session& session = context.CurrentSession();
    return session.adminLevel >= kSystemAdminLevel ||
           (session.adminLevel >= kUnitAdminLevel && IsUnitMember(context.Db(), userId, session.unitId));
}

// What counts here is the caller's level in the target unit, not session.adminLevel, which only
// helps a system administrator.
bool MayUseOtherUnit(const CallContext& context, int unitId)
{
    const Session& session = context.CurrentSession();
    return session.adminLevel >= kSystemAdminLevel || AdminLevelOf(context.Db(), session.userId, unitId) >= kUnitAdminLevel;
}

// The branch the arguments name, when the caller may use it.
BranchKey AuthorizedKey(const CallContext& context, SettingsScope scope, int ownerId, const QString& branch)
{
    const Session& session = context.CurrentSession();
    BranchKey key{scope, ownerId, CheckedBranch(branch, scope)};
    const int own = key.scope == SettingsScope::User ? session.userId : session.unitId;
    // This must come before the comparison below. For a session of user 7, owner 0 becomes 7 and
    // needs no further rights, just like an explicit 7, while owner 9 goes through
    // MayUseOtherUser.
    if (key.ownerId == 0)
        key.ownerId = own;
    if (key.ownerId != own) {
        const bool allowed = key.scope == SettingsScope::User ? MayUseOtherUser(context, key.ownerId)
                                                              : MayUseOtherUnit(context, key.ownerId);
        if (!allowed)
            throw FacadeError(kAdminRightsRequiredCode);
    }
    // Reached only when access is granted, as a refusal has thrown by now.
    context.NoteRightsChecked();
    return key;
}

SqlQuery& BindKey(SqlQuery& query, const BranchKey& key)
{
    return query.Bind(QStringLiteral("scope"), ScopeName(key.scope))
        .Bind(QStringLiteral("owner"), key.ownerId)
        .Bind(QStringLiteral("branch"), key.branch);
}

// The blob argument (argument 3).
void RequireZlibBlob(const QByteArray& blob)
{
    // Checked before decompressing, so that no work is spent on an oversized blob.
    if (blob.size() > kMaxSettingsBlobSize)
        throw FacadeProtocolError(QStringLiteral("Facade argument 3 must not be longer than %1 bytes").arg(kMaxSettingsBlobSize));
    try {
        // The output is discarded, because the call only proves that the blob unpacks within the
        // limit; the blob is stored as it was sent. The DataError becomes a protocol error that
        // names the argument.
        ZlibDecompress(blob, kMaxSettingsXmlSize);
    } catch (const DataError&) {
        throw FacadeProtocolError(QStringLiteral("Facade argument 3 must be zlib-compressed settings"));
    }
}

// Refuses a new branch of an owner that has kMaxSettingsBranches already.
void RequireRoomForBranch(Database& database, const BranchKey& key)
{
    const int branches =
        SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM settings_blobs WHERE scope = :scope AND owner_id = :owner"))
            .Bind(QStringLiteral("scope"), ScopeName(key.scope))
            .Bind(QStringLiteral("owner"), key.ownerId)
            .ExecScalar()
            .toInt();
    // The branch to be added is not in the count yet, so an owner already at the limit is refused.
    if (branches >= kMaxSettingsBranches)
        throw FacadeProtocolError(QStringLiteral("An owner keeps at most %1 settings branches").arg(kMaxSettingsBranches));
}

std::optional<QByteArray> LoadSettings(CallContext& context, SettingsScope scope, int ownerId, const QString& branch)
{
    const BranchKey key = AuthorizedKey(context, scope, ownerId, branch);
    SqlQuery query(context.Db(), QStringLiteral("SELECT data FROM settings_blobs "
                                                "WHERE scope = :scope AND owner_id = :owner AND branch = :branch"));
    BindKey(query, key).Exec();
    // No stored row gives nullopt, which stays distinct from a row with empty data.
    if (!query.Next())
        return std::nullopt;
    return query.Value(0).toByteArray();
}

void SaveSettings(CallContext& context, SettingsScope scope, int ownerId, const QString& branch, const QByteArray& blob)
{
    const BranchKey key = AuthorizedKey(context, scope, ownerId, branch);
    RequireZlibBlob(blob);
    Database& database = context.Db();
    const qint64 now = WallClockMs(Now());
    const int savedBy = context.CurrentSession().userId;

    SqlQuery update(database, QStringLiteral("UPDATE settings_blobs SET data = :data, saved_at = :at, saved_by = :by "
                                             "WHERE scope = :scope AND owner_id = :owner AND branch = :branch"));
    BindKey(update, key).Bind(QStringLiteral("data"), blob).Bind(QStringLiteral("at"), now).Bind(QStringLiteral("by"), savedBy);
    // An existing branch is done here, so an owner at the branch limit can still overwrite what is
    // stored.
    if (update.Exec().RowsAffected() > 0)
        return;
    RequireRoomForBranch(database, key);
    SqlQuery insert(database, QStringLiteral("INSERT INTO settings_blobs (scope, owner_id, branch, data, saved_at, saved_by) "
                                             "VALUES (:scope, :owner, :branch, :data, :at, :by)"));
    BindKey(insert, key).Bind(QStringLiteral("data"), blob).Bind(QStringLiteral("at"), now).Bind(QStringLiteral("by"), savedBy);
    insert.Exec();
}

} // namespace

QList<Migration> SettingsMigrations()
{
    // Scope is part of the primary key because user and unit ids share the owner_id column: user 5
    // and unit 5 keep separate rows. The key also rules out a second row for the same branch,
    // which lets SaveSettings treat an update as touching one row at most.
    return {{QString(kSettingsSchemaArea),
             1,
             QStringLiteral("settings branches"),
             {QStringLiteral("CREATE TABLE settings_blobs (scope VARCHAR(10) NOT NULL, owner_id INTEGER NOT NULL, "
                             "branch VARCHAR(100) NOT NULL, data {blob} NOT NULL, saved_at BIGINT NOT NULL, "
                             "saved_by INTEGER NOT NULL, PRIMARY KEY (scope, owner_id, branch))")},
             {}}};
}

void RegisterSettingsFacade(Dispatcher& dispatcher)
{
    namespace facade = SettingsFacade;
    // The qualified name is the facade's declaration of the operation, the unqualified one the
    // function above that carries it out.
    dispatcher.Register(facade::LoadSettings, FacadeCaller::UnitData, LoadSettings);
    dispatcher.Register(facade::SaveSettings, FacadeCaller::UnitData, SaveSettings);
}

} // namespace qor
