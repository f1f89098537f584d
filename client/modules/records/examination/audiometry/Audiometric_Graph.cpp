/*
 * Draws one examination's thresholds as two line series on a shared chart and passes the picture
 * on for printing. The constructor sets up chart, axes and toolbar once; after that Draw empties
 * the series, fetches the row named by the frame's parameters and refills them through
 * AudiogramOf. The update button, RefreshData and the data row notifications reach Draw through
 * ReportingFailures, whereas InitializeFrame calls it directly and lets its errors out. Print uses
 * the chart as it stands and doesn't fetch again.
 */
#include "Audiometric_Graph.h"

#include "Audiometric_Data.h"
#include "AudiometryFacade.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FieldDefBuilders.h"
#include "HelpService.h"
#include "ModuleParamCommand.h"
#include "ZVChartView.h"
#include "MessageDialogs.h"
#include "PreViewSlide.h"
#include "ZVDRFacade.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"

#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QScrollArea>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QValueAxis>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace AudiometryFacade;
using namespace AudiometryFacade::Fields;

// Matched by index with kFrequencies; these are places on the axis, not hertz. 500 Hz at 2250 and
// 1000 Hz at 3250 lie one octave apart, with 750 Hz at 2750 between them. If kVisibleFrequencies
// grows without new entries here, the extra places are silently 0.
constexpr int kXValues[kVisibleFrequencies] = {250, 1250, 2250, 2750, 3250, 3750, 4250, 4750, 5250, 5750, 6250};
constexpr int kLeastDecibel = 0;
constexpr int kMostDecibel = 100;
// The count includes both ends of the axis: 100 / (6 - 1) gives the step of 20.
constexpr int kDecibelTicks = 6; // every 20 dB
constexpr int kMarkerSize = 6;
constexpr int kNameSize = 50;
// The values are the item positions in m_cmbMarks, so a new kind has to be added in the same place
// in both.
enum TMarks { mkNone, mkValue };

// Collects one ear's points; field turns a frequency into the name of that ear's field. A
// threshold of 0 or less adds no point, so the line runs straight between its neighbours: 30 at
// 1000 Hz, 0 at 1500 Hz and 40 at 2000 Hz give just (3250, 30) and (4250, 40).
QList<QPointF> EarPoints(const DataSet& row, QString (*field)(int))
{
    QList<QPointF> points;
    for (int i = 0; i < kVisibleFrequencies; ++i)
        if (const int threshold = row.FieldByName(field(kFrequencies[i])).AsInteger(); threshold > 0)
            points << QPointF(kXValues[i], threshold);
    return points;
}

// The left ear's marker: a diagonal cross.
QImage CrossMarker(const QColor& colour)
{
    QImage image(kMarkerSize, kMarkerSize, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so without this fill the cross would sit on random
    // colours.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(colour, 1.5));
    painter.drawLine(0, 0, kMarkerSize - 1, kMarkerSize - 1);
    painter.drawLine(0, kMarkerSize - 1, kMarkerSize - 1, 0);
    return image;
}

QValueAxis* DecibelAxis(const QString& title)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    QFont bold = axis->titleFont();
    bold.setBold(true);
    axis->setTitleFont(bold);
    axis->setRange(kLeastDecibel, kMostDecibel);
    // Puts 0 at the top, so a higher threshold is drawn lower down.
    axis->setReverse(true);
    axis->setTickCount(kDecibelTicks);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setMinorTickCount(1);
    axis->setMinorGridLinePen(QPen(Qt::lightGray, 1, Qt::DotLine));
    return axis;
}

} // namespace

int AudiogramX(int frequency)
{
    for (int i = 0; i < kVisibleFrequencies; ++i)
        if (kFrequencies[i] == frequency)
            return kXValues[i];
    // No shown frequency has this place, as the places start at 250; a caller gets it for 12 kHz,
    // for example.
    return -1;
}

TAudiogram AudiogramOf(const DataSet& row)
{
    return {EarPoints(row, &Right), EarPoints(row, &Left)};
}

