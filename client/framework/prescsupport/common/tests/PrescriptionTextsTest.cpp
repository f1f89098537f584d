/*
 * Checks the texts and small decisions of PrescriptionTexts and the row list of CopyPrescList. The
 * text tests run tables of inputs through one function each and compare exact strings, trailing
 * blanks included. The age test works from a fixed date, and the list test follows one list from
 * empty through filled to cleared.
 */
#include "CopyPrescList.h"
#include "ManualClock.h"
#include "PrescriptionTexts.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(PrescriptionTextsTest, FormTypeLetters)
{
    EXPECT_EQ(FormTypeLetter(0), QStringLiteral("P"));
    EXPECT_EQ(FormTypeLetter(1), QStringLiteral("S"));
}

TEST(PrescriptionTextsTest, DrugLabelTakesTheStrengthTextBeforeTheNumber)
{
    // A strength text replaces both number and unit. Without one the number is written plainly, so
    // a million must not turn into 1e+06, and a number of 0 is dropped while the unit stays.
    const struct {
        const char* strength;
        double number;
        const char* expected;
    } cases[] = {{"", 500, "Paracetamol 500 mg"},
                 {"", 0, "Paracetamol mg"},
                 {"", 0.25, "Paracetamol 0.25 mg"},
                 {"", 1000000, "Paracetamol 1000000 mg"},
                 {"500 mg/ml", 500, "Paracetamol 500 mg/ml"}};
    for (const auto& c : cases)
        EXPECT_EQ(DrugLabelText(QStringLiteral("Paracetamol"), QString::fromUtf8(c.strength), QStringLiteral("mg"), c.number),
                  QString::fromUtf8(c.expected))
            << c.expected;
}

TEST(PrescriptionTextsTest, PackSizeWritesTheSecondMultiplierFirst)
{
    // Parts that are 0 are left out together with their "x". The trailing blank belongs to the
    // numeric part, so "4x" has none. 0.1f must print as "0.1" without the digits a float gains
    // when widened to double.
    const struct {
        int multiplier1;
        int multiplier2;
        float numeric;
        const char* expected;
    } cases[] = {{10, 3, 100, "3x10x100 "}, {10, 0, 100, "10x100 "}, {0, 0, 2.5f, "2.5 "},
                 {0, 0, 0.1f, "0.1 "},      {4, 0, 0, "4x"},         {0, 0, 0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(PackSizeText(c.multiplier1, c.multiplier2, c.numeric), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(PrescriptionTextsTest, AtcCodesMatchOverTheShorterTrimmedLengthUntrimmed)
{
    // The trimmed lengths decide how many characters count, but the comparison runs on the
    // untrimmed texts. " N02" and "N02" both have length 3, so " N0" meets "N02" and fails, while
    // "N02 " passes. A blank code has length 0 and matches nothing.
    const struct {
        const char* a;
        const char* b;
        bool match;
    } cases[] = {{"N02", "N02BE01", true}, {"N02BE01", "N02", true},      {" N02", "N02", false}, {"N02 ", "N02", true},
                 {"n02", "N02", false},    {"N02BE01", "N02BF01", false}, {"", "N02", false},     {"N02", "   ", false}};
    for (const auto& c : cases)
        EXPECT_EQ(AtcCodesMatch(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.match) << c.a << "|" << c.b;
}

TEST(PrescriptionTextsTest, ChildbearingAgeIsElevenToFiftyWholeYearsOfAWoman)
{
    const ManualClock clock(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    // Must stay the same date as the clock's, because the birth dates below are counted from it.
    const QDate today(2026, 6, 15);
    // Both ends are tested at the birthday: 51 years today is out, a month short of that is still
    // 50 and in; 11 years today is in, one day short is 10 and out. The sex letter is
    // case-sensitive, and a missing birth date gives false.
    const struct {
        const char* sex;
        QDate birth;
        bool expected;
    } cases[] = {{"F", today.addYears(-51), false},
                 {"F", today.addYears(-51).addMonths(1), true},
                 {"F", today.addYears(-30), true},
                 {"F", today.addYears(-11), true},
                 {"F", today.addYears(-11).addDays(1), false},
                 {"M", today.addYears(-30), false},
                 {"f", today.addYears(-30), false},
                 {"F", QDate(), false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsWomanOfChildbearingAge(QString::fromUtf8(c.sex), c.birth), c.expected)
            << c.sex << " " << c.birth.toString(Qt::ISODate).toStdString();
}

TEST(CopyPrescListTest, KeepsTheRowsInOrderUntilCleared)
{
    TCopyPrescList list;
    EXPECT_EQ(list.Count(), 0);
    list.Add(7, -1, QStringLiteral("A"));
    list.Add(9, 2, QStringLiteral("F"));
    // Stops the test on a wrong count, since reading Items(1) needs two rows. The index is
    // zero-based.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(1), (TPrescCopyRec{9, 2, QStringLiteral("F")}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
} // namespace qor::test
