/*
 * Runs the time series module's client side against the demo data: the settings page, the overview
 * grid and the chart. SetUp joins a party, a session and the module; Open then takes a frame
 * through the same steps for every test, from party and module to parameters and InitializeFrame.
 * Commands sent by the module are recorded as text instead of being run, and dialogs are answered
 * by script. Timers are fired by hand, so hints and previews need no real waiting. The expected
 * values rest on the demo check-ups 42 and 7 days back.
 */
#include "DateUtils.h"
#include "Clock.h"
#include "FakeFrameDataServices.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "SessionFacade.h"
#include "TSGraphDataXml.h"
#include "TimeSerieDemoFixture.h"
#include "TimeSerieGridLoader.h"
#include "TimeSerieGridView.h"
#include "Timer.h"
#include "TimeSerieSettings.h"
#include "TimeSerie_Data.h"
#include "ZVDateChart.h"
#include "TimeSerie_Graph.h"
#include "TimeSerie_OverView.h"
#include "TimeSerie_Settings.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QChart>
#include <QLineSeries>
#include <QSpinBox>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QListWidget>
#include <QTableView>
#include <QToolButton>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

QStringList Texts(const QListWidget& list, bool checkedOnly = false)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        if (!checkedOnly || list.item(row)->checkState() == Qt::Checked)
            texts << list.item(row)->text();
    return texts;
}

