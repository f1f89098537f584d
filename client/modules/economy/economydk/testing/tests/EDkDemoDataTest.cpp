/*
 * Checks that the demo installation holds data its user can work with: one agreement with a price
 * list, bills, an invoice, a payment, a referral, a collective bill and a validation library.
 * SetUp fills the database and opens a session for the demo user at his unit, and the tests read
 * through TEconomyDk with that session, turning to SQL for ids and row counts. Dates in the demo
 * data are relative to the current day, so the expected dates are computed from today as well.
 * Several tests run AddEDkDemoData a second time, since repeating it must not add rows.
 */
#include "BillValidationResource.h"
#include "Clock.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "AddressSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DemoData.h"
#include "ReportSchema.h"
#include "EDkStore.h"
#include "EconomyDk.h"
#include "EmbeddedFacadeFixture.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

using namespace economydk;

// The demo installation as mads at the Danish unit meets it.
class EDkDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    // The demo data and the calls under test reach beyond this module's own tables, so the schemas
    // of the other modules are created along with them.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + EDkMigrations() +
               ReportMigrations() + DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterEDkClientFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // Skipping in the base SetUp does not end this function, so it has to be asked before the
        // database is filled.
        if (IsSkipped())
            return;
        // The general demo data go in before those of this module. The ids are looked up by name
        // afterwards, because the database assigns them.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddEDkDemoData(Db());
        m_oesterby =
            SqlQuery(Db(), QStringLiteral("SELECT unit_id FROM units WHERE name = 'Lægehuset Østerby'")).ExecScalar().toInt();
        m_madsUserId = SqlQuery(Db(), QStringLiteral("SELECT user_id FROM users WHERE login_name = 'mads'")).ExecScalar().toInt();
        // The session is tied to the unit as well as to the user; the agreements read through it
        // are those of this unit.
        m_session = {kEmbeddedServerName, OpenSession(m_madsUserId, m_oesterby), m_oesterby};
    }

    // A table name cannot be a bound value, so it is joined into the statement; the callers here
    // pass literals.
    int Count(const char* table) { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM ") + table).ExecScalar().toInt(); }

    int m_oesterby = 0;
    int m_madsUserId = 0;
    // Filled as the last step of SetUp; a test builds its TEconomyDk from it.
    FacadeSession m_session;
};

