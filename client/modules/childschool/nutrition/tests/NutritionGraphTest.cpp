/*
 * Pins down how nutrition intervals become bars on a pupil's age axis, from the arithmetic up to
 * the painted pixels. The first tests turn two dates into an age and the age into an x position;
 * the interval tests build bar rectangles on those positions. The graph tests then cover lookup,
 * removal, colouring and loading from a dataset, and the last one grabs the widget and samples its
 * pixels. Each test builds its own birth date and objects, so none depends on another having run.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "NutritionFacade.h"
#include "NutritionGraph.h"

#include <QImage>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace NutritionGraphLayout;

// The scale narrows with age, as the expected positions show: 30 pixels a month at first (2 months
// 5 days is 130 + 60 + 5 = 195), 60 pixels for the second year (460 to 520) and 30 a year after
// that (520 to 640 for four years).
TEST(NutritionAgeAxisTest, AgesMapToTheirColumnsAndDaysWithinThem)
{
    struct Case {
        QDate birth;
        QDate date;
        TAgeParts age;
        int x;
    };
    const QDate jan15(2020, 1, 15);
    const QDate jan31(2020, 1, 31);
    // Months are not plain calendar steps: 15 July 2021 lies eighteen calendar months after 15
    // January 2020 but counts as 1 year, 5 months and 30 days, and 31 January to 1 March stays at
    // 30 days. The last case has a date before the birth and expects the distance between the two,
    // 2 months, without a sign.
    for (const Case& c : {Case{jan15, jan15, {0, 0, 0}, 130}, Case{jan15, {2020, 3, 20}, {0, 2, 5}, 195},
                          Case{jan15, {2020, 11, 15}, {0, 10, 0}, 430}, Case{jan15, {2020, 12, 1}, {0, 10, 16}, 437},
                          Case{jan15, {2021, 1, 15}, {1, 0, 0}, 460}, Case{jan15, {2021, 7, 15}, {1, 5, 30}, 489},
                          Case{jan15, {2022, 1, 15}, {2, 0, 0}, 520}, Case{jan15, {2022, 4, 1}, {2, 2, 17}, 526},
                          Case{jan15, {2026, 1, 15}, {6, 0, 0}, 640}, Case{jan15, {2026, 2, 15}, {6, 1, 0}, 642},
                          Case{jan31, {2020, 5, 2}, {0, 3, 2}, 222}, Case{jan31, {2020, 3, 1}, {0, 0, 30}, 160},
                          Case{jan15, {2019, 11, 15}, {0, 2, 0}, 190}}) {
        const TAgeParts age = AgeParts(c.date, c.birth);
        EXPECT_EQ(age, c.age) << c.date.toString(Qt::ISODate).toStdString() << ": " << age.years << "y " << age.months << "m "
                              << age.days << "d";
        EXPECT_EQ(AgeToX(age), c.x) << c.date.toString(Qt::ISODate).toStdString();
    }
}

// Both edge pixels belong to a bar, so its width is right - left + 1: from 195 to 430 makes 236.
TEST(NutritionIntervalTest, BarsRunFromStartToEndCutAtTheAxisEnd)
{
    const QDate birth(2020, 1, 15);
    struct Case {
        QDate from;
        QDate to;
        int left;
        int width;
    };
    // The first bar is cut at 640, the position of six years: 640 - 130 + 1 = 511. The second
    // starts behind that end, at 642, and keeps its start with the least width of 1. The cut
    // belongs to the interval, since AgeToX itself goes on past 640.
    for (const Case& c : {Case{birth, {2030, 1, 1}, 130, 511}, Case{{2026, 2, 15}, {2027, 1, 1}, 642, 1},
                          Case{{2020, 3, 20}, {2020, 11, 15}, 195, 236}, Case{birth, birth, 130, 1}}) {
        TNutritionInterval interval(birth, 7, c.from, c.to);
        EXPECT_EQ(interval.Left(), c.left) << c.from.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(interval.Width(), c.width) << c.from.toString(Qt::ISODate).toStdString();
    }
}

TEST(NutritionIntervalTest, EachKindSetHasItsBarInItsRowAtTheCurrentDates)
{
    const QDate birth(2020, 1, 15);
    TNutritionInterval interval(birth, 1, birth, {2020, 3, 20});
    EXPECT_TRUE(interval.Bars().isEmpty()) << "no kind, no bar";
    interval.SetKind(TNutritionKind::MothersMilkSubstitute, true);
    interval.SetKind(TNutritionKind::Other, true);
    // One rectangle per kind, in row order, all with the same left edge and width (195 - 130 + 1 =
    // 66); only the row's top differs.
    EXPECT_EQ(interval.Bars(), (QList<QRect>{{130, 73, 66, kBarHeight}, {130, 153, 66, kBarHeight}}));
    interval.SetKind(TNutritionKind::Other, false);
    interval.SetFromDate({2020, 3, 15});
    // The rectangles follow the new date without a further call: 130 + 30 + 29 = 189, and up to
    // 195 that is 7 pixels.
    EXPECT_EQ(interval.Bars(), (QList<QRect>{{189, 73, 7, kBarHeight}})) << "moved with its start (1 month, 29 days)";
    interval.SetVisible(false);
    EXPECT_TRUE(interval.Bars().isEmpty());
}

TEST(NutritionGraphTest, IntervalsAreFoundRemovedAndColouredByTheirState)
{
    const QDate birth(2020, 1, 15);
    TNutritionGraph graph(nullptr, birth);
    EXPECT_EQ(graph.LatestToDate(), birth) << "without intervals the birth date";
    // Id 4 is added twice on purpose, to show what lookup and removal do with duplicates. Both of
    // these end 41 days after birth and id 5 ends after 50, so the latest end belongs to neither
    // the first nor the last interval.
    for (int id : {4, 5, 4})
        graph.AddInterval(std::make_unique<TNutritionInterval>(birth, id, birth, birth.addDays(10 * id + (id == 4 ? 1 : 0))));
    EXPECT_EQ(graph.LatestToDate(), birth.addDays(50));
    EXPECT_EQ(graph.FindInterval(4), graph.Intervals()[0].get()) << "the first with the id";
    EXPECT_EQ(graph.FindInterval(9), nullptr);
    // Removing an unknown id leaves the list as it was.
    graph.RemoveInterval(9);
    ASSERT_EQ(graph.Intervals().size(), 3u);
    // One call takes out only the first interval with the id; the order is now 5, 4.
    graph.RemoveInterval(4);
    ASSERT_EQ(graph.Intervals().size(), 2u);
    EXPECT_EQ(graph.Intervals()[0]->ID(), 5) << "the later ones move up";

    graph.Intervals()[0]->SetEditable(true);
    // Interval 5 is editable and interval 4 has the focus, so SetColors has two different states
    // to colour.
    graph.FocusInterval(4);
    const TNutritionColors colors{.focused = 0x0000FF, .editable = 0x00FF00, .nonEditable = 0xFF0000};
    graph.SetColors(colors);
    EXPECT_EQ(graph.Intervals()[0]->Color(), colors.editable);
    EXPECT_EQ(graph.Intervals()[1]->Color(), colors.focused);
    // Interval 5 is now both editable and focused, and focus wins. Interval 4 has lost the focus
    // and was never made editable, so it falls back to the third colour.
    graph.FocusInterval(5);
    graph.ColorByState(colors);
    EXPECT_EQ(graph.Intervals()[0]->Color(), colors.focused);
    EXPECT_EQ(graph.Intervals()[1]->Color(), colors.nonEditable);
}

TEST(NutritionGraphTest, LoadingTakesEveryRecordsIdDatesAndKindsAndFailsWithoutAField)
{
    using namespace NutritionFacade::Fields;
    DataSet rows;
    rows.AddFieldDef({QStringLiteral("DataRowID"), FieldType::Integer});
    for (const QString& field : {kFromDate, kToDate})
        rows.AddFieldDef({field, FieldType::DateTime});
    for (const QString& field : {kBreastMilk, kMothersMilkSubstitute, kNormalDiet, kSpecialDiet, kADVitamines, kOther})
        rows.AddFieldDef({field, FieldType::Boolean});
    const QDate birth(2020, 1, 15);
    // Dates and kinds differ between the records (id 12 runs from day 12 to day 24), so a value
    // taken from the wrong record or field shows up. Each record has exactly one kind set.
    for (int id : {11, 12}) {
        rows.Append();
        rows.FieldByName(QStringLiteral("DataRowID")).SetAsInteger(id);
        rows.FieldByName(kFromDate).SetAsDateTime(birth.addDays(id).startOfDay());
        rows.FieldByName(kToDate).SetAsDateTime(birth.addDays(2 * id).startOfDay());
        for (const QString& field : {kBreastMilk, kMothersMilkSubstitute, kNormalDiet, kSpecialDiet, kADVitamines, kOther})
            rows.FieldByName(field).SetAsBoolean(field == (id == 11 ? kADVitamines : kOther));
        rows.Post();
    }
    TNutritionGraph graph(nullptr, birth);
    // The flag passed here is what the loaded intervals answer from Editable().
    graph.LoadFromDataSet(rows, true);
    ASSERT_EQ(graph.Intervals().size(), 2u);
    const TNutritionInterval& second = *graph.Intervals()[1];
    EXPECT_EQ(second.ID(), 12);
    EXPECT_EQ(second.FromDate(), birth.addDays(12));
    EXPECT_EQ(second.ToDate(), birth.addDays(24));
    EXPECT_TRUE(second.Kind(TNutritionKind::Other));
    EXPECT_FALSE(second.Kind(TNutritionKind::ADVitamines));
    EXPECT_TRUE(graph.Intervals()[0]->Kind(TNutritionKind::ADVitamines));
    EXPECT_TRUE(second.Editable());
    // An editable interval still has the default colour after loading; its state reaches the
    // colour through SetColors or ColorByState.
    EXPECT_EQ(second.Color(), TNutritionColors{}.nonEditable) << "loading colours nothing";
    EXPECT_EQ(rows.RecNo(), 2) << "the dataset ends on its last record";

    // A dataset with a record but without the date and kind fields makes the load throw instead of
    // filling in defaults.
    DataSet incomplete;
    incomplete.AddFieldDef({QStringLiteral("DataRowID"), FieldType::Integer});
    incomplete.Append();
    incomplete.Post();
    EXPECT_ANY_THROW(graph.LoadFromDataSet(incomplete, false));
}

// The graph drawn offscreen: its grid in the text colour on the background, the bars in their
// intervals' colours inside a black outline. Saved as nutrition-graph.png.
TEST(NutritionGraphTest, TheDrawnGraphShowsTheGridAndEachKindsBarsInTheirColours)
{
    const QDate birth(2015, 9, 1);
    TNutritionGraph graph(nullptr, birth);
    graph.resize(kWidth, kHeight);
    auto first = std::make_unique<TNutritionInterval>(birth, 1, birth, QDate(2016, 2, 29));
    // The flags stand in the order of the kinds: the first and fifth are BreastMilk and
    // ADVitamines, as the table of expected bars below has them.
    first->SetKinds({true, false, false, false, true, false});
    // The pointer has been moved from, so the interval is reached through the reference
    // AddInterval returns.
    graph.AddInterval(std::move(first)).SetEditable(true);
    auto second = std::make_unique<TNutritionInterval>(birth, 2, QDate(2016, 3, 1), QDate(2018, 9, 1));
    second->SetKinds({false, false, true, false, false, true});
    graph.AddInterval(std::move(second));
    graph.FocusInterval(2);
    const TNutritionColors colors{.background = 0xE0FFFF, .textAndLines = 0x800000, .focused = 0x0000FF, .editable = 0x00FF00};
    graph.SetColors(colors);

    const QImage shot = graph.grab().toImage();
    shot.save(QStringLiteral("nutrition-graph.png"));
    // QWidget::grab renders at the device pixel ratio. With equal sizes one image pixel is one
    // widget coordinate, which the samples below rely on.
    ASSERT_EQ(shot.size(), QSize(kWidth, kHeight));
    const auto at = [&shot](int x, int y) { return shot.pixelColor(x, y); };
    EXPECT_EQ(at(300, 120), NutritionColor(colors.background)) << "an empty cell";
    EXPECT_EQ(at(kLeftMargin + 3 * kColumnWidth, 100), NutritionColor(colors.textAndLines)) << "a column line";
    EXPECT_EQ(at(300, 45), NutritionColor(colors.textAndLines)) << "the line below the header";
    const int firstEnd = AgeToX(AgeParts(QDate(2016, 2, 29), birth));
    const int secondStart = AgeToX(AgeParts(QDate(2016, 3, 1), birth));
    const int secondEnd = AgeToX(AgeParts(QDate(2018, 9, 1), birth));
    struct Bar {
        TNutritionKind kind;
        int left;
        int right;
        int color;
    };
    // The second interval starts the day after the first ends, but they share no kind, so each
    // sampled row holds a single bar.
    for (const Bar& bar : {Bar{TNutritionKind::BreastMilk, kLeftMargin, firstEnd, colors.editable},
                           Bar{TNutritionKind::ADVitamines, kLeftMargin, firstEnd, colors.editable},
                           Bar{TNutritionKind::NormalDiet, secondStart, secondEnd, colors.focused},
                           Bar{TNutritionKind::Other, secondStart, secondEnd, colors.focused}}) {
        const int top = BarTop(bar.kind);
        const int middle = (bar.left + bar.right) / 2 + 1;
        // The top line of a bar is its outline; two pixels further down lies the fill.
        EXPECT_EQ(at(middle, top + 2), NutritionColor(bar.color)) << "kind " << int(bar.kind);
        EXPECT_EQ(at(middle, top), QColor(Qt::black)) << "outline of kind " << int(bar.kind);
        // The right edge is part of the bar, so the first pixel outside is one further on.
        EXPECT_EQ(at(bar.right + 1, top + 2), NutritionColor(colors.background)) << "after kind " << int(bar.kind);
    }
    // 40 pixels in is between the column lines at 30 and 60 and well within the first interval's
    // span.
    EXPECT_EQ(at(kLeftMargin + 40, BarTop(TNutritionKind::NormalDiet) + 2), NutritionColor(colors.background))
        << "no normal diet in the first interval";
}

} // namespace
} // namespace qor
