/*
 * Checks how payments are listed, read singly and guarded by unit, on each backend. SetUp stores
 * one bill payment and one invoice payment under Region and one payment under Insurer, and keeps
 * their ids for the tests to compare with. The lists are reduced to ids in row order, so a wrong
 * order fails as well as a wrong selection. The refusal cases run the same read calls as a user of
 * another unit or with ids that were not created.
 */
#include "DataSet.h"
#include "EDkClientFacade.h"
#include "EDkWorld.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;

// Märta paid a bill under Region in cash on 2 December and an invoice by card on 9 December;
// Insurer has a cash payment of its own.
class EDkPaymentsTest : public test::EDkWorld {
protected:
    void SetUp() override
    {
        EDkWorld::SetUp();
        if (IsSkipped())
            return;
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_payment_types (description) VALUES ('Cash'), ('Card')")).Exec();
        auto bill = Anna().NewBill();
        bill->Rows().Append();
        bill->Set(TBillSet::AgreementID, m_region);
        bill->Set(TBillSet::PatientID, m_marta);
        bill->Rows().Post();
        // The bill is saved first because the payment below needs its id to count as a bill
        // payment.
        const int billId = Anna().SaveBill(*bill, nullptr);
        // A payment carries either a bill id or an invoice id, and the other stays a null
        // QVariant; the kind filter of the list is tested on that difference. The quote mark only
        // separates digits: 125'5000 is the integer 1255000.
        m_billPayment = AddPayment({m_region, billId, QVariant(), QDate(2026, 12, 2), "Cash", 125'5000});
        m_invoicePayment = AddPayment({m_region, QVariant(), 77, QDate(2026, 12, 9), "Card", 80'0000});
        m_insurerPayment = AddPayment({m_insurer, QVariant(), 78, QDate(2026, 12, 3), "Cash", 10'0000});
    }

    // Takes the list by non-const reference because walking it moves its cursor, which ends up
    // past the last row.
    static QList<int> Ids(TPaymentList& payments)
    {
        QList<int> ids;
        for (payments.Rows().First(); !payments.Rows().Eof(); payments.Rows().Next())
            ids << payments.Get(TPayment::PaymentID);
        return ids;
    }

    int m_billPayment = 0;
    int m_invoicePayment = 0;
    int m_insurerPayment = 0;
};

TEST_P(EDkPaymentsTest, TheListHoldsTheAgreementsPaymentsOfTheKindsAndDaysAskedFor)
{
    // A null moment leaves that end of the period open.
    const QDateTime any;
    const struct {
        const char* what;
        int agreementId;
        bool invoices;
        QDateTime from;
        // Only the day of this moment counts. In the case named for the last day it is 9 December
        // 08:00, and the payment of 9 December is still expected, while the one of 2 December lies
        // before the start.
        QDateTime to;
        bool bills;
        QList<int> expected;
    } cases[] = {
        {"both kinds", m_region, true, any, any, true, {m_billPayment, m_invoicePayment}},
        {"invoices", m_region, true, any, any, false, {m_invoicePayment}},
        {"bills", m_region, false, any, any, true, {m_billPayment}},
        {"neither", m_region, false, any, any, false, {}},
        {"the last day whole",
         m_region,
         true,
         QDateTime(QDate(2026, 12, 3), QTime(0, 0)),
         QDateTime(QDate(2026, 12, 9), QTime(8, 0)),
         true,
         {m_invoicePayment}},
        {"another agreement", m_insurer, true, any, any, true, {m_insurerPayment}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ids(*Anna().GetPaymentList(c.agreementId, c.invoices, c.from, c.to, c.bills)), c.expected) << c.what;
}

TEST_P(EDkPaymentsTest, APaymentComesWithItsTypeAndPatient)
{
    auto payment = Anna().GetPayment(m_billPayment);
    // An assertion that stops the test, as the checks after it read from the row.
    ASSERT_EQ(payment->Rows().RecordCount(), 1);
    EXPECT_EQ(payment->Get(TPayment::Amount), 125'5000);
    EXPECT_EQ(payment->Get(TPaymentList::PaymentTypeDescription), "Cash");
    // The bill's id is not kept by SetUp, so only its presence is checked.
    EXPECT_GT(payment->Get(TPayment::EDkBillId), 0);
    EXPECT_EQ(QDateTime(payment->Get(TPayment::PaymentDate)).date(), QDate(2026, 12, 2));
    EXPECT_EQ(payment->Patient().Get(TPatientSet::Name), "Jensen, Marta");
}

TEST_P(EDkPaymentsTest, PaymentsAreReadOnlyByMembersOfTheAgreementsUnit)
{
    const struct {
        const char* what;
        // Wrapped so that the call runs inside FacadeErrorCodeOf, which yields the code to
        // compare.
        std::function<void()> call;
        int code;
    } cases[] = {
        {"list of another unit", [&] { Bo().GetPaymentList(m_region, true, {}, {}, true); }, kNotUnitMemberCode},
        {"payment of another unit", [&] { Bo().GetPayment(m_billPayment); }, kNotUnitMemberCode},
        {"no such payment", [&] { Anna().GetPayment(m_insurerPayment + 100); }, EDkClientFacade::kPaymentNotFoundCode},
        {"no such agreement", [&] { Anna().GetPaymentList(m_south + 100, true, {}, {}, true); },
         EDkClientFacade::kAgreementNotFoundCode},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkPaymentsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
