/*
 * Equips a user with units, access levels, auto-corrections and settings branches in one call, and
 * links or unlinks single access levels. Apply checks the caller's reach once and then hands each
 * list entry to a helper that validates it and writes it. Membership and level links are left
 * alone when they exist already, whereas settings and corrections replace the stored entry.
 * Changes to level links are also recorded as admin events.
 */
#include "AdminUserSetup.h"

#include "AdminEvents.h"
#include "AdminUserFacade.h"
#include "AdminUserStore.h"
#include "CallContext.h"
#include "DataError.h"
#include "Clock.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "Session.h"
#include "SettingsFacade.h"
#include "SqlQuery.h"
#include "Zlib.h"

#include <QRegularExpression>

namespace qor {

namespace {

constexpr int kAutoCorrectionKeySize = 100;

// Doubles as the existence check for a level: no row gives a null value, and that throws.
QString AccessLevelName(CallContext& context, int accessLevelId)
{
    const QVariant name = SqlQuery(context.Db(), QStringLiteral("SELECT name FROM access_levels WHERE access_level_id = :level"))
                              .Bind(QStringLiteral("level"), accessLevelId)
                              .ExecScalar();
    if (name.isNull())
        throw FacadeError(AdminUserFacade::kSetupAccessLevelNotFoundCode);
    return name.toString();
}

// The link records the admin event "AccU" (Name1 the user, Name2 the level).
void LinkAccessLevel(CallContext& context, int userId, const QString& userName, int accessLevelId)
{
    // Fetching the name first refuses an unknown level before anything is written.
    const QString levelName = AccessLevelName(context, accessLevelId);
    const bool linked = !SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM access_level_users "
                                                               "WHERE access_level_id = :level AND user_id = :user"))
                             .Bind(QStringLiteral("level"), accessLevelId)
                             .Bind(QStringLiteral("user"), userId)
                             .ExecScalar()
                             .isNull();
    // An existing link ends the call without an event, so the log shows real changes only and a
    // level listed twice in one setup is linked once.
    if (linked)
        return;
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO access_level_users (access_level_id, user_id) VALUES (:level, :user)"))
        .Bind(QStringLiteral("level"), accessLevelId)
        .Bind(QStringLiteral("user"), userId)
        .Exec();
    RecordAdminEvent(context, QStringLiteral("AccU"), AdminEventAction::Insert, userName, levelName);
}

// A branch is [name, blob]: a user branch name and zlib-compressed settings; it replaces the
// user's stored branch of that name, kept in lower case as the settings facade keeps it.
void StoreSettingsBranch(CallContext& context, int userId, const QCborValue& entry)
{
    // Only user branches are accepted, since the row is written with the user scope. The prefix
    // may be followed by up to 90 letters, digits or underscores, in either case.
    static const QRegularExpression userBranch(QStringLiteral("^dbUser[A-Za-z0-9_]{0,90}$"),
                                               QRegularExpression::CaseInsensitiveOption);
    // A value that is no array converts to an empty one, so the size test refuses it as well.
    const QCborArray pair = entry.toArray();
    if (pair.size() != 2 || !pair[0].isString() || !pair[1].isByteArray())
        throw FacadeProtocolError(QStringLiteral("A settings branch is a name and a blob"));
    // "dbUserGrid" is stored as "dbusergrid", so the delete below finds the old branch however the
    // client spelled it.
    const QString branch = pair[0].toString().toLower();
    const QByteArray data = pair[1].toByteArray();
    if (!userBranch.match(pair[0].toString()).hasMatch())
        throw FacadeError(AdminUserFacade::kSetupSettingsBranchInvalidCode);
    try {
        // A trial run: the unpacked bytes are dropped and the compressed blob is stored as it
        // came. It keeps out data that could not be unpacked later, and the DataError becomes a
        // code the client can be shown.
        ZlibDecompress(data);
    } catch (const DataError&) {
        throw FacadeError(AdminUserFacade::kSetupSettingsBranchInvalidCode);
    }
    const QString scope = FacadeCodec<SettingsScope>::Name(SettingsScope::User);
    SqlQuery(context.Db(),
             QStringLiteral("DELETE FROM settings_blobs WHERE scope = :scope AND owner_id = :owner AND branch = :branch"))
        .Bind(QStringLiteral("scope"), scope)
        .Bind(QStringLiteral("owner"), userId)
        .Bind(QStringLiteral("branch"), branch)
        .Exec();
    // The owner is the user being set up, but saved_by is the administrator who makes the call.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO settings_blobs (scope, owner_id, branch, data, saved_at, saved_by) "
                                          "VALUES (:scope, :owner, :branch, :data, :at, :by)"))
        .Bind(QStringLiteral("scope"), scope)
        .Bind(QStringLiteral("owner"), userId)
        .Bind(QStringLiteral("branch"), branch)
        .Bind(QStringLiteral("data"), data)
        .Bind(QStringLiteral("at"), WallClockMs(Now()))
        .Bind(QStringLiteral("by"), context.CurrentSession().userId)
        .Exec();
}

