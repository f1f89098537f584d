// Opening the console's session log on a million logins of the last two days, on the embedded
// default (the server library in process on a SQLite file with the demo data, the demo's
// system administrator): the filter lists fetched, the newest page of sessions fetched, the
// view shown and painted.
#include "Clock.h"
#include "DataSetValue.h"
#include "Database.h"
#include "EmbeddedSession.h"
#include "SessionLogReportX.h"
#include "SqlQuery.h"
#include "Transaction.h"

#include <QAbstractItemModel>
#include <QPixmap>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

using namespace qor;

constexpr int kSessions = 1'000'000;

class BenchSessionLog {
public:
    BenchSessionLog() { AddSessions(); }

    // A new view started on the server, shown and painted at 1000 x 700.
    void Open()
    {
        TZVSessionLogReportX view(nullptr);
        view.resize(1000, 700);
        view.InitForm(m_session.FrameData().Ticket(), m_session.FrameData().ServerName());
        view.show();
        QPixmap shot = view.grab();
        benchmark::DoNotOptimize(shot);
        if (view.findChild<QTableView*>()->model()->rowCount() == 0)
            throw std::runtime_error("the session log lists nothing");
    }

private:
    // Logins every tenth of a second or so over the last two days, of the demo's users.
    void AddSessions()
    {
        Database& database = m_session.Db();
        Transaction transaction(database);
        const qint64 now = WallClockMs(Now());
        SqlQuery(database, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < :last) "
                                          "INSERT INTO session_log (user_id, user_data_id, client_type, logged_in_at, "
                                          "logged_out_at) SELECT d.user_id, d.user_data_id, "
                                          "CASE WHEN n.i % 7 = 0 THEN 'QorAdmin' ELSE 'QorClient' END, "
                                          ":now - n.i * 170, :now - n.i * 170 + 600000 FROM n "
                                          "JOIN user_data d ON d.user_data_id = (SELECT MIN(user_data_id) FROM user_data) "
                                          "+ n.i % 3"))
            .Bind(QStringLiteral("last"), kSessions - 1)
            .Bind(QStringLiteral("now"), now)
            .Exec();
        transaction.Commit();
        const int rows = SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM session_log")).ExecScalar().toInt();
        if (rows < kSessions)
            throw std::runtime_error("the session log was not filled");
    }

    bench::EmbeddedSession m_session{QStringLiteral("admin")};
};

BenchSessionLog& SessionLog()
{
    static BenchSessionLog log;
    return log;
}

void BM_OpenSessionLog(benchmark::State& state)
{
    SessionLog().Open();
    for (auto _ : state)
        SessionLog().Open();
}
BENCHMARK(BM_OpenSessionLog)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
