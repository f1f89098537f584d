#include "DateUtils.h"

#include "Clock.h"
#include "Error.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include "ManualClock.h"
#include "QtPrinters.h"

namespace qor {
namespace {

QDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}

std::string Text(const QDateTime& value)
{
    return value.toString(Qt::ISODateWithMs).toStdString();
}

// Pins the default locale and the clock (2024-06-15) for each test and restores both afterwards.
class DateUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }

    void TearDown() override { QLocale::setDefault(m_savedLocale); }

    void SetToday(int year, int month, int day) { m_clock.Set(At(year, month, day, 12)); }

private:
    test::ManualClock m_clock{At(2024, 6, 15, 9, 30)};
    QLocale m_savedLocale;
};

// --- Numeric dates -------------------------------------------------------------------------------

struct OleCase {
    double value;
    QDateTime dateTime;
};

TEST(OleDate, ConvertsBothWaysWithTheTimeOfDayAsPositiveFraction)
{
    const OleCase cases[] = {
        {0.0, At(1899, 12, 30)},        {0.25, At(1899, 12, 30, 6)},    {1.0, At(1899, 12, 31)},
        {2.5, At(1900, 1, 1, 12)},      {45356.75, At(2024, 3, 5, 18)}, {-1.0, At(1899, 12, 29)},
        {-1.25, At(1899, 12, 29, 6)},   {-2.75, At(1899, 12, 28, 18)},  {kEmptyDate, At(100, 1, 1)},
        {-657434.5, At(100, 1, 1, 12)}, {2958465.0, At(9999, 12, 31)},
    };
    for (const OleCase& c : cases) {
        SCOPED_TRACE(Text(c.dateTime));
        EXPECT_EQ(OleDateToDateTime(c.value), c.dateTime);
        EXPECT_DOUBLE_EQ(DateTimeToOleDate(c.dateTime), c.value);
    }
}

TEST(OleDate, RoundsToTheNearestMillisecond)
{
    constexpr double kMs = 1.0 / 86'400'000.0;
    const OleCase cases[] = {
        {1.0 + 1.4 * kMs, At(1899, 12, 31, 0, 0, 0, 1)},
        {1.0 + 1.6 * kMs, At(1899, 12, 31, 0, 0, 0, 2)},
        {1.0 - 0.3 * kMs, At(1899, 12, 31)}, // rounds up into the next day
        {-0.5, At(1899, 12, 30, 12)},
        {-1.0 - 1.6 * kMs, At(1899, 12, 29, 0, 0, 0, 2)},
        {-2.0 + 0.3 * kMs, At(1899, 12, 30)}, // 1899-12-29 24:00 is the next midnight
    };
    for (const OleCase& c : cases) {
        SCOPED_TRACE(Text(c.dateTime));
        EXPECT_EQ(OleDateToDateTime(c.value), c.dateTime);
    }
}

TEST(OleDate, RoundTripsEveryMillisecondExactly)
{
    const QDate days[] = {QDate(100, 1, 1), QDate(1899, 12, 29), QDate(1899, 12, 30), QDate(2024, 2, 29), QDate(9999, 12, 31)};
    for (const QDate& day : days) {
        for (int ms = 0; ms < 86'400'000; ms += 86'399) {
            const QDateTime value(day, QTime::fromMSecsSinceStartOfDay(ms));
            ASSERT_EQ(OleDateToDateTime(DateTimeToOleDate(value)), value) << Text(value);
        }
        const QDateTime lastMs(day, QTime(23, 59, 59, 999));
        EXPECT_EQ(OleDateToDateTime(DateTimeToOleDate(lastMs)), lastMs) << Text(lastMs);
    }
}

TEST(OleDate, ValuesOutsideTheRepresentableRangeThrow)
{
    const double values[] = {-657435.0,
                             2958466.0,
                             2958465.0 + 0.9999999999, // rounds into the year 10000
                             1e300,
                             -1e300,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_THROW(OleDateToDateTime(value), Exception);
    }
    EXPECT_THROW(DateTimeToOleDate(At(99, 12, 31, 23, 59)), Exception);
    EXPECT_THROW(DateTimeToOleDate(At(10000, 1, 1)), Exception);
}

