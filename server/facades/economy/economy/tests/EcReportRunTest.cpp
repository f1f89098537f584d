/*
 * Lets the client's report class fetch receipts from the server and count them into a single row
 * whose columns each test chooses. The fixture stores three lines in two sessions with round,
 * distinct fees, so a wrong selection shows at once in the sums. Definitions are built as XML
 * text, parsed and given to Setup; a run by session or by period then fills the matrices, from
 * which the row is read. A refused call surfaces from the run itself as the server's error code.
 */
#include "EconomyReportClass.h"
#include "EconomyStore.h"
#include "EconomyWorld.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A report run of the client against the economy server: receipts of two sessions and a module's
// period counted into one row of Count, Fee and the count of the item "Visit".
class EcReportRunTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip raised in the base class ends just the base's SetUp, so without this check the
        // lines below would run against a world that was not prepared.
        if (IsSkipped())
            return;
        m_visitItem = AddItem(m_clinic, QStringLiteral("Visit"));
        m_session1 = AddCashSession(m_desk1, At(5, 8));
        m_session2 = AddCashSession(m_desk2, At(5, 8));
        // Session 1 holds 125.50 with two Visits and a refund of -50.00 with one; session 2 holds
        // 30.00 without items. By session 1 that gives 2 lines, 75.50 and 3 Visits; by Anna's
        // receipts 2 lines, 155.50 and 2 Visits.
        AddLine(m_session1, m_desk1, m_annaDataId, 0, 125'5000, {m_visitItem, m_visitItem});
        AddLine(m_session1, m_desk1, m_boDataId, EcReportFacade::kRefundingTransaction, -50'0000, {m_visitItem});
        AddLine(m_session2, m_desk2, m_annaDataId, EcReportFacade::kCancelledPayment, 30'0000, {});
    }

    // A receipt at nine of one line of article 11 with the items, each of fee 10.
    void AddLine(int trSessionId, int ecCashRegId, int createdBy, int status, qint64 fee, const QList<int>& items)
    {
        QList<StoredItem> stored;
        for (const int item : items)
            stored << StoredItem{item, 10'0000};
        AddStoredReceipt(
            {trSessionId, ecCashRegId, m_clinic, m_norrby, At(5, 9), createdBy, 1, {{11, status, fee, 0, 0, stored}}});
    }

    // A column admitting the refund and cancellation classes named, showing outputType (of the
    // item for the item types).
    struct Column {
        QStringList admitted;
        int outputType;
        // Zero means that the output type needs no item, and the cell is then written without an
        // ItemID element.
        int itemId = 0;
    };

    // One row admitting every refund and cancellation class, and the columns.
    static QString Definition(const QList<Column>& columns)
    {
        // Rows and columns share this form and differ just in the element's name. A class that is
        // not admitted is left out, not written as false.
        const auto condition = [](const char* element, int id, const QStringList& admitted) {
            QString flags;
            for (const QString& flag : admitted)
                flags += QStringLiteral("<%1>true</%1>").arg(flag);
            return QStringLiteral("<%1><ID>%2</ID><SortOrder>%2</SortOrder><RefundCancelFilter>%3</RefundCancelFilter></%1>")
                .arg(QLatin1String(element))
                .arg(id)
                .arg(flags);
        };
        QString conditions = condition("RowCond", 1, kEveryClass);
        QString cells;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            // The row has id 1, so columns are numbered from 2: the first is 2, the second 3. The
            // id doubles as sort order, which keeps the columns in the order of the list.
            const int id = int(c) + 2;
            conditions += condition("ColCond", id, columns.at(c).admitted);
            const QString item = columns.at(c).itemId ? QStringLiteral("<ItemID>%1</ItemID>").arg(columns.at(c).itemId)
                                                      : QString();
            cells += QStringLiteral("<OutputCell><Row>1</Row><Col>%1</Col><OutputType>%2</OutputType>%3</OutputCell>")
                         .arg(id)
                         .arg(columns.at(c).outputType)
                         .arg(item);
        }
        return QStringLiteral("<EcReport>") + conditions + cells + QStringLiteral("</EcReport>");
    }

    // Count, Fee and the item count of Visit over every class.
    QString Definition() const { return Definition({{kEveryClass, 1}, {kEveryClass, 2}, {kEveryClass, 4, m_visitItem}}); }

    // The row condition always admits all of these, so the classes named by a column alone decide
    // what it counts.
    inline static const QStringList kEveryClass = {QStringLiteral("AllNoRefundCancel"), QStringLiteral("Refunded"),
                                                   QStringLiteral("Refunds"), QStringLiteral("Canceled"),
                                                   QStringLiteral("Cancellations")};

    // The values come in column order, so they can be compared with a list written in the order of
    // the definition. The report must have been run before.
    static QList<double> FirstRow(const TEcReport& report)
    {
        QList<double> values;
        for (int c = 0; c < report.Matrix()->ColCount(); ++c)
            values << report.OutputMatrix()->GetCell(0, c)->Value();
        return values;
    }

    int m_visitItem = 0;
    int m_session1 = 0;
    int m_session2 = 0;
};

TEST_P(EcReportRunTest, AReportCountsTheReceiptsTheServerAnswers)
{
    TEcReport sessionReport;
    sessionReport.Setup(XmlDocument::ParseText(Definition()), Anna(), m_clinic, 0, {});
    EXPECT_EQ(sessionReport.RunForSession(m_session1), 6); // two lines in three cells
    EXPECT_EQ(FirstRow(sessionReport), QList<double>({2, 75.5, 3}));

    TEcReportSelection annas;
    // The selection takes Anna's user id, while the receipts were stored with her data id as their
    // creator, so the two have to be matched during the run.
    annas.CashierIDs = {m_annaUserId};
    TEcReport annasReport;
    annasReport.Setup(XmlDocument::ParseText(Definition()), Anna(), m_clinic, 0, annas);
    // Still six hits, although the line of 30.00 has no items: it counts as a hit in the Visit
    // cell and adds 0 to its value.
    EXPECT_EQ(annasReport.RunForPeriod(At(5, 0), At(5, 23)), 6);
    EXPECT_EQ(FirstRow(annasReport), QList<double>({2, 155.5, 2}));
}

TEST_P(EcReportRunTest, ARefusedRunEndsWithTheServersErrorCode)
{
    TEcReport bosReport;
    bosReport.Setup(XmlDocument::ParseText(Definition()), Bo(), m_clinic, 0, {});
    // One of the session's lines was created by Bo, which does not entitle him to run a report on
    // the session.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { bosReport.RunForSession(m_session1); }), 244);
    // The receipts record no states to count by.
    QString byStates = Definition();
    // The condition is put in right after the opening tag. The closing tag has a slash after its
    // bracket, so the replacement does not touch it.
    byStates.replace(QStringLiteral("<EcReport>"),
                     QStringLiteral("<EcReport><ReportCond><IncludeState>PAID</IncludeState></ReportCond>"));
    TEcReport byState;
    byState.Setup(XmlDocument::ParseText(byStates), Anna(), m_clinic, 0, {});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { byState.RunForPeriod(At(5, 0), At(5, 23)); }),
              EconomyReports::kUnrecordedSelectionCode);
}

