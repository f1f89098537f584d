#pragma once

#include "PageList.h"

#include <QAbstractScrollArea>
#include <QPoint>

namespace qor {

enum class ZoomMode { Percent, WholePage, PageWidth };
enum class WheelRounding { Round, Truncate };

// Shows one page of a page list at a time on the window colour. Zoom is a percentage (100 %:
// 1/96 inch is one screen pixel), or the fit of the whole page or of the page width, which
// follows the widget's size. The left button drags the page, the arrow keys and the wheel scroll.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kMinZoom = 25;
    static constexpr int kMaxZoom = 250;

    explicit PageView(QWidget* parent = nullptr);

    // Shows the first page of the new list.
    void SetPages(PageList pages);
    const PageList& Pages() const { return m_pages; }
    int PageCount() const { return int(m_pages.Pages().size()); }

    // 1-based; 0 without pages.
    int CurrentPage() const { return m_page; }
    // Clamped to the pages there are.
    void GoToPage(int page);
    void FirstPage() { GoToPage(1); }
    void PreviousPage() { GoToPage(m_page - 1); }
    void NextPage() { GoToPage(m_page + 1); }
    void LastPage() { GoToPage(PageCount()); }

    ZoomMode Zoom() const { return m_mode; }
    // The percentage in effect, also the one a fit computed.
    int ZoomPercent() const { return m_percent; }
    // Clamped to kMinZoom..kMaxZoom; ends a fit.
    void SetZoomPercent(int percent);
    void ZoomToWholePage() { SetFit(ZoomMode::WholePage); }
    void ZoomToPageWidth() { SetFit(ZoomMode::PageWidth); }

    // The wheel scrolls by its angle delta (1/8 degree) divided by divisor.
    void SetWheelDivisor(double divisor, WheelRounding rounding);

    QPoint ScrollPosition() const;
    void ScrollTo(const QPoint& position);
    void ScrollBy(int dx, int dy) { ScrollTo(ScrollPosition() + QPoint(dx, dy)); }

signals:
    void pageChanged(int page);
    // Also when only the mode changes.
    void zoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    static constexpr int kMargin = 8;

    void SetFit(ZoomMode mode);
    void ApplyPercent(int percent, bool modeChanged = false);
    int FitPercent() const;
    QSizeF CurrentPageSize() const;
    QSize ScaledPageSize() const;
    QPoint PageOrigin() const;
    void UpdateScrollBars();

    PageList m_pages;
    int m_page = 0;
    ZoomMode m_mode = ZoomMode::Percent;
    int m_percent = 100;
    double m_wheelDivisor = 7;
    WheelRounding m_wheelRounding = WheelRounding::Round;
    QPoint m_dragStart;
    QPoint m_dragScroll;
};

} // namespace qor