TEST(EmptyDate, IsTheFirstRepresentableMomentAndStandsForInvalid)
{
    EXPECT_EQ(EmptyDate(), At(100, 1, 1));
    EXPECT_EQ(EmptyDate(), OleDateToDateTime(kEmptyDate));
    EXPECT_EQ(DateTimeToOleDate(QDateTime()), kEmptyDate);

    const struct {
        QDateTime value;
        bool empty;
    } cases[] = {
        {EmptyDate(), true},
        {QDateTime(), true},
        {QDateTime(QDate(2024, 2, 30), QTime(0, 0)), true},
        {At(100, 1, 1, 0, 0, 0, 1), false},
        {At(100, 1, 2), false},
        {At(1899, 12, 30), false},
        {At(2024, 3, 5, 10, 11), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text(c.value));
        EXPECT_EQ(IsEmptyDate(c.value), c.empty);
    }
}

// --- XML dates -----------------------------------------------------------------------------------

TEST(XMLDate, WritesLocalClockTimeWithMillisecondsAndNoZone)
{
    const struct {
        QDateTime value;
        QString dateTime;
    } cases[] = {
        {At(2024, 3, 5, 10, 11, 12, 345), "2024-03-05T10:11:12.345"},
        {At(2024, 3, 5), "2024-03-05T00:00:00.000"},
        {At(999, 1, 2, 3, 4, 5, 6), "0999-01-02T03:04:05.006"},
        {At(9999, 12, 31, 23, 59, 59, 999), "9999-12-31T23:59:59.999"},
        {EmptyDate(), "0100-01-01T00:00:00.000"},
        {QDateTime(), "0100-01-01T00:00:00.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dateTime.toStdString());
        EXPECT_EQ(DateTimeToXMLDateTime(c.value), c.dateTime);
        EXPECT_EQ(DateToXMLDate(c.value), c.dateTime.left(10));
        EXPECT_EQ(DateToXMLDate(c.value.date()), c.dateTime.left(10));
        EXPECT_EQ(XMLDateTimeToDateTime(c.dateTime), c.value.isValid() ? c.value : EmptyDate());
    }
}

TEST(XMLDate, ReadsDatesAndTimesAndCutsTheZoneAfterTheTime)
{
    const struct {
        QString text;
        QDateTime expected;
    } cases[] = {
        {"2024-03-05", At(2024, 3, 5)},
        {"2024-03-05T10:11", At(2024, 3, 5, 10, 11)},
        {"2024-03-05T10:11:12", At(2024, 3, 5, 10, 11, 12)},
        {"2024-03-05T10:11:12.3", At(2024, 3, 5, 10, 11, 12, 300)},
        {"2024-03-05T10:11:12.34", At(2024, 3, 5, 10, 11, 12, 340)},
        {"2024-03-05T10:11:12.345", At(2024, 3, 5, 10, 11, 12, 345)},
        {"2024-03-05T10:11:12.3456789", At(2024, 3, 5, 10, 11, 12, 345)},
        {"2024-03-05T23:59:59.9999999Z", At(2024, 3, 5, 23, 59, 59, 999)},
        {"2024-03-05T10:11:12+01:00", At(2024, 3, 5, 10, 11, 12)},
        {"2024-03-05T10:11:12-05:00", At(2024, 3, 5, 10, 11, 12)},
        {"2024-03-05T10:11:12Z", At(2024, 3, 5, 10, 11, 12)},
        {"2024-03-05T10:11:12.5-05:00", At(2024, 3, 5, 10, 11, 12, 500)},
        {"2024-03-05T10:11+14:00", At(2024, 3, 5, 10, 11)},
        {"2024-02-29T00:00:00", At(2024, 2, 29)},
        {" 2024-03-05T10:11:12 ", At(2024, 3, 5, 10, 11, 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(XMLDateTimeToDateTime(c.text), c.expected);
    }
}

TEST(XMLDate, InvalidTextThrowsNamingTheText)
{
    const QString texts[] = {
        "",
        "garbage",
        "2024-3-5",
        "05.03.2024",
        "2023-02-29",
        "2024-13-01",
        "2024-03-05Z", // without a "T" nothing is cut
        "2024-03-05+01:00",
        "2024-03-05T",
        "2024-03-05T10",
        "2024-03-05T25:00",
        "2024-03-05T10:60",
        "2024-03-05T10:11:61",
        "2024-03-05T10:11:12.",
        "2024-03-05t10:11",
        "2024-03-05 10:11",
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        try {
            XMLDateTimeToDateTime(text);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1Char('"') + text + QLatin1Char('"'))) << e.what();
        }
    }
}

// --- Typed dates ---------------------------------------------------------------------------------

struct TypedDate {
    const char* locale;
    QString input;
    QDate expected; // invalid: rejected
};

TEST_F(DateUtilsTest, FlexibleDatesFollowTheFieldOrderOfTheLocale)
{
    const TypedDate cases[] = {
        // d-m-y ("dd.MM.yyyy")
        {"da_DK", "5.3.2024", QDate(2024, 3, 5)},
        {"da_DK", "05-03-2024", QDate(2024, 3, 5)},
        {"da_DK", "5/3/24", QDate(2024, 3, 5)},
        {"da_DK", "5\\3 2024", QDate(2024, 3, 5)},
        {"da_DK", "  05.03.2024 ", QDate(2024, 3, 5)},
        {"da_DK", "050324", QDate(2024, 3, 5)},
        {"da_DK", "05032024", QDate(2024, 3, 5)},
        {"da_DK", "29.2.2024", QDate(2024, 2, 29)},
        {"da_DK", "29022024", QDate(2024, 2, 29)},
        {"da_DK", "29.2.2023", QDate()},
        {"da_DK", "290223", QDate()},
        {"da_DK", "31.4.2024", QDate()},
        {"da_DK", "0.3.2024", QDate()},
        {"da_DK", "5.13.2024", QDate()},
        {"da_DK", "5.3.202", QDate()},
        {"da_DK", "5.3.02024", QDate()},
        {"da_DK", "105.3.2024", QDate()},
        {"da_DK", "5.3", QDate()},
        {"da_DK", "5.3.2024.1", QDate()},
        {"da_DK", "5..3.2024", QDate()},
        {"da_DK", "5.3.2024.", QDate()},
        {"da_DK", "a.3.2024", QDate()},
        {"da_DK", "5324", QDate()},
        {"da_DK", "0503202", QDate()},
        {"da_DK", "", QDate()},
        // y-m-d ("yyyy-MM-dd")
        {"sv_SE", "2024-03-05", QDate(2024, 3, 5)},
        {"sv_SE", "24-3-5", QDate(2024, 3, 5)},
        {"sv_SE", "2024 3.5", QDate(2024, 3, 5)},
        {"sv_SE", "20240305", QDate(2024, 3, 5)},
        {"sv_SE", "240305", QDate(2024, 3, 5)},
        {"sv_SE", "05-03-2024", QDate()},
        // m-d-y ("M/d/yy")
        {"en_US", "3/5/2024", QDate(2024, 3, 5)},
        {"en_US", "03-05-24", QDate(2024, 3, 5)},
        {"en_US", "03052024", QDate(2024, 3, 5)},
        {"en_US", "030524", QDate(2024, 3, 5)},
        {"en_US", "12/31/99", QDate(1999, 12, 31)},
        {"en_US", "2/29/24", QDate(2024, 2, 29)},
        {"en_US", "13/1/2024", QDate()},
        // d-m-y with quoted text in the format ("d.MM.yy 'г'.")
        {"bg_BG", "5.3.24", QDate(2024, 3, 5)},
    };
    const QDate untouched(1990, 7, 7);
    for (const TypedDate& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.input.toStdString() + "\"");
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        QDate date = untouched;
        EXPECT_EQ(TryStrToDateFlexible(c.input, date), c.expected.isValid());
        EXPECT_EQ(date, c.expected.isValid() ? c.expected : untouched);
    }
}

