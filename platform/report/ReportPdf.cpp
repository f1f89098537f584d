/*
 * Writes a page list to a device as PDF through one painter that stays open across all pages. Each
 * page's size is set before the page is started, and the list then paints itself, scaled from 1/96
 * inch to the writer's resolution.
 */
#include "ReportPdf.h"

#include "PageList.h"
#include "ReportError.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace qor {

namespace {

constexpr int kPdfResolution = 1200;

QPageSize PageSizeOf(const Page& page)
{
    // ExactMatch keeps the page's own dimensions instead of snapping them to a nearby standard
    // size.
    return QPageSize(page.size * (25.4 / 96), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

[[noreturn]] void ThrowOutputFailed()
{
    throw ReportError(ReportFault::OutputFailed, QStringLiteral("The PDF file could not be written."));
}

} // namespace

void WritePdf(const PageList& pages, QIODevice& device)
{
    // The first page's size sets up the writer, so an empty list can't be written.
    if (pages.Pages().empty())
        ThrowOutputFailed();
    QPdfWriter writer(&device);
    writer.setResolution(kPdfResolution);
    writer.setCreator(QStringLiteral("Qor"));
    // Portrait even for landscape pages, whose size is already turned; a landscape layout would
    // turn it again. Zero margins put the painter's origin at the paper's corner.
    writer.setPageLayout(QPageLayout(PageSizeOf(pages.Pages().front()), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        ThrowOutputFailed();
    // 1200 / 96 = 12.5 device pixels per layout unit.
    const double scale = kPdfResolution / 96.0;
    for (std::size_t i = 0; i < pages.Pages().size(); ++i) {
        if (i > 0) {
            // begin() has already opened the first page. For later ones the size must come before
            // newPage(), as it applies to the page started next.
            writer.setPageSize(PageSizeOf(pages.Pages()[i]));
            writer.newPage();
        }
        pages.Paint(painter, int(i), scale);
    }
    if (!painter.end())
        ThrowOutputFailed();
}

} // namespace qor
