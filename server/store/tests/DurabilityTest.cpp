#include "Database.h"
#include "KillWriterRows.h"
#include "SqlQuery.h"
#include "StoreTestBackend.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

constexpr int kIdsBeforeTheKill = 300;
constexpr int kOutputWaitMs = 30000;

// The ids on complete lines; a last line cut short by the kill is left out.
QList<int> ReportedIds(const QByteArray& output)
{
    QList<int> ids;
    const QList<QByteArray> lines = output.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        ids.append(lines[i].toInt());
    return ids;
}

TEST(SqliteDurabilityTest, EveryCommitReportedBeforeASigkillSurvivesWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("clinic.db"));
    {
        Database database(QStringLiteral("sqlite:") + file);
        SqlQuery(database, "CREATE TABLE entries (id INTEGER PRIMARY KEY, payload TEXT NOT NULL)").Exec();
        SqlQuery(database, "CREATE TABLE parts (entry INTEGER NOT NULL REFERENCES entries (id), part INTEGER NOT NULL, "
                           "payload TEXT NOT NULL, PRIMARY KEY (entry, part))")
            .Exec();
    }

    QProcess writer;
    writer.start(QStringLiteral(STORE_KILL_WRITER), {file});
    ASSERT_TRUE(writer.waitForStarted());
    QByteArray output;
    while (output.count('\n') < kIdsBeforeTheKill) {
        ASSERT_TRUE(writer.waitForReadyRead(kOutputWaitMs)) << writer.readAllStandardError().toStdString();
        output += writer.readAllStandardOutput();
    }
    writer.kill(); // SIGKILL, in the middle of the writer's next transaction or so
    ASSERT_TRUE(writer.waitForFinished(kOutputWaitMs));
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);
    output += writer.readAllStandardOutput();
    const QList<int> reported = ReportedIds(output);
    ASSERT_GE(reported.size(), kIdsBeforeTheKill);

    Database reopened(QStringLiteral("sqlite:") + file);
    EXPECT_EQ(SqlQuery(reopened, "PRAGMA integrity_check").ExecScalar().toString(), "ok");
    QSet<int> stored;
    SqlQuery entries(reopened, "SELECT id, payload FROM entries ORDER BY id");
    entries.Exec();
    while (entries.Next()) {
        const int id = entries.Value(0).toInt();
        stored.insert(id);
        EXPECT_EQ(entries.Value(1).toString(), test::EntryPayload(id)) << "entry " << id;
    }
    for (const int id : reported)
        EXPECT_TRUE(stored.contains(id)) << "entry " << id << " was reported committed but is gone";

    SqlQuery parts(reopened, "SELECT entry, part, payload FROM parts ORDER BY entry, part");
    parts.Exec();
    QHash<int, int> partCounts;
    while (parts.Next()) {
        const int id = parts.Value(0).toInt();
        ++partCounts[id];
        EXPECT_EQ(parts.Value(2).toString(), test::PartPayload(id, parts.Value(1).toInt())) << "entry " << id;
    }
    for (const int id : std::as_const(stored))
        EXPECT_EQ(partCounts.value(id), test::kPartsPerEntry) << "entry " << id << " is torn";
    EXPECT_EQ(partCounts.size(), stored.size());
}

} // namespace
} // namespace qor
