/*
 * Paints the current page at a zoom percentage and maps scroll bars, wheel and dragging to its
 * position. Page changes, zoom changes and resizes meet in ApplyPercent and UpdateScrollBars,
 * which derive the scroll ranges from the page size, m_percent and the widget's size. In a fit
 * mode the percentage is computed again whenever the page or the widget's size changes. The scroll
 * bars hold the scroll position, and painting subtracts it from the page's origin.
 */
#include "PageView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace qor {

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void PageView::SetPages(PageList pages)
{
    m_pages = std::move(pages);
    // With 0 here GoToPage(1) sees a change even if page 1 was already shown, so a new list emits
    // pageChanged. An empty list makes it return early, hence the update below.
    m_page = 0;
    GoToPage(1);
    viewport()->update();
}

void PageView::GoToPage(int page)
{
    const int target = PageCount() == 0 ? 0 : std::clamp(page, 1, PageCount());
    if (target == m_page)
        return;
    m_page = target;
    // Pages can differ in size, so a fit is computed anew for each page. ApplyPercent does nothing
    // when the percentage stays the same, which is why the scroll bars are updated again below.
    if (m_mode != ZoomMode::Percent)
        ApplyPercent(FitPercent());
    ScrollTo(QPoint(0, 0));
    UpdateScrollBars();
    viewport()->update();
    emit pageChanged(m_page);
}

void PageView::SetZoomPercent(int percent)
{
    const bool modeChanged = m_mode != ZoomMode::Percent;
    m_mode = ZoomMode::Percent;
    ApplyPercent(std::clamp(percent, kMinZoom, kMaxZoom), modeChanged);
}

void PageView::SetFit(ZoomMode mode)
{
    const bool modeChanged = m_mode != mode;
    // FitPercent reads m_mode, so the mode must be set before the call.
    m_mode = mode;
    ApplyPercent(FitPercent(), modeChanged);
}

void PageView::ApplyPercent(int percent, bool modeChanged)
{
    if (percent == m_percent && !modeChanged)
        return;
    m_percent = percent;
    UpdateScrollBars();
    viewport()->update();
    emit zoomChanged(m_percent);
}

int PageView::FitPercent() const
{
    const QSizeF page = CurrentPageSize();
    if (page.isEmpty())
        return m_percent;
    // maximumViewportSize is the size without scroll bars, whether or not they are showing. A fit
    // therefore does not depend on the bars it may itself show or hide.
    const QSize area = maximumViewportSize() - QSize(2 * kMargin, 2 * kMargin);
    const double widthFit = area.width() / page.width();
    double fit = widthFit;
    if (m_mode == ZoomMode::WholePage) {
        fit = std::min(widthFit, area.height() / page.height());
    } else if (page.height() * widthFit > area.height()) {
        // The page will be taller than the view: leave room for the vertical scroll bar.
        fit = (area.width() - verticalScrollBar()->sizeHint().width()) / page.width();
    }
    // Rounding down keeps the page inside the area: 584 pixels for a page 794 wide is 73.55 %, so
    // 73. The lower bound of 1 covers a widget smaller than its margins; kMinZoom and kMaxZoom do
    // not apply to a fit.
    return std::max(1, int(std::floor(fit * 100)));
}

void PageView::SetWheelDivisor(double divisor, WheelRounding rounding)
{
    m_wheelDivisor = divisor;
    m_wheelRounding = rounding;
}

QPoint PageView::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void PageView::ScrollTo(const QPoint& position)
{
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

QSizeF PageView::CurrentPageSize() const
{
    return m_page == 0 ? QSizeF() : m_pages.Pages()[std::size_t(m_page - 1)].size;
}

QSize PageView::ScaledPageSize() const
{
    return (CurrentPageSize() * (m_percent / 100.0)).toSize();
}

QPoint PageView::PageOrigin() const
{
    const QSize page = ScaledPageSize();
    // Centres a narrow page and keeps a wide one at the margin, so that its left edge can be
    // reached at scroll position 0.
    const int x = std::max(kMargin, (viewport()->width() - page.width()) / 2);
    return QPoint(x, kMargin) - ScrollPosition();
}

void PageView::UpdateScrollBars()
{
    // The view's size once the scroll bars the content needs are shown.
    const QSize content = ScaledPageSize() + QSize(2 * kMargin, 2 * kMargin);
    QSize view = maximumViewportSize();
    const bool tall = content.height() > view.height();
    // Each bar takes room from the other direction, so a vertical bar can make a horizontal one
    // necessary. The reverse case is handled below, once the horizontal bar has reduced the
    // height.
    const bool wide = content.width() > view.width() - (tall ? verticalScrollBar()->sizeHint().width() : 0);
    if (tall)
        view.rwidth() -= verticalScrollBar()->sizeHint().width();
    if (wide)
        view.rheight() -= horizontalScrollBar()->sizeHint().height();
    if (wide && !tall && content.height() > view.height())
        view.rwidth() -= verticalScrollBar()->sizeHint().width();
    // For a page of 794 x 1123 at 100 % the content is 810 x 1139; a view of 585 x 385 then gives
    // ranges up to 225 and 754. Content that fits gives 0.
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void PageView::paintEvent(QPaintEvent*)
{
    if (m_page == 0)
        return;
    QPainter painter(viewport());
    const QRect page(PageOrigin(), ScaledPageSize());
    painter.fillRect(page, Qt::white);
    painter.setPen(Qt::black);
    // The outline lies one pixel outside the page on all sides, so it covers none of the page's
    // content.
    painter.drawRect(page.adjusted(-1, -1, 0, 0));
    painter.setClipRect(page);
    painter.translate(page.topLeft());
    m_pages.Paint(painter, m_page - 1, m_percent / 100.0);
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_mode != ZoomMode::Percent)
        ApplyPercent(FitPercent());
    UpdateScrollBars();
}

void PageView::wheelEvent(QWheelEvent* event)
{
    const double steps = event->angleDelta().y() / m_wheelDivisor;
    // A positive delta scrolls up, hence the minus below. With divisor 7, a delta of -60 is -8.57
    // steps: Round scrolls down 9, Truncate 8.
    const int distance = int(m_wheelRounding == WheelRounding::Round ? std::lround(steps) : std::trunc(steps));
    ScrollBy(0, -distance);
    event->accept();
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    m_dragStart = event->position().toPoint();
    m_dragScroll = ScrollPosition();
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return QAbstractScrollArea::mouseMoveEvent(event);
    // Measured from the press, not from the previous move, so steps cut off at the end of a scroll
    // range do not add up to an offset between pointer and page.
    ScrollTo(m_dragScroll + m_dragStart - event->position().toPoint());
}

} // namespace qor