TEST_F(DateUtilsTest, TwoDigitYearsFallInTheWindowAroundTheCurrentYear)
{
    const struct {
        int currentYear;
        QString input; // d-m-y
        int expectedYear;
    } cases[] = {
        {2024, "1.1.43", 2043}, {2024, "1.1.44", 1944}, {2024, "1.1.00", 2000}, {2024, "1.1.99", 1999},
        {2019, "1.1.38", 2038}, {2019, "1.1.39", 1939}, {2080, "1.1.00", 2000}, {2080, "1.1.99", 2099},
        {2081, "1.1.00", 2100}, {2081, "1.1.01", 2001}, {2024, "010143", 2043}, {2024, "010144", 1944},
    };
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.currentYear) + " " + c.input.toStdString());
        SetToday(c.currentYear, 6, 15);
        QDate date;
        ASSERT_TRUE(TryStrToDateFlexible(c.input, date));
        EXPECT_EQ(date, QDate(c.expectedYear, 1, 1));
    }
}

// --- Dates under the programs' locales ----------------------------------------------------------

// The machine's default (C.UTF-8) and the locales of the editions.
const char* const kProgramLocales[] = {"C", "en_US", "sv_SE", "da_DK", "lv_LV"};

struct LocaleDates {
    const char* locale;
    QString shown; // 1961-04-15
    QString shortFormat;
    QStringList typed; // each reads as 1961-04-15
};

