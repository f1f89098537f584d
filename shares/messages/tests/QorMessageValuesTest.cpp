/*
 * Pins down the text forms that numbers, money, date-times and binary data take in messages, and
 * which texts the readers refuse. The writer tests run under a German default locale, so a decimal
 * comma or grouping point taken from the locale would show up at once. Reader tests pass an
 * element name along with the text and expect XmlError for what cannot be read. Singles and bytes
 * are also sent through writer and reader in turn to show that nothing is lost.
 */
#include "QorMessageValues.h"
#include "XmlError.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <optional>

namespace qor::QorMessage {
namespace {

// The workstation's locale must not reach the message text.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // The default locale is process-wide, so it is set to C again before other tests run.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(CommaLocale, SinglesAreWrittenShortestWithAPoint)
{
    // The shortest text that reads back as the same float is expected: 0.1f gives 0.1, not
    // 0.100000001490116. Whole numbers get no decimals, and 16777216 stays clear of exponent form.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"}, {172.5f, "172.5"}, {-3.25f, "-3.25"}, {80.0f, "80"}, {1e-7f, "1e-07"}, {16777216.0f, "16777216"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(SingleToXml(value), QString(text));
        EXPECT_EQ(XmlToSingle("Weight", SingleToXml(value)), value);
    }
}

TEST_F(CommaLocale, AmountsHaveTwoDecimalsAPointAndNoGrouping)
{
    EXPECT_EQ(AmountToXml(12.5), QString("12.50"));
    // German formatting would give 1.000,00 here.
    EXPECT_EQ(AmountToXml(1000), QString("1000.00"));
    EXPECT_EQ(AmountToXml(25), QString("25.00"));
}

TEST_F(CommaLocale, MoneyInTenThousandthsRoundsHalfToEvenToTwoDecimals)
{
    // Values count ten-thousandths, so 12350 is 1.2350, a tie that goes to the even 1.24, while
    // 12250 goes down to 1.22. One unit past the tie, 12251, rounds up. A negative value that
    // rounds to zero loses its sign: -49 gives 0.00.
    const std::pair<qint64, const char*> cases[] = {
        {125000, "12.50"}, {10000000, "1000.00"}, {0, "0.00"},       {12350, "1.24"}, {12250, "1.22"},
        {12251, "1.23"},   {12249, "1.22"},       {-12350, "-1.24"}, {-49, "0.00"},   {-151, "-0.02"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(MoneyToXml(value), QString(text)) << value;
}

TEST(MessageNumbers, ReadersTakeEitherSeparatorAndRefuseTheRest)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // A single comma or point is a decimal separator and outer blanks are ignored. Two separators
    // are refused, even where the first could be grouping, as in 1.000,5.
    const Case cases[] = {
        {"172.5", 172.5},      {"172,5", 172.5},          {" 12,50 ", 12.5},       {"0.100000001490116", 0.100000001490116},
        {"", std::nullopt},    {"1.000,5", std::nullopt}, {"1,2,3", std::nullopt}, {"12 kg", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_FLOAT_EQ(XmlToSingle("Length", c.text), float(*c.value));
            EXPECT_DOUBLE_EQ(XmlToAmount("Fee", c.text), *c.value);
        } else {
            EXPECT_THROW(XmlToSingle("Length", c.text), XmlError);
            EXPECT_THROW(XmlToAmount("Fee", c.text), XmlError);
        }
    }
}

TEST(MessageDateTimes, ZonedTextEndsInTheValuesOffset)
{
    const QDate date(2026, 3, 5);
    const QTime time(14, 30, 0, 7);
    EXPECT_EQ(ZonedDateTimeToXml(QDateTime(date, time, Qt::UTC)), QString("2026-03-05T14:30:00.007Z"));
    EXPECT_EQ(ZonedDateTimeToXml(QDateTime(date, time, Qt::OffsetFromUTC, 3600)), QString("2026-03-05T14:30:00.007+01:00"));
    // Both parts must be negative: -18000 - 1800 is -19800 seconds, which is -05:30.
    EXPECT_EQ(ZonedDateTimeToXml(QDateTime(date, time, Qt::OffsetFromUTC, -5 * 3600 - 1800)),
              QString("2026-03-05T14:30:00.007-05:30"));
    EXPECT_TRUE(ZonedDateTimeToXml(QDateTime()).isEmpty());
}

TEST(MessageBase64, RoundTripsBytesAndRefusesOtherText)
{
    // The explicit length is needed because the first byte is zero. It also takes in the literal's
    // closing zero, 14 + 1 = 15 bytes.
    const QByteArray bytes("\x00\xff binary \x89PNG", 15);
    const QString text = BytesToBase64(bytes);
    EXPECT_FALSE(text.contains(u'\n'));
    EXPECT_EQ(Base64ToBytes("Attachment", text), bytes);
    EXPECT_EQ(Base64ToBytes("Attachment", text.left(8) + "\r\n" + text.mid(8)), bytes); // RFC 2045 line breaks
    EXPECT_THROW(Base64ToBytes("Attachment", "not*base64"), XmlError);
    EXPECT_THROW(Base64ToBytes("Attachment", QString::fromUtf8("QUJD\xc3\xa9")), XmlError);
}

} // namespace
} // namespace qor::QorMessage
