#include "BandOutput.h"

namespace qor {

void BandOutput::Append(const BandOutput& part, const QPointF& offset)
{
    for (const Piece& piece : part.pieces) {
        Piece moved{piece.top + offset.y(), piece.height, {}};
        for (const PageItem& item : piece.items)
            moved.items.push_back(Translated(item, offset));
        pieces.push_back(std::move(moved));
    }
    sections.insert(sections.end(), part.sections.begin(), part.sections.end());
    height = qMax(height, offset.y() + part.height);
    stretched = stretched || part.stretched;
}

double CutPoint(const BandOutput& band, double from, double available)
{
    const double limit = from + available;
    double cut = limit;
    bool moved = true;
    while (moved) {
        moved = false;
        for (const Piece& piece : band.pieces) {
            if (piece.top > from && piece.top < cut && piece.Bottom() > cut) {
                cut = piece.top;
                moved = true;
            }
        }
    }
    return cut > from ? cut : limit;
}

std::vector<PageItem> ItemsBetween(const BandOutput& band, double from, double to, const QPointF& offset)
{
    std::vector<PageItem> items;
    const QPointF shift(offset.x(), offset.y() - from);
    for (const Piece& piece : band.pieces) {
        if (piece.top >= from && piece.top < to) {
            for (const PageItem& item : piece.items)
                items.push_back(Translated(item, shift));
        }
    }
    return items;
}

} // namespace qor