// Exactly one item must carry the text. A failed ASSERT leaves only this helper, so the calling
// test goes on after it.
void Check(QListWidget& list, const QString& text, bool checked)
{
    const QList<QListWidgetItem*> items = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    items.first()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// The client side on the demo installation: the frame data of anna's session, Märta Öberg's
// primary care casebook and the time series module on it, the commands it ran, scripted dialogs.
class TimeSerieModuleTest : public TimeSerieDemoTest {
protected:
    void SetUp() override
    {
        TimeSerieDemoTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be tested here
        // before the ids are used.
        if (IsSkipped())
            return;
        m_frameData.ticket = m_annaTicket;
        m_frameData.unitId = m_unitId;
        m_frameData.serverName = kEmbeddedServerName;
        // The party works on the fake frame data, while the settings go through m_session; both
        // carry the same ticket and unit.
        m_party.SetFrameData(&m_frameData);
        m_party.Patient().SetID(m_patientId);
        m_party.SetJournalTypeID(m_primaryCare);
        LoginResult login;
        login.Ticket = m_annaTicket;
        login.UserID = m_annaId;
        login.UnitID = m_unitId;
        login.LoginName = QStringLiteral("anna");
        m_session.StartSession(kEmbeddedServerName, login);
        // Newly made for each test, so ticks stored by one test are not there in the next.
        m_session.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        m_module.SetParty(&m_party);
        // Only records the command text; a test that opens a graph or a view looks at the command
        // and no second frame appears.
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }
    void TearDown() override
    {
        // The session ends before the base class takes down what it was started on.
        m_session.EndSession();
        TimeSerieDemoTest::TearDown();
    }

    // Reads through the session's settings just as the page does, so a test sees what the page has
    // stored.
    TZVTimeSerieSettings Settings() { return TZVTimeSerieSettings(TimeSerieSettingsRoot(*m_session.Settings())); }

    template <typename Frame>
    std::unique_ptr<Frame> Open(const QString& params = {})
    {
        // Party, module and parameters have to be in place before InitializeFrame, which reads the
        // parameters and may draw at once.
        auto frame = std::make_unique<Frame>();
        frame->SetParty(&m_party);
        frame->SetDataModule(&m_module);
        frame->SetModuleId(TModuleID::miTimeSerie);
        frame->SetParams(params);
        frame->InitializeFrame();
        return frame;
    }

    std::unique_ptr<TfrmTimeSerieOverView> OpenOverview(const QString& params = {})
    {
        auto overview = Open<TfrmTimeSerieOverView>(params);
        overview->resize(800, 500);
        return overview;
    }

    // The last command run, parsed.
    std::unique_ptr<TZVOpenModuleCommand> LastCommand() const
    {
        // Needs at least one recorded command, as last() may not be called on an empty list.
        auto command = std::make_unique<TZVOpenModuleCommand>();
        command->Parse(m_executed.last());
        return command;
    }

    // The grid row of that name; -1 when absent.
    static int GridRow(const TfrmTimeSerieOverView& overview, const QString& name)
    {
        // Starts at 1 because row 0 holds the column headings.
        for (int row = 1; row < overview.Grid().RowCount(); ++row)
            if (overview.Grid().RecordOf(row)->RowName == name)
                return row;
        return -1;
    }

    // The value column of the day; -1 when absent.
    static int DateColumn(const TTimeSerieGridData& grid, const QDate& day)
    {
        // Column 0 holds the row names, so the search for a date starts at 1.
        for (int col = 1; col < grid.ColCount(); ++col)
            if (grid.ColumnDate(col).date() == day)
                return col;
        return -1;
    }

    static QString Cell(const TfrmTimeSerieOverView& overview, int col, int row)
    {
        // Callers give the column first, as the grid data does, while the model takes the row
        // first.
        return overview.StrGrid().model()->index(row, col).data().toString();
    }

    FakeFrameDataServices m_frameData;
    TZVFrameData m_session;
    TZVParty m_party;
    TZVTimeSerieData m_module{nullptr};
    QStringList m_executed;
    ScriptedDialogs m_dialogs;
};

TEST_P(TimeSerieModuleTest, TheSettingsPageKeepsTheTicksOfEachCasebookType)
{
    TZVTimeSerieSettingsFrame page;
    page.SetPageParams(QString::number(m_primaryCare));
    page.ActivatePage();
    EXPECT_EQ(page.CaseBooks().currentText(), QStringLiteral("Primary care"));
    EXPECT_EQ(Texts(page.Templates()), QStringList({"All Analyses", "Blood values", "Vital signs"}));
    // Filling the template list must not count as a change by the user.
    EXPECT_FALSE(page.IsModified());

    Check(page.Templates(), QStringLiteral("All Analyses"), true);
    Check(page.Templates(), QStringLiteral("Vital signs"), true);
    page.CaseBooks().setCurrentIndex(page.CaseBooks().findText(QStringLiteral("Child health")));
    // Setting the index alone does not raise activated, so the signal is sent by hand to stand for
    // the user's choice.
    page.CaseBooks().activated(page.CaseBooks().currentIndex());
    // Changing the casebook is enough to store the ticks, before any SavePage; -100 is the id of
    // "All Analyses".
    EXPECT_EQ(Settings().GetTemplatesPrechoosen(m_primaryCare), QList<int>({-100, m_vitalSigns}));
    EXPECT_EQ(Texts(page.Templates()), QStringList({"All Analyses", "Growth"}));
    // The ticks belong to one type, so "All Analyses" ticked under primary care is not ticked
    // here.
    EXPECT_TRUE(Texts(page.Templates(), true).isEmpty());

    page.MonthsBack().setValue(0);
    page.ColMode().setCurrentIndex(TZVTimeSerieSettings::cmTime);
    page.SavePage();
    EXPECT_EQ(Settings().GetGridStartFrom(), 0);
    EXPECT_EQ(Settings().GetDefaColMode(), TZVTimeSerieSettings::cmTime);
    // Saving happens while "Child health" is shown and must leave the ticks of primary care alone.
    EXPECT_EQ(Settings().GetTemplatesPrechoosen(m_primaryCare), QList<int>({-100, m_vitalSigns}));
}

TEST_P(TimeSerieModuleTest, AnUnknownCasebookTypeSelectsTheFirst)
{
    TZVTimeSerieSettingsFrame page;
    // A valid number that is no casebook type, unlike text that is no number; it gets past
    // SetPageParams and finds no match in the list.
    page.SetPageParams(QStringLiteral("9999"));
    page.ActivatePage();
    EXPECT_EQ(page.CaseBooks().currentIndex(), 0);
    EXPECT_EQ(page.ShownJournalTypeId(), page.CaseBooks().itemData(0).toInt());
}

TEST_P(TimeSerieModuleTest, TheGridShowsTheStoredTemplatesRowsWithValuesByDay)
{
    Settings().SetTemplatesPrechoosen(m_primaryCare, {m_vitalSigns});
    auto overview = OpenOverview();
    // Only the vital signs were stored, yet "All Analyses" is ticked as well and brings its lab
    // rows.
    EXPECT_EQ(Texts(overview->Templates(), true), QStringList({"All Analyses", "Vital signs"}));
    const TTimeSerieGridData& grid = overview->Grid();
    QStringList rows;
    // Header rows get a "# " in front, so one comparison checks names, order and kind.
    for (int row = 1; row < grid.RowCount(); ++row)
        rows << (grid.RecordOf(row)->IsHeader ? QStringLiteral("# ") : QString()) + grid.RecordOf(row)->RowName;
    EXPECT_EQ(rows, QStringList({"# All Analyses", "B-HbA1c", "B-Hemoglobin", "P-Glukos", "# Vital signs", "Blood pressure",
                                 "Body weight"}));
    const int pressure = GridRow(*overview, QStringLiteral("Blood pressure"));
    const int weight = GridRow(*overview, QStringLiteral("Body weight"));
    const int before = DateColumn(grid, Today().addDays(-42));
    const int after = DateColumn(grid, Today().addDays(-7));
    EXPECT_EQ(Cell(*overview, before, pressure), QStringLiteral("142/88"));
    EXPECT_EQ(Cell(*overview, after, pressure), QStringLiteral("136/84"));
    EXPECT_EQ(Cell(*overview, before, weight), QStringLiteral("64"));
    // The weight was not taken at the later check-up; an empty cell shows a single space.
    EXPECT_EQ(Cell(*overview, after, weight), QStringLiteral(" "));
    // The latest of the demo's check-ups.
    const auto hba1c = std::find_if(grid.Values().rbegin(), grid.Values().rend(),
                                    [](const TTSItemRec& value) { return value.Item == QLatin1String("B-HbA1c"); });
    // The search ran from the end to find the newest value, and the iterator is used below, so a
    // miss has to stop the test.
    ASSERT_NE(hba1c, grid.Values().rend());
    EXPECT_EQ(hba1c->Row, GridRow(*overview, QStringLiteral("B-HbA1c")));
    // 58 lies outside the 27-42 given in the hint, and the cell shows it with a star.
    EXPECT_EQ(Cell(*overview, hba1c->Col, hba1c->Row), QStringLiteral("*58"));
    EXPECT_TRUE(grid.HintOf(hba1c->Col, hba1c->Row).contains(QStringLiteral("Value: 58 mmol/mol, (27-42)")));
    EXPECT_TRUE(grid.RecordOf(weight)->Sources.contains(QStringLiteral("Keyword: Body weight")));
    EXPECT_TRUE(overview->GraphButton().isEnabled());
}

TEST_P(TimeSerieModuleTest, GraphAndViewRunTheirCommandsForTheCurrentCell)
{
    Settings().SetTemplatesPrechoosen(m_primaryCare, {m_vitalSigns});
    auto overview = OpenOverview();
    const int weight = GridRow(*overview, QStringLiteral("Body weight"));
    // Row 1 is the header "All Analyses", which has nothing to draw, so no command may follow.
    overview->StrGrid().setCurrentIndex(overview->StrGrid().model()->index(1, 1));
    overview->ShowGraph();
    EXPECT_TRUE(m_executed.isEmpty());

    const int weighed = DateColumn(overview->Grid(), Today().addDays(-42));
    overview->StrGrid().setCurrentIndex(overview->StrGrid().model()->index(weight, weighed));
    EXPECT_TRUE(overview->ViewButton().isEnabled());
    overview->ShowGraph();
    ASSERT_EQ(m_executed.size(), 1);
    const auto graph = LastCommand();
    EXPECT_EQ(graph->GetModuleID(), ModuleIDToInt(TModuleID::miTimeSerie));
    EXPECT_EQ(graph->GetCommand(), TModuleCommand::mcCustom1);
    EXPECT_EQ(graph->ParamCommand().ParamList().GetParam(QStringLiteral("GroupId")), QString::number(m_vitalSigns));
    // The graph travels inside the command as document text, so it is parsed here the way the
    // chart parses it.
    IXMLGraphData document = LoadGraphData(graph->ParamCommand().ParamList().GetParam(QStringLiteral("XMLData")));
    TXMLSerie serie = document.Root().Serie().Items(0);
    EXPECT_EQ(serie.Title(), QStringLiteral("Body weight"));
    // One point only, as the weight has a value 42 days back and none 7 days back.
    ASSERT_EQ(serie.GraphItem().Count(), 1);
    EXPECT_DOUBLE_EQ(serie.GraphItem().Items(0).YAxis(), 64);

    overview->ViewSelected();
    const auto view = LastCommand();
    // View goes to the module that owns the value, here the notes, and not to the time series
    // module.
    EXPECT_EQ(view->GetModuleID(), ModuleIDToInt(TModuleID::miBookMemo));
    EXPECT_EQ(view->GetCommand(), TModuleCommand::mcView);
    EXPECT_EQ(view->ParamCommand().DataRowID(), overview->Grid().ValueAt(weighed, weight)->DataRowId);
}

TEST_P(TimeSerieModuleTest, TheFirstRowAndColumnStayWhileTheGridScrolls)
{
    Settings().SetTemplatesPrechoosen(m_primaryCare, {m_vitalSigns});
    auto overview = OpenOverview();
    // Small enough that the grid has to scroll both ways; the two asserts on the scroll bars make
    // sure of it.
    overview->resize(420, 220);
    overview->show();
    QCoreApplication::processEvents();
    TTimeSerieGridView& grid = overview->StrGrid();
    ASSERT_GT(grid.horizontalScrollBar()->maximum(), 0);
    ASSERT_GT(grid.verticalScrollBar()->maximum(), 0);
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    // The grid's own first column and row have left the view, so the zeros below can come only
    // from the fixed views.
    ASSERT_LT(grid.columnViewportPosition(0), 0);
    ASSERT_LT(grid.rowViewportPosition(0), 0);
    EXPECT_EQ(grid.FixedColumn().columnViewportPosition(0), 0);
    EXPECT_EQ(grid.FixedRow().rowViewportPosition(0), 0);
    // Each fixed view stands still in one direction and follows the grid in the other, or names
    // and dates would no longer line up with their values.
    EXPECT_EQ(grid.FixedColumn().rowViewportPosition(3), grid.rowViewportPosition(3));
    EXPECT_EQ(grid.FixedRow().columnViewportPosition(2), grid.columnViewportPosition(2));
    // The fixed views hold the same cells as the grid and hide those beyond the first column or
    // row.
    EXPECT_TRUE(grid.FixedColumn().isColumnHidden(1));
    EXPECT_TRUE(grid.FixedRow().isRowHidden(1));
    EXPECT_EQ(grid.FixedColumn().width(), grid.columnWidth(0));
    EXPECT_EQ(grid.FixedRow().height(), grid.rowHeight(0));

    // A cell under the fixed lines scrolls out from under them when it becomes current.
    grid.setCurrentIndex(grid.model()->index(GridRow(*overview, QStringLiteral("B-HbA1c")), 1));
    // The fixed column covers the grid from 0 to the width of column 0, so a visible cell has to
    // begin at or after that width.
    EXPECT_GE(grid.visualRect(grid.currentIndex()).left(), grid.columnWidth(0));
    EXPECT_GE(grid.visualRect(grid.currentIndex()).top(), grid.rowHeight(0));
}

// The header row keeps the default height in the "Date" mode, so no resize tells the fixed views.
TEST_P(TimeSerieModuleTest, TheFixedLinesDrawTheirCellsAtTheGridsSizes)
{
    Settings().SetTemplatesPrechoosen(m_primaryCare, {m_vitalSigns});
    auto overview = OpenOverview();
    TTimeSerieGridView& grid = overview->StrGrid();
    // The comparisons need a heading row and at least one row below it.
    ASSERT_GT(grid.model()->rowCount(), 1);
    const struct {
        const char* name;
        const QTableView& view;
    } fixed[] = {{"row", grid.FixedRow()}, {"column", grid.FixedColumn()}, {"corner", grid.FixedCorner()}};
    // All three views draw the top left cell, so its size has to agree in each of them.
    for (const auto& [name, view] : fixed) {
        EXPECT_EQ(view.rowHeight(0), grid.rowHeight(0)) << name;
        EXPECT_EQ(view.columnWidth(0), grid.columnWidth(0)) << name;
    }
    // Beyond the corner, the fixed column has to follow the row heights and the fixed row the
    // column widths.
    EXPECT_EQ(grid.FixedColumn().rowHeight(1), grid.rowHeight(1));
    EXPECT_EQ(grid.FixedRow().columnWidth(1), grid.columnWidth(1));
}

TEST_P(TimeSerieModuleTest, ACellsHintWaitsForTheMouseToRestOnIt)
{
    Settings().SetTemplatesPrechoosen(m_primaryCare, {m_vitalSigns});
    auto overview = OpenOverview();
    overview->show();
    QCoreApplication::processEvents();
    TTimeSerieGridView& grid = overview->StrGrid();
    const int weight = GridRow(*overview, QStringLiteral("Body weight"));
    const int before = DateColumn(overview->Grid(), Today().addDays(-42));
    const QModelIndex cell = grid.model()->index(weight, before);
    // Sends the move straight to the viewport, so the test does not depend on where the real
    // pointer is.
    const auto moveTo = [](QTableView& view, const QPoint& at) {
        QMouseEvent move(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
    };
    moveTo(grid, grid.visualRect(cell).center());
    EXPECT_EQ(grid.HintCell(), cell);
    EXPECT_TRUE(grid.HintTimer().IsActive());
    EXPECT_EQ(grid.HintTimer().Interval(), TTimeSerieGridView::kHintDelay);
    // The cell is remembered and the timer runs, but nothing shows until the timer fires.
    EXPECT_FALSE(QToolTip::isVisible());
    grid.HintTimer().Fire();
    EXPECT_EQ(QToolTip::text(), overview->Grid().HintOf(before, weight));

    // The first column's own view gives the row's hint.
    const QModelIndex name = grid.model()->index(weight, 0);
    moveTo(grid.FixedColumn(), grid.FixedColumn().visualRect(name).center());
    EXPECT_EQ(grid.HintCell(), name);
    // Moving to another cell starts a new wait; its hint must not appear at once.
    EXPECT_NE(QToolTip::text(), overview->Grid().HintOf(0, weight));
    grid.HintTimer().Fire();
    EXPECT_EQ(QToolTip::text(), overview->Grid().HintOf(0, weight));

    QEvent leave(QEvent::Leave);
    // Leaving a fixed view has to stop the timer as well, or a hint would appear for a cell the
    // mouse has left.
    QCoreApplication::sendEvent(grid.FixedColumn().viewport(), &leave);
    EXPECT_FALSE(grid.HintTimer().IsActive());
    // The tool tip is shared by the whole application and would otherwise stay up for the next
    // test.
    QToolTip::hideText();
}

TEST_P(TimeSerieModuleTest, AValueWhoseModuleGivesNoPreviewIsPreviewedByItsOwnText)
{
    Settings().SetTemplatesPrechoosen(m_primaryCare, {m_vitalSigns});
    auto overview = OpenOverview();
    // The preview panel is opened first, since this test is about what it shows.
    overview->PreViewSlide()->Button()->SetMiniMized(false);
    const int weight = GridRow(*overview, QStringLiteral("Body weight"));
    const int before = DateColumn(overview->Grid(), Today().addDays(-42));
    overview->StrGrid().setCurrentIndex(overview->StrGrid().model()->index(weight, before));
    // Selecting a cell only starts the timer; the preview is made when it fires.
    ASSERT_TRUE(overview->PreviewTimer().IsActive());
    overview->PreviewTimer().Fire();
    const auto* text = qobject_cast<const QLabel*>(overview->Preview());
    // A plain label is the fallback, and its text is the same as the cell's hint.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), overview->Grid().HintOf(before, weight));
    EXPECT_EQ(overview->PreviewDataRowId(), overview->Grid().ValueAt(before, weight)->DataRowId);

    // Column 0 holds the name and no value, so the old preview has to go and its row id falls back
    // to -1.
    overview->StrGrid().setCurrentIndex(overview->StrGrid().model()->index(weight, 0));
    EXPECT_EQ(overview->Preview(), nullptr);
    EXPECT_EQ(overview->PreviewDataRowId(), -1);
}

TEST_P(TimeSerieModuleTest, OpenedFromTheLabOnlyTheAdHocRowsAreCheckedAndShownEvenEmpty)
{
    Settings().SetTemplatesPrechoosen(m_primaryCare, {m_vitalSigns});
    TZVParamList params;
    // Each analysis name stands in an element of its own, and the rows come in this order.
    params.AddParam(QStringLiteral("FromLab"), QStringLiteral("<a>Hb</a><a>CRP</a>"));
    TZVModuleParamCommand command;
    command.SetParamsText(params.GetText());
    auto overview = OpenOverview(command.ToString());
    EXPECT_EQ(Texts(overview->Templates()).first(), QStringLiteral("Ad Hoc, Lab"));
    // The stored vital signs must not be ticked as well when the grid is opened this way.
    EXPECT_EQ(Texts(overview->Templates(), true), QStringList({"Ad Hoc, Lab"}));
    // Row 0 is the heading and rows 2 and 3 are the two analyses, which leaves row 1 for the
    // group.
    ASSERT_EQ(overview->Grid().RowCount(), 4);
    EXPECT_EQ(overview->Grid().RecordOf(2)->RowName, QStringLiteral("Hb"));
    EXPECT_EQ(overview->Grid().RecordOf(3)->RowName, QStringLiteral("CRP"));
    EXPECT_FALSE(overview->GraphButton().isEnabled());
}

TEST_P(TimeSerieModuleTest, WithNothingCheckedUpdateEmptiesTheGrid)
{
    Settings().SetTemplatesPrechoosen(m_primaryCare, {m_vitalSigns});
    auto overview = OpenOverview();
    ASSERT_GT(overview->Grid().RowCount(), 1);
    // Texts returns a list of its own, so changing the items inside the loop does not disturb it.
    for (const QString& name : Texts(overview->Templates()))
        Check(overview->Templates(), name, false);
    overview->Update();
    // The model has no rows at all, not even the heading row.
    EXPECT_EQ(overview->StrGrid().model()->rowCount(), 0);
    EXPECT_FALSE(overview->ViewButton().isEnabled());
    EXPECT_FALSE(overview->GraphButton().isEnabled());
}

TEST_P(TimeSerieModuleTest, AFromDateLeavesOutOlderValues)
{
    Settings().SetTemplatesPrechoosen(m_primaryCare, {m_vitalSigns});
    auto overview = OpenOverview();
    // 30 days back lies between the two check-ups at 42 and 7 days, so just the older one drops
    // out.
    overview->From().SetDate(Today().addDays(-30));
    overview->Update();
    EXPECT_EQ(DateColumn(overview->Grid(), Today().addDays(-42)), -1);
    EXPECT_NE(DateColumn(overview->Grid(), Today().addDays(-7)), -1);
    // Its only value was 42 days back, and a template row without values in the window is not
    // shown.
    EXPECT_EQ(GridRow(*overview, QStringLiteral("Body weight")), -1);
}

// Builds the command text the chart is opened with: a graph document inside a parameter list
// inside a module command. An empty groupId stands for a command without its row ids.
QString ChartParams(const QString& groupId, const QList<std::pair<int, double>>& daysBackAndValues)
{
    IXMLGraphData document = NewGraphData();
    TXMLSerie serie = document.Root().Serie().Add();
    serie.SetTitle(QStringLiteral("Body weight"));
    for (const auto& [daysBack, value] : daysBackAndValues) {
        TXMLGraphItem item = serie.GraphItem().Add();
        // Midnight of the day, so the points carry no time of day.
        item.SetXAxis(DateTimeToOleDate(Today().addDays(-daysBack).startOfDay()));
        item.SetYAxis(value);
    }
    TZVParamList params;
    params.AddParam(QStringLiteral("GroupId"), groupId);
    params.AddParam(QStringLiteral("RowId"), QStringLiteral("3"));
    params.AddParam(QStringLiteral("XMLData"), document.ToString());
    TZVModuleParamCommand command;
    command.SetParamsText(params.GetText());
    return command.ToString();
}

TEST_P(TimeSerieModuleTest, TheChartDrawsThePointsOfItsWindow)
{
    auto chart = Open<TfrmTSGraph1>(ChartParams(QStringLiteral("7"), {{40, 64}, {20, 66}, {10, 65}}));
    // Three values give three points; none is added at zero for values like these.
    EXPECT_EQ(chart->DateChart().Series().count(), 3);
    EXPECT_EQ(chart->DateChart().Chart().title(), QStringLiteral("Body weight"));
    EXPECT_TRUE(chart->DateChart().BottomAxis().isVisible());
    // The first draw has moved the calendars from their wide start to the first and last point.
    EXPECT_EQ(chart->From().GetDate(), Today().addDays(-40));
    EXPECT_EQ(chart->To().GetDate(), Today().addDays(-10));
    // Even its own parameters do not match, so each Graph command opens another frame.
    EXPECT_FALSE(chart->IsSameCommand(chart->Params()));

    chart->From().SetDate(Today().addDays(-25));
    EXPECT_TRUE(chart->Draw());
    // From 25 to 10 days back, the points at 20 and 10 days remain.
    EXPECT_EQ(chart->DateChart().Series().count(), 2);
    chart->To().SetDate(Today().addDays(-24));
    // No point lies 25 to 24 days back; Draw says so, and the axes are hidden along with the line.
    EXPECT_FALSE(chart->Draw());
    EXPECT_FALSE(chart->DateChart().BottomAxis().isVisible());
    EXPECT_FALSE(chart->DateChart().LeftAxis().isVisible());
}

TEST_P(TimeSerieModuleTest, AChartOfOneValueCentresItInAPaddedRangeNamedByDatesThatFit)
{
    auto chart = Open<TfrmTSGraph1>(ChartParams(QStringLiteral("7"), {{5, 58}}));
    chart->resize(800, 500);
    chart->show();
    // The axes and the plot area get their final sizes only when the shown frame has been laid
    // out.
    QCoreApplication::processEvents();
    EXPECT_LT(chart->DateChart().LeftAxis().min(), 57);
    EXPECT_GT(chart->DateChart().LeftAxis().max(), 59);
    // The two ends add up to twice the value exactly when the value lies in the middle: 56 and 60,
    // for example, give 116.
    EXPECT_DOUBLE_EQ(chart->DateChart().LeftAxis().min() + chart->DateChart().LeftAxis().max(), 2 * 58);
    const QDateTime point = Today().addDays(-5).startOfDay();
    EXPECT_EQ(chart->DateChart().BottomAxis().min().msecsTo(point), point.msecsTo(chart->DateChart().BottomAxis().max()));
    // Equal distances alone would also hold for a range of no width, so the distance has to be
    // above zero.
    EXPECT_GT(chart->DateChart().BottomAxis().min().msecsTo(point), 0);
    // A lone point at midnight is labelled by date, without hours.
    EXPECT_FALSE(chart->DateChart().BottomAxis().format().contains(u'h', Qt::CaseInsensitive));
    const QFontMetricsF metrics(chart->DateChart().BottomAxis().labelsFont());
    const double labelWidth = metrics.horizontalAdvance(
        chart->DateChart().BottomAxis().max().toString(chart->DateChart().BottomAxis().format()));
    EXPECT_LE(chart->DateChart().BottomAxis().tickCount(), 3);
    // The labels side by side must not be wider than the plot area, or they would overlap or be
    // cut off.
    EXPECT_LE(chart->DateChart().BottomAxis().tickCount() * labelWidth, chart->DateChart().Chart().plotArea().width());
}

// Writes pictures of the chart for a person to look at; the test itself checks only that they are
// saved and have the right width.
TEST_P(TimeSerieModuleTest, TheChartAsTheUserSeesIt)
{
    const struct {
        const char* file;
        QList<std::pair<int, double>> values;
    } charts[] = {
        {"timeseries-chart-one-value.png", {{5, 58}}},
        {"timeseries-chart.png", {{400, 61}, {300, 63.5}, {200, 60.2}, {120, 64}, {40, 66}, {20, 65}, {5, 58}}},
    };
    for (const auto& [file, values] : charts) {
        auto chart = Open<TfrmTSGraph1>(ChartParams(QStringLiteral("7"), values));
        chart->resize(800, 500);
        chart->show();
        QCoreApplication::processEvents();
        const QImage image = chart->grab().toImage();
        ASSERT_TRUE(image.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QString::fromLatin1(file))));
        EXPECT_EQ(image.width(), 800) << file;
    }
}

TEST_P(TimeSerieModuleTest, AChartWithoutItsRowIdsSaysSoAndCloses)
{
    // Queued before Open, because the message appears inside InitializeFrame.
    m_dialogs.AnswerMessage(mrOk);
    auto chart = Open<TfrmTSGraph1>(ChartParams(QString(), {{40, 64}}));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("Error in XML"));
    // The document had a point, but the frame stops at the missing id and draws nothing.
    EXPECT_EQ(chart->DateChart().Series().count(), 0);
}

// Runs each test of the suite once for every backend.
INSTANTIATE_TEST_SUITE_P(Backends, TimeSerieModuleTest, ::testing::ValuesIn(AllBackends()), BackendParamName);

} // namespace
} // namespace qor::test
