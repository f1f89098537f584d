/*
 * Fills an order partly, builds its datasets and reads them back by column name, to pin down which
 * fields stay null, which rows are kept and where texts are cut. A second test covers the rounding
 * to whole numbers.
 */
#include "DataSet.h"
#include "RadiologyOrderPrint.h"

#include <gtest/gtest.h>

namespace qor::Referrals {
namespace {

TEST(RadiologyOrderPrintTest, TheFourDatasetsHoldOneRowPerEntryAndLeaveAbsentValuesEmpty)
{
    OrderPrintValues values;
    values.anamnesis = QStringLiteral("Pain");
    values.urgent = true;
    values.length = 172;
    values.creatininUnit = QStringLiteral("µMol");
    // The second examination has neither name, code nor cost, only a caption, to show that such a
    // row is kept and its cost stays null.
    values.examinations = {{QStringLiteral("Knee"), QStringLiteral("NGC"), QStringLiteral("Left"), QStringLiteral("650.00")},
                           {QString(), QString(), QStringLiteral("None"), QString()}};
    values.medications = {{QStringLiteral("Ibuprofen"), QStringLiteral("400 mg"), QDateTime(QDate(2026, 1, 2), QTime(0, 0)), {}}};
    // The second diagnosis starts out empty and then gets only a code of 20 characters, twice what
    // the DiaCode column holds.
    values.diagnoses = {{QStringLiteral("M17"), QStringLiteral("Gonarthrosis")}, {}};
    values.diagnoses[1].code = QStringLiteral("A-very-long-code-cut");

    const OrderPrintSets sets = BuildOrderPrintSets(values);
    DataSet& info = *sets.orderInfo;
    // The row counts are asserted, not just expected, because the reads after them need the rows
    // to exist.
    ASSERT_EQ(info.RecordCount(), 1);
    EXPECT_EQ(info.FieldByName(QStringLiteral("Anamnesis")).AsString(), QStringLiteral("Pain"));
    EXPECT_TRUE(info.FieldByName(QStringLiteral("Urgent")).AsBoolean());
    EXPECT_FALSE(info.FieldByName(QStringLiteral("PrelResult")).AsBoolean());
    EXPECT_EQ(info.FieldByName(QStringLiteral("PatLength")).AsInteger(), 172);
    // The weight was never set, so it must be null; reading it as a number would not show the
    // difference from 0.
    EXPECT_TRUE(info.FieldByName(QStringLiteral("PatWeight")).IsNull());
    EXPECT_TRUE(info.FieldByName(QStringLiteral("WantedDate")).IsNull());
    EXPECT_EQ(info.FieldByName(QStringLiteral("CreatUnit")).AsString(), QStringLiteral("µMol"));

    ASSERT_EQ(sets.examinations->RecordCount(), 2) << "an examination without a name is printed too";
    sets.examinations->First();
    EXPECT_EQ(sets.examinations->FieldByName(QStringLiteral("ExamCost")).AsString(), QStringLiteral("650.00"));
    sets.examinations->Next();
    EXPECT_TRUE(sets.examinations->FieldByName(QStringLiteral("ExamCost")).IsNull());

    ASSERT_EQ(sets.medication->RecordCount(), 1);
    EXPECT_EQ(sets.medication->FieldByName(QStringLiteral("MediStartDate")).AsDateTime().date(), QDate(2026, 1, 2));
    EXPECT_TRUE(sets.medication->FieldByName(QStringLiteral("MediEndDate")).IsNull());

    ASSERT_EQ(sets.diagnoses->RecordCount(), 2) << "empty diagnosis rows are printed";
    // The last row is the one with the overlong code; its first ten characters remain.
    sets.diagnoses->Last();
    EXPECT_EQ(sets.diagnoses->FieldByName(QStringLiteral("DiaCode")).AsString(), QStringLiteral("A-very-lon"))
        << "cut to the field's size";
}

TEST(RadiologyOrderPrintTest, WholeNumbersRoundHalfToEven)
{
    // 72.5, 73.5 and 0.5 are exact in binary and so real ties: they go to 72, 74 and 0. The other
    // two simply go to the nearest whole number.
    const std::pair<double, int> cases[] = {{72.5, 72}, {73.5, 74}, {72.3000030517578, 72}, {0.5, 0}, {71.6, 72}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

} // namespace
} // namespace qor::Referrals
