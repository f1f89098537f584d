/*
 * Checks the bodies of the collective bill and the invoice, both built from the same sample bill.
 * The fixture runs the fill tests under a locale with decimal commas, so points in the expected
 * text prove that number formatting ignores the workstation's settings. The collective bill is
 * also loaded again to compare a quantity and a fee. A separate read test, outside the fixture,
 * feeds in comma numbers and missing numbers.
 */
#include "MessageTestSupport.h"
#include "XmlError.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace qor::QorMessage {
namespace {

// The bill number doubles as the day in December 2026, so it must lie between 1 and 31 for a valid
// bill date. It also ends the patient's code number, which makes the bills distinguishable in the
// output.
DkBill Bill(int billNo, int offsetSeconds)
{
    DkBill bill;
    bill.billNo = billNo;
    bill.billDate = QDate(2026, 12, billNo);
    bill.inconvenienceCode = "0";
    bill.statisticValue = "S";
    bill.codeNumber = QString("CPR-%1").arg(billNo);
    bill.sex = "F";
    bill.birthDate = QDate(1970, 1, 2);
    bill.firstName = "Karen";
    bill.surName = "Hansen";
    bill.patientGroup = "1";
    bill.healthInsuranceGroup = "G";
    DkArticleLine line;
    line.articleGroup = "A";
    line.articleNo = 101;
    line.mainArticle = true;
    line.text = "Consultation";
    // The offset decides the suffix of the written time: 0 gives Z, 3600 gives +01:00 and -18000
    // gives -05:00. The 250 milliseconds show that fractions are kept.
    line.dateTime = QDateTime(QDate(2026, 12, 1), QTime(9, 5, 0, 250), Qt::OffsetFromUTC, offsetSeconds);
    // A float can't hold 0.1 exactly. The text must still be the short 0.1, and reading it must
    // give the same float again.
    line.quantity = 0.1f;
    // Amounts are integers in ten-thousandths: 125000 is written as 12.50 and 10000000 as 1000.00.
    // The tax percentage is not scaled this way, so 25 becomes 25.00.
    line.reimbursement = 125000;
    line.fee = 10000000;
    line.taxPercentage = 25;
    line.feeIncludingTax = 12500000;
    bill.articles = {line};
    // The second category is blank and must be dropped, even though it has a count of 9.
    bill.categories = {{"K", 2}, {" ", 9}};
    return bill;
}

class DkEconomyFill : public ::testing::Test {
protected:
    // A comma-separator workstation: the body still carries points.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark)); }
    // The default locale belongs to the whole process, so it is reset after each test to keep the
    // comma setting from reaching tests outside the fixture.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(DkEconomyFill, ACollectiveBillHasOneBillPerRecordInTheModulesOrder)
{
    DkCollectiveBillMessage collective;
    // The payment number stands before the account number in this initializer, but the message
    // writes AccountNo first. The distinct values PAY-1 and ACC-1 would reveal a swap.
    collective.agreement = {"General practice", "GP", "AG-1", "PAY-1", "ACC-1", "R", "7"};
    collective.bills = {Bill(1, 0), Bill(2, 3600), Bill(3, -5 * 3600)};
    // Only the second bill gets a referral. Its element must therefore occur once, between
    // BillDate and StatisticValue, and be absent from the other two bills.
    collective.bills[1].referralAgreementNo = "REF-9";
    collective.bills[1].referralDate = QDate(2026, 11, 30);
    collective.bills[1].referralType = "H";
    const QString body = FilledBody(&TXMLBody::QorEconomyDkCollectiveBill, &FillQorEconomyDkCollectiveBill, collective);

    // Covers the first bill from start to end. Some members without a value, such as
    // SpecialityType and the article's InconvenienceCode, still appear as empty elements, while
    // the missing referral leaves no trace.
    EXPECT_TRUE(body.startsWith(
        "<QorEconomyDkCollectiveBill><Agreement><AgreementName>General practice</AgreementName>"
        "<AgreementShortName>GP</AgreementShortName><AgreementNo>AG-1</AgreementNo><AccountNo>ACC-1</AccountNo>"
        "<PaymentNo>PAY-1</PaymentNo><OrganizationType>R</OrganizationType><OrganizationNo>7</OrganizationNo></Agreement>"
        "<Bill><BillNo>1</BillNo><InconvenienceCode>0</InconvenienceCode><SpecialityType/><SpecialityNo/>"
        "<BillDate>2026-12-01</BillDate><StatisticValue>S</StatisticValue><BillPatient><CodeNumber>CPR-1</CodeNumber>"
        "<Sex>F</Sex><BirthDate>1970-01-02</BirthDate><FirstName>Karen</FirstName><SurName>Hansen</SurName>"
        "<PatientGroup>1</PatientGroup><HealthInsuranceGroup>G</HealthInsuranceGroup></BillPatient>"
        "<DkArticle><ArticleGroup>A</ArticleGroup><ArticleNo>101</ArticleNo><InconvenienceCode/>"
        "<MainArticle>true</MainArticle><DateTime>2026-12-01T09:05:00.250Z</DateTime><Text>Consultation</Text>"
        "<Quantity>0.1</Quantity><Reimbursement>12.50</Reimbursement><Fee>1000.00</Fee>"
        "<TaxPercentage>25.00</TaxPercentage><FeeIncludingTax>1250.00</FeeIncludingTax></DkArticle>"
        "<ArticleCategory><Category>K</Category><Count>2</Count></ArticleCategory></Bill>"))
        << body.toStdString();
    EXPECT_TRUE(body.contains("<BillDate>2026-12-02</BillDate><Referral><Date>2026-11-30</Date><Type>H</Type>"
                              "<AgreementNo>REF-9</AgreementNo></Referral><StatisticValue>"));
    EXPECT_TRUE(body.contains("<DateTime>2026-12-01T09:05:00.250+01:00</DateTime>"));
    EXPECT_TRUE(body.contains("<DateTime>2026-12-01T09:05:00.250-05:00</DateTime>"));
    EXPECT_EQ(body.count("<Referral>"), 1);
    EXPECT_EQ(body.count("<ArticleCategory>"), 3); // the blank category is left out of each bill
    EXPECT_FALSE(body.contains("<CollectiveBill"));

    // The loaded message is a temporary that ends with this statement, so the checks below rely on
    // the element staying usable without it.
    TXMLQorEconomyDkCollectiveBill read =
        LoadQorMessage("<QorMessage><Body>" + body + "</Body></QorMessage>").Body().QorEconomyDkCollectiveBill();
    ASSERT_EQ(read.Bill().Count(), 3);
    TXMLDkArticle article = read.Bill().Items(2).DkArticle().Items(0);
    EXPECT_EQ(article.Quantity(), 0.1f);
    // Reading returns whole currency units: the fee stored as 10000000 comes back as 1000.0, not
    // as the scaled integer.
    EXPECT_DOUBLE_EQ(XmlToAmount("Fee", article.Fee()), 1000.0);
}

TEST_F(DkEconomyFill, AnInvoiceHasOneBillAfterItsOwnParts)
{
    DkInvoiceMessage invoice;
    invoice.agreement.agreementNo = "AG-2";
    invoice.requisitionNumber = "RQ-1";
    invoice.invoiceNo = 55;
    invoice.created = QDate(2026, 12, 20);
    invoice.date = QDate(2026, 12, 21);
    invoice.respite = 30;
    invoice.orgType = "K";
    invoice.orgNo = "101";
    // The helper also fills the patient group and the categories, so their absence from the
    // invoice text shows that the fill function drops them, not that the data lacked them.
    invoice.bill = Bill(4, 0);
    const QString body = FilledBody(&TXMLBody::QorEconomyDkInvoice, &FillQorEconomyDkInvoice, invoice);
    EXPECT_TRUE(body.contains("</Agreement><RequisitionNumber>RQ-1</RequisitionNumber><Invoice><InvoiceNo>55</InvoiceNo>"
                              "<Created>2026-12-20</Created><Date>2026-12-21</Date><Respite>30</Respite></Invoice>"
                              "<Organization_Reciever><OrgType>K</OrgType><OrgNo>101</OrgNo></Organization_Reciever><Bill>"))
        << body.toStdString();
    EXPECT_FALSE(body.contains("RequisitionDate"));
    EXPECT_FALSE(body.contains("PatientGroup"));    // collective bills only
    EXPECT_FALSE(body.contains("ArticleCategory")); // collective bills only
    EXPECT_EQ(body.count("<Bill>"), 1);

    // The first fill ran without a date and must not mention one. Now that it is set, the date has
    // to appear directly before the requisition number.
    invoice.requisitionDate = QDate(2026, 12, 19);
    EXPECT_TRUE(FilledBody(&TXMLBody::QorEconomyDkInvoice, &FillQorEconomyDkInvoice, invoice)
                    .contains("</Agreement><RequisitionDate>2026-12-19</RequisitionDate><RequisitionNumber>"));
}

TEST(DkEconomyRead, CommaNumbersOfOlderMessagesReadAndAbsentNumbersThrow)
{
    TXMLQorMessage message = LoadQorMessage(
        "<QorMessage><Body><QorEconomyDkInvoice><Invoice><Respite>30</Respite></Invoice><Bill><DkArticle>"
        "<Quantity>1,5</Quantity><Fee>12,50</Fee></DkArticle></Bill></QorEconomyDkInvoice></Body></QorMessage>");
    TXMLQorEconomyDkInvoice invoice = message.Body().QorEconomyDkInvoice();
    EXPECT_EQ(invoice.Invoice().Respite(), 30);
    TXMLDkArticle article = invoice.Bill().DkArticle().Items(0);
    EXPECT_EQ(article.Quantity(), 1.5f);
    EXPECT_DOUBLE_EQ(XmlToAmount("Fee", article.Fee()), 12.5);
    // An absent flag is an error and is not read as false. The same holds for the quantity of a
    // newly added article, which must throw instead of giving 0.
    EXPECT_THROW(article.MainArticle(), XmlError);
    EXPECT_THROW(invoice.Bill().DkArticle().Add().Quantity(), XmlError);
}

} // namespace
} // namespace qor::QorMessage
