/*
 * Checks the timeline graph that counts journal dates per period and shows them as bars that can
 * be clicked. Dates are added one by one and DatesChanged() then builds the bars; Clear() drops
 * dates, bars and selection, and a change of scale rebuilds the bars from the dates kept. A manual
 * clock fixes the current date, and the widget has a fixed size so that bar positions can be
 * worked out to the pixel.
 */
#include "Clock.h"
#include "ManualClock.h"
#include "WorkingCopy.h"
#include "timeline/ZVJournalGraph.h"

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The axis ends on 1 January 2027.
class JournalGraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallClock(&m_clock);
        // Of the 396 pixels, 35 on the left and 40 on the right lie outside the axis. That leaves
        // the 321 used in the expectations below.
        m_graph.resize(396, 159);
    }
    // The clock is a member of the fixture, so the installed pointer must be taken back before the
    // fixture goes.
    void TearDown() override { InstallClock(nullptr); }

    // Announces the dates once, after the whole batch, and that is when the bars are compared.
    void AddDates(const QList<QDate>& dates)
    {
        for (const QDate& date : dates)
            m_graph.AddDate(QDateTime(date, QTime(10, 0)));
        m_graph.DatesChanged();
    }
    QList<int> Values() const
    {
        QList<int> values;
        for (const TZVJournalGraphItem* bar : m_graph.Items())
            values << bar->Value;
        return values;
    }
    QList<int> SelectedBars() const
    {
        QList<int> selected;
        for (int index = 0; index < m_graph.Items().size(); ++index) {
            if (m_graph.Items()[index]->Selected())
                selected << index;
        }
        return selected;
    }
    void Click(int index) { m_graph.ClickItem(m_graph.Items().at(index)); }

    test::ManualClock m_clock{QDateTime(QDate(2026, 6, 15), QTime(12, 0))};
    TZVJournalGraph m_graph;
};

TEST_F(JournalGraphTest, TheAutomaticScaleIsTheFinestThatLeavesMoreThanTwoPixelsATick)
{
    struct Case {
        int width;
        int startYear;
        TScaleType scale;
        int ticksPerYear;
    };
    // From 2020 there are 84 months at 3.8 pixels, so months fit. From 1990, 444 months get 0.7
    // pixels but 148 quarters get 2.2. From 1960 half years are the first to fit with 2.4, and
    // from 1900 whole years with 2.5. A scale that is set explicitly is kept however narrow its
    // ticks become.
    for (const Case& c :
         {Case{396, 2020, TScaleType::scAuto, 12}, Case{396, 1990, TScaleType::scAuto, 4}, Case{396, 1960, TScaleType::scAuto, 2},
          Case{396, 1900, TScaleType::scAuto, 1}, Case{396, 2027, TScaleType::scAuto, 12},
          Case{396, 1900, TScaleType::scMonth, 12}, Case{396, 2020, TScaleType::scHalfYear, 2}}) {
        const TJournalGraphAxis axis = TJournalGraphAxis::Of(c.width, c.startYear, 2027, c.scale);
        EXPECT_EQ(axis.ticksPerYear, c.ticksPerYear) << c.startYear;
        EXPECT_NE(axis.scale, TScaleType::scAuto);
        EXPECT_EQ(axis.tickCount, (2027 - c.startYear) * c.ticksPerYear);
    }
    // Start and end year are equal, so dividing by the tick count would divide by zero.
    const TJournalGraphAxis none = TJournalGraphAxis::Of(396, 2027, 2027, TScaleType::scYear);
    EXPECT_DOUBLE_EQ(none.tickWidth, 321.0 / 12) << "no ticks: twelve in their place";
}

