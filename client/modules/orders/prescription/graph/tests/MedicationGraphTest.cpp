/*
 * Checks the graph's calculations without any widget. Medications are added through the fixture,
 * fetched by the facade and handed to Build together with a fixed today; the tests then read bars,
 * names, months and pixel positions. One m_graph lives through a whole test, so a second Build
 * works on what the first one left, and the test of the name order depends on that.
 */
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "MedicationGraph.h"
#include "PrescriptionFixture.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace PrescSVFacade::Fields;
using Kind = TGraphBarKind;

class MedicationGraphTest : public PrescriptionCasebookTest {
protected:
    // Makes the same facade call as the graph view, but passes m_today, so that the expected dates
    // do not depend on the day of the run.
    void Build()
    {
        const std::unique_ptr<DataSet> rows = FacadeProxy::Call(m_module->Session(), PrescSVFacade::GetMedications, kPatientId,
                                                                m_journalType);
        m_graph.Build(*rows, m_today);
    }

    const TGraphBar& Bar(int index) const { return m_graph.Bars().at(index); }

    // Changes the medication added last, so it has to be called before the next AddMedication.
    void SetLast(const QString& field, const QDate& date)
    {
        EditLastMedication([&](DataSet& row) { row.FieldByName(field).SetAsDateTime(QDateTime(date, QTime())); });
    }

    const QDate m_today{2026, 6, 15};
    // The last day is today while any medication runs on; bars end 31 days later at most.
    const QDate m_openEnd = m_today.addDays(31);
    TMedicationGraph m_graph;
};

TEST_P(MedicationGraphTest, EachRowEndsAsItsKindAndStateSay)
{
    // An empty date means that the field is not set. With today at 15 June the open end is 16
    // July, so an end 40 days ahead (25 July) is cut there and gets the arrow. A cancel date of 12
    // June wins over that same later end. An end date makes a row temporary, but the
    // when-necessary flag takes precedence over it.
    struct Case {
        const char* what;
        QDate end;
        bool whenNecessary;
        QDate canceled;
        QDate doseChanged;
        Kind kind;
        QDate barEnd;
        bool arrow;
    } cases[] = {
        {"continuous", {}, false, {}, {}, Kind::CurrentContinuous, m_openEnd, true},
        {"temporary beyond the open end", m_today.addDays(40), false, {}, {}, Kind::CurrentTemporary, m_openEnd, true},
        {"temporary within", m_today.addDays(10), false, {}, {}, Kind::CurrentTemporary, m_today.addDays(10), false},
        {"when necessary open", {}, true, {}, {}, Kind::CurrentWhenNecessary, m_openEnd, true},
        {"when necessary within", m_today.addDays(5), true, {}, {}, Kind::CurrentWhenNecessary, m_today.addDays(5), false},
        {"discontinued before its end",
         m_today.addDays(40),
         false,
         m_today.addDays(-3),
         {},
         Kind::ExpiredTemporary,
         m_today.addDays(-3),
         false},
        {"dose changed", {}, false, {}, m_today.addDays(-2), Kind::ExpiredContinuous, m_today.addDays(-2), false},
        {"ended", m_today.addDays(-1), false, {}, {}, Kind::ExpiredTemporary, m_today.addDays(-1), false},
        {"when necessary ended", m_today.addDays(-1), true, {}, {}, Kind::ExpiredWhenNecessary, m_today.addDays(-1), false},
    };
    int id = 1;
    for (const Case& c : cases) {
        // The description doubles as the drug name. It must be unique, since rows of one drug
        // share a graph row and the lookup below finds the case by that name.
        AddMedication(id++, QString::fromLatin1(c.what), m_today.addDays(-30), c.end, c.whenNecessary);
        if (c.canceled.isValid())
            SetLast(kCanceledDate, c.canceled);
        if (c.doseChanged.isValid())
            SetLast(kDoseChangedDate, c.doseChanged);
    }
    Build();
    ASSERT_EQ(m_graph.Bars().size(), std::size(cases));
    // Bars are matched to cases by name, not by position, because their order need not be the
    // order of adding.
    for (const TGraphBar& bar : m_graph.Bars()) {
        const Case& c = *std::find_if(std::begin(cases), std::end(cases),
                                      [&](const Case& one) { return m_graph.Names().at(bar.row) == QLatin1String(one.what); });
        EXPECT_EQ(bar.kind, c.kind) << c.what;
        EXPECT_EQ(bar.end, c.barEnd) << c.what;
        EXPECT_EQ(bar.arrow, c.arrow) << c.what;
    }
}

