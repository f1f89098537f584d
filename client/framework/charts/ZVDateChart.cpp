/*
 * Shows date and value points as a line in a Qt chart, with zooming, scrolling and marks driven by
 * buttons and keys. ShowPoints fills the series and keeps the full ranges in m_axes, which
 * UndoZoom later restores. Key presses reach HandleKey through eventFilter, because a narrow
 * read-only line edit holds the focus for the chart. The marks box itself is the mark state: Marks
 * reads its index, and its change signal leads to ShowMarks. Date marks are separate scene items,
 * so layout and range signals have to move them along with the points.
 */
#include "ZVDateChart.h"

#include "ControlHelpers.h"
#include "DateUtils.h"
#include "ImageModules.h"
#include "ZVChartView.h"

#include <QChart>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFontMetricsF>
#include <QFrame>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QToolBar>
#include <QToolButton>
#include <QValueAxis>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kPointerSize = 3;
constexpr int kZoomInImage = 7;
constexpr int kZoomOutImage = 8;
constexpr int kResetImage = 11;
constexpr int kKeyStripWidth = 4;
constexpr int kFocusStripHeight = 3;

// The series holds x as milliseconds since the epoch, the unit QDateTimeAxis works in; this is the
// way back from what ShowPoints stores.
QDateTime PointTime(const QPointF& point)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(point.x()));
}

QToolButton* AddImageButton(QToolBar& toolBar, const QString& name, const QString& hint, int image)
{
    auto* button = Named(new QToolButton(&toolBar), name);
    button->setIcon(ImageModule2().Common_Images16().Icons().value(image));
    button->setToolTip(hint);
    toolBar.addWidget(button);
    return button;
}

} // namespace

TZVDateChart::TZVDateChart(QWidget* parent)
    : QWidget(parent), m_chart(new QChart), m_chartView(Named(new TZVChartView(m_chart, this), QStringLiteral("Chart1"))),
      m_series(new QLineSeries(m_chart)), m_bottomAxis(new QDateTimeAxis(m_chart)), m_leftAxis(new QValueAxis(m_chart)),
      m_marks(Named(new QComboBox(this), QStringLiteral("cmbMarks"))),
      m_fake(Named(new QLineEdit(this), QStringLiteral("edtFake"))),
      m_fakeFocusStrip(Named(new QFrame(this), QStringLiteral("pnlFakeFocus")))
{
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
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{m_bottomAxis, m_leftAxis}) {
        axis->setMinorGridLineVisible(true);
        axis->setMinorGridLinePen(QPen(Qt::lightGray, 1, Qt::DotLine));
    }
    m_chart->addAxis(m_bottomAxis, Qt::AlignBottom);
    m_chart->addAxis(m_leftAxis, Qt::AlignLeft);
    // A series can only be attached to axes its chart already has, so the addSeries and addAxis
    // calls come first.
    m_series->attachAxis(m_bottomAxis);
    m_series->attachAxis(m_leftAxis);

    // The order matches TMarks, since SetMarks and Marks convert between index and enum value
    // directly.
    m_marks->addItems({tr("None"), tr("Value"), tr("Date")});
    m_marks->setToolTip(tr("Show labelmarks for values in graph"));
    m_fake->setReadOnly(true);
    m_fake->setFrame(false);
    m_fake->setFixedWidth(kKeyStripWidth);
    m_fakeFocusStrip->setFixedHeight(kFocusStripHeight);
    m_fakeFocusStrip->setAutoFillBackground(true);
    m_fake->installEventFilter(this);
    m_chartView->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_fakeFocusStrip);
    layout->addWidget(m_fake);
    layout->addWidget(m_chartView, 1);

    connect(m_marks, &QComboBox::currentIndexChanged, this, [this] { ShowMarks(); });
    // A new plot width changes how many date labels fit, and any move of the plot shifts the
    // points under their date marks.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] {
        FitDateLabels();
        PlaceDateMarks();
    });
    connect(m_bottomAxis, &QDateTimeAxis::rangeChanged, this, [this] { PlaceDateMarks(); });
    connect(m_leftAxis, &QValueAxis::rangeChanged, this, [this] { PlaceDateMarks(); });
}