// An entry is [KeySequence, Substitute]; it replaces the user's entry of the same key.
void StoreAutoCorrection(CallContext& context, int userId, const QCborValue& entry)
{
    // As with the branches, a value that is no array becomes an empty one and fails the size test.
    const QCborArray pair = entry.toArray();
    if (pair.size() != 2 || !pair[0].isString() || !pair[1].isString())
        throw FacadeProtocolError(QStringLiteral("An auto-correction is a pair of texts"));
    const QString key = pair[0].toString();
    const QString substitute = pair[1].toString();
    // A key of 100 characters passes and one of 101 is refused. An empty substitute is refused
    // too, so this path cannot be used to delete an entry.
    if (key.isEmpty() || key.size() > kAutoCorrectionKeySize || substitute.isEmpty())
        throw FacadeError(AdminUserFacade::kSetupAutoCorrectionInvalidCode);
    // Deleting first makes the insert work whether or not the key was there; if one list holds a
    // key twice, the later entry wins.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM auto_corrections WHERE UserID = :user AND KeySequence = :key"))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("key"), key)
        .Exec();
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO auto_corrections (UserID, KeySequence, Substitute) "
                                          "VALUES (:user, :key, :substitute)"))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("key"), key)
        .Bind(QStringLiteral("substitute"), substitute)
        .Exec();
}

} // namespace

// The reach check covers the user, while AddMember checks for each unit that the caller
// administers it. The user's name is read once here, as every level link needs it for its event.
void AdminUserSetup::Apply(CallContext& context, int userId, const QList<int>& unitIds, const QList<int>& accessLevelIds,
                           const QCborArray& settingBranches, const QCborArray& autoCorrections)
{
    RequireUserInReach(context, userId);
    const QString userName = AdminUsers::NameOf(context, userId);
    for (const int unitId : unitIds)
        AdminUserUnits::AddMember(context, userId, unitId);
    for (const int accessLevelId : accessLevelIds)
        LinkAccessLevel(context, userId, userName, accessLevelId);
    for (const QCborValue& entry : autoCorrections)
        StoreAutoCorrection(context, userId, entry);
    for (const QCborValue& branch : settingBranches)
        StoreSettingsBranch(context, userId, branch);
}

void AdminUserAccessLevels::Link(CallContext& context, int accessLevelId, int userId)
{
    RequireUserInReach(context, userId);
    LinkAccessLevel(context, userId, AdminUsers::NameOf(context, userId), accessLevelId);
}

// Unlinking a level the user does not have changes nothing and raises no error, even if the level
// itself is unknown.
void AdminUserAccessLevels::Unlink(CallContext& context, int accessLevelId, int userId)
{
    RequireUserInReach(context, userId);
    const QString userName = AdminUsers::NameOf(context, userId);
    SqlQuery remove(context.Db(), QStringLiteral("DELETE FROM access_level_users WHERE access_level_id = :level "
                                                 "AND user_id = :user"));
    // The event depends on the number of deleted rows. The level's name can still be read
    // afterwards, because only the link was removed.
    if (remove.Bind(QStringLiteral("level"), accessLevelId).Bind(QStringLiteral("user"), userId).Exec().RowsAffected() > 0)
        RecordAdminEvent(context, QStringLiteral("AccU"), AdminEventAction::Delete, userName,
                         AccessLevelName(context, accessLevelId));
}

} // namespace qor
