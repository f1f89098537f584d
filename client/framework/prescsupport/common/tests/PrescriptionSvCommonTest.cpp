/*
 * Pins down the combo contents, letter codes, limits and version states that the prescription
 * dialogs take from PrescriptionSvCommon. Most cases sit in small tables whose loops print the
 * failing row. The combo tests reuse one widget across several fills, so their steps depend on
 * order: each fill starts from what the previous one left behind.
 */
#include "DataSet.h"
#include "PrescriptionSvCommon.h"

#include <QComboBox>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

// Flattens a combo to "text:data" strings so that one comparison covers order, captions and stored
// numbers. An entry without data would read as 0, since toInt() on an empty variant gives 0.
QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << QStringLiteral("%1:%2").arg(combo.itemText(i)).arg(combo.itemData(i).toInt());
    return items;
}

TEST(PrescriptionSvCommonTest, OutputTypesOfferElectronicSendingOnlyBelowKindTwo)
{
    QComboBox combo;
    // The stale entry proves that filling replaces the old contents instead of appending to them.
    combo.addItem(QStringLiteral("old"));
    FillOutputTypeCombo(combo, 1);
    EXPECT_EQ(Items(combo), (QStringList{"None:0", "Printer:1", "Telephone prescription:2", "e-Prescription:3"}));
    FillOutputTypeCombo(combo, 2);
    EXPECT_EQ(Items(combo), (QStringList{"None:0", "Printer:1", "Telephone prescription:2"}));
}

TEST(PrescriptionSvCommonTest, OutputTypeLettersGoBothWays)
{
    const struct {
        int type;
        const char* letter;
    } cases[] = {{0, "N"}, {1, "P"}, {2, "T"}, {3, "E"}};
    for (const auto& c : cases) {
        EXPECT_EQ(OutputTypeLetter(c.type), QString::fromLatin1(c.letter));
        EXPECT_EQ(OutputTypeFromLetter(QString::fromLatin1(c.letter)), c.type);
    }
    // Numbers outside 0 to 3 fall back to "N" rather than to an empty text.
    EXPECT_EQ(OutputTypeLetter(4), QStringLiteral("N"));
    EXPECT_EQ(OutputTypeLetter(-1), QStringLiteral("N"));
    // Reading a letter is case-sensitive and takes the whole string, so "e" and "PP" both end as
    // type 0.
    EXPECT_EQ(OutputTypeFromLetter(QStringLiteral("e")), 0);
    EXPECT_EQ(OutputTypeFromLetter(QStringLiteral("PP")), 0);
}

TEST(PrescriptionSvCommonTest, IntervalPeriodsKeepTheSelectionAcrossCounts)
{
    QComboBox combo;
    FillIntervalPeriodCombo(combo, 1);
    EXPECT_EQ(Items(combo), (QStringList{"day:1", "week:2", "month:3"}));
    EXPECT_EQ(combo.currentIndex(), 0);
    // The selection is kept by position, not by caption: index 1 is "week" for a count of 1 and
    // "weeks" for 3.
    combo.setCurrentIndex(1);
    FillIntervalPeriodCombo(combo, 3);
    EXPECT_EQ(Items(combo), (QStringList{"days:1", "weeks:2", "months:3"}));
    EXPECT_EQ(combo.currentText(), QStringLiteral("weeks"));
    FillIntervalPeriodCombo(combo, 1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("week"));
    // A count of 0 empties the combo and so loses the selection; the next fill starts again at the
    // first entry.
    FillIntervalPeriodCombo(combo, 0);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
    FillIntervalPeriodCombo(combo, 2);
    EXPECT_EQ(combo.currentText(), QStringLiteral("days"));
}

TEST(PrescriptionSvCommonTest, IntervalPeriodTextsOfStoredLetters)
{
    // A count of 0 takes the singular here, although the combo offers nothing for 0. An unknown or
    // empty letter gives an empty text.
    const struct {
        const char* letter;
        int count;
        const char* text;
    } cases[] = {{"D", 1, "day"},   {"D", 2, "days"},    {"W", 0, "week"}, {"W", 5, "weeks"},
                 {"M", 1, "month"}, {"M", 12, "months"}, {"d", 1, ""},     {"", 2, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(IntervalPeriodText(QString::fromLatin1(c.letter), c.count), QString::fromLatin1(c.text)) << c.letter << c.count;
}

TEST(PrescriptionSvCommonTest, TheIntervalSpinFollowsTheSelectedPeriod)
{
    QComboBox combo;
    QSpinBox spin;
    // QSpinBox starts with a maximum of 99, so 999 makes it visible that a combo without a
    // selection leaves the limit untouched.
    spin.setMaximum(999);
    SetIntervalSpinLimit(combo, spin);
    EXPECT_EQ(spin.maximum(), 999);
    FillIntervalPeriodCombo(combo, 2);
    // In the order of the combo entries: days, weeks, months.
    const int limits[] = {366, 52, 12};
    for (int i = 0; i < 3; ++i) {
        combo.setCurrentIndex(i);
        SetIntervalSpinLimit(combo, spin);
        EXPECT_EQ(spin.maximum(), limits[i]) << i;
    }
}

TEST(PrescriptionSvCommonTest, DispensesWithinAYearOfTheStart)
{
    // The first dispense falls on the start date, so n dispenses span n - 1 intervals. 5 x 3
    // months reach 12 months and pass, 6 x 3 reach 15 and fail. One dispense spans nothing, hence
    // 400 days pass. 2 x 365 days land exactly on 15 January 2027, which still counts; 27 x 2
    // weeks are 364 days. The unknown kind 7 is not limited.
    const QDate january15(2026, 1, 15);
    const struct {
        int dispenses;
        int interval;
        int kind;
        bool within;
    } cases[] = {{13, 1, ipMonth, true}, {5, 3, ipMonth, true},  {6, 3, ipMonth, false},
                 {1, 400, ipDay, true},  {2, 365, ipDay, true},  {2, 366, ipDay, false},
                 {27, 2, ipWeek, true},  {28, 2, ipWeek, false}, {9, 99, 7, true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsDispenseIntervalWithinYear(c.dispenses, c.interval, c.kind, january15), c.within)
            << c.dispenses << "x" << c.interval << " kind " << c.kind;
}

TEST(PrescriptionSvCommonTest, NumberWordsOneToTwelve)
{
    EXPECT_EQ(NumberWord(1), QStringLiteral("One"));
    EXPECT_EQ(NumberWord(7), QStringLiteral("Seven"));
    EXPECT_EQ(NumberWord(12), QStringLiteral("Twelve"));
    EXPECT_EQ(NumberWord(0), QString());
    EXPECT_EQ(NumberWord(13), QString());
}

TEST(PrescriptionSvCommonTest, SentVersionStateOfTheSentMessages)
{
    DataSet sent;
    sent.AddFieldDef({QStringLiteral("Version"), FieldType::Integer});
    // State 0 means that nothing was sent, 1 that messages exist but none with the asked version,
    // 2 that one has it. Versions 1 and 3 leave a gap at 2, and the match may be the first row as
    // well as the last.
    EXPECT_EQ(SentVersionState(sent, 1), 0);
    for (int version : {1, 3}) {
        sent.Append();
        sent.FieldByName(QStringLiteral("Version")).SetAsInteger(version);
        sent.Post();
    }
    EXPECT_EQ(SentVersionState(sent, 2), 1);
    EXPECT_EQ(SentVersionState(sent, 3), 2);
    EXPECT_EQ(SentVersionState(sent, 1), 2);
}

} // namespace
} // namespace qor::test
