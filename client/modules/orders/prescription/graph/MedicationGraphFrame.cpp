/*
 * Shows the medication time line in a slide frame: a header with months, a column with names and a
 * chart with bars, each in its own scroll area. Draw fetches the rows, lets the graph compute the
 * layout and then rebuilds the child widgets of the three papers. The papers paint the lines
 * themselves through callbacks that read the graph and the zoom at paint time, so a redraw ends
 * with update() on them. The chart's scroll bars lead, and the header and names follow. Dragging
 * the chart with the left button moves those same scroll bars.
 */
#include "MedicationGraphFrame.h"

#include "ControlHelpers.h"
#include "Clock.h"
#include "DataSet.h"
#include "MessageDialogs.h"
#include "ZVApplicationEvents.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace qor {

namespace {

// The names paper, its scroll area and the corner above it share this width, which keeps the
// header in line with the chart. The header height is shared in the same way.
constexpr int kNameColumnWidth = 130;
constexpr int kHeaderHeight = 33;
constexpr int kBarHeight = 10;

// A surface that paints what its owner draws on it, under its child widgets.
class TGraphPaper : public QWidget {
public:
    TGraphPaper(QWidget* parent, std::function<void(QWidget&, QPainter&)> paint) : QWidget(parent), m_paint(std::move(paint))
    {
        // Qt fills the background before each paint event, so the callbacks draw on an empty
        // surface and need not erase old lines.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The painter is new for every paint event, so a pen set by a callback does not carry over
        // to the next one.
        QPainter painter(this);
        m_paint(*this, painter);
    }

private:
    std::function<void(QWidget&, QPainter&)> m_paint;
};

QPen DottedPen(const QWidget& widget)
{
    QPen pen(widget.palette().color(QPalette::Dark));
    pen.setStyle(Qt::DotLine);
    return pen;
}

QColor ColorOfSetting(int bgr)
{
    // The lowest byte is red and the third is blue: 0xFF8000 gives red 0, green 128 and blue 255.
    // Higher bits are ignored.
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

QScrollArea* PlainScroll(QWidget* parent, QWidget* content, const QString& name, bool bars)
{
    auto* scroll = Named(new QScrollArea(parent), name);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the content, which is why the papers can be created
    // without a parent.
    scroll->setWidget(content);
    // Switching the bars off only hides them. Their values can still be set, and this is how the
    // header and names follow the chart.
    if (!bars) {
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return scroll;
}

void ClearChildWidgets(QWidget& parent)
{
    // findChildren returns a list of its own, so deleting while looping over it is possible. Only
    // direct children are taken, since each deletes its own children with it. They go at once and
    // not later, so new widgets can reuse their object names.
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
}

} // namespace

TArrowShape::TArrowShape(QWidget* parent, const QColor& color, bool arrow) : QWidget(parent), m_color(color), m_arrow(arrow) {}

void TArrowShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setPen(Qt::black);
    painter.setBrush(m_color);
    if (!m_arrow) {
        // The outline extends one pixel beyond the given size, so both sides are shortened by one
        // to keep the right and bottom edges inside the widget.
        painter.drawRect(0, 0, w - 1, h - 1);
        return;
    }
    // The body up to where the point begins, then the point in the brush colour.
    const int e = w - h / 2 - 1;
    QPainterPath shape;
    shape.moveTo(0, 0);
    shape.lineTo(e, 0);
    shape.lineTo(w - 1, h / 2);
    shape.lineTo(e, h - 1);
    shape.lineTo(0, h - 1);
    shape.closeSubpath();
    painter.drawPath(shape);
}

TMedicationGraphFrame::TMedicationGraphFrame(QWidget* owner, TZVBusDispatcher& bus, TMedicationGraphRules rules,
                                             TSettingsButton settings)
    : TZVSlideFrame(owner, bus), m_graph(std::move(rules))
{
    // Until SetBarColors is called, bars have the colour of the paper and show only their black
    // outline.
    m_colors.fill(palette().color(QPalette::Base));
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    if (settings == TSettingsButton::Shown) {
        AddSettingsButton(toolBar, QStringLiteral("btnSettings"), tr("Settings..."));
    }
    (new QVBoxLayout(SlidePanel()->Client()))->addWidget(BuildZoom());

    // Each month draws both its edges. Inner lines are thus drawn twice at the same place, but the
    // last month gets its closing line as well. The lines start at 22, below the year and beside
    // the lower part of the month names.
    m_header = Named(new TGraphPaper(nullptr,
                                     [this](QWidget& paper, QPainter& painter) {
                                         painter.drawLine(0, paper.height() - 2, paper.width(), paper.height() - 2);
                                         painter.setPen(DottedPen(paper));
                                         for (const TGraphMonth& month : m_graph.Months())
                                             for (int x : {month.x, month.x + month.days})
                                                 painter.drawLine(m_zoom * x, 22, m_zoom * x, paper.height());
                                     }),
                     QStringLiteral("pnlHeader"));
    // The dotted lines lie 6 pixels below the row top, at the middle of a bar, which starts at 1
    // and is 10 high. They lead from the name to the line at the same height in the chart.
    m_names = Named(new TGraphPaper(nullptr,
                                    [this](QWidget& paper, QPainter& painter) {
                                        painter.drawLine(paper.width() - 3, 0, paper.width() - 3, paper.height());
                                        painter.setPen(DottedPen(paper));
                                        for (int row = 0; row < m_graph.Names().size(); ++row)
                                            painter.drawLine(paper.width() - 14, TMedicationGraph::RowTop(row) + 6, paper.width(),
                                                             TMedicationGraph::RowTop(row) + 6);
                                    }),
                    QStringLiteral("pnlNames"));
    m_chart = Named(new TGraphPaper(nullptr,
                                    [this](QWidget& paper, QPainter& painter) {
                                        painter.setPen(DottedPen(paper));
                                        for (int row = 0; row < m_graph.Names().size(); ++row)
                                            painter.drawLine(0, TMedicationGraph::RowTop(row) + 6, paper.width(),
                                                             TMedicationGraph::RowTop(row) + 6);
                                        for (const TGraphMonth& month : m_graph.Months())
                                            for (int x : {month.x, month.x + month.days})
                                                painter.drawLine(m_zoom * x, 0, m_zoom * x, paper.height());
                                        // Without months the axis start is not meaningful, so
                                        // there is no place for the line of today.
                                        if (!m_graph.HasAxis())
                                            return;
                                        painter.setPen(QPen(Qt::red));
                                        painter.drawLine(m_graph.TodayX(m_zoom), 0, m_graph.TodayX(m_zoom), paper.height());
                                    }),
                    QStringLiteral("pnlChart"));
    m_names->setFixedWidth(kNameColumnWidth);
    m_header->setFixedHeight(kHeaderHeight);
    m_headerScroll = PlainScroll(this, m_header, QStringLiteral("sbHeader"), false);
    m_namesScroll = PlainScroll(this, m_names, QStringLiteral("sbNames"), false);
    m_chartScroll = PlainScroll(this, m_chart, QStringLiteral("sbChart"), true);
    m_headerScroll->setFixedHeight(kHeaderHeight);
    m_namesScroll->setFixedWidth(kNameColumnWidth);
    auto* corner = Named(new QWidget(this), QStringLiteral("pnlCorner"));
    corner->setFixedSize(kNameColumnWidth, kHeaderHeight);
    // The corner stays empty. The header sits above the chart and the names to its left, so each
    // shares one scroll direction with it.
    auto* grid = new QGridLayout(BackPanel());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(corner, 0, 0);
    grid->addWidget(m_headerScroll, 0, 1);
    grid->addWidget(m_namesScroll, 1, 0);
    grid->addWidget(m_chartScroll, 1, 1);
    // Lets eventFilter see the mouse on the chart, which is a plain paper without mouse handling
    // of its own.
    m_chart->installEventFilter(this);

    // The link goes one way, from the chart to the header and names. Code that scrolls must
    // therefore move the chart's bars.
    connect(m_chartScroll->horizontalScrollBar(), &QScrollBar::valueChanged, m_headerScroll->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(m_chartScroll->verticalScrollBar(), &QScrollBar::valueChanged, m_namesScroll->verticalScrollBar(),
            &QScrollBar::setValue);
}

TMedicationGraphFrame::~TMedicationGraphFrame() = default;

QWidget* TMedicationGraphFrame::BuildZoom()
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(tr("Zoom"), panel));
    for (int zoom = 1; zoom <= 3; ++zoom) {
        auto* button = Named(new QRadioButton(tr("x %1").arg(zoom), panel), QStringLiteral("rbZoom%1").arg(zoom));
        m_zoomButtons[size_t(zoom - 1)] = button;
        layout->addWidget(button);
        // clicked is sent for a user's click but not for setChecked, so ChooseZoom can tick a
        // button without starting another Draw.
        connect(button, &QRadioButton::clicked, this, [this, zoom] { ReportingFailures([this, zoom] { SetZoom(zoom); }); });
    }
    m_zoomButtons[0]->setChecked(true);
    layout->addStretch();
    return panel;
}

