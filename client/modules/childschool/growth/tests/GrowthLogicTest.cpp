/*
 * Checks the growth calculations: ages in half years, BMI, weight differences, IsoBMI categories
 * with their cut-off table, the count of filled fields and the chart lists. Several tests walk a
 * local table of cases and make the same call for each row, so a new rule can be added as a row.
 * Functions that work on records get an in-memory DataSet from Weights. The fixture swaps the
 * process-wide default locale for the length of a test, since numbers are written, and ages read,
 * with a decimal comma.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "Error.h"
#include "GrowthFacade.h"
#include "Growth_Logic.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GrowthFacade::Fields;

QDateTime Day(int year, int month, int day)
{
    return {QDate(year, month, day), QTime(0, 0)};
}

// A comma locale, so that every decimal separator shows.
class GrowthLogicTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden)); }
    // The default locale belongs to the whole process, so leaving the Swedish one set would change
    // the number texts of tests that run later.
    void TearDown() override { QLocale::setDefault(m_saved); }

    // A dataset in the growth layout (its own fields only) with the weights in order, 0 for none.
    static std::unique_ptr<DataSet> Weights(const QList<double>& weights)
    {
        auto rows = std::make_unique<DataSet>();
        for (const FieldDef& def : GrowthFacade::GrowthModule().fields)
            rows->AddFieldDef(def);
        for (double weight : weights) {
            rows->Append();
            // A weight of 0 skips the assignment, so {20, 0, 21.5} gives three records of which
            // the middle one never gets a weight.
            if (weight != 0)
                rows->FieldByName(kWeight).SetAsCurrency(weight);
            rows->Post();
        }
        return rows;
    }

private:
    // A default-constructed QLocale takes the current default, and members are built before SetUp
    // runs, so this holds the locale from before the switch.
    QLocale m_saved;
};

TEST_F(GrowthLogicTest, HalfYearAgesRoundTheExtraMonthsToNoneOrAHalf)
{
    // Extra months over the whole years count as a half from 4 to 9; 3 or 10 add nothing, and 10
    // does not round up to the next year. So 88 months, 7 years and 4 over, give 7,5, while 94
    // months, 10 over, stay at 7.
    const QDateTime birth = Day(2000, 1, 1);
    const struct {
        QDateTime at;
        QString years;
        QString half;
    } cases[] = {
        {Day(2007, 6, 15), "7", ",5"},                                 // 89 months, 5 over the years
        {Day(2007, 11, 20), "7", ""},                                  // 10 over
        {Day(2007, 4, 10), "7", ""},                                   // 3 over
        {Day(2007, 5, 5), "7", ",5"},                                  // 4 over
        {Day(2007, 10, 28), "7", ",5"},                                // 9 over
        {Day(2000, 1, 1), "0", ""},     {Day(1997, 6, 15), "2", ",5"}, // a measurement before the birth counts the distance
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AgeYearsText(birth, c.at), c.years) << c.at.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(HalfYearText(birth, c.at), c.half) << c.at.toString(Qt::ISODate).toStdString();
        // The joined text is the two parts side by side, 7 and ,5 giving 7,5, which is also the
        // form in which ClassifyIsoBmi takes an age.
        EXPECT_EQ(HalfYearAgeText(birth, c.at), c.years + c.half);
    }
    // Without a birth date there is no age at all: the texts are empty, not 0.
    EXPECT_EQ(AgeYearsText(EmptyDate(), Day(2007, 6, 15)), QString());
    EXPECT_EQ(HalfYearText(EmptyDate(), Day(2007, 6, 15)), QString());
    EXPECT_EQ(AgeYearsText(QDateTime(), Day(2007, 6, 15)), QString()) << "an unset birth date is the empty date";
}

TEST_F(GrowthLogicTest, TheYearsOfAnAgeTextAreItsLeadingNumber)
{
    // Leading blanks are skipped and only the first number counts, so a text of 5 years and 2
    // months gives 5 and the 2 plays no part.
    const struct {
        QString text;
        int years;
    } cases[] = {{" 5 years and 2 months", 5}, {" 12 years", 12}, {"1 year", 1}, {" 0 years and 3 months", 0}, {"  7", 7}};
    for (const auto& c : cases)
        EXPECT_EQ(AgeTextYears(c.text), c.years) << c.text.toStdString();
    // A text without a leading number throws instead of giving 0, because 0 is a real answer for a
    // child under one year.
    for (const QString& text : {QStringLiteral(""), QStringLiteral(" years"), QStringLiteral("x5")})
        EXPECT_THROW(AgeTextYears(text), Exception) << text.toStdString();
}

TEST_F(GrowthLogicTest, TheBodyMassIndexIsRoundedToTwoDecimals)
{
    // The height comes first, in centimetres, then the weight in kilograms: 45 / (1.5 * 1.5) = 20,
    // and 23.3 / 1.44 = 16.1805, which is rounded to 16.18.
    EXPECT_DOUBLE_EQ(CalcBMI(150, 45), 20.0);
    EXPECT_DOUBLE_EQ(CalcBMI(120, 23.3), 16.18);
    EXPECT_DOUBLE_EQ(CalcBMI(50, 14), 56.0);
    EXPECT_DOUBLE_EQ(CalcBMI(92, 13.6), 16.07);
    // The height is squared and divided by, so zero would have no result, and a negative height
    // would give an index that looks normal.
    EXPECT_THROW(CalcBMI(0, 20), Exception) << "no height, no index";
    EXPECT_THROW(CalcBMI(-10, 20), Exception);
    EXPECT_EQ(ShortestFloatText(16.18), QStringLiteral("16,18"));
    EXPECT_EQ(ShortestFloatText(20), QStringLiteral("20"));
    EXPECT_EQ(ShortestFloatText(1234.5), QStringLiteral("1234,5")) << "no group separator";
}

TEST_F(GrowthLogicTest, WeightDifferencesAreFormattedToThousandthsTiesToEven)
{
    // The ties are fractions that a double holds exactly, so the half is real: 0.0625 is 62.5
    // thousandths and goes to the even 62, 0.1875 is 187.5 and goes to 188. Trailing zeros are
    // dropped, so 1.5 gives 1,5.
    const struct {
        double difference;
        QString text;
    } cases[] = {{0.25, "0,25"},    {1.5, "1,5"},      {-0.3, "-0,3"},    {2, "2"},          {0, "0"},
                 {0.0625, "0,062"}, {0.1875, "0,188"}, {1.0625, "1,062"}, {1.1234, "1,123"}, {-1.25, "-1,25"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatWeightDifference(c.difference), c.text) << c.difference;
}

TEST_F(GrowthLogicTest, WeightDifferencesFollowTheVisitsWithAWeight)
{
    // A visit is compared with the last earlier visit that had a weight: in {20, 0, 21.5} the
    // middle one gets an empty text and 21.5 - 20 gives 1,5. The very first visit is the
    // exception, as its missing weight counts as 0, so {0, 20} gives 20.
    const struct {
        const char* name;
        QList<double> weights;
        bool descending;
        QStringList differences;
    } cases[] = {
        {"a visit without weight keeps the base", {20, 0, 21.5}, false, {"", "", "1,5"}},
        {"the first visit's empty weight is the base", {0, 20}, false, {"", "20"}},
        {"newest first runs from the last record", {21.5, 0, 20}, true, {"1,5", "", ""}},
        {"losses are negative", {3.56, 3.48, 4.25}, false, {"", "-0,08", "0,77"}},
        {"no records", {}, false, {}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<DataSet> rows = Weights(c.weights);
        EXPECT_EQ(GetWeightDifferences(c.descending, *rows), c.differences) << c.name;
        // The walk leaves the cursor where it stopped, before the first row when newest comes
        // first and after the last row otherwise, so a caller that reads on has to move it.
        if (!c.weights.isEmpty()) {
            EXPECT_TRUE(c.descending ? rows->Bof() : rows->Eof()) << c.name << ": the cursor ends past the end";
        }
    }
}

TEST_F(GrowthLogicTest, IsoBmiCategoriesNeedAnAgeOnATableRow)
{
    // The limits are inclusive: a girl of ten is overweight from 19.86 and obese from 24.11. The
    // age has to match a table row, so 10,3 is not moved to a neighbouring row, and an age outside
    // 2 to 18, an unknown sex or an empty age gives no category even at a BMI of 40.
    const struct {
        QString age;
        QString sex;
        double bmi;
        QString category;
    } cases[] = {
        {"10", "F", 24.11, "Obesitas"},
        {"10", "F", 24.10, "Overweight"},
        {"10", "F", 19.86, "Overweight"},
        {"10", "F", 19.85, ""},
        {"10", "M", 24.00, "Obesitas"},
        {"10", "M", 19.84, "Overweight"},
        {"10", "M", 19.83, ""},
        {"10,3", "F", 40, ""},
        {"19", "M", 40, ""},
        {"1,5", "M", 40, ""},
        {"2", "M", 18.41, "Overweight"},
        {"2,5", "F", 19.55, "Obesitas"},
        {"18", "F", 29.99, "Overweight"},
        {"7,5", "M", 21.09, "Obesitas"},
        {"10", "X", 40, ""},
        {"", "M", 40, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyIsoBmi(c.age, c.sex, c.bmi), c.category)
            << c.age.toStdString() << " " << c.sex.toStdString() << " " << c.bmi;
    // An empty age is an ordinary case, but a text that is no number throws.
    EXPECT_THROW(ClassifyIsoBmi(QStringLiteral("ten"), QStringLiteral("M"), 20), Exception);
}

TEST_F(GrowthLogicTest, TheCutOffTableHasEveryHalfYearFromTwoToEighteen)
{
    const std::span<const TIsoBmiCutOff> table = IsoBmiCutOffs();
    // Ages 2 to 18 in half-year steps make 16 * 2 + 1 = 33 rows. This check is fatal because fixed
    // rows are indexed further down.
    ASSERT_EQ(table.size(), 33u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_DOUBLE_EQ(table[i].age, 2.0 + 0.5 * double(i));
        EXPECT_LT(table[i].overweightBoys, table[i].obeseBoys) << table[i].age;
        EXPECT_LT(table[i].overweightGirls, table[i].obeseGirls) << table[i].age;
    }
    // Row i holds age 2 + i / 2, so row 16 is ten years and row 32 is eighteen.
    EXPECT_DOUBLE_EQ(table[16].overweightGirls, 19.86);
    EXPECT_DOUBLE_EQ(table[16].obeseGirls, 24.11);
    EXPECT_DOUBLE_EQ(table[32].obeseBoys, 30.00);
}

TEST_F(GrowthLogicTest, FilledFieldsCountValuesAndNotUnassessedStages)
{
    const std::unique_ptr<DataSet> rows = Weights({});
    rows->Append();
    rows->Post();
    EXPECT_EQ(CountFilledGrowthFields(*rows), 0);
    rows->Edit();
    // These fields are assigned and still do not count, so the counting has to look at the values
    // and not only at whether a field was set.
    rows->FieldByName(kPH).SetAsInteger(0);
    rows->FieldByName(kBG).SetAsInteger(0);
    rows->FieldByName(kComment).SetAsString(QString());
    rows->Post();
    EXPECT_EQ(CountFilledGrowthFields(*rows), 0) << "stage 0 is not assessed";
    rows->Edit();
    rows->FieldByName(kHeight).SetAsCurrency(120.5);
    rows->FieldByName(kWeight).SetAsCurrency(23.3);
    rows->FieldByName(kHeadCirc).SetAsCurrency(51);
    rows->FieldByName(kPH).SetAsInteger(2);
    rows->FieldByName(kBG).SetAsInteger(3);
    // False counts although stage 0 does not: for a yes-or-no field either answer is a finding.
    rows->FieldByName(kBack).SetAsBoolean(false);
    rows->FieldByName(kMenarcheDate).SetAsDateTime(Day(2012, 3, 4));
    rows->FieldByName(kTestisLeft).SetAsInteger(4);
    rows->FieldByName(kTestisRight).SetAsInteger(5);
    rows->FieldByName(kComment).SetAsString(QStringLiteral("fine"));
    rows->Post();
    EXPECT_EQ(CountFilledGrowthFields(*rows), 10) << "a back without problems is a value";
}

TEST_F(GrowthLogicTest, TheChartListsKeepTheirOrder)
{
    // The settings page stores a default chart as its row number in these lists, so moving or
    // inserting an entry would point stored defaults at another chart.
    EXPECT_EQ(GetGraphKinds(), (QStringList{"Shool healthcare", "Children"}));
    const QStringList school = GetSchoolCharts();
    ASSERT_EQ(school.size(), 7);
    EXPECT_EQ(school.first(), QStringLiteral("Length and weight 5-18 years"));
    EXPECT_EQ(school.at(2), QStringLiteral("Nomogram"));
    EXPECT_EQ(school.last(), QStringLiteral("Table and BMI 2-18 years (Turner syndrom)"));
    const QStringList children = GetChildCharts();
    ASSERT_EQ(children.size(), 12);
    EXPECT_EQ(children.at(2), QStringLiteral("0-2 years, 2-7 years"));
    EXPECT_EQ(children.last(), QStringLiteral("0-2 years, 2-7 years (Downs syndrom)"));
}

} // namespace
} // namespace qor
