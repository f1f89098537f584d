/*
 * Draws a time series from the XML text in the frame's parameters as a line chart with zoom,
 * scrolling and optional marks. InitializeFrame() stores the document and a wide date window;
 * Draw() turns them into points through GraphPointsOf() and sets axis ranges, label format and
 * marks. Refreshes and row notifications run Draw() again on the same stored document. Zooming and
 * scrolling change the view alone, and the axis and plot area signals then move the date marks
 * back to their points. Key presses arrive through the small read-only field m_fake, so the
 * toolbar's chart buttons return the focus there.
 */
#include "TimeSerie_Graph.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "FieldDefBuilders.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "TimeSerieChartView.h"
#include "TimeSerieGraphAxes.h"
#include "TimeSerieGraphPoints.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QValueAxis>
#include <QVBoxLayout>

namespace qor {

namespace {

// Size of the point markers, and also the gap between a point and the date mark above it.
constexpr int kPointerSize = 3;
constexpr int kZoomInImage = 7;
constexpr int kZoomOutImage = 8;
constexpr int kResetImage = 11;
// The first date window around today: on 2026-03-05 it runs from 1926-03-05 to 2036-03-05.
constexpr int kHistoryYears = 100;
constexpr int kFutureYears = 10;

// Reverses what Draw() does when it stores a point's time in x as milliseconds since the epoch.
QDateTime PointTime(const QPointF& point)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(point.x()));
}

} // namespace

TfrmTSGraph1::TfrmTSGraph1(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_chart(new QChart), m_chartView(Named(new TTimeSerieChartView(m_chart, BackPanel()), QStringLiteral("Chart1"))),
      m_series(new QLineSeries(m_chart)), m_bottomAxis(new QDateTimeAxis(m_chart)), m_leftAxis(new QValueAxis(m_chart)),
      m_from(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("ZVDFrom"))),
      m_to(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("ZVDTo"))),
      m_marks(Named(new QComboBox(this), QStringLiteral("cmbMarks"))),
      m_fake(Named(new QLineEdit(this), QStringLiteral("edtFake"))),
      m_fakeFocusStrip(Named(new QFrame(this), QStringLiteral("pnlFakeFocus")))
{
    SetCaption(tr("Time serie graph"));
    CaptionLabel()->setText(Caption());
    SetCanPrint(true);
    SetCanRefresh(true);
    SetHelpContext(this, kHelpContext);

    m_series->setObjectName(QStringLiteral("Series1"));
    m_series->setPointsVisible(true);
    m_series->setMarkerSize(kPointerSize);
    m_chart->addSeries(m_series);
    m_chart->legend()->hide();
    m_chart->setBackgroundBrush(palette().window());
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setBold(true);
    m_chart->setTitleFont(titleFont);
    m_chart->setTitleBrush(QColor(Qt::darkBlue));
    m_bottomAxis->setMinorGridLineVisible(true);
    m_bottomAxis->setMinorGridLinePen(QPen(Qt::lightGray, 1, Qt::DotLine));
    m_chart->addAxis(m_bottomAxis, Qt::AlignBottom);
    m_chart->addAxis(m_leftAxis, Qt::AlignLeft);
    // Series and axes must already belong to the chart before they can be attached to each other.
    m_series->attachAxis(m_bottomAxis);
    m_series->attachAxis(m_leftAxis);

    QToolBar& toolBar = *ToolBar();
    QToolButton* btnClose = AddTextToolButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    QToolButton* btnRefresh = AddTextToolButton(toolBar, QStringLiteral("btnRefresh"), tr("&Update"));
    const std::pair<const char*, QWidget*> fields[] = {{QT_TR_NOOP("&From"), m_from}, {QT_TR_NOOP("&To"), m_to},
                                                       {QT_TR_NOOP("&Marks"), m_marks}};
    // Raised before use, so the labels are named Label3, Label4 and Label5.
    int labelNumber = 2;
    for (const auto& [caption, control] : fields) {
        auto* label = Named(new QLabel(tr(caption), &toolBar), QStringLiteral("Label%1").arg(++labelNumber));
        // The buddy makes the caption's & shortcut move the focus to the field beside it.
        label->setBuddy(control);
        toolBar.addWidget(label);
        toolBar.addWidget(control);
    }
    // ShowMarks() casts the box's index to TMarks and SetMarks() goes the other way, so the items
    // must stay in the enum's order. HandleKey() also relies on there being three.
    m_marks->addItems({tr("None"), tr("Value"), tr("Date")});
    m_marks->setToolTip(QStringLiteral("M"));
    QToolButton* btnZ1 = AddImageButton(QStringLiteral("btnZ1"), tr("Zoom in (+)"), kZoomInImage);
    QToolButton* btnZ2 = AddImageButton(QStringLiteral("btnZ2"), tr("Zoom out (-)"), kZoomOutImage);
    QToolButton* btnZReset = AddImageButton(QStringLiteral("btnZReset"), tr("Reset (R)"), kResetImage);
    m_fake->setReadOnly(true);
    m_fake->setFrame(false);
    m_fake->setFixedWidth(4);
    m_fakeFocusStrip->setFixedHeight(3);
    // eventFilter() gets the field's keys and focus changes from here, and from the chart's
    // viewport the mouse presses that give the focus back to the field.
    m_fake->installEventFilter(this);
    m_chartView->viewport()->installEventFilter(this);

    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_fakeFocusStrip);
    back->addWidget(m_fake);
    back->addWidget(m_chartView, 1);
    WorkSpace()->setWidgetResizable(true);

    // Wraps a chart action for a button: it runs through ReportingFailures(), then the focus
    // returns to m_fake so that the keys go on working after a click.
    const auto thenFocus = [this](auto action) {
        return [this, action] {
            ReportingFailures(action);
            m_fake->setFocus();
        };
    };
    connect(btnClose, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(btnRefresh, &QToolButton::clicked, this, thenFocus([this] { Draw(); }));
    connect(btnZ1, &QToolButton::clicked, this, thenFocus([this] { ZoomIn(); }));
    connect(btnZ2, &QToolButton::clicked, this, thenFocus([this] { ZoomOut(); }));
    connect(btnZReset, &QToolButton::clicked, this, thenFocus([this] { ResetZoom(); }));
    // Connected after the box was filled, so adding the items does not call ShowMarks() during
    // construction.
    connect(m_marks, &QComboBox::currentIndexChanged, this, [this] { ShowMarks(); });
    // A new plot area changes how many date labels fit and where each point lies on the screen, so
    // both are worked out again.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] {
        FitDateLabels();
        PlaceDateMarks();
    });
    // The date marks are text items of their own and do not follow the axes, so each zoom or
    // scroll has to place them again.
    connect(m_bottomAxis, &QDateTimeAxis::rangeChanged, this, [this] { PlaceDateMarks(); });
    connect(m_leftAxis, &QValueAxis::rangeChanged, this, [this] { PlaceDateMarks(); });
}

