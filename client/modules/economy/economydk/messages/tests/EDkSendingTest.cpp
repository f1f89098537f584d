/*
 * Runs SendCollectiveBill and SendInvoice against the test world's facade, with a test receiver in
 * place of the billing service, once for each backend. SetUp saves a closed bill; the helpers turn
 * it into a collective bill's message or an invoice, and the tests then read what the receiver was
 * posted and whether the saved invoice is stamped. The receiver must be started before a send can
 * succeed, and its status decides whether the message is accepted.
 */
#include "DataSet.h"
#include "EDkMessages.h"
#include "EDkSending.h"
#include "EDkBillingReceivers.h"
#include "EDkClientWorld.h"
#include "EmbeddedFacadeFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;

// Märta's closed, reimbursed bill of 2 November under Region, with a charged fee.
class EDkSendingTest : public test::EDkClientWorld {
protected:
    void SetUp() override
    {
        // A skip in the base SetUp returns only from that function, so it has to be asked for
        // again before anything is saved.
        EDkClientWorld::SetUp();
        if (IsSkipped())
            return;
        m_billing.Add(Db(), m_norrby, m_region);
        m_bill = SaveBill();
    }

    // Saves a new bill at each call and gives its id. The lines name no bill, as it has no id
    // before SaveBill takes both together. Reimbursement and patient fee are in ten-thousandths,
    // 80.00 and 125.00.
    int SaveBill()
    {
        auto bill = Anna().NewBill();
        bill->Rows().Append();
        bill->Set(TBillSet::AgreementID, m_region);
        bill->Set(TBillSet::PatientID, m_marta);
        bill->Set(TBillSet::BillDate, QDateTime(QDate(2026, 11, 2), QTime(9, 0)));
        bill->Set(TBillSet::Closed, QDateTime(QDate(2026, 11, 2), QTime(10, 0)));
        bill->Rows().Post();
        auto lines = Anna().NewPatientArticles();
        lines->Rows().Append();
        lines->Set(TPatientArticleSet::ArticleNr, 101);
        lines->Set(TPatientArticleSet::Quantity, 1.0);
        lines->Set(TPatientArticleSet::Reimbursement, 80'0000);
        lines->Set(TPatientArticleSet::PatientFee, 125'0000);
        lines->Set(TPatientArticleSet::SortOrder, 0);
        lines->Rows().Post();
        return Anna().SaveBill(*bill, lines.get());
    }

    // The message of November's new collective bill of Region.
    QString CollectiveMessage()
    {
        // The collective bill is created first and its data read back by id, so the message is
        // built from what was saved. The bill of 2 November falls inside the period of 1 to 30
        // November.
        const TEconomyDk economy = Anna();
        const int collectiveBillId = economy.CreateCollectiveBill(m_region, QDate(2026, 11, 1).startOfDay(),
                                                                  QDate(2026, 11, 30).startOfDay());
        TEconomyDk::TCollectiveBillData data = economy.GetCollectiveBillData(collectiveBillId);
        return BuildCollectiveBillMessage(*economy.GetAgreement(m_region), *data.bills, *data.patientArticles,
                                          *data.categoryCounts);
    }

    int SendCollective(const QString& xml) { return SendCollectiveBill(Anna(), *Anna().GetAgreement(m_region), xml); }

    // Saves an invoice with one bill linked to it and gives its id. The address decides who
    // receives it. The link row names just the bill, since the invoice has no id until SaveInvoice
    // takes both.
    int NewInvoice(int addressId, int billId)
    {
        auto invoice = Anna().NewInvoice();
        invoice->Rows().Append();
        invoice->Set(TInvoiceSet::AgreementID, m_region);
        invoice->Set(TInvoiceSet::PatientID, m_marta);
        invoice->Set(TInvoiceSet::AddressID, addressId);
        invoice->Set(TInvoiceSet::InvoiceDate, QDate(2026, 12, 2).startOfDay());
        invoice->Rows().Post();
        auto links = Anna().NewInvoiceBills();
        links->Rows().Append();
        links->Set(TInvoiceBills::EDkBillID, billId);
        links->Rows().Post();
        return Anna().SaveInvoice(*invoice, links.get());
    }

    // Reads the invoice afresh, so it sees the saved stamp and not a row the test still holds.
    bool IsSent(int invoiceId)
    {
        auto invoice = Anna().GetInvoice(invoiceId);
        invoice->Rows().First();
        return invoice->IsSent();
    }

    // Plays the billing service: posted collects the messages it was sent, and status is the
    // answer it gives.
    test::EDkBillingReceivers m_billing;
    int m_bill = 0;
};

// The message is built once and sent twice. The first try, with the service not started, raises
// the off code and posts nothing, which is why a single message is expected after the second.
TEST_P(EDkSendingTest, ACollectiveBillGoesToItsAgreementsAddressWithItsBills)
{
    const QString xml = CollectiveMessage();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { SendCollective(xml); }), EDkClientFacade::kBillingServiceOffCode);
    m_billing.StartService();
    EXPECT_GT(SendCollective(xml), 0);
    ASSERT_EQ(m_billing.posted.size(), 1);
    const QString& posted = m_billing.posted.first();
    EXPECT_TRUE(posted.contains(QStringLiteral("<QorEconomyDkCollectiveBill><Agreement><AgreementName>Region")))
        << posted.toStdString();
    EXPECT_TRUE(posted.contains(QStringLiteral("<BillNo>%1</BillNo>").arg(m_bill)));
    EXPECT_TRUE(posted.contains(QStringLiteral("<SurName>Jensen</SurName>")));
    EXPECT_TRUE(posted.contains(QStringLiteral("<ToSystem ID=\"5790000000042\"><Name>Region Nord</Name>")))
        << "the region's EID and name: " << posted.toStdString();
}

