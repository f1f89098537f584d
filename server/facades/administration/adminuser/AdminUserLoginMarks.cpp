/*
 * Decides whether a user's password marks let a login go on, and restarts the password's age when
 * it is replaced. Times are milliseconds since the epoch on both sides, so an age is a plain
 * subtraction.
 */
#include "AdminUserLoginMarks.h"

#include "FacadeError.h"
#include "PasswordPolicy.h"
#include "ServerSettings.h"
#include "SessionFacade.h"
#include "SqlQuery.h"

#include <QDateTime>

namespace qor {

namespace {

// 64 bits wide because 30 days already make 2,592,000,000 ms, too many for a 32-bit int.
constexpr qint64 kMsPerDay = 24LL * 60 * 60 * 1000;

// The assignments become part of the SQL text, so pass only fixed fragments, and they must use
// :now.
void StampPassword(Database& database, int userId, const QString& assignments)
{
    SqlQuery(database, QStringLiteral("UPDATE user_properties SET %1 WHERE user_id = :user").arg(assignments))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("now"), QDateTime::currentMSecsSinceEpoch())
        .Exec();
}

} // namespace

void RequireLoginMarksMet(Database& database, int userId)
{
    SqlQuery marks(database, QStringLiteral("SELECT pw_must_change, pw_never_expires, win_user, password_changed "
                                            "FROM user_properties WHERE user_id = :user"));
    marks.Bind(QStringLiteral("user"), userId).Exec();
    if (!marks.Next() || marks.Value(2).toBool())
        return;
    // Tested before the never-expires mark, which therefore doesn't excuse a required change.
    if (marks.Value(0).toBool())
        throw FacadeError(SessionFacade::kMustChangePasswordCode);
    if (marks.Value(1).toBool() || marks.Value(3).isNull())
        return;
    const int maxAgeDays = ParsePasswordPolicy(ServerSetting(database, QString(kPasswordPolicySetting))).maxAgeDays;
    // A maximum of 0 turns expiry off. With 90, a password aged exactly 7,776,000,000 ms still
    // passes.
    if (maxAgeDays > 0 && QDateTime::currentMSecsSinceEpoch() - marks.Value(3).toLongLong() > maxAgeDays * kMsPerDay)
        throw FacadeError(SessionFacade::kPasswordExpiredCode);
}

void RecordPasswordChange(Database& database, int userId)
{
    StampPassword(database, userId, QStringLiteral("pw_must_change = FALSE, password_changed = :now"));
}

void RecordPasswordSet(Database& database, int userId)
{
    StampPassword(database, userId, QStringLiteral("password_changed = :now"));
}

} // namespace qor
