/*
 * Drives the graph frame as a user would, against stored measurements: opening it with a term,
 * changing the range, refreshing, picking another term and printing. The fixture registers the
 * frame, opens it through the module command and stores pulses for it to draw. Time comes from a
 * manual clock, since the range the frame starts with is counted back from today. The tests read
 * results from the frame's chart and its two date fields, which drawing itself moves.
 */
#include "ChildControls.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FormPickItem.h"
#include "ManualClock.h"
#include "MeasurementFramesTest.h"
#include "MeasurementSettings.h"
#include "Measurement_Graph.h"
#include "ModalDialogs.h"
#include "PreViewSlide.h"
#include "SqlQuery.h"
#include "ZVSlidePanel.h"
#include "ZVDateChart.h"
#include "ZVDropDownMonthCalendar.h"

#include <QChart>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QDir>
#include <QImage>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

class MeasurementGraphTest : public test::MeasurementFramesTest {
protected:
    void SetUp() override
    {
        // The base sets up first; registering then gives mcCustom2 a maker, without which Graph
        // could not open the frame.
        MeasurementFramesTest::SetUp();
        RegisterMeasurementGraph();
    }

    TfrmMeasurementGraph* Graph(const QString& termId)
    {
        // An empty termId stands for a graph opened without a term. A failed open comes back as
        // null, which the callers assert on before using the frame.
        auto* graph = Open<TfrmMeasurementGraph>(TModuleCommand::mcCustom2, TViewState::vsView, -1,
                                                 {{QStringLiteral("TermId"), termId}});
        if (graph)
            graph->InitializeFrame();
        return graph;
    }

    // One measurement a value, each a pulse at that moment.
    void AddPulses(const QList<std::pair<QDateTime, const char*>>& pulses)
    {
        // The moment is used twice, as the item's date and as the measurement's.
        for (const auto& [at, value] : pulses)
            AddMeasurement(QStringLiteral("Pulse"), {{m_pulse.id, QStringLiteral("Pulse"), QString::fromUtf8(value), {}, at}},
                           at);
    }

    TZVMeasurementSettings Settings() { return TZVMeasurementSettings(MeasurementSettingsRoot(*m_session.Settings())); }

    // Today is 1 June 2024 unless a test sets it otherwise, so the pulses below, dated December
    // 2023 to May 2024, fall in the range a graph opens with.
    test::ManualClock m_clock{QDateTime(QDate(2024, 6, 1), QTime(12, 0))};
};

TEST_P(MeasurementGraphTest, OpenedWithoutATermItDrawsNothingUntilOneIsPicked)
{
    // A pulse inside the range is stored, so the empty chart is due to the absent term and not to
    // a lack of values.
    AddPulses({{QDateTime(QDate(2024, 5, 1), QTime()), "64"}});
    auto* graph = Graph(QString());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->Caption(), QStringLiteral("Measurement graph"));
    EXPECT_TRUE(graph->TermIDs().isEmpty());
    EXPECT_EQ(graph->DateChart().Series().count(), 0);
    EXPECT_FALSE(graph->DateChart().BottomAxis().isVisible());
    EXPECT_FALSE(graph->IsSameCommand(graph->Params()));
}

TEST_P(MeasurementGraphTest, TheTermsNumbersAreDrawnAndTheRangeBecomesTheFirstAndLastDrawn)
{
    AddPulses({{QDateTime(QDate(2024, 3, 1), QTime()), "64"},
               {QDateTime(QDate(2024, 4, 1), QTime()), "pos"},
               {QDateTime(QDate(2024, 4, 2), QTime()), "66"},
               {QDateTime(QDate(2024, 5, 1), QTime(8, 30)), "70"}});
    auto* graph = Graph(QString::number(m_pulse.id));
    ASSERT_NE(graph, nullptr);
    TZVDateChart& chart = graph->DateChart();
    // Four values are stored but "pos" is no number, so three are drawn. The 08:30 of the last one
    // is what brings the time format to the axis.
    EXPECT_EQ(chart.Series().count(), 3);
    EXPECT_EQ(chart.Chart().title(), QStringLiteral("Pulse"));
    EXPECT_TRUE(chart.BottomAxis().isVisible());
    EXPECT_TRUE(chart.BottomAxis().format().contains(ShortTimeFormat()));
    EXPECT_EQ(graph->From().GetDate(), QDate(2024, 3, 1));
    EXPECT_EQ(graph->To().GetDate(), QDate(2024, 5, 1));

    // From 1 April the first value is "pos", which is skipped; 66 and 70 remain, and From moves on
    // to 2 April, the date of the first one drawn.
    graph->From().SetDate(QDate(2024, 4, 1));
    Control<QToolButton>(*graph, "btnRefresh")->click();
    EXPECT_EQ(chart.Series().count(), 2);
    EXPECT_EQ(graph->From().GetDate(), QDate(2024, 4, 2));

    graph->From().SetDate(QDate(2024, 4, 3));
    graph->To().SetDate(QDate(2024, 4, 30));
    EXPECT_FALSE(graph->Draw());
    EXPECT_FALSE(chart.BottomAxis().isVisible());
    EXPECT_EQ(graph->From().GetDate(), QDate(2024, 4, 3)) << "a range without values is left as asked";
}