TfrmTSGraph1::~TfrmTSGraph1() = default;

// The button shows only an icon; the hint tells its purpose and its key.
QToolButton* TfrmTSGraph1::AddImageButton(const QString& name, const QString& hint, int image)
{
    auto* button = Named(new QToolButton(ToolBar()), name);
    button->setIcon(ImageModule2().Common_Images16().Icons().value(image));
    button->setToolTip(hint);
    ToolBar()->addWidget(button);
    return button;
}

void TfrmTSGraph1::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    TZVModuleParamCommand command;
    command.Parse(Params());
    const QString groupId = command.ParamList().GetParam(QStringLiteral("GroupId")).trimmed();
    const QString rowId = command.ParamList().GetParam(QStringLiteral("RowId")).trimmed();
    // Both ids are required; if either is missing, the user gets a message and the frame closes
    // with nothing stored. A GroupId of -1 passes here, but Draw() then shows no graph.
    if (groupId.isEmpty() || rowId.isEmpty()) {
        ShowMessageDlg(tr("Error in XML"), MsgDlgType::mtError, mbOK);
        CloseFrame();
        return;
    }
    m_groupId = groupId.toInt();
    m_rowId = rowId.toInt();
    // Kept as text and parsed again by each Draw(), so a wider window can bring back points that a
    // narrower one left out.
    m_document = command.ParamList().GetParam(QStringLiteral("XMLData"));
    m_from->SetDate(Today().addYears(-kHistoryYears));
    m_to->SetDate(Today().addYears(kFutureYears));
    ShowAxes(false);
    // Stays false if no point was drawn, and the focus is then left where it is.
    bool drawn = false;
    ReportingFailures([this, &drawn] { drawn = Draw(); });
    if (drawn)
        m_fake->setFocus();
}

void TfrmTSGraph1::ShowAxes(bool shown)
{
    m_bottomAxis->setVisible(shown);
    m_leftAxis->setVisible(shown);
}

