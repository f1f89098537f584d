/*
 * Opens the growth chart frame for a child of a chosen age and checks what its boxes, chart,
 * hints, clicks and printing do. Some tests store rows and settings and use the real chart, so
 * they follow the data from the backend to the plotted points. Others put in a recording chart and
 * read back which template, type and chart the frame applied. The child, rows and default settings
 * must be in place before the frame opens, because it loads them while opening; rows added later
 * reach it through data row messages.
 */
#include "DateUtils.h"
#include "GrowthChart.h"
#include "GrowthChartPanel.h"
#include "GrowthChartSettings.h"
#include "GrowthFramesCasebook.h"
#include "Growth_Graph.h"
#include "Growth_Logic.h"
#include "ModuleParamCommand.h"
#include "RecordingGrowthChart.h"
#include "ZVDRFacade.h"

#include <QComboBox>
#include <QScatterSeries>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

namespace qor {
namespace {

class GrowthGraphTest : public test::GrowthFramesCasebook {
protected:
    // The frame on a chart of the maker's, initialized for that view state.
    std::unique_ptr<TfrmGrowthGraph> OpenWith(TfrmGrowthGraph::TChartMaker maker, TViewState viewState)
    {
        // The party, data module, close handler and parameters go in before InitializeFrame, which
        // makes the chart and may already close the frame. With a handler attached later, a close
        // during opening would not be counted in m_closed.
        auto frame = std::make_unique<TfrmGrowthGraph>(nullptr, ApplicationBus(), std::move(maker));
        frame->SetParty(&m_party);
        frame->SetDataModule(m_module.get());
        frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        TZVModuleParamCommand params;
        params.SetViewState(viewState);
        frame->SetParams(params.ToString());
        frame->InitializeFrame();
        return frame;
    }
    // The frame on a recording chart; the chart stays the frame's.
    std::unique_ptr<TfrmGrowthGraph> OpenRecording(bool withTemplates, test::TRecordingGrowthChart*& chart)
    {
        // The maker writes to the caller's pointer through a reference, so that variable must
        // still exist when the frame runs the maker. The pointer is borrowed and is valid as long
        // as the frame keeps its chart.
        return OpenWith(
            [&chart, withTemplates] {
                auto made = std::make_unique<test::TRecordingGrowthChart>(withTemplates);
                chart = made.get();
                return made;
            },
            TViewState::vsNone);
    }
    // Fits frames that hold the real chart: the cast throws std::bad_cast for a recording chart.
    static TGrowthChart& Chart(const TfrmGrowthGraph& frame) { return dynamic_cast<TGrowthChart&>(*frame.Chart()); }
    static QStringList Items(const QComboBox& box)
    {
        QStringList items;
        for (int index = 0; index < box.count(); ++index)
            items << box.itemText(index);
        return items;
    }
};

TEST_P(GrowthGraphTest, ASchoolChildOpensOnTheSchoolChartsWithTheDefaultSchoolChart)
{
    // At 11 years and 2 months the rows fall at birth, 6 years and 10 years. All three become
    // points of the frame, but the height panel starts at 2 years and plots just the last two.
    OpenChild(11, 2, "M");
    AddRow({AtMonths(0), 50.5, 3.6});
    AddRow({AtMonths(72), 117.0, 21.0});
    AddRow({AtMonths(120), 140.0, 32.5});
    WriteGrowthSetting(kDefaultSchoolGraphSetting, 1);
    const auto frame = Open<TfrmGrowthGraph>(TViewState::vsCustom1);
    EXPECT_TRUE(frame->TemplateBox().isHidden()) << "our chart has no templates";
    // The box lists the kinds in reverse, so its index 1 is kind 0, the school charts. Code that
    // maps the box index to a kind has to turn it round.
    EXPECT_EQ(Items(frame->GraphTypeBox()), (QStringList{GetGraphKinds()[1], GetGraphKinds()[0]}))
        << "the children's charts first";
    EXPECT_EQ(frame->GraphTypeBox().currentIndex(), 1);
    EXPECT_EQ(Items(frame->ChartBox()), GetSchoolCharts());
    EXPECT_EQ(frame->ChartBox().currentIndex(), 1);
    TGrowthChart& chart = Chart(*frame);
    EXPECT_EQ(chart.SelectedChart(), 1);
    EXPECT_EQ(chart.Panels().size(), 2u) << "height and BMI";
    EXPECT_EQ(chart.ZoomState(), IGrowthChart::kZoomOut);
    EXPECT_EQ(chart.PatientData().Value("BL"), 50.5) << "the row of the birth day";
    EXPECT_EQ(chart.PatientData().Value("BW"), 3.6);
    ASSERT_EQ(frame->Points().size(), 3);
    EXPECT_EQ(frame->Points()[2].height, 140.0);
    EXPECT_EQ(chart.Panels()[0]->Points().count(), 2) << "the heights from 2 years";
}

TEST_P(GrowthGraphTest, APreschoolChildOpensOnTheChildrensChartsAndNinetyNineGivesTheFirst)
{
    OpenChild(4, 0, "F");
    AddRow({AtMonths(6), 66.0, 7.5});
    WriteGrowthSetting(kDefaultBVCGraphSetting, 99);
    // This school default must not affect the opening of a 4-year-old's frame; it comes into play
    // when the type is switched below.
    WriteGrowthSetting(kDefaultSchoolGraphSetting, 3);
    const auto frame = Open<TfrmGrowthGraph>(TViewState::vsCustom1);
    EXPECT_EQ(frame->GraphTypeBox().currentIndex(), 0);
    EXPECT_EQ(Items(frame->ChartBox()), GetChildCharts());
    EXPECT_EQ(frame->ChartBox().currentIndex(), 0);
    EXPECT_EQ(Chart(*frame).Panels().size(), 4u) << "0-2 years";

    frame->ChartBox().setCurrentIndex(1);
    EXPECT_EQ(Chart(*frame).SelectedChart(), 1);
    EXPECT_EQ(Chart(*frame).Panels().size(), 3u) << "2-7 years";
    // Another type refills the chart box and selects the stored default of that type: 3 here, not
    // the index 1 chosen just before.
    frame->GraphTypeBox().setCurrentIndex(1);
    EXPECT_EQ(Items(frame->ChartBox()), GetSchoolCharts());
    EXPECT_EQ(frame->ChartBox().currentIndex(), 3) << "the default school chart";
    EXPECT_EQ(Chart(*frame).SelectedChart(), 3);
}

TEST_P(GrowthGraphTest, OtherViewStatesLoadNothingAndDataRowMessagesLoadAgain)
{
    OpenChild(3, 0, "M");
    AddRow({AtMonths(1), 54.0, 4.4});
    // A row is already stored, so the empty points come from the view state and not from a lack of
    // data.
    const auto idle = Open<TfrmGrowthGraph>(TViewState::vsView);
    EXPECT_TRUE(idle->Points().isEmpty());
    const auto frame = Open<TfrmGrowthGraph>(TViewState::vsCustom1);
    // A chart other than the first is selected, so that a reload falling back to index 0 would
    // show.
    frame->ChartBox().setCurrentIndex(2);
    const int added = AddRow({AtMonths(13), 76.0, 10.0});
    // The handler is called directly, through the bus client base. The row is stored beforehand
    // because the frame reads the rows again from the backend: one row plus the new one gives 2
    // points.
    static_cast<TZVBusClient&>(*frame).DoDataRowAdded(TModuleID::miGrowth, added);
    EXPECT_EQ(frame->Points().size(), 2);
    EXPECT_EQ(Chart(*frame).SelectedChart(), 2) << "the chart stays selected";
    EXPECT_EQ(Chart(*frame).Panels()[0]->Points().count(), 2);
    // The row has to be gone from the backend before the message, or the reload would find it
    // again and still count 2.
    m_module->Facade().DeleteDataRow(added);
    static_cast<TZVBusClient&>(*frame).DoDataRowDeleted(TModuleID::miGrowth, added);
    EXPECT_EQ(frame->Points().size(), 1);
    // The message names a row that no longer exists. It still leads to a plain reload, which finds
    // the one remaining row.
    static_cast<TZVBusClient&>(*frame).DoDataRowChanged(TModuleID::miGrowth, added);
    EXPECT_EQ(Chart(*frame).Panels()[0]->Points().count(), 1);
}

TEST_P(GrowthGraphTest, APointsHintShowsItsValueAndAClickOpensEveryRowOfItsDateAndWeight)
{
    OpenChild(1, 6, "M");
    // Three rows share a date. The first two also share the weight 6.2 but differ in height, and
    // the third weighs 6.4, so a click on 6.2 must give two rows: height plays no part in the
    // match.
    const int first = AddRow({AtMonths(3), 61.5, 6.2});
    const int twin = AddRow({AtMonths(3), 61.0, 6.2});
    AddRow({AtMonths(3), 62.0, 6.4});
    const auto frame = Open<TfrmGrowthGraph>(TViewState::vsCustom1);
    TGrowthChartPanel& weight = *Chart(*frame).Panels()[1];
    const QPointF point = weight.Points().at(0);
    // The series' own signal is emitted in place of a mouse move; true means that the pointer has
    // come onto the point.
    emit weight.Points().hovered(point, true);
    EXPECT_TRUE(QToolTip::text().endsWith(" Weight: 6,2 kg")) << QToolTip::text().toStdString();
    EXPECT_TRUE(QToolTip::text().startsWith(DateToShortStr(AtMonths(3))));

    // Commands run up to now are dropped, so that the count below covers the click alone.
    m_executed.clear();
    emit weight.Points().clicked(point);
    ASSERT_EQ(m_executed.size(), 2) << "both rows of 6.2 kg on that day";
    EXPECT_TRUE(m_executed[0].contains(QStringLiteral("mcView"))) << m_executed[0].toStdString();
    EXPECT_TRUE(m_executed[0].contains(QString::number(first)));
    EXPECT_TRUE(m_executed[1].contains(QString::number(twin)));
}

TEST_P(GrowthGraphTest, TheZoomButtonsSetTheChartsZoomState)
{
    OpenChild(2, 0, "F");
    test::TRecordingGrowthChart* chart = nullptr;
    const auto frame = OpenRecording(false, chart);
    // The buttons are found by object name, and findChild gives null for an unknown one, so
    // renaming a button breaks this test.
    frame->findChild<QToolButton*>("btnZoomIn")->click();
    EXPECT_EQ(chart->zoomState, IGrowthChart::kZoomIn);
    frame->findChild<QToolButton*>("btnZoomOut")->click();
    EXPECT_EQ(chart->zoomState, IGrowthChart::kZoomOut);
    EXPECT_EQ(frame->findChild<QToolButton*>("btnZoomIn")->toolTip(), "Zoom in");
}

TEST_P(GrowthGraphTest, AChartWithTemplatesOffersThemAndAppliesEveryChartChosen)
{
    OpenChild(7, 0, "M");
    test::TRecordingGrowthChart* chart = nullptr;
    const auto frame = OpenRecording(true, chart);
    EXPECT_FALSE(frame->TemplateBox().isHidden());
    EXPECT_EQ(Items(frame->TemplateBox()), (QStringList{"Template A", "Template B"}));
    EXPECT_EQ(chart->applied, QStringList{"0/0/0"}) << "template, type and chart 0";
    EXPECT_EQ(Items(frame->GraphTypeBox()), (QStringList{"Type 0.0", "Type 0.1"})) << "no default chart is read";

    // Another template refills the types and applies its first type and chart at once, which makes
    // the second entry in the list.
    frame->TemplateBox().setCurrentIndex(1);
    EXPECT_EQ(Items(frame->GraphTypeBox()), (QStringList{"Type 1.0", "Type 1.1"}));
    EXPECT_EQ(chart->applied.last(), "1/0/0");
    // A type refills the chart box without applying anything, so the list stays at 0/0/0 and 1/0/0
    // until a chart is chosen.
    frame->GraphTypeBox().setCurrentIndex(1);
    EXPECT_EQ(Items(frame->ChartBox()).first(), "Chart 1.0");
    EXPECT_EQ(chart->applied.size(), 2) << "a type alone is not applied";
    frame->ChartBox().setCurrentIndex(2);
    EXPECT_EQ(chart->applied.last(), "1/1/2");
    EXPECT_EQ(chart->zoomState, IGrowthChart::kZoomOut);
}

TEST_P(GrowthGraphTest, AChartWithoutTemplatesAppliesOnlyAnotherChart)
{
    OpenChild(4, 0, "M");
    test::TRecordingGrowthChart* chart = nullptr;
    const auto frame = OpenRecording(false, chart);
    EXPECT_TRUE(frame->TemplateBox().isHidden());
    EXPECT_EQ(chart->applied, QStringList{"-1/0/0"});
    // The recording chart is told that it shows chart 3. Choosing index 3 is then no change and is
    // skipped, while index 1 differs and is applied. The -1 takes the template's place in these
    // entries.
    chart->chart = 3;
    frame->ChartBox().setCurrentIndex(3);
    EXPECT_EQ(chart->applied.size(), 1) << "already the chart selected";
    frame->ChartBox().setCurrentIndex(1);
    EXPECT_EQ(chart->applied.last(), "-1/0/1");
}

TEST_P(GrowthGraphTest, PrintingAsksTheChartWhetherItCanPrint)
{
    OpenChild(4, 0, "M");
    test::TRecordingGrowthChart* chart = nullptr;
    const auto frame = OpenRecording(false, chart);
    EXPECT_TRUE(frame->CanPrint());
    frame->Print();
    EXPECT_EQ(chart->printed, 1);
    // Print has to ask the chart again by itself: the earlier CanPrint was true, yet the second
    // call must not raise the count.
    chart->canPrint = false;
    frame->Print();
    EXPECT_EQ(chart->printed, 1);
}

TEST_P(GrowthGraphTest, WithoutAChartTheFrameSaysSoAndCloses)
{
    OpenChild(4, 0, "M");
    // The answer is queued first because the message appears while OpenWith is still initializing
    // the frame.
    m_dialogs.AnswerMessage(mrOk);
    // The maker gives null. The close handler merely counts, so the frame outlives its own closing
    // and can still be asked for its chart.
    const auto frame = OpenWith([] { return std::unique_ptr<IGrowthChart>(); }, TViewState::vsCustom1);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "No growth charts installed");
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(frame->Chart(), nullptr);
}

// Runs each test above once for every backend that AllBackends lists.
INSTANTIATE_TEST_SUITE_P(Backends, GrowthGraphTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
