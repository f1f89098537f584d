/*
 * Draws the numeric values of measurement terms over time and prints the chart. The terms come
 * from the frame's TermId parameter or from the pick list, the period from the two date fields,
 * and Draw fetches the values for both through the facade. Opening, picking, updating and the row
 * notifications all end in Draw, which also writes the period it found back into the date fields.
 * Printing takes a picture of the chart as it stands and fetches nothing.
 */
#include "Measurement_Graph.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "FormPickItem.h"
#include "HelpService.h"
#include "MeasurementFacade.h"
#include "MeasurementGraphPoints.h"
#include "MeasurementSettings.h"
#include "Measurement_Data.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "ZVDateChart.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVMonthCalendar.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"
#include "PreViewSlide.h"
#include "ZVSlidePanel.h"
#include "ZvTerm.h"

#include <QChart>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Both the size of the report's Name field and the length the term name is cut to.
constexpr int kNameSize = 50;
constexpr int kDaysPerYear = 365;
const QDate kEarliestDate(1752, 9, 14);

} // namespace

TfrmMeasurementGraph::TfrmMeasurementGraph(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_chart(new TZVDateChart(BackPanel())),
      m_from(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("ZVDFrom"))),
      m_to(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("ZVDTo")))
{
    SetModuleId(TModuleID::miMeasurement);
    SetCaption(tr("Measurement graph"));
    SetCanPrint(true);
    SetCanRefresh(true);
    SetHelpContext(this, kHelpContext);
    SlidePanel()->hide();
    PreViewSlide()->hide();

    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    QToolButton* btnPickList = AddTextToolButton(toolBar, QStringLiteral("btnPickList"), tr("&Picklist"));
    QToolButton* btnRefresh = AddTextToolButton(toolBar, QStringLiteral("btnRefresh"), tr("&Update"));
    // QT_TR_NOOP only marks the captions for translation; the text is translated by tr in the
    // loop.
    const std::pair<const char*, TZVDropDownMonthCalendar*> fields[] = {{QT_TR_NOOP("&From"), m_from}, {QT_TR_NOOP("&To"), m_to}};
    for (const auto& [caption, edit] : fields) {
        auto* label = new QLabel(tr(caption), &toolBar);
        // The buddy makes the caption's accelerator move the focus to the date field.
        label->setBuddy(edit);
        toolBar.addWidget(label);
        toolBar.addWidget(edit);
        edit->Calendar()->SetWeekNumbers(true);
        edit->Calendar()->setMinimumDate(kEarliestDate);
    }
    m_chart->AddTools(toolBar);

    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_chart);
    WorkSpace()->setWidgetResizable(true);

    connect(btnPickList, &QToolButton::clicked, this, [this] { ReportingFailures([this] { PickTerm(); }); });
    connect(btnRefresh, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] { Draw(); });
        m_chart->FakeFocus().setFocus();
    });
}

TfrmMeasurementGraph::~TfrmMeasurementGraph() = default;

TZVMeasurementData& TfrmMeasurementGraph::Module() const
{
    return MeasurementModuleOf(*this);
}

void TfrmMeasurementGraph::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    // The number of years that the period reaches back when the frame opens or a term is picked.
    m_yearsBack = TZVMeasurementSettings(&item).GetGridStartFrom();
}

void TfrmMeasurementGraph::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    TZVModuleParamCommand command(Params());
    m_termIds.clear();
    // Without a TermId the list stays empty, and Draw then only clears the chart.
    if (const QString termId = command.ParamList().GetParam(QStringLiteral("TermId")).trimmed(); !termId.isEmpty())
        m_termIds = {termId.toInt()};
    m_to->SetDate(Today());
    m_from->SetDate(Today().addYears(-m_yearsBack));
    // The axes stay off until there is something to draw.
    m_chart->ShowAxes(false);
    ReportingFailures([this] { DrawAndFocus(); });
}

void TfrmMeasurementGraph::DrawAndFocus()
{
    if (Draw())
        m_chart->FakeFocus().setFocus();
}

