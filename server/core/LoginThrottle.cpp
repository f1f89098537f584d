/*
 * Slows down repeated failed logins with counts kept in `login_failures`. RequireLoginAllowed
 * belongs before the password check and throws while a wait is running; afterwards
 * CountLoginRefusal raises the counts, or ForgetLoginRefusals drops the name's. All three derive
 * their row keys through SubjectsOf, so a change to the hashed text orphans the stored counts. The
 * throttled-refusal log is kept in process memory, apart from the table.
 */
#include "LoginThrottle.h"

#include "Clock.h"
#include "FacadeError.h"
#include "RequestLog.h"
#include "SqlQuery.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <algorithm>
#include <mutex>
#include <optional>

namespace qor {

namespace {

using std::chrono::milliseconds;

constexpr qsizetype kMostLoggedNameLength = 100;

qint64 NowMs()
{
    return NowMSecsSinceEpoch();
}

qint64 RefusalPeriodMs()
{
    return milliseconds(kLoginRefusalPeriod).count();
}

// The kind is hashed along with the subject, so a login name spelled like an address still gets a
// row of its own.
QString SubjectHash(QStringView kind, const QString& subject)
{
    const QByteArray text = (kind.toString() + QLatin1Char('\n') + subject).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

struct Subject {
    QString hash;
    LoginThrottleRule rule;
};

// The name at the address, then the address; the name alone in process. An address holds no
// line break, so the address first keeps every name apart.
QList<Subject> SubjectsOf(const LoginAttempt& attempt)
{
    // In process there is no address row, so kLoginNameRule alone applies.
    if (attempt.address.isEmpty())
        return {{SubjectHash(u"name", attempt.loginName), kLoginNameRule}};
    // The name's entry must stay first: ForgetLoginRefusals takes the first one as the name's.
    return {{SubjectHash(u"name at address", attempt.address + QLatin1Char('\n') + attempt.loginName), kLoginNameRule},
            {SubjectHash(u"address", attempt.address), kLoginAddressRule}};
}

struct RefusalCount {
    int failures = 0;
    qint64 lastFailedAt = 0;
};

// The subject's count, none when it ended.
std::optional<RefusalCount> CountOf(Database& database, const QString& hash, qint64 now)
{
    SqlQuery query(database, QStringLiteral("SELECT failures, last_failed_at FROM login_failures WHERE subject_hash = :hash"));
    query.Bind(QStringLiteral("hash"), hash).Exec();
    if (!query.Next())
        return std::nullopt;
    const RefusalCount count{query.Value(0).toInt(), query.Value(1).toLongLong()};
    // A count exactly 15 minutes (900000 ms) old is still alive; one millisecond later it is
    // treated as absent, though its row may remain.
    if (now - count.lastFailedAt > RefusalPeriodMs())
        return std::nullopt;
    return count;
}

// Milliseconds from the last refusal until the next try is heard.
qint64 WaitAfter(const RefusalCount& count, const LoginThrottleRule& rule)
{
    // Tested before the doubling: under kLoginNameRule the tenth refusal brings the full 15
    // minutes.
    if (count.failures >= rule.refuseAfter)
        return RefusalPeriodMs();
    // With slowAfter 5, the first four refusals cost no wait.
    if (count.failures < rule.slowAfter)
        return 0;
    return std::min(qint64(1000) << (count.failures - rule.slowAfter), RefusalPeriodMs());
}

// Replacing line breaks keeps a name from starting a log line of its own. The test runs per UTF-16
// unit, so a character outside the basic plane shows as two question marks.
QString LoggableName(const QString& name)
{
    QString shown = name.left(kMostLoggedNameLength);
    for (QChar& c : shown) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return name.size() > kMostLoggedNameLength ? shown + QStringLiteral("...") : shown;
}

// Refusals of tries that came too early, logged once an interval (LoginThrottle.h) for the
// whole process. A clock set back starts a new interval.
class ThrottledRefusalLog {
public:
    void Refused(const LoginAttempt& attempt, qint64 secondsToWait)
    {
        const qint64 now = NowMs();
        QString summary;
        {
            const std::lock_guard lock(m_mutex);
            // m_logged lets the very first refusal through, and the comparison with
            // m_intervalStart keeps the difference from going negative after the clock was set
            // back.
            if (m_logged && now >= m_intervalStart && now - m_intervalStart < IntervalMs()) {
                ++m_unlogged;
                return;
            }
            // If 40 tries were held back, the next logged line reports 40. Until another refusal
            // arrives after the interval, that number stays unreported.
            if (m_unlogged > 0)
                summary = QStringLiteral("; %1 more tries refused so while waiting since %2")
                              .arg(m_unlogged)
                              .arg(QDateTime::fromMSecsSinceEpoch(m_intervalStart).toString(Qt::ISODate));
            m_logged = true;
            m_intervalStart = now;
            m_unlogged = 0;
        }
        // Written after the lock is released, so other refused logins do not wait for the log
        // output.
        LogLoginRefusal(attempt, QStringLiteral("too many refused logins, %1 s to wait%2").arg(secondsToWait).arg(summary));
    }

private:
    static qint64 IntervalMs() { return milliseconds(kThrottledLogInterval).count(); }

    std::mutex m_mutex;
    bool m_logged = false;
    qint64 m_intervalStart = 0;
    qint64 m_unlogged = 0;
};

ThrottledRefusalLog& ThrottledRefusals()
{
    // A function-local static is constructed once even when threads race to it, and gives the
    // whole process one interval.
    static ThrottledRefusalLog log;
    return log;
}

} // namespace

void RequireLoginAllowed(Database& database, const LoginAttempt& attempt)
{
    const qint64 now = NowMs();
    qint64 waitMs = 0;
    for (const Subject& subject : SubjectsOf(attempt)) {
        // Takes the longer of the remaining waits. Seven refusals of a name mean 4000 ms; if the
        // last was 1500 ms ago, 2500 remain. A wait already over is negative and loses against the
        // initial 0.
        if (const std::optional<RefusalCount> count = CountOf(database, subject.hash, now))
            waitMs = std::max(waitMs, count->lastFailedAt + WaitAfter(*count, subject.rule) - now);
    }
    if (waitMs <= 0)
        return;
    // Rounds up, so 2500 ms is announced as 3 seconds and a remainder of 1 ms never as 0.
    const qint64 seconds = (waitMs + 999) / 1000;
    ThrottledRefusals().Refused(attempt, seconds);
    throw FacadeError(kLoginThrottledCode, QStringLiteral("Too many failed logins. Try again in %1 seconds.").arg(seconds));
}

void CountLoginRefusal(Database& database, const LoginAttempt& attempt)
{
    const qint64 now = NowMs();
    const qint64 stale = now - RefusalPeriodMs();
    // Has to come before the insert: an ended row left in place would be incremented and its old
    // failures would count again. The limit matches CountOf, and rows of every subject are
    // cleared, not just this attempt's.
    SqlQuery(database, QStringLiteral("DELETE FROM login_failures WHERE last_failed_at < :stale"))
        .Bind(QStringLiteral("stale"), stale)
        .Exec();
    // Inserting or incrementing in one statement means no count is read first and written back, so
    // simultaneous refusals are not lost.
    SqlQuery count(database, QStringLiteral("INSERT INTO login_failures (subject_hash, failures, last_failed_at) "
                                            "VALUES (:hash, 1, :now) ON CONFLICT (subject_hash) DO UPDATE "
                                            "SET failures = login_failures.failures + 1, last_failed_at = :now"));
    for (const Subject& subject : SubjectsOf(attempt))
        count.Bind(QStringLiteral("hash"), subject.hash).Bind(QStringLiteral("now"), now).Exec();
}

void ForgetLoginRefusals(Database& database, const LoginAttempt& attempt)
{
    const QString hash = SubjectsOf(attempt).constFirst().hash;
    // Reading first spares an ordinary login the write. An ended row is left for the next
    // CountLoginRefusal to delete.
    if (!CountOf(database, hash, NowMs()))
        return;
    SqlQuery(database, QStringLiteral("DELETE FROM login_failures WHERE subject_hash = :hash"))
        .Bind(QStringLiteral("hash"), hash)
        .Exec();
}

void LogLoginRefusal(const LoginAttempt& attempt, const QString& reason)
{
    // One arg() call fills all the places together, so a "%4" inside a login name stays as typed
    // instead of being replaced by the reason.
    qCWarning(lcServer).noquote() << QStringLiteral("SessionFacade.%1 refused for login name \"%2\" from %3: %4")
                                         .arg(attempt.operation, LoggableName(attempt.loginName),
                                              attempt.address.isEmpty() ? QStringLiteral("this process") : attempt.address,
                                              reason);
}

} // namespace qor
