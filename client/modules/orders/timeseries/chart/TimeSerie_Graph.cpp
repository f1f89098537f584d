/*
 * Shows one time series row as a line chart in a frame of its own. InitializeFrame reads the row's
 * ids and graph document from the command parameters and opens a wide date window; Draw then
 * filters the stored document by the two calendars and hands the points to the chart. The Update
 * button, RefreshData and the data row notices all end in Draw, so they show the same stored
 * document again under the current dates. The first draw that finds points narrows the calendars
 * to them.
 */
#include "TimeSerie_Graph.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "FieldDefBuilders.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "TimeSerieGraphPoints.h"
#include "ZVDateChart.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"

#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Wide bounds for the first draw, before the dates of the row's own points are known.
constexpr int kHistoryYears = 100;
constexpr int kFutureYears = 10;

} // namespace

TfrmTSGraph1::TfrmTSGraph1(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_chart(new TZVDateChart(BackPanel())),
      m_from(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("ZVDFrom"))),
      m_to(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("ZVDTo")))
{
    SetCaption(tr("Time serie graph"));
    SetCanPrint(true);
    SetCanRefresh(true);
    SetHelpContext(this, kHelpContext);

    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    QToolButton* btnRefresh = AddTextToolButton(toolBar, QStringLiteral("btnRefresh"), tr("&Update"));
    const std::pair<const char*, QWidget*> fields[] = {{QT_TR_NOOP("&From"), m_from}, {QT_TR_NOOP("&To"), m_to}};
    // Counted up before use, so the two labels are named Label3 and Label4.
    int labelNumber = 2;
    for (const auto& [caption, control] : fields) {
        auto* label = Named(new QLabel(tr(caption), &toolBar), QStringLiteral("Label%1").arg(++labelNumber));
        // A label's "&" shortcut moves the focus only when the label has a buddy.
        label->setBuddy(control);
        toolBar.addWidget(label);
        toolBar.addWidget(control);
    }
    m_chart->AddTools(toolBar);
    m_chart->MarksBox().setToolTip(QStringLiteral("M"));

    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_chart);
    WorkSpace()->setWidgetResizable(true);

    // Draw's result is ignored here, so the chart takes the focus even when the window holds no
    // point.
    connect(btnRefresh, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] { Draw(); });
        m_chart->FakeFocus().setFocus();
    });
}

TfrmTSGraph1::~TfrmTSGraph1() = default;

void TfrmTSGraph1::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    TZVModuleParamCommand command(Params());
    const QString groupId = command.ParamList().GetParam(QStringLiteral("GroupId")).trimmed();
    const QString rowId = command.ParamList().GetParam(QStringLiteral("RowId")).trimmed();
    // Leaving before the ids are set keeps m_groupId at -1, which makes any later Draw return
    // false.
    if (groupId.isEmpty() || rowId.isEmpty()) {
        ShowMessageDlg(tr("Error in XML"), MsgDlgType::mtError, mbOK);
        CloseFrame();
        return;
    }
    m_groupId = groupId.toInt();
    m_rowId = rowId.toInt();
    m_document = command.ParamList().GetParam(QStringLiteral("XMLData"));
    m_from->SetDate(Today().addYears(-kHistoryYears));
    m_to->SetDate(Today().addYears(kFutureYears));
    m_chart->ShowAxes(false);
    // Stays false when Draw throws, so the focus moves only after points were drawn.
    bool drawn = false;
    ReportingFailures([this, &drawn] { drawn = Draw(); });
    if (drawn)
        m_chart->FakeFocus().setFocus();
}

bool TfrmTSGraph1::Draw()
{
    // Cleared before anything can return or throw, so an empty window or an unreadable document
    // leaves no old line behind.
    m_chart->Clear();
    if (m_groupId == -1)
        return false;
    const TTimeSerieGraphPoints graph = GraphPointsOf(m_document, m_from->GetDate(), m_to->GetDate(), Today());
    m_chart->Chart().setTitle(graph.title);
    SetCaption(tr("Time serie graph"));
    if (graph.inWindow == 0)
        return false;
    // Happens once: points 40, 20 and 10 days back set From to 40 and To to 10 days back. Later
    // draws keep the dates the user chose, and an empty first window leaves the narrowing to a
    // later draw.
    if (m_firstDraw) {
        m_from->SetDate(graph.first.date());
        m_to->SetDate(graph.last.date());
        m_firstDraw = false;
    }
    m_chart->ShowPoints(graph.points, graph.hasTimeOfDay && !DateChartAxesOf(graph.points).spansDays);
    return true;
}

void TfrmTSGraph1::Print()
{
    using namespace FieldDefBuilders;
    // The report gets a data set of one row holding the chart as a PNG picture. It is declared
    // before the report object and so outlives it.
    DataSet graph;
    graph.AddFieldDef(Text(QStringLiteral("Name"), 50));
    graph.AddFieldDef(Bytes(QStringLiteral("Graph")));
    graph.Append();
    graph.FieldByName(QStringLiteral("Graph")).SetValue(m_chart->Picture("PNG", palette().color(QPalette::Window)));
    graph.Post();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = QStringLiteral("TimeSerie_Graph1");
    report.AddMainDataSet(graph, QStringLiteral("Graph"));
    report.SelectAndPrint();
}

void TfrmTSGraph1::RefreshData()
{
    ReportingFailures([this] { Draw(); });
}

void TfrmTSGraph1::DoDataRowChanged(TModuleID, int)
{
    // The sending module and row are ignored; a change anywhere redraws.
    RefreshData();
}

void TfrmTSGraph1::DoDataRowAdded(TModuleID, int)
{
    RefreshData();
}

} // namespace qor
