#include "ServerTestData.h"

#include "Passwords.h"
#include "SqlQuery.h"

#include <QHash>
#include <atomic>

namespace qor::test {

namespace {

std::atomic<CapturedLog*> s_capture{nullptr};
std::mutex s_hashMutex;

} // namespace

int CoreRows::AddUnit(const QString& name, bool active)
{
    SqlQuery(m_database, QStringLiteral("INSERT INTO units (name, country, active) VALUES (:name, 'SE', :active)"))
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("active"), active)
        .Exec();
    return LastId(QStringLiteral("units"), QStringLiteral("unit_id"));
}

int CoreRows::AddJournalType(const QString& name)
{
    SqlQuery(m_database, QStringLiteral("INSERT INTO journal_types (name) VALUES (:name)"))
        .Bind(QStringLiteral("name"), name)
        .Exec();
    return LastId(QStringLiteral("journal_types"), QStringLiteral("journal_type_id"));
}

void CoreRows::SetAccess(int unitId, int journalTypeId, int level)
{
    SqlQuery(m_database, QStringLiteral("INSERT INTO journal_type_access (unit_id, journal_type_id, access_level) "
                                        "VALUES (:unit, :type, :level)"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("level"), level)
        .Exec();
}

int CoreRows::AddAccessLevel(const QString& name, int journalTypeId, int accessType, int userId)
{
    SqlQuery(m_database, QStringLiteral("INSERT INTO access_levels (name) VALUES (:name)"))
        .Bind(QStringLiteral("name"), name)
        .Exec();
    const int levelId = LastId(QStringLiteral("access_levels"), QStringLiteral("access_level_id"));
    SqlQuery(m_database, QStringLiteral("INSERT INTO access_level_journal_types (access_level_id, journal_type_id, "
                                        "access_type) VALUES (:level, :type, :access)"))
        .Bind(QStringLiteral("level"), levelId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("access"), accessType)
        .Exec();
    SqlQuery(m_database, QStringLiteral("INSERT INTO access_level_users (access_level_id, user_id) VALUES (:level, :user)"))
        .Bind(QStringLiteral("level"), levelId)
        .Bind(QStringLiteral("user"), userId)
        .Exec();
    return levelId;
}

int CoreRows::AddUser(const UserSpec& user)
{
    SqlQuery(m_database, QStringLiteral("INSERT INTO users (login_name, password_hash, system_admin, active) "
                                        "VALUES (:login, :hash, :admin, :active)"))
        .Bind(QStringLiteral("login"), user.loginName)
        .Bind(QStringLiteral("hash"), CachedPasswordHash(user.password))
        .Bind(QStringLiteral("admin"), user.systemAdmin)
        .Bind(QStringLiteral("active"), user.active)
        .Exec();
    return LastId(QStringLiteral("users"), QStringLiteral("user_id"));
}

int CoreRows::AddUserData(int userId, const QString& name)
{
    SqlQuery(m_database, QStringLiteral("INSERT INTO user_data (user_id, name) VALUES (:user, :name)"))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("name"), name)
        .Exec();
    return LastId(QStringLiteral("user_data"), QStringLiteral("user_data_id"));
}

void CoreRows::AddMembership(int userId, int unitId, bool unitAdmin, bool defaultUnit)
{
    SqlQuery(m_database, QStringLiteral("INSERT INTO user_units (user_id, unit_id, unit_admin, default_unit) "
                                        "VALUES (:user, :unit, :admin, :default)"))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("admin"), unitAdmin)
        .Bind(QStringLiteral("default"), defaultUnit)
        .Exec();
}

int CoreRows::Count(const QString& table)
{
    return SqlQuery(m_database, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).ExecScalar().toInt();
}

int CoreRows::LastId(const QString& table, const QString& idColumn)
{
    return SqlQuery(m_database, QStringLiteral("SELECT MAX(%1) FROM %2").arg(idColumn, table)).ExecScalar().toInt();
}

QString CachedPasswordHash(const QString& password)
{
    static QHash<QString, QString> hashes;
    const std::lock_guard lock(s_hashMutex);
    auto found = hashes.find(password);
    if (found == hashes.end())
        found = hashes.insert(password, HashPassword(password));
    return *found;
}

CapturedLog::CapturedLog()
{
    s_capture = this;
    m_previous = qInstallMessageHandler(&CapturedLog::Record);
}

CapturedLog::~CapturedLog()
{
    qInstallMessageHandler(m_previous);
    s_capture = nullptr;
}

QStringList CapturedLog::Lines() const
{
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

QStringList CapturedLog::LinesOf(const QString& category) const
{
    const QString prefix = category + QStringLiteral(": ");
    QStringList lines;
    for (const QString& line : Lines()) {
        if (line.startsWith(prefix))
            lines.append(line.mid(prefix.size()));
    }
    return lines;
}

void CapturedLog::Record(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    CapturedLog* capture = s_capture;
    if (!capture)
        return;
    const std::lock_guard lock(capture->m_mutex);
    capture->m_lines.append(
        QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category ? context.category : "default"), message));
}

QStringList QueryRows(Database& database, const QString& select)
{
    SqlQuery query(database, select);
    query.Exec();
    QStringList rows;
    while (query.Next()) {
        QStringList values;
        for (const QVariant& value : query.Row())
            values << value.toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace qor::test
