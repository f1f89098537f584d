/*
 * Runs the client's report class over the demo receipts and compares the cells it shows with
 * figures taken from the database by plain SQL. One test builds its own definition and covers a
 * century, the other takes the definition stored with the demo data and covers today. Both find
 * the demo module by its name, set the report up before running it, and read the output matrix
 * only after the run has filled it.
 */
#include "EconomyDemoWorld.h"
#include "EcReportFacade.h"
#include "EconomyReportClass.h"
#include "ServerTestData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A report over the demo receipts: one row per payment type (cash, invoice, card), the columns
// Count and Fee.
class EcReportDemoRunTest : public test::EconomyDemoWorld {
protected:
    // These numbers serve as row ids, sort orders and payment types at once, so row r of the
    // matrix belongs to kPaymentTypes[r]. They must stay in ascending order for that to hold.
    static constexpr int kPaymentTypes[] = {1, 2, 3};

    static QString Definition()
    {
        // All five classes are admitted in rows and columns alike, so no line is left out for
        // being refunded or cancelled.
        const QString everyClass = QStringLiteral(
            "<RefundCancelFilter><AllNoRefundCancel>true</AllNoRefundCancel><Refunded>true</Refunded>"
            "<Refunds>true</Refunds><Canceled>true</Canceled><Cancellations>true</Cancellations></RefundCancelFilter>");
        QString definition = QStringLiteral("<EcReport>");
        for (const int type : kPaymentTypes)
            definition += QStringLiteral("<RowCond><ID>%1</ID><SortOrder>%1</SortOrder><EcPaymentType>%1</EcPaymentType>"
                                         "%2</RowCond>")
                              .arg(type)
                              .arg(everyClass);
        // The column ids 11 and 12 are kept apart from the row ids 1 to 3; the output cells refer
        // to both by id.
        definition += QStringLiteral("<ColCond><ID>11</ID><SortOrder>1</SortOrder>%1</ColCond>"
                                     "<ColCond><ID>12</ID><SortOrder>2</SortOrder>%1</ColCond>")
                          .arg(everyClass);
        // Each row gets two cells: output type 1 shows the count and type 2 the fee.
        for (const int type : kPaymentTypes)
            definition += QStringLiteral("<OutputCell><Row>%1</Row><Col>11</Col><OutputType>1</OutputType></OutputCell>"
                                         "<OutputCell><Row>%1</Row><Col>12</Col><OutputType>2</OutputType></OutputCell>")
                              .arg(type);
        return definition + QStringLiteral("</EcReport>");
    }

    // The receipts' own figures of a payment type dated within the period: their number of lines
    // and the sum of their heads' fees.
    QList<double> StoredFigures(int ecModuleId, int paymentType, const QDateTime& from, const QDateTime& to)
    {
        const QString ofThePeriod = QStringLiteral(" m.ec_payment_type = :type AND m.ec_module_id = :module AND m.tr_date "
                                                   "BETWEEN :from AND :to");
        // Both queries use the same four placeholders, so they share one binding step. The query
        // is taken by value, which lets a temporary be passed in.
        const auto bound = [&](SqlQuery query) {
            query.Bind(QStringLiteral("type"), paymentType)
                .Bind(QStringLiteral("module"), ecModuleId)
                .Bind(QStringLiteral("from"), from)
                .Bind(QStringLiteral("to"), to);
            return query.ExecScalar();
        };
        const QVariant lines = bound(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM tr_articles a JOIN tr_mains m ON "
                                                                   "m.tr_main_id = a.tr_main_id WHERE") +
                                                        ofThePeriod));
        // The fees are summed without joining the lines. With the join, a receipt of fee 40 and
        // two lines would add 80. COALESCE turns the null sum of an empty period into 0.
        const QVariant fees = bound(
            SqlQuery(Db(), QStringLiteral("SELECT COALESCE(SUM(m.sub_fee), 0) FROM tr_mains m WHERE") + ofThePeriod));
        // Stored amounts have four implied decimals, so 400000 becomes 40.0, the unit in which the
        // report shows its values.
        return {lines.toDouble(), fees.toLongLong() / 10000.0};
    }
};