// Returns true only if at least one point lies in the window. The series is emptied and the axes
// hidden first, so no old line remains when it returns early.
bool TfrmTSGraph1::Draw()
{
    m_series->clear();
    ShowAxes(false);
    if (m_groupId == -1)
        return false;
    const TTimeSerieGraphPoints graph = GraphPointsOf(m_document, m_from->GetDate(), m_to->GetDate(), Today());
    m_chart->setTitle(graph.title);
    SetCaption(tr("Time serie graph"));
    // The extra point at zero is not counted in inWindow, so it is never drawn on its own.
    if (graph.inWindow == 0)
        return false;
    QList<QPointF> points;
    points.reserve(graph.points.size());
    for (const TTimeSeriePoint& point : graph.points)
        points.append({double(point.x.toMSecsSinceEpoch()), point.y});
    m_series->replace(points);
    // The first successful draw narrows the date fields to the days that have points: with points
    // from 10 January to 20 February they show those two dates. Later draws leave the user's
    // choice alone.
    if (m_firstDraw) {
        m_from->SetDate(graph.first.date());
        m_to->SetDate(graph.last.date());
        m_firstDraw = false;
    }
    // Stored before the steps below, since the label format and FitDateLabels() both read m_axes.
    m_axes = AxesOf(graph.points);
    m_bottomAxis->setRange(m_axes.start, m_axes.end);
    m_leftAxis->setRange(m_axes.low, m_axes.high);
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The time is added only if some point has one and the points span less than a day; over
    // longer spans the labels name dates alone.
    if (graph.hasTimeOfDay && !m_axes.spansDays)
        format += u' ' + locale.timeFormat(QLocale::ShortFormat);
    m_bottomAxis->setFormat(format);
    // Measures a label in the format just set, so it must come after setFormat().
    FitDateLabels();
    ShowAxes(true);
    // The date marks are made from the new points and the new format, one for each point, so this
    // waits until both are in place.
    ShowMarks();
    return true;
}

void TfrmTSGraph1::FitDateLabels()
{
    const QFontMetricsF metrics(m_bottomAxis->labelsFont());
    // The text for the end of the axis, in the current format, serves as the measure for all
    // labels.
    const double labelWidth = metrics.horizontalAdvance(m_axes.end.toString(m_bottomAxis->format()));
    const int count = DateLabelCount(m_axes, m_chart->plotArea().width(), labelWidth);
    if (count != m_bottomAxis->tickCount())
        m_bottomAxis->setTickCount(count);
}

// Raises the level by one step up to the maximum and zooms by (100 + level) / 100, so level 50
// gives a factor of 1.5. QChart::zoom() works on the current view, so repeated steps build on each
// other.
void TfrmTSGraph1::ZoomIn()
{
    m_zoomLevel = std::min(kMaxZoomLevel, m_zoomLevel + kZoomStep);
    m_chart->zoom((100.0 + m_zoomLevel) / 100.0);
}

// Restores the view and ends panning but leaves m_zoomLevel to the caller, because ZoomOut() still
// needs the old level to work out the next one.
void TfrmTSGraph1::UndoZoom()
{
    m_chart->zoomReset();
    m_chartView->StopPanning();
}

void TfrmTSGraph1::ZoomOut()
{
    // Zoom factors multiply, so the view is restored first and the lower level then applied to
    // that. At level 0 nothing remains to apply and the reset is enough.
    UndoZoom();
    m_zoomLevel = std::max(0, m_zoomLevel - kZoomStep);
    if (m_zoomLevel == 0) {
        ResetZoom();
        return;
    }
    m_chart->zoom((100.0 + m_zoomLevel) / 100.0);
}

void TfrmTSGraph1::ResetZoom()
{
    UndoZoom();
    m_zoomLevel = 0;
}

// Works through the box, whose change signal calls ShowMarks(); setting the entry already chosen
// does nothing.
void TfrmTSGraph1::SetMarks(TMarks marks)
{
    m_marks->setCurrentIndex(marks);
}

void TfrmTSGraph1::ShowMarks()
{
    const auto marks = TMarks(m_marks->currentIndex());
    // Value marks are the series' own point labels and need no placing. Date marks are separate
    // text items made below.
    m_series->setPointLabelsFormat(QStringLiteral("@yPoint"));
    m_series->setPointLabelsVisible(marks == mkValue);
    // The old marks are deleted and the list cleared together, so PlaceDateMarks() cannot reach a
    // deleted item.
    qDeleteAll(m_dateMarks);
    m_dateMarks.clear();
    if (marks != mkDate)
        return;
    const QString format = m_bottomAxis->format();
    for (const QPointF& point : m_series->points()) {
        // The chart is the parent and thus owns the mark; m_dateMarks only keeps the pointers in
        // the order of the points.
        auto* mark = new QGraphicsSimpleTextItem(PointTime(point).toString(format), m_chart);
        m_dateMarks.append(mark);
    }
    // New items start at the chart's origin until they are placed.
    PlaceDateMarks();
}

