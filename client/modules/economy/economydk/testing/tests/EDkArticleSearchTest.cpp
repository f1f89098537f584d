/*
 * Checks how the client finds articles, both as patient articles to put on a bill and as rows of
 * the price list, and how it reads the agreement, card and inconvenience code data around them.
 * The tests go through Anna's or Bo's client and use SQL or the world's helpers for data the world
 * lacks. The searches take their text by reference and may rewrite it, so the tests pass a local
 * copy and compare that afterwards too. Each test runs on every backend that AllBackends gives.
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
using L = TPatientArticleSet;

// The price list of the world with codes: 101 of SPC-80 billed as "0101" Consultation and
// "0101T" Telephone consultation, 102 of SPC-80 as "0102" Blood sample, 101 of ABC-12 as "X101".
// Article 102 has no patient fee and no reimbursement.
class EDkArticleSearchTest : public test::EDkWorld {
protected:
    void SetUp() override
    {
        EDkWorld::SetUp();
        // A skip in the base SetUp ends only that function, so without this return the codes would
        // be added to a world that is not set up.
        if (IsSkipped())
            return;
        AddArticleCode(101, QStringLiteral("SPC"), QStringLiteral("80"), QStringLiteral("0101"), QStringLiteral("Consultation"));
        AddArticleCode(101, QStringLiteral("SPC"), QStringLiteral("80"), QStringLiteral("0101T"),
                       QStringLiteral("Telephone consultation"));
        AddArticleCode(102, QStringLiteral("SPC"), QStringLiteral("80"), QStringLiteral("0102"), QStringLiteral("Blood sample"));
        AddArticleCode(101, QStringLiteral("ABC"), QStringLiteral("12"), QStringLiteral("X101"),
                       QStringLiteral("Consultation abroad"));
    }

    // Walks the rows from first to last and leaves the set at its end, so a caller that wants
    // values afterwards has to call First again. The order of the rows is kept and is part of what
    // the tests compare.
    static QStringList Codes(TPatientArticleSet& lines)
    {
        QStringList codes;
        for (lines.Rows().First(); !lines.Rows().Eof(); lines.Rows().Next())
            codes << lines.Get(L::ArticleCode);
        return codes;
    }
};

// The result has one line per matching code, not per article: number 101 in speciality 80 gives
// both 0101 and 0101T. A bare 80 finds the codes of SPC-80, while ABC-12 names type and number.
TEST_P(EDkArticleSearchTest, SearchesFindTheArticlesOfTheSpecialityWithTheirMatchingCodes)
{
    struct Case {
        const char* kind;
        QString text;
        QString speciality;
        // The text as the search leaves it: with % added if only the second try found something,
        // otherwise as it was given. So 10 becomes 10%, but 999, which finds nothing either way,
        // stays 999.
        QString textAfter;
        QStringList codes;
    };
    // The code search ignores case, as 0101t finds 0101T, and an exact hit ends it, so 0101 does
    // not bring 0101T along. The text search matches the whole text and adds no wildcard of its
    // own: blood does not find Blood sample, while %consult% finds both consultations of SPC-80.
    const Case cases[] = {
        {"nr",
         QStringLiteral("101"),
         QStringLiteral("80"),
         QStringLiteral("101"),
         {QStringLiteral("0101"), QStringLiteral("0101T")}},
        {"nr", QStringLiteral("101"), QStringLiteral("ABC-12"), QStringLiteral("101"), {QStringLiteral("X101")}},
        // Nothing for "10" itself: asked again as "10%".
        {"nr",
         QStringLiteral("10"),
         QStringLiteral("80"),
         QStringLiteral("10%"),
         {QStringLiteral("0101"), QStringLiteral("0101T"), QStringLiteral("0102")}},
        // A text with a wildcard is not tried again.
        {"nr", QStringLiteral("1_"), QStringLiteral("80"), QStringLiteral("1_"), {}},
        {"nr", QStringLiteral("999"), QStringLiteral("80"), QStringLiteral("999"), {}},
        {"code", QStringLiteral("0101t"), QStringLiteral("80"), QStringLiteral("0101t"), {QStringLiteral("0101T")}},
        {"code", QStringLiteral("0101"), QStringLiteral("80"), QStringLiteral("0101"), {QStringLiteral("0101")}},
        {"code",
         QStringLiteral("010"),
         QStringLiteral("80"),
         QStringLiteral("010%"),
         {QStringLiteral("0101"), QStringLiteral("0101T"), QStringLiteral("0102")}},
        {"text",
         QStringLiteral("%consult%"),
         QStringLiteral("80"),
         QStringLiteral("%consult%"),
         {QStringLiteral("0101"), QStringLiteral("0101T")}},
        {"text", QStringLiteral("blood"), QStringLiteral("80"), QStringLiteral("blood"), {}},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        const QString kind = QString::fromLatin1(c.kind);
        std::unique_ptr<TPatientArticleSet> lines =
            kind == u"nr"     ? Anna().FindPatientArticlesByNr(text, QStringLiteral("A"), c.speciality)
            : kind == u"code" ? Anna().FindPatientArticlesByCode(text, QStringLiteral("A"), c.speciality)
                              : Anna().FindPatientArticlesByText(text, QStringLiteral("A"), c.speciality);
        EXPECT_EQ(Codes(*lines), c.codes) << c.kind << " " << c.text.toStdString();
        EXPECT_EQ(text, c.textAfter) << c.kind << " " << c.text.toStdString();
    }
}

TEST_P(EDkArticleSearchTest, APatientArticleCarriesTheArticlesValuesAndTheCodesTexts)
{
    // The speciality number in the condition keeps the change off article 101 of ABC-12, which
    // shares the article number.
    SqlQuery(Db(), QStringLiteral("UPDATE edk_articles SET reimbursementbase = 1000000, reimbursementfactor = 10, "
                                  "articlegroup = 'K', patientcardcategory = 'T', specialitytypecollectivebill = "
                                  "'ABC', specialitynrcollectivebill = '7' WHERE articlenr = 101 AND specialitynr = '80'"))
        .Exec();
    QString code = QStringLiteral("0101T");
    auto lines = Anna().FindPatientArticlesByCode(code, QStringLiteral("A"), QStringLiteral("80"));
    ASSERT_EQ(lines->Rows().RecordCount(), 1);
    lines->Rows().First();
    EXPECT_EQ(lines->Get(L::ArticleNr), 101);
    // The text comes from the code that was found, so 0101T gives its own text and not the
    // Consultation of 0101, though both belong to article 101.
    EXPECT_EQ(lines->Get(L::ArticleText), QStringLiteral("Telephone consultation"));
    EXPECT_EQ(lines->Get(L::InconvenienceCode), QStringLiteral("A"));
    // Amounts are whole numbers with four decimals, so 125'5000 is 125.50. The reimbursement is
    // the base of 1000000, or 100.00, plus its factor of 10 per cent: 110.00, written 110'0000.
    EXPECT_EQ(lines->Get(L::PatientFee), 125'5000);
    EXPECT_EQ(lines->Get(L::Reimbursement), 110'0000); // 100.00 and 10 per cent
    EXPECT_TRUE(lines->Has(L::Reimbursement));
    EXPECT_EQ(lines->Get(L::ArticleGroup), QLatin1Char('K'));
    EXPECT_EQ(lines->Get(L::PatientCardCategory), QLatin1Char('T'));
    EXPECT_TRUE(lines->Get(L::MainArticle));
    EXPECT_DOUBLE_EQ(lines->Get(L::TaxPercentage), 25.0);
    EXPECT_EQ(lines->SpecialityCollectiveBill(), QStringLiteral("ABC-7"));

    QString nr = QStringLiteral("102");
    auto withoutFees = Anna().FindPatientArticlesByNr(nr, QStringLiteral("A"), QStringLiteral("80"));
    ASSERT_EQ(withoutFees->Rows().RecordCount(), 1);
    withoutFees->Rows().First();
    // Has tells a missing value from a zero, which Get alone would not show.
    EXPECT_FALSE(withoutFees->Has(L::Reimbursement));
    EXPECT_TRUE(withoutFees->Has(L::PatientFee)); // 0 is a fee
}

// The article is in the price list, but a patient article line is built from a code, so without
// one even its exact number finds nothing. FindArticles, tested below, does return such articles.
TEST_P(EDkArticleSearchTest, AnArticleWithoutACodeIsNotOffered)
{
    AddArticle(103, QStringLiteral("SPC"), QStringLiteral("80"), 10'0000);
    QString nr = QStringLiteral("103");
    EXPECT_TRUE(Codes(*Anna().FindPatientArticlesByNr(nr, QStringLiteral("A"), QStringLiteral("80"))).isEmpty());
}

TEST_P(EDkArticleSearchTest, AgreementUsersAndSpecialitiesAreForMembersOfTheAgreementsUnit)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO edk_agreement_specialities (agreementid, specialitytype, specialitynr, "
                                  "name) VALUES (:agreement, 'SPC', '80', 'General practice')"))
        .Bind(QStringLiteral("agreement"), m_region)
        .Exec();
    EXPECT_EQ(Anna().AgreementSpecialityText(m_region), QStringLiteral("80"));
    // An agreement without specialities gives an empty text, not an error.
    EXPECT_EQ(Anna().AgreementSpecialityText(m_insurer), QString());
    auto users = Bo().GetAgreementUsers(m_south);
    QList<int> ids;
    for (users->Rows().First(); !users->Rows().Eof(); users->Rows().Next())
        ids << users->Get(TUserData::UserID);
    // The order of the users is not part of the contract, so both lists are sorted before they are
    // compared.
    std::sort(ids.begin(), ids.end());
    QList<int> expected{m_annaUserId, m_boUserId};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected);
    // Bo reads the users of South above but is refused for Region, which Anna can read, so the
    // refusal depends on the agreement and not on the call.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().GetAgreementUsers(m_region); }), kNotUnitMemberCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().GetAgreementSpecialities(m_region); }), kNotUnitMemberCode);
}

// The reads are added one at a time and each expectation holds only for those stored so far, so
// the order of the steps matters.
TEST_P(EDkArticleSearchTest, ACardIsRegisteredByAReadOnTheDayInAUnitOfTheCaller)
{
    const QDateTime visit(QDate(2026, 11, 3), QTime(10, 0));
    AddCardRead(m_soderby, m_marta, QDateTime(QDate(2026, 11, 3), QTime(8, 0)));
    EXPECT_FALSE(Anna().IsPatientCardRegistered(m_marta, visit)); // another unit's read
    EXPECT_TRUE(Bo().IsPatientCardRegistered(m_marta, visit));
    AddCardRead(m_norrby, m_marta, QDateTime(QDate(2026, 11, 2), QTime(23, 59)));
    EXPECT_FALSE(Anna().IsPatientCardRegistered(m_marta, visit)); // the day before
    // This read is later than the visit at 10:00 and still counts: the date is compared, not the
    // time.
    AddCardRead(m_norrby, m_marta, QDateTime(QDate(2026, 11, 3), QTime(23, 30)));
    EXPECT_TRUE(Anna().IsPatientCardRegistered(m_marta, visit));
    // A visit without a date is never registered, even now that Anna's unit has a read of the
    // card.
    EXPECT_FALSE(Anna().IsPatientCardRegistered(m_marta, QDateTime()));
}

TEST_P(EDkArticleSearchTest, InconvenienceCodesComeByCode)
{
    // Inserted as B before A, so that the expected order can come only from sorting by code and
    // not from the order of insertion.
    for (const char* code : {"B", "A"})
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_inconvenience_codes (inconveniencecode, inconveniencetext) "
                                      "VALUES (:code, :text)"))
            .Bind(QStringLiteral("code"), QString::fromLatin1(code))
            .Bind(QStringLiteral("text"), QStringLiteral("Hours ") + QString::fromLatin1(code))
            .Exec();
    auto codes = Anna().GetInconvenienceCodes();
    QStringList texts;
    for (codes->Rows().First(); !codes->Rows().Eof(); codes->Rows().Next())
        texts << codes->Get(TInconvenienceCodes::InconvenienceCode) + codes->Get(TInconvenienceCodes::InconvenienceText);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("AHours A"), QStringLiteral("BHours B")}));
}

// Here the result has one row per article, in order of number: 010% matches three codes but gives
// 101 only once. A blank code, also one of spaces, lists the whole speciality. The text is matched
// against both number and code, so 41 finds 4100 by its number on the second try, and x1% finds
// 101 of ABC-12 by its code X101.
TEST_P(EDkArticleSearchTest, ThePriceListIsFoundByNumberOrCodeWithinTheSpeciality)
{
    AddArticle(4100, QStringLiteral("SPC"), QStringLiteral("80"), 0); // no codes
    const struct {
        QString code;
        QString type;
        QString nr;
        QString codeAfter;
        QList<int> articles;
    } cases[] = {
        {"", "SPC", "80", "", {101, 102, 4100}},
        {"  ", "SPC", "80", "  ", {101, 102, 4100}},
        {"0101t", "SPC", "80", "0101t", {101}},
        // Nothing for "010" itself: asked again as "010%".
        {"010", "SPC", "80", "010%", {101, 102}},
        {"41", "SPC", "80", "41%", {4100}},
        {"41%", "ABC", "12", "41%", {}},
        {"9", "SPC", "80", "9", {}},
        {"x1%", "ABC", "12", "x1%", {101}},
    };
    for (const auto& c : cases) {
        QString code = c.code;
        auto articles = Anna().FindArticles(c.type, c.nr, code);
        QList<int> numbers;
        for (articles->Rows().First(); !articles->Rows().Eof(); articles->Rows().Next())
            numbers << articles->Get(TArticleSet::ArticleNr);
        EXPECT_EQ(numbers, c.articles) << c.code.toStdString();
        // As in the patient article search, the text keeps the added % only if the second try
        // found something: 9 comes back as 9.
        EXPECT_EQ(code, c.codeAfter) << c.code.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkArticleSearchTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
