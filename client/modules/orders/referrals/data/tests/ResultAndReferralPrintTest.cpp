/*
 * Builds the result, referral and answer datasets from small samples and compares whole columns or
 * single fields. The column comparisons show the number and order of rows at once; null checks are
 * made on single fields, because a null and an empty text look alike once read as text.
 */
#include "DataSet.h"
#include "RadiologyResultPrint.h"
#include "ReferralPrint.h"

#include <gtest/gtest.h>

namespace qor::Referrals {
namespace {

// Walks the dataset from first to last row and leaves it at the end, so a test must move to a row
// again before it reads single fields.
QStringList Column(DataSet& data, const char* field)
{
    QStringList values;
    for (data.First(); !data.Eof(); data.Next())
        values << data.FieldByName(QString::fromLatin1(field)).AsString();
    return values;
}

TEST(ResultPrintTest, EveryFindingGetsARowRepeatingItsMethodAndExamination)
{
    ResultPrintValues values;
    values.status = QStringLiteral("Final");
    ResultPrintValues::Examination knee{QStringLiteral("Knee"),
                                        QStringLiteral("NGC"),
                                        QStringLiteral("Left"),
                                        QDateTime(QDate(2026, 3, 4), QTime(10, 30)),
                                        QStringLiteral("c"),
                                        QStringLiteral("ref"),
                                        {}};
    // X-ray has no findings and gives one row, CT has two and gives two. With the chest
    // examination, which has no methods, that makes four rows.
    knee.methods = {{QStringLiteral("X-ray"), QString(), {}},
                    {QStringLiteral("CT"),
                     QStringLiteral("C1"),
                     {{QStringLiteral("A"), QStringLiteral("a")}, {QStringLiteral("B"), QString()}}}};
    ResultPrintValues::Examination chest{QStringLiteral("Chest"), QString(), QString(), {}, QString(), QString(), {}};
    values.examinations = {knee, chest};

    const ResultPrintSets sets = BuildResultPrintSets(values);
    DataSet& findings = *sets.findings;
    EXPECT_EQ(Column(findings, "Examination"),
              (QStringList{QStringLiteral("Knee"), QStringLiteral("Knee"), QStringLiteral("Knee"), QStringLiteral("Chest")}));
    EXPECT_EQ(Column(findings, "Method"),
              (QStringList{QStringLiteral("X-ray"), QStringLiteral("CT"), QStringLiteral("CT"), QString()}));
    // The column is declared as "Finding" and looked up here in lower case.
    EXPECT_EQ(Column(findings, "finding"), (QStringList{QString(), QStringLiteral("A"), QStringLiteral("B"), QString()}))
        << "fields are found in any letter case";
    // The empty texts have different causes: the first and last rows have no finding at all, while
    // B is a finding without a code.
    EXPECT_EQ(Column(findings, "FindingCOde"), (QStringList{QString(), QStringLiteral("a"), QString(), QString()}));
    // Column left the dataset at its end, so the first row has to be chosen again.
    findings.First();
    EXPECT_EQ(findings.FieldByName(QStringLiteral("Date")).AsDateTime(), QDateTime(QDate(2026, 3, 4), QTime(0, 0)))
        << "the day only";
    findings.Last();
    // The chest examination has no date, and its field must be null rather than hold some default
    // day.
    EXPECT_TRUE(findings.FieldByName(QStringLiteral("Date")).IsNull());
    EXPECT_EQ(Column(*sets.result, "Status"), QStringList{QStringLiteral("Final")});
}

TEST(ReferralPrintTest, EmptyTextsStayEmptyAndUrgencyIsAText)
{
    ReferralPrintValues referral;
    referral.anamnesis = QStringLiteral("Long");
    referral.urgent = true;
    // A diagnosis takes its code first and its name second.
    referral.diagnoses = {{QStringLiteral("J45"), QString()}};
    const ReferralPrintSets sets = BuildReferralPrintSets(referral);
    // With no translation loaded, translate returns the source text, which is what this compares
    // with.
    EXPECT_EQ(Column(*sets.referral, "Urgent"), QStringList{QStringLiteral("Urgent")});
    sets.referral->First();
    EXPECT_TRUE(sets.referral->FieldByName(QStringLiteral("QuestionAtIssue")).IsNull());
    EXPECT_EQ(Column(*sets.diagnoses, "Code"), QStringList{QStringLiteral("J45")});
    referral.urgent = false;
    // The temporary sets live until the end of the full expression, so the dataset is still there
    // when the field is read.
    EXPECT_TRUE(BuildReferralPrintSets(referral).referral->FieldByName(QStringLiteral("Urgent")).IsNull());

    const std::unique_ptr<DataSet> answer = BuildAnswerPrintSet({QString(), QStringLiteral("Yes"), QString()});
    EXPECT_TRUE(answer->FieldByName(QStringLiteral("Status")).IsNull());
    EXPECT_EQ(answer->FieldByName(QStringLiteral("Answer")).AsString(), QStringLiteral("Yes"));
}

} // namespace
} // namespace qor::Referrals
