/*
 * Draws the demo symbols as bitmap files in memory. SymbolPicture writes the two headers and then
 * asks FigureCovers about each pixel, which gets the figure's colour or white. FigureCovers
 * measures in doubled coordinates, 2 * x + 1 - kSize, as the centre of an even-sized picture falls
 * between two pixels and would not be a whole number.
 */
#include "SymbolPictures.h"

#include "SymbolFacade.h"

#include <QtEndian>

#include <cstdlib>

namespace qor {

namespace {

constexpr int kSize = SymbolFacade::kPictureSize;
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kRowBytes = kSize * 3; // a multiple of four: no row padding
constexpr int kPixelsPerMetre = 2835;

void AppendLE16(QByteArray& bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void AppendLE32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// Squared distance of the pixel's centre from the picture's centre, in quarter pixels.
int CentreDistance2(int x, int y)
{
    const int dx = 2 * x + 1 - kSize;
    const int dy = 2 * y + 1 - kSize;
    return dx * dx + dy * dy;
}

} // namespace

bool FigureCovers(SymbolFigure figure, int x, int y)
{
    const int margin = 3;
    if (x < margin || y < margin || x >= kSize - margin || y >= kSize - margin)
        return false;
    // The side of the drawn area in pixels, 32 - 6, and at the same time half that side in doubled
    // coordinates.
    const int inner = kSize - 2 * margin; // 26
    switch (figure) {
    case SymbolFigure::Triangle: {
        // Apex at the top centre, base along the bottom margin.
        const int row = y - margin;
        // The width grows every second row: row 0 covers x 15 and 16, row 25 has half 12 and
        // covers x 3 to 28.
        const int half = row / 2;
        return std::abs(2 * x + 1 - kSize) <= 2 * half + 1;
    }
    case SymbolFigure::Disc:
        return CentreDistance2(x, y) <= inner * inner;
    case SymbolFigure::Cross: {
        const int arm = 4;
        // At most 8 in doubled coordinates: x or y from 12 to 19, a bar eight pixels wide.
        return std::abs(2 * x + 1 - kSize) <= 2 * arm || std::abs(2 * y + 1 - kSize) <= 2 * arm;
    }
    case SymbolFigure::Square:
        // The margin test above has already cut the square to 26 by 26.
        return true;
    case SymbolFigure::Diamond:
        return std::abs(2 * x + 1 - kSize) + std::abs(2 * y + 1 - kSize) <= inner;
    case SymbolFigure::Ring: {
        const int d2 = CentreDistance2(x, y);
        // Between 16 and 26 in doubled coordinates, a band five pixels thick.
        return d2 <= inner * inner && d2 >= (inner - 10) * (inner - 10);
    }
    }
    return false;
}

QByteArray SymbolPicture(SymbolFigure figure, SymbolColour colour)
{
    const int pixelBytes = kRowBytes * kSize;
    QByteArray bytes;
    bytes.reserve(kFileHeaderSize + kInfoHeaderSize + pixelBytes);
    bytes.append("BM", 2);
    // 14 + 40 + 96 * 32 = 3126 bytes for the whole file; the pixels start at byte 54.
    AppendLE32(bytes, kFileHeaderSize + kInfoHeaderSize + pixelBytes);
    AppendLE32(bytes, 0);
    AppendLE32(bytes, kFileHeaderSize + kInfoHeaderSize);
    AppendLE32(bytes, kInfoHeaderSize);
    AppendLE32(bytes, kSize);
    AppendLE32(bytes, kSize); // positive: the bottom row comes first
    AppendLE16(bytes, 1);
    AppendLE16(bytes, 24);
    AppendLE32(bytes, 0); // uncompressed
    AppendLE32(bytes, pixelBytes);
    AppendLE32(bytes, kPixelsPerMetre);
    AppendLE32(bytes, kPixelsPerMetre);
    AppendLE32(bytes, 0);
    AppendLE32(bytes, 0);
    for (int y = kSize - 1; y >= 0; --y)
        for (int x = 0; x < kSize; ++x) {
            const bool covered = FigureCovers(figure, x, y);
            // The format stores blue first, then green and red.
            const char pixel[3] = {char(covered ? colour.blue : 255), char(covered ? colour.green : 255),
                                   char(covered ? colour.red : 255)};
            bytes.append(pixel, 3);
        }
    return bytes;
}

} // namespace qor