TZVDateChart::~TZVDateChart() = default;

void TZVDateChart::AddTools(QToolBar& toolBar)
{
    auto* label = Named(new QLabel(tr("&Marks"), &toolBar), QStringLiteral("lblMarks"));
    label->setBuddy(m_marks);
    toolBar.addWidget(label);
    // The tool bar takes over the box while m_marks keeps pointing to it, so the bar has to live
    // as long as the marks are used.
    toolBar.addWidget(m_marks);
    const std::pair<QToolButton*, void (TZVDateChart::*)()> buttons[] = {
        {AddImageButton(toolBar, QStringLiteral("btnZ1"), tr("Zoom in (+)"), kZoomInImage), &TZVDateChart::ZoomIn},
        {AddImageButton(toolBar, QStringLiteral("btnZ2"), tr("Zoom out (-)"), kZoomOutImage), &TZVDateChart::ZoomOut},
        {AddImageButton(toolBar, QStringLiteral("btnZReset"), tr("Reset (R)"), kResetImage), &TZVDateChart::ResetZoom},
    };
    // The action is captured by value because the table of buttons is gone once AddTools returns.
    for (const auto& [button, action] : buttons)
        connect(button, &QToolButton::clicked, this, [this, action] {
            (this->*action)();
            m_fake->setFocus();
        });
    // activated comes only from a choice by the user, so SetMarks, and with it the M key, does not
    // move the focus through here.
    connect(m_marks, &QComboBox::activated, this, [this] { m_fake->setFocus(); });
}

void TZVDateChart::ShowAxes(bool shown)
{
    m_bottomAxis->setVisible(shown);
    m_leftAxis->setVisible(shown);
}

void TZVDateChart::Clear()
{
    m_series->clear();
    // The stored ranges go with the points, so nothing can bring back the axes of the old data.
    m_axes = {};
    ShowAxes(false);
    ShowMarks();
}

void TZVDateChart::ShowPoints(const QList<TDateChartPoint>& points, bool withTimes)
{
    QList<QPointF> drawn;
    drawn.reserve(points.size());
    for (const TDateChartPoint& point : points)
        drawn.append({double(point.x.toMSecsSinceEpoch()), point.y});
    m_series->replace(drawn);
    m_axes = DateChartAxesOf(points);
    m_bottomAxis->setRange(m_axes.start, m_axes.end);
    m_leftAxis->setRange(m_axes.low, m_axes.high);
    // The format is set before FitDateLabels, which measures a label written in it, and before
    // ShowMarks, which writes the date marks with it.
    m_bottomAxis->setFormat(withTimes ? ShortDateTimeFormat() : ShortDateFormat());
    FitDateLabels();
    ShowAxes(true);
    ShowMarks();
}

void TZVDateChart::FitDateLabels()
{
    const QFontMetricsF metrics(m_bottomAxis->labelsFont());
    // The end date stands in for every label when the width is measured.
    const double labelWidth = metrics.horizontalAdvance(m_axes.end.toString(m_bottomAxis->format()));
    const int count = DateLabelCount(m_axes, m_chart->plotArea().width(), labelWidth);
    // A new tick count can lay the chart out again and lead back here through plotAreaChanged; an
    // unchanged count ends that round.
    if (count != m_bottomAxis->tickCount())
        m_bottomAxis->setTickCount(count);
}

void TZVDateChart::ZoomIn()
{
    m_zoomLevel = std::min(kMaxZoomLevel, m_zoomLevel + kZoomStep);
    m_chart->zoom((100.0 + m_zoomLevel) / 100.0);
}

