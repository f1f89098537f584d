/*
 * Pins down the XML written and read for a general referral and for its answer. Filled objects are
 * written, compared with expected text and read back, so writer and reader are checked against
 * each other as well as against fixed bytes. The last test feeds faulty documents to both readers
 * through ExpectRefused and checks a piece of each error message. The tests share no state.
 */
#include "EdifactCodes.h"
#include "QorGeneralReferral.h"
#include "QorGeneralReferralAnswer.h"
#include "ReferralTestSupport.h"

#include <gtest/gtest.h>

namespace qor::Referrals {
namespace {

TEST(GeneralReferralXml, RoundTripsAndEmptyReferralHoldsOnlyUrgent)
{
    GeneralReferral referral;
    referral.anamnesis = QStringLiteral("Cough for\nsix weeks");
    referral.previousExamination = QStringLiteral("Chest X-ray");
    referral.questionAtIssue = QStringLiteral("Asthma?");
    referral.referralComment = QStringLiteral("Thanks");
    // The second diagnosis has no name, so the round trip also shows that an empty name comes back
    // equal.
    referral.diagnoses = {{QStringLiteral("R05"), QStringLiteral("Cough")}, {QStringLiteral("J45"), {}}};
    referral.urgent = true;
    EXPECT_EQ(ReadGeneralReferral(WriteGeneralReferral(referral)), referral);

    // The whole output is compared, so an element written for an empty field would fail here.
    EXPECT_EQ(WriteGeneralReferral({}), kUtf8Declaration + "<QorGeneralReferral><Urgent>false</Urgent></QorGeneralReferral>\n");
}

TEST(GeneralReferralXml, DiagnosisRowsNeedACodeOrANameAndThenCarryBoth)
{
    GeneralReferral referral;
    // The middle row has neither code nor name and is dropped: three rows go in, two come back.
    referral.diagnoses = {{QStringLiteral("J45"), {}}, {}, {{}, QStringLiteral("Asthma")}};
    const QByteArray bytes = WriteGeneralReferral(referral);
    // Urgent directly after the second row proves that no third Diagnosis was written.
    EXPECT_TRUE(bytes.contains("<Diagnosis><Code>J45</Code><Name/></Diagnosis><Diagnosis><Code/><Name>Asthma</Name>"
                               "</Diagnosis><Urgent>"))
        << bytes.constData();
    EXPECT_EQ(ReadGeneralReferral(bytes).diagnoses.size(), 2);
}

TEST(GeneralReferralAnswerXml, StatusIsWrittenOnlyWithACodeAndReadTrimmed)
{
    const NameValueList codes = CreateEdifactCodes();
    GeneralReferralAnswer answer{QStringLiteral("Asthma?"), codes.GetValue(QStringLiteral("Partial results")),
                                 QStringLiteral("Spirometry\nbooked")};
    const QByteArray bytes = WriteGeneralReferralAnswer(answer);
    EXPECT_TRUE(bytes.contains("<Status>PA</Status>"));
    EXPECT_EQ(ReadGeneralReferralAnswer(bytes), answer);

    // An empty status must leave the element out; searching for "<Status" without its bracket also
    // catches an empty "<Status/>".
    answer.status = codes.GetValue(QString());
    EXPECT_FALSE(WriteGeneralReferralAnswer(answer).contains("<Status"));
    EXPECT_EQ(WriteGeneralReferralAnswer({}), kUtf8Declaration + "<QorGeneralReferralAnswer/>\n");

    // The spaces around PA must be gone before the code is looked up, or GetName would not find
    // the name.
    const GeneralReferralAnswer read = ReadGeneralReferralAnswer(
        "<QorGeneralReferralAnswer><Status>  PA </Status></QorGeneralReferralAnswer>");
    EXPECT_EQ(codes.GetName(read.status), QStringLiteral("Partial results"));
}

TEST(GeneralReferralXml, StrictReadersRefuseFaultyDocuments)
{
    // The documents with a repeated element carry an Urgent, so a missing urgency cannot be what
    // refuses them.
    const Refusal referralRefusals[] = {
        {"not well-formed", "<QorGeneralReferral><Urgent>", "The referral cannot be read"},
        {"other root", "<QorGeneralReferralAnswer/>", "is not a \"QorGeneralReferral\" element"},
        {"urgency missing", "<QorGeneralReferral><Anamnesis>a</Anamnesis></QorGeneralReferral>",
         "\"Urgent\": \"\" is not a Boolean"},
        {"urgency empty", "<QorGeneralReferral><Urgent> </Urgent></QorGeneralReferral>", "\"Urgent\""},
        {"repeated question", "<QorGeneralReferral><QuestionAtIssue/><QuestionAtIssue/><Urgent>0</Urgent></QorGeneralReferral>",
         "\"QuestionAtIssue\" occurs more than once"},
        {"repeated diagnosis code",
         "<QorGeneralReferral><Diagnosis><Code>a</Code><Code>b</Code></Diagnosis><Urgent>0</Urgent></QorGeneralReferral>",
         "\"Code\" occurs more than once in \"Diagnosis\""},
    };
    for (const Refusal& refusal : referralRefusals)
        ExpectRefused([](const QByteArray& bytes) { ReadGeneralReferral(bytes); }, refusal);

    // The other root here is the valid root of a referral, so the two readers cannot be swapped
    // unnoticed.
    const Refusal answerRefusals[] = {
        {"answer not well-formed", "<QorGeneralReferralAnswer><Answer></QorGeneralReferralAnswer>",
         "The referral answer cannot be read"},
        {"answer other root", "<QorGeneralReferral/>", "is not a \"QorGeneralReferralAnswer\" element"},
        {"repeated answer", "<QorGeneralReferralAnswer><Answer/><Answer/></QorGeneralReferralAnswer>",
         "\"Answer\" occurs more than once"},
    };
    for (const Refusal& refusal : answerRefusals)
        ExpectRefused([](const QByteArray& bytes) { ReadGeneralReferralAnswer(bytes); }, refusal);
}

} // namespace
} // namespace qor::Referrals
