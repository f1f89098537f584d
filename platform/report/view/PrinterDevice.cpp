/*
 * Sends the selected pages of a page list to a QPrinter through one painter, setting the page
 * layout for each sheet. Copies are left to the printer if it supports them; otherwise the sheet
 * sequence is written out in full beforehand.
 */
#include "PrinterDevice.h"

#include "PageList.h"
#include "ReportError.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace qor {

namespace {

QPageLayout LayoutOf(const Page& page)
{
    const bool landscape = page.size.width() > page.size.height();
    const QSizeF portrait = landscape ? page.size.transposed() : page.size;
    // The size is given upright and the orientation turns it, so a landscape page is transposed
    // first. ExactMatch keeps the page's own size instead of snapping to a similar standard one:
    // 794 pixels become about 210.1 mm.
    return QPageLayout(QPageSize(portrait * (25.4 / 96), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// The page indexes in the order the sheets leave the printer.
std::vector<int> SheetOrder(const std::vector<int>& selected, int copies, bool collate)
{
    // For pages 1 and 2 in two copies this gives 1, 2, 1, 2 collated and 1, 1, 2, 2 otherwise.
    std::vector<int> sheets;
    if (collate) {
        for (int copy = 0; copy < copies; ++copy)
            sheets.insert(sheets.end(), selected.begin(), selected.end());
    } else {
        for (int page : selected)
            sheets.insert(sheets.end(), std::size_t(copies), page);
    }
    return sheets;
}

[[noreturn]] void ThrowPrinterFailed()
{
    throw ReportError(ReportFault::OutputFailed, QStringLiteral("The printer could not be opened."));
}

} // namespace

int PrinterDevice::Print(const PageList& pages, const PrintOptions& options)
{
    const std::vector<int> selected = SelectedPages(options.pages, int(pages.Pages().size()));
    if (selected.empty())
        return 0;
    const int copies = std::clamp(options.copies, kMinCopies, kMaxCopies);
    m_printer.setFullPage(true);
    m_printer.setCollateCopies(options.collate);
    m_printer.setCopyCount(copies);
    const bool deviceCopies = m_printer.supportsMultipleCopies();
    // The copies are then repeated in the sheet list, so the printer's own count must be back at
    // 1.
    if (!deviceCopies)
        m_printer.setCopyCount(1);
    const std::vector<int> sheets = deviceCopies ? selected : SheetOrder(selected, copies, options.collate);

    // The first sheet begins with the painter, so its layout has to be set before begin().
    m_printer.setPageLayout(LayoutOf(pages.Pages()[std::size_t(sheets.front())]));
    QPainter painter;
    if (!painter.begin(&m_printer))
        ThrowPrinterFailed();
    // Page coordinates are in 1/96 inch; at 1200 dpi one unit becomes 12.5 device pixels.
    const double scale = m_printer.resolution() / 96.0;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (i > 0) {
            // A layout takes effect with the next page, so it must be set before newPage().
            m_printer.setPageLayout(LayoutOf(pages.Pages()[std::size_t(sheets[i])]));
            m_printer.newPage();
        }
        pages.Paint(painter, sheets[i], scale);
    }
    if (!painter.end())
        ThrowPrinterFailed();
    return int(sheets.size());
}

} // namespace qor