void TZVDateChart::UndoZoom()
{
    // zoomReset undoes zooms only. Scrolling by keys can move the ranges without any zoom, so both
    // are set again from m_axes.
    m_chart->zoomReset();
    m_bottomAxis->setRange(m_axes.start, m_axes.end);
    m_leftAxis->setRange(m_axes.low, m_axes.high);
    m_chartView->StopPanning();
}

void TZVDateChart::ZoomOut()
{
    // The chart goes back to its full ranges first, so the factor below applies to them: from
    // level 10 the new level is 5 and the chart is zoomed by 1.05 from the whole view.
    UndoZoom();
    m_zoomLevel = std::max(0, m_zoomLevel - kZoomStep);
    if (m_zoomLevel == 0) {
        ResetZoom();
        return;
    }
    m_chart->zoom((100.0 + m_zoomLevel) / 100.0);
}

void TZVDateChart::ResetZoom()
{
    UndoZoom();
    m_zoomLevel = 0;
}

void TZVDateChart::SetMarks(TMarks marks)
{
    // Only a changed index emits the signal that runs ShowMarks; setting the current marks again
    // does nothing.
    m_marks->setCurrentIndex(marks);
}

TZVDateChart::TMarks TZVDateChart::Marks() const
{
    return TMarks(m_marks->currentIndex());
}

void TZVDateChart::ShowMarks()
{
    const TMarks marks = Marks();
    m_series->setPointLabelsFormat(QStringLiteral("@yPoint"));
    m_series->setPointLabelsVisible(marks == mkValue);
    // The items are rebuilt from the current series each time. The list is cleared right after the
    // deletion, as PlaceDateMarks would otherwise reach deleted items.
    qDeleteAll(m_dateMarks);
    m_dateMarks.clear();
    if (marks != mkDate)
        return;
    const QString format = m_bottomAxis->format();
    for (const QPointF& point : m_series->points())
        m_dateMarks.append(new QGraphicsSimpleTextItem(PointTime(point).toString(format), m_chart));
    PlaceDateMarks();
}

void TZVDateChart::PlaceDateMarks()
{
    const QList<QPointF> points = m_series->points();
    // Both sizes are checked because ShowPoints replaces the series and sets the ranges before
    // ShowMarks rebuilds the marks, so a range signal can arrive while the two lists differ in
    // length.
    for (int index = 0; index < m_dateMarks.size() && index < points.size(); ++index) {
        const QPointF at = m_chart->mapToPosition(points[index], m_series);
        m_dateMarks[index]->setPos(at.x(), at.y() - m_dateMarks[index]->boundingRect().height() - kPointerSize);
        // The marks are children of the chart and not of the plot, so those of points scrolled or
        // zoomed out of the plot have to be hidden here.
        m_dateMarks[index]->setVisible(m_chart->plotArea().contains(at));
    }
}

bool TZVDateChart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fake && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        QPalette strip = m_fakeFocusStrip->palette();
        strip.setColor(QPalette::Window, event->type() == QEvent::FocusIn ? palette().color(QPalette::Highlight)
                                                                          : palette().color(QPalette::Window));
        m_fakeFocusStrip->setPalette(strip);
    } else if (watched == m_fake && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        HandleKey(key->key(), key->modifiers());
        // Consumes every key press, also those HandleKey has no use for, so the line edit itself
        // never handles one. The focus and mouse events are passed on, which lets the view still
        // start its drags.
        return true;
    } else if (watched == m_chartView->viewport() && event->type() == QEvent::MouseButtonPress) {
        m_fake->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}

// Plus and minus count only from the numeric pad. M steps through the marks and wraps: from
// mkDate, (2 + 1) % 3 gives 0, mkNone. An arrow key scrolls by an eightieth of the plot, so 10
// pixels in a plot 800 wide.
void TZVDateChart::HandleKey(int key, Qt::KeyboardModifiers modifiers)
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

QByteArray TZVDateChart::Picture(const char* format, const QColor& background) const
{
    return ChartPicture(*m_chartView, format, background);
}

} // namespace qor
