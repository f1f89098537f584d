/*
 * Shows a patient's measurements on an exchangeable chart object and lets the user pick what it
 * displays through dependent selector boxes. InitializeFrame makes the chart, places it, loads
 * data if asked to, and then fills the boxes from the top level down: template, graph type, chart.
 * A change at one level refills the levels below, with signals blocked, so the handlers are called
 * explicitly and in a fixed order. The points kept from the last load link a click on the chart
 * back to data rows, and row messages reload them.
 */
#include "Growth_Graph.h"

#include "CommonIcons.h"
#include "ControlHelpers.h"
#include "DataRowFrameModule.h"
#include "DataSet.h"
#include "GrowthChart.h"
#include "Growth_Data.h"
#include "Growth_Logic.h"
#include "HelpService.h"
#include "IGrowthChart.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "GrowthChartSettings.h"
#include "ZVDRFacade.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Positions in the shared icon list that SpeedButton reads.
constexpr int kZoomInImage = 10;
constexpr int kZoomOutImage = 9;
// Lower bounds in years for FillTypeLists: from 6 the school type is chosen, below 2 the first
// type is selected explicitly.
constexpr int kSchoolAge = 6;
constexpr int kInfantAge = 2;
// Index in the chart's list of graph types, so it depends on the order of GraphTypeNames.
constexpr int kSchoolGraphType = 1;

QComboBox* DropDownList(const QString& name, QWidget* parent)
{
    auto* box = Named(new QComboBox(parent), name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

QToolButton* SpeedButton(const QString& name, const QString& hint, int image, QWidget* parent)
{
    auto* button = Named(new QToolButton(parent), name);
    button->setToolTip(hint);
    const QList<QIcon> icons = CommonImageIcons();
    // If the shared list is shorter than expected, the button stays without an icon but keeps its
    // hint and function.
    if (image < icons.size())
        button->setIcon(icons[image]);
    return button;
}

// Clearing and adding items moves the current index, which would start the change handlers in the
// middle of a refill. Afterwards a filled box stands at index 0 and an empty one at -1.
void Refill(QComboBox& box, const QStringList& names)
{
    const QSignalBlocker blocker(box);
    box.clear();
    box.addItems(names);
}

// Sets the index silently; a caller that wants the effect of a change calls the handler itself.
void Select(QComboBox& box, int index)
{
    const QSignalBlocker blocker(box);
    box.setCurrentIndex(index);
}

} // namespace

// The two kind names are passed in reverse of their order in GetGraphKinds. QStringList::value
// gives an empty string for a missing entry, so a short list does not fail here.
std::unique_ptr<IGrowthChart> TfrmGrowthGraph::MakeGrowthChart()
{
    const QStringList kinds = GetGraphKinds();
    return std::make_unique<TGrowthChart>(
        TGrowthChartNames{{kinds.value(1), kinds.value(0)}, GetChildCharts(), GetSchoolCharts()});
}

// Only stores the chart maker; m_chart stays null until InitializeFrame calls it.
TfrmGrowthGraph::TfrmGrowthGraph(QWidget* owner, TZVBusDispatcher& bus, TChartMaker makeChart)
    : TZVToolFrame(owner, bus), m_makeChart(std::move(makeChart)), m_lblTemplate(new QLabel(tr("Template:"))),
      m_cmbTemplate(DropDownList(QStringLiteral("cmbTemplate"), BackPanel())),
      m_cmbGraphType(DropDownList(QStringLiteral("cmbGraphType"), BackPanel())),
      m_cmbChart(DropDownList(QStringLiteral("cmbChart"), BackPanel())),
      m_btnZoomOut(SpeedButton(QStringLiteral("btnZoomOut"), tr("Zoom out"), kZoomOutImage, BackPanel())),
      m_btnZoomIn(SpeedButton(QStringLiteral("btnZoomIn"), tr("Zoom in"), kZoomInImage, BackPanel()))
{
    SetModuleId(TModuleID::miGrowth);
    SetCaption(tr("Graph"));
    SetCanPrint(true);
    SetHelpContext(this, kHelpContext);
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));

    BackPanel()->setMinimumSize(kMinimumBack);
    // The panel grows with the scroll area, while its minimum size makes scroll bars appear when
    // the frame gets smaller than that.
    WorkSpace()->setWidgetResizable(true);
    auto* selectors = new QHBoxLayout;
    const QList<std::pair<QLabel*, QComboBox*>> boxes{{m_lblTemplate, m_cmbTemplate},
                                                      {new QLabel(tr("Type:")), m_cmbGraphType},
                                                      {new QLabel(tr("Chart:")), m_cmbChart}};
    for (const auto& [label, box] : boxes) {
        label->setBuddy(box);
        selectors->addWidget(label);
        selectors->addWidget(box);
    }
    selectors->addWidget(m_btnZoomOut);
    selectors->addWidget(m_btnZoomIn);
    selectors->addStretch();
    auto* back = new QVBoxLayout(BackPanel());
    // Labels created without a parent get the back panel as parent here, when their layout joins
    // the panel's layout.
    back->addLayout(selectors);

    connect(m_cmbTemplate, &QComboBox::currentIndexChanged, this, [this] { cmbTemplateChange(); });
    connect(m_cmbGraphType, &QComboBox::currentIndexChanged, this, [this] { cmbGraphTypeChange(); });
    connect(m_cmbChart, &QComboBox::currentIndexChanged, this, [this] { cmbChartChange(); });
    connect(m_btnZoomOut, &QToolButton::clicked, this, [this] { m_chart->SetZoomState(IGrowthChart::kZoomOut); });
    connect(m_btnZoomIn, &QToolButton::clicked, this, [this] { m_chart->SetZoomState(IGrowthChart::kZoomIn); });
}

