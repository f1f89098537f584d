#pragma once

#include "DataSetTexts.h"

#include <QString>
#include <QStringList>
#include <mutex>

namespace qor {
class Database;
}

namespace qor::test {

// Rows of the core schema for a test, written outside any transaction.
class CoreRows {
public:
    explicit CoreRows(Database& database) : m_database(database) {}

    int AddUnit(const QString& name, bool active = true);
    int AddJournalType(const QString& name);
    void SetAccess(int unitId, int journalTypeId, int level);

    struct UserSpec {
        QString loginName;
        QString password;
        bool systemAdmin = false;
        bool active = true;
    };
    int AddUser(const UserSpec& user);
    // A new version of the user's name, title and initial; returns its user data id.
    int AddUserData(int userId, const QString& name);
    void AddMembership(int userId, int unitId, bool unitAdmin = false, bool defaultUnit = false);
    // An access level granting the access type (1 read, 2 delegated write, 3 write) to the
    // journal type, with the user as its member; returns its id.
    int AddAccessLevel(const QString& name, int journalTypeId, int accessType, int userId);

    // The number of rows of a table of the core schema.
    int Count(const QString& table);

private:
    int LastId(const QString& table, const QString& idColumn);

    Database& m_database;
};

// "column|column|..." of every row the statement answers, in its order, a null shown as empty.
QStringList QueryRows(Database& database, const QString& select);

// The hash of the password, made once per process for each password (hashing is slow on purpose).
QString CachedPasswordHash(const QString& password);

// Everything Qt logs while it lives, from any thread; the previous handler comes back afterwards.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    // Each message as "category: text".
    QStringList Lines() const;
    // The messages of one category.
    QStringList LinesOf(const QString& category) const;

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message);

    mutable std::mutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace qor::test