TfrmAudiometricGraph::TfrmAudiometricGraph(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_chart(new QChart),
      m_view(Named(new TZVChartView(m_chart, BackPanel()), QStringLiteral("Chart1"))), m_right(new QLineSeries),
      m_left(new QLineSeries), m_frequencies(new QCategoryAxis), m_decibels(DecibelAxis(tr("Decibel"))),
      m_decibelsRight(DecibelAxis(tr("Decibel"))), m_cmbMarks(Named(new QComboBox(this), QStringLiteral("cmbMarks")))
{
    SetModuleId(TModuleID::miAudiometry);
    SetCaption(tr("Audiometry graph"));
    SetCanPrint(true);
    SetCanRefresh(true);
    SetHelpContext(this, kHelpContext);
    SlidePanel()->hide();
    PreViewSlide()->hide();

    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    QToolButton* btnRefresh = AddTextToolButton(toolBar, QStringLiteral("btnRefresh"), tr("&Update"));
    auto* marks = new QLabel(tr("&Marks"), &toolBar);
    marks->setBuddy(m_cmbMarks);
    toolBar.addWidget(marks);
    toolBar.addWidget(m_cmbMarks);
    m_cmbMarks->addItems({tr("None"), tr("Value")});
    m_cmbMarks->setToolTip(tr("Type of label at value-position in graph"));

    m_chart->setBackgroundBrush(Qt::white);
    m_chart->setPlotAreaBackgroundBrush(Qt::white);
    m_chart->setPlotAreaBackgroundVisible(true);
    m_chart->setTitleBrush(QColor(Qt::darkBlue));
    m_frequencies->setTitleText(tr("Frequency in Hz"));
    QFont bold = m_frequencies->titleFont();
    bold.setBold(true);
    m_frequencies->setTitleFont(bold);
    // Centres each label on its value, where the points are, instead of in the middle of the
    // stretch before it.
    m_frequencies->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // append takes the upper end of a category and needs it above the one before, so kXValues has
    // to stay in ascending order.
    for (int i = 0; i < kVisibleFrequencies; ++i)
        m_frequencies->append(QString::number(kFrequencies[i]), kXValues[i]);
    // From 0 to 6250 + 250 = 6500, which leaves the same margin of 250 before the first point and
    // after the last.
    m_frequencies->setRange(0, kXValues[kVisibleFrequencies - 1] + kXValues[0]);
    m_frequencies->setMinorGridLinePen(QPen(Qt::lightGray, 1, Qt::DotLine));
    m_chart->addAxis(m_frequencies, Qt::AlignBottom);
    m_chart->addAxis(m_decibels, Qt::AlignLeft);
    // No series is attached to this axis; it agrees with the left one because DecibelAxis gives
    // both the same fixed range.
    m_chart->addAxis(m_decibelsRight, Qt::AlignRight);

    m_right->setName(tr("Right ear"));
    m_right->setColor(Qt::darkGreen);
    m_right->setPointsVisible(true);
    m_right->setMarkerSize(kMarkerSize);
    m_left->setName(tr("Left ear"));
    m_left->setColor(Qt::blue);
    m_left->setPointsVisible(true);
    m_left->setMarkerSize(kMarkerSize);
    // A series can be attached only to axes of the chart it belongs to, so addSeries has to come
    // before attachAxis, and the axes were added to the chart earlier.
    for (QLineSeries* ear : {m_right, m_left}) {
        m_chart->addSeries(ear);
        ear->attachAxis(m_frequencies);
        ear->attachAxis(m_decibels);
        ear->setPointLabelsFormat(QStringLiteral("@yPoint"));
        ear->setPointLabelsClipping(false);
    }
    // Replaces the round points on the left ear only; it comes after setColor because the cross is
    // painted in the series' current colour.
    m_left->setLightMarker(CrossMarker(m_left->color()));

    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_view);
    WorkSpace()->setWidgetResizable(true);

    connect(btnRefresh, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Draw(); }); });
    connect(m_cmbMarks, &QComboBox::activated, this, &TfrmAudiometricGraph::ShowMarks);
}

TfrmAudiometricGraph::~TfrmAudiometricGraph() = default;

void TfrmAudiometricGraph::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    ShowAxes(false);
    Draw();
    // setCurrentIndex doesn't raise activated, which answers to the user's choice alone, so
    // ShowMarks is called by hand to bring the labels in line.
    m_cmbMarks->setCurrentIndex(mkNone);
    ShowMarks(mkNone);
}

void TfrmAudiometricGraph::ShowAxes(bool shown)
{
    m_frequencies->setVisible(shown);
    m_decibels->setVisible(shown);
}

void TfrmAudiometricGraph::ShowMarks(int kind)
{
    for (QLineSeries* ear : {m_right, m_left})
        ear->setPointLabelsVisible(kind == mkValue);
}

bool TfrmAudiometricGraph::Draw()
{
    // Emptied before the fetch, so that if it throws, the lines of the previous drawing aren't
    // left standing as if they were current.
    m_right->clear();
    m_left->clear();
    ShowAxes(false);
    TZVModuleParamCommand params(Params());
    const std::unique_ptr<DataSet> row = AudiometricModuleOf(*this).Facade().GetDataRow(params.DataRowID());
    SetCaption(tr("Audiometry graph"));
    if (row->IsEmpty()) {
        m_chart->setTitle(QString());
        return false;
    }
    row->First();
    m_chart->setTitle(tr("Audiometry graph"));
    const TAudiogram audiogram = AudiogramOf(*row);
    m_right->append(audiogram.right);
    m_left->append(audiogram.left);
    ShowAxes(true);
    return true;
}

// Returns a new in-memory set that the caller owns; its fields are defined before the one row is
// appended. Print keeps the set alive until PrintGraph has returned.
std::unique_ptr<DataSet> TfrmAudiometricGraph::PrintData() const
{
    using namespace FieldDefBuilders;
    auto graph = std::make_unique<DataSet>();
    graph->AddFieldDef(Text(QStringLiteral("Name"), kNameSize));
    graph->AddFieldDef(Bytes(QStringLiteral("Graph")));
    graph->Append();
    graph->FieldByName(QStringLiteral("Name")).SetAsString(tr("Audiometry"));
    graph->FieldByName(QStringLiteral("Graph")).SetValue(ChartPicture(*m_view, "BMP", Qt::white));
    graph->Post();
    return graph;
}

void TfrmAudiometricGraph::Print()
{
    const std::unique_ptr<DataSet> graph = PrintData();
    AudiometricModuleOf(*this).PrintGraph(*graph);
}

void TfrmAudiometricGraph::RefreshData()
{
    ReportingFailures([this] { Draw(); });
}

// The arguments aren't looked at: each notification that arrives, here or in DoDataRowAdded,
// fetches this frame's own examination again.
void TfrmAudiometricGraph::DoDataRowChanged(TModuleID, int)
{
    RefreshData();
}

void TfrmAudiometricGraph::DoDataRowAdded(TModuleID, int)
{
    RefreshData();
}

} // namespace qor
