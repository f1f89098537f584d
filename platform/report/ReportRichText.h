#pragma once

#include "PageList.h"

#include <QString>
#include <vector>

namespace qor {

struct ComponentBase;

// Rich text comes from layouts and from data, so its HTML loads nothing: images are taken
// only from base64 data: URIs of at most this many bytes that ReportImageSize accepts; every
// other image is left out, style sheets and other resources are not fetched, scripts not run.
inline constexpr qsizetype kMaxRichTextImageBytes = 4 * 1024 * 1024;

// One line of laid-out rich text; a page break never falls inside it.
struct RichTextLine {
    double top = 0;
    double height = 0;
    std::vector<PageItem> items;
};

struct LaidOutRichText {
    std::vector<RichTextLine> lines;
    double height = 0; // of the whole text
};

// Lays html out at the component's width, measured at the reference resolution, with the
// component's font, colour and alignment as defaults. Lengths are in 1/96 inch from the
// component's top left corner; images are added to pages.
LaidOutRichText LayoutRichText(const QString& html, const ComponentBase& style, PageList& pages);

} // namespace qor