void TMedicationGraphFrame::SetZoom(int zoom)
{
    // The zoom must be stored first, because Draw uses it for every width and place. Draw also
    // fetches the rows again, so changing the zoom refreshes the data.
    ChooseZoom(zoom);
    Draw();
}

void TMedicationGraphFrame::ChooseZoom(int zoom)
{
    // A zoom of 0 becomes 1 and 7 becomes 3, so the index into the three buttons stays in range.
    // Nothing is redrawn here.
    m_zoom = qBound(1, zoom, 3);
    m_zoomButtons[size_t(m_zoom - 1)]->setChecked(true);
}

void TMedicationGraphFrame::SetBarColors(const std::array<int, 6>& settings)
{
    // Takes the settings in the order of their numbers, setting 1 at index 0. Bars already drawn
    // keep their colour until the next Draw.
    for (size_t index = 0; index < settings.size(); ++index)
        m_colors[index] = ColorOfSetting(settings[index]);
}

QColor TMedicationGraphFrame::BarColor(TGraphBarKind kind) const
{
    // Settings count from 1 and the array from 0: CurrentWhenNecessary has setting 2 and so takes
    // m_colors[1].
    return m_colors[size_t(GraphColorSetting(kind) - 1)];
}

void TMedicationGraphFrame::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    Draw();
}

