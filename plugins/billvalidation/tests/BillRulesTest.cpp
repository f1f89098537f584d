/*
 * These tests run the bill rules on small hand-built requests and compare the answers. Article and
 * Category build the inner elements, Bill wraps them in a request, JudgeBillRequest turns that
 * into answer XML, and Read takes the XML apart again. The comparisons are on exact message text
 * and order, so a changed wording or rule order in the library shows up here. The last test covers
 * where the settings come from: a configuration that is first empty and then filled.
 */
#include "BillRules.h"
#include "EDkValidationAbi.h"
#include "Registry.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace qor {
namespace {

struct Answer {
    QString information;
    QString severity;
};

// The checks are EXPECT and not ASSERT because the function returns a value, which ASSERT does not
// allow; after a failed check reading goes on and the strings may stay empty.
Answer Read(const QString& answerXml)
{
    QXmlStreamReader reader(answerXml);
    Answer answer;
    EXPECT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), QLatin1StringView("Result"));
    while (reader.readNextStartElement()) {
        // Any child other than Information is taken as the severity, so a third element in the
        // answer would overwrite it here.
        if (reader.name() == QLatin1StringView("Information"))
            answer.information = reader.readElementText();
        else
            answer.severity = reader.readElementText();
    }
    // The loop ends on malformed XML just as it does at the closing tag; only this check tells the
    // two apart.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return answer;
}

// All three values go into one arg call, which fills both places of %1: number 101 gives the text
// "Visit 101" that the expected messages repeat.
QString Article(const char* nr, const char* quantity, bool main)
{
    return QStringLiteral("<DkVal_Article><ArticleGroup>1</ArticleGroup><ArticleNr>%1</ArticleNr>"
                          "<InconvenienceCode>A</InconvenienceCode><MainArticle>%2</MainArticle>"
                          "<DateTime>2024-03-05T14:25:30.000+01:00</DateTime><Text>Visit %1</Text>"
                          "<Quantity>%3</Quantity></DkVal_Article>")
        .arg(QLatin1StringView(nr), main ? QStringLiteral("true") : QStringLiteral("false"), QLatin1StringView(quantity));
}

// The body is inserted in the same pass as the speciality, so percent signs within it are not
// taken for places to fill.
QString Bill(const QString& speciality, const QString& body)
{
    return QStringLiteral("<DkVal_Bill>%2<InconvenienceCode>A</InconvenienceCode><SpecialityType>SPC</SpecialityType>"
                          "<SpecialityNr>%1</SpecialityNr></DkVal_Bill>")
        .arg(speciality, body);
}

QString Category(const char* category, int count)
{
    return QStringLiteral("<DkVal_ArticleCategory><Category>%1</Category><Count>%2</Count></DkVal_ArticleCategory>")
        .arg(QLatin1StringView(category))
        .arg(count);
}

TEST(BillRulesTest, TheGravestRuleBrokenGivesTheSeverityAndEachMessageItsLine)
{
    const TBillRuleSettings settings{.referralArticleLimit = 3, .requireMainArticle = true};
    struct Case {
        QString request;
        const char* severity;
        const char* information;
    };
    // With a limit of 3, two articles in category B pass and three give a warning: reaching the
    // limit is enough. Quantities "2,5" and "0.5" both pass, while "0", an empty one and "-1"
    // count as none. The blank category is expected as an empty name, hence the two spaces in its
    // message. The last case breaks an error rule and a warning rule: both lines stay, and the
    // error sets the severity.
    const Case cases[] = {
        {Bill(QStringLiteral("80"), Article("101", "1", true) + Article("102", "2,5", false)), "sevNone", ""},
        {Bill(QStringLiteral("80"), Article("101", "0.5", true) + Category("B", 2)), "sevNone", ""},
        {Bill(QStringLiteral("80"), QString()), "sevError", "The bill has no articles."},
        {Bill(QString(), Article("101", "1", true)), "sevError", "The bill has no speciality."},
        {Bill(QStringLiteral("80"), Article("101", "0", true) + Article("102", "", false)), "sevError",
         "Article 101 (Visit 101) has no quantity.\nArticle 102 (Visit 102) has no quantity."},
        {Bill(QStringLiteral("80"), Article("101", "1", true) + Article("102", "1", true)), "sevError",
         "The bill has 2 main articles; it may have one."},
        {Bill(QStringLiteral("80"), Article("101", "1", false)), "sevWarning", "The bill has no main article."},
        {Bill(QStringLiteral("80"), Article("101", "1", true) + Category("B", 3) + Category(" ", 7)), "sevWarning",
         "The referral's other bills hold 3 articles of category B already (3 are allowed).\n"
         "The referral's other bills hold 7 articles of category  already (3 are allowed)."},
        {Bill(QStringLiteral("80"), Article("101", "1", false) + Article("102", "-1", false)), "sevError",
         "Article 102 (Visit 102) has no quantity.\nThe bill has no main article."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.toStdString());
        const Answer answer = Read(JudgeBillRequest(c.request, settings));
        EXPECT_EQ(answer.severity, QLatin1StringView(c.severity));
        EXPECT_EQ(answer.information, QString::fromUtf8(c.information));
    }
}

TEST(BillRulesTest, SettingsTurnTheMainArticleAndReferralRulesOff)
{
    // Limit 0 turns the referral rule off, so even 40 articles pass. Limit 41 leaves it on but not
    // reached, and comparing the whole information text proves that it adds no line of its own.
    const QString request = Bill(QStringLiteral("80"), Article("101", "1", false) + Category("B", 40));
    EXPECT_EQ(Read(JudgeBillRequest(request, {.referralArticleLimit = 0, .requireMainArticle = false})).severity,
              QLatin1StringView("sevNone"));
    EXPECT_EQ(Read(JudgeBillRequest(request, {.referralArticleLimit = 41, .requireMainArticle = true})).information,
              QLatin1StringView("The bill has no main article."));
}

TEST(BillRulesTest, ARequestThatIsNoBillIsAnError)
{
    // An empty text, a well-formed document with another root and a bill cut off inside a closing
    // tag. Only the start of the message is compared, as the rest differs with the cause.
    for (const char* request : {"", "<Result/>", "<DkVal_Bill><SpecialityNr>80</Spec"}) {
        SCOPED_TRACE(request);
        const Answer answer = Read(JudgeBillRequest(QString::fromLatin1(request), {}));
        EXPECT_EQ(answer.severity, QLatin1StringView("sevError"));
        EXPECT_TRUE(answer.information.startsWith(QLatin1StringView("The request is no bill: ")));
    }
}

TEST(BillRulesTest, TheMachineConfigurationSetsTheRules)
{
    // The configuration lives in a temporary folder, so the test leaves the machine's own settings
    // alone. The folder is declared first and therefore outlives the registry that uses it.
    QTemporaryDir folder;
    Registry machine(folder.filePath(QStringLiteral("machine.reg")));
    // Read before anything is written, so these are the values that hold when the key is absent.
    const TBillRuleSettings defaults = ReadBillRuleSettings(machine);
    EXPECT_EQ(defaults.referralArticleLimit, 12);
    EXPECT_TRUE(defaults.requireMainArticle);
    const QString key = QString::fromLatin1(economydk::kBillValidationKey);
    machine.WriteInteger(key, QStringLiteral("ReferralArticleLimit"), 5);
    machine.WriteBool(key, QStringLiteral("RequireMainArticle"), false);
    const TBillRuleSettings set = ReadBillRuleSettings(machine);
    EXPECT_EQ(set.referralArticleLimit, 5);
    EXPECT_FALSE(set.requireMainArticle);
}

} // namespace
} // namespace qor
