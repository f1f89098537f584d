// A period report of an economy module over 100,000 registered transactions on the embedded
// default (the server library in process on a SQLite file with the demo data, anna's session):
// the module's transaction articles of the period and their items are fetched
// (EcReport.GetPeriodReportData) and counted into a report of three rows by payment type and
// three columns (count, fee, VAT of one item). Storing the transactions is not timed.
#include "Database.h"
#include "EconomyReportClass.h"
#include "EmbeddedSession.h"
#include "SqlQuery.h"
#include "Transaction.h"
#include "XmlDocument.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

using namespace qor;

// With one transaction a minute this fills 100,000 minutes, which is 69 days, 10 hours and 40
// minutes from the start of the period.
constexpr int kTransactions = 100'000;
const QDateTime kPeriodStart(QDate(2026, 1, 1), QTime(0, 0));

// Owns the filled database and the ids the report needs. The constructor does the slow storing
// once, and Run can then be repeated, since it builds a new report each time and writes nothing
// itself.
class BenchPeriod {
public:
    BenchPeriod()
    {
        Database& database = m_session.Db();
        // The demo payment is read before the bench adds rows of its own. It lends them a module,
        // register, session, unit and maker that exist and belong together; the values are used by
        // position, in the order of the query's columns.
        const QVariantList payment = DemoPayment(database);
        m_ecModuleId = payment.at(0).toInt();
        m_itemId = payment.at(5).toInt();
        // One transaction spans all 300,000 inserts, so the database commits once and not after
        // each statement.
        Transaction transaction(database);
        // The insert statements are locals of this call, so they are closed by the time Commit
        // runs; a statement still open would keep SQLite from committing.
        InsertTransactions(database, payment);
        transaction.Commit();
    }

    // The report's count of the period; throws when it misses a transaction.
    void Run() const
    {
        TEcReport report;
        report.Setup(XmlDocument::ParseText(Definition()), m_session.Session(), m_ecModuleId, 0, {});
        // The end is 6,000,000 seconds after the start. The last transaction (i = 99,999) lies one
        // minute before it, so it falls inside the period whether or not the end itself counts.
        const int found = report.RunForPeriod(kPeriodStart, kPeriodStart.addSecs(qint64(kTransactions) * 60));
        // Only too few is an error: transactions of the demo data may lie in the same period and
        // raise the number above 100,000.
        if (found < kTransactions)
            throw std::runtime_error("the period report misses transactions");
        // The result is handed to the benchmark library so that the optimizer cannot drop the work
        // that produced it.
        benchmark::DoNotOptimize(report.OutputMatrix());
    }

private:
    // One receipt a minute from the start of the period, each of one article line with one item.
    void InsertTransactions(Database& database, const QVariantList& payment) const
    {
        // The three statements are made once and bound again for each row. RETURNING gives the new
        // key, which links the article to its receipt and the item to its article.
        SqlQuery main(database, QStringLiteral("INSERT INTO tr_mains (ec_module_id, number, ec_cash_reg_id, "
                                               "tr_session_id, unit_id, tr_date, created_by, ec_payment_type, sub_fee, "
                                               "sub_comp, sub_tax) VALUES (:module, :number, :register, :session, :unit, "
                                               ":date, :user, :type, :fee, 0, :tax) RETURNING tr_main_id"));
        SqlQuery article(database, QStringLiteral("INSERT INTO tr_articles (tr_main_id, ec_article_id, "
                                                  "cancel_refund_status, sub_fee, sub_comp, sub_tax) VALUES (:main, 1, 0, "
                                                  ":fee, 0, :tax) RETURNING tr_article_id"));
        SqlQuery item(database, QStringLiteral("INSERT INTO tr_article_items (tr_article_id, ec_item_id, sub_fee, sub_comp, "
                                               "sub_tax) VALUES (:article, :item, :fee, 0, :tax)"));
        for (int i = 0; i < kTransactions; ++i) {
            // Amounts are scaled by 10,000 and repeat every 400 rows: i = 0 gives 1,000,000 (100)
            // and i = 399 gives 4,990,000 (499). Each is a multiple of 10,000, so the tax of fee /
            // 5 has no remainder.
            const qint64 fee = (100 + i % 400) * 1'0000;
            // The payment type runs 1, 2, 3, 4, 1 and so on, 25,000 receipts of each. Definition
            // has rows for 1 to 3 only, but Run still expects the fourth type in the number found.
            const int mainId = main.Bind(QStringLiteral("module"), m_ecModuleId)
                                   .Bind(QStringLiteral("number"), 10'000'000 + i)
                                   .Bind(QStringLiteral("register"), payment.at(1))
                                   .Bind(QStringLiteral("session"), payment.at(2))
                                   .Bind(QStringLiteral("unit"), payment.at(3))
                                   .Bind(QStringLiteral("date"), kPeriodStart.addSecs(qint64(i) * 60))
                                   .Bind(QStringLiteral("user"), payment.at(4))
                                   .Bind(QStringLiteral("type"), 1 + i % 4)
                                   .Bind(QStringLiteral("fee"), fee)
                                   .Bind(QStringLiteral("tax"), fee / 5)
                                   .ExecScalar()
                                   .toInt();
            // The receipt has a single article line, so the line repeats the receipt's fee and
            // tax, as does its item below; the sums agree on all three levels.
            const int articleId = article.Bind(QStringLiteral("main"), mainId)
                                      .Bind(QStringLiteral("fee"), fee)
                                      .Bind(QStringLiteral("tax"), fee / 5)
                                      .ExecScalar()
                                      .toInt();
            item.Bind(QStringLiteral("article"), articleId)
                .Bind(QStringLiteral("item"), m_itemId)
                .Bind(QStringLiteral("fee"), fee)
                .Bind(QStringLiteral("tax"), fee / 5)
                .Exec();
        }
    }

