#pragma once

#include <QString>
#include <vector>

namespace qor {

// A run of page numbers, 1-based, first <= last.
struct PageSpan {
    int first = 1;
    int last = 1;
    bool operator==(const PageSpan&) const = default;
};

// Which pages of a report a print run sends.
struct PageRequest {
    enum class Kind { All, Current, List };
    Kind kind = Kind::All;
    int currentPage = 1;         // for Current
    std::vector<PageSpan> spans; // for List, in the order entered
    bool operator==(const PageRequest&) const = default;
};

// Reads page numbers and intervals separated by commas ("1,3,5-12"); blanks around them are
// ignored. Text with anything else in it, a page 0 or an interval whose end lies before its
// start gives no spans at all, so a mistyped range never prints the wrong pages.
std::vector<PageSpan> ParsePageList(const QString& text);

// The spans as text again: "1,3,5-12".
QString PageListText(const std::vector<PageSpan>& spans);

// The 0-based indexes of the pages the request selects out of pageCount pages, in print order;
// pages beyond the report are left out.
std::vector<int> SelectedPages(const PageRequest& request, int pageCount);

} // namespace qor
