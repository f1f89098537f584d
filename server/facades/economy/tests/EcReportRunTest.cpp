/*
 * Runs the client's report class against receipts stored in the economy server's database and
 * compares the resulting row with sums worked out by hand. SetUp stores three receipts in two cash
 * sessions, Definition builds the report's XML and FirstRow reads the outcome. A TEcReport gets
 * its definition, caller and selection from Setup, is then run for a session or a period, and is
 * read after that. Money is stored in ten-thousandths, so 125'5000 comes out as 125.5.
 */
#include "EconomyReportClass.h"
#include "EconomyStore.h"
#include "EconomyWorld.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A report run of the client against the economy server: receipts of two sessions and a module's
// period counted into one row of Count, Fee and the count of the item "Visit".
class EcReportRunTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        // A skip in the base ends only the base's own SetUp, so IsSkipped has to be asked before
        // anything is stored.
        EconomyWorld::SetUp();
        if (IsSkipped())
            return;
        m_visitItem = AddItem(m_clinic, QStringLiteral("Visit"));
        m_session1 = AddCashSession(m_desk1, At(8));
        m_session2 = AddCashSession(m_desk2, At(8));
        AddLine(m_session1, m_desk1, m_annaDataId, 0, 125'5000, {m_visitItem, m_visitItem});
        AddLine(m_session1, m_desk1, m_boDataId, EcReportFacade::kRefundingTransaction, -50'0000, {m_visitItem});
        // This line has no items: it adds to Anna's count and fee for the period but not to the
        // count of Visit.
        AddLine(m_session2, m_desk2, m_annaDataId, EcReportFacade::kCancelledPayment, 30'0000, {});
    }

    static QDateTime At(int hour) { return {QDate(2026, 11, 5), QTime(hour, 0)}; }

    // A receipt at nine of one line of article 11 with the items, each of fee 10.
    void AddLine(int trSessionId, int ecCashRegId, int createdBy, int status, qint64 fee, const QList<int>& items)
    {
        QList<StoredItem> stored;
        for (const int item : items)
            stored << StoredItem{item, 10'0000};
        AddStoredReceipt({trSessionId, ecCashRegId, m_clinic, m_norrby, At(9), createdBy, 1, {{11, status, fee, 0, 0, stored}}});
    }

    // One row and the columns Count, Fee and the item count of Visit, every refund and
    // cancellation class admitted.
    QString Definition() const
    {
        const QString flags = QStringLiteral("<RefundCancelFilter><AllNoRefundCancel>true</AllNoRefundCancel>"
                                             "<Refunded>true</Refunded><Refunds>true</Refunds><Canceled>true</Canceled>"
                                             "<Cancellations>true</Cancellations></RefundCancelFilter>");
        // The tag name stands twice as %1, and one arg call fills both the opening and the closing
        // tag.
        const auto condition = [&](const char* element, int id, int sortOrder) {
            return QStringLiteral("<%1><ID>%2</ID><SortOrder>%3</SortOrder>%4</%1>")
                .arg(QLatin1String(element))
                .arg(id)
                .arg(sortOrder)
                .arg(flags);
        };
        // Row and Col refer to the ID of a condition, not to its SortOrder: Col 2 is the column
        // sorted first, which FirstRow returns at index 0.
        const auto cell = [](int col, int outputType, const QString& extra = {}) {
            return QStringLiteral("<OutputCell><Row>1</Row><Col>%1</Col><OutputType>%2</OutputType>%3</OutputCell>")
                .arg(col)
                .arg(outputType)
                .arg(extra);
        };
        return QStringLiteral("<EcReport>") + condition("RowCond", 1, 1) + condition("ColCond", 2, 1) +
               condition("ColCond", 3, 2) + condition("ColCond", 4, 3) + cell(2, 1) + cell(3, 2) +
               cell(4, 4, QStringLiteral("<ItemID>%1</ItemID>").arg(m_visitItem)) + QStringLiteral("</EcReport>");
    }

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
    // Anna's 125.5 and Bo's refund of -50 make two lines and 75.5; refunded items count upwards
    // too, so Visit is 2 + 1 = 3.
    EXPECT_EQ(FirstRow(sessionReport), QList<double>({2, 75.5, 3}));

    TEcReportSelection annas;
    // Cashiers are selected by user id, although the stored receipts carry the data id of their
    // creator.
    annas.CashierIDs = {m_annaUserId};
    TEcReport annasReport;
    annasReport.Setup(XmlDocument::ParseText(Definition()), Anna(), m_clinic, 0, annas);
    EXPECT_EQ(annasReport.RunForPeriod(At(0), At(23)), 6);
    // Anna's lines at both desks give 125.5 + 30 = 155.5. Bo's refund drops out together with its
    // one Visit, which leaves 2.
    EXPECT_EQ(FirstRow(annasReport), QList<double>({2, 155.5, 2}));
}

TEST_P(EcReportRunTest, ARefusedRunEndsWithTheServersErrorCode)
{
    TEcReport bosReport;
    bosReport.Setup(XmlDocument::ParseText(Definition()), Bo(), m_clinic, 0, {});
    // Setup stays outside the lambda because the refusal is expected from the run itself. Session
    // 1 belongs to a desk at Norrby, while Bo works at Söderby.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { bosReport.RunForSession(m_session1); }), 244);
    TEcReportSelection careProviders;
    // Anna may run this same period by cashier, so it is the selection by care provider that is
    // refused here.
    careProviders.CareProviderIDs = {m_annaUserId};
    TEcReport byCareProvider;
    byCareProvider.Setup(XmlDocument::ParseText(Definition()), Anna(), m_clinic, 0, careProviders);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { byCareProvider.RunForPeriod(At(0), At(23)); }),
              EconomyReports::kUnrecordedSelectionCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, EcReportRunTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
