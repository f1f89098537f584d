#pragma once

#include "PageList.h"

#include <vector>

namespace qor {

struct SubReport;

// A part of a printed band that is never split across pages: one line of stretched text,
// or a whole component. Items are placed relative to the band's top left corner.
struct Piece {
    double top = 0;
    double height = 0;
    std::vector<PageItem> items;

    double Bottom() const { return top + height; }
};

// A band as printed: its height once stretched and its pieces, plus the section subreports
// that print on their own pages after it.
struct BandOutput {
    double height = 0;
    bool stretched = false; // grew beyond its height: it may split across pages
    std::vector<Piece> pieces;
    std::vector<const SubReport*> sections;

    // Appends part's pieces moved by offset; the height grows to take them.
    void Append(const BandOutput& part, const QPointF& offset);
};

// Where a page ends inside band, for a page slice starting at from with room for available:
// the largest cut no piece straddles, or from + available when a piece is taller than that.
double CutPoint(const BandOutput& band, double from, double available);

// The items of the pieces that start in [from, to), moved so that from lands at offset.
std::vector<PageItem> ItemsBetween(const BandOutput& band, double from, double to, const QPointF& offset);

} // namespace qor