// The chart may be null if none was made. As a member it is destroyed before the base class
// deletes the remaining child widgets.
TfrmGrowthGraph::~TfrmGrowthGraph()
{
    if (m_chart)
        m_chart->RemoveData();
}

// Needs an existing chart, so it may be called only after InitializeFrame has made one.
bool TfrmGrowthGraph::HasTemplates() const
{
    return !m_chart->Attributes().TemplateNames().isEmpty();
}

void TfrmGrowthGraph::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_chart = m_makeChart();
    // Nothing below works without a chart, so the frame reports it, closes and leaves the
    // selectors empty.
    if (!m_chart) {
        MessageDlgDefault(tr("No growth charts installed"), MsgDlgType::mtError, mbOK, mbOK, 0);
        CloseFrame();
        return;
    }
    PlaceChart();
    TZVModuleParamCommand command(Params());
    if (command.ViewState() == TViewState::vsCustom1)
        LoadData();
    ArrangeSelectors();
    FillTypeLists();
    // Refill and Select raise no signals, so the first chart appears only through this explicit
    // call at the topmost level in use.
    if (HasTemplates())
        cmbTemplateChange();
    else
        cmbGraphTypeChange();
}

// The cast relies on the constructor having given the back panel a QVBoxLayout. The stretch of 1
// hands the chart the height the selectors do not need.
void TfrmGrowthGraph::PlaceChart()
{
    QWidget& shown = m_chart->Widget();
    static_cast<QVBoxLayout*>(BackPanel()->layout())->addWidget(&shown, 1);
    m_chart->SetOnPointHint(
        [](const TGrowthNamedValues& visit, const QString& field, QString& hint) { hint = GrowthPointHint(visit, field); });
    m_chart->SetOnPointClick([this](const TGrowthNamedValues& visit) { GraphPointClick(visit); });
}

// Both queries finish before the chart is touched. The patient is a local copy, so replacing birth
// date and sex does not alter the session's data. The selectors are left alone, which lets a
// reload keep the user's choice.
void TfrmGrowthGraph::LoadData()
{
    IDataRowFrameModule& module = DataRowFrameModuleOf(*this);
    const std::unique_ptr<DataSet> rows = module.Facade().GetDataRows();
    const std::unique_ptr<DataSet> parents = GrowthModuleOf(*this).ParentData();
    // The full record for the names; birth date and sex as the module's other frames read them.
    TZVPatient patient = SessionFrameData().GetPatient(PartyPatientID());
    patient.SetBirthDate(GrowthModuleOf(*this).PatientBirthDate());
    patient.SetSex(GrowthModuleOf(*this).PatientSex());
    // Kept for GraphPointClick, which looks up the clicked visit in these points.
    m_points = LoadGrowthChart(*m_chart, patient, parents.get(), *rows);
    m_chart->Draw();
}

void TfrmGrowthGraph::ArrangeSelectors()
{
    m_lblTemplate->setVisible(HasTemplates());
    m_cmbTemplate->setVisible(HasTemplates());
}