    // Module, cash register, session, unit, maker and item of the demo's first payment with an item.
    static QVariantList DemoPayment(Database& database)
    {
        // The inner joins leave out payments without an article or an item, and the ordering makes
        // the choice the same on each run. Only the first row is read.
        SqlQuery demo(database, QStringLiteral("SELECT m.ec_module_id, m.ec_cash_reg_id, m.tr_session_id, m.unit_id, "
                                               "m.created_by, i.ec_item_id FROM tr_mains m JOIN tr_articles a ON "
                                               "a.tr_main_id = m.tr_main_id JOIN tr_article_items i ON i.tr_article_id "
                                               "= a.tr_article_id ORDER BY m.tr_main_id"));
        demo.Exec();
        if (!demo.Next())
            throw std::runtime_error("the demo data has no payment with an item");
        QVariantList values;
        for (int column = 0; column < 6; ++column)
            values << demo.Value(column);
        return values;
    }

    // Builds the report as XML: rows 1 to 3, columns 4 to 6 and one output cell for each of the
    // nine crossings. Cells refer to rows and columns by these ids, so a change of the numbering
    // must be made in both places.
    QString Definition() const
    {
        const QString every = QStringLiteral("<RefundCancelFilter><AllNoRefundCancel>true</AllNoRefundCancel>"
                                             "</RefundCancelFilter>");
        QString text = QStringLiteral("<EcReport>");
        // Each arg call replaces the lowest marker wherever it occurs, so the type fills the id,
        // the sort order and the payment type at once, and the filter text then takes %2.
        for (int type = 1; type <= 3; ++type)
            text += QStringLiteral("<RowCond><ID>%1</ID><SortOrder>%1</SortOrder><EcPaymentType>%1</EcPaymentType>%2"
                                   "</RowCond>")
                        .arg(type)
                        .arg(every);
        for (int column = 4; column <= 6; ++column)
            text += QStringLiteral("<ColCond><ID>%1</ID><SortOrder>%1</SortOrder>%2</ColCond>").arg(column).arg(every);
        // Indexed by column - 4, so column 6 gets type 9. That column's cells alone also carry the
        // item id: the cell of row 2 and column 6 holds Row 2, Col 6, OutputType 9 and the ItemID.
        const int outputTypes[] = {1, 2, 9};
        for (int row = 1; row <= 3; ++row)
            for (int column = 4; column <= 6; ++column)
                text += QStringLiteral("<OutputCell><Row>%1</Row><Col>%2</Col><OutputType>%3</OutputType>%4</OutputCell>")
                            .arg(row)
                            .arg(column)
                            .arg(outputTypes[column - 4])
                            .arg(column == 6 ? QStringLiteral("<ItemID>%1</ItemID>").arg(m_itemId) : QString());
        return text + QStringLiteral("</EcReport>");
    }

    bench::EmbeddedSession m_session{QStringLiteral("anna")};
    int m_ecModuleId = 0;
    int m_itemId = 0;
};

void BM_PeriodReport(benchmark::State& state)
{
    // Static, so the database is filled on the first call only and before the loop starts the
    // clock.
    static BenchPeriod period;
    for (auto _ : state)
        period.Run();
}
// A fixed count keeps the library from choosing its own number of iterations for so long a run.
BENCHMARK(BM_PeriodReport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
