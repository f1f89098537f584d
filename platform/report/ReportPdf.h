#pragma once

class QIODevice;

namespace qor {

class PageList;

// Writes every page as a PDF page of the page's own size. Throws ReportError(OutputFailed)
// when the device cannot be written.
void WritePdf(const PageList& pages, QIODevice& device);

} // namespace qor