TEST_F(JournalGraphTest, DatesAddedOutOfOrderMakeOneBarPerPeriodTheLastOneIncluded)
{
    // January 2024 occurs twice, giving 2 for the month. March joins it in the quarter for 3, and
    // April in the half year for 4. Periods without a date get no bar.
    const QList<QDate> dates{QDate(2024, 7, 20), QDate(2024, 1, 10), QDate(2025, 2, 1),
                             QDate(2024, 4, 1),  QDate(2024, 3, 5),  QDate(2024, 1, 31)};
    struct Case {
        TScaleType scale;
        QList<int> values;
    };
    for (const Case& c : {Case{TScaleType::scMonth, {2, 1, 1, 1, 1}}, Case{TScaleType::scQuarter, {3, 1, 1, 1}},
                          Case{TScaleType::scHalfYear, {4, 1, 1}}, Case{TScaleType::scYear, {5, 1}}}) {
        // Without this the dates of the previous scale would be counted again.
        m_graph.Clear();
        m_graph.SetStartYear(2024);
        m_graph.SetScale(c.scale);
        AddDates(dates);
        EXPECT_EQ(Values(), c.values) << int(c.scale);
        EXPECT_EQ(m_graph.ActiveScale(), c.scale);
        EXPECT_EQ(m_graph.Items().last()->Year, 2025);
    }
}

TEST_F(JournalGraphTest, BarsStandOnTheirTickAndReachTheTopForTheLargestCount)
{
    m_graph.SetStartYear(2024);
    m_graph.SetScale(TScaleType::scMonth);
    AddDates({QDate(2025, 3, 1), QDate(2025, 3, 9), QDate(2025, 3, 30), QDate(2026, 1, 2)});
    ASSERT_EQ(Values(), QList<int>({3, 1}));
    EXPECT_EQ(m_graph.MaxValue(), 3);
    const TZVJournalGraphItem& march = *m_graph.Items()[0];
    const int base = m_graph.height() - 30;
    // Three years make 36 month ticks, and March 2025 ends at tick 15: 321 / 36 * 15 is 133.75,
    // rounded to 134, plus 35 gives 169. The base line is at 129, so the tallest bar is 97 high,
    // from 32 down.
    EXPECT_EQ(march.geometry(), QRect(RoundHalfEven(321.0 / 36 * (3 + 12)) + 35, 32, 4, base - 32))
        << "a month's bar ends its month";
    // One date against a maximum of three gives 97 / 3, rounded to 32.
    EXPECT_EQ(m_graph.Items()[1]->height(), RoundHalfEven((base - 32) / 3.0));
    EXPECT_EQ(march.toolTip(), "3");

    m_graph.SetScale(TScaleType::scYear);
    EXPECT_EQ(Values(), QList<int>({3, 1})) << "rebuilt for the new scale";
    // 2025 is the second of three year ticks, so the bar stands at 107 + 35 = 142.
    EXPECT_EQ(m_graph.Items()[0]->x(), RoundHalfEven(321.0 / 3 * 1) + 35) << "a year's bar starts its year";
}

TEST_F(JournalGraphTest, WithoutDatesThereAreNoBarsAndClearForgetsThemAll)
{
    AddDates({});
    EXPECT_TRUE(m_graph.Items().isEmpty());
    EXPECT_EQ(m_graph.MaxValue(), 0);
    m_graph.SetStartYear(2030);
    // grab() forces a paint while the axis has a negative span.
    EXPECT_FALSE(m_graph.grab().isNull()) << "a start after the end draws the base lines only";

    m_graph.SetStartYear(2020);
    AddDates({QDate(2021, 5, 1)});
    // Makes a selection, so that Clear() has one to reset.
    Click(0);
    m_graph.Clear();
    EXPECT_TRUE(m_graph.Items().isEmpty());
    EXPECT_EQ(m_graph.RangeFirst(), -1);
    // Would bring the bar back if Clear() had kept the date.
    m_graph.DatesChanged();
    EXPECT_TRUE(m_graph.Items().isEmpty()) << "the dates went with the bars";
}

TEST_F(JournalGraphTest, AutoStartYearTakesTheFirstDateAdded)
{
    m_graph.SetAutoStartYear(true);
    AddDates({QDate(2019, 5, 1), QDate(2012, 5, 1)});
    EXPECT_EQ(m_graph.StartYear(), 2019) << "the first date added, not the earliest";
}