// Names only the first term, even when several were picked; empty without frame data, a term or a
// match.
QString TfrmMeasurementGraph::TermName() const
{
    TZVFrameData* frameData = FrameData();
    const TzvTerm* term = frameData && !m_termIds.isEmpty() ? frameData->GetTerm(m_termIds.first()) : nullptr;
    return term ? term->termName : QString();
}

bool TfrmMeasurementGraph::Draw()
{
    // The last millisecond of the To day, so that its values are included: 1 March gives 1 March
    // 23:59:59.999.
    const QDateTime to = m_to->GetDate().addDays(1).startOfDay().addMSecs(-1);
    const QDateTime from = m_from->GetDate().startOfDay();
    // Cleared before any return, so values of an earlier term or period never stay on screen.
    m_chart->Clear();
    if (m_termIds.isEmpty())
        return false;
    const FacadeDataSet values = FacadeProxy::Call(Module().Session(), MeasurementFacade::GetItemSeries, PartyPatientID(),
                                                   Party()->JournalTypeID(), from, to, m_termIds);
    SetCaption(tr("Measurement graph"));
    if (values->IsEmpty()) {
        m_chart->Chart().setTitle(QString());
        return false;
    }
    m_chart->Chart().setTitle(TermName());
    const TMeasurementGraphPoints graph = MeasurementGraphPointsOf(*values, Today());
    // There are values but none is a number: the chart stays empty under the term's name, and the
    // date fields keep what the user entered.
    if (graph.drawn == 0)
        return false;
    // The fields shrink to the days of the first and last number drawn, and the next Draw reads
    // its period from them.
    m_from->SetDate(graph.first.date());
    m_to->SetDate(graph.last.date());
    m_chart->ShowPoints(graph.points, graph.hasTimeOfDay);
    return true;
}

void TfrmMeasurementGraph::PickTerm()
{
    TZVFormPickItem picker(this);
    picker.SetSession(Module().Session());
    picker.LoadItems();
    if (picker.exec() != QDialog::Accepted)
        return;
    // Replaced only after the dialog is accepted; cancelling keeps the terms, the period and the
    // chart.
    m_termIds = picker.SelectedTermIDs();
    m_from->SetDate(Today().addDays(-kDaysPerYear * m_yearsBack));
    m_to->SetDate(Today());
    DrawAndFocus();
}

// Builds the report's single row: the term name and the chart as a picture.
std::unique_ptr<DataSet> TfrmMeasurementGraph::PrintData() const
{
    using namespace FieldDefBuilders;
    auto graph = std::make_unique<DataSet>();
    graph->AddFieldDef(Text(QStringLiteral("Name"), kNameSize));
    graph->AddFieldDef(Bytes(QStringLiteral("Graph")));
    graph->Append();
    graph->FieldByName(QStringLiteral("Name")).SetAsString(TermName().left(kNameSize));
    // White replaces the background for paper.
    graph->FieldByName(QStringLiteral("Graph")).SetValue(m_chart->Picture("BMP", Qt::white));
    graph->Post();
    return graph;
}

void TfrmMeasurementGraph::Print()
{
    if (m_termIds.isEmpty())
        return;
    // The data set is handed to the report by reference and stays owned here, so it has to live
    // until SelectAndPrint returns.
    const std::unique_ptr<DataSet> graph = PrintData();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = QStringLiteral("Measurement_Graph1");
    report.AddMainDataSet(*graph, QStringLiteral("Graph"));
    report.SelectAndPrint();
}

void TfrmMeasurementGraph::RefreshData()
{
    ReportingFailures([this] { Draw(); });
}

// Neither the module nor the row is looked at: each notification fetches and draws again.
void TfrmMeasurementGraph::DoDataRowChanged(TModuleID, int)
{
    RefreshData();
}

void TfrmMeasurementGraph::DoDataRowAdded(TModuleID, int)
{
    RefreshData();
}

bool RegisterMeasurementGraph()
{
    MeasurementFrameMakers::SetClass<TfrmMeasurementGraph>(TMeasurementFrame::Graph);
    return true;
}

} // namespace qor