TEST_P(EDkSendingTest, ASentInvoiceIsStampedAndARefusedOneIsNot)
{
    m_billing.StartService();
    const int invoiceId = NewInvoice(m_billing.municipality, m_bill);
    // The answer 500 makes SendInvoice raise before it stamps, so the same invoice can be sent
    // again below.
    m_billing.status = 500;
    const TInvoiceSending sending{.invoiceId = invoiceId,
                                  .agreementId = m_region,
                                  .receiverPersonId = m_billing.karen,
                                  .requisitionDate = QDate(2026, 12, 1),
                                  .requisitionNumber = QStringLiteral("RQ-7")};
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { SendInvoice(Anna(), sending); }), EDkClientFacade::kBillingServiceRefusedCode);
    EXPECT_FALSE(IsSent(invoiceId));

    m_billing.status = 200;
    SendInvoice(Anna(), sending);
    EXPECT_TRUE(IsSent(invoiceId));
    // The refused try was posted too, so the accepted message is the last of two.
    ASSERT_EQ(m_billing.posted.size(), 2);
    const QString& posted = m_billing.posted.last();
    EXPECT_TRUE(posted.contains(QStringLiteral("<RequisitionDate>2026-12-01</RequisitionDate><RequisitionNumber>RQ-7"
                                               "</RequisitionNumber>")))
        << posted.toStdString();
    EXPECT_TRUE(posted.contains(QStringLiteral("<BillNo>%1</BillNo>").arg(m_bill)));
    EXPECT_TRUE(posted.contains(QStringLiteral("<Fee>125.00</Fee>")));
    EXPECT_TRUE(posted.contains(QStringLiteral("<Receiver><Name>Karen Holm</Name></Receiver>")))
        << "the receiver person: " << posted.toStdString();

    // This invoice gets a new bill, as the first is already on the invoice sent above. The fields
    // left out of the sending keep their defaults: no receiver person and a null requisition date.
    // The insurer's address raises the receiver code.
    const int toInsurer = NewInvoice(m_billing.insurer, SaveBill());
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { SendInvoice(Anna(), {.invoiceId = toInsurer, .agreementId = m_region}); }),
              EDkClientFacade::kMessageReceiverCode);
    EXPECT_FALSE(IsSent(toInsurer));
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkSendingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