const LocaleDates kLocaleDates[] = {
    {"C", "15 Apr 1961", "d MMM yyyy", {"15041961", "150461", "15.4.61", "15 apr 1961", "15 APRIL 1961", "15-Apr-61"}},
    {"en_US", "4/15/1961", "M/d/yyyy", {"04151961", "041561", "4/15/61", "4.15.1961"}},
    {"sv_SE", "1961-04-15", "yyyy-MM-dd", {"19610415", "610415", "61-4-15", "1961 04 15"}},
    {"da_DK", "15.04.1961", "dd.MM.yyyy", {"15041961", "150461", "15-4-61", "15/04/1961"}},
    {"lv_LV", "15.04.1961", "dd.MM.yyyy", {"15041961", "150461", "15.4.61", "15 04 1961"}},
};

TEST_F(DateUtilsTest, EachLocaleShowsDatesWithFourDigitYearsAndReadsItsTypedForms)
{
    for (const LocaleDates& c : kLocaleDates) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(ShortDateFormat(), c.shortFormat);
        EXPECT_EQ(DateToShortStr(false, At(1961, 4, 15)), c.shown);
        for (const QString& typed : c.typed) {
            SCOPED_TRACE(typed.toStdString());
            EXPECT_EQ(StrToDateFlexible(typed), QDate(1961, 4, 15));
        }
    }
}

TEST_F(DateUtilsTest, EveryShownDateReadsBackAsTheSameDay)
{
    // Outside the two-digit window (1944-2043) too: a two-digit year could not come back.
    const QDate dates[] = {QDate(1753, 1, 1),  QDate(1930, 1, 5),  QDate(1944, 12, 31), QDate(1961, 4, 15),
                           QDate(2000, 2, 29), QDate(2043, 11, 9), QDate(2090, 6, 1)};
    for (const char* locale : kProgramLocales) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        for (const QDate& date : dates) {
            const QString shown = DateToShortStr(false, date.startOfDay());
            SCOPED_TRACE(std::string(locale) + " " + shown.toStdString());
            QDate read;
            ASSERT_TRUE(TryStrToDateFlexible(shown, read));
            EXPECT_EQ(read, date);
        }
    }
}

TEST_F(DateUtilsTest, MonthNamesAreReadOnlyInTheMonthField)
{
    const TypedDate cases[] = {
        {"C", "15 Apr 1961", QDate(1961, 4, 15)},
        {"C", "1 january 2000", QDate(2000, 1, 1)},
        {"C", "15 Apx 1961", QDate()},
        {"C", "Apr 15 1961", QDate()},
        {"C", "15 1961 Apr", QDate()},
        {"C", "31 Apr 1961", QDate()},
        {"sv_SE", "1961-apr-15", QDate()}, // the Swedish abbreviation is "apr."
        {"sv_SE", "1961 april 15", QDate(1961, 4, 15)},
    };
    for (const TypedDate& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.input.toStdString() + "\"");
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(StrToDateFlexible(c.input), c.expected);
    }
}

