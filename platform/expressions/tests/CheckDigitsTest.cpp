/*
 * Runs the five national check-digit functions over tables of numbers, one parameterized suite for
 * each function. The cases share NumberCase, and each test body only converts the text and
 * compares the answer with the expected flag. Beside correct numbers, the tables hold changed and
 * swapped digits, wrong lengths and misplaced separators, so they pin the accepted format as well
 * as the arithmetic.
 */
#include "CheckDigits.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

struct NumberCase {
    const char* number;
    bool valid;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown as its number and
// not as raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << '"' << c.number << "\" " << (c.valid ? "valid" : "invalid");
}

using CheckDigitTest = ::testing::TestWithParam<NumberCase>;

// Each check has a class of its own because TEST_P and its case table are tied together by the
// class name.
class SwedishMod10Test : public CheckDigitTest {};
TEST_P(SwedishMod10Test, ChecksTheLuhnDigit)
{
    EXPECT_EQ(IsValidSwedishMod10(QString::fromUtf8(GetParam().number)), GetParam().valid);
}
// For 811218987 the doubled and single digits add up to 7+1+2+2+2+8+9+8+5 = 44, so the check digit
// is 6. In the twelve-digit form the century must stay out of the sum: it would add 11 and turn 50
// into 61.
INSTANTIATE_TEST_SUITE_P(Numbers, SwedishMod10Test,
                         ::testing::Values(NumberCase{"811218-9876", true}, // the tax agency's example
                                           NumberCase{"8112189876", true},
                                           NumberCase{"811218+9876", true}, // "+" for a person of a hundred years or more
                                           NumberCase{"19811218-9876", true}, NumberCase{"198112189876", true},
                                           NumberCase{"670919-9530", true}, NumberCase{" 670919-9530 ", true},
                                           NumberCase{"811218-9875", false},
                                           NumberCase{"811218-9867", false}, // two digits swapped
                                           NumberCase{"670919-9531", false}, NumberCase{"811218-987", false},
                                           NumberCase{"81121-89876", false}, // separator in the wrong place
                                           NumberCase{"811218/9876", false}, NumberCase{"81121a-9876", false},
                                           NumberCase{"", false}));

class DanishMod11Test : public CheckDigitTest {};
TEST_P(DanishMod11Test, ChecksTheWeightedSum)
{
    EXPECT_EQ(IsValidDanishMod11(QString::fromUtf8(GetParam().number)), GetParam().valid);
}
// The weights 4,3,2,7,6,5,4,3,2,1 give 0+21+0+49+36+5+16+6+16+5 = 154 = 14 * 11 for the first
// number. Ending in 6 gives 155, which is no multiple of 11.
INSTANTIATE_TEST_SUITE_P(Numbers, DanishMod11Test,
                         ::testing::Values(NumberCase{"070761-4285", true}, // the CPR office's example
                                           NumberCase{"0707614285", true}, NumberCase{"070761-4286", false},
                                           NumberCase{"070761-4258", false}, NumberCase{"170761-4285", false},
                                           NumberCase{"070761-428", false}, NumberCase{"07076-14285", false},
                                           NumberCase{"070761+4285", false}));

class LatvianMod11Test : public CheckDigitTest {};
TEST_P(LatvianMod11Test, ChecksTheLastDigit)
{
    EXPECT_EQ(IsValidLatvianMod11(QString::fromUtf8(GetParam().number)), GetParam().valid);
}
// The weighted sum of 1611751999 is 291, and (1101 - 291) mod 11 = 7, the last digit. For
// 1611751992 the sum is 277 and the result is 10. Codes starting with 32 still need eleven digits
// in the right format.
INSTANTIATE_TEST_SUITE_P(Numbers, LatvianMod11Test,
                         ::testing::Values(NumberCase{"161175-19997", true}, NumberCase{"16117519997", true},
                                           NumberCase{"161175-19996", false}, NumberCase{"161175-19979", false},
                                           NumberCase{"161175-19920", false}, // the formula gives 10: no digit can be right
                                           NumberCase{"161175-1999", false},
                                           NumberCase{"321234-56789", true}, // codes without a birth date have no check digit
                                           NumberCase{"32123456780", true}, NumberCase{"3212345678", false},
                                           NumberCase{"32123A-56789", false}));

class SwissMod11Test : public CheckDigitTest {};
TEST_P(SwissMod11Test, ChecksTheLastDigit)
{
    EXPECT_EQ(IsValidSwissMod11(QString::fromUtf8(GetParam().number)), GetParam().valid);
}
// The weights 5,4,3,2,7,6,5,4,3,2 give 173 for 1234567811; 173 mod 11 = 8, and 11 - 8 = 3 is the
// last digit. For 1234567813 the sum is 177, which leaves 1 and so gives 10.
INSTANTIATE_TEST_SUITE_P(Numbers, SwissMod11Test,
                         ::testing::Values(NumberCase{"123.45.678.113", true}, NumberCase{"12345678113", true},
                                           NumberCase{"123.45.678.114", false}, NumberCase{"123.45.687.113", false},
                                           NumberCase{"123.45.678.130", false}, // the remainder gives 10: no digit can be right
                                           NumberCase{"123.45.678.11", false}, NumberCase{"123-45-678-113", false},
                                           NumberCase{"1234.5.678.113", false},
                                           NumberCase{"756.1234.5678.97",
                                                      false})); // the thirteen-digit form has an EAN check, not this one

class IcelandicMod11Test : public CheckDigitTest {};
TEST_P(IcelandicMod11Test, ChecksTheNinthDigit)
{
    EXPECT_EQ(IsValidIcelandicMod11(QString::fromUtf8(GetParam().number)), GetParam().valid);
}
// The weights 3,2,7,6,5,4,3,2 give 79 for 12017433; 79 mod 11 = 2, and 11 - 2 = 9 is the ninth
// digit. For 12017438 the sum is 89, which leaves 1 and so gives 10.
INSTANTIATE_TEST_SUITE_P(Numbers, IcelandicMod11Test,
                         ::testing::Values(NumberCase{"120174-3399", true}, NumberCase{"1201743399", true},
                                           NumberCase{"010130-2989", true}, NumberCase{"120174-3389", false},
                                           NumberCase{"120174-3393",
                                                      true}, // the check is the ninth digit; the last is the century
                                           NumberCase{"120174-3809", false}, // the remainder gives 10: not written as 0
                                           NumberCase{"120174-339", false}, NumberCase{"12017-43399", false}));

} // namespace
} // namespace qor