void TMedicationGraphFrame::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Draw();
}

void TMedicationGraphFrame::RedrawForRowMessage()
{
    // The redraw runs through ReportingFailures, like a click on a zoom button, and the event
    // queue is cleared after it.
    ReportingFailures([this] { Draw(); });
    Events().ClearQueue();
}

void TMedicationGraphFrame::Draw()
{
    const std::unique_ptr<DataSet> rows = FetchRows();
    // Without a data set the bars and labels of the last drawing stay.
    if (!rows)
        return;
    // Build must come before the drawing steps, which read only m_graph. It copies what it needs
    // into names, bars and months, so the rows can be freed when Draw returns. The cursor comes
    // last because it depends on the chart size set by the steps before it.
    m_graph.Build(*rows, Today());
    DrawNames();
    DrawAxis();
    DrawBars();
    UpdateCursor();
}

void TMedicationGraphFrame::DrawNames()
{
    ClearChildWidgets(*m_names);
    for (int row = 0; row < m_graph.Names().size(); ++row) {
        auto* label = Named(new QLabel(m_graph.Names().at(row), m_names), QStringLiteral("lblName%1").arg(row));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        // The label ends at 115, just before the dotted line that starts at 130 - 14 = 116.
        label->setGeometry(5, TMedicationGraph::RowTop(row), 110, kHeaderHeight / 2);
        // A child added to a parent that is already visible stays hidden until it is shown.
        label->show();
    }
    m_names->setFixedHeight(m_graph.ChartHeight());
    // Names and chart get the same height, so one vertical scroll value means the same row in
    // both.
    m_chart->setFixedHeight(m_graph.ChartHeight());
    m_names->update();
}