void TfrmTSGraph1::PlaceDateMarks()
{
    const QList<QPointF> points = m_series->points();
    // Mark and point belong together by index. While Draw() changes the axis ranges, this can run
    // with new points and old marks of another number, so the loop stops at the shorter list.
    for (int index = 0; index < m_dateMarks.size() && index < points.size(); ++index) {
        const QPointF at = m_chart->mapToPosition(points[index], m_series);
        // Puts the mark above its point: for a point at y 200 and a text 14 high, its top is at
        // 200 - 14 - 3 = 183.
        m_dateMarks[index]->setPos(at.x(), at.y() - m_dateMarks[index]->boundingRect().height() - kPointerSize);
        // Zooming or scrolling can move a point out of the plot area; its mark is then hidden
        // rather than left over the axes or the title.
        m_dateMarks[index]->setVisible(m_chart->plotArea().contains(at));
    }
}

bool TfrmTSGraph1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fake && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The field is only a few pixels wide, so the strip above it shows by its colour whether
        // the chart's keys are active. Without auto fill the Window colour would not be painted.
        m_fakeFocusStrip->setAutoFillBackground(true);
        QPalette strip = m_fakeFocusStrip->palette();
        strip.setColor(QPalette::Window, event->type() == QEvent::FocusIn ? palette().color(QPalette::Highlight)
                                                                          : palette().color(QPalette::Window));
        m_fakeFocusStrip->setPalette(strip);
    } else if (watched == m_fake && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        HandleKey(key->key(), key->modifiers());
        // Every key pressed in the field ends here, whether HandleKey() knows it or not.
        return true;
    } else if (watched == m_chartView->viewport() && event->type() == QEvent::MouseButtonPress) {
        // A click in the chart turns its keys on; the event itself is still passed to the base
        // class below.
        m_fake->setFocus();
    }
    return TZVSlideFrame::eventFilter(watched, event);
}

// Plus and minus zoom only from the keypad. M steps through the marks and wraps, so after Date at
// index 2 comes (2 + 1) % 3 = 0, None. An arrow key moves the view by one part in kScrollParts of
// the plot area, so a press covers the same distance on the screen at every zoom level.
void TfrmTSGraph1::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    const QRectF area = m_chart->plotArea();
    if (key == Qt::Key_Plus && keypad)
        ZoomIn();
    else if (key == Qt::Key_Minus && keypad)
        ZoomOut();
    else if (key == Qt::Key_M)
        SetMarks(TMarks((m_marks->currentIndex() + 1) % 3));
    else if (key == Qt::Key_R || key == Qt::Key_Space)
        ResetZoom();
    else if (key == Qt::Key_Left)
        m_chart->scroll(-area.width() / kScrollParts, 0);
    else if (key == Qt::Key_Right)
        m_chart->scroll(area.width() / kScrollParts, 0);
    else if (key == Qt::Key_Up)
        m_chart->scroll(0, area.height() / kScrollParts);
    else if (key == Qt::Key_Down)
        m_chart->scroll(0, -area.height() / kScrollParts);
}

void TfrmTSGraph1::Print()
{
    using namespace FieldDefBuilders;
    QByteArray image;
    QBuffer buffer(&image);
    buffer.open(QIODevice::WriteOnly);
    // Takes the chart as it looks on the screen, so the current zoom, scroll position and marks
    // are printed too.
    m_chartView->grab().save(&buffer, "PNG");
    DataSet graph;
    graph.AddFieldDef(Text(QStringLiteral("Name"), 50));
    graph.AddFieldDef(Bytes(QStringLiteral("Graph")));
    // The report reads its picture from a dataset, so the PNG goes into the "Graph" field of a
    // single row; "Name" is left unset.
    graph.Append();
    graph.FieldByName(QStringLiteral("Graph")).SetValue(image);
    graph.Post();
    // Declared after the dataset it is given, so the dataset outlives it.
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = QStringLiteral("TimeSerie_Graph1");
    report.AddMainDataSet(graph, QStringLiteral("Graph"));
    report.SelectAndPrint();
}

// Draws the stored document again with the dates now in the fields; no new data is fetched.
void TfrmTSGraph1::RefreshData()
{
    ReportingFailures([this] { Draw(); });
}

// Module and row are ignored: any changed row leads to a redraw, as does any added one below.
void TfrmTSGraph1::DoDataRowChanged(TModuleID, int)
{
    RefreshData();
}

void TfrmTSGraph1::DoDataRowAdded(TModuleID, int)
{
    RefreshData();
}

} // namespace qor
