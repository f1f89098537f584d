#pragma once

#include "PageRequest.h"

class QPrinter;

namespace qor {

class PageList;

inline constexpr int kMinCopies = 1;
inline constexpr int kMaxCopies = 999;

struct PrintOptions {
    PageRequest pages;
    int copies = 1; // kept within kMinCopies..kMaxCopies
    bool collate = false;
};

// Prints a page list on a QPrinter: every page on a sheet of its own size with the layout's own
// margins (full page), 1/96 inch scaled to the printer's resolution. Copies the printer cannot
// make itself are printed one by one, collated or page by page.
class PrinterDevice {
public:
    explicit PrinterDevice(QPrinter& printer) : m_printer(printer) {}

    // The number of sheets sent; 0, and the printer untouched, when the request selects no page.
    // Throws ReportError(OutputFailed) when the printer cannot be opened.
    int Print(const PageList& pages, const PrintOptions& options);

private:
    QPrinter& m_printer;
};

} // namespace qor