void TfrmGrowthGraph::FillTypeLists()
{
    IGrowthChartAttributes& attributes = m_chart->Attributes();
    // With templates the graph types depend on the chosen template, so they are left to
    // cmbTemplateChange, which InitializeFrame calls next.
    if (HasTemplates()) {
        Refill(*m_cmbTemplate, attributes.TemplateNames());
        attributes.SelectTemplate(0);
        Select(*m_cmbTemplate, 0);
        return;
    }
    Refill(*m_cmbGraphType, attributes.GraphTypeNames());
    const std::optional<int> age = GrowthModuleOf(*this).PatientAgeYears();
    // With an unknown age the box stays at index 0, where Refill left it.
    if (!age)
        return;
    // At 7 years the box goes to index 1, at 3 or 1 year to index 0. InitializeFrame then calls
    // cmbGraphTypeChange, which selects the type the box shows.
    if (*age >= kSchoolAge) {
        attributes.SelectGraphType(kSchoolGraphType);
        Select(*m_cmbGraphType, kSchoolGraphType);
        return;
    }
    Select(*m_cmbGraphType, 0);
    if (*age < kInfantAge)
        attributes.SelectGraphType(0);
}

// Empties the lower boxes first, since their names belong to the previous template. Then it works
// downwards: template, type names, type, chart. The final cmbChartChange applies the chart,
// because cmbGraphTypeChange returns before that step when templates exist.
void TfrmGrowthGraph::cmbTemplateChange()
{
    IGrowthChartAttributes& attributes = m_chart->Attributes();
    Refill(*m_cmbGraphType, {});
    Refill(*m_cmbChart, {});
    attributes.SelectTemplate(m_cmbTemplate->currentIndex());
    Refill(*m_cmbGraphType, attributes.GraphTypeNames());
    Select(*m_cmbGraphType, 0);
    cmbGraphTypeChange();
    Select(*m_cmbChart, 0);
    cmbChartChange();
}

void TfrmGrowthGraph::cmbGraphTypeChange()
{
    IGrowthChartAttributes& attributes = m_chart->Attributes();
    Refill(*m_cmbChart, {});
    const int type = m_cmbGraphType->currentIndex();
    // An empty type box has index -1, which must not be passed on as a type.
    if (type >= 0)
        attributes.SelectGraphType(type);
    Refill(*m_cmbChart, attributes.ChartNames());
    if (HasTemplates())
        return;
    // Without templates the user's default is used: types above 0 read the school setting, the
    // first type or none the other one.
    const int chart = DefaultChart(type > 0 ? kDefaultSchoolGraphSetting : kDefaultBVCGraphSetting);
    attributes.SelectChart(chart);
    Select(*m_cmbChart, chart);
    ShowChart();
}

// With templates a valid index is applied even if it equals the selected chart, since the template
// or type above it may have changed. Without templates an unchanged choice is skipped: box and
// chart both at 2 do nothing.
void TfrmGrowthGraph::cmbChartChange()
{
    const int chart = m_cmbChart->currentIndex();
    if (HasTemplates() ? chart >= 0 : m_chart->Attributes().SelectedChart() != chart) {
        m_chart->Attributes().SelectChart(chart);
        ShowChart();
    }
}

// The selection is applied before zooming out, so the zoom acts on the new chart. Focus is set
// only if the chart's widget accepts it.
void TfrmGrowthGraph::ShowChart()
{
    m_chart->Attributes().ApplySelection();
    m_chart->SetZoomState(IGrowthChart::kZoomOut);
    if (m_chart->Widget().focusPolicy() != Qt::NoFocus)
        m_chart->Widget().setFocus();
}

int TfrmGrowthGraph::DefaultChart(const QString& key) const
{
    return DefaultChartIndex(GrowthSettingItem(key).Value());
}

// Several rows can belong to one point, and a view is opened for each of them.
void TfrmGrowthGraph::GraphPointClick(const TGrowthNamedValues& visit)
{
    for (int dataRowID : RowsOfPoint(m_points, visit))
        DataRowFrameModuleOf(*this).RunCommand(TModuleCommand::mcView, TViewState::vsView, dataRowID);
}

// Does nothing while there is no chart, as when the frame closed itself in InitializeFrame.
void TfrmGrowthGraph::Print()
{
    if (m_chart && m_chart->CanPrint())
        m_chart->Print();
}

// Like the two handlers below, this reloads the whole set without looking at the sender or row ID,
// after the base class has handled the message.
void TfrmGrowthGraph::DoDataRowChanged(TModuleID senderModuleID, int dataRowID)
{
    TZVToolFrame::DoDataRowChanged(senderModuleID, dataRowID);
    LoadData();
}

void TfrmGrowthGraph::DoDataRowDeleted(TModuleID senderModuleID, int dataRowID)
{
    TZVToolFrame::DoDataRowDeleted(senderModuleID, dataRowID);
    LoadData();
}

void TfrmGrowthGraph::DoDataRowAdded(TModuleID senderModuleID, int dataRowID)
{
    TZVToolFrame::DoDataRowAdded(senderModuleID, dataRowID);
    LoadData();
}

} // namespace qor