// Types the keys one by one into a text that is rewritten in the short format as soon as it reads
// with more than five characters, as the birth-date edits do.
QString TypedKeyByKey(const QString& keys)
{
    QString text;
    for (const QChar key : keys) {
        text += key;
        QDate date;
        if (text.size() > 5 && TryStrToDateWhileTyping(text, date))
            text = DateToShortStr(false, date.startOfDay());
    }
    return text;
}

TEST_F(DateUtilsTest, DigitsTypedOnAfterARewrittenDateReadWithTheDigitsBefore)
{
    const struct {
        const char* locale;
        QString keys;
        QString shown;
    } cases[] = {
        {"C", "15041961", "15 Apr 1961"}, // "150419" reads first as 2019-04-15
        {"C", "150461", "15 Apr 1961"},        {"C", "15042001", "15 Apr 2001"},
        {"en_US", "04151961", "4/15/1961"},    {"sv_SE", "20010415", "2001-04-15"}, // "200104" reads first as 2020-01-04
        {"sv_SE", "610415", "1961-04-15"},     {"da_DK", "15041961", "15.04.1961"},
        {"lv_LV", "15041961", "15.04.1961"},   {"lv_LV", "1504196", "15.04.20196"}, // not a date yet
        {"lv_LV", "150419611", "15.04.19611"},                                      // one digit too many
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.keys.toStdString());
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(TypedKeyByKey(c.keys), c.shown);
    }
}

TEST_F(DateUtilsTest, OnlyAShownDateFromTheTwoDigitWindowIsContinued)
{
    const TypedDate cases[] = {
        {"da_DK", "15.04.201961", QDate(1961, 4, 15)},
        {"da_DK", "15.04.193061", QDate()},  // 1930 never came from two digits
        {"da_DK", "15.4.201961", QDate()},   // not the shown form
        {"da_DK", "15.04.2019 61", QDate()}, // the digits are not typed on
        {"da_DK", "15.04.201913", QDate(1913, 4, 15)},
        {"sv_SE", "2020-01-0415", QDate(2001, 4, 15)},
        {"sv_SE", "2020-01-041", QDate()},
    };
    for (const TypedDate& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.input.toStdString() + "\"");
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        QDate date(1990, 7, 7);
        EXPECT_EQ(TryStrToDateWhileTyping(c.input, date), c.expected.isValid());
        EXPECT_EQ(date, c.expected.isValid() ? c.expected : QDate(1990, 7, 7));
    }
}

// --- Short texts ---------------------------------------------------------------------------------

TEST_F(DateUtilsTest, ShortTextsUseTheLocaleFormatsAndLeaveTheEmptyDateBlank)
{
    const struct {
        const char* locale;
        QDateTime value;
        QString time;
        QString date;
    } cases[] = {
        {"sv_SE", At(2024, 3, 5, 14, 7), "14:07", "2024-03-05"},
        {"da_DK", At(2024, 3, 5, 14, 7), "14.07", "05.03.2024"},
        {"en_US", At(2024, 3, 5, 14, 7), "2:07 PM", "3/5/2024"},
        {"lv_LV", At(2024, 3, 5, 14, 7), "14:07", "05.03.2024"},
        {"C", At(2024, 3, 5, 14, 7, 9), "14:07", "5 Mar 2024"},
        {"sv_SE", At(2024, 3, 5), "00:00", "2024-03-05"},
        {"sv_SE", At(100, 1, 1, 0, 1), "00:01", "0100-01-01"},
        {"sv_SE", EmptyDate(), "", ""},
        {"en_US", QDateTime(), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + Text(c.value));
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        const QString dateTime = c.date.isEmpty() ? QString() : c.date + u' ' + c.time;
        EXPECT_EQ(TimeToShortStr(c.value), c.time);
        EXPECT_EQ(DateToShortStr(false, c.value), c.date);
        EXPECT_EQ(DateToShortStr(true, c.value), dateTime);
        EXPECT_EQ(DateTimeToShortStr(c.value), dateTime);
        if (!dateTime.isEmpty()) {
            EXPECT_EQ(QLocale().toString(c.value.toLocalTime(), ShortDateTimeFormat()), dateTime) << "a date-time edit's form";
        }
    }
}

