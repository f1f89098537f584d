/*
 * Exercises the bill calls of the client facade on each backend from AllBackends(): saving,
 * reading, editing, deleting and listing bills, and reading agreements and the price list. A bill
 * and its lines are built in client data sets, sent together through SaveBill and then fetched
 * again, so that the assertions look at what was stored and not at what was sent. Refusals are
 * compared by their error code, and where a save is refused the stored data are checked as well.
 * Money is in whole ten-thousandths, so 125'5000 means 125.5.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkClientFacade.h"
#include "EDkWorld.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;
using namespace EDkClientFacade;

// The agreements, the patient and the users come from EDkWorld, but no bills do, which is why the
// tests may expect row counts of zero.
class EDkBillsTest : public test::EDkWorld {
protected:
    // patientFee is in ten-thousandths, so {101, 1} is a line with a fee of 0.0001. The default
    // quantity lets a test leave it out.
    struct Line {
        int articleNr;
        qint64 patientFee;
        double quantity = 1;
    };

    // A new bill of the patient under the agreement, its lines appended in order.
    std::pair<std::unique_ptr<TBillSet>, std::unique_ptr<TPatientArticleSet>> NewBill(int agreementId, int patientId,
                                                                                      const QList<Line>& lines)
    {
        // Nothing is saved here; the caller may still change both sets before passing them to
        // SaveBill.
        auto bill = Anna().NewBill();
        bill->Rows().Append();
        bill->Set(TBillSet::AgreementID, agreementId);
        bill->Set(TBillSet::PatientID, patientId);
        bill->Set(TBillSet::BillDate, QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
        // A value that must not survive: the read-back expects the caller's own user data id in
        // its place.
        bill->Set(TBillSet::CreatedBy, 999); // the server's
        bill->SetPatientCardStatus(7);
        bill->SetSpecialityText(QStringLiteral("80"));
        bill->Rows().Post();
        auto articles = Anna().NewPatientArticles();
        // Incremented before use, so the first line gets sort order 1 and the next 2. The editing
        // test finds its line by that number.
        int sortOrder = 0;
        for (const Line& line : lines)
            AppendLine(*articles, line, ++sortOrder);
        // The unique_ptrs cannot be copied, so they are moved into the pair; the caller owns both
        // sets from here.
        return {std::move(bill), std::move(articles)};
    }

    // Works on a fetched set as well as on a new one. The caller picks the sort order, which on a
    // fetched set should follow the existing ones.
    static void AppendLine(TPatientArticleSet& articles, const Line& line, int sortOrder)
    {
        articles.Rows().Append();
        articles.Set(TPatientArticleSet::ArticleNr, line.articleNr);
        articles.Set(TPatientArticleSet::PatientFee, line.patientFee);
        articles.Set(TPatientArticleSet::Quantity, line.quantity);
        // Gives the factor 1.25 behind the totals in the read-back test.
        articles.Set(TPatientArticleSet::TaxPercentage, 25);
        articles.Set(TPatientArticleSet::SortOrder, sortOrder);
        articles.Rows().Post();
    }

    // Both sets are dropped on return and the id alone is left, so a test has to fetch the bill
    // before it can inspect or change it.
    int SaveNewBill(int agreementId, const QList<Line>& lines)
    {
        auto [bill, articles] = NewBill(agreementId, m_marta, lines);
        return Anna().SaveBill(*bill, articles.get());
    }

    // Keeps the order the server gave, which makes that order part of the comparison. The cursor
    // is left at Eof, so a caller that reads on must call First again.
    static QList<int> ArticleNrs(TPatientArticleSet& lines)
    {
        QList<int> numbers;
        for (lines.Rows().First(); !lines.Rows().Eof(); lines.Rows().Next())
            numbers << lines.Get(TPatientArticleSet::ArticleNr);
        return numbers;
    }
};

TEST_P(EDkBillsTest, ABillIsStoredWithItsLinesAndReadBackExactly)
{
    // The second fee is 0.0003, small enough that adding the tax gives a fraction of a
    // ten-thousandth and the rounding shows.
    const int billId = SaveNewBill(m_region, {{101, 125'5000, 2}, {102, 3, 1}});
    ASSERT_GT(billId, 0);

    auto bill = Anna().GetBill(billId);
    ASSERT_EQ(bill->Rows().RecordCount(), 1);
    EXPECT_EQ(bill->BillID(), billId);
    EXPECT_EQ(bill->Get(TBillSet::AgreementID), m_region);
    EXPECT_EQ(bill->Get(TBillSet::PatientID), m_marta);
    EXPECT_EQ(bill->PatientCardStatus(), 7);
    // The column holds one less than the accessor tells: 7 was set and is read back as 7, while 6
    // is stored.
    EXPECT_EQ(bill->Rows().FieldByName(QStringLiteral("PatientCardStatus")).AsInteger(), 6);
    EXPECT_EQ(bill->SpecialityText(), "80");
    EXPECT_EQ(bill->Get(TBillSet::BillDate), QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
    EXPECT_EQ(bill->Rows().FieldByName(QStringLiteral("CreatedBy")).AsInteger(), m_annaDataId);
    EXPECT_TRUE(bill->Has(TBillSet::Created));

    auto lines = Anna().GetPatientArticles(billId);
    EXPECT_EQ(ArticleNrs(*lines), (QList<int>{101, 102}));
    qint64 total = 0;
    for (lines->Rows().First(); !lines->Rows().Eof(); lines->Rows().Next()) {
        EXPECT_EQ(lines->BillID(), billId);
        // In ten-thousandths, 1255000 x 1.25 = 1568750 and 3 x 1.25 = 3.75, rounded to 4. The
        // quantity of 2 on the first line does not enter the amount.
        total += lines->ChargedFeeIncludingTax();
    }
    EXPECT_EQ(total, 156'8750 + 4); // 125.5 x 1.25 and 0.0003 x 1.25, each to a ten-thousandth
}

TEST_P(EDkBillsTest, SavesAreRefusedWithTheirCodes)
{
    // With withPatient false the bill is built with patient id 0, which counts as having no
    // patient.
    struct Case {
        const char* what;
        int agreementId;
        bool withPatient;
        int code;
    };
    const Case cases[] = {
        {"agreement of another unit", m_south, true, kNotUnitMemberCode},
        {"unknown agreement", 98765, true, kAgreementNotFoundCode},
        {"no agreement", 0, true, kAgreementNotFoundCode},
        {"no patient", m_region, false, kBillWithoutPatientCode},
    };
    // The sets are built anew for each case, so a refused save cannot influence the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto [bill, articles] = NewBill(c.agreementId, c.withPatient ? m_marta : 0, {{101, 1}});
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().SaveBill(*bill, articles.get()); }), c.code);
    }
    // Both rows have a valid agreement and patient, so their number is the reason for the refusal.
    // Passing nullptr sends no lines along.
    auto [two, none] = NewBill(m_region, m_marta, {});
    two->Rows().Append();
    two->Set(TBillSet::AgreementID, m_region);
    two->Set(TBillSet::PatientID, m_marta);
    two->Rows().Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().SaveBill(*two, nullptr); }), kOneBillAtATimeCode);
    // Counted after all the refusals: a bill or line written before its check failed would show up
    // here.
    EXPECT_EQ(RowCount(QStringLiteral("edk_bills")), 0);
    EXPECT_EQ(RowCount(QStringLiteral("edk_patient_articles")), 0);
}

TEST_P(EDkBillsTest, ALineOfAnotherBillSpoilsTheWholeSave)
{
    const int first = SaveNewBill(m_region, {{101, 1}});
    const int second = SaveNewBill(m_region, {{102, 2}});
    // The change to this bill is a valid one, so the line fetched from the first bill is what
    // makes the save fail.
    auto bill = Anna().GetBill(second);
    bill->Rows().Edit();
    bill->Set(TBillSet::StatisticValue, QStringLiteral("changed"));
    bill->Rows().Post();
    auto foreign = Anna().GetPatientArticles(first);
    foreign->Rows().Edit();
    foreign->Set(TPatientArticleSet::Quantity, 5);
    foreign->Rows().Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().SaveBill(*bill, foreign.get()); }), kLineOfAnotherBillCode);
    // NewBill leaves StatisticValue unset and the line was stored with quantity 1, so these are
    // the values from before the refused save. The valid half must not be kept either.
    EXPECT_EQ(Anna().GetBill(second)->Get(TBillSet::StatisticValue), "");
    EXPECT_EQ(Anna().GetPatientArticles(first)->Get(TPatientArticleSet::Quantity), 1);
}

TEST_P(EDkBillsTest, ReadingNeedsTheAgreementsUnit)
{
    const int billId = SaveNewBill(m_region, {{101, 1}});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().GetBill(billId); }), kNotUnitMemberCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().GetPatientArticles(billId); }), kNotUnitMemberCode);
    // One bill is stored, so an id 100 higher belongs to none. A member of the unit gets the code
    // for a missing bill here, not the one for a foreign unit.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().GetBill(billId + 100); }), kBillNotFoundCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().DeleteBill(billId); }), kNotUnitMemberCode);
}

TEST_P(EDkBillsTest, EditingReplacesLinesAndDeletingTakesThemAlong)
{
    const int billId = SaveNewBill(m_region, {{101, 1}, {102, 2}});
    auto bill = Anna().GetBill(billId);
    bill->Rows().Edit();
    // Anna may use both agreements, so the bill can move from one to the other.
    bill->Set(TBillSet::AgreementID, m_insurer);
    bill->Set(TBillSet::CreatedBy, m_boDataId); // the server keeps its own
    bill->ClearReferral();
    bill->Rows().Post();
    auto lines = Anna().GetPatientArticles(billId);
    // Sort order 1 is the line with article 101.
    ASSERT_TRUE(lines->LocateBySortOrder(1));
    lines->Rows().Delete();
    // Deleting and appending in the same fetched set gives the save one line to remove, one to add
    // and article 102 to leave alone.
    AppendLine(*lines, {103, 7}, 3);
    EXPECT_EQ(Anna().SaveBill(*bill, lines.get()), billId);
    const auto stored = Anna().GetBill(billId);
    EXPECT_EQ(stored->Get(TBillSet::AgreementID), m_insurer);
    EXPECT_EQ(stored->Rows().FieldByName(QStringLiteral("CreatedBy")).AsInteger(), m_annaDataId);
    // The temporary set lives until the end of the full expression, so the reference handed to
    // ArticleNrs stays valid while it is walked.
    EXPECT_EQ(ArticleNrs(*Anna().GetPatientArticles(billId)), (QList<int>{102, 103}));

    Anna().DeleteBill(billId);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().GetBill(billId); }), kBillNotFoundCode);
    // Counts the whole table, so lines left behind without their bill would be seen.
    EXPECT_EQ(RowCount(QStringLiteral("edk_patient_articles")), 0);
}

TEST_P(EDkBillsTest, AgreementsOfTheUnitAndThePriceList)
{
    auto agreements = Anna().GetAgreements();
    QStringList names;
    for (agreements->Rows().First(); !agreements->Rows().Eof(); agreements->Rows().Next())
        names << agreements->DisplayName();
    // The order is compared too. South is absent because it belongs to another unit.
    EXPECT_EQ(names, (QStringList{"Insurer", "Region"}));
    EXPECT_EQ(Anna().GetAgreement(m_region)->Get(TAgreements::AgreementNr), "REG");

    struct Case {
        int articleNr;
        const char* type;
        const char* nr;
        int rows;
    };
    // Zero and empty strings leave a filter out. Of the three rows, two are for SPC 80 and one for
    // ABC 12, and article 101 appears once under each. The quote in the last case is compared as
    // plain text and matches no row.
    const Case cases[] = {{0, "", "", 3}, {101, "", "", 2}, {101, "ABC", "12", 1}, {0, "SPC", "80", 2}, {0, "SPC'--", "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.articleNr);
        auto articles = Anna().GetArticles(c.articleNr, QString(), QString::fromLatin1(c.type), QString::fromLatin1(c.nr));
        EXPECT_EQ(articles->Rows().RecordCount(), c.rows);
    }
    // With all four filters set a single row is left, so the fields can be read at once. Its fee
    // of 80'0000 is 80.0, and the speciality text joins type and number with a hyphen.
    auto abc = Anna().GetArticles(101, QStringLiteral("A"), QStringLiteral("ABC"), QStringLiteral("12"));
    EXPECT_EQ(abc->Get(TArticleSet::PatientFee), 80'0000);
    EXPECT_TRUE(abc->Get(TArticleSet::MainArticle));
    EXPECT_EQ(abc->SpecialityText(), "ABC-12");
}

TEST_P(EDkBillsTest, UserAgreementsAreThoseOfTheCallersUnits)
{
    struct Case {
        const char* what;
        bool annaCalls;
        int userId;
        QStringList names;
    };
    // The user asked about and the caller's units both narrow the result: Anna has agreements in
    // two units, and which one is returned depends on who calls.
    const Case cases[] = {
        {"anna's own at Norrby", true, m_annaUserId, {"Region"}},
        {"bo's, seen from Norrby", true, m_boUserId, {}},
        {"anna's, seen from Söderby", false, m_annaUserId, {"South"}},
        {"bo's own", false, m_boUserId, {"South"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto agreements = (c.annaCalls ? Anna() : Bo()).GetUserAgreements(c.userId);
        QStringList names;
        for (agreements->Rows().First(); !agreements->Rows().Eof(); agreements->Rows().Next())
            names << agreements->DisplayName();
        EXPECT_EQ(names, c.names);
    }
    auto region = Anna().GetUserAgreements(m_annaUserId);
    EXPECT_TRUE(region->Get(TUserAgreements::AutoComplete));
    EXPECT_EQ(region->Get(TUserAgreements::DefaultInconvienienceCode), "B");
}

TEST_P(EDkBillsTest, TheBillListHoldsTheBillsOfTheStatesAskedForInTheCallersUnits)
{
    // An open bill with a patient fee, a closed one with a fee, a closed one reimbursed only.
    const int open = SaveNewBill(m_region, {{101, 100'0000}});
    const int closedWithFee = SaveNewBill(m_region, {{101, 50'0000}});
    // No patient fee but a reimbursement of 80.0, which keeps this bill out of those to be
    // invoiced to the patient.
    auto [reimbursed, lines] = NewBill(m_region, m_marta, {{102, 0}});
    lines->Rows().First();
    lines->Rows().Edit();
    lines->Set(TPatientArticleSet::Reimbursement, 80'0000);
    lines->Rows().Post();
    const int reimbursedId = Anna().SaveBill(*reimbursed, lines.get());
    // Closing takes a second save, since NewBill leaves Closed unset. With nullptr for the lines
    // the stored ones stay: the states below still depend on their fees and reimbursement.
    for (const int id : {closedWithFee, reimbursedId}) {
        auto bill = Anna().GetBill(id);
        bill->Rows().First();
        bill->Rows().Edit();
        bill->Set(TBillSet::Closed, QDateTime(QDate(2026, 12, 2), QTime(8, 0)));
        bill->Rows().Post();
        Anna().SaveBill(*bill, nullptr);
    }
    // A null From sets no lower limit. The default To is midnight at the start of the bills' day,
    // which shows that the time of To does not cut off that day. The ids are sorted so that the
    // order of the list plays no part.
    const auto ids = [this](const QList<int>& flags, const QDateTime& from = {},
                            const QDateTime& to = QDateTime(QDate(2026, 12, 1), QTime(0, 0))) {
        auto list = Anna().GetBillList(0, m_marta, from, to, flags);
        QList<int> found;
        for (list->Rows().First(); !list->Rows().Eof(); list->Rows().Next())
            found << list->BillID();
        std::sort(found.begin(), found.end());
        return found;
    };
    // The flags stand, in order, for to be completed, to be invoiced, to be collectively billed,
    // invoiced and collectively billed. The open bill has a fee, so it is in the first two states
    // at once.
    EXPECT_EQ(ids(MakeBillStatusFlags(true, false, false, false, false)), QList<int>{open});
    EXPECT_EQ(ids(MakeBillStatusFlags(false, true, false, false, false)), (QList<int>{open, closedWithFee}));
    EXPECT_EQ(ids(MakeBillStatusFlags(false, false, true, false, false)), QList<int>{reimbursedId});
    EXPECT_EQ(ids(MakeBillStatusFlags(false, false, false, true, true)), QList<int>{});
    // Three ids and not four: a bill that is in two of the states is listed once.
    EXPECT_EQ(ids(MakeBillStatusFlags(true, true, true, true, true)).size(), 3);
    // The bills are dated 2026-12-01 09:30: the day of To counts, the day after From does not.
    EXPECT_EQ(ids(MakeBillStatusFlags(true, true, true, true, true), {}, QDateTime(QDate(2026, 11, 30), QTime(23, 0))).size(), 0);
    EXPECT_EQ(ids(MakeBillStatusFlags(true, true, true, true, true), QDateTime(QDate(2026, 12, 2), QTime(0, 0)),
                  QDateTime(QDate(2026, 12, 9), QTime(0, 0)))
                  .size(),
              0);

    // A patient id of 0 leaves that filter out, as agreement id 0 does in the lambda above.
    auto list = Anna().GetBillList(m_region, 0, {}, QDateTime(QDate(2026, 12, 1), QTime(0, 0)),
                                   MakeBillStatusFlags(true, false, false, false, false));
    ASSERT_EQ(list->Rows().RecordCount(), 1);
    list->Rows().First();
    EXPECT_TRUE(list->Get(TBillList::ToBeCompleted));
    EXPECT_TRUE(list->Get(TBillList::ToBeInvoiced));
    // The open bill has no reimbursement, so there is nothing to bill collectively.
    EXPECT_FALSE(list->Get(TBillList::ToBeCollectivelyBilled));
    EXPECT_FALSE(list->Invoiced());
    EXPECT_EQ(list->Patient().Get(TPatientSet::Name), "Jensen, Marta");
    // Bo sees no bill of Norrby and may not ask for its agreement.
    EXPECT_TRUE(
        Bo().GetBillList(0, 0, {}, QDateTime(QDate(2026, 12, 1), QTime(0, 0)), MakeBillStatusFlags(true, true, true, true, true))
            ->Rows()
            .IsEmpty());
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  Bo().GetBillList(m_region, 0, {}, QDateTime::currentDateTime(),
                                   MakeBillStatusFlags(true, true, true, true, true));
              }),
              kNotUnitMemberCode);
}

// Without this the TEST_P bodies have no backend to run on. BackendParamName makes the name of the
// backend part of the test name.
INSTANTIATE_TEST_SUITE_P(Backends, EDkBillsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