// The two ways of counting back differ on a leap day. Two calendar years before 29 February 2024
// is 28 February 2022, as 2022 has no 29th; two times 365 days before it is 1 March 2022.
TEST_P(MeasurementGraphTest, TheRangeStartsCalendarYearsBackWhenOpenedAndDaysBackWhenPicked)
{
    m_clock.Set(QDateTime(QDate(2024, 2, 29), QTime(9, 0)));
    // Stored before the graph opens, so that the frame finds two years instead of its default of
    // one.
    Settings().SetGridStartFrom(2);
    for (const int term : {m_pulse.id, m_position.id})
        SqlQuery(Db(), QStringLiteral("INSERT INTO measurement_item_terms (term_id) VALUES (:term)"))
            .Bind(QStringLiteral("term"), term)
            .Exec();
    // No values are stored for this term, so drawing finds none and the range stays as it was
    // computed.
    auto* graph = Graph(QString::number(m_position.id));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->From().GetDate(), QDate(2022, 2, 28));
    EXPECT_EQ(graph->To().GetDate(), QDate(2024, 2, 29));

    // The handler is set before the click, because the modal picker holds up the click until it is
    // closed.
    test::OnNextModal<TZVFormPickItem>([](TZVFormPickItem& picker) {
        picker.Items().setCurrentItem(picker.Items().findItems(QStringLiteral("Body position"), Qt::MatchExactly).value(0));
        Control<QPushButton>(picker, "btnOk")->click();
    });
    Control<QToolButton>(*graph, "btnPickList")->click();
    EXPECT_EQ(graph->TermIDs(), QList<int>({m_position.id}));
    EXPECT_EQ(graph->From().GetDate(), QDate(2022, 3, 1));

    test::OnNextModal<TZVFormPickItem>([](TZVFormPickItem& picker) { Control<QPushButton>(picker, "btnCancel")->click(); });
    // A date that neither way of counting gives, so a range reset in spite of Cancel would show.
    graph->From().SetDate(QDate(2023, 1, 1));
    Control<QToolButton>(*graph, "btnPickList")->click();
    EXPECT_EQ(graph->TermIDs(), QList<int>({m_position.id}));
    EXPECT_EQ(graph->From().GetDate(), QDate(2023, 1, 1)) << "Cancel changes nothing";
}

TEST_P(MeasurementGraphTest, ThePrintoutNamesTheTermAndCarriesTheChartAsABitmap)
{
    AddPulses({{QDateTime(QDate(2024, 3, 1), QTime()), "64"}, {QDateTime(QDate(2024, 4, 1), QTime()), "66"}});
    auto* graph = Graph(QString::number(m_pulse.id));
    ASSERT_NE(graph, nullptr);
    // The chart is drawn into the picture at the frame's size, so the frame gets a definite one
    // without being shown.
    graph->resize(640, 400);
    const std::unique_ptr<DataSet> printed = graph->PrintData();
    ASSERT_EQ(printed->RecordCount(), 1);
    printed->First();
    EXPECT_EQ(printed->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Pulse"));
    const QByteArray picture = printed->FieldByName(QStringLiteral("Graph")).AsBytes();
    // "BM" opens a BMP file; decoding the bytes as well shows that a whole picture follows the
    // header.
    EXPECT_TRUE(picture.startsWith("BM"));
    EXPECT_FALSE(QImage::fromData(picture, "BMP").isNull());
}

TEST_P(MeasurementGraphTest, TheGraphAsTheUserSeesIt)
{
    const int systolic[] = {138, 142, 135, 131, 129, 133, 127, 124, 126, 122, 125, 121};
    QList<std::pair<QDateTime, const char*>> pulses;
    QList<QByteArray> texts;
    for (const int value : systolic)
        texts << QByteArray::number(value);
    // Pulses keeps bare pointers into texts, so texts is filled first and must live until
    // AddPulses has converted them. The steps of 14 days run from 4 December 2023 to 6 May 2024,
    // at 8:15, 9:15 and 10:15 in turn.
    for (int index = 0; index < texts.size(); ++index)
        pulses.append({QDateTime(QDate(2023, 12, 4).addDays(14 * index), QTime(8 + index % 3, 15)), texts[index].constData()});
    AddPulses(pulses);
    auto* graph = Graph(QString::number(m_pulse.id));
    ASSERT_NE(graph, nullptr);
    graph->resize(800, 500);
    graph->show();
    // Lets the shown frame handle its pending layout and paint events before its state is read and
    // it is grabbed.
    QCoreApplication::processEvents();
    EXPECT_EQ(graph->DateChart().Series().count(), 12);
    EXPECT_FALSE(graph->SlidePanel()->isVisible());
    EXPECT_FALSE(graph->PreViewSlide()->isVisible());
    // The axis ends exactly at the largest value, 142, with no margin above it.
    EXPECT_EQ(graph->DateChart().LeftAxis().max(), 142);
    const QImage image = graph->grab().toImage();
    ASSERT_TRUE(image.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("measurement-graph.png"))));
    // The grabbed image is measured in device pixels, so 800 holds for a pixel ratio of 1.
    EXPECT_EQ(image.width(), 800);
}

INSTANTIATE_TEST_SUITE_P(Backends, MeasurementGraphTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