TEST_P(MedicationGraphTest, ARowWithoutStartBeginsAtItsDataDateAndTheAxisAtItsMonth)
{
    AddMedication(1, QStringLiteral("Alvedon"), QDate(2026, 3, 20));
    // With the start date gone, 20 March can only come from the data date.
    EditLastMedication([](DataSet& row) { row.FieldByName(kStartDate).Clear(); });
    Build();
    ASSERT_EQ(m_graph.Bars().size(), 1);
    EXPECT_EQ(Bar(0).start, QDate(2026, 3, 20));
    EXPECT_EQ(m_graph.AxisStart(), QDate(2026, 3, 1));
    EXPECT_EQ(m_graph.AxisEnd(), QDate(2026, 7, 31)) << "the month of today + 31 days";
    ASSERT_EQ(m_graph.Months().size(), 5);
    // Month positions are in unscaled units: the 31 days of March after a left margin of 4 put
    // April at 35.
    EXPECT_EQ(m_graph.Months().at(1).x, 4 + 31);
    EXPECT_TRUE(Bar(0).hint.contains(QStringLiteral("From not stated")));
    // 20 March is 19 days after the axis start; with the margin that is 23 units, or 46 pixels at
    // zoom 2.
    EXPECT_EQ(m_graph.BarLeft(Bar(0), 2), 2 * (19 + 4));
    // 20 March to 16 July is 118 days, so the width is 2 * 118 + 3 = 239; the 3 is not scaled.
    EXPECT_EQ(m_graph.BarWidth(Bar(0), 2), 2 * int(QDate(2026, 3, 20).daysTo(m_openEnd)) + 3);
    // Today is 106 days into the axis, which gives 3 * 111 = 333. A bar starting today would begin
    // at 330, one day's width further left.
    EXPECT_EQ(m_graph.TodayX(3), 3 * (int(QDate(2026, 3, 1).daysTo(m_today)) + 5));
}

TEST_P(MedicationGraphTest, EveryJanuaryAndJulyOnTheAxisNamesItsYear)
{
    // Each case adds an earlier start, so the axis (to July 2026) grows to the left.
    const struct {
        QDate start;
        QList<QDate> headings;
    } cases[] = {
        {QDate(2026, 3, 20), {QDate(2026, 7, 1)}},
        {QDate(2025, 11, 2), {QDate(2026, 1, 1), QDate(2026, 7, 1)}},
        {QDate(2025, 5, 10), {QDate(2025, 7, 1), QDate(2026, 1, 1), QDate(2026, 7, 1)}},
        {QDate(2024, 12, 1), {QDate(2025, 1, 1), QDate(2025, 7, 1), QDate(2026, 1, 1), QDate(2026, 7, 1)}},
    };
    int id = 0;
    for (const auto& [start, headings] : cases) {
        // Earlier rows stay, so the cases must run from the latest start to the earliest; in
        // reverse order the axis would already reach back to December 2024 in the first case.
        AddMedication(++id, QStringLiteral("Alvedon"), start);
        Build();
        QList<QDate> named;
        for (const TGraphMonth& month : m_graph.Months())
            if (month.yearHeading)
                named << month.start;
        // Comparing the whole list also shows that no other month carries a year heading.
        EXPECT_EQ(named, headings) << "from " << start.toString(Qt::ISODate).toStdString();
    }
}

