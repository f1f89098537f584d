#include "Rights.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "SqlQuery.h"

#include <QStringList>

namespace qor {

namespace {

bool HasRow(SqlQuery& query)
{
    query.Exec();
    return query.Next();
}

int MissingAccessCode(JournalAccess need)
{
    switch (need) {
    case JournalAccess::Read:
        return kNoReadAccessCode;
    case JournalAccess::Write:
        return kNoWriteAccessCode;
    case JournalAccess::Sign:
        break;
    }
    return kNoSignAccessCode;
}

} // namespace

int JournalTypeAccessLevel(Database& database, int unitId, int journalTypeId)
{
    return SqlQuery(database, QStringLiteral("SELECT access_level FROM journal_type_access "
                                             "WHERE unit_id = :unit AND journal_type_id = :type"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .ExecScalar()
        .toInt();
}

QString UserJournalTypeAccessSql(const QString& accessAlias, const QString& userId)
{
    return QStringLiteral("CASE WHEN %1.access_level > 0 THEN COALESCE((SELECT MAX(level_type.access_type) "
                          "FROM access_level_users level_user JOIN access_level_journal_types level_type "
                          "ON level_type.access_level_id = level_user.access_level_id WHERE level_user.user_id = %2 "
                          "AND level_type.journal_type_id = %1.journal_type_id), %1.access_level) ELSE 0 END")
        .arg(accessAlias, userId);
}

int UserJournalTypeAccess(Database& database, int userId, int unitId, int journalTypeId)
{
    return SqlQuery(database, QStringLiteral("SELECT %1 FROM journal_type_access a "
                                             "WHERE a.unit_id = :unit AND a.journal_type_id = :type")
                                  .arg(UserJournalTypeAccessSql(QStringLiteral("a"), QStringLiteral(":user"))))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .ExecScalar()
        .toInt();
}

bool IsUnitMember(Database& database, int userId, int unitId)
{
    SqlQuery query(database, QStringLiteral("SELECT 1 FROM user_units WHERE user_id = :user AND unit_id = :unit"));
    query.Bind(QStringLiteral("user"), userId).Bind(QStringLiteral("unit"), unitId);
    return HasRow(query);
}

int AdminLevelOf(Database& database, int userId, int unitId)
{
    SqlQuery query(database, QStringLiteral("SELECT u.system_admin, m.unit_admin FROM users u "
                                            "LEFT JOIN user_units m ON m.user_id = u.user_id AND m.unit_id = :unit "
                                            "WHERE u.user_id = :user"));
    query.Bind(QStringLiteral("unit"), unitId).Bind(QStringLiteral("user"), userId);
    if (!HasRow(query))
        return kNoAdminLevel;
    return AdminLevelFrom(query.Value(0).toBool(), query.Value(1).toBool());
}

void RequireUnitMember(const CallContext& context, int unitId)
{
    const Session& session = context.CurrentSession();
    // Resuming the session in this transaction found its unit still held by the user.
    if ((unitId == 0 || unitId != session.unitId) && !IsUnitMember(context.Db(), session.userId, unitId))
        throw FacadeError(kNotUnitMemberCode);
    context.NoteRightsChecked();
}

void RequireJournalTypeAccess(const CallContext& context, int journalTypeId, JournalAccess need)
{
    const Session& session = context.CurrentSession();
    if (UserJournalTypeAccess(context.Db(), session.userId, session.unitId, journalTypeId) < int(need))
        throw FacadeError(MissingAccessCode(need));
    context.NoteRightsChecked();
}

void RequireModuleAccess(const CallContext& context, const QList<int>& moduleIds, JournalAccess need)
{
    QStringList placeholders;
    for (qsizetype i = 0; i < moduleIds.size(); ++i)
        placeholders << QStringLiteral(":module%1").arg(i);
    const QString statement =
        QStringLiteral("SELECT m.journal_type_id FROM journal_type_modules m JOIN journal_type_access a "
                       "ON a.journal_type_id = m.journal_type_id AND a.unit_id = :unit WHERE m.module_id IN (%1) "
                       "ORDER BY %2 DESC, m.journal_type_id")
            .arg(placeholders.join(QLatin1Char(',')), UserJournalTypeAccessSql(QStringLiteral("a"), QStringLiteral(":user")));
    const Session& session = context.CurrentSession();
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("unit"), session.unitId).Bind(QStringLiteral("user"), session.userId);
    for (qsizetype i = 0; i < moduleIds.size(); ++i)
        query.Bind(QStringLiteral("module%1").arg(i), moduleIds[i]);
    RequireJournalTypeAccess(context, query.ExecScalar().toInt(), need);
}

void RequireAdminRights(const CallContext& context)
{
    if (context.CurrentSession().adminLevel < kUnitAdminLevel)
        throw FacadeError(kAdminRightsRequiredCode);
}

void RequireSystemAdmin(const CallContext& context)
{
    if (context.CurrentSession().adminLevel < kSystemAdminLevel)
        throw FacadeError(kAdminRightsRequiredCode);
    context.NoteRightsChecked();
}

void RequireCaller(const CallContext& context, FacadeCaller caller)
{
    switch (caller) {
    case FacadeCaller::Anyone:
    case FacadeCaller::AnyUser:
    case FacadeCaller::UnitData:
        return;
    case FacadeCaller::Administrator:
    case FacadeCaller::UnitAdministrator:
        RequireAdminRights(context);
        return;
    case FacadeCaller::SystemAdministrator:
        if (context.CurrentSession().adminLevel < kSystemAdminLevel)
            throw FacadeError(kAdminRightsRequiredCode);
        return;
    }
}

void RequireUnitAdministered(const CallContext& context, int unitId)
{
    RequireAdminRights(context);
    const Session& session = context.CurrentSession();
    if (session.adminLevel < kSystemAdminLevel && unitId != session.unitId)
        throw FacadeError(kOutsideAdminUnitsCode);
    context.NoteRightsChecked();
}

} // namespace qor
