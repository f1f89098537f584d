/*
 * Fills pages from the top down, tracking the next free y and the lowest y the body may reach.
 * Place opens a page when none is open and closes it when a band no longer fits. Finish must come
 * last, because the footer is drawn only as a page closes.
 */
#include "Paginator.h"

#include "ReportLayout.h"

namespace qor {

namespace {

constexpr double kTolerance = 1e-6;

} // namespace

Paginator::Paginator(PageList& pages, QSizeF pageSize, QMarginsF margins, PageBandRenderer renderPageBand)
    : m_pages(pages), m_pageSize(pageSize), m_margins(margins), m_renderPageBand(std::move(renderPageBand))
{
}

void Paginator::SetPageBands(const Band* header, const Band* footer)
{
    m_header = header;
    m_footer = footer;
}

void Paginator::StartPage()
{
    m_pages.Pages().push_back(Page{m_pageSize, {}});
    m_pageOpen = true;
    m_bodyEmpty = true;
    m_y = m_margins.top();
    m_bottom = m_pageSize.height() - m_margins.bottom() - (m_footer ? m_footer->height : 0);
    if (m_header) {
        const BandOutput header = m_renderPageBand(*m_header);
        Emit(header, 0, header.height);
        m_y += header.height;
    }
}

void Paginator::FinishPage()
{
    if (m_footer) {
        const BandOutput footer = m_renderPageBand(*m_footer);
        m_y = m_pageSize.height() - m_margins.bottom() - m_footer->height;
        Emit(footer, 0, footer.height);
    }
    m_pageOpen = false;
    // Raised after the footer is rendered, so a page's header and footer see the same number.
    ++m_pageNumber;
}

void Paginator::Emit(const BandOutput& band, double from, double to)
{
    std::vector<PageItem> items = ItemsBetween(band, from, to, QPointF(m_margins.left(), m_y));
    auto& target = m_pages.Pages().back().items;
    target.insert(target.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

void Paginator::Place(const BandOutput& band)
{
    double from = 0;
    for (;;) {
        if (!m_pageOpen)
            StartPage();
        const double available = m_bottom - m_y;
        const double rest = band.height - from;
        // When header and footer leave no body room, the rest of the band goes here anyway;
        // otherwise no page would ever take it.
        if (rest <= available + kTolerance || (m_bodyEmpty && available <= 0)) {
            Emit(band, from, band.height);
            m_y += rest;
            m_bodyEmpty = false;
            return;
        }
        // An unstretched band that meets a partly filled page moves on whole. It is cut only if it
        // is too tall for an empty page too.
        if (m_bodyEmpty || band.stretched) {
            const double cut = CutPoint(band, from, qMax(available, 0.0));
            if (cut > from) {
                Emit(band, from, cut);
                from = cut;
                m_bodyEmpty = false;
            }
        }
        FinishPage();
    }
}

void Paginator::BreakPage()
{
    if (m_pageOpen && !m_bodyEmpty)
        FinishPage();
}

void Paginator::Finish()
{
    if (!m_pageOpen && m_pages.Pages().empty())
        StartPage();
    if (m_pageOpen)
        FinishPage();
}

} // namespace qor