TEST_P(MedicationGraphTest, WhenEveryRowEndedTheAxisEndsAfterTheLatestEnd)
{
    AddMedication(1, QStringLiteral("Alvedon"), QDate(2025, 11, 2), QDate(2026, 1, 10));
    AddMedication(2, QStringLiteral("Ipren"), QDate(2025, 12, 1), QDate(2026, 2, 5));
    Build();
    EXPECT_EQ(m_graph.AxisStart(), QDate(2025, 11, 1));
    // With no medication running, the 31 days count from the latest end instead of today: 5
    // February leads to 8 March, and the axis fills that month.
    EXPECT_EQ(m_graph.AxisEnd(), QDate(2026, 3, 31)) << "the month of 5 February + 31 days";
    EXPECT_GT(m_graph.TodayX(1), m_graph.ChartWidth(1)) << "today lies outside the chart";
    EXPECT_EQ(Bar(1).end, QDate(2026, 2, 5));
}

TEST_P(MedicationGraphTest, RowsOfOneDrugShareItsRowAndNamesStayWhenTheirRowsGo)
{
    AddMedication(1, QStringLiteral("Waran"), m_today.addDays(-20), m_today.addDays(-10));
    AddMedication(2, QStringLiteral("Alvedon"), m_today.addDays(-9));
    AddMedication(3, QStringLiteral("Waran"), m_today.addDays(-9));
    Build();
    EXPECT_EQ(m_graph.Names(), QStringList({QStringLiteral("Alvedon"), QStringLiteral("Waran")}));
    // Waran was added first, yet its two bars are at 1 and 2: the bars follow the name order, with
    // Alvedon at 0.
    EXPECT_EQ(m_graph.Bars().at(1).row, m_graph.Bars().at(2).row);

    m_facade.Medications().First();
    m_facade.Medications().Delete();
    AddMedication(4, QStringLiteral("Enalapril"), m_today.addDays(-2));
    Build();
    // Enalapril would come between the other two if the names were sorted afresh; the existing
    // rows keep their places instead.
    EXPECT_EQ(m_graph.Names(), QStringList({QStringLiteral("Alvedon"), QStringLiteral("Waran"), QStringLiteral("Enalapril")}))
        << "new drugs come after the older ones";
    // Three names make row 2 the last one, and the chart ends 17 pixels below its top.
    EXPECT_EQ(m_graph.ChartHeight(), TMedicationGraph::RowTop(2) + 17);
}

TEST_P(MedicationGraphTest, TheHintNamesTheDrugAndHowItEnds)
{
    AddMedication(1, QStringLiteral("Alvedon"), QDate(2026, 5, 1), QDate(2026, 6, 1));
    // The cancel date lies before the planned end of 1 June, so the hint must say "discontinued"
    // with 20 May and leave the planned end out.
    SetLast(kCanceledDate, QDate(2026, 5, 20));
    AddMedication(2, QStringLiteral("Ipren"), QDate(2026, 5, 1), QDate(2026, 7, 1));
    EditLastMedication([](DataSet& row) {
        // A strength text of blanks counts as missing, so the hint falls back on the number and
        // its unit, written in the locale's format.
        row.FieldByName(kStrength).SetAsString(QStringLiteral(" "));
        row.FieldByName(kStrengthNum).SetAsFloat(2.5);
        row.FieldByName(kStrengthUnit).SetAsString(QStringLiteral("mg"));
    });
    Build();
    const QLocale locale;
    EXPECT_EQ(Bar(0).hint, QStringLiteral("Alvedon, Tablett, 500 mg\n1x3, From ") + DateToShortStr(QDate(2026, 5, 1)) +
                               QStringLiteral(" discontinued ") + DateToShortStr(QDate(2026, 5, 20)));
    EXPECT_TRUE(Bar(1).hint.startsWith(QStringLiteral("Ipren, Tablett, ") + locale.toString(2.5) + QStringLiteral(" mg\n")));
    EXPECT_TRUE(Bar(1).hint.endsWith(QStringLiteral(" to ") + DateToShortStr(QDate(2026, 7, 1))));
}

INSTANTIATE_TEST_SUITE_P(Backends, MedicationGraphTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor::test