TEST_F(DateUtilsTest, ShortDatesOfADayHaveFourDigitYearsAndAnInvalidDayIsBlank)
{
    const struct {
        const char* locale;
        QString shown;
    } cases[] = {
        {"C", "15 Apr 1961"}, {"sv_SE", "1961-04-15"}, {"da_DK", "15.04.1961"}, {"lv_LV", "15.04.1961"}, {"en_US", "4/15/1961"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(DateToShortStr(QDate(1961, 4, 15)), c.shown);
        EXPECT_EQ(DateToShortStr(QDate()), QString());
    }
}

TEST_F(DateUtilsTest, ShortTimesShowHoursAndMinutesInTheLocaleOrderAndNeverSeconds)
{
    const struct {
        const char* locale;
        QString afternoon;
        QString morning;
    } cases[] = {
        {"C", "14:07", "08:05"},     {"sv_SE", "14:07", "08:05"},     {"da_DK", "14.07", "08.05"},
        {"lv_LV", "14:07", "08:05"}, {"en_US", "2:07 PM", "8:05 AM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(TimeToShortStr(QTime(14, 7, 9)), c.afternoon);
        EXPECT_EQ(TimeToShortStr(QTime(8, 5, 59)), c.morning);
        EXPECT_EQ(TimeToShortStr(QTime()), QString());
    }
}

TEST_F(DateUtilsTest, ShortTimesOfEveryLocaleShowTheMinuteWithoutSeconds)
{
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        EXPECT_FALSE(ShortTimeFormat().contains(u's')) << ShortTimeFormat().toStdString();
        EXPECT_EQ(TimeToShortStr(QTime(14, 7, 39)), TimeToShortStr(QTime(14, 7)));
        EXPECT_NE(TimeToShortStr(QTime(14, 7)), TimeToShortStr(QTime(14, 8)));
    }
}

TEST_F(DateUtilsTest, DefaultTextHasTheLongTimeWithoutZoneUnlessExactlyMidnight)
{
    const struct {
        const char* locale;
        QDateTime value;
        QString text;
    } cases[] = {
        {"sv_SE", At(2024, 3, 5, 14, 7, 9), "2024-03-05 14:07:09"},
        {"da_DK", At(2024, 3, 5, 14, 7, 9), "05.03.2024 14.07.09"},
        {"sv_SE", At(2024, 3, 5), "2024-03-05"},
        {"sv_SE", At(2024, 3, 5, 0, 0, 1), "2024-03-05 00:00:01"},
        // Locales whose own short date has a two-digit year still show the year whole.
        {"lv_LV", At(2024, 3, 5, 14, 7, 9), "05.03.2024 14:07:09"},
        {"en_US", At(2024, 3, 5), "3/5/2024"},
        {"C", At(2024, 3, 5, 14, 7, 9), "5 Mar 2024 14:07:09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + Text(c.value));
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(DateTimeToStr(c.value), c.text);
    }
}

TEST_F(DateUtilsTest, TheLongTimeHasNoZone)
{
    const struct {
        const char* locale;
        QTime value;
        QString text;
    } cases[] = {
        {"sv_SE", QTime(14, 7, 9, 450), "14:07:09"},
        {"en_GB", QTime(9, 5, 0), "09:05:00"},
        {"da_DK", QTime(14, 7, 9), "14.07.09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(TimeToLongStr(c.value), c.text);
    }
}

// --- Age -----------------------------------------------------------------------------------------

TEST(FormatAge, SwitchesUnitsAtThreeMonthsAndAtOneYearSevenMonths)
{
    const struct {
        QDateTime born;
        QDateTime at;
        QString age;
    } cases[] = {
        {At(2024, 1, 10), At(2024, 1, 10), "0w 0d"},
        {At(2024, 1, 10), At(2024, 1, 15), "0w 5d"},
        {At(2024, 1, 10), At(2024, 1, 27), "2w 3d"},
        {At(2024, 1, 10, 23), At(2024, 1, 17, 1), "1w 0d"},
        {At(2024, 1, 10), At(2024, 4, 9), "12w 6d"},
        {At(2024, 1, 10), At(2024, 4, 10), "3m 0w"},
        {At(2024, 1, 10), At(2024, 6, 18), "5m 1w"},
        {At(2023, 1, 10), At(2024, 8, 9), "18m 4w"},
        {At(2023, 1, 10), At(2024, 8, 10), "1y 7m"},
        {At(2020, 1, 15), At(2024, 4, 20), "4y 3m"},
        {At(2012, 3, 1), At(2024, 3, 1), "12y 0m"},
        {At(2012, 3, 1), At(2024, 2, 29), "11y 11m"},
        // month ends: a month from the 31st is reached on the last day of a shorter month
        {At(2023, 1, 31), At(2023, 4, 29), "12w 4d"},
        {At(2023, 1, 31), At(2023, 4, 30), "3m 0w"},
        {At(2020, 1, 31), At(2021, 2, 28), "13m 0w"},
        {At(2020, 1, 31), At(2021, 8, 30), "18m 4w"},
        {At(2020, 1, 31), At(2021, 8, 31), "1y 7m"},
        // leap-day births
        {At(2020, 2, 29), At(2021, 2, 27), "11m 4w"},
        {At(2020, 2, 29), At(2021, 2, 28), "12m 0w"},
        {At(2020, 2, 29), At(2022, 2, 27), "1y 11m"},
        {At(2020, 2, 29), At(2022, 2, 28), "2y 0m"},
        {At(2020, 2, 29), At(2024, 2, 28), "3y 11m"},
        {At(2020, 2, 29), At(2024, 2, 29), "4y 0m"},
        // no age
        {At(2024, 1, 10), At(2024, 1, 9), ""},
        {EmptyDate(), At(2024, 1, 10), ""},
        {QDateTime(), At(2024, 1, 10), ""},
        {At(2024, 1, 10), QDateTime(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text(c.born) + " at " + Text(c.at));
        EXPECT_EQ(FormatAge(c.born, c.at), c.age);
    }
}

TEST(WholeMeanYears, CountsYearsOfTheMeanLengthTowardsZero)
{
    const struct {
        double days;
        int years;
    } cases[] = {
        {0, 0},
        {365, 0},
        {365.25, 1},
        {730.49, 1},
        {730.5, 2},
        {-365, 0},
        {-365.25, -1},
        {36524.9, 99},
        {36525, 100},
        // ages from birth dates: mean years, so a birthday after a common year is not yet a whole year
        {double(QDate(2000, 2, 29).daysTo(QDate(2024, 2, 28))), 23},
        {double(QDate(2000, 2, 29).daysTo(QDate(2024, 2, 29))), 24},
        {double(QDate(2001, 3, 1).daysTo(QDate(2002, 2, 28))), 0},
        {double(QDate(2001, 3, 1).daysTo(QDate(2002, 3, 1))), 0},
        {double(QDate(2001, 3, 1).daysTo(QDate(2002, 3, 2))), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(WholeMeanYears(c.days), c.years);
    }
}

TEST(MeanMonths, SpansOfDaysInMonthsOfTheMeanLengthAndWholeOnesTowardsZero)
{
    const struct {
        double days;
        double months;
        int whole;
    } cases[] = {
        {0, 0, 0},        {30, 30 / 30.4375, 0},    {30.4375, 1, 1}, {31, 31 / 30.4375, 1},    {365, 365 / 30.4375, 11},
        {365.25, 12, 12}, {366, 366 / 30.4375, 12}, {1461, 48, 48},  {-31, -31 / 30.4375, -1}, {-30, -30 / 30.4375, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_DOUBLE_EQ(MeanMonths(c.days), c.months);
        EXPECT_EQ(WholeMeanMonths(c.days), c.whole);
    }
}

} // namespace
} // namespace qor
