#include "XmlError.h"
#include "XmlTestSupport.h"
#include "XmlValue.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qor;
using qor::test::CaughtXmlError;

namespace {

template <class T>
struct ReadCase {
    const char* text;
    T expected;
};

TEST(XmlIntText, Reads)
{
    const ReadCase<int> cases[] = {{"42", 42}, {" -7 ", -7}, {"+5", 5}, {"0", 0}, {"", 0}, {"  ", 0}, {"2147483647", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(XmlToInt(c.text), c.expected) << c.text;
}

TEST(XmlBoolText, ReadsTrueFalseOneZeroAndEmptyAsFalse)
{
    const ReadCase<bool> cases[] = {{"true", true}, {"1", true}, {" true\n", true}, {"false", false}, {"0", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(XmlToBool(c.text), c.expected) << c.text;
}

TEST(XmlDoubleText, ReadsWithADotWhateverTheLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const ReadCase<double> cases[] = {{"1.5", 1.5},
                                      {"-0.25", -0.25},
                                      {"1e3", 1000.0},
                                      {"7", 7.0},
                                      {"", 0.0},
                                      {"INF", std::numeric_limits<double>::infinity()},
                                      {"-INF", -std::numeric_limits<double>::infinity()}};
    for (const auto& c : cases)
        EXPECT_EQ(XmlToDouble(c.text), c.expected) << c.text;
    EXPECT_TRUE(std::isnan(XmlToDouble("NaN")));
    EXPECT_EQ(DoubleToXml(1.5), QStringLiteral("1.5"));
    QLocale::setDefault(previous);
}

TEST(XmlDateText, ReadsIsoDatesAndIgnoresAZone)
{
    const QDate leapDay(2024, 2, 29);
    const ReadCase<QDate> cases[] = {{"2024-02-29", leapDay},       {"2024-02-29Z", leapDay},  {"2024-02-29+02:00", leapDay},
                                     {"2024-02-29-05:00", leapDay}, {" 2024-02-29 ", leapDay}, {"", QDate()}};
    for (const auto& c : cases)
        EXPECT_EQ(XmlToDate(c.text), c.expected) << c.text;
}

TEST(XmlDateTimeText, TakesTheClockTimeAsWritten)
{
    const QDateTime withMs(QDate(2024, 3, 1), QTime(10, 20, 30, 123));
    const QDateTime whole(QDate(2024, 3, 1), QTime(10, 20, 30));
    const ReadCase<QDateTime> cases[] = {{"2024-03-01T10:20:30.123", withMs},
                                         {"2024-03-01T10:20:30.123+02:00", withMs},
                                         {"2024-03-01T10:20:30.123-11:00", withMs},
                                         {"2024-03-01T10:20:30Z", whole},
                                         {"2024-03-01T10:20:30", whole},
                                         {"2024-03-01T10:20:30.5", whole.addMSecs(500)},
                                         {"", QDateTime()}};
    for (const auto& c : cases) {
        const QDateTime read = XmlToDateTime(c.text);
        EXPECT_EQ(read, c.expected) << c.text;
        EXPECT_EQ(read.timeSpec(), c.expected.timeSpec()) << c.text;
    }
}

struct InvalidCase {
    void (*read)(const QString& text);
    const char* text;
};

void PrintTo(const InvalidCase& row, std::ostream* out)
{
    *out << '"' << row.text << '"';
}

class InvalidText : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidText, ThrowsInsteadOfReadingSomething)
{
    const QString text = QString::fromUtf8(GetParam().text);
    const XmlError error = CaughtXmlError([&] { GetParam().read(text); });
    EXPECT_TRUE(error.Detail().startsWith('"' + text + "\" is not")) << error.Detail().toStdString();
}

void ReadInt(const QString& text)
{
    XmlToInt(text);
}
void ReadBool(const QString& text)
{
    XmlToBool(text);
}
void ReadDouble(const QString& text)
{
    XmlToDouble(text);
}
void ReadDate(const QString& text)
{
    XmlToDate(text);
}
void ReadDateTime(const QString& text)
{
    XmlToDateTime(text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InvalidText,
    ::testing::Values(InvalidCase{ReadInt, "4.2"}, InvalidCase{ReadInt, "12abc"}, InvalidCase{ReadInt, "99999999999"},
                      InvalidCase{ReadInt, "0x10"}, InvalidCase{ReadBool, "yes"}, InvalidCase{ReadBool, "TRUE"},
                      InvalidCase{ReadBool, "2"}, InvalidCase{ReadBool, "-1"}, InvalidCase{ReadDouble, "1,5"},
                      InvalidCase{ReadDouble, "abc"}, InvalidCase{ReadDouble, "inf"}, InvalidCase{ReadDouble, "1e999"},
                      InvalidCase{ReadDate, "2023-02-29"}, InvalidCase{ReadDate, "29.02.2024"}, InvalidCase{ReadDate, "2024-2-9"},
                      InvalidCase{ReadDateTime, "2024-03-01T25:00:00"}, InvalidCase{ReadDateTime, "yesterday"}));

TEST(XmlValueWriting, GivesTheTextFormsDocumentsCarry)
{
    EXPECT_EQ(IntToXml(-12), QStringLiteral("-12"));
    EXPECT_EQ(BoolToXml(true), QStringLiteral("true"));
    EXPECT_EQ(BoolToXml(false), QStringLiteral("false"));
    EXPECT_EQ(DateToXml(QDate(2024, 1, 5)), QStringLiteral("2024-01-05"));
    EXPECT_EQ(DateToXml(QDate()), QString());
    EXPECT_EQ(DateTimeToXml(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7, 45))), QStringLiteral("2024-03-01T09:05:07.045"));
    EXPECT_EQ(DateTimeToXml(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 7), Qt::UTC)), QStringLiteral("2024-03-01T09:05:07.000"))
        << "the clock time of the value, without a zone";
    EXPECT_EQ(DateTimeToXml(QDateTime()), QString());
}

TEST(XmlValueWriting, DoublesAreShortAndReadBackExactly)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.1, "0.1"},
                 {-2.5, "-2.5"},
                 {1000000.0, "1000000"},
                 {0.1 + 0.2, "0.30000000000000004"},
                 {std::numeric_limits<double>::infinity(), "INF"},
                 {-std::numeric_limits<double>::infinity(), "-INF"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleToXml(c.value), QLatin1String(c.text));
        EXPECT_EQ(XmlToDouble(DoubleToXml(c.value)), c.value) << c.text;
    }
    EXPECT_EQ(DoubleToXml(std::nan("")), QStringLiteral("NaN"));
}

} // namespace
