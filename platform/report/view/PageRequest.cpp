/*
 * Turns a typed page list into spans and back, and resolves a print request to 0-based page
 * indexes. Parsing is all or nothing: one bad token discards the spans already read. Page numbers
 * stay 1-based until SelectedPages subtracts 1, where the report's length is first known.
 */
#include "PageRequest.h"

#include <QStringList>
#include <optional>

namespace qor {

namespace {

std::optional<int> PageNumber(const QString& text)
{
    bool ok = false;
    const int page = text.trimmed().toInt(&ok);
    if (!ok || page < 1)
        return std::nullopt;
    return page;
}

std::optional<PageSpan> ParseSpan(const QString& token)
{
    const QStringList ends = token.split(u'-');
    if (ends.size() > 2)
        return std::nullopt;
    // A token without a dash splits into one part, so front and back are the same and "7" becomes
    // 7-7. "5-" and "-3" leave an empty part, which PageNumber rejects.
    const std::optional<int> first = PageNumber(ends.front());
    const std::optional<int> last = PageNumber(ends.back());
    if (!first || !last || *last < *first)
        return std::nullopt;
    return PageSpan{*first, *last};
}

} // namespace

std::vector<PageSpan> ParsePageList(const QString& text)
{
    std::vector<PageSpan> spans;
    if (text.trimmed().isEmpty())
        return spans;
    for (const QString& token : text.split(u',')) {
        const std::optional<PageSpan> span = ParseSpan(token);
        if (!span)
            return {};
        spans.push_back(*span);
    }
    return spans;
}

QString PageListText(const std::vector<PageSpan>& spans)
{
    QStringList parts;
    for (const PageSpan& span : spans)
        parts << (span.first == span.last ? QString::number(span.first) : QStringLiteral("%1-%2").arg(span.first).arg(span.last));
    return parts.join(u',');
}

std::vector<int> SelectedPages(const PageRequest& request, int pageCount)
{
    std::vector<int> pages;
    switch (request.kind) {
    case PageRequest::Kind::All:
        for (int i = 0; i < pageCount; ++i)
            pages.push_back(i);
        break;
    case PageRequest::Kind::Current:
        if (request.currentPage >= 1 && request.currentPage <= pageCount)
            pages.push_back(request.currentPage - 1);
        break;
    case PageRequest::Kind::List:
        // Spans are neither sorted nor merged: 2-3 then 1-1 gives 1, 2, 0, and overlapping spans
        // repeat pages. Clipping at pageCount also bounds the loop for a huge end.
        for (const PageSpan& span : request.spans)
            for (int page = span.first; page <= std::min(span.last, pageCount); ++page)
                pages.push_back(page - 1);
        break;
    }
    return pages;
}

} // namespace qor
