#pragma once

#include "BandOutput.h"

#include <QMarginsF>
#include <QSizeF>
#include <functional>

namespace qor {

struct Band;
class PageList;

// Puts printed bands on pages: page header and footer on every page, bands below each other,
// a band that does not fit on the next page, a stretched band split between its pieces.
class Paginator {
public:
    // Renders a page header or footer for the current page.
    using PageBandRenderer = std::function<BandOutput(const Band&)>;

    Paginator(PageList& pages, QSizeF pageSize, QMarginsF margins, PageBandRenderer renderPageBand);

    // The page header and footer of the pages from now on; either may be null.
    void SetPageBands(const Band* header, const Band* footer);

    void Place(const BandOutput& band);
    // Ends the current page unless nothing was placed on it yet.
    void BreakPage();
    // Ends the last page; a report that placed nothing still has one page.
    void Finish();

    // 1-based; the page being filled, or the next one.
    int PageNumber() const { return m_pageNumber; }

private:
    void StartPage();
    void FinishPage();
    void Emit(const BandOutput& band, double from, double to);

    PageList& m_pages;
    QSizeF m_pageSize;
    QMarginsF m_margins;
    PageBandRenderer m_renderPageBand;
    const Band* m_header = nullptr;
    const Band* m_footer = nullptr;
    int m_pageNumber = 1;
    bool m_pageOpen = false;
    bool m_bodyEmpty = true;
    double m_y = 0;
    double m_bottom = 0;
};

} // namespace qor