TEST_F(JournalGraphTest, ClicksBuildAndShrinkAContiguousRun)
{
    m_graph.SetStartYear(2020);
    // One date a year gives seven bars, with indexes 0 to 6.
    AddDates({QDate(2020, 1, 1), QDate(2021, 1, 1), QDate(2022, 1, 1), QDate(2023, 1, 1), QDate(2024, 1, 1), QDate(2025, 1, 1),
              QDate(2026, 1, 1)});
    QSignalSpy clicks(&m_graph, &TZVJournalGraph::ItemClick);
    struct Step {
        int click;
        QList<int> selected;
    };
    // A click outside the run extends it, so 5 after 2 also selects 3 and 4. A click on either end
    // takes that bar out, until the last remaining one leaves no selection and both range ends at
    // -1.
    for (const Step& step :
         {Step{2, {2}}, Step{5, {2, 3, 4, 5}}, Step{5, {2, 3, 4}}, Step{2, {3, 4}}, Step{3, {4}}, Step{4, {}}}) {
        Click(step.click);
        EXPECT_EQ(SelectedBars(), step.selected) << "after a click on " << step.click;
    }
    EXPECT_EQ(m_graph.RangeFirst(), -1);
    EXPECT_EQ(m_graph.RangeLast(), -1);
    // The signal is sent for clicks that deselect as well.
    EXPECT_EQ(clicks.count(), 6);
    EXPECT_EQ(clicks.at(0).at(0).value<TZVJournalGraphItem*>(), m_graph.Items()[2]);

    Click(1);
    Click(3);
    m_graph.SetScale(TScaleType::scHalfYear);
    EXPECT_TRUE(SelectedBars().isEmpty()) << "a rebuild clears the selection";
}

TEST_F(JournalGraphTest, WithoutMultiSelectAClickSelectsOnlyThatBarAndHideSelectKeepsItsColour)
{
    m_graph.SetStartYear(2020);
    m_graph.SetMultiSelect(false);
    m_graph.SetColorSelected(Qt::blue);
    AddDates({QDate(2020, 1, 1), QDate(2021, 1, 1), QDate(2022, 1, 1)});
    Click(0);
    // With multi-select this would have selected bars 0 to 2.
    Click(2);
    EXPECT_EQ(SelectedBars(), QList<int>({2}));
    Click(2);
    EXPECT_EQ(SelectedBars(), QList<int>({2})) << "a selected bar stays selected";
    EXPECT_EQ(m_graph.Items()[2]->FillColor(), QColor(Qt::blue));
    EXPECT_EQ(m_graph.Items()[0]->FillColor(), QColor(192, 192, 192));
    m_graph.SetHideSelect(true);
    // The same grey as the unselected bar 0 above.
    EXPECT_EQ(m_graph.Items()[2]->FillColor(), QColor(192, 192, 192));
}

TEST_F(JournalGraphTest, Screenshot)
{
    m_graph.SetScale(TScaleType::scAuto);
    m_graph.SetYearOfBirth(1980);
    m_graph.SetStartYear(2016);
    m_graph.SetCaptionYear("Year");
    m_graph.SetCaptionBirth("Age");
    QList<QDate> dates;
    // The factor runs through 1 to 4, so the day offsets are 0, 18, 54, 108, 36 and so on: out of
    // order, and reaching into 2020.
    for (int day = 0; day < 400; day += 9)
        dates << QDate(2016, 3, 1).addDays(day * (day % 4 + 1));
    AddDates(dates);
    m_graph.show();
    const QImage shot = m_graph.grab().toImage();
    shot.save("journal-timeline.png");
    const TZVJournalGraphItem& bar = *m_graph.Items().first();
    // The middle of the bar, away from any edge that may be drawn differently.
    const QPoint inside = bar.geometry().center();
    EXPECT_EQ(shot.pixelColor(inside), QColor(192, 192, 192)) << "the bar is painted";
    int axis = 0;
    // Counts black pixels along the base line across the 321 pixels of the axis. More than 316 are
    // required, so at most four may have another colour.
    for (int x = 35; x < m_graph.width() - 40; ++x)
        axis += shot.pixelColor(x, m_graph.height() - 30) == QColor(Qt::black);
    EXPECT_GT(axis, m_graph.width() - 80) << "the year axis runs under the bars";
}

} // namespace
} // namespace qor