TEST_P(EDkDemoDataTest, MadsBillsUnderTheDemoAgreementFromThePriceList)
{
    const TEconomyDk economy(m_session);
    auto agreements = economy.GetAgreements();
    // The row count is asserted first because the fields below are read from the current row
    // without a call of First.
    ASSERT_EQ(agreements->Rows().RecordCount(), 1);
    EXPECT_EQ(agreements->DisplayName(), "Region H");
    EXPECT_EQ(agreements->Get(TAgreements::UnitID), m_oesterby);
    auto own = economy.GetUserAgreements(m_madsUserId);
    ASSERT_EQ(own->Rows().RecordCount(), 1);
    EXPECT_EQ(own->Get(TUserAgreements::DefaultInconvienienceCode), "A");

    // Zero and empty strings filter nothing, so this is the whole price list.
    auto articles = economy.GetArticles(0, QString(), QString(), QString());
    EXPECT_EQ(articles->Rows().RecordCount(), 4);
    auto consultation = economy.GetArticles(101, QStringLiteral("A"), QStringLiteral("SPC"), QStringLiteral("80"));
    EXPECT_EQ(consultation->Reimbursement(), 145'5000);

    // The smallest id picks one fixed bill out of the four in the demo data.
    const int billId = SqlQuery(Db(), QStringLiteral("SELECT MIN(edkbillid) FROM edk_bills")).ExecScalar().toInt();
    auto bill = economy.GetBill(billId);
    EXPECT_EQ(bill->Get(TBillSet::AgreementID), agreements->Get(TAgreements::AgreementID));
    EXPECT_EQ(bill->PatientCardStatus(), 1);
    auto lines = economy.GetPatientArticles(billId);
    qint64 reimbursed = 0;
    for (lines->Rows().First(); !lines->Rows().Eof(); lines->Rows().Next())
        reimbursed += lines->Get(TPatientArticleSet::Reimbursement);
    EXPECT_EQ(lines->Rows().RecordCount(), 2);
    // 145.5 + 48.75 = 194.25. The first amount is the reimbursement of the consultation in the
    // price list, so the bill's lines agree with it.
    EXPECT_EQ(reimbursed, 145'5000 + 48'7500);
}

TEST_P(EDkDemoDataTest, ThePatientGroupsComeInTheirOrderForTheEconomyPage)
{
    const TEconomyDk economy(m_session);
    auto groups = economy.GetPatientGroups();
    QStringList descriptions;
    for (groups->Rows().First(); !groups->Rows().Eof(); groups->Rows().Next())
        descriptions << groups->Get(TPatientGroups::Description);
    // Compared as a list, so the order the server gives is checked along with the texts.
    EXPECT_EQ(descriptions, (QStringList{"Adult", "Child", "Pensioner"}));
    EXPECT_EQ(economy.GetHealthInsuranceGroups()->Rows().RecordCount(), 2);
}

TEST_P(EDkDemoDataTest, MadsFindsAReferralOfTheDemoPatientFromLastWeek)
{
    const TEconomyDk economy(m_session);
    auto agreements = economy.GetAgreements();
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    // Patient id 0 asks for the referrals of any patient. Two months back is ample for one
    // received seven days ago.
    auto referrals = economy.GetReferralList(0, agreements->Get(TAgreements::AgreementID), today.addMonths(-2), today);
    ASSERT_EQ(referrals->Rows().RecordCount(), 1);
    EXPECT_EQ(referrals->Get(TReferrals::ReferralTypeDescription), "General practitioner");
    EXPECT_EQ(QDateTime(referrals->Get(TReferrals::Received)).date(), today.date().addDays(-7));
    // The types are asked for by speciality, and the agreement supplies its text.
    auto types = economy.GetReferralTypes(economy.AgreementSpecialityText(agreements->Get(TAgreements::AgreementID)));
    EXPECT_EQ(types->Rows().RecordCount(), 3);
}

TEST_P(EDkDemoDataTest, TheDemoBillIsPaidByCard)
{
    const TEconomyDk economy(m_session);
    auto agreements = economy.GetAgreements();
    auto payments = economy.GetPaymentList(agreements->Get(TAgreements::AgreementID), true, {}, {}, true);
    ASSERT_EQ(payments->Rows().RecordCount(), 1);
    EXPECT_EQ(payments->Get(TPaymentList::PaymentTypeDescription), "Card");
    // 125.0 in ten-thousandths.
    EXPECT_EQ(payments->Get(TPayment::Amount), 125'0000);
}

TEST_P(EDkDemoDataTest, ASecondRunAddsNothing)
{
    // One sum over the tables this module's demo data fill; a row added to one of them by a second
    // run changes it.
    const auto total = [this] {
        return Count("edk_agreements") + Count("edk_agreement_users") + Count("edk_articles") + Count("edk_bills") +
               Count("edk_patient_articles") + Count("edk_patient_groups") + Count("edk_health_insurance_groups") +
               Count("edk_referral_types") + Count("edk_referrals") + Count("edk_payment_types") + Count("edk_payments") +
               Count("edk_invoices") + Count("edk_invoice_bills") + Count("edk_collective_bills") +
               Count("edk_collective_bill_bills") + Count("edk_patient_data");
    };
    const int rows = total();
    AddEDkDemoData(Db());
    EXPECT_EQ(total(), rows);
    // The numbers follow the order of the tables in the sum above and come to 36. The four bills
    // are the invoiced one, the one on the collective bill and two still to be invoiced, with two
    // lines each.
    EXPECT_EQ(rows, 1 + 1 + 4 + 4 + 8 + 3 + 2 + 3 + 1 + 3 + 1 + 1 + 1 + 1 + 1 + 1);
}

TEST_P(EDkDemoDataTest, TheDemoBillIsOnAnInvoiceToBeHandled)
{
    const TEconomyDk economy(m_session);
    auto agreements = economy.GetUserAgreements(m_madsUserId);
    ASSERT_EQ(agreements->Rows().RecordCount(), 1);
    const int agreementId = agreements->Get(TAgreements::AgreementID);
    // The zeros and the null From leave those filters out, and To lies a year ahead so that it
    // does not cut the invoice off.
    auto invoices = economy.GetInvoiceList(agreementId, 0, 0, 0, QDateTime(), QDateTime::currentDateTime().addYears(1),
                                           MakeInvoiceStatusFlags(true, false, false));
    ASSERT_EQ(invoices->Rows().RecordCount(), 1);
    EXPECT_EQ(invoices->Get(TInvoiceSet::InvoiceNr), 1);
    EXPECT_EQ(invoices->Get(TInvoiceSet::Respite), EDkClientFacade::kInvoiceRespiteDays);
    EXPECT_FALSE(invoices->Patient().Get(TPatientSet::Name).isEmpty());
    // The fourth flag asks for bills that are on an invoice. The row carries the invoice's id,
    // which ties the two lists together.
    auto bills = economy.GetBillList(agreementId, 0, QDateTime(), QDateTime::currentDateTime().addDays(1),
                                     MakeBillStatusFlags(false, false, false, true, false));
    ASSERT_EQ(bills->Rows().RecordCount(), 1);
    EXPECT_EQ(bills->Get(TBillList::InvoiceID), invoices->InvoiceID());
}

TEST_P(EDkDemoDataTest, TheDemoKeepsOurValidationLibraryAndAReferralOfThePatientOnce)
{
    const TEconomyDk economy(m_session);
    auto library = economy.GetValidationDll();
    ASSERT_EQ(library->Rows().RecordCount(), 1);
    library->Rows().First();
    const BillValidationResource built = BuiltBillValidationLibrary();
    // Checked first, because two empty libraries would compare equal and prove nothing.
    ASSERT_FALSE(built.library.isEmpty());
    EXPECT_EQ(library->Rows().FieldByName(QStringLiteral("DLL")).AsBytes(), built.library);
    EXPECT_EQ(library->Rows().FieldByName(QStringLiteral("Signature")).AsBytes(), built.signature);

    // Unlike the test above, this one asks for the referrals of a given patient, so it also shows
    // whom the referral belongs to.
    const int patientId =
        SqlQuery(Db(), QStringLiteral("SELECT patient_id FROM patients WHERE code_number = '0503721961'")).ExecScalar().toInt();
    auto agreements = economy.GetAgreements();
    const QDateTime today(Today(), QTime(0, 0));
    auto referrals = economy.GetReferralList(patientId, agreements->Get(TAgreements::AgreementID), today.addMonths(-2), today);
    EXPECT_EQ(referrals->Rows().RecordCount(), 1);

    // After a second run there must still be one library, one referral and three types.
    AddEDkDemoData(Db());
    EXPECT_EQ(Count("edk_validation_libraries"), 1);
    EXPECT_EQ(Count("edk_referrals"), 1);
    EXPECT_EQ(Count("edk_referral_types"), 3);
}

TEST_P(EDkDemoDataTest, TheDemoAgreementsAddressTakesInvoicesAndCollectiveBillsElectronically)
{
    const TEconomyDk economy(m_session);
    auto agreements = economy.GetAgreements();
    agreements->Rows().First();
    const int addressId = agreements->Get(TAgreements::AddressID);
    // The address has to be among the receivers for both message types, and it needs an EID.
    for (const QLatin1StringView type : {EDkClientFacade::kInvoiceMessageType, EDkClientFacade::kCollectiveBillMessageType}) {
        auto receivers = economy.GetMessageReceivers(QString(type));
        ASSERT_TRUE(receivers->Rows().Locate(QStringLiteral("AddressID"), addressId)) << QString(type).toStdString();
        EXPECT_FALSE(receivers->Get(TAddressSet::EID).isEmpty());
    }
    // Addresses are not in the sum of the test for a second run, so they are counted here before
    // and after one.
    const int before = SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM addresses")).ExecScalar().toInt();
    AddEDkDemoData(Db());
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM addresses")).ExecScalar().toInt(), before);
}

TEST_P(EDkDemoDataTest, LastMonthsCollectiveBillHoldsAClosedReimbursedBillOfThePatient)
{
    const TEconomyDk economy(m_session);
    auto agreements = economy.GetAgreements();
    EXPECT_TRUE(agreements->Get(TAgreements::CollectiveBillMonthly)) << "the agreement bills by month, as its demo bill";
    auto collectiveBills = economy.GetCollectiveBills(agreements->Get(TAgreements::AgreementID));
    ASSERT_EQ(collectiveBills->Rows().RecordCount(), 1);
    // The expected period is the whole previous month. On 15 March it runs from 1 February to the
    // day before 1 March, and in January it falls in December of the year before.
    const QDate firstOfMonth(Today().year(), Today().month(), 1);
    EXPECT_EQ(collectiveBills->Get(TCollectiveBillSet::FromDate).date(), firstOfMonth.addMonths(-1));
    EXPECT_EQ(collectiveBills->Get(TCollectiveBillSet::ToDate).date(), firstOfMonth.addDays(-1));

    const auto data = economy.GetCollectiveBillData(collectiveBills->CollectiveBillID());
    ASSERT_EQ(data.bills->Rows().RecordCount(), 1);
    // Bills on a collective bill must be closed, so the date has to be set.
    EXPECT_FALSE(data.bills->Rows().FieldByName(QStringLiteral("Closed")).IsNull());
    EXPECT_EQ(data.bills->PatientCardStatus(), 1);
    EXPECT_EQ(data.bills->Rows().FieldByName(QStringLiteral("PatientGroup")).AsString(), "1");
    qint64 reimbursed = 0;
    for (data.patientArticles->Rows().First(); !data.patientArticles->Rows().Eof(); data.patientArticles->Rows().Next())
        reimbursed += data.patientArticles->Get(TPatientArticleSet::Reimbursement);
    // The same 145.5 + 48.75 as on the first demo bill.
    EXPECT_EQ(reimbursed, 145'5000 + 48'7500);

    // The bill paid and invoiced is an open one.
    const int paid = SqlQuery(Db(), QStringLiteral("SELECT edkbillid FROM edk_payments")).ExecScalar().toInt();
    // Payment and invoice point to the same bill. Both tables hold a single row, so the queries
    // need no condition.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT edkbillid FROM edk_invoice_bills")).ExecScalar().toInt(), paid);
    EXPECT_TRUE(
        SqlQuery(Db(), QStringLiteral("SELECT closed FROM edk_bills WHERE edkbillid = %1").arg(paid)).ExecScalar().isNull());
}

// The bill list offers completing, a patient invoice and sending an invoice, and batch invoicing of
// the bill list's period makes the patient's invoice of his fees.
TEST_P(EDkDemoDataTest, TheTravelVaccinationFeesAreToBeInvoicedAndBatchInvoicingInvoicesThem)
{
    const TEconomyDk economy(m_session);
    auto agreements = economy.GetUserAgreements(m_madsUserId);
    ASSERT_EQ(agreements->Rows().RecordCount(), 1);
    const int agreementId = agreements->Get(TAgreements::AgreementID);
    const QDate today = Today();
    // The second flag asks for bills with fees to be invoiced. To is the start of tomorrow, so
    // bills of today are within the period.
    auto toBeInvoiced = economy.GetBillList(agreementId, 0, QDateTime(), today.addDays(1).startOfDay(),
                                            MakeBillStatusFlags(false, true, false, false, false));
    ASSERT_EQ(toBeInvoiced->Rows().RecordCount(), 2);
    QList<int> bills;
    // An open bill is to be completed; a closed one with a reimbursement is to be collectively
    // billed. A bill is not both.
    QList<std::pair<bool, bool>> states; // to be completed, to be collectively billed
    for (toBeInvoiced->Rows().First(); !toBeInvoiced->Rows().Eof(); toBeInvoiced->Rows().Next()) {
        EXPECT_TRUE(toBeInvoiced->Get(TBillList::ToBeInvoiced));
        EXPECT_GE(toBeInvoiced->Get(TBillSet::BillDate).date(), today.addMonths(-2)) << "in the bill list's period";
        bills << toBeInvoiced->Get(TBillSet::EDkBillID);
        states << std::pair{toBeInvoiced->Get(TBillList::ToBeCompleted), toBeInvoiced->Get(TBillList::ToBeCollectivelyBilled)};
    }
    EXPECT_EQ(states, (QList<std::pair<bool, bool>>{{true, false}, {false, true}})) << "newest first";
    // The quantity is a double, so the product is rounded back to whole ten-thousandths line by
    // line. Both bills together come to 2 x 250.0 = 500.0.
    qint64 fees = 0;
    for (const int bill : bills) {
        auto lines = economy.GetPatientArticles(bill);
        for (lines->Rows().First(); !lines->Rows().Eof(); lines->Rows().Next())
            fees += qRound64(lines->Get(TPatientArticleSet::PatientFee) * lines->Get(TPatientArticleSet::Quantity));
    }
    EXPECT_EQ(fees, 2 * 250'0000);

    // The invoice asks for a user data id, which is not the user id; the highest one of the user
    // is taken.
    const int responsible =
        SqlQuery(Db(), QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = %1").arg(m_madsUserId))
            .ExecScalar()
            .toInt();
    // Both bills are the same patient's, so the batch makes one invoice and not two.
    auto batch = economy.CreateInvoiceBatch(agreementId, responsible, today, today.addMonths(-2), today);
    ASSERT_EQ(batch->Rows().RecordCount(), 1);
    EXPECT_EQ(batch->Patient().Get(TPatientSet::Name), QStringLiteral("Kjærgaard, Søren"));
    const auto invoiced = economy.GetInvoiceDataById(batch->InvoiceID());
    QList<int> invoicedBills;
    for (invoiced.bills->Rows().First(); !invoiced.bills->Rows().Eof(); invoiced.bills->Rows().Next())
        invoicedBills << invoiced.bills->Get(TBillSet::EDkBillID);
    // The bill list gave the newest first. Only this list is sorted, so the invoice has to return
    // its bills by ascending id.
    std::sort(bills.begin(), bills.end());
    EXPECT_EQ(invoicedBills, bills);
}

TEST_P(EDkDemoDataTest, TheEconomyPageOfThePatientShowsHisGroupsAndAgreement)
{
    const TEconomyDk economy(m_session);
    // The patient's id is assigned by the database, so it is looked up by the code number.
    const int patientId =
        SqlQuery(Db(), QStringLiteral("SELECT patient_id FROM patients WHERE code_number = '0503721961'")).ExecScalar().toInt();
    auto data = economy.GetPatientData(patientId);
    ASSERT_EQ(data->Rows().RecordCount(), 1);
    // The descriptions come along with the row, so the page need not look the codes up itself.
    // ShortName is that of the patient's agreement.
    EXPECT_EQ(data->Get(TPatientData::PatientGroupDescription), "Adult");
    EXPECT_EQ(data->Get(TPatientData::HealthInsuranceGroupDescription), "Group 1");
    EXPECT_EQ(data->Get(TPatientData::ShortName), "Region H");
}

// Each test above runs once for each backend, with SetUp filling the database anew.
INSTANTIATE_TEST_SUITE_P(Backends, EDkDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
