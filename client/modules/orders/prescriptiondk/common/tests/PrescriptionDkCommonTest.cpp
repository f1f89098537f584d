/*
 * Checks the helpers that the Danish prescription frames share: output types and their delivery
 * letters, the one-line drug summary, the fertile-age rule and the module's settings. Most tests
 * run a table of cases through one function and print the case's input on failure. The age tests
 * fix today's date with a ManualClock, because IsWomanOfFertileAge takes no date of its own. The
 * settings test works on a local TRegItem tree, so nothing outlives it.
 */
#include "DataSet.h"
#include "Error.h"
#include "FieldDefBuilders.h"
#include "ManualClock.h"
#include "PrescDkFacade.h"
#include "PrescriptionDkCommon.h"
#include "PrescriptionDkSettings.h"
#include "RegItem.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescDkFacade::Fields;

// Renders each entry as "text=data", so one comparison covers texts, values and order. An entry
// without data shows 0.
QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << QStringLiteral("%1=%2").arg(combo.itemText(i)).arg(combo.itemData(i).toInt());
    return items;
}

TEST(PrescriptionDkCommonTest, OutputTypesAndDeliveryLetters)
{
    QComboBox combo;
    // An entry left from before must be gone after the fill, which shows that filling replaces the
    // list instead of adding to it.
    combo.addItem(QStringLiteral("stale"));
    FillOutputTypeDkCombo(combo, false);
    EXPECT_EQ(Items(combo), (QStringList{"None=0", "Printer=1", "e-Prescription=2"}));
    FillOutputTypeDkCombo(combo, true);
    EXPECT_EQ(Items(combo), (QStringList{"None=0", "Printer=1"}));

    // The way back is not always the letter that went in: only the capitals "P" and "E" have a
    // type of their own. "T", lower-case "p" and the empty string all become dkNone and come back
    // as "N".
    const struct {
        const char* letter;
        int outputType;
        const char* back;
    } cases[] = {{"P", dkPrinter, "P"}, {"E", dkEPrescription, "E"}, {"N", dkNone, "N"},
                 {"T", dkNone, "N"},    {"p", dkNone, "N"},          {"", dkNone, "N"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DeliveryTypeToOutputType(QString::fromLatin1(c.letter)), c.outputType) << c.letter;
        EXPECT_EQ(OutputTypeToDeliveryType(c.outputType), QString::fromLatin1(c.back)) << c.letter;
    }
    EXPECT_EQ(OutputTypeToDeliveryType(7), QStringLiteral("N"));
}

TEST(PrescriptionDkCommonTest, DrugLineSummaryJoinsTheTrimmedPartsThatAreThere)
{
    using namespace FieldDefBuilders;
    DataSet row;
    for (const FieldDef& field : {Text(kName, 50), Memo(kDosage), Text(kIndication, 50)})
        row.AddFieldDef(field);
    // A part that is blank after trimming takes its separator with it: the second case has a
    // dosage of two spaces and gives one comma, not two.
    const struct {
        const char* name;
        const char* dosage;
        const char* indication;
        const char* expected;
    } cases[] = {{" Metformin ", "1 tablet 2 gange daglig ", " mod sukkersyge",
                  "Metformin, 1 tablet 2 gange daglig, mod sukkersyge"},
                 {"Metformin", "  ", "mod sukkersyge", "Metformin, mod sukkersyge"},
                 {"Metformin", "", "", "Metformin"}};
    for (const auto& c : cases) {
        // Each case gets a row of its own, and the summary reads the row just posted.
        row.Append();
        row.FieldByName(kName).SetAsString(QString::fromUtf8(c.name));
        row.FieldByName(kDosage).SetAsString(QString::fromUtf8(c.dosage));
        row.FieldByName(kIndication).SetAsString(QString::fromUtf8(c.indication));
        row.Post();
        EXPECT_EQ(DrugLineSummary(row), QString::fromUtf8(c.expected));
    }
}

TEST(PrescriptionDkCommonTest, FertileAgeIsElevenToFiftyOrAnUnknownBirthDate)
{
    const ManualClock clock(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    // Both ends are tested on either side, and a missing birth date counts as fertile for "F"
    // only.
    const struct {
        const char* sex;
        QDate birthDate;
        bool fertile;
    } cases[] = {{"F", QDate(1975, 6, 15), false}, // 51
                 {"F", QDate(1976, 6, 20), true},  // 49 years and 11 months
                 {"F", QDate(2015, 6, 1), true},   // 11
                 {"F", QDate(2016, 6, 1), false},  // 10
                 {"F", QDate(), true},
                 {"M", QDate(), false},
                 {"M", QDate(1990, 1, 1), false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsWomanOfFertileAge(QString::fromLatin1(c.sex), c.birthDate), c.fertile)
            << c.sex << " " << c.birthDate.toString(Qt::ISODate).toStdString();
}

TEST(PrescriptionDkCommonTest, FertileAgeCountsMonthsOfAverageLength)
{
    // Spans whose calendar age differs from the age in 30.4375-day months.
    const struct {
        QDate today;
        QDate birthDate;
        bool fertile;
    } cases[] = {{QDate(2027, 3, 1), QDate(1976, 3, 1), true},     // 18627 days: still 50
                 {QDate(2027, 6, 15), QDate(2016, 6, 15), false}}; // 4017 days: still 10
    for (const auto& c : cases) {
        // The clock is made anew inside the loop because each case has its own today.
        const ManualClock clock(QDateTime(c.today, QTime(10, 0)));
        EXPECT_EQ(IsWomanOfFertileAge(QStringLiteral("F"), c.birthDate), c.fertile)
            << c.birthDate.toString(Qt::ISODate).toStdString();
    }
}

TEST(PrescriptionDkCommonTest, SettingsLiveInTheModulesFolderWithTheirDefaults)
{
    TRegItem tree;
    TRegItem* root = PrescriptionDkSettingsRoot(tree);
    EXPECT_EQ(PrescriptionDkSettingsFolder(), QStringLiteral("dbUser\\Module\\miPrescriptionDk"));
    EXPECT_EQ(PrescriptionDkIniSettingsFolder(), QStringLiteral("IniUser\\Module\\miPrescriptionDk"));
    TZVPrescriptionDkSettings settings(root);
    EXPECT_EQ(settings.GetOutputType(), dkPrinter);
    EXPECT_FALSE(settings.GetShowArticles());
    // Colour numbers start at 1 and this array at 0, hence i - 1. It holds six entries, so it must
    // grow along with kGrafBarColorCount.
    const int defaults[] = {0xFF0000, 0x00FFFF, 0x00FF00, 0x800000, 0x008080, 0x008000};
    for (int i = 1; i <= TZVPrescriptionDkSettings::kGrafBarColorCount; ++i)
        EXPECT_EQ(settings.GetGrafBarColor(i), defaults[i - 1]) << i;
    EXPECT_THROW(settings.GetGrafBarColor(7), Exception);

    settings.SetOutputType(dkEPrescription);
    settings.SetGrafBarColor(3, 0x123456);
    settings.SetPrescriberType(QStringLiteral("LAEGE"));
    EXPECT_EQ(PrescriptionDkSettingsRoot(tree), root) << "the folder is made once";
    // A second object on the same node reads back what the first one set, so the values live in
    // the tree and not in the settings object.
    TZVPrescriptionDkSettings again(root);
    EXPECT_EQ(again.GetOutputType(), dkEPrescription);
    EXPECT_EQ(again.GetGrafBarColor(3), 0x123456);
    EXPECT_EQ(again.GetPrescriberType(), QStringLiteral("LAEGE"));
}

} // namespace
} // namespace qor::test