TEST_P(EcReportRunTest, ARefundSplitsTheReceiptIntoTheRefundClassesAndCancelsItsLineOut)
{
    // The receipt has two lines so that refunding one leaves the other unrefunded, which puts
    // lines of the same receipt into different classes.
    const QList<int> lines = AddStoredReceipt(
        {m_session1,
         m_desk1,
         m_clinic,
         m_norrby,
         At(5, 10),
         m_annaDataId,
         1,
         {{11, 0, 300'0000, 0, 60'0000, {{m_visitItem, 300'0000}}}, {12, 0, 50'0000, 0, 10'0000}}});
    const int trMainId = SqlQuery(Db(), QStringLiteral("SELECT tr_main_id FROM tr_articles WHERE tr_article_id = :line"))
                             .Bind(QStringLiteral("line"), lines.first())
                             .ExecScalar()
                             .toInt();
    // The refund is booked in session 1 as well, so the run below sees both the refunded line and
    // the copy that cancels it out.
    FacadeProxy::Call(Anna(), EcClientFacade::SaveTrRefund, *UndoingRow(Anna(), m_session1, m_desk1, 1), trMainId,
                      AddUndoType(EcClientFacade::kRefundTypeTermList, QStringLiteral("Wrong article")),
                      QList<int>{lines.first()}, QStringLiteral("Paid twice"));

    const QStringList other = {QStringLiteral("AllNoRefundCancel")};
    const QStringList refunded = {QStringLiteral("Refunded")};
    const QStringList refunds = {QStringLiteral("Refunds")};
    TEcReport report;
    report.Setup(XmlDocument::ParseText(Definition({{other, 2},
                                                    {refunded, 2},
                                                    {refunds, 2},
                                                    {refunds, 1},
                                                    {refunds, 5, m_visitItem},
                                                    {kEveryClass, 7},
                                                    {kEveryClass, 8}})),
                 Anna(), m_clinic, 0, {});
    // The session's five lines: 125.50 and the new receipt's 50.00 unrefunded, its 300.00 refunded,
    // the refunds -50.00 (item Visit 10.00) and the stored copy -300.00 (tax -60.00, Visit -300.00).
    EXPECT_EQ(report.RunForSession(m_session1), 2 + 1 + 2 + 2 + 2 + 5 + 5);
    // The refunds add up to -50 - 300 = -350 in fees and 10 - 300 = -290 for Visit. The tax is 60
    // + 10 - 60 = 10, and the last value is the total fee of 125.50 less that tax, 115.50.
    EXPECT_EQ(FirstRow(report), QList<double>({175.5, 300, -350, 2, -290, 10, 115.5}));
}

TEST_P(EcReportRunTest, AnEmptyPeriodFindsNothingAndLeavesEveryValueAtZero)
{
    TEcReport report;
    report.Setup(XmlDocument::ParseText(Definition()), Anna(), m_clinic, 0, {});
    // The receipts lie at At(5, 9), just before the period starts, so the hour of the limit counts
    // here. The row and its three columns exist even without a hit.
    EXPECT_EQ(report.RunForPeriod(At(5, 10), At(5, 23)), 0);
    EXPECT_EQ(FirstRow(report), QList<double>({0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Backends, EcReportRunTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
