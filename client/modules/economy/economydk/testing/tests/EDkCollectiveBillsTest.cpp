/*
 * Checks how bills are gathered into collective bills and how these are listed, read and refused.
 * SetUp stores five bills that differ in agreement, date, closing, reimbursement and category, so
 * that for a given period it is known which ones are taken and why the others are not. A test
 * first calls CreateCollectiveBill for an agreement and a period, then reads the outcome through
 * the collective bill calls or the bill list. Creating one changes the state of the bills it
 * takes, so the order of the calls within a test matters.
 */
#include "DataSet.h"
#include "EDkClientFacade.h"
#include "EDkWorld.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

using namespace economydk;

// Märta's bills under Region: closed and reimbursed on 2 and 20 November, closed without
// reimbursement on 3 November, open and reimbursed on 4 November; one closed and reimbursed
// under Insurer on 5 November. Märta is in patient group "A".
class EDkCollectiveBillsTest : public test::EDkWorld {
protected:
    void SetUp() override
    {
        EDkWorld::SetUp();
        // A skip in the base SetUp ends that function alone, so this one has to return by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        AddGroups();
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_patient_data (patientid, patientgroup) VALUES (:p, 'A')"))
            .Bind(QStringLiteral("p"), m_marta)
            .Exec();
        m_second = SaveBill(m_region, QDate(2026, 11, 2), true, 80'0000, "K");
        m_noReimbursement = SaveBill(m_region, QDate(2026, 11, 3), true, 0, "");
        m_open = SaveBill(m_region, QDate(2026, 11, 4), false, 80'0000, "K");
        m_twentieth = SaveBill(m_region, QDate(2026, 11, 20), true, 50'0000, "");
        m_insurers = SaveBill(m_insurer, QDate(2026, 11, 5), true, 80'0000, "K");
    }

    // Stores two equal lines, so the reimbursement, in ten-thousandths, is per line and a bill
    // with a category counts 2 articles in it.
    int SaveBill(int agreementId, const QDate& date, bool closed, qint64 reimbursement, const char* category)
    {
        const QDateTime moment(date, QTime(9, 0));
        auto bill = Anna().NewBill();
        bill->Rows().Append();
        bill->Set(TBillSet::AgreementID, agreementId);
        bill->Set(TBillSet::PatientID, m_marta);
        bill->Set(TBillSet::BillDate, moment);
        // An open bill is one whose Closed is left unset; there is no separate flag.
        if (closed)
            bill->Set(TBillSet::Closed, moment);
        bill->Rows().Post();
        auto lines = Anna().NewPatientArticles();
        for (int line = 0; line < 2; ++line) {
            lines->Rows().Append();
            lines->Set(TPatientArticleSet::ArticleNr, 101);
            lines->Set(TPatientArticleSet::Quantity, 1.0);
            lines->Set(TPatientArticleSet::Reimbursement, reimbursement);
            // Takes the first character of category alone, so the pointer must not be null.
            lines->Set(TPatientArticleSet::ArticleCategory, QChar::fromLatin1(*category));
            lines->Set(TPatientArticleSet::SortOrder, line);
            lines->Rows().Post();
        }
        return Anna().SaveBill(*bill, lines.get());
    }

    // Keeps the server's order and leaves the cursor at Eof, so First is needed before a row is
    // read afterwards.
    static QList<int> BillIds(TCollectiveBillDataBills& bills)
    {
        QList<int> ids;
        for (bills.Rows().First(); !bills.Rows().Eof(); bills.Rows().Next())
            ids << bills.BillID();
        return ids;
    }

    const QDateTime m_november{QDate(2026, 11, 1), QTime(0, 0)};
    const QDateTime m_endOfNovember{QDate(2026, 11, 30), QTime(0, 0)};
    // The ids are zero until SetUp has stored the bills.
    int m_second = 0;
    int m_noReimbursement = 0;
    int m_open = 0;
    int m_twentieth = 0;
    int m_insurers = 0;
};

TEST_P(EDkCollectiveBillsTest, ACollectiveBillGathersTheClosedReimbursedBillsOfItsDaysOnce)
{
    // Four bills fall in 1 to 10 November. The one of the 3rd has no reimbursement, the one of the
    // 4th is open and the one of the 5th is under Insurer, which leaves the bill of the 2nd.
    const int first = Anna().CreateCollectiveBill(m_region, m_november, QDateTime(QDate(2026, 11, 10), QTime(15, 0)));
    // This period covers the first one again. The bill of the 2nd is already taken, so the bill of
    // the 20th is what remains.
    const int second = Anna().CreateCollectiveBill(m_region, m_november, m_endOfNovember);
    EXPECT_EQ(BillIds(*Anna().GetCollectiveBillData(first).bills), QList<int>{m_second});
    EXPECT_EQ(BillIds(*Anna().GetCollectiveBillData(second).bills), QList<int>{m_twentieth})
        << "a bill is collectively billed once";

    auto collectiveBill = Anna().GetCollectiveBill(first);
    ASSERT_EQ(collectiveBill->Rows().RecordCount(), 1);
    EXPECT_EQ(collectiveBill->Get(TCollectiveBillSet::AgreementID), m_region);
    EXPECT_EQ(collectiveBill->Get(TCollectiveBillSet::ToDate).date(), QDate(2026, 11, 10));
    EXPECT_EQ(collectiveBill->Get(TCollectiveBillSet::CreatedBy), m_annaDataId);

    auto list = Anna().GetCollectiveBills(m_region);
    QList<int> ids;
    for (list->Rows().First(); !list->Rows().Eof(); list->Rows().Next())
        ids << list->CollectiveBillID();
    // Both periods begin on 1 November, so the later one is the one that ends on the 30th and not
    // on the 10th.
    EXPECT_EQ(ids, (QList<int>{second, first})) << "the later period first";
    // Insurer has a closed and reimbursed bill in the period too, but billing Region makes no
    // collective bill for it.
    EXPECT_EQ(Anna().GetCollectiveBills(m_insurer)->Rows().RecordCount(), 0);
}

TEST_P(EDkCollectiveBillsTest, TheBillListTellsTheCollectivelyBilledFromThoseStillToBeCollectivelyBilled)
{
    // The period ends before the 20th, so one bill is collectively billed and another is left
    // waiting.
    Anna().CreateCollectiveBill(m_region, m_november, QDateTime(QDate(2026, 11, 10), QTime(0, 0)));
    const auto listed = [this](const QList<int>& flags) {
        auto list = Anna().GetBillList(m_region, 0, {}, m_endOfNovember, flags);
        QList<int> ids;
        for (list->Rows().First(); !list->Rows().Eof(); list->Rows().Next())
            ids << list->BillID();
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // The third flag asks for bills still to be collectively billed, the fifth for those already
    // billed. Being taken moves a bill from the one state to the other, so it is never in both
    // lists here.
    EXPECT_EQ(listed(MakeBillStatusFlags(false, false, true, false, false)), QList<int>{m_twentieth});
    EXPECT_EQ(listed(MakeBillStatusFlags(false, false, false, false, true)), QList<int>{m_second});

    auto all = Anna().GetBillList(m_region, 0, {}, m_endOfNovember, MakeBillStatusFlags(true, true, true, true, true));
    // Locate also moves the cursor to the row it finds, so the reads after it concern that bill.
    // Failing here stops the test before it reads another row.
    ASSERT_TRUE(all->Rows().Locate(QStringLiteral("EDkBillID"), m_second));
    EXPECT_TRUE(all->Get(TBillList::CollectivelyBilled));
    EXPECT_FALSE(all->Get(TBillList::ToBeCollectivelyBilled));
    ASSERT_TRUE(all->Rows().Locate(QStringLiteral("EDkBillID"), m_twentieth));
    EXPECT_FALSE(all->Get(TBillList::CollectivelyBilled));
    EXPECT_TRUE(all->Get(TBillList::ToBeCollectivelyBilled));
}

TEST_P(EDkCollectiveBillsTest, TheDataHoldTheBillsWithTheirPatientTheirLinesAndTheirCategoryCounts)
{
    const int id = Anna().CreateCollectiveBill(m_region, m_november, m_endOfNovember);
    const TEconomyDk::TCollectiveBillData data = Anna().GetCollectiveBillData(id);
    ASSERT_EQ(BillIds(*data.bills), (QList<int>{m_second, m_twentieth}));
    // BillIds left the cursor at the end; the patient and the patient data are read from the
    // current row.
    data.bills->Rows().First();
    EXPECT_EQ(data.bills->Patient().Get(TPatientSet::Name), "Jensen, Marta");
    EXPECT_EQ(data.bills->PatientData().Get(TCollectiveBillPatientData::PatientGroup), QChar('A'));
    // Two bills with two lines each. The counts below hold one row, for the two K lines of the
    // bill of the 2nd.
    EXPECT_EQ(data.patientArticles->Rows().RecordCount(), 4);
    ASSERT_EQ(data.categoryCounts->Rows().RecordCount(), 1) << "lines without a category are left out";
    data.categoryCounts->Rows().First();
    EXPECT_EQ(data.categoryCounts->BillID(), m_second);
    EXPECT_EQ(data.categoryCounts->Get(TArticleCategoryCount::ArticleCount), 2);
}

TEST_P(EDkCollectiveBillsTest, CollectiveBillsAreMadeAndReadOnlyByMembersOfTheAgreementsUnit)
{
    // Made by a member first, so that the refused reads below concern a collective bill that
    // exists.
    const int id = Anna().CreateCollectiveBill(m_region, m_november, m_endOfNovember);
    // The calls are kept in std::function and run in the loop. They capture id by reference, which
    // outlives them.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"made for another unit", [&] { Bo().CreateCollectiveBill(m_region, m_november, m_endOfNovember); }, kNotUnitMemberCode},
        {"list of another unit", [&] { Bo().GetCollectiveBills(m_region); }, kNotUnitMemberCode},
        {"of another unit", [&] { Bo().GetCollectiveBill(id); }, kNotUnitMemberCode},
        {"data of another unit", [&] { Bo().GetCollectiveBillData(id); }, kNotUnitMemberCode},
        {"no such collective bill", [&] { Anna().GetCollectiveBill(id + 100); }, EDkClientFacade::kCollectiveBillNotFoundCode},
        {"no such agreement", [&] { Anna().CreateCollectiveBill(m_south + 100, m_november, m_endOfNovember); },
         EDkClientFacade::kAgreementNotFoundCode},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code) << c.what;
    // Still the one made at the start: neither of the refused creations left a row.
    EXPECT_EQ(RowCount(QStringLiteral("edk_collective_bills")), 1);
}

// Runs each test above once for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, EDkCollectiveBillsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
