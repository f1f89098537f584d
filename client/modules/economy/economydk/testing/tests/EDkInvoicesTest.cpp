/*
 * Exercises the invoice calls of the client facade on the backends that test::AllBackends() lists:
 * saving, listing, batch creation and reading the bills and lines behind invoices. Data go in as a
 * client would send them: a row is appended, filled and posted in a dataset, and the dataset is
 * handed to a save call that returns an id. Bills come before invoices, because an invoice is
 * linked to its bills by those returned ids. Results are read back through the facade, and
 * refusals are checked by error code and, in some tests, by counting table rows.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkClientFacade.h"
#include "EDkWorld.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "SqlQuery.h"
#include "TestPatients.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;
using namespace EDkClientFacade;

// Anna bills Märta and Nils under Region and Insurer, each bill with a charged fee.
class EDkInvoicesTest : public test::EDkWorld {
protected:
    void SetUp() override
    {
        EDkWorld::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the insert below would still run for a skipped test.
        if (IsSkipped())
            return;
        // A second patient beside m_marta, so that tests can tell one debtor's bills and invoices
        // from another's.
        m_nils = test::AddTestPatient(Db(), {.name = QStringLiteral("Holm, Nils"),
                                             .codeNumber = QStringLiteral("0101501234"),
                                             .codeNumberType = QStringLiteral("C"),
                                             .birthDate = QDate(1950, 1, 1)});
    }

    // Saves a bill with one line and returns its id. Both rows must be posted before the datasets
    // go to the facade, and the line names no bill itself: passing the two datasets in one call is
    // what ties them together.
    int SaveBill(int agreementId, int patientId, const QDate& billDate = QDate(2026, 12, 1))
    {
        auto bill = Anna().NewBill();
        bill->Rows().Append();
        bill->Set(TBillSet::AgreementID, agreementId);
        bill->Set(TBillSet::PatientID, patientId);
        // The time is 09:30 and not midnight, so a batch period ending on the bill's day must
        // cover that whole day to include the bill.
        bill->Set(TBillSet::BillDate, QDateTime(billDate, QTime(9, 30)));
        bill->SetSpecialityText(QStringLiteral("80"));
        bill->Rows().Post();
        auto lines = Anna().NewPatientArticles();
        lines->Rows().Append();
        lines->Set(TPatientArticleSet::ArticleNr, 101);
        lines->Set(TPatientArticleSet::PatientFee, 125'0000);
        lines->Set(TPatientArticleSet::Quantity, 1.0);
        lines->Rows().Post();
        return Anna().SaveBill(*bill, lines.get());
    }

    // A new invoice of the agreement for the patient (0: none) with the bills.
    int SaveInvoice(const economydk::TEconomyDk& economy, int agreementId, int patientId, const QList<int>& billIds,
                    const QDate& invoiceDate = QDate(2026, 12, 2))
    {
        // The client is a parameter, so a test can try the same save as a user outside the unit.
        // InvoiceNr, Respite and CreatedBy are left unset here, and the first test expects the
        // save to fill them in.
        auto invoice = economy.NewInvoice();
        invoice->Rows().Append();
        invoice->Set(TInvoiceSet::AgreementID, agreementId);
        // Without a patient the field stays unset; a 0 is not written into it.
        if (patientId > 0)
            invoice->Set(TInvoiceSet::PatientID, patientId);
        invoice->Set(TInvoiceSet::InvoiceDate, invoiceDate.startOfDay());
        invoice->Set(TInvoiceSet::Responsible, m_annaDataId);
        invoice->Rows().Post();
        auto bills = economy.NewInvoiceBills();
        // A link row names the bill alone, since the invoice has no id until the save. An empty
        // list still hands over a dataset, one without rows, whereas Stamp passes a null pointer.
        for (const int billId : billIds) {
            bills->Rows().Append();
            bills->Set(TInvoiceBills::EDkBillID, billId);
            bills->Rows().Post();
        }
        return economy.SaveInvoice(*invoice, bills.get());
    }

    // Sets one date on a stored invoice by loading it, editing its row and saving it without a
    // bill dataset. The field goes by its column name so that one helper serves both PrintDate and
    // SentDate. The save must answer with the same id, which shows that the row was updated and no
    // second invoice was made.
    void Stamp(int invoiceId, const char* field, const QDateTime& moment)
    {
        auto invoice = Anna().GetInvoice(invoiceId);
        invoice->Rows().First();
        invoice->Rows().Edit();
        invoice->Rows().FieldByName(QString::fromLatin1(field)).SetAsDateTime(moment);
        invoice->Rows().Post();
        EXPECT_EQ(Anna().SaveInvoice(*invoice, nullptr), invoiceId);
    }

    // Collects the ids in dataset order, so comparing the result also checks the sorting. The loop
    // leaves the cursor at the end, and a caller that reads rows afterwards must call First()
    // again.
    static QList<int> InvoiceIds(TInvoiceList& invoices)
    {
        QList<int> ids;
        for (invoices.Rows().First(); !invoices.Rows().Eof(); invoices.Rows().Next())
            ids << invoices.InvoiceID();
        return ids;
    }

    // Lists invoices of m_region with an open start and an end far in the future, so that the
    // period excludes none of the test's invoices. The three flags ask, in order, for invoices to
    // be handled, printed and sent; a patientId of 0 means any patient.
    QList<int> Listed(int patientId, int group2Filter, const QList<int>& flags)
    {
        return InvoiceIds(*Anna().GetInvoiceList(m_region, patientId, 0, group2Filter, QDateTime(),
                                                 QDateTime(QDate(2046, 1, 1), QTime(0, 0)), flags));
    }

    // Filled in by SetUp. A 0 would not fail by itself, because SaveInvoice reads it as no patient
    // and Listed as any patient.
    int m_nils = 0;
};

// Saves three invoices, two in m_region and one in m_insurer, to show that numbers run per
// agreement while ids run across them.
TEST_P(EDkInvoicesTest, ANewInvoiceIsNumberedInItsAgreementAndLinksItsBillsWhichThenCountAsInvoiced)
{
    const int first = SaveBill(m_region, m_marta);
    const int second = SaveBill(m_region, m_marta);
    const int insurer = SaveBill(m_insurer, m_marta);
    const int invoiceId = SaveInvoice(Anna(), m_region, m_marta, {first, second});
    ASSERT_GT(invoiceId, 0);
    // An invoice without bills is accepted and takes number 2 in m_region, which the lookup by
    // number below relies on.
    EXPECT_GT(SaveInvoice(Anna(), m_region, m_marta, {}), invoiceId);
    EXPECT_GT(SaveInvoice(Anna(), m_insurer, m_marta, {insurer}), 0);

    auto invoice = Anna().GetInvoice(invoiceId);
    ASSERT_EQ(invoice->Rows().RecordCount(), 1);
    invoice->Rows().First();
    // The number starts at 1 in an agreement. The m_insurer invoice is the third one saved and yet
    // has number 1 as well.
    EXPECT_EQ(invoice->Get(TInvoiceSet::InvoiceNr), 1);
    EXPECT_EQ(invoice->Get(TInvoiceSet::Respite), kInvoiceRespiteDays);
    EXPECT_EQ(invoice->Get(TInvoiceSet::CreatedBy), m_annaDataId);
    EXPECT_FALSE(invoice->IsPrinted());
    EXPECT_EQ(InvoiceIds(*Anna().GetInvoicesByInvoiceNr(m_region, 2)).size(), 1);
    EXPECT_EQ(InvoiceIds(*Anna().GetInvoicesByInvoiceNr(m_insurer, 1)).size(), 1) << "numbered per agreement";
    EXPECT_EQ(InvoiceIds(*Anna().GetInvoicesByBillNr(m_region, second)), QList<int>{invoiceId});
    // The bill is on an invoice, but of the other agreement, so a search within m_region must not
    // find it.
    EXPECT_TRUE(InvoiceIds(*Anna().GetInvoicesByBillNr(m_region, insurer)).isEmpty());

    // This call and the one at the end of the test differ in the fourth flag alone. With it the
    // two invoiced bills are listed; without it none are, since being invoiced takes a bill out of
    // those still to be invoiced.
    auto bills = Anna().GetBillList(m_region, m_marta, QDateTime(), QDateTime(QDate(2027, 1, 1), QTime(0, 0)),
                                    MakeBillStatusFlags(false, true, false, true, false));
    ASSERT_EQ(bills->Rows().RecordCount(), 2);
    for (bills->Rows().First(); !bills->Rows().Eof(); bills->Rows().Next()) {
        EXPECT_TRUE(bills->Invoiced());
        EXPECT_EQ(bills->Get(TBillList::InvoiceID), invoiceId);
        EXPECT_FALSE(bills->Get(TBillList::ToBeInvoiced));
    }
    EXPECT_EQ(Anna()
                  .GetBillList(m_region, m_marta, QDateTime(), QDateTime(QDate(2027, 1, 1), QTime(0, 0)),
                               MakeBillStatusFlags(false, true, false, false, false))
                  ->Rows()
                  .RecordCount(),
              0)
        << "an invoiced bill is no longer to be invoiced";
}

// An edit of a stored invoice may change its dates but not what identifies it. Both kinds of
// change are posted in the same row, so the save has to drop some fields and keep others without
// raising an error.
TEST_P(EDkInvoicesTest, ASavedInvoiceKeepsItsNumberAgreementPatientAndCreationAndTakesItsDates)
{
    const int invoiceId = SaveInvoice(Anna(), m_region, m_marta, {SaveBill(m_region, m_marta)});
    auto invoice = Anna().GetInvoice(invoiceId);
    invoice->Rows().First();
    invoice->Rows().Edit();
    // The same unrelated number goes into all five fixed fields, and the reload below expects none
    // of it to be stored.
    for (const char* field : {"AgreementID", "PatientID", "InvoiceNr", "Respite", "CreatedBy"})
        invoice->Rows().FieldByName(QString::fromLatin1(field)).SetAsInteger(m_south);
    const QDateTime printed(QDate(2026, 12, 3), QTime(8, 0));
    invoice->Set(TInvoiceSet::PrintDate, printed);
    invoice->Rows().Post();
    EXPECT_EQ(Anna().SaveInvoice(*invoice, nullptr), invoiceId);

    // Reads a fresh dataset, because the edited one still holds the values that were posted
    // locally.
    auto stored = Anna().GetInvoice(invoiceId);
    stored->Rows().First();
    EXPECT_EQ(stored->Get(TInvoiceSet::AgreementID), m_region);
    EXPECT_EQ(stored->Get(TInvoiceSet::PatientID), m_marta);
    EXPECT_EQ(stored->Get(TInvoiceSet::InvoiceNr), 1);
    EXPECT_EQ(stored->Get(TInvoiceSet::Respite), kInvoiceRespiteDays);
    EXPECT_EQ(stored->Get(TInvoiceSet::CreatedBy), m_annaDataId);
    EXPECT_EQ(stored->Get(TInvoiceSet::PrintDate), printed);
}

// The one valid invoice saved first is the baseline: after all the refused saves there must still
// be exactly one invoice and one link row.
TEST_P(EDkInvoicesTest, RefusedSavesStoreNothing)
{
    const int marta = SaveBill(m_region, m_marta);
    const int nils = SaveBill(m_region, m_nils);
    const int insurer = SaveBill(m_insurer, m_marta);
    const int invoiced = SaveBill(m_region, m_marta);
    SaveInvoice(Anna(), m_region, m_marta, {invoiced});
    struct Case {
        const char* what;
        int agreementId;
        QList<int> bills;
        int code;
    };
    // The first case mixes a bill that could be invoiced with one that could not. The whole save
    // must fail; linking the good bill alone would raise the link count to 2.
    const Case cases[] = {
        {"a bill of another patient", m_region, {marta, nils}, kBillNotInvoiceableCode},
        {"a bill of another agreement", m_region, {insurer}, kBillNotInvoiceableCode},
        {"a bill on an invoice already", m_region, {invoiced}, kBillNotInvoiceableCode},
        {"no such bill", m_region, {999999}, kBillNotInvoiceableCode},
        {"no such agreement", m_insurer + 1000, {}, kAgreementNotFoundCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { SaveInvoice(Anna(), c.agreementId, m_marta, c.bills); }), c.code);
    }
    EXPECT_EQ(RowCount(QStringLiteral("edk_invoices")), 1);
    EXPECT_EQ(RowCount(QStringLiteral("edk_invoice_bills")), 1);

    // The id of the baseline invoice was not kept, so it is found again through its bill.
    auto listed = Anna().GetInvoicesByBillNr(m_region, invoiced);
    listed->Rows().First();
    auto rows = Anna().GetInvoice(listed->InvoiceID());
    rows->Rows().First();
    // Deleting the row in the dataset is a local step, and it is the save that carries the
    // deletion to the facade, which refuses to remove a stored invoice.
    rows->Rows().Delete();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().SaveInvoice(*rows, nullptr); }), kInvoiceKeptCode);
    EXPECT_EQ(RowCount(QStringLiteral("edk_invoices")), 1);
}

// Refusal takes two forms. Reading by id gives an outsider an empty dataset, while a lookup within
// an agreement and any of the saves tried here fail with kNotUnitMemberCode.
TEST_P(EDkInvoicesTest, OnlyMembersOfTheAgreementsUnitReadOrChangeItsInvoices)
{
    const int invoiceId = SaveInvoice(Anna(), m_region, m_marta, {});
    EXPECT_TRUE(Bo().GetInvoice(invoiceId)->Rows().IsEmpty());
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().GetInvoicesByInvoiceNr(m_region, 1); }), kNotUnitMemberCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { SaveInvoice(Bo(), m_region, m_marta, {}); }), kNotUnitMemberCode);
    // The member loads and edits the row, since the outsider would get no row to edit. The refusal
    // therefore comes from the save itself.
    auto invoice = Anna().GetInvoice(invoiceId);
    invoice->Rows().First();
    invoice->Rows().Edit();
    invoice->Set(TInvoiceSet::SentDate, QDateTime(QDate(2026, 12, 4), QTime(8, 0)));
    invoice->Rows().Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().SaveInvoice(*invoice, nullptr); }), kNotUnitMemberCode);
}

// Covers the filters of the invoice list one at a time. The four invoices are dated a day apart,
// which gives the newest-first order a single right answer.
TEST_P(EDkInvoicesTest, TheListSelectsByStateDebtorGroupAndPeriod)
{
    const int handled = SaveInvoice(Anna(), m_region, m_marta, {}, QDate(2026, 12, 1));
    const int printed = SaveInvoice(Anna(), m_region, m_marta, {}, QDate(2026, 12, 2));
    const int sent = SaveInvoice(Anna(), m_region, m_nils, {}, QDate(2026, 12, 3));
    const int sentThenPrinted = SaveInvoice(Anna(), m_region, m_nils, {}, QDate(2026, 12, 4));
    // The stamps set up four states: no dates, printed only, printed and sent at the same moment,
    // and sent on 5 December but printed again on 6 December. The last one counts as printed,
    // because its print date is later than its sent date; equal dates count as sent.
    Stamp(printed, "PrintDate", QDateTime(QDate(2026, 12, 5), QTime(8, 0)));
    Stamp(sent, "PrintDate", QDateTime(QDate(2026, 12, 5), QTime(8, 0)));
    Stamp(sent, "SentDate", QDateTime(QDate(2026, 12, 5), QTime(8, 0)));
    Stamp(sentThenPrinted, "SentDate", QDateTime(QDate(2026, 12, 5), QTime(8, 0)));
    Stamp(sentThenPrinted, "PrintDate", QDateTime(QDate(2026, 12, 6), QTime(8, 0)));
    // Puts m_nils in group 2, which the cases with group filter 1 and -1 use to split the
    // invoices. The group is inserted before the patient row that names it.
    SqlQuery(Db(), QStringLiteral("INSERT INTO edk_patient_groups (patientgroup) VALUES ('2')")).Exec();
    SqlQuery(Db(), QStringLiteral("INSERT INTO edk_patient_data (patientid, patientgroup) VALUES (:p, '2')"))
        .Bind(QStringLiteral("p"), m_nils)
        .Exec();

    struct Case {
        const char* what;
        int patientId;
        int group2Filter;
        QList<int> flags;
        QList<int> expected;
    };
    // The group filter is three-valued: 0 takes all patients, 1 those in group 2 and -1 the
    // others. With no state flag set the list is empty, not unfiltered.
    const Case cases[] = {
        {"every state, newest first", 0, 0, {1, 1, 1}, {sentThenPrinted, sent, printed, handled}},
        {"to be handled", 0, 0, {1, 0, 0}, {handled}},
        {"printed, also after it was sent", 0, 0, {0, 1, 0}, {sentThenPrinted, printed}},
        {"sent on the day it was printed", 0, 0, {0, 0, 1}, {sent}},
        {"no state", 0, 0, {0, 0, 0}, {}},
        {"one patient", m_marta, 0, {1, 1, 1}, {printed, handled}},
        {"group 2", 0, 1, {1, 1, 1}, {sentThenPrinted, sent}},
        {"not group 2", 0, -1, {1, 1, 1}, {printed, handled}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Listed(c.patientId, c.group2Filter, c.flags), c.expected);
    }
    // Limits count as whole days. The invoice of 2 December is stored at midnight, before the
    // 12:00 start, and is still listed; those of 1 and 4 December fall outside.
    const auto period = Anna().GetInvoiceList(m_region, 0, 0, 0, QDateTime(QDate(2026, 12, 2), QTime(12, 0)),
                                              QDateTime(QDate(2026, 12, 3), QTime(7, 0)), {1, 1, 1});
    EXPECT_EQ(InvoiceIds(*period), (QList<int>{sent, printed})) << "the days from the first through the last";
    // QDateTime turns the null QTime into midnight, so this end equals the one in Listed.
    auto listed = Anna().GetInvoiceList(m_region, m_marta, 0, 0, QDateTime(), QDateTime(QDate(2046, 1, 1), QTime()), {1, 0, 0});
    listed->Rows().First();
    EXPECT_EQ(listed->Rows().FieldByName(QStringLiteral("Name")).AsString(), "Jensen, Marta");
}

// Six bills, of which three qualify: two of m_marta and one of m_nils. The others are dated after
// the period, belong to another agreement or are on an invoice already.
TEST_P(EDkInvoicesTest, ABatchInvoicesEachPatientsBillsToBeInvoicedOfThePeriod)
{
    const int martaFirst = SaveBill(m_region, m_marta, QDate(2026, 12, 1));
    const int martaLast = SaveBill(m_region, m_marta, QDate(2026, 12, 5));
    const int martaLater = SaveBill(m_region, m_marta, QDate(2026, 12, 6));
    const int martaInsurer = SaveBill(m_insurer, m_marta, QDate(2026, 12, 2));
    const int nils = SaveBill(m_region, m_nils, QDate(2026, 12, 3));
    const int nilsInvoiced = SaveBill(m_region, m_nils, QDate(2026, 12, 3));
    const int earlier = SaveInvoice(Anna(), m_region, m_nils, {nilsInvoiced});

    auto batch = Anna().CreateInvoiceBatch(m_region, m_annaDataId, QDate(2026, 12, 5), QDate(2026, 12, 1), QDate(2026, 12, 5));
    const QList<int> made = InvoiceIds(*batch);
    ASSERT_EQ(made.size(), 2);
    // Gives the one invoice a bill is on within m_region, or 0 when there is none or more than
    // one.
    const auto invoiceOf = [&](int billId) {
        const QList<int> ids = InvoiceIds(*Anna().GetInvoicesByBillNr(m_region, billId));
        return ids.size() == 1 ? ids.first() : 0;
    };
    EXPECT_TRUE(made.contains(invoiceOf(martaFirst)));
    // Two bills without an invoice would both give 0 and compare equal, so this check leans on the
    // one before it, which requires the id to be among those just made.
    EXPECT_EQ(invoiceOf(martaLast), invoiceOf(martaFirst)) << "one invoice per patient";
    EXPECT_TRUE(made.contains(invoiceOf(nils)));
    EXPECT_NE(invoiceOf(nils), invoiceOf(martaFirst));
    EXPECT_EQ(invoiceOf(nilsInvoiced), earlier);
    EXPECT_EQ(invoiceOf(martaLater), 0) << "after the period";
    EXPECT_TRUE(InvoiceIds(*Anna().GetInvoicesByBillNr(m_insurer, martaInsurer)).isEmpty()) << "another agreement";
    // InvoiceIds ran the batch dataset to its end, so the loop has to start over with First().
    for (batch->Rows().First(); !batch->Rows().Eof(); batch->Rows().Next()) {
        EXPECT_EQ(batch->Get(TInvoiceSet::InvoiceDate), QDate(2026, 12, 5).startOfDay());
        EXPECT_EQ(batch->Get(TInvoiceSet::Responsible), m_annaDataId);
        EXPECT_FALSE(batch->Patient().Get(TPatientSet::Name).isEmpty());
    }

    // The same call again finds the qualifying bills taken, and answers with an empty dataset
    // instead of an error.
    EXPECT_EQ(Anna()
                  .CreateInvoiceBatch(m_region, m_annaDataId, QDate(2026, 12, 5), QDate(2026, 12, 1), QDate(2026, 12, 5))
                  ->Rows()
                  .RecordCount(),
              0)
        << "nothing left to invoice";
}

// The bill of 1 December would qualify for a valid batch, so the final count of 0 shows that the
// refused calls made nothing.
TEST_P(EDkInvoicesTest, ABatchWantsItsPeriodBeforeTheInvoiceDateAndAMemberOfTheAgreementsUnit)
{
    SaveBill(m_region, m_marta, QDate(2026, 12, 1));
    // In turn: a period that starts after it ends, one that ends on 6 December for an invoice of 5
    // December, and one without a start date.
    const struct {
        QDate invoiceDate;
        QDate from;
        QDate to;
        int code;
    } cases[] = {
        {QDate(2026, 12, 5), QDate(2026, 12, 3), QDate(2026, 12, 2), kInvoiceBatchPeriodCode},
        {QDate(2026, 12, 5), QDate(2026, 12, 1), QDate(2026, 12, 6), kInvoiceBatchPeriodCode},
        {QDate(2026, 12, 5), QDate(), QDate(2026, 12, 5), kInvoiceBatchPeriodCode},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(
                      [&] { Anna().CreateInvoiceBatch(m_region, m_annaDataId, c.invoiceDate, c.from, c.to); }),
                  c.code);
    // Dates that pass the period rule, so that membership is the reason left for the refusal.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  Bo().CreateInvoiceBatch(m_region, m_annaDataId, QDate(2026, 12, 5), QDate(2026, 12, 1), QDate(2026, 12, 5));
              }),
              kNotUnitMemberCode);
    EXPECT_EQ(RowCount(QStringLiteral("edk_invoices")), 0);
}

// Googletest pairs suites with their parameters when the tests are registered at startup, so the
// tests defined below this line run on the same backends.
INSTANTIATE_TEST_SUITE_P(Backends, EDkInvoicesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// Invoice data come back as two datasets, bills and lines, with rows of several invoices told
// apart by EDkInvoiceID. The two have different orders, which the dates here bring out.
TEST_P(EDkInvoicesTest, TheInvoiceDataAreTheBillsAndLinesOfEachInvoiceAskedFor)
{
    // The bill saved first has the later date, so ordering by date and ordering by id give
    // opposite results.
    const int first = SaveBill(m_region, m_marta, QDate(2026, 12, 3));
    const int second = SaveBill(m_region, m_marta, QDate(2026, 12, 1));
    const int nils = SaveBill(m_region, m_nils);
    const int other = SaveBill(m_region, m_marta);
    const int marta = SaveInvoice(Anna(), m_region, m_marta, {first, second});
    const int nilsInvoice = SaveInvoice(Anna(), m_region, m_nils, {nils});
    SaveInvoice(Anna(), m_region, m_marta, {other});

    // The invoices are asked for in reverse order of creation, yet the rows are expected by
    // invoice id and not in the order of the request.
    auto data = Anna().GetInvoiceData({nilsInvoice, marta});
    QList<QPair<int, int>> bills;
    for (data.bills->Rows().First(); !data.bills->Rows().Eof(); data.bills->Rows().Next())
        bills << qMakePair(data.bills->Rows().FieldByName(QStringLiteral("EDkInvoiceID")).AsInteger(), data.bills->BillID());
    EXPECT_EQ(bills, (QList<QPair<int, int>>{{marta, second}, {marta, first}, {nilsInvoice, nils}}))
        << "by invoice and bill date";
    data.bills->Rows().First();
    EXPECT_EQ(data.bills->Patient().Get(TPatientSet::Name), "Jensen, Marta");
    QList<QPair<int, int>> lines;
    for (data.patientArticles->Rows().First(); !data.patientArticles->Rows().Eof(); data.patientArticles->Rows().Next())
        lines << qMakePair(data.patientArticles->Rows().FieldByName(QStringLiteral("EDkInvoiceID")).AsInteger(),
                           data.patientArticles->BillID());
    // Within an invoice the lines follow the bill id, so the bill of 3 December comes first here
    // although it came second among the bills.
    EXPECT_EQ(lines, (QList<QPair<int, int>>{{marta, first}, {marta, second}, {nilsInvoice, nils}}));
    EXPECT_EQ(data.patientArticles->Get(TPatientArticleSet::PatientFee), 125'0000);

    auto one = Anna().GetInvoiceDataById(nilsInvoice);
    EXPECT_EQ(one.bills->Rows().RecordCount(), 1);
    EXPECT_EQ(one.patientArticles->Rows().RecordCount(), 1);
    // Asking for no invoices is not an error and gives an empty dataset.
    EXPECT_TRUE(Anna().GetInvoiceData({}).bills->Rows().IsEmpty());
}

// One bad id fails the whole request: the second call also names an invoice that the caller may
// read, and gets nothing for it.
TEST_P(EDkInvoicesTest, InvoiceDataAreReadOnlyOfStoredInvoicesOfTheCallersUnits)
{
    const int invoiceId = SaveInvoice(Anna(), m_region, m_marta, {SaveBill(m_region, m_marta)});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().GetInvoiceData({invoiceId}); }), kNotUnitMemberCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().GetInvoiceData({invoiceId, invoiceId + 100}); }), kInvoiceNotFoundCode);
}

TEST_P(EDkInvoicesTest, TheInvoiceReceiversAreTheActiveAddressesTakingInvoices)
{
    // Adds an address and returns its id. Taking invoices is not a column of the address but a row
    // in address_message_types.
    const auto addAddress = [&](const QString& name, bool active, bool takesInvoices) {
        const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, active) VALUES (:name, :active) "
                                                     "RETURNING address_id"))
                           .Bind(QStringLiteral("name"), name)
                           .Bind(QStringLiteral("active"), active)
                           .ExecScalar()
                           .toInt();
        if (takesInvoices)
            SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:id, :type)"))
                .Bind(QStringLiteral("id"), id)
                .Bind(QStringLiteral("type"), QString(kInvoiceMessageType))
                .Exec();
        return id;
    };
    // Inserted in the opposite of alphabetical order, so the expected list shows sorting by name.
    // The two addresses after these each fail one condition, being inactive or taking no invoices.
    const int kommune = addAddress(QStringLiteral("Kommune"), true, true);
    const int amt = addAddress(QStringLiteral("Amt"), true, true);
    addAddress(QStringLiteral("Closed"), false, true);
    addAddress(QStringLiteral("No invoices"), true, false);

    auto receivers = Anna().GetMessageReceivers(QString(kInvoiceMessageType));
    QList<QPair<int, QString>> listed;
    for (receivers->Rows().First(); !receivers->Rows().Eof(); receivers->Rows().Next())
        listed << qMakePair(receivers->Get(TAddressSet::AddressID), receivers->Get(TAddressSet::Name));
    EXPECT_EQ(listed, (QList<QPair<int, QString>>{{amt, "Amt"}, {kommune, "Kommune"}}));
}

} // namespace
} // namespace qor
