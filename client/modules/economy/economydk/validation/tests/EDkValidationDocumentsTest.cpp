/*
 * Checks the request built from a bill and the reading of the answer to it. The fixture's Bill and
 * Lines fill data sets in memory, which the tests hand to BuildValidationRequest, comparing the
 * markup as text or parsing it back. The test of the category counts also saves a bill first,
 * because those counts come from stored bills. The fixture's tests run once per backend, while the
 * answer test needs no database and is a plain TEST.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkClientFacade.h"
#include "EDkClientWorld.h"
#include "EconomyDk.h"
#include "EconomyDk_ValidateXMLBill.h"
#include "EconomyDk_ValidateXMLResult.h"
#include "XmlError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;
using L = TPatientArticleSet;

// Gives an empty data set with these fields, so that a test can append rows without asking the
// server for them.
std::unique_ptr<DataSet> Rows(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

// A bill of the given id (not stored) with the speciality, and its lines.
class EDkValidationDocumentsTest : public test::EDkClientWorld {
protected:
    std::unique_ptr<TBillSet> Bill(int billId, const QString& type, const QString& nr, int referralId = 0)
    {
        auto bill = std::make_unique<TBillSet>(Rows(EDkClientFacade::BillFields()));
        bill->Rows().Append();
        // Lines writes the same field, and the request takes just the lines whose id equals this
        // one.
        bill->Rows().FieldByName(QStringLiteral("EDkBillID")).SetAsInteger(billId);
        bill->Set(TBillSet::InconvenienceCode, QStringLiteral("A"));
        bill->Set(TBillSet::SpecialityType, type);
        bill->Set(TBillSet::SpecialityNr, nr);
        bill->Set(TBillSet::ReferralID, referralId);
        bill->Rows().Post();
        return bill;
    }
    struct Line {
        int billId;
        int articleNr;
        double quantity;
        bool main = false;
    };
    // The lines differ in bill, number, quantity and main flag; the other values are fixed, so a
    // test can expect them literally.
    std::unique_ptr<TPatientArticleSet> Lines(const QList<Line>& lines)
    {
        auto set = std::make_unique<TPatientArticleSet>(Rows(EDkClientFacade::PatientArticleFields()));
        for (const Line& line : lines) {
            set->Rows().Append();
            set->Rows().FieldByName(QStringLiteral("EDkBillID")).SetAsInteger(line.billId);
            set->Set(L::ArticleNr, line.articleNr);
            set->Set(L::ArticleGroup, QLatin1Char('K'));
            set->Set(L::InconvenienceCode, QStringLiteral("A"));
            set->Set(L::MainArticle, line.main);
            set->Set(L::DataDate, QDateTime(QDate(2024, 3, 5), QTime(14, 25, 30)));
            // The angle brackets must be escaped in the markup; a test that parses the request
            // back has to find "Visit <101>" again.
            set->Set(L::ArticleText, QStringLiteral("Visit <%1>").arg(line.articleNr));
            set->Set(L::Quantity, line.quantity);
            set->Rows().Post();
        }
        return set;
    }
};

TEST_P(EDkValidationDocumentsTest, ABillWithoutLinesHoldsItsCodeAndSpecialityOnly)
{
    struct Case {
        QString type;
        QString nr;
        const char* expected;
    };
    // The three head elements are written even when their values are empty: the last case expects
    // <SpecialityType/> and <SpecialityNr/>, not their absence.
    const Case cases[] = {
        {QStringLiteral("SPC"), QStringLiteral("80"),
         "<DkVal_Bill><InconvenienceCode>A</InconvenienceCode><SpecialityType>SPC</SpecialityType><SpecialityNr>80"
         "</SpecialityNr></DkVal_Bill>"},
        {QStringLiteral("AB"), QStringLiteral("12"),
         "<DkVal_Bill><InconvenienceCode>A</InconvenienceCode><SpecialityType>AB</SpecialityType><SpecialityNr>12"
         "</SpecialityNr></DkVal_Bill>"},
        {QString(), QString(),
         "<DkVal_Bill><InconvenienceCode>A</InconvenienceCode><SpecialityType/><SpecialityNr/></DkVal_Bill>"},
    };
    for (const Case& c : cases) {
        auto bill = Bill(7, c.type, c.nr);
        auto lines = Lines({});
        // Trimming drops white space around the markup, so the comparison covers the elements
        // alone.
        EXPECT_EQ(BuildValidationRequest(Anna(), *bill, *lines).trimmed(), QString::fromLatin1(c.expected));
    }
}

TEST_P(EDkValidationDocumentsTest, TheBillsOwnLinesAreWrittenInOrder)
{
    auto bill = Bill(7, QStringLiteral("SPC"), QStringLiteral("80"));
    // The line in the middle belongs to bill 8 and must be left out, while the two lines of bill 7
    // keep their order.
    auto lines = Lines({{7, 101, 2.5, true}, {8, 999, 1}, {7, 102, 0.1}});
    const QString request = BuildValidationRequest(Anna(), *bill, *lines);
    const XmlDocument document = XmlDocument::ParseText(request);
    const QList<XmlNode> articles = document.Root().ChildElements();
    // Three head elements and two articles make 5; with the line of bill 8 there would be 6.
    ASSERT_EQ(articles.size(), 5) << request.toStdString();
    // Flattens an article to "name=value" texts, so that the order of its elements is checked
    // together with their values.
    const auto childTexts = [](const XmlNode& article) {
        QStringList texts;
        for (const XmlNode& child : article.ChildElements())
            texts << child.LocalName() + QLatin1Char('=') + child.Text();
        return texts;
    };
    // Indexes 0 to 2 hold the inconvenience code, speciality type and speciality number, so the
    // articles start at 3.
    const QStringList first = childTexts(articles.at(3));
    ASSERT_EQ(first.size(), 7);
    EXPECT_EQ(first.mid(0, 4), (QStringList{"ArticleGroup=K", "ArticleNr=101", "InconvenienceCode=A", "MainArticle=true"}));
    // Just the beginning is compared, because the offset that follows depends on the time zone the
    // test runs in.
    EXPECT_TRUE(first.at(4).startsWith("DateTime=2024-03-05T14:25:30.000")) << first.at(4).toStdString();
    EXPECT_EQ(first.mid(5), (QStringList{"Text=Visit <101>", "Quantity=2.5"}));
    const QStringList second = childTexts(articles.at(4));
    EXPECT_EQ(second.at(1), "ArticleNr=102");
    EXPECT_EQ(second.at(3), "MainArticle=false");
    // The quantity passes through a float: 0.1 becomes 0.100000001490116 at fifteen digits,
    // whereas 2.5 above is exact in binary and stays "2.5".
    EXPECT_EQ(second.at(6), "Quantity=0.100000001490116") << "single precision, fifteen digits";
    EXPECT_FALSE(request.startsWith("<?xml"));
}

TEST_P(EDkValidationDocumentsTest, TheDateTimeCarriesTheOffsetOfItsMoment)
{
    // One day in winter and one in summer: in a zone with daylight saving time their offsets
    // differ, and an offset taken from the present moment would be wrong for one of them.
    for (const QDate day : {QDate(2024, 1, 15), QDate(2024, 7, 15)}) {
        const QDateTime moment(day, QTime(9, 5, 7, 250));
        const QString text = ValidationDateTimeText(moment);
        // Reading the text back must give the same moment, which checks the offset without naming
        // a zone.
        EXPECT_EQ(QDateTime::fromString(text, Qt::ISODateWithMs), moment) << text.toStdString();
        EXPECT_TRUE(text.startsWith(day.toString(Qt::ISODate) + QStringLiteral("T09:05:07.250")));
    }
}

TEST_P(EDkValidationDocumentsTest, TheCategoryCountsComeFromTheOtherBillsOfTheReferral)
{
    const int referralType = AddReferralType(12, QStringLiteral("Specialist"));
    const int referral = AddReferral({m_region, m_marta, QDate(2026, 11, 2), referralType, QString(), QString()});
    // This bill goes through SaveBill, since the counts are taken from stored bills that share the
    // referral.
    auto stored = Anna().NewBill();
    stored->Rows().Append();
    stored->Set(TBillSet::AgreementID, m_region);
    stored->Set(TBillSet::PatientID, m_marta);
    stored->Set(TBillSet::ReferralID, referral);
    stored->Set(TBillSet::BillDate, QDateTime(QDate(2026, 11, 3), QTime(9, 0)));
    stored->Rows().Post();
    auto storedLines = Anna().NewPatientArticles();
    // The lines are stored as B, A, B, so the expected "A1", "B2" shows both the counting per
    // category and an order by category instead of by line.
    for (const char category : {'B', 'A', 'B'}) {
        storedLines->Rows().Append();
        storedLines->Set(L::ArticleNr, 101);
        storedLines->Set(L::Quantity, 1.0);
        storedLines->Set(L::ArticleCategory, QLatin1Char(category));
        storedLines->Rows().Post();
    }
    const int storedId = Anna().SaveBill(*stored, storedLines.get());

    // An id other than the stored one makes the stored bill one of the "other" bills of the
    // referral. The bill has no lines itself, so the counts can come from nowhere else.
    auto bill = Bill(storedId + 1, QStringLiteral("SPC"), QStringLiteral("80"), referral);
    auto lines = Lines({});
    const XmlDocument request = XmlDocument::ParseText(BuildValidationRequest(Anna(), *bill, *lines));
    QStringList counts;
    for (const XmlNode& element : request.Root().ChildElements())
        if (element.LocalName() == u"DkVal_ArticleCategory")
            counts << element.ChildElements().at(0).Text() + element.ChildElements().at(1).Text();
    EXPECT_EQ(counts, (QStringList{"A1", "B2"}));

    // With the stored bill's own id its lines drop out, and as no further bill shares the
    // referral, no category element remains.
    auto ownBill = Bill(storedId, QStringLiteral("SPC"), QStringLiteral("80"), referral);
    const QString own = BuildValidationRequest(Anna(), *ownBill, *lines);
    EXPECT_FALSE(own.contains("DkVal_ArticleCategory")) << "a bill's own stored lines are not counted";
}

TEST_P(EDkValidationDocumentsTest, ARequestBreakingItsSchemaIsRefused)
{
    // The document is built up step by step: it is refused without a speciality, passes once type
    // and number are set, and is refused again after the article is added.
    auto document = NewDkValBill();
    document->Root().SetInconvenienceCode(QStringLiteral("A"));
    EXPECT_THROW(ValidateDkValBill(document->Document()), XmlError) << "no speciality";
    document->Root().SetSpecialityType(QStringLiteral("SPC"));
    document->Root().SetSpecialityNr(QStringLiteral("80"));
    EXPECT_NO_THROW(ValidateDkValBill(document->Document()));
    // The document passed just before, so the added article alone makes it fail.
    document->Root().AddArticle().SetArticleNr(QStringLiteral("x1"));
    EXPECT_THROW(ValidateDkValBill(document->Document()), XmlError);
}

TEST(EDkValidationResultTest, TheAnswerGivesItsSeverityAndInformation)
{
    struct Case {
        const char* answer;
        TSeverity severity;
        const char* information;
    };
    // The third case covers spaces and upper case around a known name. The last two show that an
    // unknown name and a missing one are both errors whose text is the conversion message; for
    // <Result/> the quoted name is empty.
    const Case cases[] = {
        {"<Result><Information>Fine</Information><Severity>sevNone</Severity></Result>", TSeverity::sevNone, "Fine"},
        {"<Result><Information>Check</Information><Severity>sevWarning</Severity></Result>", TSeverity::sevWarning, "Check"},
        {"<Result><Information>Check</Information><Severity> SEVWARNING </Severity></Result>", TSeverity::sevWarning, "Check"},
        {"<Result><Information>No</Information><Severity>sevError</Severity></Result>", TSeverity::sevError, "No"},
        {"<Result><Information>x</Information><Severity>bogus</Severity></Result>", TSeverity::sevError,
         "'bogus' is not a Severity type string"},
        {"<Result/>", TSeverity::sevError, "'' is not a Severity type string"},
    };
    for (const Case& c : cases) {
        QString information;
        EXPECT_EQ(ParseValidationResult(QString::fromLatin1(c.answer), information), c.severity) << c.answer;
        EXPECT_EQ(information, QString::fromLatin1(c.information)) << c.answer;
    }
    // A wrong root and an unclosed element are no answers at all, so they throw instead of
    // becoming sevError.
    QString information;
    EXPECT_THROW(ParseValidationResult(QStringLiteral("<Answer/>"), information), XmlError);
    EXPECT_THROW(ParseValidationResult(QStringLiteral("<Result>"), information), XmlError);
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkValidationDocumentsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
