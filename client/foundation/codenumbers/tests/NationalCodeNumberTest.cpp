#include "CodeNumberHandler.h"
#include "CodeNumberTestSupport.h"
#include "DateUtils.h"
#include "ManualClock.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

struct NationalCase {
    const char* input;
    const char* type;
    const char* normalised;
    const char* display;
    const char* sex;
    QDate birthDate; // invalid: none derived
};

void PrintTo(const NationalCase& c, std::ostream* os)
{
    *os << c.input;
}

// The Swedish, Danish and Latvian definitions in the server's order (by name); today is 2024-12-18.
class NationalCodeNumberTest : public ::testing::Test {
protected:
    static std::shared_ptr<THelper> NationalTypes()
    {
        QList<TCodeNumberTypeRow> rows;
        for (const char* country : {"DK", "LV", "SE"})
            rows.append({QString::fromLatin1(country), false, test::NationalDefinition(QString::fromLatin1(country))});
        return std::make_shared<THelper>(std::make_unique<test::ListCodeNumberTypeSource>(rows));
    }

    TCodeNumberHandler Classify(const QString& input)
    {
        TCodeNumberHandler handler(m_types);
        handler.SetCodeNumber(input);
        return handler;
    }

    test::ManualClock m_clock{QDateTime(QDate(2024, 12, 18), QTime(10, 0))};
    std::shared_ptr<THelper> m_types = NationalTypes();
};

class AcceptedNumberTest : public NationalCodeNumberTest, public ::testing::WithParamInterface<NationalCase> {};

TEST_P(AcceptedNumberTest, GivesTheResultsOfItsType)
{
    const NationalCase& c = GetParam();
    const TCodeNumberHandler handler = Classify(QString::fromLatin1(c.input));
    ASSERT_TRUE(handler.IsValid());
    EXPECT_EQ(handler.CodeNumberType(), QString::fromLatin1(c.type));
    EXPECT_EQ(handler.CodeNumber(), QString::fromLatin1(c.normalised));
    EXPECT_EQ(handler.DisplayCodeNumber(), QString::fromLatin1(c.display));
    EXPECT_EQ(handler.Sex(), QString::fromLatin1(c.sex));
    if (c.birthDate.isValid())
        EXPECT_EQ(handler.BirthDate(), c.birthDate.startOfDay());
    else
        EXPECT_TRUE(IsEmptyDate(handler.BirthDate())) << handler.BirthDate().toString(Qt::ISODate).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Swedish, AcceptedNumberTest,
    ::testing::Values(NationalCase{"811218-9876", "SE", "198112189876", "19811218-9876", "M", QDate(1981, 12, 18)},
                      NationalCase{"8112189876", "SE", "198112189876", "19811218-9876", "M", QDate(1981, 12, 18)},
                      NationalCase{"198112189876", "SE", "198112189876", "19811218-9876", "M", QDate(1981, 12, 18)},
                      NationalCase{"19811218-9876", "SE", "198112189876", "19811218-9876", "M", QDate(1981, 12, 18)},
                      NationalCase{" 811218-9876 ", "SE", "198112189876", "19811218-9876", "M", QDate(1981, 12, 18)},
                      NationalCase{"811218+9876", "SE", "188112189876", "18811218-9876", "M", QDate(1881, 12, 18)},
                      NationalCase{"100101-1236", "SE", "201001011236", "20100101-1236", "M", QDate(2010, 1, 1)},
                      NationalCase{"100101+1236", "SE", "191001011236", "19100101-1236", "M", QDate(1910, 1, 1)},
                      NationalCase{"241218-1006", "SE", "202412181006", "20241218-1006", "F", QDate(2024, 12, 18)},
                      NationalCase{"241219-1005", "SE", "192412191005", "19241219-1005", "F", QDate(1924, 12, 19)}));

INSTANTIATE_TEST_SUITE_P(
    Danish, AcceptedNumberTest,
    ::testing::Values(NationalCase{"070761-4285", "DK", "0707614285", "070761-4285", "M", QDate(1961, 7, 7)},
                      NationalCase{"0707614285", "DK", "0707614285", "070761-4285", "M", QDate(1961, 7, 7)},
                      NationalCase{"010120-0000", "DK", "0101200000", "010120-0000", "F", QDate(1920, 1, 1)},
                      NationalCase{"150350-4002", "DK", "1503504002", "150350-4002", "F", QDate(1950, 3, 15)},
                      NationalCase{"150350-9004", "DK", "1503509004", "150350-9004", "F", QDate(1950, 3, 15)},
                      NationalCase{"311299-5004", "DK", "3112995004", "311299-5004", "F", QDate(1899, 12, 31)},
                      NationalCase{"010158-6006", "DK", "0101586006", "010158-6006", "F", QDate(1858, 1, 1)},
                      // born after September 2007: no modulus-11 check digit needed
                      NationalCase{"150310-4000", "DK", "1503104000", "150310-4000", "F", QDate(2010, 3, 15)}));

INSTANTIATE_TEST_SUITE_P(
    Latvian, AcceptedNumberTest,
    ::testing::Values(NationalCase{"161175-19997", "LV", "16117519997", "161175-19997", "", QDate(1975, 11, 16)},
                      NationalCase{"16117519997", "LV", "16117519997", "161175-19997", "", QDate(1975, 11, 16)},
                      NationalCase{"191288-12308", "LV", "19128812308", "191288-12308", "", QDate(1988, 12, 19)},
                      NationalCase{"010105-20005", "LV", "01010520005", "010105-20005", "", QDate(2005, 1, 1)},
                      NationalCase{"010199-00004", "LV", "01019900004", "010199-00004", "", QDate(1899, 1, 1)},
                      NationalCase{"325794-61005", "LV", "32579461005", "325794-61005", "", QDate()}));

class RejectedNumberTest : public NationalCodeNumberTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RejectedNumberTest, KeepsTheInputAsDisplayOnly)
{
    const QString input = QString::fromLatin1(GetParam());
    const TCodeNumberHandler handler = Classify(input);
    EXPECT_FALSE(handler.IsValid());
    EXPECT_EQ(handler.DisplayCodeNumber(), input);
    EXPECT_EQ(handler.CodeNumber(), QString());
    EXPECT_EQ(handler.CodeNumberType(), QString());
    EXPECT_EQ(handler.Sex(), QString());
    EXPECT_TRUE(IsEmptyDate(handler.BirthDate()));
}

INSTANTIATE_TEST_SUITE_P(All, RejectedNumberTest,
                         ::testing::Values("811218-9875", // Swedish check digit
                                           "19811218-9875",
                                           "20811218-9876", // Swedish, born in the future
                                           "811318-9875",   // Swedish, no such month
                                           "070761-4286",   // Danish check digit, born before October 2007
                                           "310261-4002",   // Danish, no such day
                                           "161175-19998",  // Latvian check digit
                                           "161175-39904",  // Latvian century digit
                                           "300275-19900",  // Latvian, no such day
                                           "81121-9876", "abc", "", "   "));

} // namespace
} // namespace qor
