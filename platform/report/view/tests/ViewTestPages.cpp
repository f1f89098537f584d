/*
 * Builds page lists in memory for view tests, numbering pages from 1, so that a count of zero or
 * less gives an empty list.
 */
#include "ViewTestPages.h"

namespace qor::test {

PageList NumberedPages(int count, QSizeF size)
{
    PageList pages;
    for (int n = 1; n <= count; ++n) {
        Page page{size, {}};
        page.items.push_back(TextRun{QPointF(60, 60), FontSpec{}, Qt::black, QStringLiteral("Page %1").arg(n)});
        page.items.push_back(RectItem{QRectF(100, 100, 50, 50), ReportShapeKind::Rectangle, 1, Qt::black, Qt::black});
        pages.Pages().push_back(std::move(page));
    }
    return pages;
}

} // namespace qor::test
