/*
 * Checks the drug line's rules on fixed inputs, without widgets or data sets. The period and
 * dosage tests run through tables and print the input with a failure, so the failing row can be
 * told; the remaining edge values are checked one by one. EXPECT is used throughout, so one
 * failure does not hide the next.
 */
#include "PrescLineRules.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(PrescLineRulesTest, APeriodEndsByItsUnit)
{
    // The two cases from 31 January cover a month without that day: the period ends on the 28th in
    // 2026 and on the 29th in the leap year 2028.
    const struct {
        int count;
        TPeriodUnit unit;
        QDate start;
        QDate end;
    } cases[] = {
        {10, TPeriodUnit::Days, QDate(2026, 3, 1), QDate(2026, 3, 10)},
        {1, TPeriodUnit::Days, QDate(2026, 3, 1), QDate(2026, 3, 1)},
        {2, TPeriodUnit::Weeks, QDate(2026, 3, 1), QDate(2026, 3, 15)},
        {1, TPeriodUnit::Months, QDate(2026, 1, 31), QDate(2026, 2, 28)},
        {1, TPeriodUnit::Months, QDate(2028, 1, 31), QDate(2028, 2, 29)},
    };
    for (const auto& test : cases)
        EXPECT_EQ(EndDateFor(test.count, int(test.unit), test.start), test.end) << test.count << " " << int(test.unit);
    // 0 is no value of TPeriodUnit, so the count of 5 has no effect.
    EXPECT_EQ(EndDateFor(5, 0, QDate(2026, 3, 1)), QDate(2026, 3, 1)) << "an unknown unit keeps the start";
    EXPECT_EQ(PeriodDays(QDate(2026, 3, 1), QDate(2026, 3, 10)), 10);
    EXPECT_EQ(PeriodUnitTexts(1), (QStringList{"Day", "Week", "Month"}));
    EXPECT_EQ(PeriodUnitTexts(2), (QStringList{"Days", "Weeks", "Months"}));
    EXPECT_TRUE(PeriodUnitTexts(0).isEmpty());
    EXPECT_EQ(TreatmentPeriodDays(2, TPeriodUnit::Weeks), 14);
    EXPECT_EQ(TreatmentPeriodDays(1, TPeriodUnit::Months), 30);
}

TEST(PrescLineRulesTest, TheNumberWordDecidesWhichFormWordIsReplaced)
{
    // In the first case "Tablet" is also found inside "tablets", and the s left behind makes
    // "capsules". "10" is plural although it starts with 1, and "TABLET" is no number word, so
    // that dosage is singular.
    const struct {
        const char* dosage;
        bool plural;
        const char* changed;
    } cases[] = {
        {"1 tablet 2 times daily (tablets)", false, "1 capsule 2 times daily (capsules)"},
        {"2 tablets daily", true, "2 capsules daily"},
        {"10 tablets in all", true, "10 capsules in all"},
        {"TABLET as needed", false, "capsule as needed"},
        {"tablet", false, "capsule"},
        {"", false, ""},
    };
    for (const auto& test : cases) {
        const QString dosage = QString::fromLatin1(test.dosage);
        EXPECT_EQ(DosageIsPlural(dosage), test.plural) << test.dosage;
        EXPECT_EQ(DosageWithForm(dosage, QStringLiteral("Tablet"), QStringLiteral("Tablets"), QStringLiteral("capsule"),
                                 QStringLiteral("capsules")),
                  QString::fromLatin1(test.changed))
            << test.dosage;
    }
}

TEST(PrescLineRulesTest, TextsOfTheLineAreKeptAsStored)
{
    EXPECT_EQ(StoredAtc(QStringLiteral(" N02BE01 , M01AE01 ")), QStringLiteral("N02BE01,M01AE01"));
    EXPECT_EQ(DosageWhenNecessary(QStringLiteral("1 tablet"), true, QStringLiteral(" when necessary")),
              QStringLiteral("1 tablet when necessary"));
    // The words include their leading blank, so removing both leaves just the comma behind "1
    // tablet".
    EXPECT_EQ(DosageWhenNecessary(QStringLiteral("1 tablet When Necessary, when necessary"), false,
                                  QStringLiteral(" when necessary")),
              QStringLiteral("1 tablet,"));
    EXPECT_EQ(DosageWhenNecessary(QStringLiteral("1 tablet When Necessary, when necessary"), false,
                                  QStringLiteral(" when necessary"), TWordsRemoved::First),
              QStringLiteral("1 tablet, when necessary"));
    EXPECT_EQ(DosageWhenNecessary(QStringLiteral("1 tablet"), false, QStringLiteral(" when necessary"), TWordsRemoved::First),
              QStringLiteral("1 tablet"));
    EXPECT_EQ(LineCost(4.5, 0), 4.5);
    EXPECT_EQ(LineCost(4.5, 3), 13.5);
    // 2 x 100 / 3 is 66.67, truncated to 66.
    EXPECT_EQ(DddDays(2, 100, 3), 66);
    EXPECT_EQ(DddDays(2, 100, 0), 0);
}

} // namespace
} // namespace qor::test
