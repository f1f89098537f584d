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

enum class Scope { User, Common };

// Which stored branch a call names.
struct BranchKey {
    Scope scope = Scope::User;
    int ownerId = 0;
    QString branch;
};

QString ScopeName(Scope scope)
{
    return scope == Scope::User ? QStringLiteral("User") : QStringLiteral("Common");
}

Scope ScopeArg(const QCborArray& args, qsizetype index)
{
    const QString name = ArgString(args, index);
    for (Scope scope : {Scope::User, Scope::Common}) {
        if (name == ScopeName(scope))
            return scope;
    }
    throw FacadeProtocolError(QStringLiteral("Facade argument %1 must be \"User\" or \"Common\"").arg(index));
}

QString BranchArg(const QCborArray& args, qsizetype index, Scope scope)
{
    static const QRegularExpression userBranch(QStringLiteral("^dbUser[A-Za-z0-9_]{0,90}$"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression commonBranch(QStringLiteral("^dbCommon[A-Za-z0-9_]{0,90}$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const QString branch = ArgString(args, index);
    if (!(scope == Scope::User ? userBranch : commonBranch).match(branch).hasMatch())
        throw FacadeProtocolError(QStringLiteral("Facade argument %1 must name a top-level %2 settings branch")
                                      .arg(index)
                                      .arg(ScopeName(scope)));
    return branch.toLower();
}

bool MayUseOtherUser(const CallContext& context, int userId)
{
    const Session& session = context.CurrentSession();
    return session.adminLevel >= kSystemAdminLevel ||
           (session.adminLevel >= kUnitAdminLevel && IsUnitMember(context.Db(), userId, session.unitId));
}

bool MayUseOtherUnit(const CallContext& context, int unitId)
{
    const Session& session = context.CurrentSession();
    return session.adminLevel >= kSystemAdminLevel || AdminLevelOf(context.Db(), session.userId, unitId) >= kUnitAdminLevel;
}

// The branch the arguments (scope, owner id, branch) name, when the caller may use it.
BranchKey AuthorizedKey(const CallContext& context, const QCborArray& args)
{
    const Session& session = context.CurrentSession();
    BranchKey key;
    key.scope = ScopeArg(args, 0);
    key.ownerId = ArgInt(args, 1);
    key.branch = BranchArg(args, 2, key.scope);
    const int own = key.scope == Scope::User ? session.userId : session.unitId;
    if (key.ownerId == 0)
        key.ownerId = own;
    if (key.ownerId == own)
        return key;
    const bool allowed = key.scope == Scope::User ? MayUseOtherUser(context, key.ownerId)
                                                  : MayUseOtherUnit(context, key.ownerId);
    if (!allowed)
        throw FacadeError(kAdminRightsRequiredCode);
    return key;
}

SqlQuery& BindKey(SqlQuery& query, const BranchKey& key)
{
    return query.Bind(QStringLiteral("scope"), ScopeName(key.scope))
        .Bind(QStringLiteral("owner"), key.ownerId)
        .Bind(QStringLiteral("branch"), key.branch);
}

QByteArray ZlibBlobArg(const QCborArray& args, qsizetype index)
{
    const QByteArray blob = ArgBytes(args, index);
    if (blob.size() > kMaxSettingsBlobSize)
        throw FacadeProtocolError(
            QStringLiteral("Facade argument %1 must not be longer than %2 bytes").arg(index).arg(kMaxSettingsBlobSize));
    try {
        ZlibDecompress(blob, kMaxSettingsXmlSize);
    } catch (const DataError&) {
        throw FacadeProtocolError(QStringLiteral("Facade argument %1 must be zlib-compressed settings").arg(index));
    }
    return blob;
}

// Refuses a new branch of an owner that has kMaxSettingsBranches already.
void RequireRoomForBranch(Database& database, const BranchKey& key)
{
    const int branches = SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM settings_blobs WHERE scope = :scope AND owner_id = :owner"))
                             .Bind(QStringLiteral("scope"), ScopeName(key.scope))
                             .Bind(QStringLiteral("owner"), key.ownerId)
                             .ExecScalar()
                             .toInt();
    if (branches >= kMaxSettingsBranches)
        throw FacadeProtocolError(QStringLiteral("An owner keeps at most %1 settings branches").arg(kMaxSettingsBranches));
}

QCborArray LoadSettings(CallContext& context, const QCborArray& args)
{
    const BranchKey key = AuthorizedKey(context, args);
    SqlQuery query(context.Db(), QStringLiteral("SELECT data FROM settings_blobs "
                                                "WHERE scope = :scope AND owner_id = :owner AND branch = :branch"));
    BindKey(query, key).Exec();
    if (!query.Next())
        return {QCborValue(nullptr)};
    return {query.Value(0).toByteArray()};
}

QCborArray SaveSettings(CallContext& context, const QCborArray& args)
{
    const BranchKey key = AuthorizedKey(context, args);
    const QByteArray blob = ZlibBlobArg(args, 3);
    Database& database = context.Db();
    const qint64 now = WallClockMs(Now());
    const int savedBy = context.CurrentSession().userId;

    SqlQuery update(database, QStringLiteral("UPDATE settings_blobs SET data = :data, saved_at = :at, saved_by = :by "
                                             "WHERE scope = :scope AND owner_id = :owner AND branch = :branch"));
    BindKey(update, key).Bind(QStringLiteral("data"), blob).Bind(QStringLiteral("at"), now).Bind(QStringLiteral("by"), savedBy);
    if (update.Exec().RowsAffected() > 0)
        return {};
    RequireRoomForBranch(database, key);
    SqlQuery insert(database, QStringLiteral("INSERT INTO settings_blobs (scope, owner_id, branch, data, saved_at, saved_by) "
                                             "VALUES (:scope, :owner, :branch, :data, :at, :by)"));
    BindKey(insert, key).Bind(QStringLiteral("data"), blob).Bind(QStringLiteral("at"), now).Bind(QStringLiteral("by"), savedBy);
    insert.Exec();
    return {};
}

} // namespace

QList<Migration> SettingsMigrations()
{
    return {{QString(kSettingsSchemaArea), 1, QStringLiteral("settings branches"),
             {QStringLiteral("CREATE TABLE settings_blobs (scope VARCHAR(10) NOT NULL, owner_id INTEGER NOT NULL, "
                             "branch VARCHAR(100) NOT NULL, data {blob} NOT NULL, saved_at BIGINT NOT NULL, "
                             "saved_by INTEGER NOT NULL, PRIMARY KEY (scope, owner_id, branch))")},
             {}}};
}

void RegisterSettingsFacade(Dispatcher& dispatcher)
{
    namespace facade = SettingsFacade;
    dispatcher.Register(facade::LoadSettings, LoadSettings);
    dispatcher.Register(facade::SaveSettings, SaveSettings);
}

} // namespace qor