TEST_P(EcReportDemoRunTest, APeriodRunGroupsTheDemoReceiptsByPaymentTypeAsTheyWereStored)
{
    const int ecModuleId =
        SqlQuery(Db(), QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = 'Ekonomi Norrby'")).ExecScalar().toInt();
    // The lines of the module's receipts; a pending line is no payment yet.
    const int storedLines = SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM tr_articles WHERE tr_main_id IS NOT NULL "
                                                          "AND ec_module_id = :module"))
                                .Bind(QStringLiteral("module"), ecModuleId)
                                .ExecScalar()
                                .toInt();
    // Without any lines the comparison below would hold as 0 against 0 and prove nothing.
    ASSERT_GT(storedLines, 0);
    TEcReport report;
    report.Setup(XmlDocument::ParseText(Definition()), m_session, ecModuleId, 0, {});
    // Each line in its payment type's row and both columns.
    const QDateTime from(QDate(2000, 1, 1), QTime(0, 0));
    const QDateTime to(QDate(2100, 1, 1), QTime(0, 0));
    // The run returns the number of cells hit, not of lines: ten lines would give 20, one hit in
    // Count and one in Fee each. A receipt of a payment type without a row would make the result
    // too small.
    EXPECT_EQ(report.RunForPeriod(from, to), 2 * storedLines);
    for (int r = 0; r < report.Matrix()->RowCount(); ++r) {
        const QList<double> shown = {report.OutputMatrix()->GetCell(r, 0)->Value(),
                                     report.OutputMatrix()->GetCell(r, 1)->Value()};
        EXPECT_EQ(shown, StoredFigures(ecModuleId, kPaymentTypes[r], from, to)) << "payment type " << kPaymentTypes[r];
    }
}

TEST_P(EcReportDemoRunTest, TheDemoModulesStoredReportShowsTheDaysPaymentsByType)
{
    const int ecModuleId =
        SqlQuery(Db(), QStringLiteral("SELECT ec_module_id FROM ec_modules WHERE name = 'Ekonomi Norrby'")).ExecScalar().toInt();
    // The fixture's world already holds the demo data, so this is a repeated call; the two
    // definitions expected next would become more if it added them again.
    AddEconomyDemoData(Db()); // nothing added twice
    const FacadeDataSet definitions = FacadeProxy::Call(m_session, EcReportFacade::GetEcReportList, ecModuleId);
    ASSERT_EQ(definitions->RecordCount(), 2);
    definitions->First();
    ASSERT_EQ(definitions->FieldByName(EcReportFacade::Fields::kType).AsInteger(), EcReportFacade::kReportKind);
    TEcReport report;
    report.Setup(XmlDocument::ParseText(definitions->FieldByName(EcReportFacade::Fields::kReportDef).AsString()), m_session,
                 ecModuleId, 0, {});
    const QDate today = QDate::currentDate();
    const QDateTime from(today, QTime(0, 0));
    const QDateTime to(today, QTime(23, 59, 59));
    ASSERT_GT(report.RunForPeriod(from, to), 0);
    // The size is asserted before the cells are read by fixed indexes. The third column is
    // required to exist, but its values are not compared.
    ASSERT_EQ(report.Matrix()->RowCount(), 3);
    ASSERT_EQ(report.Matrix()->ColCount(), 3);
    // Cash, card and invoice rows in that order; each row's count and fee are its day's receipts',
    // not the earlier days'.
    const int rowTypes[] = {1, 3, 2};
    double fees = 0;
    for (int r = 0; r < 3; ++r) {
        const QList<double> shown = {report.OutputMatrix()->GetCell(r, 0)->Value(),
                                     report.OutputMatrix()->GetCell(r, 1)->Value()};
        EXPECT_EQ(shown, StoredFigures(ecModuleId, rowTypes[r], from, to)) << "payment type " << rowTypes[r];
        fees += shown.at(1);
    }
    // Rows of zeros would also match the stored figures of an empty day, so at least some fee is
    // required.
    EXPECT_GT(fees, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, EcReportDemoRunTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
