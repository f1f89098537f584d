#include "ErrorLogEntry.h"

#include <gtest/gtest.h>

using namespace qor;

namespace {

const QDateTime kTime(QDate(2024, 3, 9), QTime(14, 5, 30, 250), Qt::UTC);

TEST(ErrorLogEntryFormat, LineIsTagTimeTabAndText)
{
    const ErrorLogEntry entry = MakeErrorLogEntry(kTime, QStringLiteral("Access violation in Journal"));

    EXPECT_EQ(entry.Line, QByteArray("<QorError>2024-03-09T14:05:30.250Z\tAccess violation in Journal"));
}

TEST(ErrorLogEntryFormat, TimeIsWrittenInUtc)
{
    const QDateTime local = kTime.toOffsetFromUtc(2 * 3600);

    const ErrorLogEntry entry = MakeErrorLogEntry(local, QStringLiteral("x"));

    EXPECT_TRUE(entry.Line.startsWith("<QorError>2024-03-09T14:05:30.250Z\t"));
}

TEST(ErrorLogEntryFormat, TextIsUtf8)
{
    const ErrorLogEntry entry = MakeErrorLogEntry(kTime, QStringLiteral("Fejl i læsning ✓"));

    EXPECT_TRUE(entry.Line.endsWith(QStringLiteral("\tFejl i læsning ✓").toUtf8()));
}

struct RoundTripCase {
    const char* name;
    QString text;
    QString escaped;
};

class ErrorLogTextEscapes : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ErrorLogTextEscapes, EscapeGivesOneLineAndReadsBackExactly)
{
    const RoundTripCase& c = GetParam();

    EXPECT_EQ(EscapeLogText(c.text), c.escaped);
    EXPECT_EQ(UnescapeLogText(c.escaped), c.text);

    const ErrorLogEntry written = MakeErrorLogEntry(kTime, c.text);
    EXPECT_FALSE(written.Line.contains('\n'));
    EXPECT_FALSE(written.Line.contains('\r'));
    const ErrorLogEntry read = ParseErrorLogLine(written.Line);
    EXPECT_EQ(read.Text, c.text);
    EXPECT_EQ(read.Time, kTime);
    EXPECT_EQ(read.Line, written.Line);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorLogTextEscapes,
    ::testing::Values(RoundTripCase{"Plain", QStringLiteral("plain"), QStringLiteral("plain")},
                      RoundTripCase{"Empty", QString(), QString()},
                      RoundTripCase{"LineBreaks", QStringLiteral("a\nb\r\nc"), QStringLiteral("a\\nb\\r\\nc")},
                      RoundTripCase{"Tabs", QStringLiteral("name\tvalue"), QStringLiteral("name\\tvalue")},
                      RoundTripCase{"Backslashes", QStringLiteral("C:\\temp\\new"), QStringLiteral("C:\\\\temp\\\\new")},
                      RoundTripCase{"BackslashBeforeN", QStringLiteral("\\n is not a break"),
                                    QStringLiteral("\\\\n is not a break")},
                      RoundTripCase{"TrailingBackslash", QStringLiteral("ends\\"), QStringLiteral("ends\\\\")},
                      RoundTripCase{"TrailingBreak", QStringLiteral("line\n"), QStringLiteral("line\\n")}),
    [](const auto& info) { return std::string(info.param.name); });

struct ForeignLineCase {
    const char* name;
    QByteArray line;
    QString text;
    bool hasTime;
};

class ErrorLogForeignLines : public ::testing::TestWithParam<ForeignLineCase> {};

TEST_P(ErrorLogForeignLines, AreKeptWholeAsText)
{
    const ForeignLineCase& c = GetParam();

    const ErrorLogEntry entry = ParseErrorLogLine(c.line);

    EXPECT_EQ(entry.Text, c.text);
    EXPECT_EQ(entry.Time.isValid(), c.hasTime);
    EXPECT_EQ(entry.Line, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ErrorLogForeignLines,
    ::testing::Values(ForeignLineCase{"NoTag", "something else\tentirely", QStringLiteral("something else\tentirely"), false},
                      ForeignLineCase{"TagWithoutTab", "<QorError>truncated", QStringLiteral("<QorError>truncated"), false},
                      ForeignLineCase{"UnreadableTime", "<QorError>yesterday\tdisk full", QStringLiteral("disk full"), false},
                      ForeignLineCase{"UnknownEscapeKept", "<QorError>2024-03-09T14:05:30.250Z\ta\\qb", QStringLiteral("a\\qb"),
                                      true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