void TMedicationGraphFrame::DrawAxis()
{
    ClearChildWidgets(*m_header);
    // With no months the axis dates may be those of an earlier build, so the width is set to 0
    // instead of being computed.
    const int width = m_graph.HasAxis() ? m_graph.ChartWidth(m_zoom) : 0;
    m_header->setFixedWidth(width);
    m_chart->setFixedWidth(width);
    for (const TGraphMonth& month : m_graph.Months()) {
        // At zoom 1 a month is at most 31 pixels wide, so the full name is used only from zoom 2
        // on, and only if the rules ask for it.
        const QString name = QLocale().monthName(month.start.month(), m_zoom > 1 && m_graph.Rules().fullMonthNamesZoomed
                                                                          ? QLocale::LongFormat
                                                                          : QLocale::ShortFormat);
        auto* label = Named(new QLabel(m_header), QStringLiteral("lblMonth%1").arg(month.start.toString(u"yyyyMM")));
        label->setGeometry(m_zoom * month.x + 4, 16, m_zoom * month.days, 13);
        // The geometry has to be set first, because the text is shortened to the label's width.
        // The tooltip keeps the whole name.
        label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, label->width()));
        label->setToolTip(name);
        label->show();
        if (!month.yearHeading)
            continue;
        auto* year = Named(new QLabel(QString::number(month.start.year()), m_header),
                           QStringLiteral("lblYear%1").arg(month.start.toString(u"yyyyMM")));
        year->setAlignment(Qt::AlignCenter);
        // 27 pixels wide and starting 13 to the left, so the year is centred on the month's left
        // line.
        year->setGeometry(m_zoom * month.x - 13, 2, 27, 13);
        // Hides a year that would be cut off at the right. At zoom 1 an axis ending on 6 January
        // leaves only 9 pixels after the January line, and the label needs 13.
        year->setVisible(year->geometry().right() < width);
    }
    m_header->update();
    // Each draw scrolls to the right end, where the latest days are, and the header follows
    // through the linked bars.
    m_chartScroll->horizontalScrollBar()->setValue(m_chartScroll->horizontalScrollBar()->maximum());
}

void TMedicationGraphFrame::DrawBars()
{
    ClearChildWidgets(*m_chart);
    for (const TGraphBar& bar : m_graph.Bars()) {
        // Bars are child widgets and so cover the dotted lines and the red line of today. Where
        // bars of one drug overlap, the one created later lies on top.
        auto* shape = new TArrowShape(m_chart, BarColor(bar.kind), bar.arrow);
        shape->setGeometry(m_graph.BarLeft(bar, m_zoom), TMedicationGraph::RowTop(bar.row) + 1, m_graph.BarWidth(bar, m_zoom),
                           kBarHeight);
        shape->setToolTip(bar.hint);
        shape->show();
    }
    m_chart->update();
}

void TMedicationGraphFrame::UpdateCursor()
{
    const QSize room = m_chartScroll->viewport()->size();
    // One direction that does not fit is enough for the hand cursor, since a drag can move either.
    const bool movable = m_chart->width() > room.width() || m_chart->height() > room.height();
    m_chart->setCursor(movable ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

bool TMedicationGraphFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_chart && event->type() == QEvent::MouseButtonPress) {
        m_dragOrigin = static_cast<QMouseEvent*>(event)->position().toPoint();
        m_chartScroll->setFocus();
    } else if (watched == m_chart && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() & Qt::LeftButton) {
            // The press point is kept, so the chart keeps moving while the mouse stays away from it.
            const QPoint by = m_dragOrigin - move->position().toPoint();
            // Positions are relative to the chart, which moves with the scrolling. Pressed at 100
            // and moved to 80, the mouse scrolls the chart by 20, and the point under it is 100
            // again. At the ends the scroll bar limits the value itself.
            m_chartScroll->horizontalScrollBar()->setValue(m_chartScroll->horizontalScrollBar()->value() + by.x());
            m_chartScroll->verticalScrollBar()->setValue(m_chartScroll->verticalScrollBar()->value() + by.y());
        }
    }
    // The event is passed on to the base class even after a drag step, so the filter does not
    // swallow it here.
    return TZVSlideFrame::eventFilter(watched, event);
}

void TMedicationGraphFrame::resizeEvent(QResizeEvent* event)
{
    TZVSlideFrame::resizeEvent(event);
    m_dragOrigin = QPoint();
    // A new frame size can change whether the chart fits, so the cursor is chosen again.
    UpdateCursor();
}

} // namespace qor
